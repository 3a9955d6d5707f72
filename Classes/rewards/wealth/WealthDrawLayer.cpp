// The God-of-Wealth draw's screen: the wheel and its prizes, the bubble, the tiers' tabs and bar, the buttons, the
// touches and the lobby's two answers.
#include "rewards/wealth/WealthDrawLayer.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "net/hub/MsgControl.h"
#include "rewards/common/RewardFormats.h"
#include "rewards/wealth/WealthDrawAnimation.h"
#include "utils/text/Printed.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Label.h>

namespace hall::rewards {

namespace {

constexpr eng::Vec2 kMiddle{0.5f, 0.5f};
constexpr eng::Vec2 kMiddleLeft{0, 0.5f};
constexpr int kToastSize = 22;
constexpr std::uint8_t kBackingAlpha = 154;
// The prize icons lie above the wheel but below the buttons, the figure and the bubble. The
// amounts sit at 1000, above all of those and above the animation's balls too, since the animation
// is added at kFigureZ.
enum Z : int {
    kTabZ = 100,
    kWheelZ = 101,
    kPrizeAZ = 102,
    kFrameZ = 103,
    kButtonZ = 104,
    kCounterZ = 105,
    kFigureZ = 106,
    kPrizeBZ = 1000
};

constexpr const char* kSheets[][2] = {{"BCS_Layer.plist", "BCS_Layer.png"}, {"BCS_bg.plist", "BCS_bg.png"}};
constexpr const char* kTabPictures[3][2] = {
    {"bcs_bt_1a.png", "bcs_bt_1b.png"}, {"bcs_bt_2a.png", "bcs_bt_2b.png"}, {"bcs_bt_3a.png", "bcs_bt_3b.png"}};
constexpr const char* kBlinkPictures[3] = {"bcs_bt_1a_1.png", "bcs_bt_1a_2.png", "bcs_bt_1a_3.png"};
constexpr const char* kTierCentres[3] = {"", "bcs_cj_02.png", "bcs_cj_03.png"};
// The figure and the bubble have fixed places in the layer. The drops, tab offsets and prize
// offsets below are measured from the wheel's centre or from a slot, so they move with the wheel.
constexpr eng::Vec2 kFigureAt{170, 138};
constexpr eng::Vec2 kBubbleAt{150, 310};
constexpr float kBubbleWrap = 160;
constexpr float kBarFrameDrop = 162, kBarDrop = 187;
constexpr float kTabRight = 235, kTabTop = 78, kTabGap = 78;
constexpr float kCloseInset = 40;
constexpr float kPrizeBelow = 40, kLightAbove = 10;
// One delay for each slot, added to kHideAfter in changePropInfo, so the prizes vanish one after
// another: slot 1 after 0.4 s, slot 2 after 0.55 s, slots 3 and 4 after 0.65 s, slot 0 last after
// 0.8 s.
constexpr float kHideDelays[kWealthSlots] = {0.5f, 0.1f, 0.25f, 0.35f, 0.35f};
constexpr float kHideAfter = 0.3f;

eng::Node* frameChild(eng::Node* node, int tag) { return node ? node->getChildByTag(tag) : nullptr; }

// Takes null, so callers can pass a tag lookup straight in, whether or not the child is there.
void showNode(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The amount of a prize: its digits, the ten-thousand picture when it is large, then its unit picture.
eng::RefPtr<eng::Node> amountNode(const PrizeLook& look, int amount) {
    auto node = eng::Node::create();
    const WanAmount text = wealthAmount(look.phoneCredit, amount);
    std::vector<eng::RefPtr<eng::Node>> parts;
    parts.emplace_back(eng::BitmapLabel::create(text.digits, "lobFont/bobby_jbz_num.fnt"));
    if (text.wan) parts.emplace_back(eng::Sprite::createWithSpriteFrameName("bcs_wan.png"));
    if (*look.unit) parts.emplace_back(eng::Sprite::createWithSpriteFrameName(look.unit));
    // The first pass measures and the second places, because each part is centred on the height of
    // the tallest. Parts of 40x30 and 20x24 give a node of 60x30, with the second part at x 40, y
    // 15. A part that could not be created takes no room.
    float width = 0, height = 0;
    for (auto& part : parts) {
        if (!part) continue;
        width += part->getContentSize().width;
        height = std::max(height, part->getContentSize().height);
    }
    float x = 0;
    for (auto& part : parts) {
        if (!part) continue;
        part->setAnchorPoint(kMiddleLeft);
        part->setPosition(x, height / 2);
        x += part->getContentSize().width;
        node->addChild(part);
    }
    node->setContentSize({width, height});
    node->setAnchorPoint(kMiddle);
    return node;
}

} // namespace

WealthDrawLayer::~WealthDrawLayer() {
    // The result had come and the balls waited for a touch: the player still learns the prize. The words were kept
    // when the wait began: the won id belongs to the derived dialog, which is gone by now.
    if (state_.waitingForPick && !prizeOnClose_.empty())
        ComToastText::getInstance()->display(prizeOnClose_, kToastSize);
}

bool WealthDrawLayer::init() {
    if (!Layer::init()) return false;
    // The sheets must be in before open(), which builds its sprites by frame name; winSize_ must
    // be set by then as well, since addBase places everything from it. open() is virtual, so a
    // derived draw's own version runs from here.
    for (const auto& sheet : kSheets) sheets_.take(sheet[0]);
    winSize_ = coverWithBacking(*this, kBackingAlpha);
    open();
    return true;
}

void WealthDrawLayer::open() {
    addBase();
    addFigure();
    addAnimation();
}

void WealthDrawLayer::addFigure() {
    MyPixoUtils::addImageWithFrameName(this, "bcs_cs_1.png", kFigureAt, kMiddle, kFigureZ, eng::kInvalidTag);
}

void WealthDrawLayer::addBase() {
    // The wheel's node becomes the reference for the rest: getBCSLayerBgPoint reads this position
    // back for the slots, the tabs and the bar. Moving the wheel here moves them too.
    const eng::Vec2 centre(winSize_.width / 2 + 18, winSize_.height / 2);
    MyPixoUtils::addImageWithFrameName(this, "bcs_cj_01.png", centre, kMiddle, kWheelZ, kWheel);
    MyPixoUtils::addMenu(
        this, eng::Vec2(winSize_.width - kCloseInset, winSize_.height - kCloseInset), "game_com_close.png",
        "game_com_close.png", [this](eng::MenuItem*) { dismiss(); }, kClose, kMiddle, kButtonZ);
    auto draw = MyPixoUtils::addMenu(
        this, centre - eng::Vec2(0, kBarDrop), eng::Sprite::createWithSpriteFrameName(look_.drawNormal),
        eng::Sprite::createWithSpriteFrameName(look_.drawPressed),
        eng::Sprite::createWithSpriteFrameName(look_.drawPressed), [this](eng::MenuItem*) { startDraw(); },
        look_.tags.draw, kMiddle, kButtonZ);
    // The menu holding the button is what the tiers show and hide.
    if (draw && draw->getParent()) draw->getParent()->setVisible(false);
    auto glow = MyPixoUtils::addImageWithFrameName(this, look_.drawGlow, centre - eng::Vec2(0, kBarDrop), kMiddle,
                                                   kButtonZ, look_.tags.glow);
    if (glow) {
        // The pulse is started once and repeats every 0.5 s. Later code only switches the glow's
        // visibility and never restarts the action, so stopping it would leave the glow without a
        // pulse.
        glow->setVisible(false);
        glow->setOpacity(0);
        glow->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::FadeIn::create(0.2f), eng::FadeOut::create(0.3f))));
    }
}

