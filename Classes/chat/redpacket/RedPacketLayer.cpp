// The red-packet overlay's stages: the rain and the envelope's drop, the grab and its pace, the counters, the
// winners' ticker, the answers' coins and misses, and the final list.
#include "chat/redpacket/RedPacketLayer.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/input/EventDispatcher.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/BitmapLabel.h>
#include <eng/text/Label.h>

#include <array>

#include "social/SocialArt.h"
#include "table/bets/widgets/TableRandom.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MoveActions.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::chat {

namespace {

using anchor::kBottomLeft;
using anchor::kMiddle;
using anchor::kMiddleLeft;

// Above the panel and the light; the close button, the ticker, the answers.
constexpr int kTopZ = 1000;
// Two sets of z orders: rain, stars, light and panel are children of the overlay, while the
// button, its glows, the counters and the haul are children of the panel. Equal numbers in
// different sets say nothing about each other.
constexpr int kRainZ = 100, kStarsZ = 101;
constexpr int kLightZ = 100, kPanelZ = 101;
// Inside the panel the halo lies behind the button and the flash in front of it, so a press seems
// to light the button from both sides.
constexpr int kButtonZ = 101, kFlashZ = 102, kHaloZ = 100, kCounterZ = 101;
constexpr int kHaulZ = 102;

constexpr const char* kClose = "qhb_bt_off.png";
constexpr const char* kPanel = "qhb_bg_01.png";
constexpr const char* kFinalPanel = "qhb_bg_02.png";
constexpr const char* kLight = "cq_dh_05.png";
constexpr const char* kButton = "qhb_bt_01.png";
constexpr const char* kButtonPressed = "qhb_bt_02.png";
constexpr const char* kFlash = "qhb_bt_action_1.png";
constexpr const char* kHalo = "qhb_bt_action_2.png";
constexpr const char* kFigureUnit = "qhb_t_01.png";
constexpr const char* kGrabbersHead = "qhb_m_01.png";
constexpr const char* kGrabbersTail = "qhb_m_02.png";
constexpr const char* kGoldWon = "qhb_get_01.png";
constexpr const char* kCreditWon = "com_icon_hf.png";
constexpr const char* kCreditTail = "qhb_get_n_12.png";
constexpr const char* kMissHead = "qhb_mz_a.png";
constexpr const char* kMissWords = "qhb_mz_%d.png"; // 1 to 5
// Must equal the number of numbered miss pictures: the draw is 0 to 4 and 1 is added, so a larger
// value here would ask for a frame outside 1 to 5.
constexpr int kMissWordings = 5;
constexpr const char* kNothingHaul = "qhb_wd_n_b.png";
constexpr const char* kHaulHeading = "qhb_wd_n_c.png";
constexpr const char* kCoin = "gold_fall_1.png";
constexpr const char* kCoinSpin = "goldFall";

constexpr const char* kWinFont = "lobFont/qhb_font_1.fnt";
constexpr const char* kGrabbersFont = "lobFont/qhb_font_2.fnt";
constexpr const char* kFigureFont = "lobFont/qhb_font_3.fnt";
constexpr const char* kHaulFont = "lobFont/qhb_font_4.fnt";
constexpr const char* kLineFont = "Arial";

// One particle system of the rain: its file, the particle total it is created with, and its z
// order in the overlay.
struct Rain {
    const char* file;
    int particles;
    int z;
};
constexpr std::array<Rain, 5> kRain{{{"action/paohongbao/paohongbao1.plist", 400, kRainZ},
                                     {"action/paohongbao/paohongbao2.plist", 400, kRainZ},
                                     {"action/paohongbao/paohongbao3.plist", 400, kRainZ},
                                     {"action/paohongbao/caidai.plist", 800, kRainZ},
                                     {"action/paohongbao/xingdian01.plist", 800, kStarsZ}}};
constexpr const char* kButtonSparkle = "action/paohongbao/hongbaoanniu.plist";

// Where things stand: the close button from the window's middle, the counters and the button in the panel.
constexpr eng::Vec2 kCloseFromMiddle{154, 0};
constexpr float kCloseY = 380;
constexpr float kButtonY = 122;
constexpr float kFigureY = 310, kGrabbersY = 292;
constexpr float kPanelRest = 10; // the panel's foot above the window's

// The drop: after a second, seven eased moves that overshoot and settle.
constexpr float kDropDelay = 1.0f;
struct Move {
    float dy, seconds;
};
// The bounces add up to +10, the same as kPanelRest, so the panel ends its last move exactly where
// the landing step then places it. Change one without the other and the panel jumps when it lands.
constexpr std::array<Move, 6> kBounces{{{90, 0.15f}, {-85, 0.15f}, {30, 0.15f}, {-25, 0.1f}, {10, 0.1f}, {-10, 0.1f}}};
constexpr float kFallTime = 0.3f;
// A full turn of the light takes kLightTurn seconds.
constexpr float kLightScale = 1.6f, kLightFadeIn = 0.1f, kLightTurn = 14;

// The ticker.
constexpr float kLineY = 360, kLineRise = 30, kLineRiseTime = 0.3f, kLineSize = 22;
constexpr eng::Color3B kLineAmountColor{255, 244, 152};

// An answer's float and coins.
constexpr float kFloatHold = 1, kFloatFade = 2, kFloatRise = 300, kFloatTime = 3;
// A coin is removed after kCoinLife seconds, whatever is left of its parabola and its endless
// spin.
constexpr float kCoinStartY = 250, kCoinLife = 2, kCoinGravity = 800, kCoinFlight = 10;

// The final list.
constexpr eng::Vec2 kHaulAt{60, 310};
constexpr float kHaulGap = 4;
constexpr eng::Size kRowSize{208, 36};
// The bottom-left corner of the first winner's row; later rows go down from here by the row
// height.
constexpr eng::Vec2 kFirstRow{44, 169};
// The text starts 4 to the right of the 24 wide head.
constexpr float kHeadWidth = 24, kRowTextX = 28, kRowTextSize = 16;
constexpr eng::Color3B kRowNameColor{255, 152, 141}, kRowAmountColor{255, 235, 127};

// Lays the parts side by side, each anchored middle-left at the middle of the tallest, in one node anchored at its
// middle.
eng::RefPtr<eng::Node> row(std::initializer_list<eng::RefPtr<eng::Node>> parts, float gap = 0) {
    auto line = eng::Node::create();
    // The height must be known before anything is placed, because each part is centred on the
    // tallest one; hence two passes.
    float width = 0, height = 0;
    for (const auto& part : parts)
        if (part) height = std::max(height, part->getContentSize().height);
    for (const auto& part : parts) {
        // A part whose picture or font could not be made is left out, and the rest close up over
        // its place.
        if (!part) continue;
        part->setAnchorPoint(kMiddleLeft);
        part->setPosition(width, height / 2);
        line->addChild(part);
        width += part->getContentSize().width + gap;
    }
    // Every part added a gap after itself, so the last one is taken off again. Widths 50 and 30
    // with a gap of 4 stand at 0 and 54 and give 88 - 4 = 84. With no parts the difference would
    // be negative, hence the floor at 0.
    line->setContentSize({std::max(0.0f, width - gap), height});
    line->setAnchorPoint(kMiddle);
    return line;
}

// Returned as a plain node, so that pictures and labels can stand in the same list of parts.
eng::RefPtr<eng::Node> picture(const std::string& frame) { return eng::Sprite::createWithSpriteFrameName(frame); }

eng::RefPtr<eng::Node> label(const std::string& text, const char* font) { return eng::BitmapLabel::create(text, font); }

// Gives null when the label cannot be made; callers check before they measure it.
eng::RefPtr<eng::Label> plain(const std::string& text, float size, eng::Color3B color) {
    auto text_ = eng::Label::create(text, kLineFont, size);
    if (text_) text_->setColor(color);
    return text_;
}

} // namespace

