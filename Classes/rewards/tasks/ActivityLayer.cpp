// The older activity list.
#include "rewards/tasks/ActivityLayer.h"

#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/extras/GoldFallLayer.h"
#include "lobby/root/LobbyLayer.h"
#include "net/http/HttpDownLoad.h"
#include "net/hub/MsgControl.h"
#include "rewards/common/RewardFormats.h"
#include "rewards/common/RewardParts.h"
#include "utils/text/Printed.h"

#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

namespace hall::rewards {

// Opens a dialog, asks the server for the tasks and the activities, and fills a table as the
// answers arrive. activityRspNotify receives these two answers and the award answer, and tells
// them apart by message type. Each activity in a good answer also starts a picture request, whose
// reply redraws the table through downActImgRsp. The table is built on first need by
// initTableView, and later calls only reload it. The callbacks registered along the way are
// cancelled in the destructor.
eng::RefPtr<ActivityLayer> ActivityLayer::create() { return eng::make<ActivityLayer>(); }

// The hub and the downloader are shared objects holding callbacks to this layer, so each kind of
// request is cancelled here to keep a late reply from reaching a destroyed object.
ActivityLayer::~ActivityLayer() {
    MsgControl* hub = MsgControl::getInstance();
    hub->cancelGetActivityInfo(this, &ActivityLayer::activityRspNotify);
    hub->cancelGetTaskInfo(this, &ActivityLayer::activityRspNotify);
    hub->cancelReceiveTaskAward(this, &ActivityLayer::activityRspNotify);
    HttpDownLoad::getInstance()->clearImageCallback(this, &ActivityLayer::downActImgRsp);
}

bool ActivityLayer::init() {
    if (!Layer::init()) return false;
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile("reward_new_texture.plist");
    coverWithBacking(*this, kBoxBackingAlpha);
    // Registered before any request goes out, because the activity answer starts the picture
    // downloads that report here.
    HttpDownLoad::getInstance()->regImageCallback(this, &ActivityLayer::downActImgRsp);
    initActivityLayer();
    WaitingLayer::getInstance()->display();
    return true;
}

void ActivityLayer::initActivityLayer() {
    const eng::Size win = getContentSize();
    auto bg = addHalfGround(this, "dialog_bg.png", {win.width / 2, win.height / 2}, kBackground, 100);
    // Without the background no request is sent, as initTopMenu is reached only at the end.
    if (!bg) return;
    const eng::Size size = bg->getContentSize();
    MyPixoUtils::addMenu(
        bg.get(), {size.width - 8, size.height - 6}, "dialog_close_1.png", "dialog_close_2.png",
        [this](eng::MenuItem*) { dismiss(); }, kClose, kTopRight, 2);
    MyPixoUtils::addImageWithFrameName(bg.get(), "activity_title.png", {384, 404}, kMiddle, 101, kTitle);
    initTopMenu(0);
}

void ActivityLayer::initTopMenu(int) {
    // Asks only for the list that is still empty; with both filled it goes straight to the table.
    if (!tasks_.taskInfoItems.empty() && !activities_.actInfoItems.empty()) return initTableView();
    MsgControl* hub = MsgControl::getInstance();
    if (tasks_.taskInfoItems.empty()) hub->getTaskInfo(this, &ActivityLayer::activityRspNotify);
    if (activities_.actInfoItems.empty()) hub->getActivityInfo(this, &ActivityLayer::activityRspNotify);
}

void ActivityLayer::initTableView() {
    eng::Node* bg = getChildByTag(kBackground);
    if (!bg) return;
    auto* list = bg->getChildByTag<eng::TableView>(kList);
    // Looked up by tag so that repeated answers and pictures reuse one table instead of stacking
    // new ones.
    if (!list) {
        MyPixoUtils::addImageWithFrameName(bg, "tableview_by.png", {34, 375}, kBottomLeft, 102, eng::kInvalidTag);
        MyPixoUtils::addImageWithFrameName(bg, "tableview_by.png", {34, 16}, kBottomLeft, 102, eng::kInvalidTag);
        auto table = eng::TableView::create(this, {kRow.width, 355});
        table->setDirection(eng::ScrollView::Direction::Vertical);
        table->setTableDelegate(this);
        // The list spans y 20 to 375 (20 + 355), and the strips at 16 and 375 lie over its ends
        // with the higher z order 102.
        table->setPosition(34, 20);
        bg->addChild(table, 101, kList);
        list = table.get();
    }
    list->reloadData();
}

eng::RefPtr<eng::TableViewCell> ActivityLayer::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    eng::RefPtr<eng::TableViewCell> cell = table.dequeueOrCreateCell();
    cell->setTag(int(index) + kFirstRow);
    MyPixoUtils::addImageWithFrameName(cell.get(), "tableview_item_bg_1.png", {0, 0}, kBottomLeft, 0, eng::kInvalidTag);
    return cell;
}

// Several task ids share one picture, named after the first id of their range: 3 gives
// task_item_1.png. Id 41 borrows picture 38, and an id in no range, such as 35, uses its own
// number.
std::string ActivityLayer::getTaskImg(int id) {
    struct Range {
        int from, to, picture;
    };
    constexpr Range ranges[] = {{1, 4, 1},    {5, 8, 5},    {9, 11, 9},   {12, 14, 12}, {15, 17, 15},
                                {18, 20, 18}, {21, 23, 21}, {24, 26, 24}, {27, 28, 27}, {29, 30, 29},
                                {40, 40, 40}, {38, 39, 38}, {41, 41, 38}};
    int picture = id;
    for (const Range& r : ranges)
        if (id >= r.from && id <= r.to) {
            picture = r.picture;
            break;
        }
    return printed("task_item_%d.png", picture);
}

void ActivityLayer::activityRspNotify(CCProtocol* message) {
    json::Owned json = parseAnswer(message);
    if (!json) return;
    const std::string& type = message->type();
    if (type == GetActivityInfoReq::kAnswer) {
        activities_.decode(json.get());
        if (!activities_.ok()) {
            toast(activities_.emsg);
        } else {
            initTableView();
            for (const ActivityInfoItem& act : activities_.actInfoItems)
                HttpDownLoad::getInstance()->httpActImageReq(act.ID, act.icon, kHttpActPicture);
        }
    } else if (type == GetTaskInfoReq::kAnswer) {
        tasks_.decode(json.get());
        if (tasks_.ok()) initTableView();
    } else if (type == ReceiveTaskAwardReq::kAnswer) {
        // When applyTaskAward returns true the tasks are requested anew; until that answer comes,
        // the table is redrawn from the tasks already held.
        if (applyTaskAward(json.get())) MsgControl::getInstance()->getTaskInfo(this, &ActivityLayer::activityRspNotify);
        initTableView();
    } else {
        // Other message types leave before answerHandled, which runs only for the three handled
        // here.
        return;
    }
    answerHandled();
}

void ActivityLayer::downActImgRsp(CCProtocol*) { initTableView(); }

void ActivityLayer::itemMenuCallBack(eng::MenuItem*) {}

// The stack entry is popped by this layer's tag before removal, which may destroy the layer and so
// comes last.
void ActivityLayer::dismiss() {
    MsgControl::getInstance()->getEventNotifyCom();
    if (LobbyLayer* lobby = runningLobby()) lobby->popLayerStack(getTag());
    removeFromParent();
}

} // namespace hall::rewards
