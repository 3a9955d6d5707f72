// The lobby's room grid: buttons from the room-button list, their badges and
// animations, and where a tap leads.
#include "lobby/rooms/LobbyRoomLayer.h"

#include "app/StartSettings.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "lobby/rooms/RoomArt.h"
#include "lobby/root/LobbyLayer.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"

#include <eng/action/Actions.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/ui/Menu.h>

#include <random>

namespace hall {

namespace {

using eng::RefPtr;
using eng::Vec2;

// The pictures of each grid id's button: normal, pressed, disabled; the betting
// games' buttons are animated.
struct ButtonArt {
    const char* normal;
    const char* pressed;
    const char* disabled;
};
constexpr ButtonArt kButtonArt[kGridIdCount] = {
    {"lob_room_1_btn_1.png", "lob_room_1_btn_2.png", "lob_room_1_btn_2.png"},
    {"lob_room_2_btn_1.png", "lob_room_2_btn_2.png", "lob_room_2_btn_2.png"},
    {"lobby_wrc_anim_0.png", "lobby_wrc_anim_0.png", roomart::kBettingDisabled},
    {"lob_room_5_btn_1.png", "lob_room_5_btn_2.png", "lob_room_5_btn_2.png"},
    {"lobby_xrdb_anim_0.png", "lobby_xrdb_anim_0.png", roomart::kBettingDisabled},
    {"lob_room_7_btn_1.png", "lob_room_7_btn_2.png", "lob_room_7_btn_2.png"},
    {nullptr, nullptr, nullptr},
    {"lobby_bzw_anim_0.png", "lobby_bzw_anim_0.png", roomart::kBettingDisabled},
};

// Main slots: their right edge sits this far from the screen's; the two middle
// slots keep these gaps from the screen's middle, and neighbours this gap
// between them.
constexpr float kSlotRightMargin = 12;
constexpr float kUpperGap = 6;
constexpr float kLowerGap = 10;
constexpr float kSlotGap = 4;
// The recommended button's bottom-right corner.
constexpr Vec2 kRecommendedCorner{564, 64};

constexpr float kFadeSeconds = 0.3f;
constexpr float kInDelay = 0.2f;
constexpr float kOvershootX = -8;
constexpr float kSettleSeconds = 0.2f;
constexpr float kPageDelay = 0.3f;

// Sparkles: place, lead-in and size of each; the pause after each round is
// drawn once per button.
struct SparkleSpot {
    Vec2 at;
    float lead;
    float scale;
};
constexpr SparkleSpot kSparkles[] = {{{28, 57}, 0, 0.8f}, {{52, 27}, 0.2f, 0.5f}, {{173, 12}, 0.4f, 0.8f}};
constexpr float kSparkleGrow = 0.25f;
constexpr float kSparkleShrink = 0.2f;
constexpr float kBadgeOverhang = 4;

// What the animated buttons differ in.
struct BettingLook {
    int gridId;
    const char* emblem;
    float emblemY;
    const char* firstAnim;
    const char* secondAnim;
    int glows;
    float shineGrow;
    float shinePause;
};
constexpr BettingLook kBettingLooks[] = {
    {kGridBanker, "mj_an_chouma_00007.png", 60, roomart::kBankerAnim, roomart::kBankerAnim, 2, 0.4f, 0.2f},
    {kGridWheel, "lobby_xrdb_anim_1.png", 26, roomart::kWheelSouthAnim, roomart::kWheelEastAnim, 1, 0.41f, 0},
    {kGridDice, "mj_an_sezi_00007.png", 60, roomart::kDiceAnim, roomart::kDiceAnim, 2, 0.4f, 0.2f},
};
constexpr float kAnimWait = 4;
constexpr float kBob = 5;
constexpr float kBobSeconds = 1;
constexpr std::uint8_t kGlowLow = 80;
constexpr float kGlowSeconds = 1;
constexpr float kShineStart = 0.06f;
constexpr float kShineEnd = 0.36f;
constexpr float kShineWait = 3.8f;
constexpr float kParticleY = 30;

std::mt19937& sparkleRandom() {
    static std::mt19937 random = [] {
        const auto& seed = startSettings().seed;
        return std::mt19937(seed ? static_cast<std::uint32_t>(*seed) : std::random_device{}());
    }();
    return random;
}

RefPtr<eng::Sprite> frameSprite(const char* name) { return eng::Sprite::createWithSpriteFrameName(name); }

RefPtr<eng::Sprite> additive(RefPtr<eng::Sprite> sprite) {
    if (sprite) sprite->setBlendFunc(eng::BlendFunc::additive());
    return sprite;
}

RefPtr<eng::FiniteTimeAction> animationStep(const char* name) {
    RefPtr<eng::Animate> animate = AnimatePacker::getInstance()->getAnimate(name);
    if (animate) return animate;
    return eng::DelayTime::create(0); // not loaded: the emblem just keeps still
}

void addSparkles(eng::Node& button) {
    std::uniform_int_distribution<int> hundredths(100, 200);
    const float pause = float(hundredths(sparkleRandom())) / 100;
    for (const SparkleSpot& spot : kSparkles) {
        RefPtr<eng::Sprite> sparkle = additive(frameSprite(roomart::kSparkle));
        if (!sparkle) continue;
        sparkle->setPosition(spot.at);
        sparkle->setRotation(45);
        sparkle->setScale(0);
        sparkle->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(spot.lead), eng::ScaleTo::create(kSparkleGrow, spot.scale),
                                  eng::ScaleTo::create(kSparkleShrink, 0), eng::DelayTime::create(pause))));
        button.addChild(sparkle, LobbyRoomLayer::kZBadge);
    }
}