// The division drops the remainder, so the figure is rounded down. 100000 is written in full,
// 109999 becomes "10w", exactly 100000000 is still "10000w", and 250000000 becomes "2y".
std::string RedPacketLayer::packetFigure(long long n) {
    if (n > 100000000) return printed("%lldy", n / 100000000);
    if (n >= 100001) return printed("%lldw", n / 10000);
    return printed("%lld", n);
}

// However the overlay goes (its close button, the back key, the table), its sheet goes with it.
RedPacketLayer::~RedPacketLayer() {
    // The ticker's callback holds a bare pointer to this layer, so it must not outlive it.
    unschedule("ticker");
    eng::SpriteFrameCache::instance().removeSpriteFramesFromFile(kSheet);
}

bool RedPacketLayer::init(Hooks hooks) {
    if (!eng::Layer::init()) return false;
    // The hooks are kept before anything is scheduled, since the ticker reaches the store through
    // them.
    hooks_ = std::move(hooks);
    // Read once; the veil, the drop and the placing of the panel all work from this size.
    window_ = eng::Director::instance().getVisibleSize();
    setContentSize(window_);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, kVeilOpacity), window_.width, window_.height));
    // The table under the overlay hears no touch; the overlay's own buttons, drawn above, still do.
    auto listener = eng::TouchListener::create();
    listener->swallow = true;
    listener->onBegan = [](eng::Touch&) { return true; };
    eng::Director::instance().getEventDispatcher().addTouchListener(listener, this);
    // Pictures are looked up by frame name later on, so the sheet has to be in the cache before
    // the first button or panel is built. The destructor takes it out again.
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    AnimatePacker::getInstance()->loadAnimations(kCoinAnimation);
    grabEnabled_ = true;
    scheduleOnce([this](float) { addCloseButton(); }, kCloseDelay, "close");
    // Each tick takes at most one winner from the store. The interval is longer than
    // kLineRiseTime, so a line has finished its rise before the next push moves it again.
    schedule([this](float) { pushPlayerTimer(); }, kTickerInterval, "ticker");
    return true;
}