void WealthDrawLayer::addAnimation() {
    auto animation = eng::make<WealthDrawAnimation>();
    if (!animation) return;
    animation->setParentLayer(this);
    addChild(animation, kFigureZ, look_.tags.animation);
}

void WealthDrawLayer::dismiss() {
    // Without a callback from setClose this does nothing. With one, the owner may drop the dialog
    // inside the call, so callers should touch no member afterwards.
    if (close_) close_();
}

eng::Vec2 WealthDrawLayer::getBCSLayerBgPoint() const {
    eng::Node* wheel = getChildByTag(kWheel);
    return wheel ? wheel->getPosition() : eng::Vec2();
}

WealthDrawAnimation* WealthDrawLayer::animation() const {
    return getChildByTag<WealthDrawAnimation>(look_.tags.animation);
}

void WealthDrawLayer::startDraw() {
    // A press during a running draw is dropped here, so one draw sends one request.
    if (!state_.idle) return;
    // The last draw's answer must not stand for this one.
    state_.beginDraw();
    // The request goes out after the flags are reset; the other way round, an answer arriving
    // during sendDraw would be wiped.
    sendDraw();
    if (WealthDrawAnimation* running = animation()) running->BCSStartAction();
    changePropInfo(false);
    showNode(getChildByTag(look_.tags.glow), false);
}

