// The lobby's button layer: building the bars from their tables, the decorations, the one-second tick with its
// status update and free-draw countdown, the answers and pushes, and the page transitions.
#include "lobby/bars/LobbyMenuLayer.h"

#include "app/config/Settings.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/shared/ComToastText.h"
#include "java/CppCallJava.h"
#include "lobby/bars/BarsArt.h"
#include "lobby/common/QuickStartLight.h"
#include "lobby/extras/GoldFallLayer.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "lobby/root/LobbyLayer.h"
#include "lobby/root/LobbyTags.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "net/store/MsgHelpers.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Actions.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/ui/Menu.h>

#include <cstdio>
#include <map>

namespace hall {

namespace {

using namespace barsart;
using eng::Vec2;

constexpr const char* kTickKey = "LobbyMenuLayer.tick";
constexpr const char* kRewardGameKey = "LobbyMenuLayer.rewardGame";
constexpr const char* kSystemPostType = "SystemPostPush";
constexpr float kToastSize = 22;
// The draw button has one picture for both states; held down, it is shown at 150 of 255.
constexpr std::uint8_t kHeldOpacity = 150;
constexpr float kFadeSeconds = 0.3f;
constexpr float kTopFadeSeconds = 0.1f;
constexpr float kTopGap = 26; // between two top-right buttons
constexpr float kFirstRechargeLift = 4;
constexpr float kBottomLift = 3;       // the dialog buttons stand this much above the quick-start button
constexpr float kDrawStarScale = 0.5f; // the shared star is drawn large; on the lot pot it is a twinkle
// Marks the bubble's movement so that updateExchangeBubble can find out whether it runs and stop
// it alone.
enum ActionTag : int { kBobAction = 1 };

// The hidden task's reward commands and the rooms they lead to.
enum RewardCmd : int { kRewardRoom41 = 102, kRewardRoom42 = 103, kRewardBanker = 104, kRewardTournament = 105 };

// The bottom bar's dialog buttons: each stands a fixed distance from another one.
struct BottomButton {
    int tag;
    const char* normal;
    const char* pressed;
    // Must name the quick-start button or an entry further up the table, because positions are
    // worked out in table order.
    int from; // the tag whose x this one is measured from
    float dx;
};
// With the quick-start button at x 480 the left side comes to 326, 246 and 160, and the right side
// to 630, 710 and 790. Changing one distance moves the buttons measured from it as well.
constexpr BottomButton kBottomButtons[] = {
    {LobbyMenuLayer::kTagExchange, "lob_dhf_btn_1.png", "lob_dhf_btn_2.png", LobbyMenuLayer::kTagQuickStart, -154},
    {LobbyMenuLayer::kTagFriends, "lob_hy_btn_1.png", "lob_hy_btn_2.png", LobbyMenuLayer::kTagExchange, -80},
    {LobbyMenuLayer::kTagVip, "lob_vip_btn_1.png", "lob_vip_btn_2.png", LobbyMenuLayer::kTagFriends, -86},
    {LobbyMenuLayer::kTagTasks, "lob_jl_btn_1.png", "lob_jl_btn_2.png", LobbyMenuLayer::kTagQuickStart, 150},
    {LobbyMenuLayer::kTagSettings, "lob_sz_btn_1.png", "lob_sz_btn_2.png", LobbyMenuLayer::kTagTasks, 80},
    {LobbyMenuLayer::kTagShop, "lob_sc_btn_1.png", "lob_sc_btn_2.png", LobbyMenuLayer::kTagSettings, 80},
};

// The twinkles of the VIP and shop buttons: where, after which wait and to which size.
struct Twinkle {
    Vec2 at;
    float wait;
    float scale;
};
constexpr Twinkle kVipStars[] = {{{6, 40}, 0, 0.6f}, {{40, 54}, 0.4f, 1}, {{48, 10}, 1, 0.5f}};
constexpr Twinkle kShopStars[] = {{{8, 52}, 0, 0.6f}, {{64, 60}, 0.4f, 1}, {{38, 22}, 1, 0.5f}};

// Asked afresh on each call, so the one-second tick follows a change of the mode for the buttons
// it updates.
bool restricted() { return UserData::getInstance()->getisCheck(); }
const InitSessionRsp& session() { return UserData::getInstance()->initSessionRsp; }

template <class A>
eng::RefPtr<eng::RepeatForever> forever(eng::RefPtr<A> action) {
    return eng::RepeatForever::create(std::move(action));
}

eng::RefPtr<eng::Sprite> frameSprite(const char* frame) { return eng::Sprite::createWithSpriteFrameName(frame); }

// Additive blending brightens what lies beneath. A node that is not a sprite is left as it is.
void additive(eng::Node* node) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setBlendFunc(eng::blend::kAddAll);
}

} // namespace

eng::RefPtr<LobbyMenuLayer> LobbyMenuLayer::create() { return eng::make<LobbyMenuLayer>(); }

LobbyMenuLayer::LobbyMenuLayer() = default;

LobbyMenuLayer::~LobbyMenuLayer() {
    // The requests and the push registration were given this object and lobMenuRsp. Each kind is
    // withdrawn here, or an answer that arrives late would be delivered to a destroyed layer.
    MsgControl* hub = MsgControl::getInstance();
    hub->cancelGetDailyDiscount(this, &LobbyMenuLayer::lobMenuRsp);
    hub->cancelGetEventNotify(this, &LobbyMenuLayer::lobMenuRsp);
    hub->cancelSubmitHiddenTask(this, &LobbyMenuLayer::lobMenuRsp);
    hub->unregMsgCallback(kSystemPostType, this, &LobbyMenuLayer::lobMenuRsp);
    unschedule(kTickKey);
    CppCallJava::getInstance()->cancelUpdate();
}

