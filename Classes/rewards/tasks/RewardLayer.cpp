// The tasks and activities dialog: its tab, its two lists, their rows and buttons, and the answers.
#include "rewards/tasks/RewardLayer.h"

#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/extras/GoldFallLayer.h"
#include "lobby/root/LobbyLayer.h"
#include "net/http/HttpDownLoad.h"
#include "net/hub/MsgControl.h"
#include "rewards/common/RewardFormats.h"
#include "rewards/common/RewardParts.h"
#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/render/TextureCache.h>
#include <eng/sprite/SpriteFrame.h>

namespace hall::rewards {

namespace {

// The frame is 386 high (kFrame), so a tab bar hung by its top edge at 414 stands 28 above it.
// kTabLift moves the tab captions and the red dots 5 up from the middle of the picture they sit
// on.
constexpr float kTabBarTop = 414, kTaskTabX = 120, kActivityTabX = 313, kTabLift = 5;
// Placed at kListAt, the list spans 20 to 685 across the frame and 18 to 352 up it. Rows are 103
// high by cellSizeForTable(), so three whole rows and part of a fourth fit.
constexpr eng::Size kListSize{665, 334};
constexpr eng::Vec2 kListAt{20, 18};
constexpr eng::Size kCell{703, 100};
constexpr eng::Size kRowBase{650, 100};
constexpr eng::Rect kRowInsets{60, 20, 5, 5};
constexpr eng::Vec2 kPictureAt{6, 52};
// The button is placed by its right middle, so whatever its width it ends at 610, 40 short of the
// edge of the 650 wide row.
constexpr eng::Vec2 kButtonAt{610, 50};
constexpr float kTipX = 425;
constexpr eng::Color3B kTitleBrown{133, 96, 77}, kActivityTitle{148, 76, 33}, kGreyText{165, 153, 139};
// Within the frame the list lies over the tab bar, and the highlights and red dots lie over both.
// kMarkZ ranks the "done" mark among the children of its row, not of the frame.
constexpr int kBarZ = 100, kListZ = 101, kHighlightZ = 102, kMarkZ = 101;
// Highest picture number that getTaskImg() lets through; raising it needs a matching frame, such
// as mfjb_tb_7.png, in a loaded sheet.
constexpr int kLastTaskImg = 6;
// The row buttons are drawn narrower than their pictures, so that a task's tip stays clear of them.
constexpr float kRowButtonScale = 0.8f;

constexpr ButtonLook kCollectLook{"hy_tj_bt_01.png", "hy_tj_bt_02.png", "mfjb_s_bt_10a.png", "mfjb_s_bt_10b.png"};
constexpr ButtonLook kDrawLook{"hy_tj_bt_01.png", "hy_tj_bt_02.png", "mfjb_s_bt_4a.png", "mfjb_s_bt_4b.png"};
constexpr ButtonLook kGoLook{"hy_tj_bt_03.png", "hy_tj_bt_04.png", "hy_tjls_bt_1a.png", "hy_tjls_bt_1d.png"};
constexpr ButtonLook kDetailLook{"hy_tj_bt_03.png", "hy_tj_bt_04.png", "mfjb_s_bt_7a.png", "mfjb_s_bt_7b.png"};

// Scaling works about the right-middle anchor, so the right edge stays put and the space gained is
// on the side of the tip. If no button could be made, the row is left without one.
void rowButton(eng::Node& row, const ButtonLook& look, eng::MenuItem::Callback pressed, int tag) {
    if (auto button = addLookButton(&row, look, kButtonAt, kMiddleRight, std::move(pressed), tag, 1))
        button->setScale(kRowButtonScale);
}

} // namespace

eng::RefPtr<RewardLayer> RewardLayer::create(LobbyLayer* lobby) {
    // The lobby is stored before init(), because init() leads to initTopMenu(), which reads
    // lobby_. The first reference is adopted, so if init() fails the layer is released on return
    // and the caller gets null.
    eng::RefPtr<RewardLayer> layer(new RewardLayer(), eng::adopt);
    layer->lobby_ = lobby;
    return layer->init() ? layer : nullptr;
}

// The requests hand this layer's address to the hub and the downloader, and an answer can come
// after the dialog is closed. Cancelling here keeps it from reaching a destroyed object, so a new
// kind of request needs its cancel here too.
RewardLayer::~RewardLayer() {
    MsgControl* hub = MsgControl::getInstance();
    hub->cancelReceiveTaskAward(this, &RewardLayer::rewardRspNotify);
    hub->cancelGetTaskInfo(this, &RewardLayer::rewardRspNotify);
    hub->cancelGetActivityInfo(this, &RewardLayer::rewardRspNotify);
    hub->cancelReceiveActivityAward(this, &RewardLayer::rewardRspNotify);
    HttpDownLoad::getInstance()->clearActImgCallback(this, &RewardLayer::downActImgRsp);
}

bool RewardLayer::init() {
    // Pictures are looked up by frame name, so the sheets go into the cache before anything is
    // drawn.
    for (const char* sheet :
         {"reward_new_texture.plist", "login_new_texture.plist", "social_rows.plist", "friend_new_texture.plist"})
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    if (!comSubLayer::init()) return false;
    HttpDownLoad::getInstance()->regActImgCallback(this, &RewardLayer::downActImgRsp);
    initRewardLayer();
    WaitingLayer::getInstance()->display();
    return true;
}

// Builds the fixed part, with both captions as children of the bar, and selects the task tab,
// which sends the first request. Showing the activities takes a further call of
// initTopMenu(kActivities).
void RewardLayer::initRewardLayer() {
    eng::Scale9Sprite* frame = getContextSprite();
    if (!frame) return;
    auto bar = MyPixoUtils::addImageWithFrameName(
        frame, "hy_s_bt_2b.png", {frame->getContentSize().width / 2, kTabBarTop}, kMiddleTop, kBarZ, kTabBar);
    if (bar) {
        const float y = bar->getContentSize().height / 2 + kTabLift;
        MyPixoUtils::addImageWithFrameName(bar.get(), "mfjb_s_bt_1a.png", {kTaskTabX, y}, kMiddle, 1, eng::kInvalidTag);
        MyPixoUtils::addImageWithFrameName(bar.get(), "mfjb_s_bt_1c.png", {kActivityTabX, y}, kMiddle, 1,
                                           eng::kInvalidTag);
    }
    initTopMenu(kTasks);
}

// Data is requested only while none is kept. The first call finds tasks_ empty, asks the hub and
// returns, and rewardRspNotify() draws the list later; a call with 4 tasks kept reloads from
// memory. An answer with no tasks leaves the record empty, so the next call asks again.
void RewardLayer::initTopMenu(int tab) {
    tab_ = tab;
    eng::Scale9Sprite* frame = getContextSprite();
    eng::Node* bar = frame ? frame->getChildByTag(kTabBar) : nullptr;
    if (!bar) return;
    // Each highlight is made once and then found by its tag, so a later call changes visibility
    // and does not stack copies.
    for (int tag : {kTaskHighlight, kActivityHighlight}) {
        if (frame->getChildByTag(tag)) continue;
        auto highlight = MyPixoUtils::addImageWithFrameName(frame, "reward_title.png", bar->getPosition(), kMiddleTop,
                                                            kHighlightZ, tag);
        if (highlight && tag == kTaskHighlight) {
            const eng::Size size = highlight->getContentSize();
            MyPixoUtils::addImageWithFrameName(highlight.get(), "mfjb_s_bt_1b.png",
                                               {size.width / 2, size.height / 2 + kTabLift}, kMiddle, 1,
                                               eng::kInvalidTag);
        }
    }
    eng::Node* taskHighlight = frame->getChildByTag(kTaskHighlight);
    eng::Node* activityHighlight = frame->getChildByTag(kActivityHighlight);
    MsgControl* hub = MsgControl::getInstance();
    if (tab == kTasks) {
        if (taskHighlight) taskHighlight->setVisible(true);
        if (activityHighlight) activityHighlight->setVisible(false);
        if (LobbyLayer* lobby = lobby_.get(); lobby && lobby->getActDetailLayer()) lobby->closeActDetail();
        if (tasks_.taskInfoItems.empty()) return hub->getTaskInfo(this, &RewardLayer::rewardRspNotify);
    } else if (tab == kActivities) {
        if (taskHighlight) taskHighlight->setVisible(false);
        if (activityHighlight) activityHighlight->setVisible(true);
        if (activities_.actInfoItems.empty()) return hub->getActivityInfo(this, &RewardLayer::rewardRspNotify);
    } else {
        return;
    }
    // There is no list until a good answer has built it, and then nothing needs reloading here.
    if (auto* list = frame->getChildByTag<eng::TableView>(kList)) list->reloadData();
}

// Builds the list on first use and reloads it afterwards, so answers can call this without
// checking. The rows are read from tab_ and the kept records at each reload.
void RewardLayer::initTableView() {
    eng::Scale9Sprite* frame = getContextSprite();
    if (!frame) return;
    auto* list = frame->getChildByTag<eng::TableView>(kList);
    if (!list) {
        auto table = eng::TableView::create(this, kListSize);
        table->setDirection(eng::ScrollView::Direction::Vertical);
        table->setFillOrder(eng::TableView::FillOrder::TopDown);
        table->setTableDelegate(this);
        table->setAnchorPoint(kBottomLeft);
        table->setPosition(kListAt);
        frame->addChild(table, kListZ, kList);
        list = table.get();
    }
    list->reloadData();
}

// Asks even when tasks are kept, unlike initTopMenu(), since an award can leave the kept ones out
// of date.
void RewardLayer::updateRewardList() { MsgControl::getInstance()->getTaskInfo(this, &RewardLayer::rewardRspNotify); }

// Shows or hides one dot per tab from the flags in UserData. The dots are placed from the
// highlights, so initTopMenu() has to run first; a tab without its highlight is skipped.
void RewardLayer::updateRedPoint() {
    eng::Scale9Sprite* frame = getContextSprite();
    if (!frame) return;
    struct Dot {
        int highlight, dot;
        float dx;
        eng::Vec2 anchor;
        bool shown;
    };
    const UserData& user = *UserData::getInstance();
    for (const Dot& d : {Dot{kTaskHighlight, kTaskDot, -135, kMiddleRight, user.getHasTaskReward()},
                         Dot{kActivityHighlight, kActivityDot, 50, kMiddleLeft, user.getHasActReward()}}) {
        eng::Node* highlight = frame->getChildByTag(d.highlight);
        if (!highlight) continue;
        eng::Node* dot = frame->getChildByTag(d.dot);
        if (!dot) {
            // A highlight is placed by its top middle, so half its height is taken off to reach
            // its centre line. With the top at 414 and a height of 50, the dot sits at 414 - 25 +
            // 5 = 394.
            const eng::Vec2 at =
                highlight->getPosition() + eng::Vec2(d.dx, -highlight->getContentSize().height / 2 + kTabLift);
            auto made = MyPixoUtils::addImageWithFrameName(frame, "lobby_hsd.png", at, d.anchor, kHighlightZ, d.dot);
            if (!made) continue;
            dot = made.get();
        }
        dot->setVisible(d.shown);
    }
}

std::string RewardLayer::getTaskImg(int img) {
    if (img < 1 || img > kLastTaskImg) img = 2;
    return printed("mfjb_tb_%d.png", img);
}

// Follows tab_, not the answer that caused the reload: a task answer arriving on the activity tab
// redraws activity rows.
std::size_t RewardLayer::numberOfCellsInTableView(eng::TableView&) {
    if (tab_ == kTasks) return tasks_.taskInfoItems.size();
    if (tab_ == kActivities) return activities_.actInfoItems.size();
    return 0;
}

eng::RefPtr<eng::TableViewCell> RewardLayer::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    eng::RefPtr<eng::TableViewCell> cell = table.dequeueOrCreateCell();
    cell->setContentSize(kCell);
    // Another tab value has a row count of 0, so the second branch can stand for activities. An
    // index past the records gives no row, and the cell stays empty.
    eng::RefPtr<eng::Node> row = tab_ == kTasks ? taskTableCell(index) : actTableCell(index);
    if (row) cell->addChild(row);
    return cell;
}

