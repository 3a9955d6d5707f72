// The Sichuan table layer's table information (compass, turn clock, room, wall), direction picture, dice and the
// tips of the hand's end: built under their tags, cleared with the hand, and handed the logic's calls.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/effects/XLCHDiceAnima.h"
#include "sichuan/view/info/XLCHDeskInfo.h"
#include "sichuan/view/info/XLCHGamePlayInfo.h"
#include "sichuan/view/info/XLCHGamePlayTip.h"
#include "sichuan/view/info/XLCHGameTask.h"

namespace hall::sichuan {

// Gives the logic one narrow call for each change of the table's information and passes it to the
// child that shows it. The children are made once in initInfoViews and found by tag on every call,
// so a call for a child that is not there is simply dropped. Seats are named by view here, not by
// chair, and apart from the banker's seat, which the information panel asks for itself, values are
// pushed in as arguments.
XLCHGamePlayInfo* XLCHGameLayer::getXLCHGamePlayInfo() const { return child<XLCHGamePlayInfo>(TableTag::PlayInfo); }
XLCHDeskInfo* XLCHGameLayer::getXLCHDeskInfo() const { return child<XLCHDeskInfo>(TableTag::DeskInfo); }
XLCHDiceAnima* XLCHGameLayer::getDiceAnima() const { return child<XLCHDiceAnima>(TableTag::Dice); }
XLCHGamePlayTip* XLCHGameLayer::getXLCHGamePlayTip() const { return child<XLCHGamePlayTip>(TableTag::PlayTip); }
XLCHGamePlayOutCardTip* XLCHGameLayer::getXLCHGamePlayOutCardTip() const {
    return child<XLCHGamePlayOutCardTip>(TableTag::OutCardTip);
}
XLCHGameTask* XLCHGameLayer::getXLCHGameTask() const { return child<XLCHGameTask>(TableTag::Task); }

void XLCHGameLayer::initInfoViews() {
    if (auto* info = addTableChild(XLCHGamePlayInfo::create(), TableTag::PlayInfo, TableZ::PlayInfo))
        info->setBankerView([this] { return logic_ ? logic_->getGameLogicData().bankerView : 0; });
    if (auto* direction = addTableChild(XLCHDeskInfo::create(), TableTag::DeskInfo, TableZ::DeskInfo))
        direction->setParentLayer(this);
    if (auto* dice = addTableChild(XLCHDiceAnima::create(), TableTag::Dice, TableZ::Dice)) dice->setParentLayer(this);
    addTableChild(XLCHGamePlayTip::create(), TableTag::PlayTip, TableZ::PlayTip);
    addTableChild(XLCHGamePlayOutCardTip::create(), TableTag::OutCardTip, TableZ::OutCardTip);
    if (auto* task = addTableChild(XLCHGameTask::create(), TableTag::Task, TableZ::Task)) task->setParentLayer(this);
}

void XLCHGameLayer::clearInfoViews() {
    if (auto* info = getXLCHGamePlayInfo()) info->clear();
    if (auto* tip = getXLCHGamePlayTip()) tip->clear();
    // Goes through the public call, so the discard tip is cleared the same way here as when it is
    // cleared alone in the middle of a hand.
    outCardTipClear();
    if (auto* task = getXLCHGameTask()) task->clear();
}

void XLCHGameLayer::infoSetRoomInfo() {
    if (auto* info = getXLCHGamePlayInfo()) info->setRoomInfo();
}

void XLCHGameLayer::infoDimRoomInfo() {
    if (auto* info = getXLCHGamePlayInfo()) info->changeRoomInfoStatus(true);
}

// Takes the whole number of tiles left, where infoReduceCards takes a difference: after a call
// with 55 here, one drawn tile is reported there as 1, not as 54. This layer keeps no count of its
// own.
void XLCHGameLayer::infoSetRemainCards(int count) {
    if (auto* info = getXLCHGamePlayInfo()) info->setRemainCardsNum(count);
}

void XLCHGameLayer::infoReduceCards(int count) {
    if (auto* info = getXLCHGamePlayInfo()) info->reduceCardsNum(count);
}

void XLCHGameLayer::infoSetPlayerTime(int view, int seconds) {
    if (auto* info = getXLCHGamePlayInfo()) info->setPlayerTime(view, seconds);
}

void XLCHGameLayer::infoClearPlayerTime() {
    if (auto* info = getXLCHGamePlayInfo()) info->clearPlayerTime();
}

void XLCHGameLayer::infoSetCurTime(int seconds) {
    if (auto* info = getXLCHGamePlayInfo()) info->setCurTime(seconds);
}

void XLCHGameLayer::infoSetPlayAudio(bool on) {
    // The panel's setter takes a number, so the flag is turned into 1 for on and 0 for off.
    if (auto* info = getXLCHGamePlayInfo()) info->setisPlayAudio(on ? 1 : 0);
}

void XLCHGameLayer::directionTurnTo(int view) {
    if (auto* direction = getXLCHDeskInfo()) direction->updateDirectionInfo(view);
}

void XLCHGameLayer::outCardTipClear() {
    if (auto* tip = getXLCHGamePlayOutCardTip()) tip->clear();
}

void XLCHGameLayer::playTipEnd() {
    // This is the PlayTip child; outCardTipClear works on the separate OutCardTip child and leaves
    // this one alone.
    if (auto* tip = getXLCHGamePlayTip()) tip->gameEndTip();
}

void XLCHGameLayer::diceThrow(std::int32_t first, std::int32_t second) {
    if (auto* dice = getDiceAnima()) dice->throwDiceStart(first, second);
}

void XLCHGameLayer::taskSetInfo(const MSG_S_TempTask& task) {
    if (auto* banner = getXLCHGameTask()) banner->setTaskInfo(task);
}

// Expects a view, so a caller that has a chair must convert it first, as huAnimaStart does with
// getViewIdByChairId.
void XLCHGameLayer::taskSetFinished(int view) {
    if (auto* banner = getXLCHGameTask()) banner->setFinishPlayer(view);
}

} // namespace hall::sichuan