bool LobbyMenuLayer::init() {
    if (!Layer::init()) return false;
    barsart::prepare(visibleSize_, visibleOrigin_);
    freeLook_ = true;
    // Starting from zero makes the very first tick run the status update as well.
    timerCnt_ = 0;
    // The buttons have to exist before menuEffects, which looks them up by tag and decorates those
    // it finds.
    initLobbyMenu();
    menuEffects();
    MsgControl* hub = MsgControl::getInstance();
    // The push and the answers to both requests arrive at lobMenuRsp, which sorts them by their
    // type field.
    hub->regMsgCallback(kSystemPostType, this, &LobbyMenuLayer::lobMenuRsp);
    hub->getEventNotify(this, &LobbyMenuLayer::lobMenuRsp);
    hub->getDailyDiscount(this, &LobbyMenuLayer::lobMenuRsp);
    schedule([this](float dt) { oneSecodeUpdate(dt); }, kTickSeconds, kTickKey);
    return true;
}

// --- building ---

void LobbyMenuLayer::initLobbyMenu() {
    const float w = visibleSize_.width;
    auto bar = MyPixoUtils::addImageWithFrameName(this, barsart::kBottomBar, Vec2(w / 2, 0), kMiddleBottom, kZBar,
                                                  kTagBottomBar);
    // Without the bottom bar neither menu is built. The rest of the class copes with that, since
    // buttonOf then returns null and its callers check for it.
    if (!bar) return;
    cascade(bar.get());
    // Transparent until bottomInAction fades the bar in.
    bar->setOpacity(0);
    auto bottom = eng::Menu::create();
    bottom->setPosition(Vec2(0, 0));
    cascade(bottom.get());
    // This menu hangs in the bar, so its buttons slide and fade with it and one action on the bar
    // moves the whole row.
    bar->addChild(bottom, kZMenu, kTagBottomMenu);
    addBottomButtons(*bottom);

    auto top = eng::Menu::create();
    top->setPosition(Vec2(0, 0));
    // The top menu hangs directly in the layer. It is added before its buttons are made because
    // initDiscountMenu, called while they are built, finds them through it. Its buttons fade one
    // by one in upInAction and upOutInAction.
    addChild(top, kZMenu, kTagTopMenu);
    addTopButtons(*top);
}

namespace {

// Returns null when the item cannot be made, so callers check before using it. The tag is set for
// lobbymenuCB, which knows a button by nothing else.
eng::RefPtr<eng::MenuItem> addItem(eng::Node& menu, const std::string& normal, const std::string& pressed, Vec2 at,
                                   Vec2 anchor, int tag, LobbyMenuLayer* layer) {
    auto item = MyPixoUtils::addMenuItemSprite(normal, pressed, anchor, at,
                                               [layer](eng::MenuItem* sender) { layer->lobbymenuCB(sender); });
    if (!item) return nullptr;
    item->setTag(tag);
    cascade(item.get());
    menu.addChild(item, 0, tag);
    return item;
}

} // namespace

void LobbyMenuLayer::addBottomButtons(eng::Node& menu) {
    auto quick = addItem(menu, "lob_ksks_btn_1.png", "lob_ksks_btn_2.png", Vec2(visibleSize_.width / 2, 0),
                         kMiddleBottom, kTagQuickStart, this);
    if (!quick) return;
    const float y = quick->getPositionY() + kBottomLift;
    // Holds the x of each button placed so far, starting with the quick-start button from which
    // both sides of the row are measured.
    std::map<int, float> xOf{{kTagQuickStart, quick->getPositionX()}};
    for (const BottomButton& button : kBottomButtons) {
        // A tag not yet in the map would read as 0 and put the button near the left edge, which is
        // why the table's order matters.
        const float x = xOf[button.from] + button.dx;
        xOf[button.tag] = x;
        // The exchange button keeps its place in the row even where it is left out, so the others do not move.
        if (button.tag == kTagExchange && restricted()) continue;
        addItem(menu, button.normal, button.pressed, Vec2(x, y), kMiddleBottom, button.tag, this);
    }
    if (eng::Node* vip = menu.getChildByTag(kTagVip); vip && restricted())
        MyPixoUtils::addImageWithFrameName(vip, barsart::kVipCover, Vec2(18, 18), kBottomLeft, kZCover,
                                           kTagRestrictedCover);
}