// Only the flags change here. No step of the animation is started from the answer.
void WealthDrawLayer::drawAnswered(bool won) { state_.answer(won); }

void WealthDrawLayer::changePropInfo(bool show) {
    eng::Node* a = getChildByTag(look_.tags.prizesA);
    eng::Node* b = getChildByTag(look_.tags.prizesB);
    for (int i = 0; i < kWealthSlots; ++i) {
        for (eng::Node* node : {frameChild(a, look_.tags.icon0 + i), frameChild(a, look_.tags.light0 + i),
                                frameChild(b, look_.tags.base0 + i), frameChild(b, look_.tags.amount0 + i)}) {
            if (!node) continue;
            // A hide scheduled by startDraw may still be pending. Left running, it would hide a
            // prize that has just been shown again, and a second call would stack a second hide.
            // Showing takes effect at once, hiding after the slot's delay.
            node->stopAllActions();
            if (show)
                node->setVisible(true);
            else
                node->runAction(
                    eng::Sequence::create(eng::DelayTime::create(kHideAfter + kHideDelays[i]), eng::Hide::create()));
        }
    }
}

void WealthDrawLayer::changeBCSBtnState(bool enabled) {
    // The same tag is looked up twice: first the menu among this layer's children, then the button
    // inside that menu. Visibility is switched on the menu, the enabled state on the button.
    if (auto* menu = getChildByTag(look_.tags.draw))
        if (auto* item = dynamic_cast<eng::MenuItem*>(menu->getChildByTag(look_.tags.draw))) item->setEnabled(enabled);
}

void WealthDrawLayer::hideBCSBtn() {
    showNode(getChildByTag(look_.tags.draw), false);
    showNode(getChildByTag(look_.tags.glow), false);
}

void WealthDrawLayer::BCSTimeOutDis() {
    ComToastText::getInstance()->display(textFor("game_timeout_tips"), kToastSize);
}

void WealthDrawLayer::awaitPick() {
    // The flag and the words belong together: the destructor shows its toast only when the flag is
    // set and the words are not empty. A won id that is not among the prizes leaves them empty,
    // and so no toast.
    state_.waitingForPick = true;
    prizeOnClose_ = prizeText();
}

std::string WealthDrawLayer::prizeText() const {
    const WealthPrize* prize = wonPrize();
    if (!prize) return {};
    const PrizeLook look = lookOf(prize->kind);
    // Phone credit is told in hundredths of the stored amount: 500 is spoken as 5. Other kinds
    // give the amount as it is, directly followed by the prize's name.
    if (look.phoneCredit) return printed(textFor("bcs_cs_dis_text_4"), prize->amount / 100);
    std::string name;
    if (*look.nameKey) name = std::to_string(prize->amount) + textFor(look.nameKey);
    return printed(textFor("bcs_cs_dis_text_3"), name.c_str());
}

