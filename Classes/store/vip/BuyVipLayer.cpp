// The VIP dialog's pages, its progress bar and animations, its answers and its buttons.
#include "store/vip/BuyVipLayer.h"

#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/extras/GoldFallLayer.h"
#include "net/hub/MsgControl.h"
#include "store/core/PayOrder.h"
#include "store/core/StoreParts.h"
#include "store/core/StoreRules.h"
#include "store/vip/CardFace.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

namespace hall {

namespace {

using namespace hall::anchor;

using store::kToastSize;
// Tabs and their captions are both measured down from the top of the frame; initTopMenu passes the
// difference, 31 - 23 = 8, as the caption's offset from the tab.
constexpr float kLeftTabX = 176, kRightTabX = 525, kTabBelowTop = 31, kCaptionBelowTop = 23;
// Level cards start at x = 10 and follow 170 apart: 10, 180, 350, 520. kAnchorY is the height on a
// card at which the level-up banner lands.
constexpr float kCardX = 10, kCardStep = 170, kCardY = 90, kAnchorY = 290;
// Spaces the cards of disLFVipLayer, in spite of its name; the level cards use kCardStep.
constexpr float kLevelCardStep = 228;
// Measured in the page's content node, while kFillAt is measured in the bar's ground picture, the
// parent of the fill, the spark and the bubble.
constexpr eng::Vec2 kBarAt{350, 82};
constexpr eng::Vec2 kFillAt{1, 4};
// The growing bar gains 15 units a tick, with a tick asked for each hundredth of a second.
constexpr float kBarStep = 15, kBarTick = 0.01f, kBubbleGap = 8;
constexpr const char* kBarTimer = "moveBar";
constexpr float kAwardY = 37, kAwardCaptionLift = 3;
constexpr const char* kMoveParticle = "action/vipParticle/vip_move_action.plist";
constexpr const char* kCurrentParticle = "action/vipParticle/vip_cur_action.plist";

eng::RefPtr<eng::FiniteTimeAction> wait(float s) { return eng::DelayTime::create(s); }

// Null and nodes that are not sprites are passed over, because the cast then yields null.
void additive(eng::Node* node) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setBlendFunc(eng::blend::kAddOverOpaque);
}

// Shortens the fill by narrowing its texture rectangle instead of scaling it, so the picture is
// cropped and not squeezed. The content size follows the cut, and callers read the bar's right end
// from it.
void cutFill(eng::Sprite& fill, float full, float length) {
    eng::Rect rect = fill.getTextureRect();
    rect.size.width = std::clamp(length, 0.0f, full);
    fill.setTextureRect(rect, false, rect.size);
}

// The width of the fill picture as drawn in full.
float fullFill(eng::Sprite& fill) {
    // The width comes from the frame cache because cutFill shrinks the sprite's own content size:
    // after a cut to 20 the sprite would report 20 as its full width.
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::instance().getSpriteFrameByName("lob_vip_lod_1.png"))
        return frame->getRect().size.width;
    return fill.getContentSize().width;
}

// The sparks of a collected award flying into the bar, for levels 2 to 5: the gold, then the two cards.
constexpr const char* kGetSparks[4][3] = {
    {"action/vipParticle/vip_get_1_1.plist", "action/vipParticle/vip_get_1_2.plist",
     "action/vipParticle/vip_get_1_3.plist"},
    {"action/vipParticle/vip_get_2_1.plist", "action/vipParticle/vip_get_2_2.plist",
     "action/vipParticle/vip_get_2_3.plist"},
    {"action/vipParticle/vip_get_3_1.plist", "action/vipParticle/vip_get_3_2.plist",
     "action/vipParticle/vip_get_3_3.plist"},
    {"action/vipParticle/vip_get_4_1.plist", "action/vipParticle/vip_get_4_2.plist",
     "action/vipParticle/vip_get_4_3.plist"},
};

// The dim set is for levels the user has not reached yet.
std::string levelPicture(int number, bool dim) {
    return printed(dim ? "lob_vip_icon2_vip%d.png" : "lob_vip_icon_vip%d.png", number);
}

} // namespace

eng::RefPtr<BuyVipLayer> BuyVipLayer::create(std::function<void()> close, std::function<void(int)> openShop) {
    return store::build<BuyVipLayer>(std::move(close), std::move(openShop));
}

// The timer's lambda and both hub requests hold this dialog, so all three are withdrawn before it
// goes.
BuyVipLayer::~BuyVipLayer() {
    unschedule(kBarTimer);
    MsgControl& hub = *MsgControl::getInstance();
    hub.cancelGetVipCardInfo(this, &BuyVipLayer::vipCardMsgNotice);
    hub.cancelReveivedVipAwardReq(this, &BuyVipLayer::vipCardMsgNotice);
}

eng::MenuItem::Callback BuyVipLayer::call(void (BuyVipLayer::*method)(eng::MenuItem*)) {
    return store::weakCall(this, method);
}