void LobbyMenuLayer::addTopButtons(eng::Node& menu) {
    const float w = visibleSize_.width, h = visibleSize_.height;
    // A second sprite of the same picture, because the normal and the held state need a node each.
    auto held = frameSprite(barsart::kDrawLots);
    if (held) held->setOpacity(kHeldOpacity);
    auto draw = eng::MenuItemSprite::create(frameSprite(barsart::kDrawLots), held,
                                            [this](eng::MenuItem* sender) { lobbymenuCB(sender); });
    draw->setAnchorPoint(kMiddleRight);
    draw->setPosition(Vec2(w - 10, h - 40));
    draw->setTag(kTagDrawLots);
    cascade(draw.get());
    draw->setOpacity(0);
    // The same condition is applied again on every tick by updateCQBtnState, so the button follows
    // later changes of the session.
    draw->setVisible(!restricted() && session().ShowFlop != 0);
    menu.addChild(draw, 0, kTagDrawLots);

    // The draw button keeps its place even when hidden. With its right edge at 950 and a width of
    // 80, the discount button's right edge comes to 950 - 80 - 26 = 844.
    const Vec2 discountAt(draw->getPositionX() - draw->getContentSize().width - kTopGap, draw->getPositionY());
    auto discount =
        addItem(menu, "lob_mrth_btn_1.png", "lob_mrth_btn_1.png", discountAt, kMiddleRight, kTagDailyDiscount, this);
    const GetDailyPreRsp& offer = UserData::getInstance()->dailyPreRsp;
    if (discount) {
        discount->setOpacity(0);
        // Shown only when an offer is already held, told by a nonzero ID, and it has not been
        // bought.
        discount->setVisible(offer.ID != 0 && offer.isBuy == 0);
    }
    // Built on the same spot as the discount button; initDiscountMenu then moves it aside if both
    // are to be seen.
    auto recharge =
        addItem(menu, "lob_sclb_btn_1.png", "lob_sclb_btn_2.png", discountAt, kMiddleRight, kTagFirstRecharge, this);
    if (recharge) {
        recharge->setOpacity(0);
        recharge->setVisible(session().FirstRecharge != 0 && !restricted());
    }
    // Can run only after both buttons are in the menu, since it looks them up and does nothing if
    // one is missing.
    initDiscountMenu(discount && discount->isVisible());

    auto notice = addItem(menu, "lob_gg_btn_1.png", "lob_gg_btn_2.png", Vec2(22, 42), kMiddle, kTagNotice, this);
    if (notice) notice->setVisible(UserData::getInstance()->getHasNotice());
    auto offline =
        addItem(menu, "lob_dj_btn_1.png", "lob_dj_btn_2.png", Vec2(0, h / 2), kMiddleLeft, kTagOffline, this);
    if (offline) offline->setOpacity(0);
}

// --- decorations ---

void LobbyMenuLayer::menuEffects() {
    if (eng::Node* discount = buttonOf(kTagDailyDiscount)) addDiscountEffects(*discount);
    // In the restricted mode this button carries a cover, so it gets neither stars nor glow.
    if (eng::Node* vip = buttonOf(kTagVip); vip && !restricted()) addVipEffects(*vip);
    if (eng::Node* shop = buttonOf(kTagShop)) addShopEffects(*shop);
    if (eng::Node* quick = buttonOf(kTagQuickStart)) addQuickStartLight(*quick);
}

void LobbyMenuLayer::addDiscountEffects(eng::Node& button) {
    const eng::Size size = button.getContentSize();
    if (auto light = MyPixoUtils::addImageWithFrameName(&button, barsart::kDiscountLight, Vec2(0, 0), kBottomLeft,
                                                        kZDecorBack, -1)) {
        light->setOpacity(0);
        // Brightens for 0.8 seconds and dims for 1.2. The arrow below uses the same two lengths,
        // so it sinks while the light grows and rises while it fades.
        light->runAction(forever(eng::Sequence::create(eng::FadeTo::create(0.8f, 128), eng::FadeTo::create(1.2f, 0))));
    }
    if (auto arrow = MyPixoUtils::addImageWithFrameName(
            &button, barsart::kDiscountArrow, Vec2(size.width / 2, size.height + 16), kMiddleTop, kZDecorBack, -1))
        arrow->runAction(forever(
            eng::Sequence::create(eng::MoveBy::create(0.8f, Vec2(0, -10)), eng::MoveBy::create(1.2f, Vec2(0, 10)))));
    auto particles = eng::ParticleSystem::create(barsart::kDiscountParticles);
    if (!particles) return;
    particles->setPosition(Vec2(size.width / 2, 54));
    particles->setScale(0.5f);
    particles->setAnchorPoint(kMiddleBottom);
    button.addChild(particles, kZDecorBack);
}

namespace {

// The stars take the tags firstTag to firstTag + 2, so these three must stay free of other
// children of the button.
void addStars(eng::Node& button, int firstTag, const Twinkle (&stars)[3]) {
    for (int i = 0; i < 3; ++i) {
        auto star = MyPixoUtils::addImageWithFrameName(&button, barsart::kStar, stars[i].at, kMiddle,
                                                       LobbyMenuLayer::kZDecorFront, firstTag + i);
        if (!star) continue;
        additive(star.get());
        // At scale 0 the star is invisible until its first wait is over.
        star->setScale(0);
        // The wait is part of the repeated sequence, so the cycles differ: waits of 0, 0.4 and 1
        // give 2, 2.4 and 3 seconds, and the three stars drift apart instead of flashing in a
        // fixed pattern.
        star->runAction(forever(eng::Sequence::create(eng::DelayTime::create(stars[i].wait),
                                                      eng::ScaleTo::create(0.2f, stars[i].scale),
                                                      eng::ScaleTo::create(0.3f, 0), eng::DelayTime::create(1.5f))));
    }
}

} // namespace

void LobbyMenuLayer::addVipEffects(eng::Node& button) {
    addStars(button, kTagVipStarFirst, kVipStars);
    const eng::Size size = button.getContentSize();
    auto glow = MyPixoUtils::addImageWithFrameName(&button, barsart::kVipGlow, Vec2(size.width / 2, size.height / 2),
                                                   kMiddle, kZDecorBack, kTagVipGlow);
    if (!glow) return;
    additive(glow.get());
    glow->runAction(forever(eng::Sequence::create(eng::FadeTo::create(0.5f, 80), eng::FadeTo::create(0.5f, 0))));
}