void addCornerTag(eng::Node& button, const char* picture) {
    RefPtr<eng::Sprite> tag = frameSprite(picture);
    if (!tag) return;
    const eng::Size size = button.getContentSize();
    tag->setAnchorPoint(anchor::kTopRight);
    tag->setPosition(size.width + kBadgeOverhang, size.height + kBadgeOverhang);
    button.addChild(tag, LobbyRoomLayer::kZBadge);
}

void addClosedTag(eng::Node& button) {
    RefPtr<eng::Sprite> tag = frameSprite(roomart::kClosedTag);
    if (!tag) return;
    tag->setPosition(40, button.getContentSize().height / 2);
    button.addChild(tag, LobbyRoomLayer::kZBadge);
}

} // namespace

bool LobbyRoomLayer::init() {
    if (!eng::Layer::init()) return false;
    roomart::ensureLoaded();
    eng::Director& director = eng::Director::instance();
    visibleSize_ = director.getVisibleSize();
    visibleOrigin_ = director.getVisibleOrigin();
    listenToTouches(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    enableIn_ = false;
    setPosition(kOffX, 0);
    scheduleOnce([this](float) { delayIn(); }, kEnableDelay, "delayIn");
    return true;
}

bool LobbyRoomLayer::onTouchBegan(eng::Touch&) { return true; }

void LobbyRoomLayer::delayIn() { enableIn_ = true; }

eng::MenuItem* LobbyRoomLayer::buttonOf(int gridId) const {
    if (gridId < 1 || gridId > kGridIdCount) return nullptr;
    return slots_[tagOfGridId(gridId)].get();
}

RefPtr<eng::MenuItem> LobbyRoomLayer::makeButton(int gridId) {
    const ButtonArt& art = kButtonArt[tagOfGridId(gridId)];
    auto item =
        eng::MenuItemSprite::create(frameSprite(art.normal), frameSprite(art.pressed), frameSprite(art.disabled),
                                    [this](eng::MenuItem* sender) { roomMenuCb(sender); });
    if (!item) return nullptr;
    item->setAnchorPoint(anchor::kBottomRight);
    item->setTag(tagOfGridId(gridId));
    item->setCascadeOpacityEnabled(true);
    return item;
}

void LobbyRoomLayer::initRoomView() {
    for (int gridId = 1; gridId <= kGridIdCount; ++gridId)
        if (gridId != kGridNone) slots_[tagOfGridId(gridId)] = makeButton(gridId);

    plan_ = planRoomGrid(GameData::getInstance()->getIconList());
    placeMainSlots();

    auto menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setCascadeOpacityEnabled(true);
    for (int gridId : plan_.mainSlots)
        if (eng::MenuItem* button = buttonOf(gridId)) menu->addItem(button);
    eng::MenuItem* recommended = buttonOf(plan_.recommended);
    if (recommended) {
        recommended->setPosition(kRecommendedCorner);
        addBettingAnimation(recommended, plan_.recommended);
        menu->addItem(recommended);
    }
    addChild(menu, kZMenu, kTagMenu);

    for (int gridId : plan_.mainSlots) setMenuEffect(buttonOf(gridId), gridId);
    if (recommended) setSmallMenuEffect(recommended, plan_.recommended);

    switch (LobbyLayer::mEntryLobbyMode) {
    case kEntryMahjongLevels:
        dismiss1();
        break;
    case kEntryEntertainment:
        dismiss3();
        break;
    case kEntryXlchLevels:
        dismissXlch();
        break;
    default:
        break;
    }
}

void LobbyRoomLayer::placeMainSlots() {
    const float right = visibleOrigin_.x + visibleSize_.width - kSlotRightMargin;
    const float middle = visibleOrigin_.y + visibleSize_.height / 2;
    std::array<eng::MenuItem*, 4> slot{};
    for (std::size_t k = 0; k < slot.size(); ++k) slot[k] = buttonOf(plan_.mainSlots[k]);
    auto height = [](eng::MenuItem* item) { return item ? item->getContentSize().height : 0.0f; };
    const float bottom2 = middle - kUpperGap;
    const float bottom1 = bottom2 + height(slot[1]) + kSlotGap;
    const float bottom3 = middle - kLowerGap - height(slot[2]);
    const float bottom4 = bottom3 - kSlotGap - height(slot[3]);
    const float bottoms[4] = {bottom1, bottom2, bottom3, bottom4};
    for (std::size_t k = 0; k < slot.size(); ++k)
        if (slot[k]) slot[k]->setPosition(right, bottoms[k]);
}

void LobbyRoomLayer::setMenuEffect(eng::MenuItem* button, int gridId) {
    if (!button) return;
    const UserData& user = *UserData::getInstance();
    const RoomGridContext context{.restricted = user.getisCheck(),
                                  .noShow = [](int id) { return GameData::getInstance()->isNoshowGameID(id); }};
    const RoomButtonLook look = mainButtonLook(GameData::getInstance()->getIconList(), gridId, context);
    button->setVisible(look.shown);
    if (!look.shown) return;
    button->setEnabled(look.enabled);
    switch (look.badge) {
    case RoomBadge::Closed:
        addClosedTag(*button);
        break;
    case RoomBadge::Sparkles:
        addSparkles(*button);
        break;
    case RoomBadge::Hot:
        addCornerTag(*button, roomart::kHotTag);
        addSparkles(*button);
        break;
    case RoomBadge::New:
        addCornerTag(*button, roomart::kNewTag);
        addSparkles(*button);
        break;
    case RoomBadge::None:
        break;
    }
}

void LobbyRoomLayer::setSmallMenuEffect(eng::MenuItem* button, int gridId) {
    if (!button) return;
    const RoomGridContext context{.restricted = UserData::getInstance()->getisCheck(),
                                  .noShow = [](int id) { return GameData::getInstance()->isNoshowGameID(id); }};
    const RoomButtonLook look = recommendedButtonLook(GameData::getInstance()->getIconList(), gridId, context);
    button->setVisible(look.shown);
    if (!look.shown || look.enabled) return;
    button->stopAllActions();
    for (int tag : {kTagGlow, kTagGlow, kTagEmblem, kTagParticles}) button->removeChildByTag(tag);
    button->setEnabled(false);
}

void LobbyRoomLayer::addBettingAnimation(eng::MenuItem* button, int gridId) {
    const BettingLook* look = nullptr;
    for (const BettingLook& candidate : kBettingLooks)
        if (candidate.gridId == gridId) look = &candidate;
    if (!look) return;
    const float halfWidth = button->getContentSize().width / 2;

    for (int i = 0; i < look->glows; ++i) {
        RefPtr<eng::Sprite> glow = additive(frameSprite(roomart::kGlow));
        if (!glow) break;
        glow->setAnchorPoint(anchor::kMiddleBottom);
        glow->setPosition(halfWidth, 0);
        glow->setOpacity(kGlowLow);
        glow->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::FadeTo::create(kGlowSeconds, 255),
                                                                         eng::FadeTo::create(kGlowSeconds, kGlowLow))));
        button->addChild(glow, kZGlow, kTagGlow);
    }

    if (RefPtr<eng::Sprite> emblem = frameSprite(look->emblem)) {
        emblem->setPosition(halfWidth, look->emblemY);
        emblem->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(kAnimWait), animationStep(look->firstAnim),
                                  eng::DelayTime::create(kAnimWait), animationStep(look->secondAnim))));
        emblem->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(kBobSeconds, {0, kBob}), eng::MoveBy::create(kBobSeconds, {0, -kBob}))));
        if (RefPtr<eng::Sprite> shine = additive(frameSprite(roomart::kShine))) {
            const eng::Size size = emblem->getContentSize();
            shine->setPosition(size.width / 2, size.height / 2);
            shine->setScale(kShineStart);
            eng::Sprite* target = shine.get();
            shine->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::CallFunc::create(target, [target] { target->setScale(kShineStart); }),
                                      eng::DelayTime::create(kShineWait),
                                      eng::CallFunc::create(target, [target] { target->setOpacity(255); }),
                                      eng::Spawn::create(eng::ScaleTo::create(look->shineGrow, kShineEnd),
                                                         eng::FadeOut::create(look->shineGrow)),
                                      eng::DelayTime::create(look->shinePause))));
            emblem->addChild(shine);
        }
        button->addChild(emblem, kZEmblem, kTagEmblem);
    }

    if (RefPtr<eng::ParticleSystem> particles = eng::ParticleSystem::create(roomart::kParticles)) {
        particles->setPosition(halfWidth, kParticleY);
        button->addChild(particles, kZParticles, kTagParticles);
    }
}