eng::RefPtr<eng::Node> RewardLayer::rowBase() {
    return MyPixoUtils::add9ImageWithFrameName(nullptr, "hy_lb_db.png", {0, 0}, kRowBase, kRowInsets, kBottomLeft, 0,
                                               eng::kInvalidTag);
}

eng::RefPtr<eng::Node> RewardLayer::taskTableCell(std::size_t index) {
    if (index >= tasks_.taskInfoItems.size()) return nullptr;
    const TaskInfoItem& task = tasks_.taskInfoItems[index];
    eng::RefPtr<eng::Node> row = rowBase();
    if (!row) return nullptr;
    auto picture = MyPixoUtils::addImageWithFrameName(row.get(), getTaskImg(task.img), kPictureAt, kMiddleLeft, 1,
                                                      eng::kInvalidTag);
    // getTaskImg() already limits the number, so this second try is for a frame that could not be
    // found. It sits 2 lower, and the texts follow its position.
    if (!picture)
        picture =
            MyPixoUtils::addImageWithFrameName(row.get(), "mfjb_tb_1.png", {6, 50}, kMiddleLeft, 1, eng::kInvalidTag);
    const eng::Vec2 at = picture ? picture->getPosition() : kPictureAt;
    // The text starts 10 after the picture: at x 6 with a width of 80, that is 96. With no picture
    // the width counts as 0 and the text starts at 16.
    const float textX = at.x + (picture ? picture->getContentSize().width : 0) + 10;
    const std::string title = printed("%s(%d/%d)", task.name.c_str(), task.progress, task.need);
    MyPixoUtils::addLabel(row.get(), {textX, at.y + 4}, title, 22, kTitleBrown, kBottomLeft, eng::kInvalidTag, 1);
    if (!task.tip.empty())
        MyPixoUtils::addLabel(row.get(), {kTipX, at.y + 4}, task.tip, 22, kTitleBrown, kMiddleBottom, eng::kInvalidTag,
                              1);
    MyPixoUtils::addLabel(row.get(), {textX, at.y - 36}, task.info, 20, kGreyText, kBottomLeft, eng::kInvalidTag, 1);
    auto pressed = [this](eng::MenuItem* item) { itemMenuCallBack(item); };
    // A waiting award comes first, even if the task is also marked finished. The tag tells
    // itemMenuCallBack() what to do: row 3 gets 303, a collectable task of gridType 1 gets 400 and
    // carries no row, and an unfinished one of gridType 0 gets 350.
    if (task.canReceive == 1) {
        const bool draw = task.gridType == 1;
        rowButton(*row, draw ? kDrawLook : kCollectLook, pressed, draw ? kWealthDraw : kCollect + int(index));
    } else if (task.isFinish == 1) {
        MyPixoUtils::addImageWithFrameName(row.get(), "mfjb_s_bt_6a.png", kButtonAt, kMiddleRight, kMarkZ,
                                           eng::kInvalidTag);
    } else {
        rowButton(*row, kGoLook, pressed, kGo + task.gridType);
    }
    return row;
}