void LobbyMenuLayer::addShopEffects(eng::Node& button) {
    addStars(button, kTagShopStarFirst, kShopStars);
    // The anchor near the upper left corner is the pivot, so the tag swings like a hanging label
    // between 5 and -5 degrees.
    auto tag = MyPixoUtils::addImageWithFrameName(
        &button, barsart::kShopTag, Vec2(40, button.getContentSize().height - 24), Vec2(0, 0.8f), kZDecorFront, -1);
    if (tag) tag->runAction(forever(eng::Sequence::create(eng::RotateTo::create(1, 5), eng::RotateTo::create(1, -5))));
}

// --- buttons ---

long long LobbyMenuLayer::quickStartShortfall(long long gold, long long lowestEntry) {
    return gold < lowestEntry ? lowestEntry : 0;
}

void LobbyMenuLayer::lobbymenuCB(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    const int tag = item->getTag();
    // Quick start and the offline game go through EventController and are handled before the check
    // for parent_; the other buttons open something on the lobby and need it.
    if (tag == kTagQuickStart) {
        const long long lowest = GameData::getInstance()->getLowRoomEntryGold();
        // The amount compared here is also the one handed to the lobby when the gold falls short.
        // In that case no game is started, with or without a parent.
        if (quickStartShortfall(UserData::getInstance()->getGold(), lowest) != 0) {
            if (parent_) parent_->disGoldNotEnough(static_cast<std::int64_t>(lowest));
            return;
        }
        Audio::getInstance()->playEffect("lob_015");
        EventController::getInstance()->enterMJGameQuick();
        return;
    }
    if (tag == kTagOffline) {
        EventController::getInstance()->enterMJGameOffline();
        return;
    }
    if (!parent_) return;
    switch (tag) {
    case kTagFriends:
        parent_->enterFriendLayer();
        break;
    case kTagShop:
        parent_->enterShopLayer(0);
        break;
    case kTagTasks:
        parent_->enterRewardLayer(0);
        break;
    case kTagExchange:
        parent_->enterExchangeLayer();
        break;
    case kTagNotice:
        parent_->enterNoticeLayer();
        break;
    case kTagVip:
        parent_->enterBuyVipLayer(0, 0);
        break;
    case kTagDailyDiscount:
        parent_->enterEveryDayDiscount();
        break;
    case kTagDrawLots:
        parent_->enterDrawLotsLayer();
        break;
    case kTagFirstRecharge:
        parent_->enterFristRecharge();
        break;
    case kTagSettings:
        parent_->enterSettingLayer();
        break;
    default:
        break;
    }
}

// Searches the top menu first and then the one in the bottom bar, so a tag must be unique across
// both. Null means that the button was left out or its menu was not built, and callers have to
// allow for it.
eng::MenuItem* LobbyMenuLayer::buttonOf(int tag) const {
    if (eng::Node* top = getChildByTag(kTagTopMenu))
        if (auto* item = top->getChildByTag<eng::MenuItem>(tag)) return item;
    eng::Node* bar = getChildByTag(kTagBottomBar);
    eng::Node* bottom = bar ? bar->getChildByTag(kTagBottomMenu) : nullptr;
    return bottom ? bottom->getChildByTag<eng::MenuItem>(tag) : nullptr;
}

void LobbyMenuLayer::dailyDiscountReq() {
    MsgControl::getInstance()->getDailyDiscount(this, &LobbyMenuLayer::lobMenuRsp);
}

// The recharge button closes the gap when the discount is away. With the discount at x 844 and 80
// wide it stands at 844 - 80 - 26 = 738, otherwise at 844, and in both cases 4 higher than its
// neighbour.
void LobbyMenuLayer::initDiscountMenu(bool show) {
    eng::Node* recharge = buttonOf(kTagFirstRecharge);
    eng::Node* discount = buttonOf(kTagDailyDiscount);
    if (!recharge || !discount) return;
    discount->setVisible(show);
    const Vec2 at = discount->getPosition();
    const float left = show ? at.x - discount->getContentSize().width - kTopGap : at.x;
    recharge->setPosition(Vec2(left, at.y + kFirstRechargeLift));
}

void LobbyMenuLayer::initNoticeMenu() {
    eng::Node* notice = buttonOf(kTagNotice);
    if (!notice) return;
    notice->stopAllActions();
    notice->setVisible(true);
}

void LobbyMenuLayer::submitHiddenTask() {
    // Only the reward's id is sent. onHiddenTaskRsp later reads the amount and the command from
    // the same hiddenTaskPush.
    MsgControl::getInstance()->submitHiddenTask(UserData::getInstance()->hiddenTaskPush.rewardId, this,
                                                &LobbyMenuLayer::lobMenuRsp);
}

// --- the tick ---

void LobbyMenuLayer::oneSecodeUpdate(float) {
    // Comes before dispCQTimer, which skips its work while the draw button is hidden and so needs
    // the visibility of this tick.
    updateCQBtnState();
    if (eng::Node* recharge = buttonOf(kTagFirstRecharge))
        recharge->setVisible(session().FirstRecharge != 0 && !restricted());
    // Tested before the count is raised, so the update runs at 0 and then once every kStatusEvery
    // ticks.
    if (timerCnt_ % kStatusEvery == 0) lobbyNewStatus();
    dispCQTimer();
    // Keeps the count between 0 and kTickWrap - 1, so it cannot overflow in a lobby left open for
    // long.
    if (++timerCnt_ >= kTickWrap) timerCnt_ = 0;
}

void LobbyMenuLayer::updateCQBtnState() {
    if (eng::Node* draw = buttonOf(kTagDrawLots)) draw->setVisible(session().ShowFlop != 0 && !restricted());
}

