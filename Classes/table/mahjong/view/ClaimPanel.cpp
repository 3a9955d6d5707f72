// The claim panel's row, chooser and touches, shared by the mahjong tables.
#include "table/mahjong/view/ClaimPanel.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>

#include <algorithm>

#include "utils/ui/MyPixoUtils.h"

namespace hall::mjtable {

namespace {
constexpr float kPressSwell = 1.3f, kPressRest = 1.1f, kPressStep = 0.1f, kGlowSeconds = 0.2f;
constexpr std::uint8_t kGlowOpacity = 100;
constexpr float kChoiceBack = 0.2f;
constexpr float kGroundWidth = 800, kGroundHeight = 120, kGroundFade = 0.1f;
const eng::Rect kGroundInsets(0, 0, 16, 16);
} // namespace

// --- a button ---

bool ClaimButton::initButton(const std::string& picture, int operation, bool enabled, int number) {
    // Without the picture the button is unusable, and makeButton implementations should pass that
    // on as null, which the panel skips.
    if (!initWithSpriteFrameName(picture)) return false;
    picture_ = picture;
    operation_ = operation;
    enabled_ = enabled;
    number_ = number;
    setAnchorPoint({0.5f, 0.5f});
    setScale(baseScale_);
    return true;
}

// Resetting the scale first makes a quick second press start from rest instead of from the middle
// of the last swell. The glow is a child of the button, so both scales multiply: at a base scale
// of 1 it ends near 1.3 * 1.1 = 1.43 times the picture.
void ClaimButton::pressOn() {
    if (!enabled_) return;
    stopAllActions();
    setScale(baseScale_);
    runAction(eng::Sequence::create(eng::ScaleTo::create(kPressStep, kPressSwell * baseScale_),
                                    eng::ScaleTo::create(kPressStep, kPressRest * baseScale_)));
    auto* glow = getChildByTag<eng::Sprite>(kGlowTag);
    if (!glow) {
        const eng::Size size = getContentSize();
        glow = MyPixoUtils::addImageWithFrameName(this, picture_, {size.width / 2, size.height / 2}, {0.5f, 0.5f},
                                                  kGlowZ, kGlowTag)
                   .get();
    }
    if (!glow) return;
    // A glow left from the previous press is reused. Its old sequence must stop, or the RemoveSelf
    // at its end would cut the new glow short.
    glow->stopAllActions();
    glow->setScale(baseScale_);
    glow->setOpacity(kGlowOpacity);
    glow->runAction(
        eng::Sequence::create(eng::ScaleTo::create(kGlowSeconds, kPressSwell * baseScale_), eng::RemoveSelf::create()));
}

// Stopping the button's actions ends a swell still in progress, which would otherwise compete for
// the scale. The glow runs its own actions and still fades out of the tree by itself.
void ClaimButton::pressOff() {
    if (!enabled_) return;
    stopAllActions();
    runAction(eng::ScaleTo::create(kPressStep, baseScale_));
}

// --- the panel ---

bool ClaimPanel::init() {
    if (!eng::Layer::init()) return false;
    listenToTouches(true);
    setContentSize(look_.size);
    setAnchorPoint({0, 0});
    // placeOn is pure virtual, so the placing has to wait for init and cannot move into the
    // constructor.
    setPosition(placeOn(eng::Director::instance().getVisibleSize()));
    clear();
    return true;
}

// An index out of range gives 0, which is also the code of the pass button; compare with
// getOpItemNum() to tell them apart.
int ClaimPanel::getOpCode(int index) const {
    return index >= 0 && index < touch_.buttonCount() ? specs_[static_cast<std::size_t>(index)].operation : 0;
}

const ClaimChoice* ClaimPanel::getChoice(int index) const {
    return index >= 0 && index < touch_.choiceCount() ? &choices_[static_cast<std::size_t>(index)] : nullptr;
}

// Null for a valid index while the pictures are removed by clearOperate. Tags run from 10 for
// buttons, from 20 for choices and 30 for cancel, so neither group may grow beyond ten without new
// tag bases.
ClaimButton* ClaimPanel::button(int index) const {
    return getChildByTag<ClaimButton>(static_cast<int>(Tag::FirstButton) + index);
}

void ClaimPanel::clear() {
    touch_.reset();
    mask_ = 0;
    used_ = 0;
    claims_ = 0;
    specs_ = {};
    choices_ = {};
    removeAllChildren();
}

// A mask that yields no button leaves the panel inactive, though getOpActionCode() still reports
// that mask. onOffered comes last so that a table's override finds the row complete and touches
// on.
void ClaimPanel::setOpAction(std::uint32_t mask) {
    clear();
    mask_ = mask;
    fillButtons(mask);
    if (touch_.buttonCount() == 0) return;
    touch_.setActive(true);
    onOffered(mask);
}

// claims_ is private and was zeroed by clear(), so an override that does not call this version
// leaves getClaimCount() at 0.
void ClaimPanel::fillButtons(std::uint32_t mask) {
    const ClaimPick pick = pickClaimButtons(mask, kindsNow(), passRule());
    for (int i = 0; i < pick.count; ++i) addOpItem(static_cast<int>(pick.codes[static_cast<std::size_t>(i)]), true, 0);
    claims_ = pick.claims;
}

// The touch area, the spec and the tag share one index, and a button that cannot be made uses up
// neither index nor place. On a panel 600 wide with places of 100, the centres fall at 550, 450
// and so on; if passKeepsRight holds and the first button is not pass, they begin at 450.
void ClaimPanel::addOpItem(int operation, bool enabled, int number) {
    const int index = touch_.buttonCount();
    if (index >= kClaimButtons) return;
    eng::RefPtr<ClaimButton> item = makeButton(operation, enabled, number);
    if (!item) return;
    const float w = look_.buttonWidth > 0 ? look_.buttonWidth : item->getContentSize().width;
    if (index == 0 && operation != 0 && look_.passKeepsRight) used_ += w;
    const float height = look_.size.height;
    const float x = look_.size.width - used_ - w / 2;
    item->setPosition(x, height / 2);
    addChild(item, Z::Button, static_cast<int>(Tag::FirstButton) + index);
    touch_.addButton(eng::Rect(x - w / 2, 0, w, height));
    specs_[static_cast<std::size_t>(index)] = {operation, enabled, number};
    used_ += w;
}

// Only the pictures go: touch_ keeps the areas and specs_ the button data, from which
// restoreButtons rebuilds the row.
void ClaimPanel::clearOperate() {
    for (int i = 0; i < kClaimButtons; ++i) removeChildByTag(static_cast<int>(Tag::FirstButton) + i);
    touch_.setButtonsShown(false);
}

void ClaimPanel::restoreButtons() {
    for (int i = 0; i < touch_.buttonCount(); ++i) {
        // Buttons still on screen are left alone, so a repeated call adds no duplicates.
        if (button(i)) continue;
        const ButtonSpec& spec = specs_[static_cast<std::size_t>(i)];
        eng::RefPtr<ClaimButton> item = makeButton(spec.operation, spec.enabled, spec.number);
        if (!item) continue;
        item->setPosition(touch_.buttonArea(i).midX(), look_.size.height / 2);
        addChild(item, Z::Button, static_cast<int>(Tag::FirstButton) + i);
    }
    touch_.setButtonsShown(true);
}

// --- touches ---

bool ClaimPanel::onTouchBegan(eng::Touch& touch) {
    const ClaimTouchEvent event = touch_.began(convertTouchToNodeSpace(touch));
    handle(event);
    return event.kind != ClaimTouchEvent::Kind::None;
}

void ClaimPanel::onTouchMoved(eng::Touch& touch) { handle(touch_.moved(convertTouchToNodeSpace(touch))); }

void ClaimPanel::onTouchEnded(eng::Touch& touch) { handle(touch_.ended(convertTouchToNodeSpace(touch))); }

// The two choose cases need no separate release, because pressOPCB and pressCGCB begin by easing
// the pressed item back.
void ClaimPanel::handle(const ClaimTouchEvent& event) {
    using Kind = ClaimTouchEvent::Kind;
    switch (event.kind) {
    case Kind::PressButton:
        pressOpOn(event.index);
        break;
    case Kind::ReleaseButton:
        pressOpOff(event.index);
        break;
    case Kind::ChooseButton:
        pressOPCB(event.index);
        break;
    case Kind::PressChoice:
        pressCGOn(event.index);
        break;
    case Kind::ReleaseChoice:
        pressCGOff(event.index);
        break;
    case Kind::ChooseChoice:
        pressCGCB(event.index);
        break;
    case Kind::None:
        break;
    }
}

void ClaimPanel::pressOpOn(int index) {
    if (ClaimButton* item = button(index)) item->pressOn();
}

void ClaimPanel::pressOpOff(int index) {
    if (ClaimButton* item = button(index)) item->pressOff();
}

// A refusal by mayAct, a missing picture or a disabled button leaves the row as it stands.
// Otherwise the pictures go before act runs, so a chooser opened there finds the space free. When
// act returns false the specs stay for cancelChooser; when it returns true everything is cleared,
// including any new offer set during act.
void ClaimPanel::pressOPCB(int index) {
    pressOpOff(index);
    if (!mayAct()) return;
    if (index < 0 || index >= touch_.buttonCount()) return;
    const ClaimButton* item = button(index);
    if (!item || !item->isOpVisable()) return;
    const int operation = specs_[static_cast<std::size_t>(index)].operation;
    // This removes the button, so item must not be used from here on.
    clearOperate();
    if (!act(operation)) return;
    clear();
}

// --- the chooser ---

void ClaimPanel::clearCGChoose() {
    for (int j = 0; j < kClaimChoices; ++j) removeChildByTag(static_cast<int>(Tag::FirstChoice) + j);
    removeChildByTag(Tag::Cancel);
    choices_ = {};
    touch_.closeChoices();
    // Button touches return only if the row is visible. When a chosen button opens the chooser its
    // pictures are already gone, so they stay off. The ground is left in place; bgDisplay(false)
    // or clear() removes it.
    touch_.setButtonsShown(button(0) != nullptr);
}

// The candidates must not be a view of this panel's own choices_, which is emptied before they are
// read. A layout may not have more places than kClaimChoices, the size of the arrays filled here.
void ClaimPanel::openChooser(std::span<const ClaimChoice> choices) {
    clearCGChoose();
    const ChooserPlaces* places = chooserPlacesFor(static_cast<int>(choices.size()), look_.chooser);
    if (!places) return;
    const float height = look_.size.height;
    std::array<eng::Rect, kClaimChoices> areas{};
    int shown = 0;
    for (int j = 0; j < places->count && j < static_cast<int>(choices.size()); ++j) {
        const ClaimChoice& choice = choices[static_cast<std::size_t>(j)];
        const float x = places->centres[static_cast<std::size_t>(j)];
        // A candidate that cannot be drawn takes no place: nothing unseen is touchable.
        eng::RefPtr<eng::Node> preview = makeChoice(choice);
        if (!preview) continue;
        preview->setAnchorPoint({0.5f, 0.5f});
        preview->setPosition(x, height / 2);
        // j selects the place, while shown numbers the tag, area and stored choice without gaps.
        // If the second of three previews fails, the others stand at places 0 and 2 but have
        // indexes 0 and 1.
        addChild(preview, Z::Choice, static_cast<int>(Tag::FirstChoice) + shown);
        areas[static_cast<std::size_t>(shown)] = eng::Rect(x - places->halfWidth, 0, 2 * places->halfWidth, height);
        choices_[static_cast<std::size_t>(shown)] = choice;
        ++shown;
    }
    touch_.openChoices(std::span(areas.data(), static_cast<std::size_t>(shown)));
    if (places->hasCancel()) addCancel(places->cancelX);
}

void ClaimPanel::addCancel(float x) {
    if (!look_.cancelPicture) return;
    // cancelChooser removes the menu this callback belongs to, so nothing that uses the capture
    // should follow the call.
    MyPixoUtils::addMenu(
        this, {x, look_.size.height / 2}, look_.cancelPicture, [this](eng::MenuItem*) { cancelChooser(); },
        static_cast<int>(Tag::Cancel), {0.5f, 0.5f}, static_cast<int>(Z::Choice));
}

void ClaimPanel::cancelChooser() {
    clearCGChoose();
    // The chooser never touched specs_, so the same buttons return to their old places, and this
    // call switches their touches back on.
    restoreButtons();
}

void ClaimPanel::bgDisplay(bool shown) {
    // Removing the old ground first keeps repeated calls from stacking several and restarts the
    // fade.
    removeChildByTag(Tag::ChoiceGround);
    if (!shown) return;
    eng::RefPtr<eng::Scale9Sprite> ground = MyPixoUtils::add9ImageWithFrameName(
        this, look_.groundPicture, {look_.size.width / 2, look_.size.height / 2}, {kGroundWidth, kGroundHeight},
        kGroundInsets, {0.5f, 0.5f}, static_cast<int>(Z::ChoiceGround), static_cast<int>(Tag::ChoiceGround));
    if (!ground) return;
    ground->setOpacity(0);
    ground->runAction(eng::FadeTo::create(kGroundFade, 255));
}

void ClaimPanel::pressCGOn(int index) {
    eng::Node* choice = getChildByTag(static_cast<int>(Tag::FirstChoice) + index);
    if (!choice) return;
    choice->stopAllActions();
    choice->setScale(1);
    choice->runAction(eng::ScaleTo::create(kPressStep, look_.choiceSwell));
}

// The swell is not stopped first: it has at most 0.1 s left while this runs for 0.2 s, so the
// scale still settles at 1.
void ClaimPanel::pressCGOff(int index) {
    if (eng::Node* choice = getChildByTag(static_cast<int>(Tag::FirstChoice) + index))
        choice->runAction(eng::ScaleTo::create(kChoiceBack, 1));
}

void ClaimPanel::pressCGCB(int index) {
    pressCGOff(index);
    // The reference points into choices_, which clear() zeroes; a sendChoice that clears the panel
    // must copy the values beforehand. The panel is emptied even when the index holds no choice.
    if (const ClaimChoice* choice = getChoice(index)) sendChoice(*choice);
    clear();
}

} // namespace hall::mjtable
