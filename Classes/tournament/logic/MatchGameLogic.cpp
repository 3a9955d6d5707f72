// The tournament logic: its making on the hall's services, seats, my own state, the login and the connection.
#include "tournament/logic/MatchGameLogic.h"

#include <eng/scene/Director.h>

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "java/CppCallJava.h"
#include "net/hub/MsgControl.h"
#include "utils/text/Printed.h"

namespace hall::tournament {

namespace {

using mjtable::FailureDialog;
using mjtable::FailureExit;

constexpr FailureDialog kLoginFailureCodes[] = {
    {100, "game_network_account_not_found_tip", FailureExit::ReEntryLobby},
    {106, "game_login_fail_gold_little", FailureExit::BackToLobby},
    {110, "game_network_bind_room_tip", FailureExit::ReEntryLobby},
    {111, "game_network_fail_tip", FailureExit::BackToLobby},
};
const mjtable::FailureDialogTable kLoginFailures{kLoginFailureCodes,
                                                 {0, "game_login_fail", FailureExit::BackToLobby, true}};

// Where the tournament's hand differs from the two-player table's.
constexpr mahjong::HandRules kMatchHandRules{
    .tingMusic = "match_ting.mp3",
    .stopMusicBeforeTing = true,
    .drawnMusic = nullptr,
    .swapProp = false,
    .hideSpeakerOnMyTing = true,
    .seatsToPlayAtDeal = false,
    .trustSoundForAnyUser = true,
};

// The text takes exactly one string, the game's name that userInOtherGame passes to it.
constexpr const char* kOtherGameOpen = "您的%s游戏未结束，快去看看吧";

// The room values of the mirror: the current two-player room's, or the defaults without one.
mahjong::HandConfig roomHandConfig() {
    NormalRoomInfo* room = GameData::getInstance()->getCurNormalRoomInfo();
    if (!room) return mahjong::HandConfig{};
    // The constructor asks for these values once, so a later change of room does not reach the
    // mirror through this function.
    return mahjong::HandConfig{.fanGold = room->getBeilv(), .minFans = room->getQhf(), .doubleFactor = room->getJb()};
}

} // namespace

std::unique_ptr<MatchGameLogic> MatchGameLogic::create(MatchSceneView& scene) {
    Setup setup;
    setup.scene = &scene;
    setup.scheduler = &eng::Director::instance().getScheduler();
    setup.hub = MsgControl::getInstance();
    setup.transport = matchSocketTransport();
    // The session and the room's game id are handed over as functions and so are read afresh at
    // each use, while my user id below is copied once.
    setup.session = [] { return GameData::getInstance()->getSessionText(); };
    setup.text = [](const std::string& key) { return textFor(key); };
    setup.myUserId = static_cast<std::uint32_t>(UserData::getInstance()->getId());
    setup.roomGameId = [] { return GameData::getInstance()->getMatchRoomInfo().gameId; };
    setup.feeRule = [] {
        CppCallJava* java = CppCallJava::getInstance();
        return mjtable::FeeRule{.needSetFee = java->getNeedSetFee() != 0,
                                .needStringFee = java->getNeedStringFee() != 0};
    };
    setup.handConfig = roomHandConfig;
    // This pair links my balance with the hall's: takeMyBalance and loginSuccess write through the
    // first function, and refreashMyInfo reads back through the second.
    setup.myGold = [](std::int64_t gold, std::int32_t gems) {
        UserData::getInstance()->setGold(gold);
        UserData::getInstance()->setGem(gems);
    };
    setup.hallBalance = [] {
        UserData* user = UserData::getInstance();
        return std::pair<std::int64_t, std::int32_t>{user->getGold(), user->getGem()};
    };
    setup.finalAward = [](std::int32_t value) { GameData::getInstance()->setMatchFinalAward(value); };
    setup.roomEntered = [](std::int32_t gameId) { GameData::getInstance()->setCurRoomGameId(gameId); };
    return std::make_unique<MatchGameLogic>(std::move(setup));
}

// Members are built in the order the class declares them, not in the order of this list. The
// driver is given data_ and so has to stay declared after it.
MatchGameLogic::MatchGameLogic(Setup setup)
    : scene_(setup.scene), scheduler_(setup.scheduler), text_(std::move(setup.text)), fallbackUserId_(setup.myUserId),
      roomGameId_(std::move(setup.roomGameId)), feeRule_(std::move(setup.feeRule)), myGold_(std::move(setup.myGold)),
      hallBalance_(std::move(setup.hallBalance)), finalAward_(std::move(setup.finalAward)),
      roomEntered_(std::move(setup.roomEntered)),
      chat_(setup.chat ? std::move(setup.chat) : MatchChatDataMgr::create(mjtable::ChatTableKind::Tournament)),
      data_(setup.handConfig ? setup.handConfig() : mahjong::HandConfig{}), driver_(data_, *this, kMatchHandRules) {
    msg_ = eng::RefPtr<MatchGameMsg>(
        new MatchGameMsg(*this, setup.hub, std::move(setup.transport), std::move(setup.session)), eng::adopt);
    // Without a scheduler the sequencer, the deal and the heartbeat stay null, which is why the
    // methods below test heart_ before using it.
    if (!scheduler_) return;
    // The helpers get a function instead of a pointer because the table's views come and go with
    // the scene mode; each call asks for the current ones.
    auto table = [this] { return this->table(); };
    progress_ = std::make_unique<MatchGameProgress>(*scheduler_, *this, table);
    deal_ = std::make_unique<MatchPlayStartSendCard>(*scheduler_, *this, table);
    heart_ = std::make_unique<MatchGameHeart>(*scheduler_, *this);
}

MatchGameLogic::~MatchGameLogic() {
    // The three timed helpers refer to this object, so they go first, while all its members still
    // exist. The message node is reference counted and could outlive msg_, hence the explicit
    // close.
    heart_.reset();
    deal_.reset();
    progress_.reset();
    if (msg_) msg_->close();
}

MatchTableView* MatchGameLogic::table() const {
    // Outside the table mode the answer is null even if the scene has table views built, so
    // records that arrive then change only the data.
    return scene_ && scene_->getSceneMode() == MatchSceneMode::Table ? scene_->builtTable() : nullptr;
}

std::string MatchGameLogic::text(const std::string& key) const { return text_ ? text_(key) : key; }

void MatchGameLogic::showFailure(const mjtable::FailureDialogTable& table, int code) {
    if (scene_) mjtable::showFailureDialog(*scene_, table, code, [this](const std::string& key) { return text(key); });
}

std::uint32_t MatchGameLogic::myUserId() const {
    // A user id of 0 means that no login record has come yet; until then the id from the setup
    // stands in.
    return myInfo_.userId != 0 ? static_cast<std::uint32_t>(myInfo_.userId) : fallbackUserId_;
}

// --- seats ---

int MatchGameLogic::getViewIdByChairId(int chair) const {
    if (!seats_.isChair(chair)) return -1;
    // At an empty desk there is nobody to measure from, so each chair counts as its own view.
    if (players_.empty()) return chair;
    // Any player seen from his view tells where I sit.
    const MatchPlayerInfo& any = players_.begin()->second;
    // The distance between two chairs equals the distance between their views. With two seats and
    // a player on chair 1 at view 0, chair 0 gives (0 - 1 + 0) % 2 = -1, and adding 2 before the
    // second % turns it into view 1. Without that addition the result could be negative.
    return ((chair - any.chair + any.view) % mahjong::kSeats + mahjong::kSeats) % mahjong::kSeats;
}

int MatchGameLogic::getMyChairID() const {
    const int chair = getChairIdByUserId(static_cast<std::int32_t>(myUserId()));
    // A caller that must tell a real chair 0 from not sitting at all has to ask isUserOnDesk.
    return chair < 0 ? 0 : chair;
}

int MatchGameLogic::getChairIdByUserId(std::int32_t userId) const {
    for (const auto& [chair, player] : players_)
        if (player.userId == userId) return chair;
    return -1;
}

int MatchGameLogic::getViewIdByUserId(std::int32_t userId) const {
    for (const auto& [chair, player] : players_)
        if (player.userId == userId) return player.view;
    return -1;
}

const MatchPlayerInfo* MatchGameLogic::getUserInfoByViewId(int view) const {
    for (const auto& [chair, player] : players_)
        if (player.view == view) return &player;
    return nullptr;
}

const MatchPlayerInfo* MatchGameLogic::getUserInfoByChairId(int chair) const {
    auto found = players_.find(chair);
    return found == players_.end() ? nullptr : &found->second;
}

bool MatchGameLogic::isViewIDZhunBei(int view) const {
    const MatchPlayerInfo* player = getUserInfoByViewId(view);
    return player && player->status == USER_STATUS::Ready;
}

// --- my state ---

void MatchGameLogic::takeMyBalance(std::int64_t gold, std::int32_t gems) {
    myInfo_.gold = gold;
    myInfo_.gems = gems;
    // The hall's copy is updated together with mine, so the two do not drift apart.
    if (myGold_) myGold_(gold, gems);
}

void MatchGameLogic::refreashMyInfo() {
    if (!hallBalance_) return;
    // Here the values flow the other way, from the hall to me, so myGold_ is not called.
    const auto [gold, gems] = hallBalance_();
    myInfo_.gold = gold;
    myInfo_.gems = gems;
}

// The flag counts only while a hand is being played, so one left over from a finished hand has no
// effect.
bool MatchGameLogic::isMeTingStatus() const { return status_ == MatchGameStatus::kPlaying && data_.tingFlag[0] != 0; }

bool MatchGameLogic::isSpeakerCanDisplay() const {
    return !isMeTingStatus() && data_.displayMode != mahjong::OpponentDisplay::XRay;
}

std::int32_t MatchGameLogic::getMatchStartGold(int view) const {
    // The view is used as an index into an array of two, so any other value has to be turned away
    // first.
    return view == 0 || view == 1 ? startChips_[static_cast<std::size_t>(view)] : 0;
}

void MatchGameLogic::clearMatchStartGold() {
    startChips_ = {};
    // The mode goes off together with the amounts, so isHaveMatchStartGold does not report chips
    // that are already cleared.
    startChipMode_ = false;
}

void MatchGameLogic::clearGameData() {
    // Only the players and prize items go; the ladder, the offers, the props and my own record
    // stay.
    players_.clear();
    prizeItems_.clear();
}

bool MatchGameLogic::isHaveBigFanType(int fanType) {
    constexpr int kFirstBig = 11;
    constexpr int kLastBig = 58;
    // The range holds 48 types and the four exceptions leave 44: 11 and 58 pass, while 15 and 59
    // do not.
    if (fanType < kFirstBig || fanType > kLastBig) return false;
    return fanType != 15 && fanType != 19 && fanType != 20 && fanType != 25;
}

// --- login and the connection ---

void MatchGameLogic::loginGame() {
    // Without a scene no login is sent; without a source for the room's game id, 0 is sent.
    if (scene_) msg_->sendLoginMsg(roomGameId_ ? roomGameId_() : 0);
}

void MatchGameLogic::loginSuccess(const LoginSuccess& record) {
    // The whole record is replaced, and from here on myUserId answers with the id it carries, if
    // that is not 0.
    myInfo_ = record;
    if (myGold_) myGold_(record.gold, record.gems);
}

void MatchGameLogic::loginFaild(const LoginFailed& record) {
    scene_->loadingDismiss();
    showFailure(kLoginFailures, record.value);
}

void MatchGameLogic::loginFinished(const LoginFinished& record) {
    if (roomEntered_) roomEntered_(record.value);
    if (heart_) heart_->start();
    scene_->loadingDismiss();
    loginFinish_ = true;
    // The flag comes from gameDeskInfoMsg, so the dialog appears only if the desk record arrived
    // before this one; a later record sets the flag but opens nothing here.
    if (scene_->getSceneMode() == MatchSceneMode::Hall && entryGamePlaying_) scene_->hallDisplayGamePlayingDialog();
}

void MatchGameLogic::gameRoomConfigData(const RoomConfig& record) {
    roomConfig_ = record;
    configOk_ = true;
}

void MatchGameLogic::gameDeskInfoMsg(const DeskInfo& record) {
    // 0 means that no hand is running, and any other value counts as playing. The flag for the
    // dialog is set but not taken back here, so a 0 leaves an earlier one standing.
    if (record.value == 0) {
        status_ = MatchGameStatus::kWaiting;
        return;
    }
    status_ = MatchGameStatus::kPlaying;
    if (scene_->getSceneMode() == MatchSceneMode::Hall) entryGamePlaying_ = true;
}

void MatchGameLogic::receiveHeart() {
    if (heart_) heart_->receiveHeart();
}

void MatchGameLogic::connectionLost() {
    // The heartbeat stops before the dialog opens, so it does not go on running behind it.
    if (heart_) heart_->stop();
    if (scene_) scene_->displayGameBackDialog(text("game_network_fail_tip"));
}

void MatchGameLogic::connectError(const ConnectError& record) {
    // Returning this early also leaves the heartbeat and the loading display untouched.
    if (msg_->getLeaveFlag()) return; // I am leaving: the connection is expected to go
    if (heart_) heart_->stop();
    scene_->loadingDismiss();
    showFailure(mjtable::kConnectFailures, record.value);
}

void MatchGameLogic::loginOtherPlace(const LoginOtherPlace& record) {
    // A record that names another user is ignored.
    if (isMe(record.userId)) scene_->displayExitAllDialog(record.text);
}

void MatchGameLogic::userInOtherGame(const UserInOtherGame& record) {
    // The record is stored first, so getUserInOtherGameInfo already returns it when the scene
    // opens the dialog.
    otherGame_ = record;
    scene_->displayInOtherGameDialog(printed(kOtherGameOpen, record.name.c_str()));
}

} // namespace hall::tournament