// Runs with each status update but adds only what is missing. The marks are created hidden, and
// lobbyNewStatus decides which of them show.
void LobbyMenuLayer::ensureBadges() {
    for (auto [buttonTag, dotTag] : {std::pair{kTagFriends, kTagFriendsDot}, std::pair{kTagTasks, kTagTasksDot}}) {
        eng::Node* button = buttonOf(buttonTag);
        if (!button || button->getChildByTag(dotTag)) continue;
        auto dot = MyPixoUtils::addImageWithFrameName(
            button, barsart::kRedDot, Vec2(40, button->getContentSize().height - 8), kMiddle, kZBadge, dotTag);
        if (dot) dot->setVisible(false);
    }
    eng::Node* vip = buttonOf(kTagVip);
    if (!vip || vip->getChildByTag(kTagVipPulse)) return;
    const eng::Size size = vip->getContentSize();
    auto pulse = MyPixoUtils::addImageWithFrameName(vip, barsart::kVipPulse, Vec2(size.width / 2, size.height / 2),
                                                    kMiddle, kZDecorBack, kTagVipPulse);
    if (!pulse) return;
    pulse->setVisible(false);
    // The callback gets a bare pointer on purpose: the node owns the action, so a counted
    // reference inside it would keep the node alive through its own action.
    eng::Node* raw = pulse.get();
    // One round takes a second: 0.5 to grow to 1.7 while fading out, a wait of 0.4, then 0.1 to
    // shrink back. The opacity returns only after the shrinking, so the way back is not seen.
    pulse->runAction(forever(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(0.5f, 1.7f), eng::FadeOut::create(0.5f)), eng::DelayTime::create(0.4f),
        eng::ScaleTo::create(0.1f, 1), eng::CallFunc::create([raw] { raw->setOpacity(255); }))));
}

void LobbyMenuLayer::lobbyNewStatus() {
    // The marks below are drawn from the flags UserData holds at this moment. Flags that arrive
    // later show on these buttons at the next status update.
    MsgControl::getInstance()->getEventNotifyCom();
    ensureBadges();
    updateExchangeBubble();
    UserData* user = UserData::getInstance();
    if (eng::Node* tasks = buttonOf(kTagTasks))
        if (eng::Node* dot = tasks->getChildByTag(kTagTasksDot))
            dot->setVisible(user->getHasActReward() || user->getHasTaskReward());
    if (eng::Node* friends = buttonOf(kTagFriends))
        if (eng::Node* dot = friends->getChildByTag(kTagFriendsDot)) {
            UserMsgHelper* messages = UserMsgHelper::getInstance();
            // The search has to come before getUnreadIds, so that the list read on the next line
            // is up to date.
            messages->searchUnreadId();
            dot->setVisible(!messages->getUnreadIds().empty() || user->getHasGiftReward());
        }
    if (eng::Node* vip = buttonOf(kTagVip))
        if (eng::Node* pulse = vip->getChildByTag(kTagVipPulse)) pulse->setVisible(user->getHasVipReward());
}

namespace {

// 话费 <yuan> 元, laid side by side from the left.
eng::RefPtr<eng::Node> bubbleContent(int yuan) {
    auto content = eng::Node::create();
    content->setAnchorPoint(kMiddle);
    cascade(content.get());
    float x = 0, height = 0;
    auto place = [&](const eng::RefPtr<eng::Node>& part) {
        // A missing picture is skipped without leaving a gap, since x grows only by the parts
        // really placed.
        if (!part) return;
        part->setAnchorPoint(kMiddleLeft);
        part->setPosition(Vec2(x, 0));
        x += part->getContentSize().width;
        height = std::max(height, part->getContentSize().height);
        content->addChild(part);
    };
    place(frameSprite(barsart::kBubbleLead));
    place(eng::AtlasLabel::create(std::to_string(yuan), barsart::kBubbleDigits, barsart::kBubbleDigitWidth,
                                  barsart::kBubbleDigitHeight, U'0'));
    place(frameSprite(barsart::kBubbleTail));
    // A second pass is needed because the tallest part is known only once all are placed. The
    // parts are anchored at mid-height, so this lines up their centres.
    for (const auto& part : content->getChildren()) part->setPositionY(height / 2);
    // The node does not take its size from its children. The caller reads this width for the
    // bubble, and the middle anchor needs it to centre the content. Parts of 40, 24 and 16 give a
    // width of 80.
    content->setContentSize(eng::Size(x, height));
    return content;
}

} // namespace

void LobbyMenuLayer::updateExchangeBubble() {
    eng::Node* button = buttonOf(kTagExchange);
    if (!button) return;
    const int tickets = UserData::getInstance()->getTicket();
    // Whole yuan only; the integer division drops what is left over.
    bubbleAmount_ = tickets / kTicketsPerYuan;
    auto content = bubbleContent(bubbleAmount_);
    // Leaves 10 free on each side, so a content 80 wide gets a bubble 100 wide.
    const eng::Size size(content->getContentSize().width + 20, 36);
    auto* bubble = button->getChildByTag<eng::Scale9Sprite>(kTagExchangeBubble);
    // The resting place above the button, used when the bubble is made and again when its movement
    // stops.
    const Vec2 home(button->getContentSize().width / 2 - 4, button->getContentSize().height - 12);
    if (bubble) {
        // The content is built anew on each update, so the old one must go first or the digits
        // would lie on top of each other.
        bubble->removeChildByTag(kTagBubbleContent);
        bubble->setContentSize(size);
    } else {
        // Only the single pixel at 14, 20 is stretched, so the rounded ends keep their shape at
        // any width.
        auto made = MyPixoUtils::add9ImageWithFrameName(button, barsart::kBubble, home, size, eng::Rect(14, 20, 1, 1),
                                                        kMiddleBottom, kZBadge, kTagExchangeBubble);
        if (!made) return;
        cascade(made.get());
        made->setVisible(false);
        bubble = made.get();
    }
    content->setPosition(Vec2(size.width / 2, 20));
    bubble->addChild(content, 1, kTagBubbleContent);
    bubble->setVisible(tickets >= 1);
    // The bubble bobs only while it offers at least ten yuan.
    const bool bobs = tickets >= kBubbleBobFrom;
    // Started only when none is running: updates come again and again, and several relative moves
    // at once would add up.
    if (bobs && !bubble->getActionByTag(kBobAction)) {
        auto bob = forever(
            eng::Sequence::create(eng::MoveBy::create(0.5f, Vec2(0, 4)), eng::MoveBy::create(0.5f, Vec2(0, -4))));
        bob->setTag(kBobAction);
        bubble->runAction(bob);
    } else if (!bobs && bubble->getActionByTag(kBobAction)) {
        bubble->stopActionByTag(kBobAction);
        // The movement may be stopped halfway, and without this the bubble would rest up to 4 too
        // high and drift with each restart.
        bubble->setPosition(home);
    }
}