eng::RefPtr<eng::Node> RewardLayer::actTableCell(std::size_t index) {
    if (index >= activities_.actInfoItems.size()) return nullptr;
    const ActivityInfoItem& act = activities_.actInfoItems[index];
    eng::RefPtr<eng::Node> row = rowBase();
    if (!row) return nullptr;
    // This is the same local name that downActImgRsp() drops from the texture cache, so rows
    // rebuilt after the downloads read the picture again.
    auto picture = addFileOrFrame(row.get(), MyGameConfig::getLocalActImage(act.ID), "mfjb_tb_2.png", kPictureAt,
                                  kMiddleLeft, 1, eng::kInvalidTag);
    const float textX = kPictureAt.x + (picture ? picture->getContentSize().width : 0) + 10;
    MyPixoUtils::addLabel(row.get(), {textX, kPictureAt.y + 4}, act.title, 22, kActivityTitle, kBottomLeft,
                          eng::kInvalidTag, 1);
    // The two times are compared and shown as text, without parsing; equal ones mean that there is
    // no time limit.
    const std::string time = act.startTime == act.endTime ? std::string("活动时间:不限时")
                                                          : "活动时间:" + act.startTime + "至" + act.endTime;
    MyPixoUtils::addLabel(row.get(), {textX, kPictureAt.y - 16}, time, 16, kTitleBrown, kBottomLeft, eng::kInvalidTag,
                          1);
    MyPixoUtils::addLabel(row.get(), {textX, kPictureAt.y - 36}, act.info, 16, kGreyText, kBottomLeft, eng::kInvalidTag,
                          1);
    // State 3 changes the look alone: both buttons carry 450 + row, so a press opens the details
    // in either case.
    rowButton(
        *row, act.state == 3 ? kCollectLook : kDetailLook, [this](eng::MenuItem* item) { itemMenuCallBack(item); },
        kActivity + int(index));
    return row;
}

