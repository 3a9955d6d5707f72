// The chip tray under a betting cloth, its buttons and the touch that bets on the cloth's areas.
#include "table/bets/cloth/ChipTray.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>

#include <algorithm>

#include "app/Texts.h"
#include "table/bets/cloth/BettingCloth.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {
// One key for the hold timer: touchBegan schedules under it, and unscheduling by the same key ends
// that timer and no other.
const std::string kPressKey = "longPressXZ";
} // namespace

// Only the height depends on the tray's state, so sliding never moves a button sideways: button 2
// stands at x 270 + 2 * 70 = 410, at y 42 open and 10 closed.
eng::Vec2 ChipTray::buttonPlace(int j, bool open) {
    return {kButtonX + kButtonStep * static_cast<float>(j), open ? kButtonOpenY : kButtonClosedY};
}

// Fails when the front or the repeat button cannot be made. The tray starts closed, without board
// or chip buttons; these come with the first chip sets. The host is kept as a plain pointer and
// must outlive the tray.
bool ChipTray::init(TrayData data, ClothHost& host) {
    if (!eng::Layer::init()) return false;
    data_ = std::move(data);
    host_ = &host;
    eng::RefPtr<eng::Sprite> front = eng::Sprite::createWithSpriteFrameName(kFront);
    if (!front) return false;
    front->setAnchorPoint(anchor::kMiddleBottom);
    front->setPosition(getContentSize().width / 2, 0);
    addChild(front, Z::Front, Tag::Front);

    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    eng::RefPtr<eng::MenuItem> repeat = MyPixoUtils::addMenuItemSprite(
        kRepeatNormal, kRepeatOff, kRepeatOff, anchor::kMiddle, kRepeatAt, [this](eng::MenuItem*) { repeatBets(); });
    if (!repeat) return false;
    repeat->setEnabled(false);
    repeat_ = repeat.get();
    menu->addChild(repeat, 0, eng::toNumber(Tag::Repeat));
    addChild(menu, Z::Menu, Tag::Menu);

    // What touchBegan returns decides whether the tray gets the rest of the touch. A cancelled
    // touch goes to stopPress, so it ends a hold without placing the bet of a release.
    listener_ = eng::TouchListener::create();
    listener_->onBegan = [this](eng::Touch& touch) { return touchBegan(touch.getLocation()); };
    listener_->onMoved = [this](eng::Touch& touch) { touchMoved(touch.getLocation()); };
    listener_->onEnded = [this](eng::Touch& touch) { touchEnded(touch.getLocation()); };
    listener_->onCancelled = [this](eng::Touch&) { stopPress(); };
    eng::Director::instance().getEventDispatcher().addTouchListener(listener_, this);
    return true;
}

// --- the room's chips ---

void ChipTray::setChipValues(std::vector<std::int64_t> values) {
    values_ = std::move(values);
    // Buttons made before the list came stood for nothing; they are made again from the last chip sets.
    if (board_) buildButtons(chooseTray(sets_, values_.size(), host_->myGold()));
}

void ChipTray::showChipSets(std::string_view json) {
    std::vector<ChipSet> sets = parseChipSets(json);
    // The stored sets stay untouched here, so a later setChipValues still rebuilds from the last
    // list that parsed.
    if (sets.empty() && board_) {
        setEnabled(false);
        return;
    }
    showChipSets(std::move(sets));
}

void ChipTray::showChipSets(std::vector<ChipSet> sets) {
    sets_ = std::move(sets);
    const bool fits = chipSetFor(sets_, host_->myGold()).has_value();
    if (fits || !board_ || !data_.keepWithoutSet) buildButtons(chooseTray(sets_, values_.size(), host_->myGold()));
    // Closing comes after building: new buttons are laid where the tray stood until now, and the
    // slide then takes them down with the board.
    setEnabled(false);
}

void ChipTray::buildButtons(const TrayChoice& choice) {
    // The old buttons leave with their parent node, so the plain pointers to them are dropped at
    // once. Each index of the choice must lie inside the value list, as it is read below without a
    // check.
    removeChildByTag(Tag::Chips);
    buttons_.clear();
    eng::RefPtr<eng::Node> chips = eng::Node::create();
    eng::RefPtr<eng::Sprite> board = eng::Sprite::createWithSpriteFrameName(kBoard);
    if (!board) return;
    board->setPosition(open_ ? kBoardOpen : kBoardClosed);
    board_ = board.get();
    chips->addChild(board, -1);
    for (std::size_t j = 0; j < choice.indexes.size(); ++j) {
        const std::int32_t index = choice.indexes[j];
        eng::RefPtr<ClothChipButton> button = ClothChipButton::create(values_[static_cast<std::size_t>(index)], index);
        if (!button) continue;
        // The place counts the buttons made so far, so one that could not be created leaves no gap
        // in the row.
        button->setPosition(buttonPlace(static_cast<int>(buttons_.size()), open_));
        buttons_.push_back(button.get());
        chips->addChild(button, 0, eng::toNumber(Tag::Button) + static_cast<int>(j));
    }
    // With three buttons a choice of 4 becomes 2. With none the upper bound is held at 0 to keep
    // the clamp valid, and button(0) then gives null.
    selected_ = std::clamp(choice.selected, 0, std::max(0, buttonCount() - 1));
    if (open_ && !buttons_.empty()) buttons_[static_cast<std::size_t>(selected_)]->setSelected(true);
    chips_ = chips.get();
    addChild(chips, Z::Chips, Tag::Chips);
}