void WealthDrawLayer::disCSSpeakInfo(int kind) {
    // An outside touch may replace only the "not full" bubble. Since speakType then becomes
    // kOutside, a second outside touch returns here and the bubble does not pop up again with each
    // tap.
    if (kind == kOutside && state_.speakType != kNotFull) return;
    state_.speakType = kind;
    std::string words;
    if (kind == kNotFull)
        words = printed(textFor("bcs_cs_dis_text_0"), neededCount());
    else if (kind == kPrize)
        words = prizeText();
    else if (kind == kFull)
        words = textFor("bcs_cs_dis_text_1");
    else if (kind == kPick)
        words = textFor("bcs_cs_dis_text_2");
    else
        words = textFor("bcs_cs_dis_text_5");
    // The old bubble goes first, so its tag names at most one node; its label goes with it as its
    // child.
    removeChildByTag(look_.tags.bubble);
    auto label = eng::Label::create(words, "Arial", 20);
    // The label wraps only when a single line is too wide. The size is read after that, so the
    // bubble is cut to the wrapped words. With the default look, words 100 wide give a bubble of
    // 132, and the inset of 16 leaves 16 free on the right.
    if (label->getContentSize().width > kBubbleWrap) label->setDimensions({kBubbleWrap, 0});
    label->setAnchorPoint(kMiddleLeft);
    const eng::Size size = label->getContentSize();
    auto bubble = MyPixoUtils::add9ImageWithFrameName(this, "bcs_talk.png", kBubbleAt,
                                                      {size.width + look_.bubbleWider, size.height + 45},
                                                      {12, 0, 2, 100}, kMiddle, kFigureZ, look_.tags.bubble);
    if (!bubble) return;
    label->setPosition(look_.wordsInset, bubble->getContentSize().height / 2 + 9);
    bubble->addChild(label, 1, look_.tags.bubbleText);
    bubble->setScale(0.3f);
    auto ease = [](float seconds, float scale) {
        return eng::EaseKind<eng::EaseCurve::ExponentialOut>::create(eng::ScaleTo::create(seconds, scale));
    };
    // The bubble springs from 0.3 past full size and swings in: 1.1, 0.9, 1.05, 0.95, then 1.0, in
    // 0.9 s altogether.
    bubble->runAction(eng::Sequence::create(ease(0.5f, 1.1f), ease(0.1f, 0.9f), ease(0.1f, 1.05f), ease(0.1f, 0.95f),
                                            ease(0.1f, 1.0f)));
}

// Changes the list of prizes, not the picture: the nodes show the new order only after
// updateBCSPropInfo has built them again.
void WealthDrawLayer::changePropList(std::size_t slot) { prizes_.placeWon(slot, wonId()); }

// Builds both prize layers anew from prizes_. Prizes hidden by a draw come back visible this way,
// and hides still pending go with the old nodes. The two layers stay at the origin, so a position
// in this dialog is valid inside them unchanged. The hub is added through a virtual call, so
// whatever it depends on must be set before.
void WealthDrawLayer::updateBCSPropInfo() {
    removeChildByTag(look_.tags.prizesA);
    removeChildByTag(look_.tags.prizesB);
    auto a = eng::Node::create();
    auto b = eng::Node::create();
    a->setContentSize(winSize_);
    b->setContentSize(winSize_);
    addChild(a, kPrizeAZ, look_.tags.prizesA);
    addChild(b, kPrizeBZ, look_.tags.prizesB);
    addHub(*a);
    for (std::size_t i = 0; i < prizes_.slots(); ++i) addPrize(*a, *b, i, prizes_.prizes()[i]);
}

void WealthDrawLayer::addPrize(eng::Node& a, eng::Node& b, std::size_t slot, const WealthPrize& prize) {
    // Slot 1 lies at (112, 34) from the wheel's centre, and its amount 40 lower, at (112, -6). The
    // slot is also added to each group's first tag: slot 2 has 1018, 1024, 1030 and 1036 with the
    // default tags. The groups are six apart, which leaves room for the five slots.
    const eng::Vec2 at = getBCSLayerBgPoint() + kSlotOffsets[slot];
    const PrizeLook look = lookOf(prize.kind);
    const int i = int(slot);
    MyPixoUtils::addImageWithFrameName(&a, look.icon, at, kMiddle, kWheelZ, look_.tags.icon0 + i);
    MyPixoUtils::addImageWithFrameName(&a, "bcs_cj_04.png", at + eng::Vec2(0, kLightAbove), kMiddle, kWheelZ,
                                       look_.tags.light0 + i);
    MyPixoUtils::addImageWithFrameName(&b, "bcs_cj_05.png", at - eng::Vec2(0, kPrizeBelow), kMiddle, 100,
                                       look_.tags.base0 + i);
    auto amount = amountNode(look, prize.amount);
    amount->setPosition(at - eng::Vec2(0, kPrizeBelow));
    b.addChild(amount, kWheelZ, look_.tags.amount0 + i);
}