void LobbyRoomLayer::firstRoomAction() {
    runAction(eng::Sequence::create(eng::DelayTime::create(kInDelay), eng::FadeIn::create(kFadeSeconds)));
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kInDelay), eng::Show::create(),
        eng::Ease::create(eng::MoveTo::create(kFadeSeconds, {kOvershootX, 0}), eng::EaseCurve::SineInOut),
        eng::MoveTo::create(kSettleSeconds, {0, 0})));
}

void LobbyRoomLayer::outRoomAction(float t) {
    runAction(eng::FadeOut::create(kFadeSeconds));
    runAction(eng::Sequence::create(eng::MoveTo::create(t, {kOffX, 0}), eng::Hide::create()));
}

void LobbyRoomLayer::roomMenuCb(eng::MenuItem* sender) {
    if (!enableIn_ || !sender) return;
    GameData& rooms = *GameData::getInstance();
    EventController& navigator = *EventController::getInstance();
    switch (sender->getTag()) {
    case tagOfGridId(kGridMahjongLevels):
        dismiss1();
        break;
    case tagOfGridId(kGridTournament):
        if (rooms.isMatchRoomOpen()) navigator.enterMatchBM();
        break;
    case tagOfGridId(kGridBanker):
        if (UserData::getInstance()->hiddenTaskPush.getEnterTgrFlag(HiddenTaskPush::kBankerGame)) {
            if (parent_) parent_->enterGameReward();
        } else if (rooms.isTTZRoomOpen()) {
            navigator.enterTTZ();
        }
        break;
    case tagOfGridId(kGridEntertainment):
        dismiss3();
        break;
    case tagOfGridId(kGridWheel):
        if (rooms.isBenzRoomOpen()) navigator.enterBenz();
        break;
    case tagOfGridId(kGridXlchLevels):
        dismissXlch();
        break;
    case tagOfGridId(kGridDice):
        if (rooms.isYBaoRoomOpen()) navigator.enterYBao();
        break;
    default:
        break;
    }
}

void LobbyRoomLayer::openPageLater(void (LobbyLayer::*open)()) {
    if (!parent_) return;
    parent_->enterSubRoom();
    // The lobby runs the wait: the grid's own actions are stopped and replaced by
    // its slide out.
    LobbyLayer* lobby = parent_;
    lobby->runAction(eng::Sequence::create(eng::DelayTime::create(kPageDelay),
                                           eng::CallFunc::create(lobby, [lobby, open] { (lobby->*open)(); })));
}

void LobbyRoomLayer::dismiss1() { openPageLater(&LobbyLayer::initSubSRoom); }
void LobbyRoomLayer::dismiss3() { openPageLater(&LobbyLayer::initSubYRoom); }
void LobbyRoomLayer::dismissXlch() { openPageLater(&LobbyLayer::initSubXlchRoom); }

} // namespace hall