ClothChipButton* ChipTray::button(int position) const {
    return position >= 0 && position < buttonCount() ? buttons_[static_cast<std::size_t>(position)] : nullptr;
}

void ChipTray::select(int position, bool sound) {
    // Choosing the selected button again does nothing, so a finger sliding about on it does not
    // repeat the sound.
    if (!button(position) || position == selected_) return;
    if (ClothChipButton* old = button(selected_)) old->setSelected(false);
    selected_ = position;
    buttons_[static_cast<std::size_t>(position)]->setSelected(true);
    if (sound) host_->sound(kSelectSound);
}

// --- betting open or closed ---

void ChipTray::setEnabled(bool open) {
    // The touch handlers and the hold timer read this flag, so a hold still running when betting
    // closes ends at its next tick without a bet.
    open_ = open;
    slide(open);
    if (open)
        refreshRepeat();
    else
        setRepeatEnabled(false);
    host_->sound(kBoardSound);
}

void ChipTray::slide(bool open) {
    if (board_) {
        board_->stopAllActions();
        board_->runAction(eng::MoveTo::create(kSlide, open ? kBoardOpen : kBoardClosed));
    }
    for (int j = 0; j < buttonCount(); ++j) {
        // Old actions are stopped first, which also drops a pending light-up if the tray closes
        // while still rising. Deselecting comes after that, because it starts a shrink that
        // stopping would cancel. The chosen button lights up only once it has arrived.
        ClothChipButton& chip = *buttons_[static_cast<std::size_t>(j)];
        chip.stopAllActions();
        chip.setSelected(false);
        eng::RefPtr<eng::FiniteTimeAction> move = eng::MoveTo::create(kSlide, buttonPlace(j, open));
        if (open && j == selected_)
            chip.runAction(eng::Sequence::create(move, eng::CallFunc::create([&chip] { chip.setSelected(true); })));
        else
            chip.runAction(move);
    }
}

void ChipTray::refreshRepeat() {
    const std::vector<std::int64_t> last = host_->lastOwnBets();
    setRepeatEnabled(std::any_of(last.begin(), last.end(), [](std::int64_t bet) { return bet > 0; }));
}

void ChipTray::setRepeatEnabled(bool on) { repeat_->setEnabled(on); }
bool ChipTray::isRepeatEnabled() const { return repeat_->isEnabled(); }

void ChipTray::repeatBets() {
    // Switched off before the gold check, so it stays off after a refusal too. With last bets of
    // 100, 0 and 50 the sum is 150; holding 120 sends nothing and the text names 150.
    setRepeatEnabled(false);
    const std::vector<std::int64_t> last = host_->lastOwnBets();
    std::int64_t sum = 0;
    for (std::int64_t bet : last) sum += std::max<std::int64_t>(0, bet);
    if (host_->myGold() < sum) {
        host_->goldNotEnough(printed(textFor(BetTexts::kGoldText), static_cast<long long>(sum)));
        return;
    }
    host_->sendRepeat(last);
}

// --- touches ---

int ChipTray::buttonAt(eng::Vec2 world) const {
    if (!chips_) return -1;
    // Bounding boxes are in the parent's space, so the point is converted to the chips' node, not
    // to a button.
    const eng::Vec2 point = chips_->convertToNodeSpace(world);
    for (int j = 0; j < buttonCount(); ++j)
        if (buttons_[static_cast<std::size_t>(j)]->getBoundingBox().contains(point)) return j;
    return -1;
}

// A touch that begins takes the first match, a moving one the last: where areas 1 and 3 overlap,
// pressing gives 1 and moving gives 3.
int ChipTray::areaAt(eng::Vec2 world, bool last) const {
    if (!cloth_) return -1;
    const eng::Vec2 point = cloth_->convertToNodeSpace(world);
    int found = -1;
    for (int area = 0; area < cloth_->areaCount(); ++area)
        if (cloth_->data().areas[static_cast<std::size_t>(area)].touch.contains(point)) {
            found = area;
            if (!last) break;
        }
    return found;
}