// Reads back the tags set by the row builders. The row is checked again because an answer may have
// replaced the records since it was drawn. Tag 302 collects task 2, while 351 to 399 match no
// branch.
void RewardLayer::itemMenuCallBack(eng::MenuItem* button) {
    if (!button) return;
    const int tag = button->getTag();
    if (tag >= kCollect && tag < kGo) {
        const std::size_t index = std::size_t(tag - kCollect);
        if (index < tasks_.taskInfoItems.size())
            MsgControl::getInstance()->receiveTaskAward(tasks_.taskInfoItems[index].ID, this,
                                                        &RewardLayer::rewardRspNotify);
    } else if (tag == kWealthDraw) {
        if (LobbyLayer* lobby = lobby_.get()) lobby->enterBCSLayer(1);
    } else if (tag == kGo) {
        EventController::getInstance()->enterMJGame();
    } else if (tag >= kActivity && tag < kActivity + 50) {
        const std::size_t index = std::size_t(tag - kActivity);
        if (index < activities_.actInfoItems.size()) openActDetail(activities_.actInfoItems[index].ID);
    }
}

void RewardLayer::openActDetail(int activityId) {
    if (LobbyLayer* lobby = lobby_.get()) lobby->enterActDetail(activityId);
}

// One handler serves the task, award and activity requests, and the message type decides which
// record is filled. An answer that does not parse, or is of another type, leaves before
// answerHandled().
void RewardLayer::rewardRspNotify(CCProtocol* message) {
    json::Owned json = parseAnswer(message);
    if (!json) return;
    const std::string& type = message->type();
    if (type == GetTaskInfoReq::kAnswer) {
        tasks_.decode(json.get());
        if (!tasks_.ok())
            toast(tasks_.emsg);
        else
            initTableView();
    } else if (type == ReceiveTaskAwardReq::kAnswer) {
        // After an accepted award the tasks are asked for again; the list is redrawn at once in
        // either case, before that new answer arrives.
        if (applyTaskAward(json.get())) updateRewardList();
        initTableView();
    } else if (type == GetActivityInfoReq::kAnswer) {
        activities_.decode(json.get());
        if (!activities_.ok()) {
            toast(activities_.emsg);
        } else {
            // The rows are drawn before the pictures are requested, so the texts do not wait for
            // the downloads.
            initTableView();
            downActImgReq();
        }
    } else {
        return;
    }
    answerHandled();
}