bool WealthDrawLayer::onTouchBegan(eng::Touch& touch) {
    for (eng::Node* child : getChildren()) {
        const int tag = child->getTag();
        if (tag < kWheel || tag > look_.tags.last) continue;
        if (child->getBoundingBox().contains(touch.getLocation()) || tag == look_.tags.prizesA ||
            tag == look_.tags.prizesB || tag == look_.tags.animation)
            touchedTag_ = tag;
    }
    return true; // the lobby or the table beneath never gets the touch
}

void WealthDrawLayer::onTouchEnded(eng::Touch& touch) {
    // The tabs come first. A touch on a tab counts as handled even when it may not switch, so the
    // God of Wealth does not speak as if it had landed outside.
    if (touchTabs(touch.getLocation())) return;
    onTouchOutside();
}

// --- BCSLayer ---

eng::RefPtr<BCSLayer> BCSLayer::create() { return eng::make<BCSLayer>(); }

// Both requests hand the hub a pointer to this dialog. They are withdrawn here, or an answer
// arriving after the close would be delivered to a destroyed object.
BCSLayer::~BCSLayer() {
    MsgControl* hub = MsgControl::getInstance();
    hub->cancelGetBCSListInfo(this, &BCSLayer::BCSMsgNotice);
    hub->cancelReqBCSResult(this, &BCSLayer::BCSMsgNotice);
}

bool BCSLayer::init() {
    // The base must be built first: the centre below is read from its wheel.
    if (!WealthDrawLayer::init()) return false;
    const eng::Vec2 centre = getBCSLayerBgPoint();
    for (int i = 0; i < kTiers; ++i) {
        // The three tabs stand in a column 235 right of the centre, at heights 78, 0 and -78.
        const eng::Vec2 at = centre + eng::Vec2(kTabRight, kTabTop - kTabGap * float(i));
        auto tab = MyPixoUtils::addImageWithFrameName(this, kTabPictures[i][0], at, kMiddle, kTabZ, kTab1 + i);
        if (!tab) continue;
        const eng::Size size = tab->getContentSize();
        // The blink picture is anchored at its right middle and put on the tab's right edge, so
        // the two line up on that side even if their widths differ.
        auto blink = MyPixoUtils::addImageWithFrameName(this, kBlinkPictures[i], at + eng::Vec2(size.width / 2, 0),
                                                        {1, 0.5f}, kTabZ, kBlink1 + i);
        if (blink) {
            blink->setVisible(false);
            blink->setOpacity(0);
        }
    }
    MyPixoUtils::addImageWithFrameName(this, "bcs_jd_01.png", centre - eng::Vec2(0, kBarFrameDrop), kMiddle, kFrameZ,
                                       eng::kInvalidTag);
    if (auto barSprite = eng::Sprite::createWithSpriteFrameName("bcs_jd_02.png")) {
        auto bar = eng::ProgressTimer::create(barSprite);
        bar->setType(eng::ProgressTimer::Type::Bar);
        // Midpoint at the left and change along x only: the bar fills from left to right. The 20
        // percent and the marker at 0.2 of the width are a matching start that showBar replaces.
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(20);
        // The bar takes the same spot as the draw button; showBar makes sure only one of them is
        // visible.
        bar->setPosition(centre - eng::Vec2(0, kBarDrop));
        addChild(bar, kButtonZ, kBar);
        const eng::Size size = bar->getContentSize();
        MyPixoUtils::addImageWithFrameName(bar.get(), "bcs_jd_03.png", {size.width * 0.2f, size.height / 2}, kMiddle, 1,
                                           kMarker);
    }
    MyPixoUtils::addLabelAtlas(this, "0", "lobFont/bcs_jd_sz.png", 11, 16, U'0', centre - eng::Vec2(0, kBarDrop),
                               kMiddle, kCounterZ, kCounter);
    return true;
}