// Builds the frame and an empty record, but no page: content appears once initTopMenu has chosen
// one. The sheets are loaded first because the pictures are looked up by frame name.
bool BuyVipLayer::init() {
    store::loadStoreSheets();
    if (!comSubLayer::init()) return false;
    // Must exist before initTopMenu runs, which reads its lists without a null check; empty lists
    // there mean that the data has still to be asked for.
    cardInfo_ = std::make_unique<GetVIPCardRsp>();
    receivedEffect_ = false;
    // Lets the first levels page with a bar to show play its growth; displayMoveBar clears the
    // flag when it starts the animation.
    moveBarEffect_ = true;
    store::buildTabbedFrame(*this, *getContextSprite(), {kFrameSize.width / 2, kFrameSize.height - 26}, 1,
                            {GoldPlate, GoldIcon, GoldValue, GoldAdd, GemPlate, GemIcon, GemValue, GemAdd, CardPlate,
                             TsIcon, TsCount, ZdIcon, ZdCount},
                            call(&BuyVipLayer::vipMenuCallback), 0);
    return true;
}

// Null until initContentView has built a page, so the drawing methods and the timer check the
// result before using it.
eng::Node* BuyVipLayer::contentNode() const {
    eng::Node* frame = getContextSprite();
    return frame ? frame->getChildByTag(Content) : nullptr;
}

// Switches the tabs at once, then draws from the record or asks for it. One record holds the lists
// of both pages, so going back to a page with data needs no new request. While an answer is
// awaited, the former page's content stays in place under the new tab.
void BuyVipLayer::initTopMenu(int page) {
    page_ = page;
    eng::Node* frame = getContextSprite();
    if (!frame) return;
    const bool check = UserData::getInstance()->getisCheck();
    const float tabY = kFrameSize.height - kTabBelowTop;
    const store::TabLook look{"lob_vip_an_d1.png",
                              "lob_vip_an_d2.png",
                              check ? "lob_vip_an_vip2.png" : "lob_vip_an_vip.png",
                              "lob_vip_lkbt.png",
                              {kLeftTabX, tabY},
                              {kRightTabX, tabY},
                              kTabBelowTop - kCaptionBelowTop};
    store::showTabs(*frame, tabTouch_.tags(), look, page == LevelPage ? 0 : 1);
    // Each page tests its own list, so an answer that filled just one of them still leads to a new
    // request when the other page is opened.
    const bool loaded = page == LevelPage ? !cardInfo_->buyVipItems.empty() : !cardInfo_->lfCardPackages.empty();
    if (loaded) return initContentView();
    WaitingLayer::getInstance()->display();
    MsgControl::getInstance()->getVipCardInfo(this, &BuyVipLayer::vipCardMsgNotice);
}

// The touch is claimed wherever it lands; tabTouch_ remembers whether it began on a tab, and
// onTouchEnded acts on that.
bool BuyVipLayer::onTouchBegan(eng::Touch& touch) {
    tabTouch_.began(getContextSprite(), touch.getLocation());
    return true;
}

void BuyVipLayer::onTouchEnded(eng::Touch& touch) {
    // The left tab shows page 0, the right one page 1.
    if (const int tab = tabTouch_.ended(getContextSprite(), touch.getLocation()); tab >= 0) initTopMenu(tab);
}

// Throws the page away and builds it anew from cardInfo_, for a tab change as well as for a fresh
// answer. The new node has to be attached under the Content tag before the page is drawn, because
// the drawing methods find it through contentNode.
void BuyVipLayer::initContentView() {
    eng::Node* frame = getContextSprite();
    if (!frame) return;
    unschedule(kBarTimer); // a bar still growing is dropped with its page
    frame->removeChildByTag(Content);
    auto content = eng::Layer::create();
    content->setContentSize(kFrameSize);
    content->setAnchorPoint(kBottomLeft);
    frame->addChild(content, 0, Content);
    if (page_ == LevelPage) disBuyVipLayer();
    if (page_ == CardPage) disLFVipLayer();
}

// --- answers ---

void BuyVipLayer::vipCardMsgNotice(CCProtocol* envelope) {
    // Both requests name this method as their callback, so the answer's type decides who handles
    // it. An envelope that yields no JSON is dropped here.
    json::Owned root = store::readAnswer(envelope);
    if (!root) return;
    const std::string type = DecodeJson::jsonGetString(root.get(), "type");
    if (type == GetVIPCardReq::kAnswer) onCardInfo(root.get());
    if (type == ReveivedVipAwardReq::kAnswer) onAward(root.get());
    MsgControl::getInstance()->getEventNotifyCom();
}