// Gives 0 to below - 1, and 0 when there is nothing to choose from, which also avoids a division
// by zero. The remainder is taken unsigned: a draw of 4294967295 with below 10 gives 5, where the
// same bits as an int would give -1.
int RedPacketLayer::random(int below) {
    if (below <= 0) return 0;
    const std::uint32_t drawn = hooks_.random ? hooks_.random() : static_cast<std::uint32_t>(bets::tableRandom()());
    return static_cast<int>(drawn % static_cast<std::uint32_t>(below));
}

void RedPacketLayer::addCloseButton() {
    // The tag marks the button as present, so a second call adds no second one.
    if (getChildByTag(kCloseTag)) return;
    MyPixoUtils::addMenu(
        this, {window_.width / 2 + kCloseFromMiddle.x, kCloseY}, kClose, kClose,
        [this](eng::MenuItem*) { menuCallback(kCloseTag); }, kCloseTag, kMiddle, kTopZ);
}

void RedPacketLayer::menuCallback(int tag) {
    if (tag == kCloseTag) {
        // The layer does not remove itself; it only asks the table to. Keep this the last step of
        // the branch, as the layer may be gone when the hook returns.
        if (hooks_.close) hooks_.close();
    } else if (tag == kGrabTag) {
        Audio::getInstance()->playEffect(kGrabSound);
        actionQHBCmd();
    }
}

// --- the grab ---

void RedPacketLayer::actionQHBCmd() {
    // Without a panel there is no grab at all, neither the animation nor the request.
    eng::Node* shown = panel();
    if (!shown) return;
    // Builds a new action at each call, because the glow and the halo each need one of their own.
    auto flash = [] { return eng::Sequence::create(eng::FadeTo::create(0.2f, 120), eng::FadeTo::create(0.1f, 0)); };
    if (eng::Node* glow = shown->getChildByTag(kFlashTag)) glow->runAction(flash());
    if (eng::Node* halo = shown->getChildByTag(kHaloTag)) {
        halo->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.1f, 1)));
        halo->runAction(flash());
    }
    shown->runAction(eng::Sequence::create(eng::ScaleTo::create(0.05f, 0.9f), eng::ScaleTo::create(0.08f, 1)));
    // Checked only after the animations, so a press during the pause still answers the finger but
    // sends nothing.
    if (!grabEnabled_) return;
    if (hooks_.grab) hooks_.grab();
    grabEnabled_ = false;
    RedPacketStore* kept = store();
    // The interval is in milliseconds and the scheduler takes seconds: 1500 becomes 1.5. If the
    // table's store is gone, the default interval keeps the button from staying blocked.
    const int interval = kept ? kept->getSendQHBTime() : RedPacketStore::kDefaultGrabInterval;
    scheduleOnce([this](float) { grabEnabled_ = true; }, static_cast<float>(interval) / 1000, "grabPace");
}