void BCSLayer::reqBCSListInfo() { MsgControl::getInstance()->getBCSListInfo(this, &BCSLayer::BCSMsgNotice); }

int BCSLayer::tierNumber() const {
    if (!list_) return 0;
    // tier_ is a place in the list counted from 1; the result is the number the list holds there.
    // With a list of {1, 3}, tier 2 gives 3, and tier 3 lies past the end and gives 0.
    const std::size_t position = std::size_t(tier_ - 1);
    return position < list_->tiers.size() ? list_->tiers[position] : 0;
}

void BCSLayer::initContentIndex(int tier) {
    if (!list_) return;
    // Takes away whatever an earlier draw left in the animation, such as opened balls, before
    // other prizes are laid out.
    if (WealthDrawAnimation* running = animation()) running->removeAllChildren();
    // Out-of-range tiers are pulled in: 0 becomes 1 and 9 becomes 3. tier_ has to be set before
    // the prizes are built, since addHub picks the centre picture by it.
    tier_ = std::clamp(tier, 1, kTiers);
    auto found = list_->configs.find(tierNumber());
    if (tierNumber() < 1 || found == list_->configs.end()) return;
    // A copy, not a reference into the list. The bubble's figure, the bar and the outside touch
    // read this copy, so a change to the list's entry has to be made here too, as drawFinished
    // does.
    config_ = found->second;
    setPrizes(config_.items);
    updateBCSPropInfo();
    const bool full = tierFull(config_);
    showBar(tierPercent(config_), full);
    disCSSpeakInfo(full ? kFull : kNotFull);
    for (int i = 0; i < kTiers; ++i)
        if (auto* tab = getChildByTag<eng::Sprite>(kTab1 + i))
            tab->setSpriteFrame(kTabPictures[i][i == tier_ - 1 ? 1 : 0]);
    blinkFullTabs();
    // The prize of the earlier draw is off the screen now. With the flag left set, closing the
    // dialog would still announce it.
    state().waitingForPick = false;
}

void BCSLayer::addHub(eng::Node& prizes) {
    // An empty entry means the tier adds no centre picture, and the wheel's own middle shows.
    if (*kTierCentres[tier_ - 1])
        MyPixoUtils::addImageWithFrameName(&prizes, kTierCentres[tier_ - 1], getBCSLayerBgPoint(), kMiddle, 100,
                                           eng::kInvalidTag);
}

void BCSLayer::showBar(int percent, bool full) {
    auto* bar = getChildByTag<eng::ProgressTimer>(kBar);
    // A full tier shows the button and its glow, any other the bar, marker and counter. The button
    // is enabled again here as well, after a draw may have disabled it.
    showNode(bar, !full);
    if (bar) bar->setPercentage(float(percent));
    showNode(getChildByTag(tags().draw), full);
    changeBCSBtnState(full);
    showNode(getChildByTag(tags().glow), full);
    if (eng::Node* marker = frameChild(bar, kMarker)) {
        marker->setVisible(!full);
        // The marker is the bar's child, so its x counts from the bar's left edge: 40 percent of a
        // bar 200 wide puts it at 80, at the end of the filled part.
        marker->setPositionX(bar->getContentSize().width * float(percent) / 100);
    }
    if (auto* counter = getChildByTag<eng::AtlasLabel>(kCounter)) {
        counter->setVisible(!full);
        // The colon works because it follows 9 directly in the character table: the digit strip
        // starts at 0, so its eleventh cell is the colon.
        counter->setText(std::to_string(config_.Curlimit) + ":" + std::to_string(config_.Maxlimit));
    }
}