void BuyVipLayer::onCardInfo(const cJSON* json) {
    // A refused answer changes nothing that is shown: decode into a copy and keep the former one.
    GetVIPCardRsp answer;
    // Starts from the counts already held, so whatever decode leaves untouched keeps its former
    // value instead of falling back to a default.
    answer.props = cardInfo_->props;
    answer.decode(json);
    // Comes before the check of the result, so that a refused answer also takes the waiting layer
    // down.
    WaitingLayer::dismiss();
    if (!answer.ok()) return ComToastText::getInstance()->display(answer.emsg, kToastSize);
    *cardInfo_ = std::move(answer);
    // Has to follow the replacement of the record, since the pages read cardInfo_. The page drawn
    // is the one selected now, which may differ from the one that sent the request.
    initContentView();
    UserData& user = *UserData::getInstance();
    const PropCounts& p = cardInfo_->props;
    user.setDaoju_ts(p.DJ_TS);
    user.setDaoju_sp(p.DJ_SP);
    user.setDaoju_qt(p.DJ_QT);
    user.setDaoju_zd(p.DJ_ZD);
    user.setDaoju_hp(p.DJ_HP);
    updateUserDJInfo(p.DJ_TS, p.DJ_ZD, p.DJ_HP);
}

// Takes over the new balances and starts the celebration. A refused award shows its message and
// changes neither the balances nor the page.
void BuyVipLayer::onAward(const cJSON* json) {
    ReveivedVipAwardRsp answer;
    answer.decode(json);
    if (!answer.ok()) return ComToastText::getInstance()->display(answer.emsg, kToastSize);
    UserData& user = *UserData::getInstance();
    // Worked out before setGold overwrites the old balance: with 5000 held and 8000 in the answer
    // the gain is 3000, while after the call it would come out as 0.
    const long long gain = answer.gold - user.getGold();
    user.setGold(answer.gold);
    user.setDaoju_ts(answer.props.DJ_TS);
    user.setDaoju_sp(answer.props.DJ_SP);
    user.setDaoju_qt(answer.props.DJ_QT);
    user.setDaoju_zd(answer.props.DJ_ZD);
    user.setDaoju_hp(answer.props.DJ_HP);
    // Played later, not here: chargeRefresh asks for the card record, its answer rebuilds the
    // page, and disBuyVipLayer finds the flag and clears it. If the card page is showing by then,
    // the flag waits for the next drawing of the levels page.
    setReceivedEffect(true);
    chargeRefresh();
    // The whole gain: a large one is not cut to 32 bits.
    GoldFallLayer::getInstance()->display(gain);
}

// Asks for the record even when the lists are already loaded, because the level, the fee and the
// award state may have changed. Gold and gems are redrawn at once from UserData, so a caller must
// store new balances there first, as onAward does.
void BuyVipLayer::chargeRefresh() {
    MsgControl::getInstance()->getVipCardInfo(this, &BuyVipLayer::vipCardMsgNotice);
    updateUserInfoGold(UserData::getInstance()->getGold());
    updateUserInfoGem(UserData::getInstance()->getGem());
}

void BuyVipLayer::dismiss() {
    MsgControl::getInstance()->getEventNotifyCom();
    // With a close callback, removing the dialog is left to the opener. No member is touched after
    // either way out, since the dialog may be gone by then.
    if (close_) return close_();
    removeFromParent();
}

void BuyVipLayer::updateUserInfoGold(long long gold) { store::redrawBarValue(*this, GoldValue, gold, 0); }
// The argument is ignored; the value shown is the one UserData holds.
void BuyVipLayer::updateUserInfoGem(int) {
    store::redrawBarValue(*this, GemValue, UserData::getInstance()->getGem(), 0);
}
// The bar of this dialog has counters for ts and zd, so the third count is not drawn.
void BuyVipLayer::updateUserDJInfo(int ts, int zd, int) {
    store::setCount(*this, TsCount, ts);
    store::setCount(*this, ZdCount, zd);
}

// --- the levels page ---

void BuyVipLayer::disBuyVipLayer() {
    eng::Node* content = contentNode();
    if (!content) return;
    // Falls back to the first card when no item matches the user's level, so the animations still
    // have a valid index.
    currentItem_ = 0;
    const GetVIPCardRsp& info = *cardInfo_;
    const std::vector<BuyVipItem>& items = info.buyVipItems;
    // At most four cards are drawn, which keeps the index within the 0 to 3 that the animations
    // clamp to.
    for (std::size_t i = 0; i < items.size() && i < 4; ++i) {
        auto card = disBuyVipItem(items[i]);
        if (!card) continue;
        const eng::Vec2 at(kCardX + kCardStep * float(i), kCardY);
        card->setAnchorPoint(kBottomLeft);
        card->setPosition(at);
        content->addChild(card, 0);
        // The middle of the card in content coordinates. updateAnimation sends the banner there
        // and updateAnimCB puts its light there, so the point is stored before either can run.
        itemAnchors_[i] = {at.x + card->getContentSize().width / 2, kAnchorY};
        if (items[i].vip != info.CurUserVip) continue;
        currentItem_ = int(i);
        // The flag is cleared as the effect starts, so later rebuilds of the page do not repeat
        // it.
        if (receivedEffect_) {
            setReceivedEffect(false);
            playGetLight(*content, at);
            playGetAction(items[i]);
        }
        // The level-up show needs an award waiting to be collected and a bar that has not played
        // yet; updateAnimation itself returns when the two levels are equal. It relies on
        // currentItem_ and the anchor set just above.
        if (moveBarEffect_ && info.VipReceived == 1)
            updateAnimation(UserData::getInstance()->getOldUserVip(), UserData::getInstance()->getUserVip());
    }
    // Must stay after the loop: it clears moveBarEffect_, which disBuyVipItem and the loop read to
    // decide on their own first-time effects.
    displayMoveBar(getMoveBarEffect());
    if (!items.empty()) addAwardButton(*content);
}