// --- the event's start ---

void RedPacketLayer::beginQHBAction() {
    Audio::getInstance()->playEffect(kBeginSound);
    // Must come before addPanel: after a final list the phase is still Finished, and
    // setReceivedPlayerNum would then leave the new panel without counters.
    phase_ = Phase::Running;
    addRain();
    // The closed envelope and the final list share this tag, so this clears whichever is showing.
    // The old one must go first, because panel() finds the envelope by its tag alone.
    removeChildByTag(kPanelTag);
    removeChildByTag(kLightTag);
    removeTickerLines();
    addPanel();
}

void RedPacketLayer::addRain() {
    // A restart's rain replaces the last one rather than piling up on it.
    while (eng::Node* old = getChildByTag(kRainTag)) old->removeFromParent();
    // All the systems carry the same tag, which is why the loop above removes until none is found.
    for (const Rain& rain : kRain) {
        auto system = eng::ParticleSystem::createWithTotalParticles(rain.file, rain.particles);
        if (!system) continue;
        system->setAutoRemoveOnFinish(true);
        system->setAnchorPoint(kMiddle);
        system->setPosition(window_.width / 2, window_.height / 2);
        addChild(system, rain.z, kRainTag);
    }
}

void RedPacketLayer::addPanel() {
    auto light = MyPixoUtils::addImageWithFrameName(this, kLight, {}, kMiddle, kLightZ, kLightTag);
    auto shown = MyPixoUtils::addImageWithFrameName(this, kPanel, {}, kMiddle, kPanelZ, kPanelTag);
    if (!shown) return;
    const float height = shown->getContentSize().height;
    // The centre stands half a panel above the window's top edge, so the panel starts just out of
    // sight.
    const eng::Vec2 above{window_.width / 2, window_.height + height / 2};
    shown->setPosition(above);
    // Finds the panel through its tag, so it works only once the panel has been added to the
    // overlay.
    setReceivedPlayerNum();
    addGrabButton(*shown);
    dropIn(*shown, true);
    if (light) {
        light->setScale(kLightScale);
        // Invisible until dropIn fades it in, and started from the same point as the panel so that
        // the two fall together.
        light->setOpacity(0);
        light->setPosition(above);
        dropIn(*light, false);
    }
}

void RedPacketLayer::addGrabButton(eng::Node& shown) {
    const eng::Vec2 at{shown.getContentSize().width / 2, kButtonY};
    MyPixoUtils::addMenu(
        &shown, at, kButton, kButtonPressed, [this](eng::MenuItem*) { menuCallback(kGrabTag); }, kGrabTag, kMiddle,
        kButtonZ);
    for (auto [frame, tag, z] : {std::tuple{kFlash, kFlashTag, kFlashZ}, std::tuple{kHalo, kHaloTag, kHaloZ}}) {
        // Both glows are there from the start at opacity 0; actionQHBCmd finds them by tag and
        // flashes them.
        auto glow = MyPixoUtils::addImageWithFrameName(&shown, frame, at, kMiddle, z, tag);
        if (!glow) continue;
        glow->setBlendFunc(eng::blend::kAddOverOpaque);
        glow->setOpacity(0);
    }
    if (auto sparkle = eng::ParticleSystem::create(kButtonSparkle)) {
        // The sparkle has no end of its own; it is the panel's child and goes when the panel goes.
        sparkle->setDuration(eng::ParticleConfig::kDurationInfinity);
        sparkle->setAnchorPoint(kMiddle);
        sparkle->setPosition(at);
        shown.addChild(sparkle, kHaloZ);
    }
}

