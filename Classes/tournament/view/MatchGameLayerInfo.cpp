// The tournament table layer's share of the table's display around the middle of the table: the grade panel, the
// dragon banner and the desk menu; the centre panel with the turn clock and the wall; the seat badges; the banners
// (match start, fan summary, drawn hand) and the starting chips.
#include "tournament/view/MatchGameLayer.h"

#include "tournament/logic/MatchGameLogic.h"
#include "tournament/view/info/MatchDeskInfo.h"
#include "tournament/view/info/MatchDeskLong.h"
#include "tournament/view/info/MatchDeskMenu.h"
#include "tournament/view/info/MatchPlayInfo.h"
#include "tournament/view/info/MatchPlayStartGold.h"
#include "tournament/view/info/MatchPlayStatus.h"
#include "tournament/view/info/MatchPlayTip.h"

namespace hall::tournament {

namespace {
int zOf(MatchZ z) { return static_cast<int>(z); }
} // namespace

void MatchGameLayer::initInfoViews() {
    if (MatchDeskInfo* desk = addTableChild(MatchDeskInfo::create(), MatchTag::DeskInfo, zOf(MatchZ::DeskInfo))) {
        desk->setParentLayer(this);
        desk->setGameLogic(logic_);
    }
    addTableChild(MatchDeskLong::create(), MatchTag::DeskLong, zOf(MatchZ::DeskLong));
    if (MatchPlayStartGold* chips =
            addTableChild(MatchPlayStartGold::create(), MatchTag::PlayStartGold, zOf(MatchZ::PlayStartGold))) {
        chips->setParentLayer(this);
        chips->setGameLogic(logic_);
    }
    if (MatchPlayInfo* info = addTableChild(MatchPlayInfo::create(), MatchTag::PlayInfo, zOf(MatchZ::PlayInfo)))
        info->setGameLogic(logic_);
    if (MatchPlayStatus* status =
            addTableChild(MatchPlayStatus::create(), MatchTag::PlayStatus, zOf(MatchZ::PlayStatus)))
        status->setParentLayer(this);
    if (MatchPlayTip* tip = addTableChild(MatchPlayTip::create(), MatchTag::PlayTip, zOf(MatchZ::PlayTip))) {
        tip->setParentLayer(this);
        tip->setGameLogic(logic_);
    }
}

void MatchGameLayer::initDeskMenu() {
    if (MatchDeskMenu* menu = addTableChild(MatchDeskMenu::create(), MatchTag::DeskMenu, zOf(MatchZ::DeskMenu)))
        menu->setParentLayer(this);
}

void MatchGameLayer::clearDeskViews() {
    if (MatchDeskLong* banner = getDeskLong()) banner->clear();
    if (MatchDeskInfo* desk = getDeskInfo()) desk->clear();
    if (logic_ && logic_->getPlayStartSendCard()) logic_->getPlayStartSendCard()->clear();
}

void MatchGameLayer::clearInfoViews() {
    if (MatchPlayInfo* info = getPlayInfo()) info->clear();
    if (MatchPlayStatus* status = getPlayStatus()) status->clear();
    if (MatchPlayTip* tip = getPlayTip()) tip->clear();
}

MatchDeskInfo* MatchGameLayer::getDeskInfo() const { return child<MatchDeskInfo>(MatchTag::DeskInfo); }
MatchDeskLong* MatchGameLayer::getDeskLong() const { return child<MatchDeskLong>(MatchTag::DeskLong); }
MatchDeskMenu* MatchGameLayer::getDeskMenu() const { return child<MatchDeskMenu>(MatchTag::DeskMenu); }
MatchPlayInfo* MatchGameLayer::getPlayInfo() const { return child<MatchPlayInfo>(MatchTag::PlayInfo); }
MatchPlayStatus* MatchGameLayer::getPlayStatus() const { return child<MatchPlayStatus>(MatchTag::PlayStatus); }
MatchPlayTip* MatchGameLayer::getPlayTip() const { return child<MatchPlayTip>(MatchTag::PlayTip); }
MatchPlayStartGold* MatchGameLayer::getPlayStartGold() const {
    return child<MatchPlayStartGold>(MatchTag::PlayStartGold);
}
// The waiting panel, the loudspeaker ticker and the chat are never placed on this table: their getters find
// nothing.
eng::Node* MatchGameLayer::getPlayWait() const { return child(MatchTag::PlayWait); }
eng::Node* MatchGameLayer::getSpeaker() const { return child(MatchTag::Speaker); }
eng::Node* MatchGameLayer::getChatLayer() const { return child(MatchTag::ChatLayer); }

// The centre panel is the two-player one with this table's plate: the hand's calls reach it as they reach that.
mahjong::MJGamePlayInfo* MatchGameLayer::getMJGamePlayInfo() const { return getPlayInfo(); }

// --- the badges: only the double counts are kept; the flowers and the wins in a row show nothing here ---

void MatchGameLayer::statusSetDouble(int view, std::int32_t doubles) {
    if (MatchPlayStatus* status = getPlayStatus()) status->setJiaBeiNum(view, doubles);
}
void MatchGameLayer::statusSetFlowers(int /*view*/) {}
eng::Vec2 MatchGameLayer::nextFlowerPoint(int view) const {
    if (MatchPlayStatus* status = getPlayStatus()) return status->getNextFlowerPoint(view);
    return {visible_.width / 2, visible_.height / 2};
}
void MatchGameLayer::statusDisplayStreak() {}

// --- the banners and the starting chips ---

void MatchGameLayer::tipMatchStart() {
    if (MatchPlayTip* tip = getPlayTip()) tip->matchStartTip();
}
void MatchGameLayer::tipFanSummary() {
    if (MatchPlayTip* tip = getPlayTip()) tip->gameEndFanTypeTip();
}
void MatchGameLayer::playTipDrawnHand() {
    if (MatchPlayTip* tip = getPlayTip()) tip->gameEndLiuJuTip();
}
void MatchGameLayer::startChipsShow() {
    if (MatchPlayStartGold* chips = getPlayStartGold()) chips->start();
}

} // namespace hall::tournament