void BuyVipLayer::addAwardButton(eng::Node& content) {
    const GetVIPCardRsp& info = *cardInfo_;
    const bool check = UserData::getInstance()->getisCheck();
    // These are the looks of the upgrade button; the two branches below replace them when the
    // award can be collected or has been collected.
    const char *normal = "sz_bt_7.png", *pressed = "sz_bt_7_2.png";
    std::string caption = check ? "lob_vip_sjvip2.png" : "lob_vip_sjvip.png";
    const store::AwardButton look = store::vipAwardButton(info.buyVipItems, info.CurUserVip, info.VipReceived);
    if (look == store::AwardButton::Collect) {
        normal = "sz_bt_6.png";
        pressed = "sz_bt_6_2.png";
        caption = "lob_vip_lqjl.png";
    } else if (look == store::AwardButton::Collected) {
        // The same picture serves both states, so pressing the button shows no change.
        normal = pressed = "sz_bt_8.png";
        caption = "lob_vip_an_ylq.png";
    }
    const eng::Vec2 at(content.getContentSize().width / 2, kAwardY);
    auto button = MyPixoUtils::addMenu(&content, at, normal, pressed, call(&BuyVipLayer::vipMenuCallback), AwardButton,
                                       kMiddle, 101);
    // The caption is a sibling of the button and not its child, so the pulse below scales the
    // button alone. Its order of 102 keeps it above the button's 101.
    MyPixoUtils::addImageWithFrameName(&content, caption, {at.x, at.y + kAwardCaptionLift}, kMiddle, 102, -1);
    // Swells to 1.1 and back once a second without end, until vipMenuCallback stops it or the page
    // is dropped.
    if (button && look == store::AwardButton::Collect)
        button->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.1f), eng::ScaleTo::create(0.5f, 1.0f))));
}

// Returns null when the card's picture cannot be made, and the caller then skips that place. The
// effects in the middle depend on moveBarEffect_ still being set, so cards have to be built before
// the bar.
eng::RefPtr<eng::Sprite> BuyVipLayer::disBuyVipItem(const BuyVipItem& item) {
    const GetVIPCardRsp& info = *cardInfo_;
    const bool mine = item.vip == info.CurUserVip;
    auto card = eng::Sprite::createWithSpriteFrameName(mine ? "lob_vip_k1.png" : "lob_vip_k2.png");
    if (!card) return card;
    const eng::Size size = card->getContentSize();
    for (std::size_t j = 0; j < item.awardItems.size(); ++j) {
        auto line = disVipAwardItem(item.awardItems[j]);
        line->setAnchorPoint(kBottomLeft);
        line->setPosition(10, store::vipAwardLineY(j, item.awardItems.size()));
        card->addChild(line, 101);
    }
    const eng::Vec2 badgeAt(143, 145);
    // VipReceived is 1 while an award waits to be collected and 2 once it has been taken; it
    // concerns the user's own level, so other cards keep the plain badge.
    const bool collected = mine && info.VipReceived == 2;
    MyPixoUtils::addImageWithFrameName(card.get(), collected ? "lob_vip_lqd1.png" : "lob_vip_lqd2.png", badgeAt,
                                       kMiddle, 1, -1);
    MyPixoUtils::addImageWithFrameName(card.get(), collected ? "lob_vip_lyq.png" : "lob_vip_rl.png",
                                       {badgeAt.x, badgeAt.y + (collected ? 2.0f : 5.0f)}, kMiddle, 2, -1);
    // A first-time welcome on the user's own card. Glow and light both last two seconds (1 + 1 and
    // 0.2 + 1.8) and then remove themselves, so nothing is left over on the card.
    if (mine && moveBarEffect_ && info.VipReceived == 1) {
        const eng::Vec2 centre(size.width / 2, size.height / 2);
        if (auto glow = MyPixoUtils::addImageWithFrameName(card.get(), "lob_cur_vip_bg.png", centre, kMiddle, 3, -1)) {
            additive(glow.get());
            glow->setOpacity(0);
            glow->runAction(eng::Sequence::create(eng::FadeTo::create(1, 255), eng::FadeTo::create(1, 0),
                                                  eng::RemoveSelf::create()));
        }
        if (auto light =
                MyPixoUtils::addImageWithFrameName(card.get(), "vip_get_light_1.png", centre, kMiddle, 3, -1)) {
            additive(light.get());
            light->setOpacity(0);
            light->runAction(
                eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(0.2f, 4), eng::FadeTo::create(0.2f, 200)),
                                      eng::FadeTo::create(1.8f, 0), eng::RemoveSelf::create()));
        }
        if (auto particles = eng::ParticleSystem::create(kCurrentParticle)) {
            particles->setPosition(centre);
            card->addChild(particles, 100);
        }
    }
    // A negative number means there is no picture for this level, and the card goes without one.
    // Levels above the user's are dim: at level 3, cards 4 and 5 are dim while 2 and 3 are lit.
    if (const int number = store::vipLevelPicture(item.vip); number >= 0) {
        auto level = MyPixoUtils::addImageWithFrameName(card.get(), levelPicture(number, info.CurUserVip < item.vip),
                                                        {size.width / 2, 200}, kMiddle, 1, -1);
        if (level && UserData::getInstance()->getisCheck())
            MyPixoUtils::addImageWithFrameName(level.get(), levelPicture(item.vip / 2 + 11, false), {0, 0}, kBottomLeft,
                                               1, -1);
    }
    auto fee = disMonFeeNum(item);
    fee->setAnchorPoint(kMiddleBottom);
    fee->setPosition(size.width / 2, 30);
    card->addChild(fee, 1);
    return card;
}