bool LobbyMenuLayer::isBubbleBobbing() const {
    eng::Node* button = buttonOf(kTagExchange);
    eng::Node* bubble = button ? button->getChildByTag(kTagExchangeBubble) : nullptr;
    return bubble && bubble->getActionByTag(kBobAction);
}

// --- the free-draw countdown ---

std::string LobbyMenuLayer::formatCountdown(int seconds) {
    if (seconds < 0) seconds = 0;
    // 3725 seconds give 01:02:05. The hours are cut to two digits, so 100 hours, or 360000
    // seconds, show as 00:00:00. Negative input was raised to zero above.
    return printed("%02d:%02d:%02d", seconds / 3600 % 100, seconds % 3600 / 60, seconds % 60);
}

std::string LobbyMenuLayer::countdownText() const {
    auto* label = getChildByTag<eng::BitmapLabel>(kTagCountdownText);
    return label ? label->getText() : std::string();
}

void LobbyMenuLayer::dispCQTimer() {
    eng::Node* button = buttonOf(kTagDrawLots);
    // With the button hidden nothing is added, changed or removed here.
    if (!button || !button->isVisible()) return;
    // The remaining time is only read here; zero or less means that the draw is free.
    const int seconds = session().CQDelay;
    if (seconds <= 0)
        showFreeDraw(*button);
    else
        showCountdown(*button, seconds);
}

void LobbyMenuLayer::showFreeDraw(eng::Node& button) {
    // The ribbon and the countdown share one place under the button, so each of the two looks
    // first removes the nodes of the other.
    removeChildByTag(kTagCountdownText);
    removeChildByTag(kTagCountdownBg);
    // The button is anchored at its right edge, so its middle lies half a width to the left: at x
    // 950 with a width of 80 this is 910.
    const float cx = button.getPositionX() - button.getContentSize().width / 2;
    const float y = button.getPositionY();
    // This method runs on every tick while the draw is free. Building the ribbon only when it is
    // missing keeps its entrance from starting over each second.
    if (!getChildByTag(kTagFreeText)) {
        if (auto free = MyPixoUtils::addImageWithFrameName(this, barsart::kFreeRibbon, Vec2(cx, y - 10), kMiddleTop,
                                                           kZCountdown, kTagFreeText)) {
            free->setScale(0.5f);
            free->setOpacity(0);
            auto pop = [](float seconds, float scale) {
                return eng::EaseOut::create(eng::ScaleTo::create(seconds, scale), 2);
            };
            // After half a second the ribbon appears and swings around its final size, 1.1, 0.9,
            // 1.05, 0.95 and then 1, with smaller steps toward the end.
            free->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeIn::create(0.1f),
                                                  pop(0.5f, 1.1f), pop(0.1f, 0.9f), pop(0.1f, 1.05f), pop(0.1f, 0.95f),
                                                  pop(0.1f, 1)));
        }
    }
    if (!getChildByTag(kTagFreeParticles)) {
        if (auto particles = eng::ParticleSystem::create(barsart::kFreeParticles)) {
            particles->setPosition(Vec2(cx, y - 20));
            addChild(particles, kZFreeParticles, kTagFreeParticles);
        }
    }
    changeCQFreeAction(true);
    // Applied on each tick and not only when the nodes are made, so they follow the session.
    const bool shown = UserData::getInstance()->getInitSession() && session().ShowFlop != 0;
    for (int tag : {kTagFreeText, kTagFreeParticles})
        if (eng::Node* node = getChildByTag(tag)) node->setVisible(shown);
}

void LobbyMenuLayer::showCountdown(eng::Node& button, int seconds) {
    removeChildByTag(kTagFreeText);
    removeChildByTag(kTagFreeParticles);
    const float cx = button.getPositionX() - button.getContentSize().width / 2;
    const float y = button.getPositionY();
    if (!getChildByTag(kTagCountdownBg))
        MyPixoUtils::addImageWithFrameName(this, barsart::kCountdownBg, Vec2(cx, y - 10), kMiddleTop, kZCountdown,
                                           kTagCountdownBg);
    const std::string text = formatCountdown(seconds);
    // Later ticks change only the text. The label is anchored at its top left corner, so the
    // digits keep their starting point.
    if (auto* label = getChildByTag<eng::BitmapLabel>(kTagCountdownText))
        label->setText(text);
    else
        MyPixoUtils::addLabelBMFont(this, text, barsart::kCountdownFont, Vec2(cx - 33, y - 20), Vec2(0, 1), kZCountdown,
                                    kTagCountdownText);
    // The free look is switched on during the last second. When the count reaches zero,
    // showFreeDraw asks for the same look and the call returns at once.
    changeCQFreeAction(seconds == 1);
}