// Forgetting the area matters as much as stopping the timer: after a refused hold the release
// finds no area and does not bet again, unless the finger has moved onto one since.
void ChipTray::stopPress() {
    unschedule(kPressKey);
    touchedChip_ = -1;
    touchedArea_ = -1;
}

bool ChipTray::touchBegan(eng::Vec2 world) {
    touchedChip_ = -1;
    touchedArea_ = -1;
    if (!open_) return false;
    // Buttons are tested before areas, so a chip lying over an area is chosen and no bet is made.
    if (const int j = buttonAt(world); j >= 0) {
        touchedChip_ = j;
        select(j, true);
        return true;
    }
    touchedArea_ = areaAt(world, false);
    if (touchedArea_ < 0) return false;
    // The first tick comes after 0.25 s, so a quick tap bets only on release. A hold of 0.6 s bets
    // at 0.25 s, at 0.5 s and on release, three times.
    schedule([this](float) { longPress(); }, kRepeat, eng::kRepeatForever, kRepeat, kPressKey);
    return true;
}

void ChipTray::touchMoved(eng::Vec2 world) {
    // Any move during a press on an area ends the repeating for good, but the area now under the
    // finger is remembered and a release there bets once. Dragging from a chip button onto an area
    // therefore bets as well.
    if (touchedArea_ >= 0) unschedule(kPressKey);
    touchedChip_ = -1;
    touchedArea_ = -1;
    if (!open_) return;
    if (const int j = buttonAt(world); j >= 0) select(j, true);
    touchedArea_ = areaAt(world, true);
}

void ChipTray::touchEnded(eng::Vec2 world) {
    unschedule(kPressKey);
    const int area = touchedArea_;
    if (open_ && area >= 0 && contains(area, world) && button(selected_)) betOn(area);
    touchedChip_ = -1;
    touchedArea_ = -1;
}

bool ChipTray::contains(int area, eng::Vec2 world) const {
    return cloth_ &&
           cloth_->data().areas[static_cast<std::size_t>(area)].touch.contains(cloth_->convertToNodeSpace(world));
}

void ChipTray::longPress() {
    if (!open_ || !button(selected_) || touchedArea_ < 0) {
        stopPress();
        return;
    }
    // A refusal ends the hold; otherwise its text would come again every 0.25 s.
    if (!betOn(touchedArea_)) stopPress();
}

// Gathered anew for every bet, since gold and totals can change between two ticks of a hold.
// Without a cloth both totals count as 0.
BetFacts ChipTray::facts(int area) const {
    BetFacts facts;
    facts.multiplier = host_->multiplier(area);
    facts.ownBets = cloth_ ? cloth_->ownTotal() : 0;
    facts.chip = button(selected_) ? button(selected_)->getGold() : 0;
    facts.myGold = host_->myGold();
    facts.seatGold = host_->ownSeatGold();
    facts.clothTotal = cloth_ ? cloth_->clothTotal() : 0;
    facts.bankerGold = host_->bankerGold();
    facts.limits = host_->limits();
    for (const ClothChipButton* chip : buttons_) facts.buttons.push_back(chip->getGold());
    facts.selected = selected_;
    return facts;
}

bool ChipTray::betOn(int area) {
    if (!button(selected_) || !cloth_ || area < 0 || area >= cloth_->areaCount()) return false;
    const BetDecision decision = checkBet(data_.checks, facts(area));
    const auto number = static_cast<long long>(decision.number);
    switch (decision.verdict) {
    case BetVerdict::Send:
        // The check may settle on another button. It is selected before sending, because the next
        // line reads the selected one, and it stays selected for later bets.
        if (decision.fallback) select(*decision.fallback, false);
        // The host gets the chip's index in the room's value list, not its place on the tray: if
        // the first button was built from index 2, it sends 2.
        host_->sendBet(button(selected_)->getIndex(), area);
        return true;
    case BetVerdict::NoMultiplier:
        // This refusal shows no text, but it still returns false and so ends a hold.
        break;
    case BetVerdict::CapReached:
        host_->toast(printed(textFor(BetTexts::kCapText), number), BetTexts::kCapSize);
        break;
    case BetVerdict::BankerFull:
        host_->toast(textFor(BetTexts::kFullText), BetTexts::kFullSize);
        break;
    case BetVerdict::GoldFloor:
    case BetVerdict::SeatGold:
        host_->goldNotEnough(printed(textFor(BetTexts::kGoldText), number));
        break;
    }
    return false;
}

} // namespace hall::bets