eng::RefPtr<eng::Node> BuyVipLayer::disVipAwardItem(const VipAwardItem& award) {
    auto node = eng::Node::create();
    auto icon = eng::Sprite::createWithSpriteFrameName(store::vipAwardIcon(award.type));
    // Made without a parent, because layRow is given the pieces to place in the node.
    auto label = MyPixoUtils::addLabelBMFont(nullptr, std::to_string(award.num), "lobFont/com_lobby_font_1.fnt", {},
                                             kMiddleLeft, 0, -1);
    if (label) label->setScale(0.5f);
    store::layRow(*node, {icon.get(), label.get()}, 10);
    return node;
}

// The row with the fee a level needs: head picture, number, tail picture. The user's own level
// gets a different font.
eng::RefPtr<eng::Node> BuyVipLayer::disMonFeeNum(const BuyVipItem& item) {
    const bool mine = item.vip == cardInfo_->CurUserVip;
    auto node = eng::Node::create();
    auto head = eng::Sprite::createWithSpriteFrameName("lob_vip_ycz.png");
    auto need = MyPixoUtils::addLabelBMFont(nullptr, std::to_string(item.need),
                                            mine ? "lobFont/com_lobby_font_3.fnt" : "lobFont/com_lobby_font_4.fnt", {},
                                            kMiddleLeft, 0, -1);
    auto tail = eng::Sprite::createWithSpriteFrameName("lob_vip_yuan1.png");
    store::layRow(*node, {head.get(), need.get(), tail.get()});
    // Small corrections to the heights layRow has just set, so they have to come after it.
    if (need) need->setPositionY(need->getPositionY() + 2);
    if (tail) tail->setPositionY(tail->getPositionY() - 2);
    return node;
}

// Builds the bubble that rides at the end of the bar with the current fee. If its picture is
// missing an empty node is returned, so displayMoveBar can place the result without a null check.
eng::RefPtr<eng::Node> BuyVipLayer::disCurFeeNum() {
    auto bubble = eng::Sprite::createWithSpriteFrameName("lob_vip_lod_3.png");
    if (!bubble) return eng::Node::create();
    const int fee = cardInfo_->CurMonFee;
    const float y = bubble->getContentSize().height / 2 + 1.5f;
    // Longer numbers start further left to fit: 999 begins at 12, 1000 at 6. The unit picture
    // follows at that start plus the label's width, so a label 40 wide puts it at 52 or 46.
    auto label = MyPixoUtils::addLabelBMFont(bubble.get(), std::to_string(fee), "lobFont/lob_vip_font_5.fnt",
                                             {fee > 999 ? 6.0f : 12.0f, y}, kMiddleLeft, 1, -1);
    const float right = (fee > 999 ? 6.0f : 12.0f) + (label ? label->getContentSize().width : 0);
    MyPixoUtils::addImageWithFrameName(bubble.get(), "lob_vip_yuan3.png", {right, y + 1}, kMiddleLeft, 1, -1);
    return bubble;
}