void LobbyMenuLayer::changeCQFreeAction(bool free) {
    // The stored look starts as free without being drawn, so the first call draws whichever look it is given.
    if (free == freeLook_ && lookDrawn_) return;
    freeLook_ = free;
    lookDrawn_ = true;
    auto* button = dynamic_cast<eng::MenuItemSprite*>(buttonOf(kTagDrawLots));
    if (!button) return;
    auto* picture = dynamic_cast<eng::Sprite*>(button->getNormalImage());
    const eng::Size size = button->getContentSize();
    auto* star = button->getChildByTag(kTagDrawStar);
    // The star is made on the first call, hidden, and then reused by both looks.
    if (!star) {
        auto made = MyPixoUtils::addImageWithFrameName(button, barsart::kDrawStar, Vec2(28, 45), kMiddle, kZDecorBack,
                                                       kTagDrawStar);
        star = made.get();
        if (star) {
            star->setScale(kDrawStarScale);
            star->setVisible(false);
        }
    }
    auto* glow = button->getChildByTag(kTagDrawGlow);
    if (!free) {
        // Nothing is stopped before this starts, because changing from the free look means that
        // its branch has already stopped the picture's actions. The check at the top keeps a
        // second animation from being added on later ticks.
        if (picture)
            if (auto animate = AnimatePacker::getInstance()->getAnimate(barsart::kDrawLotsAnim))
                picture->runAction(forever(eng::Sequence::create(animate, eng::DelayTime::create(0.8f))));
        if (star) {
            star->stopAllActions();
            star->setOpacity(0);
            star->setVisible(true);
            // In 2.2 seconds the star waits, appears, glides 17 to the right, fades and returns
            // unseen. The two moves cancel out, so it does not wander over many rounds.
            star->runAction(forever(eng::Sequence::create(
                eng::DelayTime::create(1.4f), eng::FadeIn::create(0.1f), eng::MoveBy::create(0.4f, Vec2(17, 0)),
                eng::FadeOut::create(0.2f), eng::MoveBy::create(0.1f, Vec2(-17, 0)))));
        }
        if (glow) {
            glow->stopAllActions();
            glow->setVisible(false);
        }
        return;
    }
    if (picture) {
        picture->stopAllActions();
        // A stopped animation leaves whatever frame it had reached, so the still picture is put
        // back.
        picture->setSpriteFrame(std::string(barsart::kDrawLots));
    }
    if (star) {
        star->stopAllActions();
        // The star may have been stopped in the middle of its glide; without this the next round
        // would start from the shifted place.
        star->setPosition(Vec2(28, 45));
        star->setVisible(false);
    }
    // The glow is made only when the free look is first drawn, so the countdown branch above has
    // to accept that there is none.
    if (!glow) {
        auto made = MyPixoUtils::addImageWithFrameName(
            button, barsart::kDrawLotsGlow, Vec2(size.width / 2, size.height / 2), kMiddle, kZDecorFront, kTagDrawGlow);
        glow = made.get();
    }
    if (!glow) return;
    glow->setOpacity(0);
    glow->setVisible(true);
    // Dark for 1.5 seconds, one second to light up and 0.1 to go out, starting from the opacity 0
    // set above.
    glow->runAction(forever(
        eng::Sequence::create(eng::DelayTime::create(1.5f), eng::FadeIn::create(1), eng::FadeOut::create(0.1f))));
}

// --- answers and pushes ---

void LobbyMenuLayer::lobMenuRsp(CCProtocol* node) {
    if (!node || !node->data()) return;
    // The length is passed along, so the text need not end in a zero byte. root owns the parsed
    // tree and the handlers get a bare pointer, which holds only until this method returns.
    json::Owned root = json::parse(std::string_view(node->data(), node->dataLen()));
    if (!root) return;
    // The type field chooses the handler. Text that cannot be parsed and types not listed here are
    // dropped without a message.
    const std::string type = DecodeJson::jsonGetString(root.get(), "type");
    if (type == GetDailyPreReq::kAnswer)
        onDailyPreRsp(root.get());
    else if (type == GetEventNotifyReq::kAnswer)
        onEventNotifyRsp(root.get());
    else if (type == kSystemPostType)
        onSystemPost(root.get(), std::string(node->data(), node->dataLen()));
    else if (type == SubmitHiddenTaskReq::kAnswer)
        onHiddenTaskRsp(root.get());
}

void LobbyMenuLayer::onDailyPreRsp(const cJSON* json) {
    GetDailyPreRsp answer;
    answer.decode(json);
    if (!answer.ok()) {
        // On a failure the server's message is shown, and both the stored offer and the buttons
        // stay as they were.
        ComToastText::getInstance()->display(answer.emsg, kToastSize);
        return;
    }
    GetDailyPreRsp& kept = UserData::getInstance()->dailyPreRsp;
    kept = answer;
    initDiscountMenu(kept.isBuy == 0);
}