// One fall by the window's height, then the bounces. With a window 720 high and a panel 400 high,
// the centre starts at 920, falls to 200 and settles at 210, which is half the panel plus
// kPanelRest. The light makes the same moves from the same start.
void RedPacketLayer::dropIn(eng::Node& node, bool isPanel) {
    eng::Sequence::Steps moves;
    moves.push_back(eng::Ease::create(eng::MoveBy::create(kFallTime, {0, -window_.height}), eng::EaseCurve::SineInOut));
    for (const Move& move : kBounces)
        if (move.seconds > 0)
            moves.push_back(
                eng::Ease::create(eng::MoveBy::create(move.seconds, {0, move.dy}), eng::EaseCurve::SineInOut));
    // The moves above leave the panel's foot where it rests: correct for any window height.
    const float height = panel() ? panel()->getContentSize().height : 0;
    // The node may be taken away before the step runs, so the callbacks hold it weakly and check
    // it.
    eng::WeakRef<eng::Node> target(&node);
    moves.push_back(eng::CallFunc::create(this, [this, target, height] {
        eng::Node* landed = target.get();
        if (!landed) return;
        // The height is the panel's even when the light lands, so both end up on the same centre.
        landed->setPosition(window_.width / 2, height / 2 + kPanelRest);
        // Only the panel's landing ends Running, and only if nothing else has changed the phase:
        // an answer shown during the drop keeps its own phase.
        if (landed->getTag() == kPanelTag && phase_ == Phase::Running) phase_ = Phase::Idle;
    }));
    auto drop = eng::Sequence::create(std::move(moves));
    if (isPanel) {
        node.runAction(eng::Sequence::create(eng::DelayTime::create(kDropDelay), drop));
        return;
    }
    // The light fades in as it starts to fall, then turns for good.
    node.runAction(eng::Sequence::create(
        eng::DelayTime::create(kDropDelay),
        eng::Spawn::create(
            drop, eng::Sequence::create(eng::FadeIn::create(kLightFadeIn), eng::CallFunc::create(this, [target] {
                                            // A repeat without end would never let a sequence
                                            // finish, so it is started as an action of its own
                                            // once the fade is done, while the light is still
                                            // falling.
                                            if (eng::Node* light = target.get())
                                                light->runAction(
                                                    eng::RepeatForever::create(eng::RotateBy::create(kLightTurn, 360)));
                                        })))));
}

// --- the counters ---

void RedPacketLayer::setReceivedPlayerNum() {
    eng::Node* shown = panel();
    RedPacketStore* kept = store();
    // The opened envelope of the final list has the same tag as the closed one, so without the
    // phase check late counters would be written onto it.
    if (!shown || !kept || phase_ == Phase::Finished) return;
    const float middle = shown->getContentSize().width / 2;
    // Centres the parts as one block on the panel. With the middle at 150 and widths 60 and 40,
    // the block is 100 wide and the parts stand at 100 and 160. A missing part takes no width.
    auto placeRow = [&](std::initializer_list<eng::Node*> parts, float y) {
        float width = 0;
        for (eng::Node* part : parts) width += part ? part->getContentSize().width : 0;
        float x = middle - width / 2;
        for (eng::Node* part : parts) {
            if (!part) continue;
            part->setAnchorPoint(kBottomLeft);
            part->setPosition(x, y);
            x += part->getContentSize().width;
        }
    };
    auto text = [&](int tag, const char* font, const std::string& value) -> eng::Node* {
        // A counter that is already there only gets new text; placeRow then centres the row again,
        // since the width changes with the digits.
        auto* existing = dynamic_cast<eng::BitmapLabel*>(shown->getChildByTag(tag));
        if (existing) {
            existing->setText(value);
            return existing;
        }
        auto made = eng::BitmapLabel::create(value, font);
        if (!made) return nullptr;
        shown->addChild(made, kCounterZ, tag);
        // The panel holds the label once it is added, so the bare pointer stays valid after the
        // local reference ends.
        return made.get();
    };
    auto pictureOnce = [&](int tag, const char* frame) -> eng::Node* {
        if (eng::Node* existing = shown->getChildByTag(tag)) return existing;
        return MyPixoUtils::addImageWithFrameName(shown, frame, {}, kBottomLeft, kCounterZ, tag).get();
    };
    eng::Node* figure = text(kFigureTag, kFigureFont, packetFigure(kept->getHBNums()));
    eng::Node* unit = pictureOnce(kFigureUnitTag, kFigureUnit);
    placeRow({figure, unit}, kFigureY);
    eng::Node* head = pictureOnce(kGrabbersHeadTag, kGrabbersHead);
    eng::Node* count = text(kGrabbersTag, kGrabbersFont, printed("%d", kept->getQHBPeople()));
    eng::Node* tail = pictureOnce(kGrabbersTailTag, kGrabbersTail);
    placeRow({head, count, tail}, kGrabbersY);
}