void BCSLayer::blinkFullTabs() {
    const std::vector<int> full = fullTiers(list_);
    if (full.empty()) return;
    for (int i = 0; i < kTiers; ++i) {
        eng::Node* blink = getChildByTag(kBlink1 + i);
        if (!blink) continue;
        // Every blink is stopped and darkened before some are started, so repeated calls do not
        // stack actions and each fade-in begins from nothing.
        blink->stopAllActions();
        blink->setVisible(false);
        blink->setOpacity(0);
    }
    for (int number : full) {
        // The shown tier needs no call for attention, and a number outside 1 to 3 has no blink
        // picture: its tag would belong to another child, such as 1008, the draw button.
        if (number == tierNumber() || number < 1 || number > kTiers) continue;
        eng::Node* blink = getChildByTag(kBlink1 + number - 1);
        if (!blink) continue;
        blink->setVisible(true);
        blink->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::FadeIn::create(0.2f), eng::DelayTime::create(0.2f), eng::FadeOut::create(0.6f))));
    }
}

void BCSLayer::sendDraw() {
    // With a draw function set, the table sends the request and the hub is not asked.
    if (draw_) return draw_(tierNumber());
    MsgControl::getInstance()->reqBCSResult(this, &BCSLayer::BCSMsgNotice, tierNumber());
}

// Serves both requests and tells them apart by the message type. A message without data, or with
// data that does not parse, changes nothing.
void BCSLayer::BCSMsgNotice(CCProtocol* message) {
    if (!message || !message->data()) return;
    json::Owned json = json::parse(message->data());
    if (!json) return;
    if (message->type() == GetBCSListInfoReq::kAnswer) {
        if (!list_) return;
        list_->decode_list(json.get());
        // The waiting layer goes before the result is checked, so it does not stay up over the
        // error toast.
        WaitingLayer::getInstance()->dismiss();
        if (!list_->ok()) {
            ComToastText::getInstance()->display(list_->emsg, kToastSize);
            // The close callback may destroy this dialog, hence the return straight away.
            return dismiss();
        }
        // Opens on the first full tier, so the player can draw at once. fullTiers gives tier
        // numbers, so the loop turns the number into a place in the list: with tiers {1, 2, 3} and
        // 2 full, the second tab is shown. With none full it is the first.
        const std::vector<int> full = fullTiers(list_);
        int shown = 1;
        for (int i = 0; i < kTiers && !full.empty(); ++i)
            if (list_->tiers[std::size_t(i)] == full.front()) shown = i + 1;
        initContentIndex(shown);
    } else if (message->type() == GetBCSInfoReq::kAnswer && result_) {
        // The record is filled before the flags are set, because whoever sees the answer flag goes
        // on to read the won id from it. The gold is taken over only from a successful answer.
        result_->decode(json.get());
        drawAnswered(result_->ok());
        if (result_->ok()) UserData::getInstance()->setGold(result_->gold);
    }
}

void BCSLayer::drawFinished() {
    if (!list_) return;
    auto found = list_->configs.find(tierNumber());
    // The count is cleared in both places: in the list, so the tier is not full when its tab is
    // opened again, and in config_, which the shown tier is judged by. The screen itself is not
    // redrawn here.
    if (found != list_->configs.end() && found->second.Curlimit > 0) found->second.Curlimit = 0;
    config_.Curlimit = 0;
}

void BCSLayer::onTouchOutside() {
    // On a full tier an outside touch is silent; the hint is meant for a tier still being filled.
    if (!tierFull(config_)) WealthDrawLayer::onTouchOutside();
}

bool BCSLayer::touchTabs(eng::Vec2 at) {
    for (int i = 0; i < kTiers; ++i) {
        eng::Node* tab = getChildByTag(kTab1 + i);
        if (!tab || !tab->getBoundingBox().contains(at)) continue;
        // During a draw the tab does not switch, since initContentIndex would remove the running
        // animation's children and lay out another tier's prizes. The touch still counts as taken.
        // When idle, touching the shown tab lays it out afresh.
        if (state().idle) initContentIndex(i + 1);
        return true;
    }
    return false;
}

} // namespace hall::rewards