// Draws the ground, then the fill and bubble as its children, either at full length or at a short
// start from which moveBarTimer grows them.
void BuyVipLayer::displayMoveBar(bool animate) {
    eng::Node* content = contentNode();
    if (!content) return;
    auto ground = MyPixoUtils::addImageWithFrameName(content, "lob_vip_lod_2.png", kBarAt, kMiddle, 100, BarGround);
    MyPixoUtils::addImageWithFrameName(content, "lob_vip_dyklq.png", {670, 32}, kBottomRight, 100, BarCaption);
    const GetVIPCardRsp& info = *cardInfo_;
    if (!ground || info.buyVipItems.empty()) return;
    const float length = store::vipBarLength(info.buyVipItems, info.CurUserVip, info.CurMonFee, info.VipMaxFee);
    // Nothing to fill leaves the bare ground. The animation flag is not cleared here, so a later
    // drawing with a fee can still play the growth.
    if (length <= 0) return;
    auto fill =
        MyPixoUtils::addImageWithFrameName(ground.get(), "lob_vip_lod_1.png", kFillAt, kBottomLeft, 100, BarFill);
    if (!fill) return;
    const float full = fullFill(*fill);
    auto bubble = disCurFeeNum();
    bubble->setAnchorPoint(kMiddleLeft);
    if (!animate) {
        // The cut comes first, because the bubble's place is read from the fill's shortened
        // content size.
        cutFill(*fill, full, length);
        bubble->setPosition(kFillAt.x + fill->getContentSize().width, kFillAt.y + fill->getContentSize().height / 2);
        ground->addChild(bubble, 0);
        return;
    }
    // Cleared as the growth starts, so each later rebuild draws the finished bar at once.
    setMoveBarEffect(false);
    setMoveBarLength(20);
    // Limited to the picture's full width, because cutFill would stop the drawing there while the
    // timer went on counting towards a longer goal.
    setMaxBarLength(std::min(length, full));
    cutFill(*fill, full, 20);
    const float middle = kFillAt.y + fill->getContentSize().height / 2;
    if (auto spark = eng::ParticleSystem::create(kMoveParticle)) {
        spark->setAnchorPoint(kMiddleLeft);
        spark->setPosition(kFillAt.x + 20, middle);
        ground->addChild(spark, 100, Spark);
    }
    bubble->setPosition(kFillAt.x + 20, middle);
    // The tags of the bubble and the spark matter in this branch: moveBarTimer finds its pieces by
    // them on each tick.
    ground->addChild(bubble, 0, Bubble);
    schedule([this](float dt) { moveBarTimer(dt); }, kBarTick, kBarTimer);
}

// One step of the growth. Pieces are looked up by tag instead of being kept as pointers, so a page
// that has been replaced leaves none dangling.
void BuyVipLayer::moveBarTimer(float) {
    eng::Node* content = contentNode();
    eng::Node* ground = content ? content->getChildByTag(BarGround) : nullptr;
    auto* fill = ground ? ground->getChildByTag<eng::Sprite>(BarFill) : nullptr;
    eng::Node* bubble = ground ? ground->getChildByTag(Bubble) : nullptr;
    if (!fill || !bubble) return;
    eng::Node* spark = ground->getChildByTag(Spark);
    // The last step is shortened to end exactly on the goal. From 20 to a goal of 100 the lengths
    // are 35, 50, 65, 80, 95 and 100, six ticks in all.
    moveBarLength_ = std::min(moveBarLength_ + kBarStep, maxBarLength_);
    cutFill(*fill, fullFill(*fill), moveBarLength_);
    const float right = kFillAt.x + fill->getContentSize().width;
    const float middle = kFillAt.y + fill->getContentSize().height / 2;
    bubble->setPosition(right + kBubbleGap, middle);
    if (spark) spark->setPosition(right, middle);
    if (moveBarLength_ < maxBarLength_) return;
    // Reached after the final length has been drawn: the spark goes, the fill and bubble stay, and
    // the timer ends.
    ground->removeChildByTag(Spark);
    unschedule(kBarTimer);
}

// --- animations ---