// --- the winners' ticker ---

void RedPacketLayer::removeTickerLines() {
    // Loops for each tag, so every line is removed even if several carry the same one.
    for (int tag : {kNewestLineTag, kPreviousLineTag, kLeavingLineTag})
        while (eng::Node* line = getChildByTag(tag)) line->removeFromParent();
}

void RedPacketLayer::pushPlayerTimer() {
    RedPacketStore* kept = store();
    std::optional<ReceivedPlayer> next = kept ? kept->popReceivedPlayer() : std::nullopt;
    // With nobody waiting, the lines on show stay where they are.
    if (!next) return;
    auto rise = [] { return eng::MoveBy::create(kLineRiseTime, {0, kLineRise}); };
    // The older line must give up its tag before the newest takes it over below; the other way
    // round, the lookup could find the wrong line and send it away.
    if (eng::Node* leaving = getChildByTag(kPreviousLineTag)) {
        leaving->setTag(kLeavingLineTag);
        leaving->runAction(eng::Sequence::create(rise(), eng::RemoveSelf::create()));
    }
    if (eng::Node* previous = getChildByTag(kNewestLineTag)) {
        previous->setTag(kPreviousLineTag);
        previous->runAction(rise());
    }
    auto sentence = plain(next->userNick, kLineSize, eng::Color3B{255, 255, 255});
    auto amount = plain(next->userHBText, kLineSize, kLineAmountColor);
    if (!sentence || !amount) return;
    auto line = eng::Node::create();
    const float height = sentence->getContentSize().height;
    sentence->setAnchorPoint(kBottomLeft);
    amount->setAnchorPoint(kBottomLeft);
    amount->setPosition(sentence->getContentSize().width, 0);
    line->addChild(sentence);
    line->addChild(amount);
    line->setContentSize({sentence->getContentSize().width + amount->getContentSize().width, height});
    line->setAnchorPoint(anchor::kMiddleBottom);
    // A line enters at 360 and rises to 390, goes on to 420 when the next one comes, and to 450
    // with the one after that, where it is removed.
    line->setPosition(window_.width / 2, kLineY);
    addChild(line, kTopZ, kNewestLineTag);
    line->runAction(rise());
}

// --- the answers to my grabs ---

void RedPacketLayer::checkReceivedAction() {
    RedPacketStore* kept = store();
    std::optional<ReceivedItem> next = kept ? kept->popReceivedItem() : std::nullopt;
    if (!next) {
        // An empty queue means the last answer has been shown. Running is left for the panel's
        // landing to end, and Finished stays until a new event begins.
        if (phase_ != Phase::Finished && phase_ != Phase::Running) phase_ = Phase::Idle;
        return;
    }
    if (next->succ == 1)
        receivedHBAction(next->type, next->num, next->bigType);
    else
        notReceivedHBAction();
}

// Keeps the answers coming one at a time: each one shown calls this, which takes the next after
// the pause. Three waiting answers appear at 0, 1 and 2 seconds, and at 3 the empty queue puts the
// phase back to Idle.
void RedPacketLayer::afterAnswer() {
    runAction(eng::Sequence::create(eng::DelayTime::create(kAnswerPause),
                                    eng::CallFunc::create(this, [this] { checkReceivedAction(); })));
}

void RedPacketLayer::receivedHBAction(int type, int amount, int bigType) {
    eng::Node* shown = panel();
    // Returning before afterAnswer also ends the chain, so no further answer is taken once the
    // final list is up.
    if (!shown || phase_ == Phase::Finished) return;
    // The answer may come in the middle of the press animation, which shrinks the panel.
    shown->setScale(1);
    phase_ = Phase::ShowingWin;
    afterAnswer();
    // The coins and the size of the figure grow with bigType: 20 coins at 0.6 for 0, 30 at 0.9 for
    // 1, and 50 at 1.1 for any other value.
    const auto [coins, scale] = bigType == 0   ? std::pair{20, 0.6f}
                                : bigType == 1 ? std::pair{30, 0.9f}
                                               : std::pair{50, 1.1f};
    Audio::getInstance()->playEffect(kWinSound);
    launchCoins(*shown, coins);
    if (type == Reward::kGold)
        floatUp(row({picture(kGoldWon), label(printed("+%d", amount), kWinFont)}), scale);
    else
        floatUp(row({picture(kCreditWon), label(printed("%d", amount), kWinFont), picture(kCreditTail)}), scale);
}

