// The activity details: the three layouts, the buttons, the actions and the answers.
#include "rewards/activity/ActivityDetails.h"

#include "app/Texts.h"
#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/base/DialogParts.h"
#include "lobby/extras/GoldFallLayer.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "lobby/root/LobbyLayer.h"
#include "net/http/HttpDownLoad.h"
#include "net/hub/MsgControl.h"
#include "rewards/common/RewardFormats.h"
#include "rewards/common/RewardParts.h"
#include "rewards/tasks/RewardLayer.h"
#include "utils/text/Printed.h"

#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

namespace hall::rewards {

namespace {

// Shows one activity from the moment it is asked for until it is closed. init puts up an empty
// panel and asks the hub for the record; DetailsRspNotify receives that answer, keeps it in
// detail_ and builds the layout its type names. The builders, the button handler and the picture
// download read detail_, so they have work only after that answer. Presses go through
// menuCallBack, which asks for the award, opens the code form or runs the activity's action. The
// award and code answers come back to DetailsRspNotify too, and the destructor withdraws the
// callbacks.
constexpr eng::Size kPanelSize{675, 360};
constexpr eng::Rect kPanelInsets{50, 50, 16, 16};
constexpr float kPanelDrop = 23;
constexpr float kTextWidth = 352, kTextViewHeight = 242, kTextGap = 10;
constexpr eng::Vec2 kTextViewAt{300, 93};
constexpr eng::Color3B kTitleColor{148, 76, 33}, kTextColor{140, 119, 104}, kBoxColor{153, 95, 4};
constexpr eng::Size kBlockSize{712, 380};
constexpr eng::Size kBarSize{628, 26};
constexpr eng::Rect kBarInsets{64, 13, 1, 1}, kFillInsets{42, 6, 1, 1};
// The fill starts 21 units inside the bar; at its full 586 it ends at 607, which leaves the same
// 21 at the right of the 628-wide bar. Change these figures together with kFillWidth.
constexpr float kBarY = 140, kFillHeight = 12, kFillX = 21, kBoxStride = 154, kBoxesWidth = 596;
constexpr float kButtonGap = 46, kButtonBelowBar = 30;
constexpr float kLabelLift = 2;
// The picture and the marks stand at 100, so the text view has to be higher to be drawn over them.
constexpr int kMarkZ = 100, kTextZ = 102;

// These values arrive as the answer's actionId, so they cannot be renumbered here alone. An id
// that is not listed opens nothing, and enterByActionId then just closes the details.
enum Action : int {
    kShop = 10000,
    kExchange = 10002,
    kVipLevels = 10008,
    kVipCards = 10009,
    kQuickStart = 20000,
    kMahjong = 20001,
    kMahjong3 = 20003,
    kMahjong4 = 20004,
    kBanker = 20005,
};
// In the layouts of types 0 and 1 the state decides which button can be pressed: 2 gives a live
// "go" button, 3 a live collect button, and any other value leaves two marks. The two are never
// live together.
enum State : int { kGoAndDo = 2, kCollectable = 3, kCollected = 4 };

constexpr ButtonLook kCollectLook{"hy_tj_bt_01.png", "hy_tj_bt_02.png", "mfjb_s_bt_10a.png", "mfjb_s_bt_10b.png"};
constexpr ButtonLook kGoLook{"hy_tj_bt_03.png", "hy_tj_bt_04.png", "mfjb_s_bt_11a.png", "mfjb_s_bt_11b.png"};
constexpr ButtonLook kBoxCollectLook{"hy_tj_bt_01.png", "hy_tj_bt_02.png", "mfjb_s_bt_9a.png", "mfjb_s_bt_9b.png"};
constexpr ButtonLook kCodeLook{"hy_tj_bt_01.png", "hy_tj_bt_02.png", "mfjb_s_bt_12a.png", "mfjb_s_bt_12b.png"};

// The height of 0 lets the label grow with its wrapped lines while the width stays fixed.
// addTextBlock reads the resulting height to stack the labels, and the top left anchor lets it
// place each one by its upper edge.
eng::RefPtr<eng::Label> wrapped(const std::string& text, float size, eng::Color3B color, int tag, eng::Node& parent) {
    auto label = eng::Label::create(text, MyPixoUtils::kLabelFont, size);
    label->setDimensions({kTextWidth, 0});
    label->setColor(color);
    label->setAnchorPoint(kTopLeft);
    parent.addChild(label, 1, tag);
    return label;
}

} // namespace

eng::RefPtr<ActivityDetails> ActivityDetails::create(LobbyLayer* lobby, int activityId) {
    eng::RefPtr<ActivityDetails> layer(new ActivityDetails(), eng::adopt);
    layer->lobby_ = lobby;
    return layer->init(activityId) ? layer : nullptr;
}

// Each callback was registered with this object's address, so it must be withdrawn before the
// object goes, or a late answer could reach a destroyed layer. A new kind of request made with
// this layer as its target needs its cancel here as well.
ActivityDetails::~ActivityDetails() {
    MsgControl* hub = MsgControl::getInstance();
    hub->cancelGetActivityDetail(this, &ActivityDetails::DetailsRspNotify);
    hub->cancelReceiveActivityAward(this, &ActivityDetails::DetailsRspNotify);
    hub->cancelExchangeActivityNum(this, &ActivityDetails::DetailsRspNotify);
    HttpDownLoad::getInstance()->clearDetailImgCallback(this, &ActivityDetails::downActImgRsp);
}

// The order matters: the sheets are loaded before a frame is looked up by name, and the panel and
// activityId_ are in place before the request goes out, so the answer finds a panel to fill. Until
// then the panel stays empty.
bool ActivityDetails::init(int activityId) {
    if (!Layer::init()) return false;
    HttpDownLoad::getInstance()->regDetailImgCallback(this, &ActivityDetails::downActImgRsp);
    loadDialogSheets();
    for (const char* sheet : {"reward_new_texture.plist", "login_new_texture.plist"})
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    const eng::Size win = eng::Director::instance().getVisibleSize();
    setContentSize(win);
    MyPixoUtils::add9ImageWithFrameName(this, kDialogPanel, {win.width / 2, win.height / 2 - kPanelDrop}, kPanelSize,
                                        kPanelInsets, kMiddle, 0, kPanel);
    listenToTouches(true);
    activityId_ = activityId;
    MsgControl::getInstance()->getActivityDetail(activityId, this, &ActivityDetails::DetailsRspNotify);
    return true;
}

// Only touches on the panel are claimed. The panel's box is in this layer's coordinates, so the
// touch is converted to them first; without a panel no touch is claimed.
bool ActivityDetails::onTouchBegan(eng::Touch& touch) {
    eng::Node* panel = getChildByTag(kPanel);
    return panel && panel->getBoundingBox().contains(convertToNodeSpace(touch.getLocation()));
}

// One handler serves three answers and tells them apart by the message type. A message that does
// not parse or has another type is dropped silently; a refused answer only shows its error text.
void ActivityDetails::DetailsRspNotify(CCProtocol* message) {
    json::Owned json = parseAnswer(message);
    if (!json) return;
    const std::string& type = message->type();
    if (type == GetActivityDetailReq::kAnswer) {
        detail_.decode(json.get());
        if (!detail_.ok()) return toast(detail_.emsg);
        // Types 0 and 2 draw at once with the picture file at hand, or the default frame, and then
        // ask for the download. A type other than 0, 1 and 2 leaves the panel empty.
        if (detail_.actType == 0) {
            initDefaultContent1();
            downActImgReq();
        } else if (detail_.actType == 1) {
            initDefaultContent2();
        } else if (detail_.actType == 2) {
            initDefaultContent3();
            downActImgReq();
        }
        return;
    }
    // Award and code answers share one record and one way of being applied; the flag matters
    // afterwards, when only an award refreshes the list.
    const bool award = type == ReceiveActivityAwardReq::kAnswer;
    if (!award && type != ExchangeActivityCodeReq::kAnswer) return;
    ActivityAwardRsp answer;
    answer.decode(json.get());
    if (!answer.ok()) return toast(answer.emsg);
    applyAward(answer);
    // The list shows the activity's new state; a code belongs to no row.
    LobbyLayer* lobby = lobby_.get();
    if (!award || !lobby) return;
    // The list is asked for anew only while it is open, and the answer goes to the list's own
    // handler, not to this layer.
    if (auto* list = dynamic_cast<RewardLayer*>(lobby->getChildByTag(tagOf(LobbyTag::Reward))))
        MsgControl::getInstance()->getActivityInfo(list, &RewardLayer::rewardRspNotify);
}

// The balances in the answer are new totals and replace the old ones; addNum is only the amount
// shown by the falling gold. Reward type 1 ends with that animation and shows no toast. For other
// types the text found by msgKey is a format that takes msgAmount, and an empty key shows nothing.
void ActivityDetails::applyAward(const ActivityAwardRsp& award) {
    UserData& user = *UserData::getInstance();
    user.setGold(award.gold);
    user.setGem(award.gem);
    user.setTicket(award.tikt);
    setPropCounts(award.props);
    if (award.rewardType == 1) return GoldFallLayer::getInstance()->display(award.addNum);
    if (!award.msgKey.empty()) toast(printed(textFor(award.msgKey), award.msgAmount));
}

// The old block is removed by its tag first, so calling this again replaces the texts instead of
// stacking a second view on them.
void ActivityDetails::addTextBlock(eng::Node& panel) {
    panel.removeChildByTag(kTextBlock);
    auto block = eng::Node::create();
    std::vector<eng::RefPtr<eng::Label>> labels{
        wrapped(detail_.title, 28, kTitleColor, kTitle, *block),
        wrapped("活动时间:" + detail_.activityTime, 18, kTextColor, kTime, *block),
        wrapped("活动详情:" + detail_.info, 18, kTextColor, kInfo, *block),
        wrapped("活动奖励:" + detail_.details, 18, kTextColor, kReward, *block),
    };
    // Four labels have three gaps between them. With label heights 34, 22, 66 and 22 the block is
    // 144 + 30 = 174 high, the upper edges fall at 174, 130, 98 and 22, and the last label ends
    // exactly at 0.
    float height = 3 * kTextGap;
    for (auto& label : labels) height += label->getContentSize().height;
    float y = height;
    for (auto& label : labels) {
        label->setPosition(0, y);
        y -= label->getContentSize().height + kTextGap;
    }
    block->setContentSize({kTextWidth, height});
    auto view = eng::ScrollView::create({kTextWidth, kTextViewHeight}, block);
    view->setDirection(eng::ScrollView::Direction::Vertical);
    view->setContainerSize({kTextWidth, height});
    // Lines up the top of the text with the top of the view, since the container is placed by its
    // lower edge. A text 400 high gets 242 - 400 = -158 and starts at its first line; one 174 high
    // gets 68 and is lifted to the top.
    view->setContentOffset({0, kTextViewHeight - height});
    view->setDelegate(this);
    view->setAnchorPoint(kBottomLeft);
    view->setPosition(kTextViewAt);
    panel.addChild(view, kTextZ, kTextBlock);
}

// Each of the two places gets either a button or a mark with the same tag and position. A mark is
// a plain node with no callback, so it can never reach menuCallBack.
void ActivityDetails::initDefaultContent1() {
    eng::Node* panel = getChildByTag(kPanel);
    if (!panel) return;
    disDetailActImg(*panel);
    // The callback holds a bare pointer to this layer, which relies on the buttons standing in the
    // layer's own tree.
    auto pressed = [this](eng::MenuItem* item) { menuCallBack(item); };
    const eng::Vec2 collectAt{500, 33};
    // State 4 puts the "ylq" caption on the mark; a state that is neither 3 nor 4 shows the greyed
    // collect caption.
    if (detail_.state == kCollectable)
        addLookButton(panel, kCollectLook, collectAt, kBottomLeft, pressed, kCollect, 1, kLabelLift);
    else
        addMark(panel, "hy_tj_bt_02.png", detail_.state == kCollected ? "ylq_s_bt_12b.png" : "mfjb_s_bt_10b.png",
                collectAt, kBottomLeft, kCollect, kMarkZ, kLabelLift);
    const eng::Vec2 actionAt{360, collectAt.y};
    if (detail_.state == kGoAndDo)
        addLookButton(panel, kGoLook, actionAt, kBottomLeft, pressed, kAction, 1, kLabelLift);
    else
        addMark(panel, "hy_tj_bt_04.png", "mfjb_s_bt_11b.png", actionAt, kBottomLeft, kAction, kMarkZ, kLabelLift);
    addTextBlock(*panel);
}

// All parts hang on one block, so removing it by tag clears the whole layout before it is built
// again. The block is 712 wide on a 675 panel, so it starts at -18.5 and stands out equally on
// both sides.
void ActivityDetails::initDefaultContent2() {
    eng::Node* panel = getChildByTag(kPanel);
    if (!panel) return;
    panel->removeChildByTag(kProgressBlock);
    auto block = eng::Node::create();
    block->setContentSize(kBlockSize);
    block->setAnchorPoint(kBottomLeft);
    block->setPosition((panel->getContentSize().width - kBlockSize.width) / 2, -20);
    panel->addChild(block, 1, kProgressBlock);
    auto title = MyPixoUtils::addLabel(block.get(), {40, 372}, detail_.title, 28, kTitleColor, kTopLeft, kTitle, 1);
    // The texts are stacked by measured height, because their line count is not known beforehand.
    // A title 34 high puts the time at 372 - 34 - 10 = 328, and the info line follows from the
    // time label in the same way.
    const float timeY = 372 - title->getContentSize().height - kTextGap;
    auto time = MyPixoUtils::addLabel(block.get(), {40, timeY}, "活动时间:" + detail_.activityTime, 20, kTextColor,
                                      kTopLeft, kTime, 1);
    const float infoY = timeY - time->getContentSize().height - kTextGap;
    auto info =
        MyPixoUtils::addLabel(block.get(), {40, infoY}, "活动详情:" + detail_.info, 20, kTextColor, kTopLeft, kInfo, 1);
    addProgressBar(*block, kBarY);
    // The bar is placed by its upper edge, so its lower edge is 140 - 26 = 114. The boxes hang
    // from below the info text, their conditions hang below the bar, and the buttons start at 114
    // - 30 = 84.
    addBoxes(*block, infoY - info->getContentSize().height - kTextGap, kBarY - kBarSize.height);
    const float buttonY = kBarY - kBarSize.height - kButtonBelowBar;
    auto pressed = [this](eng::MenuItem* item) { menuCallBack(item); };
    // The collect button is anchored at its right edge and the action button at its left, so the
    // gap between them stays 92 around the block's centre whatever the pictures' widths.
    const eng::Vec2 collectAt{kBlockSize.width / 2 - kButtonGap, buttonY};
    if (detail_.state == kCollectable)
        addLookButton(block.get(), kBoxCollectLook, collectAt, kTopRight, pressed, kCollect, 1, kLabelLift);
    else
        addMark(block.get(), "hy_tj_bt_04.png", "mfjb_s_bt_9b.png", collectAt, kTopRight, kCollect, kMarkZ, kLabelLift);
    const eng::Vec2 actionAt{kBlockSize.width / 2 + kButtonGap, buttonY};
    if (detail_.state == kGoAndDo)
        addLookButton(block.get(), kGoLook, actionAt, kTopLeft, pressed, kAction, 1, kLabelLift);
    else
        addMark(block.get(), "hy_tj_bt_03.png", "mfjb_s_bt_11b.png", actionAt, kTopLeft, kAction, kMarkZ, kLabelLift);
}

void ActivityDetails::addProgressBar(eng::Node& block, float y) {
    auto bar = MyPixoUtils::add9ImageWithFrameName(&block, "mfjb_n_jd_1a.png", {kBlockSize.width / 2, y}, kBarSize,
                                                   kBarInsets, kMiddleTop, 1, eng::kInvalidTag);
    if (!bar) return;
    // The label is a child of the block and needs the bar's place in block coordinates; the fill
    // is a child of the bar and uses the bar's own.
    const eng::Rect box = bar->getBoundingBox();
    MyPixoUtils::addLabel(&block, {box.midX(), box.midY() + 2},
                          std::to_string(detail_.value) + "/" + std::to_string(detail_.totle), 16,
                          eng::Color3B(255, 255, 255), kMiddle, eng::kInvalidTag, 2);
    // A total of 0 or less draws no fill, and the fill never runs past the bar.
    const float width = activityFillWidth(detail_.value, detail_.totle, kFillWidth, kLeastFill);
    if (width <= 0) return;
    MyPixoUtils::add9ImageWithFrameName(bar.get(), "mfjb_n_jd_1b.png", {kFillX, kBarSize.height / 2 + 2},
                                        {width, kFillHeight}, kFillInsets, kMiddleLeft, 1, eng::kInvalidTag);
}

void ActivityDetails::addBoxes(eng::Node& block, float top, float barBottom) {
    // Only the boxes the answer lists are shown.
    const std::size_t boxes = std::min<std::size_t>(detail_.actBoxItems.size(), kMaxBoxes);
    for (std::size_t i = 0; i < boxes; ++i) {
        const ActBoxItem& item = detail_.actBoxItems[i];
        // The row is centred in the block as if it held four boxes, giving left edges 58, 212, 366
        // and 520. Fewer boxes keep these places and leave the right side free.
        const float x = (kBlockSize.width - kBoxesWidth) / 2 + kBoxStride * float(i);
        auto frame = MyPixoUtils::addImageWithFrameName(&block, "mfjb_n_k.png", {x, top}, kTopLeft, 1, int(i));
        // A missing frame skips just this box; the others stay where they are, since each place
        // comes from the index.
        if (!frame) continue;
        const eng::Size size = frame->getContentSize();
        MyPixoUtils::addImageWithFrameName(frame.get(), printed("mfjb_n_bx_%d.png", int(i) + 1),
                                           {size.width / 2, size.height / 2 + 10}, kMiddle, 1, eng::kInvalidTag);
        MyPixoUtils::addLabel(frame.get(), {size.width / 2, 4}, item.award, 18, kBoxColor, kMiddleBottom, kBoxAward, 2);
        // The condition hangs on the block, not on the box, because it stands under the bar while
        // the box stands above it; x is the box's centre.
        MyPixoUtils::addLabel(&block, {x + size.width / 2, barBottom - 4}, item.need, 18, kBoxColor, kMiddleTop,
                              kBoxNeed, 2);
    }
}

// The state is not consulted here, so the code button can be pressed at any time. The typed code
// returns through commitExchangeNum.
void ActivityDetails::initDefaultContent3() {
    eng::Node* panel = getChildByTag(kPanel);
    if (!panel) return;
    disDetailActImg(*panel);
    addLookButton(
        panel, kCodeLook, {490, 58}, kMiddle, [this](eng::MenuItem* item) { menuCallBack(item); }, kExchangeCode, 1,
        kLabelLift);
    addTextBlock(*panel);
}

// Runs when the layout is built and again after a download, so the old picture is removed by its
// tag first. The file's path comes from detail_.actId, so detail_ must be filled.
void ActivityDetails::disDetailActImg(eng::Node& panel) {
    panel.removeChildByTag(kPicture);
    const eng::Vec2 at{10, panel.getContentSize().height / 2};
    addFileOrFrame(&panel, MyGameConfig::getLocalActDetailImage(detail_.actId), "mfjb_act_default.png", at, kMiddleLeft,
                   100, kPicture);
}

void ActivityDetails::downActImgReq() {
    HttpDownLoad::getInstance()->httpActImageReq(detail_.actId, detail_.actIcon, kHttpActDetailPicture);
}

// The message's w1 is compared with the shown activity's id, so a picture that belongs to another
// activity is ignored.
void ActivityDetails::downActImgRsp(CCProtocol* message) {
    if (!message || detail_.actType != 0 || int(message->w1()) != detail_.actId) return;
    eng::Node* panel = getChildByTag(kPanel);
    if (!panel) return;
    // The texture cache works by path, so without this removal the redraw could get the old
    // texture instead of the file just downloaded.
    eng::TextureCache::instance().removeTexture(MyGameConfig::getLocalActDetailImage(detail_.actId));
    disDetailActImg(*panel);
}

void ActivityDetails::menuCallBack(eng::MenuItem* button) {
    if (!button) return;
    switch (button->getTag()) {
    case kCollect:
        // The state is checked again at the press, so the award is asked for only while it can be
        // collected.
        if (detail_.state == kCollectable)
            MsgControl::getInstance()->receiveActivityAward1(activityId_, this, &ActivityDetails::DetailsRspNotify);
        break;
    case kAction:
        enterByActionId();
        break;
    case kExchangeCode:
        if (LobbyLayer* lobby = lobby_.get()) lobby->enterActExchangeLayer();
        break;
    default:
        break;
    }
}

void ActivityDetails::enterByActionId() {
    // Opening another screen or closing this one can release the last outside reference; this one
    // keeps detail_ and the call to dismiss valid until the method returns.
    eng::RefPtr<ActivityDetails> keep(this);
    LobbyLayer* lobby = lobby_.get();
    EventController& go = *EventController::getInstance();
    switch (detail_.actionId) {
    case kShop:
        if (lobby) lobby->enterShopLayer(1);
        break;
    case kExchange:
        if (lobby) lobby->enterExchangeLayer();
        break;
    case kVipLevels:
    case kVipCards:
        // Both VIP actions open the same layer; the first argument is 1 for kVipCards and 0 for
        // kVipLevels.
        if (lobby) lobby->enterBuyVipLayer(detail_.actionId == kVipCards ? 1 : 0, 0);
        break;
    case kQuickStart:
        go.enterMJGameQuick();
        break;
    case kMahjong:
    case kMahjong3:
    case kMahjong4:
        go.enterMJGame();
        break;
    case kBanker:
        go.enterTTZ();
        break;
    default:
        break;
    }
    // Closes the details after every action, also when the id is unknown or the lobby is gone and
    // nothing was opened.
    dismiss();
}

// The code is stored before it is sent, so getExchangeNum gives the last one submitted. The answer
// comes to DetailsRspNotify, which updates the balances but not the list.
void ActivityDetails::commitExchangeNum(const std::string& code) {
    setExchangeNum(code);
    MsgControl::getInstance()->exchangeActivityNum(getExchangeNum(), this, &ActivityDetails::DetailsRspNotify);
}

// The lobby closes the layer when it still exists; otherwise the layer takes itself out of its
// parent.
void ActivityDetails::dismiss() {
    if (LobbyLayer* lobby = lobby_.get()) return lobby->closeActDetail();
    removeFromParent();
}

} // namespace hall::rewards