void BuyVipLayer::updateAnimation(int oldLevel, int newLevel) {
    eng::Node* content = contentNode();
    if (!content || oldLevel == newLevel) return;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    auto dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 80), visible.width, visible.height);
    addChild(dim, 101, Dimming);
    // Recorded at the start, so that a rebuild of the page meanwhile finds equal levels and does
    // not start a second show.
    UserData::getInstance()->setOldUserVip(newLevel);
    // The anchor is in content coordinates but the banner is a child of the dialog, hence the way
    // through world space.
    const eng::Vec2 target =
        convertToNodeSpace(content->convertToWorldSpace(itemAnchors_[std::clamp(currentItem_, 0, 3)]));
    const eng::Vec2 centre(visible.width / 2, visible.height / 2);
    auto circle = MyPixoUtils::addImageWithFrameName(this, "vip_sj_circle.png", centre, kMiddle, 102, Circle);
    auto banner = MyPixoUtils::addImageWithFrameName(this, "vip_sj_icon.png", centre, kMiddle, 103, Banner);
    dim->runAction(eng::Sequence::create(wait(1.6f), eng::FadeTo::create(0.2f, 0)));
    if (circle) {
        circle->setOpacity(0);
        circle->setScale(2);
        circle->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, 180)));
        // Fades out after 0.1 + 0.8 + 0.4 + 0.1 = 1.4 seconds, just before the banner sets off at
        // 1.6.
        circle->runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 255), eng::FadeTo::create(0.8f, 200),
                                                wait(0.4f), eng::FadeTo::create(0.1f, 0)));
    }
    // Without a banner no sequence would reach the callback, so the dimming and the circle are
    // cleared straight away.
    if (!banner) return updateAnimCB();
    const bool check = UserData::getInstance()->getisCheck();
    // Pictures count from 0: level 3 uses picture 2, and a level outside 1 to 11 uses picture 0.
    auto levelOf = [](int level) { return level >= 1 && level <= 11 ? level - 1 : 0; };
    // A function and not one shared action, since the banner and each level picture need a
    // sequence of their own.
    auto fadeSteps = [] {
        return eng::Sequence::create(eng::FadeTo::create(0.2f, 255), wait(1.4f), eng::FadeTo::create(0.2f, 80));
    };
    const eng::Size size = banner->getContentSize();
    for (auto [level, at, anchor, tag] : {std::tuple{oldLevel, eng::Vec2(0, 0), kBottomLeft, 136},
                                          std::tuple{newLevel, eng::Vec2(size.width, 0), kBottomRight, 137}}) {
        auto picture =
            MyPixoUtils::addImageWithFrameName(banner.get(), levelPicture(levelOf(level), false), at, anchor, 1, tag);
        if (!picture) continue;
        if (check)
            MyPixoUtils::addImageWithFrameName(picture.get(), levelPicture(std::min(level / 2 + 11, 11), false), {},
                                               kBottomLeft, 1, -1);
        picture->setOpacity(0);
        picture->runAction(fadeSteps());
    }
    banner->setScale(0.1f);
    banner->setOpacity(0);
    banner->runAction(fadeSteps());
    // Three sequences run side by side and all take 1.8 seconds: this one 0.2 + 1 + 0.4 + 0.2, the
    // fade 0.2 + 1.4 + 0.2, the move 1.6 + 0.2. Change one and the others must follow, as
    // updateAnimCB removes the banner when the move ends.
    banner->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1), wait(1), eng::ScaleTo::create(0.4f, 1.2f),
                                            eng::ScaleTo::create(0.2f, 0.01f)));
    banner->runAction(eng::Sequence::create(wait(1.6f), eng::MoveTo::create(0.2f, target),
                                            eng::CallFunc::create(this, [this] { updateAnimCB(); })));
}

void BuyVipLayer::updateAnimCB() {
    removeChildByTag(Circle);
    removeChildByTag(Banner);
    removeChildByTag(Dimming);
    // The page may have been rebuilt during the show, so the node is looked up again before the
    // light is added to it.
    eng::Node* content = contentNode();
    if (!content) return;
    auto light = MyPixoUtils::addImageWithFrameName(
        content, "vip_sj_des_light.png", itemAnchors_[std::clamp(currentItem_, 0, 3)], kMiddle, 101, SpotLight);
    if (!light) return;
    additive(light.get());
    light->setOpacity(0);
    // The rotation has no end of its own; it stops when the fading sequence removes the light
    // after 1.2 seconds.
    light->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, 180)));
    light->runAction(eng::Sequence::create(eng::FadeTo::create(0.2f, 255), wait(0.4f), eng::FadeTo::create(0.6f, 100),
                                           eng::RemoveSelf::create()));
}

// Flashes the collected card and the three icons of the top bar. The parameter at is the card's
// bottom left corner in the content node, and the flash uses the same picture as the user's card,
// so it covers it exactly.
void BuyVipLayer::playGetLight(eng::Node& content, eng::Vec2 at) {
    if (auto flash = MyPixoUtils::addImageWithFrameName(&content, "lob_vip_k1.png", at, kBottomLeft, 100, -1)) {
        additive(flash.get());
        flash->setOpacity(0);
        flash->runAction(eng::Sequence::create(eng::FadeTo::create(0.5f, 150), eng::FadeTo::create(0.5f, 0)));
        const eng::Size size = flash->getContentSize();
        if (auto ring = MyPixoUtils::addImageWithFrameName(flash.get(), "vip_get_circle.png",
                                                           {size.width / 2, size.height / 2}, kMiddle, 101, -1)) {
            additive(ring.get());
            ring->setOpacity(0);
            ring->runAction(
                eng::Spawn::create(eng::Sequence::create(eng::FadeTo::create(0.5f, 150), eng::FadeTo::create(0.5f, 0)),
                                   eng::ScaleTo::create(1, 1.6f)));
        }
    }
    for (auto [icon, lightTag] : {std::pair{GoldIcon, GoldLight}, {TsIcon, TsLight}, {ZdIcon, ZdLight}}) {
        eng::Node* target = getChildByTag(icon);
        if (!target) continue;
        // These lights fade to nothing but stay attached to the dialog, so the one from an earlier
        // award is removed before a new one takes its tag.
        removeChildByTag(lightTag);
        auto light = MyPixoUtils::addImageWithFrameName(this, "vip_get_top_light.png", target->getPosition(), kMiddle,
                                                        102, lightTag);
        if (!light) continue;
        additive(light.get());
        light->setOpacity(0);
        light->runAction(
            eng::Spawn::create(eng::MoveBy::create(1, {60, 0}), eng::ScaleTo::create(1, 2.96f, 1.36f),
                               eng::Sequence::create(eng::FadeTo::create(0.5f, 255), eng::FadeTo::create(0.5f, 0))));
    }
}

