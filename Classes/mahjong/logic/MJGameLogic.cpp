// The two-player game logic: the singleton, seats, the login and the connection, and the handlers of the hand.
#include "mahjong/logic/MJGameLogic.h"

#include <eng/scene/Director.h>

#include <cstdio>
#include <cstdlib>

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "java/CppCallJava.h"
#include "mahjong/rules/MJCard.h"
#include "net/hub/MsgControl.h"

namespace hall::mahjong {

namespace {

// The holder is a function-local static, so it is created empty on the first call. It is returned
// by reference so that getInstance can fill it and desInstance can empty it again.
std::unique_ptr<MJGameLogic>& instance() {
    static std::unique_ptr<MJGameLogic> logic;
    return logic;
}

// The room values of the hand model: fixed offline or without a room record, else the room's.
HandConfig roomConfig(bool offline) {
    // This runs from the constructor's initialiser list, and again from loginFinished after a
    // private room's record has been edited, so the values are read from the room at each call and
    // not cached here.
    NormalRoomInfo* room = GameData::getInstance()->getCurNormalRoomInfo();
    if (offline || !room) return HandConfig{};
    return HandConfig{.fanGold = room->getBeilv(), .minFans = room->getQhf(), .doubleFactor = room->getJb()};
}

const char* const kMusicTable = "gamebg.mp3";

using mjtable::FailureDialog;
using mjtable::FailureExit;

// Each row pairs a value of the login-failed record with the text key to show and the place the
// player goes to afterwards. loginFaild passes the record's value in unchanged.
constexpr FailureDialog kLoginFailureCodes[] = {
    {100, "game_network_account_not_found_tip", FailureExit::ReEntryLobby},
    {106, "game_login_fail_gold_little", FailureExit::BackToLobby},
    {109, "siRenRoomId_full_tip", FailureExit::BackToLobby},
    {110, "game_network_bind_room_tip", FailureExit::ReEntryLobby},
    {111, "game_network_fail_tip", FailureExit::BackToLobby},
    {113, "gameInvite_fail_tip", FailureExit::BackToLobby},
    {114, "siRenRoomId_noExist_tip", FailureExit::BackToLobby},
};
const mjtable::FailureDialogTable kLoginFailures{kLoginFailureCodes,
                                                 {0, "game_login_fail", FailureExit::BackToLobby, true}};

} // namespace

// The offline flag and the user id are read once, here, and stay with the instance. The session,
// the text and the fee rule are callbacks, read again whenever they are called. No view is given,
// so the sequencer, the deal and the heartbeat do not exist until setView is called.
MJGameLogic* MJGameLogic::getInstance() {
    if (!instance()) {
        Setup setup;
        setup.scheduler = &eng::Director::instance().getScheduler();
        setup.hub = MsgControl::getInstance();
        setup.transport = socketGameTransport();
        setup.session = [] { return GameData::getInstance()->getSessionText(); };
        setup.text = [](const std::string& key) { return textFor(key); };
        setup.offline = GameData::getInstance()->getOffLine();
        setup.myUserId = UserData::getInstance()->getId();
        setup.feeRule = [] {
            CppCallJava* java = CppCallJava::getInstance();
            return FeeRule{.needSetFee = java->getNeedSetFee() != 0, .needStringFee = java->getNeedStringFee() != 0};
        };
        instance() = std::make_unique<MJGameLogic>(std::move(setup));
    }
    return instance().get();
}

// Destroys the logic and what it owns, so a pointer taken earlier from getInstance must not be
// used after this. The next getInstance call builds a new logic and reads the offline flag and
// user id again.
void MJGameLogic::desInstance() { instance().reset(); }

// Members are initialised in the order the class declares them, not the order written here. data_
// must stay declared before driver_, because the driver is built on it.
MJGameLogic::MJGameLogic(Setup setup)
    : scheduler_(setup.scheduler), text_(std::move(setup.text)), offline_(setup.offline),
      fallbackUserId_(setup.myUserId), feeRule_(std::move(setup.feeRule)),
      chat_(setup.chat ? std::move(setup.chat) : MJTableChat::create(mjtable::ChatTableKind::TwoPlayer)),
      data_(roomConfig(setup.offline)), driver_(data_, *this) {
    // The message node is made in the body, not in the initialiser list, because it receives *this
    // and by now all the other members are constructed.
    msg_ = eng::RefPtr<MJGameMsg>(new MJGameMsg(*this, setup.hub, std::move(setup.transport), std::move(setup.session)),
                                  eng::adopt);
    // The view comes last: the heartbeat built in setView sends through msg_, which must exist by
    // then.
    if (setup.view) setView(setup.view);
}

// The three objects that run on the scheduler go first, while the view pointer, the message node
// and the hand model they work with are still there. The node is closed last, before the members
// themselves are destroyed.
MJGameLogic::~MJGameLogic() {
    heart_.reset();
    deal_.reset();
    progress_.reset();
    if (msg_) msg_->close();
}

// The sequencer and the deal take the view by reference when they are built, so binding another
// view means building them anew. Without a scheduler none of the timed objects is made.
void MJGameLogic::setView(MJTableView* view) {
    view_ = view;
    driver_.setView(view);
    wealth_.setView(view);
    if (!view_ || !scheduler_) return;
    progress_ = std::make_unique<MJGameProgress>(*scheduler_, *this, *view_);
    deal_ = std::make_unique<MJGameStartSendCard>(*scheduler_, *this, *view_);
    // Offline there is no server to ping, so heart_ stays null. That is why the code that starts,
    // stops or feeds it tests the pointer first.
    if (!offline_)
        heart_ = std::make_unique<table::Heartbeat>(
            *scheduler_, [this] { msg_->sendHeartMsg(); },
            [this] { view_->displayGameBackDialog(text("game_network_fail_tip")); });
}

// Needs a bound view, since view_ is dereferenced without a test. Text keys are resolved through
// text(), so a logic without a text table shows the keys themselves.
void MJGameLogic::showFailure(const mjtable::FailureDialogTable& table, int code) {
    mjtable::showFailureDialog(*view_, table, code, [this](const std::string& key) { return text(key); });
}

std::string MJGameLogic::text(const std::string& key) const { return text_ ? text_(key) : key; }

bool MJGameLogic::isPrivateRoom() const { return GameData::getInstance()->getIsSiRenRoom(); }

// The id of the login-success record wins as soon as it is non-zero. Until then the id given at
// construction is used, so records that arrive before the login can still be recognised as mine.
std::uint32_t MJGameLogic::myUserId() const {
    return myInfo_.userId != 0 ? static_cast<std::uint32_t>(myInfo_.userId) : fallbackUserId_;
}

// --- seats ---

int MJGameLogic::getViewIdByChairId(int chair) const {
    // With nobody seated there is no reference, so the chair number itself is the view: chair 0
    // gives view 0 and chair 1 gives view 1.
    if (players_.empty()) return chair & 1;
    const PlayerInfo& first = players_.begin()->second;
    // The first seated player fixes the rotation between chairs and views. If that player has
    // chair 1 and view 0, chair 0 gives (0 + 0 - 1) % 2 = -1, and adding 2 before the second
    // remainder turns it into view 1.
    return ((chair + first.view - first.chair) % 2 + 2) % 2;
}

int MJGameLogic::getViewIdByUserId(std::int32_t userId) const {
    for (const auto& [chair, player] : players_)
        if (player.userId == userId) return player.view;
    return -1;
}

int MJGameLogic::getChairIdByUserId(std::int32_t userId) const {
    for (const auto& [chair, player] : players_)
        if (player.userId == userId) return chair;
    return -1;
}

int MJGameLogic::getMyChairID() const {
    int chair = getChairIdByUserId(static_cast<std::int32_t>(myUserId()));
    return chair < 0 ? 0 : chair;
}

// The pointer leads into players_, so it holds only until that player leaves or the table is
// cleared. Null means nobody has this view.
const PlayerInfo* MJGameLogic::getUserInfoByViewId(int view) const {
    for (const auto& [chair, player] : players_)
        if (player.view == view) return &player;
    return nullptr;
}

const PlayerInfo* MJGameLogic::getUserInfoByChairId(int chair) const {
    auto found = players_.find(chair);
    return found == players_.end() ? nullptr : &found->second;
}

bool MJGameLogic::isUserOnDesk(std::int32_t userId) const { return getChairIdByUserId(userId) >= 0; }

// An empty seat counts as not ready.
bool MJGameLogic::isViewIDZhunBei(int view) const {
    const PlayerInfo* player = getUserInfoByViewId(view);
    return player && player->status == USER_STATUS::Ready;
}

bool MJGameLogic::isCanProvideStatus() const { return status_ != kPlaying && isViewIDZhunBei(0) && !isViewIDOnDesk(1); }

// The ting flag stays set after a hand ends and is cleared when the next one is set up, so the
// playing status has to be tested as well.
bool MJGameLogic::isMeTingStatus() const { return status_ == kPlaying && data_.tingFlag[0] != 0; }

bool MJGameLogic::isPrivateRoomOwner() const {
    return isPrivateRoom() && static_cast<std::int64_t>(UserData::getInstance()->getId()) == privateRoom_.ownerId;
}

bool MJGameLogic::isSpeakerCanDisplay() const {
    return !isMeTingStatus() && data_.displayMode != OpponentDisplay::XRay;
}

// Online the answer is no until the room configuration has arrived, because the minimum is not
// known before that.
bool MJGameLogic::isMyGoldCanZhunBei() const {
    if (offline_) return true;
    return roomConfig_ && myInfo_.gold >= static_cast<std::int64_t>(roomConfig_->minReadyGold);
}

// The index is checked for offline play too, and an index out of range gives 0. Online the table
// starts filled with zeros, so every pattern is worth 0 until the pattern values arrive.
int MJGameLogic::getBeiShuByFanType(int index) const {
    if (index < 0 || index >= static_cast<int>(patternValues_.size())) return 0;
    if (offline_) return static_cast<std::uint8_t>(MJCard::getFanTypeBeiShu(index));
    return patternValues_[static_cast<std::size_t>(index)];
}

// --- login and the connection ---

void MJGameLogic::loginGame() {
    if (!view_) return;
    GameData* game = GameData::getInstance();
    LoginTarget target{.gameId = game->getEnterGameID(), .inviteId = game->getInviteId()};
    // The order of the tests is the priority: a private room wins over an invitation, and an
    // invitation over quick start. An invitation also goes out through its own request.
    if (game->getIsSiRenRoom()) {
        target.kind = LoginTarget::PrivateRoom;
        target.privateGameId = game->getSiRenRoomId();
        msg_->sendLoginMsg(target);
    } else if (game->getInviteGame()) {
        target.kind = LoginTarget::Invitation;
        msg_->sendInviteLoginMsg(target);
    } else {
        target.kind = game->getQuickStart() ? LoginTarget::QuickStart : LoginTarget::Normal;
        msg_->sendLoginMsg(target);
    }
}

void MJGameLogic::loginSuccess(const LoginSuccess& record) {
    // Stored first, because from here on myUserId() answers with the id of this record. Offline,
    // the hall's own gems and gold are left untouched.
    myInfo_ = record;
    if (!offline_) {
        UserData::getInstance()->setGem(record.gems);
        UserData::getInstance()->setGold(record.gold);
    }
    msg_->setLoginFlag(true);
}

void MJGameLogic::loginFaild(const LoginFailed& record) {
    view_->loadingDismiss();
    showFailure(kLoginFailures, record.value);
}

void MJGameLogic::setPrivateGameData(const PrivateRoomData& record) {
    // Kept beyond this call: loginFinished takes the multiplier from it, jieSanSiRenRoom the room
    // id and isPrivateRoomOwner the owner.
    privateRoom_ = record;
    view_->roomSetId(record.roomId);
    view_->roomSetWinLoss(0);
    bool owner = isMyRecord(record.ownerId);
    // The owner sees the cap as sent, the guest sees it less the offset. With a cap of 5000 and an
    // offset of 200 the owner gets 5000 and the guest 4800. Both values are widened to 64 bits
    // before the subtraction, so it cannot overflow.
    std::int64_t cap = owner
                           ? record.winLossCap
                           : static_cast<std::int64_t>(record.winLossCap) - static_cast<std::int64_t>(record.capOffset);
    view_->roomSetCap(cap);
}

void MJGameLogic::loginFinished(const LoginFinished& record) {
    GameData* game = GameData::getInstance();
    game->setCurRoomGameId(record.value);
    Settings::getInstance()->setEnteredGameId(record.value);
    NormalRoomInfo* room = game->getCurNormalRoomInfo();
    if (isPrivateRoom() && room) {
        // Beilv must be written before roomConfig() reads the room again, or the hand model would
        // be given the old gold per fan. Jb is still the old value in that read, so the double
        // factor is set separately after it.
        room->setBeilv(privateRoom_.multiplier);
        data_.initGameConfigData(roomConfig(offline_));
        room->setJb(privateRoom_.multiplier);
        data_.setDoubleFactor(privateRoom_.multiplier);
    }
    if (heart_) heart_->start();
    view_->loadingDismiss();
    view_->playMusic(kMusicTable);
    view_->infoSetRoomInfo(room ? room->getLevel() : 0);
    // Online the table gets me ready by itself; offline I press ready, which also tells the lobby of the game.
    if (status_ == kWaiting && offline_) {
        view_->waitInitStatus(WaitState::kReady, false);
    } else if (status_ == kWaiting) {
        // Sent only while the table is waiting. If a desk record has already set the status to
        // playing, neither branch runs and no ready request goes out.
        sendReady();
        view_->waitInitStatus(WaitState::kNone, true);
    }
    loginFinish_ = true;
    msg_->sendProvideUserMsg();
}

void MJGameLogic::receiveHeart() {
    if (heart_) heart_->receiveHeart();
}

void MJGameLogic::connectError(const ConnectError& record) {
    if (msg_->getLeaveFlag()) return;
    // Stopped before the dialog opens, so that the heartbeat does not report the same lost
    // connection again.
    if (heart_) heart_->stop();
    view_->loadingDismiss();
    showFailure(mjtable::kConnectFailures, record.value);
}

void MJGameLogic::loginOtherPlace(const LoginOtherPlace& record) {
    if (isMyRecord(record.userId)) view_->displayExitAllDialog(record.text);
}

void MJGameLogic::userInOtherGame(const UserInOtherGame& record) {
    otherGame_ = record;
    std::string format = "您的%s游戏未结束，快去看看吧";
    std::string shown = format;
    // The name is put in by position, not through a printf-style call, so a percent sign inside it
    // has no special meaning. Without a placeholder the text is shown as it stands.
    if (auto at = format.find("%s"); at != std::string::npos) shown = format.replace(at, 2, record.name);
    view_->displayInOtherGameDialog(shown);
}

// --- seats and tables ---

void MJGameLogic::sendReady() { msg_->sendZhunBeiMsg(); }

void MJGameLogic::showReadyHintWhenWaiting() {
    view_->waitShowReadyHint();
    view_->infoClearRoomFan();
}

void MJGameLogic::userEnterDesk(const MSG_GC_UserBaseInfo& record) {
    // A record without a user or with a chair outside the table would put a false entry into
    // players_, so it is dropped before anything changes.
    if (record.userId == 0 || !shape::isChair(record.chair)) return;
    PlayerInfo player{.userId = record.userId,
                      .nickname = record.nickname,
                      .female = record.female,
                      .faceId = record.faceId,
                      .vipLevel = record.vipLevel,
                      .extra = record.extra,
                      .chair = record.chair,
                      .view = 0,
                      .secondCardSeconds = record.secondCardSeconds,
                      .weekCardSeconds = record.weekCardSeconds,
                      .status = record.status};
    if (isMyRecord(record.userId)) {
        // The hand model turns the chairs of game records into views with this chair, so it has to
        // know mine before any hand record is handled.
        data_.setMyChairID(record.chair);
        // Any player kept at the other chair is seen from my chair from now on.
        for (auto& [chair, other] : players_) other.view = (chair - record.chair) & 1;
    } else {
        player.view = isUserOnDesk(static_cast<std::int32_t>(myUserId())) ? ((record.chair - getMyChairID()) & 1)
                                                                          : getViewIdByChairId(record.chair);
        view_->waitRefreshChangeTime();
        if (status_ != kPlaying && isViewIDZhunBei(0)) showReadyHintWhenWaiting();
        if (!view_->getLoadingMode()) view_->playEffect("game_p_sitdown");
    }
    // Replaces whoever was recorded at this chair. It comes before seatPlayerEntry, so a view that
    // asks the logic about the seat already finds the new player.
    players_[record.chair] = std::move(player);
    view_->seatPlayerEntry(record);
}

void MJGameLogic::userStatusChange(const UserStatusChange& record) {
    if (!isUserOnDesk(record.userId)) return;
    auto found = players_.find(record.chair);
    // A record whose chair holds someone else changes nothing.
    if (found == players_.end() || found->second.userId != record.userId) return;
    found->second.status = record.status;
    // Worked out before the erase below, which makes the iterator unusable.
    bool mine = isMyRecord(found->second.userId);
    if (record.status == USER_STATUS::Left) {
        players_.erase(found);
        if (!mine) {
            view_->waitClearReadyHint();
        } else if (record.reason == UserStatusChange::kNotReadyInTime) {
            // Set before the dialog so that connectError stays silent if the connection is closed
            // afterwards.
            msg_->setLeaveFlag(true);
            view_->displayGameBackDialog(text("game_long_time_zhunbei_tips"));
        }
    } else if (record.status == USER_STATUS::Ready) {
        if (!mine) {
            view_->waitClearReadyHint();
        } else {
            view_->waitStartChangeCountdown();
            if (isViewIDOnDesk(1) && !isViewIDZhunBei(1)) showReadyHintWhenWaiting();
        }
    }
    view_->seatChangeStatus(record.chair, record.status);
}

void MJGameLogic::userGoldChange(const UserGoldChange& record) {
    if (!isUserOnDesk(record.userId)) return;
    view_->seatShowGold(record.userId, record.gold, record.gems, record.winStreak);
    // The seat shows the new amounts for either player, but my own copy and the hall's user data
    // change only for my record in online play.
    if (offline_ || !isMyRecord(record.userId)) return;
    myInfo_.gems = record.gems;
    myInfo_.gold = record.gold;
    UserData::getInstance()->setGem(record.gems);
    UserData::getInstance()->setGold(record.gold);
}

void MJGameLogic::userProvideMsg(const std::vector<UserProvideInfo>& players) {
    view_->provideUserDataStart();
    for (const UserProvideInfo& player : players) view_->provideUserDataItem(player);
    view_->provideUserDataEnd();
}

void MJGameLogic::changeDeskSucess(const ChangeDeskStarted& record) {
    // Remembered until the change ends, because the finish and the failure behave differently for
    // a hidden change.
    changeDeskHide_ = record.value != 0;
    view_->waitClearReadyHint();
    view_->clearGameDesk();
    // The seats of the old table are forgotten here, and the players of the new one come in
    // through userEnterDesk.
    players_.clear();
}

void MJGameLogic::changeDeskFinish() {
    // After a hidden change the ready request goes out by itself, otherwise the player is asked to
    // press ready. The flag is then cleared so that it cannot affect the next change.
    if (changeDeskHide_)
        sendReady();
    else
        view_->waitInitStatus(WaitState::kChangeReady, false);
    changeDeskHide_ = false;
    view_->loadingDismiss();
}

void MJGameLogic::changeDeskFaild() {
    // A hidden change that fails says nothing to the player. A change the player can see brings
    // back the menu and a short message.
    if (!changeDeskHide_) {
        view_->waitInitMenu();
        view_->toast("换桌失败");
    }
    changeDeskHide_ = false;
    view_->loadingDismiss();
}

void MJGameLogic::jieSanSiRenRoom(const RoomDissolved& record) {
    GameData* game = GameData::getInstance();
    // The remembered room id is cleared only if it still names the dissolved room, so the id of
    // another room is kept.
    if (game->getSiRenRoomId() == privateRoom_.roomId) game->setSiRenRoomId(0);
    const char* key = record.value == 2   ? "private_room_jiesan_fandgong"
                      : record.value == 3 ? "private_room_jiesan_lwsx"
                                          : "private_room_jiesan_system";
    view_->displayGameBackDialog(text(key));
}

void MJGameLogic::gameRoomConfigData(const RoomConfig& record) {
    roomConfig_ = record;
    configOk_ = true;
    // Must follow the assignment above, because roomInWealthDraw() reads the stored configuration.
    wealth_.refreshButtons(roomInWealthDraw());
}

void MJGameLogic::bankruptMsg(const BankruptInfo& record) {
    // A record about the opponent is ignored. Mine is kept until clearBankruptInfo is called.
    if (isMyRecord(record.userId)) bankrupt_ = record;
}

} // namespace hall::mahjong
