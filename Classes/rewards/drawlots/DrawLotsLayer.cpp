// The stick draw's dialog: its screen, price row and stick row, touches, the shake poll, the free-draw watch and the
// two answers.
#include "rewards/drawlots/DrawLotsLayer.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/root/LobbyLayer.h"
#include "net/hub/MsgControl.h"
#include "rewards/common/RewardFormats.h"
#include "rewards/common/RewardParts.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/AnimatePacker.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

namespace hall::rewards {

namespace {

// Runs the stick draw's dialog: it asks for the list on opening, builds the price and stick rows
// from the answer, and starts a draw on a touch or a shake. askForDraw sends the request and
// starts the animation independently of each other. DrawLotsMsgNotice stores the outcome in
// dlInfoState_, result_ and errorText_, where DrawLotsActionLayer picks it up between shakes. The
// session's CQDelay decides the mode: above zero the paid levels are offered, otherwise level 0,
// the free draw. drawing_ blocks a second draw and a change of level until the animation reports
// its end.
constexpr const char* kSheets[] = {"DrawLots.plist", "discount_texture.plist", "lobby_menu.plist", "com_res.plist"};
constexpr const char* kClouds = "action/DrawLotsAction/draw_lots_yun.xml";
constexpr eng::Vec2 kCloseAt{665, 415}, kGoldIconAt{320, 307}, kGoldTextAt{415, 307}, kGemIconAt{445, 307},
    kGemTextAt{535, 307};
// The balances' number font is drawn at the height they show at beside their 26-point icons; shrunk to two thirds
// as well it was too small to read.
constexpr float kBalanceScale = 1;
constexpr eng::Size kStickRow{365, 150}, kPriceRow{474, 64};
constexpr float kRowShift = 85, kStickRowY = 200, kPromptY = 90, kPriceRowY = 19;
constexpr int kBoxCancel = 0, kBoxShop = 1;
constexpr int kShopGems = 1;

// The price row's level areas, in the row's space.
eng::Node* priceArea(eng::Node* row, int level) {
    // Gives null while the free draw is offered, since that row has no level areas.
    return row ? row->getChildByTag(DrawLotsLayer::kHighlight0 + level) : nullptr;
}

} // namespace

eng::RefPtr<DrawLotsLayer> DrawLotsLayer::create(LobbyLayer* lobby) {
    eng::RefPtr<DrawLotsLayer> layer(new DrawLotsLayer(), eng::adopt);
    layer->lobby_ = lobby;
    // Sheets and animations have to be loaded before init, whose buildScreen already uses them;
    // the destructor gives the animations back.
    for (const char* sheet : kSheets) eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    AnimatePacker::getInstance()->loadAnimations(kClouds);
    Audio::getInstance()->playEffect("game_p_sitdown");
    return layer->init() ? layer : nullptr;
}

DrawLotsLayer::~DrawLotsLayer() {
    MsgControl* hub = MsgControl::getInstance();
    // Both requests name this object as receiver, so they are withdrawn before it goes.
    hub->cancelGetDrawLotsList(this, &DrawLotsLayer::DrawLotsMsgNotice);
    hub->cancelGetDrawLots(this, &DrawLotsLayer::DrawLotsMsgNotice);
    AnimatePacker::getInstance()->freeAnimations(kClouds);
    // Still kWon means that the animation did not get to show the win, for instance because the
    // dialog was closed while the pot shook. This message is then the player's only notice of it
    // here.
    if (dlInfoState_ == kWon) toast(printed(textFor("lobby_cq_suc_dis"), static_cast<long long>(result_.addGold)));
    UserData::getInstance()->setAccelerometerEnable(false);
}

bool DrawLotsLayer::init() {
    if (!Layer::init()) return false;
    UserData& user = *UserData::getInstance();
    user.setAccelerometerEnable(false);
    // Drops a shake noticed before the dialog opened, which would otherwise start a draw as soon
    // as the list is there.
    user.setHasAccelerometer(false);
    // Level 0 is the free draw, 1 the first paid level.
    level_ = user.initSessionRsp.CQDelay > 0 ? 1 : 0;
    drawing_ = false;
    dlInfoState_ = kNoAnswer;
    coverWithBacking(*this, kBoxBackingAlpha);
    auto action = eng::make<DrawLotsActionLayer>();
    if (!action) return false;
    // The animation reads the draw's state through this pointer and reports its end through it.
    action->setParentLayer(this);
    addChild(action, 106, kAnimation);
    MsgControl::getInstance()->getDrawLotsList(this, &DrawLotsLayer::DrawLotsMsgNotice);
    // Builds only the fixed parts; the price and stick rows follow when the list has come.
    buildScreen();
    WaitingLayer::getInstance()->display();
    // Both timers call cheap checks that return at once unless something has changed.
    schedule([this](float) { watchFreeDraw(); }, kWatchInterval, "free_draw_watch");
    schedule([this](float) { pollShake(); }, kShakeInterval, "shake_poll");
    return true;
}

void DrawLotsLayer::buildScreen() {
    const eng::Size win = getContentSize();
    auto bg = MyPixoUtils::addImageWithFrameName(this, "cq_dt.png", {win.width / 2, win.height / 2}, kMiddle, 100,
                                                 kBackground);
    // The methods that use the ground look it up by tag and return when it is missing.
    if (!bg) return;
    const float width = bg->getContentSize().width;
    MyPixoUtils::addMenu(
        bg.get(), kCloseAt, "dt_mrth_off_a.png", "dt_mrth_off_b.png", [this](eng::MenuItem*) { dismiss(); }, kClose,
        kMiddle, 0);
    MyPixoUtils::addImageWithFrameName(bg.get(), "com_icon_s_gold.png", kGoldIconAt, kMiddle, 101, kGoldIcon);
    MyPixoUtils::addImageWithFrameName(bg.get(), "com_icon_s_gem.png", kGemIconAt, kMiddle, 101, eng::kInvalidTag);
    // The "0" is a placeholder; updateUserInfo just below fills in the balances and needs the
    // labels to exist.
    for (auto [at, tag] : {std::pair{kGoldTextAt, kGoldText}, std::pair{kGemTextAt, kGemText}})
        if (auto text =
                MyPixoUtils::addLabelBMFont(bg.get(), "0", "lobFont/cq_ansz_num.fnt", at, kMiddleRight, 101, tag))
            text->setScale(kBalanceScale);
    updateUserInfo();
    auto prompt = MyPixoUtils::addImageWithFrameName(bg.get(), "cq_yqz_01.png", {width / 2 + kRowShift, kPromptY},
                                                     kMiddle, 101, kPrompt);
    if (prompt)
        if (auto animate = AnimatePacker::getInstance()->getAnimate("draw_lots_prompt_text"))
            prompt->runAction(eng::RepeatForever::create(animate));
}

std::string DrawLotsLayer::goldText(long long gold) { return drawLotsBalance(gold, 99999, 10000000); }
std::string DrawLotsLayer::gemText(long long gems) { return drawLotsBalance(gems, 99999, 10000000); }

void DrawLotsLayer::updateUserInfo() {
    eng::Node* bg = getChildByTag(kBackground);
    if (!bg) return;
    UserData& user = *UserData::getInstance();
    if (auto* gold = bg->getChildByTag<eng::BitmapLabel>(kGoldText)) gold->setText(goldText(user.getGold()));
    if (auto* gems = bg->getChildByTag<eng::BitmapLabel>(kGemText)) gems->setText(gemText(user.getGem()));
}

eng::Vec2 DrawLotsLayer::getGoldImgPos() const {
    eng::Node* bg = getChildByTag(kBackground);
    if (!bg) return {};
    const eng::Size size = bg->getContentSize();
    // The ground is placed by its middle, so taking off half its size gives its lower left corner,
    // from which the icon is measured. An 800 x 480 ground at (640, 360) has its corner at (240,
    // 120) and the icon at (560, 427).
    return bg->getPosition() - eng::Vec2(size.width / 2, size.height / 2) + kGoldIconAt;
}

void DrawLotsLayer::showLotList() {
    if (eng::Node* bg = getChildByTag(kBackground))
        if (eng::Node* sticks = bg->getChildByTag(kSticks)) sticks->setVisible(true);
}

DrawLotsActionLayer* DrawLotsLayer::animation() const { return getChildByTag<DrawLotsActionLayer>(kAnimation); }

void DrawLotsLayer::DrawLotsStartAction() {
    if (DrawLotsActionLayer* action = animation()) action->DrawLotsAction();
}

void DrawLotsLayer::DrawLotsTimeOutDis() { toast(textFor("game_timeout_tips")); }

void DrawLotsLayer::disDrawLotsButtonInfo() {
    eng::Node* bg = getChildByTag(kBackground);
    if (!bg) return;
    // The old row goes first, so calls can be repeated freely and the tag keeps naming a single
    // row.
    bg->removeChildByTag(kPrices);
    auto row = eng::Node::create();
    row->setContentSize(kPriceRow);
    // The position is the row's left edge: on a ground 800 wide, 400 - 237 + 85 = 248.
    row->setPosition(bg->getContentSize().width / 2 - kPriceRow.width / 2 + kRowShift, kPriceRowY);
    bg->addChild(row, 101, kPrices);
    if (UserData::getInstance()->initSessionRsp.CQDelay > 0) {
        // Only the price levels the list names are shown.
        const int levels = std::min<int>(kLevels, int(list_.stakeNames.size()) - 1);
        for (int i = 1; i <= levels; ++i) {
            const bool chosen = i == level_;
            auto highlight = MyPixoUtils::addImageWithFrameName(row.get(), "cq_dt_bt_2a.png", {158.f * i - 76, 32},
                                                                kMiddle, 1, kHighlight0 + i);
            // An unchosen level's highlight is hidden but still added, because onTouchEnded uses
            // its box as the level's touch area.
            if (highlight) highlight->setVisible(chosen);
            // The price ends 6 points before its gem begins, whatever its length: at 77 and 83 for
            // level 1, at 247 and 253 for level 2.
            MyPixoUtils::addLabelAtlas(row.get(), list_.stakeNames[std::size_t(i)],
                                       chosen ? "lobFont/cq_yuanbao_num.png" : "lobFont/cq_yuanbao_num_h.png", 20, 28,
                                       U'0', {170.f * i - 93, 32}, kMiddleRight, 2, kPrice0 + i);
            MyPixoUtils::addImageWithFrameName(row.get(), chosen ? "com_icon_s_gem.png" : "com_icon_s_gem_e.png",
                                               {170.f * i - 87, 32}, kMiddleLeft, 2, kGem0 + i);
        }
    } else {
        level_ = 0;
        MyPixoUtils::addImageWithFrameName(row.get(), "cq_mf_bt_1a.png", {kPriceRow.width / 2, 32}, kMiddle, 102,
                                           kFreeButton);
    }
    // The sticks belong to the chosen level, so each change of the price row redraws them too.
    updateLotInfo(level_);
}

void DrawLotsLayer::updateLotInfo(int position) {
    eng::Node* bg = getChildByTag(kBackground);
    if (!bg) return;
    bg->removeChildByTag(kSticks);
    auto row = eng::Node::create();
    row->setContentSize(kStickRow);
    row->setAnchorPoint(kMiddle);
    row->setPosition(bg->getContentSize().width / 2 + kRowShift, kStickRowY);
    bg->addChild(row, 101, kSticks);
    // A level outside the table shows the sticks of stake 0 and avoids a read past the end.
    if (position < 0 || position >= int(GetDrawLotsListRsp::kStakes)) position = 0;
    const std::vector<DrawLotsItem>& prizes = list_.prizes[std::size_t(position)];
    for (std::size_t e = 0; e < prizes.size(); ++e) {
        // Stick centres are 68 points apart: 40, 108, 176, 244 and 312. A sixth would be centred
        // at 380, beyond the row's width of 365.
        auto stick = MyPixoUtils::addImageWithFrameName(row.get(), "cq_dt_bg.png", {68.f * float(e) + 40, 75}, kMiddle,
                                                        1, kStick0 + int(e));
        if (!stick) continue;
        const eng::Size size = stick->getContentSize();
        MyPixoUtils::addImageWithFrameName(stick.get(), printed("cq_dt_0%d.png", prizes[e].level), {size.width, 0},
                                           kBottomRight, 1, eng::kInvalidTag);
        // The amount is laid out level inside this node and turned as a whole, so number and sign
        // stay in line.
        auto turned = eng::Node::create();
        turned->setContentSize({150, 90});
        turned->setAnchorPoint(kMiddle);
        turned->setPosition(size.width / 2, size.height / 2 + 4);
        turned->setRotation(66);
        stick->addChild(turned, 2);
        const WanAmount amount = stickAmount(prizes[e].gold);
        // Laid out from the right: a sign 20 wide ends at 101 and the digits then end at 81.
        // Without a sign the digits themselves end at 101.
        float right = 101;
        if (amount.wan) {
            auto wan = MyPixoUtils::addImageWithFrameName(turned.get(), "cq_reward_gold_wan.png", {right, 45},
                                                          kMiddleRight, 1, eng::kInvalidTag);
            if (wan) right -= wan->getContentSize().width;
        }
        MyPixoUtils::addLabelAtlas(turned.get(), amount.digits, "lobFont/cq_reward_gold_num.png", 16, 18, U'0',
                                   {right, 45}, kMiddleRight, 1, eng::kInvalidTag);
    }
}

void DrawLotsLayer::initDrawLotsContent() { updateLotInfo(3); }

bool DrawLotsLayer::onTouchBegan(eng::Touch& touch) {
    touchedTag_ = 0;
    eng::Node* bg = getChildByTag(kBackground);
    if (!bg) return true;
    const eng::Vec2 at = bg->convertToNodeSpace(touch.getLocation());
    for (eng::Node* child : bg->getChildren())
        if (child->getTag() >= kBackground && child->getTag() <= 1029 && child->getBoundingBox().contains(at))
            touchedTag_ = child->getTag();
    return true; // the dialog covers the lobby
}

void DrawLotsLayer::onTouchEnded(eng::Touch& touch) {
    eng::Node* bg = getChildByTag(kBackground);
    eng::Node* prices = bg ? bg->getChildByTag(kPrices) : nullptr;
    eng::Node* sticks = bg ? bg->getChildByTag(kSticks) : nullptr;
    // Until the list has been answered there are no rows, and touches do nothing.
    if (!prices || !sticks) return;
    const eng::Vec2 inRow = prices->convertToNodeSpace(touch.getLocation());
    for (int level = 1; level <= kLevels; ++level) {
        eng::Node* area = priceArea(prices, level);
        if (!area || !area->getBoundingBox().contains(inRow)) continue;
        // A touch on the level already chosen, or during a draw, is used up without effect and
        // does not count as a request to draw.
        if (level != level_ && !drawing_) {
            level_ = level;
            disDrawLotsButtonInfo();
        }
        // Leaving at once matters: rebuilding has removed the rows that prices and sticks point
        // to.
        return;
    }
    const eng::Vec2 inBg = bg->convertToNodeSpace(touch.getLocation());
    eng::Node* free = prices->getChildByTag(kFreeButton);
    eng::Node* prompt = bg->getChildByTag(kPrompt);
    // The free button lies in the price row and is tested in that row's space; the stick row and
    // the prompt are children of the ground and are tested in its space.
    const bool hit = (free && free->getBoundingBox().contains(inRow)) || sticks->getBoundingBox().contains(inBg) ||
                     (prompt && prompt->getBoundingBox().contains(inBg));
    if (hit && !drawing_) askForDraw();
}

void DrawLotsLayer::askForDraw() {
    // Covers a shake or touch before the list has arrived, when there are no names, and a level
    // the list does not contain.
    if (level_ < 0 || std::size_t(level_) >= list_.stakeNames.size()) return;
    // The name doubles as the price: "20" becomes 20, and text without a leading number becomes 0.
    // The same number goes out with the request.
    const int price = std::atoi(list_.stakeNames[std::size_t(level_)].c_str());
    UserData& user = *UserData::getInstance();
    // Exactly enough gems is enough. When they fall short no state is changed, so the player can
    // try again after the box.
    if (user.getGem() < price) {
        ComDialog& box = *ComDialog::getInstance();
        box.display(textFor("game_gem_not_enough"), 0);
        box.setDialogMenu([](eng::MenuItem*) { ComDialog::getInstance()->dismiss(); },
                          [weak = lobby_](eng::MenuItem*) {
                              ComDialog::getInstance()->dismiss();
                              if (LobbyLayer* lobby = weak.get()) lobby->enterShopLayer(kShopGems);
                          },
                          kBoxCancel, kBoxShop, kCancelCaption, "dt_bt_01.png");
        return;
    }
    drawing_ = true;
    // Clears what an earlier draw may have left, such as an answer that came after its timeout, so
    // that the animation does not take it for this draw's result.
    dlInfoState_ = kNoAnswer;
    user.setAccelerometerEnable(false);
    if (eng::Node* bg = getChildByTag(kBackground))
        if (eng::Node* sticks = bg->getChildByTag(kSticks))
            sticks->runAction(eng::Sequence::create(eng::DelayTime::create(kHideSticks), eng::Hide::create()));
    // The animation starts when the sticks are hidden, while the request below leaves at once. An
    // early answer simply waits in dlInfoState_ for the first check.
    runAction(eng::Sequence::create(eng::DelayTime::create(kHideSticks),
                                    eng::CallFunc::create([this] { DrawLotsStartAction(); })));
    MsgControl::getInstance()->getDrawLots(this, &DrawLotsLayer::DrawLotsMsgNotice, price);
}

void DrawLotsLayer::watchFreeDraw() {
    // Acts once, when the delay has run out while a paid level is chosen. Testing level_ against 0
    // keeps the rows from being rebuilt on every tick.
    if (UserData::getInstance()->initSessionRsp.CQDelay > 0 || level_ == 0 || drawing_) return;
    level_ = 0;
    disDrawLotsButtonInfo();
}

void DrawLotsLayer::pollShake() {
    UserData& user = *UserData::getInstance();
    // Shakes are listened for only with this dialog on top of the lobby's stack, no message box
    // open and no draw running. This also turns listening on again after a box about missing gems
    // was closed.
    LobbyLayer* lobby = lobby_.get();
    if (lobby && !lobby->layerStack().empty() && lobby->layerStack().back() == tagOf(LobbyTag::DrawLots) && !drawing_ &&
        !ComDialog::getInstance()->getComDialogStatus())
        user.setAccelerometerEnable(true);
    if (!user.getAccelerometerEnable() || drawing_ || !user.getHasAccelerometer()) return;
    user.setAccelerometerEnable(false);
    // Using up the flag makes one shake start one draw.
    user.setHasAccelerometer(false);
    askForDraw();
}

void DrawLotsLayer::DrawLotsMsgNotice(CCProtocol* message) {
    json::Owned json = parseAnswer(message);
    // An unreadable draw answer leaves the state at kNoAnswer, and the animation ends by its own
    // timeout.
    if (!json) return;
    UserData& user = *UserData::getInstance();
    if (message->type() == GetDrawLotsListReq::kAnswer) {
        list_.decode(json.get());
        WaitingLayer::getInstance()->dismiss();
        // On a failed list the rows are not built, so the dialog stays open but takes no touches
        // for a draw.
        if (!list_.ok()) return toast(list_.emsg);
        // Has to come before disDrawLotsButtonInfo, which chooses between the free button and the
        // price levels by it.
        user.initSessionRsp.CQDelay = list_.freeDrawDelay;
        initDrawLotsContent();
        disDrawLotsButtonInfo();
        user.setAccelerometerEnable(true);
        return;
    }
    if (message->type() != GetDrawLotsReq::kAnswer) return;
    // Kept in a member because the animation reads the level and the gold later, and the
    // destructor may need the gold as well.
    result_.decode(json.get());
    if (!result_.ok()) {
        errorText_ = result_.emsg;
        dlInfoState_ = kFailed;
    } else if (result_.flopOK != 0) {
        dlInfoState_ = kWon;
        // Stored at once, so closing the dialog during the animation does not lose the new
        // balances; closeDrawLotsLayer refreshes the labels afterwards.
        user.setGold(result_.gold);
        user.setGem(result_.gem);
        errorText_.clear();
        if (level_ == 0) {
            // A free draw that was won moves on to the first paid level. A flopGap of 60 sets the
            // delay to 61; with no gap the delay stays as it is, and the rebuilt price row goes
            // back to level 0 if it is not above zero.
            level_ = 1;
            if (result_.flopGap > 0) user.initSessionRsp.CQDelay = result_.flopGap + 1;
        }
    } else {
        // The request was accepted but gave no win: the delay is taken from the answer, and
        // kFailed makes the animation stop and show this text.
        user.initSessionRsp.CQDelay = result_.flopGap;
        errorText_ = textFor("lobby_cq_error_dis_1");
        dlInfoState_ = kFailed;
    }
}

void DrawLotsLayer::dismiss() {
    // The lobby does the closing while it exists; otherwise the layer takes itself out of its
    // parent.
    if (LobbyLayer* lobby = lobby_.get()) return lobby->closeDrawLotsLayer();
    removeFromParent();
}

} // namespace hall::rewards