void BuyVipLayer::playGetAction(const BuyVipItem& item) {
    // The table has four rows, for levels 2 to 5; another level gets no sparks. Level 3 gives
    // number 2 and so row 1, the vip_get_2 files.
    if (item.vip < 2 || item.vip > 5) return;
    const int number = item.vip - 1;
    // Has to keep the order of the columns in kGetSparks, since k picks both the icon and the
    // file.
    const int icons[] = {GoldIcon, TsIcon, ZdIcon};
    for (int k = 0; k < 3; ++k) {
        eng::Node* target = getChildByTag(icons[k]);
        if (!target) continue;
        if (auto particles = eng::ParticleSystem::create(kGetSparks[number - 1][k])) {
            particles->setAnchorPoint(kBottomLeft);
            particles->setPosition(target->getPosition());
            addChild(particles, 1000);
        }
    }
}

// --- the card page and the buttons ---

void BuyVipLayer::disLFVipLayer() {
    eng::Node* content = contentNode();
    if (!content) return;
    const GetVIPCardRsp& info = *cardInfo_;
    const std::vector<LFCardPackageItem>& items = info.lfCardPackages;
    // The bound keeps each button's tag within FirstCardTouch to LastCardTouch, the range
    // vipMenuCallback accepts. Cards stand at x = 10, 238, 466 and so on.
    for (std::size_t i = 0; i < items.size() && i <= std::size_t(LastCardTouch - FirstCardTouch); ++i) {
        content->removeChildByTag(FirstCard + int(i));
        auto base = MyPixoUtils::addImageWithFrameName(
            content, "lob_vip_lkdb.png", {10 + kLevelCardStep * float(i), content->getContentSize().height / 2 - 28},
            kMiddleLeft, 102, FirstCard + int(i));
        if (!base) continue;
        const int kind = items[i].propsType;
        // Each kind has its own time field in the record; a kind that is none of the three counts
        // as 0.
        const int held = kind == store::kFCard   ? info.FCardTime
                         : kind == store::kLCard ? info.LCardTime
                         : kind == store::kZCard ? info.ZCardTime
                                                 : 0;
        // A card of a kind the store does not sell stays unbuyable; the cards after it are drawn as usual.
        if (!drawCardFace(*base, items[i], CardVariant::Page, held)) continue;
        const eng::Size size = base->getContentSize();
        // One touch area over the whole card. Its tag carries the index, which vipMenuCallback
        // gets back by subtracting FirstCardTouch.
        MyPixoUtils::addNullMenu(base.get(), eng::Rect(0, 0, size.width, size.height),
                                 call(&BuyVipLayer::vipMenuCallback), FirstCardTouch + int(i), kBottomLeft, 0);
    }
}

void BuyVipLayer::buyCard(int index) {
    const auto& items = cardInfo_->lfCardPackages;
    // The index comes from a button's tag while the list belongs to the record held now, so it is
    // checked against the present size.
    if (index < 0 || std::size_t(index) >= items.size()) return;
    startPayment(PayOrder::cardPackage(items[std::size_t(index)]));
}

// Serves the top bar, the award button and the cards, told apart by tag; a tag outside these does
// nothing.
void BuyVipLayer::vipMenuCallback(eng::MenuItem* button) {
    if (!button) return;
    const int tag = button->getTag();
    const GetVIPCardRsp& info = *cardInfo_;
    if (tag == GoldAdd || tag == GemAdd) {
        // The numbers are the shop's pages: 0 sells gold, 1 sells gems.
        if (openShop_) openShop_(tag == GoldAdd ? 0 : 1);
        return;
    }
    if (tag == AwardButton) {
        // Decides from the record and not from the button's look. The pulse is stopped as the
        // request goes out, and onAward takes the answer.
        if (info.VipReceived == 1) {
            button->stopAllActions();
            MsgControl::getInstance()->reveivedVipAwardReq(this, &BuyVipLayer::vipCardMsgNotice);
        } else if (info.buyVipItems.size() == 4 && info.CurUserVip < info.buyVipItems[3].vip && openShop_) {
            openShop_(1);
        }
        return;
    }
    if (tag >= FirstCardTouch && tag <= LastCardTouch) buyCard(tag - FirstCardTouch);
}

} // namespace hall