void RedPacketLayer::notReceivedHBAction() {
    if (!panel() || phase_ == Phase::Finished) return;
    phase_ = Phase::ShowingMiss;
    afterAnswer();
    floatUp(row({picture(kMissHead), picture(printed(kMissWords, random(kMissWordings) + 1))}), 1);
}

void RedPacketLayer::floatUp(const eng::RefPtr<eng::Node>& shown, float scale) {
    // Picks the left or the right group of places, then one of four steps in each direction: x is
    // 140 to 230 or 560 to 650, y is 60 to 120. Successive answers therefore seldom cover each
    // other.
    const float side = random(2) == 0 ? 140.0f : 560.0f;
    const float x = side + 30.0f * static_cast<float>(random(4));
    const float y = 60.0f + 20.0f * static_cast<float>(random(4));
    shown->setScale(scale);
    shown->setPosition(x, y);
    addChild(shown, kTopZ);
    // The fade runs on each part while the holder does the rising. Hold and fade together last as
    // long as the rise, so the parts are gone just when the holder is removed.
    for (const auto& part : shown->getChildren())
        part->runAction(eng::Sequence::create(eng::DelayTime::create(kFloatHold), eng::FadeOut::create(kFloatFade)));
    shown->runAction(
        eng::Sequence::create(eng::MoveBy::create(kFloatTime, {0, kFloatRise}), eng::RemoveSelf::create()));
}

void RedPacketLayer::launchCoins(eng::Node& shown, int count) {
    const float middle = shown.getContentSize().width / 2;
    for (int i = 0; i < count; ++i) {
        auto coin = eng::Sprite::createWithSpriteFrameName(kCoin);
        // Every coin uses the same frame, so if one cannot be made the others could not be either.
        if (!coin) return;
        // Starts between 20 left and 18 right of the panel's middle.
        const eng::Vec2 start{middle - 20 + 2.0f * static_cast<float>(random(20)), kCoinStartY};
        coin->setAnchorPoint(kMiddle);
        coin->setPosition(start);
        coin->setRotation(20 + 20.0f * static_cast<float>(random(9)));
        // Scales from 0.6 to 1.3 in steps of 0.1, so the coins do not look alike.
        coin->setScale(0.6f + static_cast<float>(random(8)) / 10);
        if (auto spin = AnimatePacker::getInstance()->getAnimate(kCoinSpin))
            coin->runAction(eng::RepeatForever::create(spin));
        const float speed = 400 + 20.0f * static_cast<float>(random(10));
        // 70 to 89 degrees, with the sign turned for about half of the coins.
        float angle = 70 + static_cast<float>(random(20));
        if (random(2) == 1) angle = -angle;
        coin->runAction(MyParabolaMove::create(start, speed, angle, kCoinGravity, kCoinFlight));
        coin->runAction(eng::Sequence::create(eng::DelayTime::create(kCoinLife), eng::RemoveSelf::create()));
        // The coins belong to the panel, so they vanish with it if the final list replaces it
        // while they fly.
        shown.addChild(coin, kTopZ);
    }
}

// --- the final list ---

void RedPacketLayer::resultQHBAction() {
    Audio::getInstance()->playEffect(kFinalSound);
    // From here on the counters and the answers leave the panel alone; only beginQHBAction leaves
    // this phase.
    phase_ = Phase::Finished;
    // A y of 0 stands for "no old panel" and makes the step below work out the resting place from
    // the new picture's height.
    eng::Vec2 at{window_.width / 2, 0};
    if (eng::Node* old = panel()) {
        // The opened envelope takes the place of the closed one, whose button, counters and coins
        // go with it. The light is not touched and goes on turning behind.
        at = old->getPosition();
        old->stopAllActions();
        old->removeFromParent();
    }
    unschedule("ticker");
    // Winners still waiting for the ticker are dropped, since the final list takes over from it.
    if (RedPacketStore* kept = store()) kept->cleanReceivedPlayers();
    removeTickerLines();
    auto shown = MyPixoUtils::addImageWithFrameName(this, kFinalPanel, at, kMiddle, kPanelZ, kPanelTag);
    if (!shown) return;
    if (at.y == 0) shown->setPosition(window_.width / 2, shown->getContentSize().height / 2 + kPanelRest);
    addHaul(*shown);
    addWinners(*shown);
}