void RewardLayer::downActImgReq() {
    // Reset before the requests go out, because downActImgRsp() compares this count with the
    // number of activities to tell when the batch is complete.
    actCount_ = 0;
    for (const ActivityInfoItem& act : activities_.actInfoItems)
        HttpDownLoad::getInstance()->httpActImageReq(act.ID, act.icon, kHttpActPicture);
}

// Counts answers without reading them. With 3 activities the first two calls return and the third
// clears the cached pictures and redraws, so the list reloads once for the batch.
void RewardLayer::downActImgRsp(CCProtocol*) {
    ++actCount_;
    if (std::size_t(actCount_) < activities_.actInfoItems.size()) return;
    // The new pictures replace the cached ones under the same names.
    for (const ActivityInfoItem& act : activities_.actInfoItems)
        eng::TextureCache::instance().removeTexture(MyGameConfig::getLocalActImage(act.ID));
    initTableView();
}

bool RewardLayer::onTouchBegan(eng::Touch& touch) {
    if (eng::Scale9Sprite* frame = getContextSprite()) {
        const eng::Vec2 at = frame->convertToNodeSpace(touch.getLocation());
        for (eng::Node* child : frame->getChildren()) {
            const int tag = child->getTag();
            if (tag < 101 || tag > 500) continue;
            const eng::Rect own(child->getPosition().x - child->getAnchorPointInPoints().x,
                                child->getPosition().y - child->getAnchorPointInPoints().y,
                                child->getContentSize().width, child->getContentSize().height);
            if (own.contains(at)) touchedTag_ = tag;
        }
    }
    // The dialog covers the lobby: the lobby beneath never gets a touch.
    comSubLayer::onTouchBegan(touch);
    return true;
}

// Closes one level at a time: with activity details open, the first press closes those and the
// next one the dialog.
void RewardLayer::exitCallback(eng::Ref*) {
    LobbyLayer* lobby = lobby_.get();
    if (lobby && lobby->getActDetailLayer()) return lobby->closeActDetail();
    dismiss();
}

void RewardLayer::dismiss() {
    MsgControl::getInstance()->getEventNotifyCom();
    // A living lobby takes the dialog down itself; removeFromParent() is for a dialog whose lobby
    // is gone or was not given.
    if (LobbyLayer* lobby = lobby_.get()) return lobby->closeRewardLayer();
    removeFromParent();
}

} // namespace hall::rewards