void LobbyMenuLayer::onEventNotifyRsp(const cJSON* json) {
    GetEventNotifyRsp flags;
    // An answer that cannot be decoded leaves the earlier flags in force.
    if (!flags.decode(json)) return;
    UserData* user = UserData::getInstance();
    user->setHasExchangableItem(flags.HasExchangableItem != 0);
    user->setHasTaskReward(flags.HasTaskReward != 0);
    user->setHasActReward(flags.HasActReward != 0);
    user->setHasGiftReward(flags.HasGiftReward != 0);
    user->setHasVipReward(flags.HasVipReward != 0);
    // The open tasks or friends dialog redraws its own marks from the new flags.
    if (!parent_) return;
    // The dialogs are reached through optional hooks, so a redraw needs both an open dialog and a
    // hook that is set.
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    if (eng::Node* tasks = parent_->getChildByTag(tagOf(LobbyTag::Reward)); tasks && hooks.rewardUpdateRedPoint)
        hooks.rewardUpdateRedPoint(*tasks);
    if (eng::Node* friends = parent_->getChildByTag(tagOf(LobbyTag::Friend)); friends && hooks.friendsRenewGiftRed)
        hooks.friendsRenewGiftRed(*friends);
}

void LobbyMenuLayer::onSystemPost(const cJSON* json, const std::string& text) {
    // A reference into UserData, so decoding fills the stored post directly and it remains there
    // for later use.
    SystemPostPush& post = UserData::getInstance()->systemPostPush;
    post.decode(json);
    // The whole message is stored as received, not the decoded fields.
    Settings::getInstance()->setSysPostPush(text);
    // AutoShow opens the notice at once; the notice button appears in either case.
    if (post.AutoShow == 1 && parent_) parent_->enterNoticeLayer();
    UserData::getInstance()->setHasNotice(true);
    initNoticeMenu();
}

void LobbyMenuLayer::onHiddenTaskRsp(const cJSON* json) {
    SubmitHiddenTaskRsp answer;
    if (!answer.decode(json) || !answer.ok()) return;
    UserData* user = UserData::getInstance();
    // The answer carries the new balance, which replaces the old one instead of being added to it.
    user->setGold(answer.gold);
    // The info bar shows the gold the reward brought, not the balance from before it.
    if (parent_) parent_->renewUserInfo();
    HiddenTaskPush& task = user->hiddenTaskPush;
    task.hasReward = false;
    GoldFallLayer::getInstance()->display(task.goldNum);
    // Copied by value, so a new hidden-task push arriving during the delay cannot change where
    // this reward leads.
    const int command = task.rewardCmd;
    // The delay leaves time for the falling gold. The timer belongs to this layer, so no room is
    // entered if the lobby's buttons are gone by then.
    scheduleOnce([command](float) { enterRewardGame(command); }, kRewardGameDelay, kRewardGameKey);
}

void LobbyMenuLayer::enterRewardGame(int rewardCmd) {
    EventController* navigator = EventController::getInstance();
    switch (rewardCmd) {
    case kRewardRoom41:
        navigator->enterMJGameByGameId(41);
        break;
    case kRewardRoom42:
        navigator->enterMJGameByGameId(42);
        break;
    case kRewardBanker:
        navigator->enterTTZ();
        break;
    case kRewardTournament:
        navigator->enterMatchBM();
        break;
    default:
        break; // a command the hall does not know leads nowhere
    }
}

// --- page transitions ---

void LobbyMenuLayer::bottomInAction() {
    if (eng::Node* bar = getChildByTag(kTagBottomBar)) {
        // A running bottomOutAction ends by hiding the bar; if it were not stopped, a quick return
        // to the grid would lose the bar again.
        bar->stopAllActions();
        // The bar may be anywhere on its way down, so it is put back at the edge and only the fade
        // is seen.
        bar->setPosition(Vec2(visibleSize_.width / 2, 0));
        bar->setVisible(true);
        bar->runAction(eng::FadeIn::create(kFadeSeconds));
    }
    // These two hang in the top menu and not in the bar, so they need fades of their own.
    for (int tag : {kTagNotice, kTagOffline})
        if (eng::Node* button = buttonOf(tag)) button->runAction(eng::FadeIn::create(kFadeSeconds));
}

void LobbyMenuLayer::bottomOutAction() {
    if (eng::Node* bar = getChildByTag(kTagBottomBar)) {
        bar->stopAllActions();
        // Its own height below the edge, which takes the bar fully out of view.
        const Vec2 below(visibleSize_.width / 2, -bar->getContentSize().height);
        // Slide and fade run together, and the hiding follows once both are done.
        bar->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::FadeOut::create(kFadeSeconds), eng::MoveTo::create(kFadeSeconds, below)),
            eng::Hide::create()));
    }
    for (int tag : {kTagNotice, kTagOffline})
        if (eng::Node* button = buttonOf(tag)) button->runAction(eng::FadeOut::create(kFadeSeconds));
}

eng::Node* LobbyMenuLayer::topNode(int tag) const {
    // The countdown's background and the free ribbon are children of the layer itself, while the
    // other tags belong to buttons in the menus.
    if (tag == kTagCountdownBg || tag == kTagFreeText) return getChildByTag(tag);
    return buttonOf(tag);
}

void LobbyMenuLayer::upInAction() {
    // Nodes that do not exist at the moment are skipped; the background and the ribbon replace
    // each other, so at least one is usually missing.
    for (int tag : {kTagDrawLots, kTagDailyDiscount, kTagFirstRecharge, kTagCountdownBg, kTagFreeText})
        if (eng::Node* node = topNode(tag)) node->runAction(eng::FadeIn::create(kTopFadeSeconds));
}

// Goes dark in 0.2 seconds and comes back in 0.1, the same times the info bar uses in switchLook.
void LobbyMenuLayer::upOutInAction() {
    for (int tag : {kTagDrawLots, kTagDailyDiscount, kTagFirstRecharge, kTagCountdownBg, kTagFreeText})
        if (eng::Node* node = topNode(tag))
            node->runAction(eng::Sequence::create(eng::FadeOut::create(0.2f), eng::FadeIn::create(kTopFadeSeconds)));
}

} // namespace hall