void RedPacketLayer::addHaul(eng::Node& shown) {
    RedPacketStore* kept = store();
    if (!kept) return;
    auto haul = eng::Node::create();
    // Hung by its top-left corner, so the block grows downwards from kHaulAt however many lines it
    // has.
    haul->setAnchorPoint(anchor::kTopLeft);
    haul->setPosition(kHaulAt);
    shown.addChild(haul, kHaulZ);
    std::vector<eng::RefPtr<eng::Node>> lines;
    if (kept->getTotalUserHF() == 0 && kept->getTotalUserGold() == 0) {
        lines.push_back(picture(kNothingHaul));
    } else {
        lines.push_back(picture(kHaulHeading));
        // An amount of zero gets no line, so the heading is followed by one or two.
        if (kept->getTotalUserHF() != 0) lines.push_back(label(printed("%dh", kept->getTotalUserHF()), kHaulFont));
        if (kept->getTotalUserGold() != 0) lines.push_back(label(printed("%dj", kept->getTotalUserGold()), kHaulFont));
    }
    // Top down, left-aligned, 4 apart.
    float height = 0, width = 0;
    for (const auto& line : lines)
        if (line) {
            height += line->getContentSize().height + kHaulGap;
            width = std::max(width, line->getContentSize().width);
        }
    // Takes off the gap after the last line. Heights 20 and 30 give 24 + 34 - 4 = 54; the tops
    // then stand at 54 and 30, and the second line ends at 0.
    height = std::max(0.0f, height - kHaulGap);
    haul->setContentSize({width, height});
    float top = height;
    for (const auto& line : lines) {
        if (!line) continue;
        line->setAnchorPoint(anchor::kTopLeft);
        line->setPosition(0, top);
        haul->addChild(line);
        top -= line->getContentSize().height + kHaulGap;
    }
}

void RedPacketLayer::addWinners(eng::Node& shown) {
    RedPacketStore* kept = store();
    if (!kept) return;
    float y = kFirstRow.y;
    // Rows follow the store's order, the first one on top: their feet stand at 169, 133, 97 and so
    // on.
    for (const ResultItem& item : kept->getResultItems()) {
        auto line = eng::Node::create();
        line->setContentSize(kRowSize);
        line->setAnchorPoint(kBottomLeft);
        line->setPosition(kFirstRow.x, y);
        y -= kRowSize.height;
        shown.addChild(line, kHaulZ);
        // A player id below 1 is nobody's photo: the stock face of the gender.
        eng::RefPtr<eng::Sprite> head =
            item.userId >= 1 ? social::headSprite(item.userId, item.gender, item.sysFaceId)
                             : eng::Sprite::createWithSpriteFrameName(social::stockFace(item.gender, item.sysFaceId));
        // The width is divided by below, so an empty picture is skipped along with a missing one.
        if (head && head->getContentSize().width > 0) {
            // Brings any photo to the same width: one 48 wide is scaled by 0.5. The height follows
            // in proportion.
            head->setScale(kHeadWidth / head->getContentSize().width);
            head->setAnchorPoint(kMiddleLeft);
            head->setPosition(0, kRowSize.height / 2);
            line->addChild(head);
        }
        // A fixed start, so the names line up even in a row without a head.
        float x = kRowTextX;
        // Three labels because each piece has its own colour; each starts where the one before it
        // ends.
        for (auto [text, color] :
             {std::pair{item.userName, kRowNameColor}, std::pair{std::string(" 抢到 "), eng::Color3B{255, 255, 255}},
              std::pair{item.resultString, kRowAmountColor}}) {
            auto part = plain(text, kRowTextSize, color);
            if (!part) continue;
            part->setAnchorPoint(kMiddleLeft);
            part->setPosition(x, kRowSize.height / 2);
            line->addChild(part);
            x += part->getContentSize().width;
        }
    }
}

} // namespace hall::chat
