// The Sichuan game logic: its life, seats and views, the login and the connection, ready, table changes and
// bankruptcy.
#include "sichuan/logic/XLCHGameLogic.h"

#include <algorithm>

namespace hall::sichuan {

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

const char* const kTableMusic = "xlch_bg.mp3";
constexpr int kReliefToastSize = 22;
constexpr int kToastSize = 20;

} // namespace

// Setup's view and scheduler are dereferenced here and must not be null; most of its function
// fields may be empty and are tested where they are called. wealth_ is built from view_, which
// works because view_ is declared before it.
XLCHGameLogic::XLCHGameLogic(Setup setup)
    : view_(setup.view), text_(std::move(setup.text)), fallbackUserId_(setup.myUserId), gameId_(setup.gameId),
      quickStart_(setup.quickStart), matchingSeconds_(std::move(setup.matchingSeconds)),
      loggedIn_(std::move(setup.loggedIn)), myGold_(std::move(setup.myGold)), roomLevel_(std::move(setup.roomLevel)),
      wealth_(view_), feeRule_(std::move(setup.feeRule)),
      purchaseWait_(*setup.scheduler, [this] { view_->toast(text(table::PurchaseWait::kNoAnswerText), kToastSize); }) {
    msg_ = eng::RefPtr<XLCHGameMsg>(
        new XLCHGameMsg(*this, setup.hub, std::move(setup.transport), std::move(setup.session)), eng::adopt);
    progress_ = std::make_unique<XLCHGameProgress>(*setup.scheduler, *this, *view_);
    // Both callbacks capture this and use msg_ and view_, so the heartbeat is made after the
    // message node. It does not run until loginFinished starts it.
    heart_ = std::make_unique<XLCHHeart>(
        *setup.scheduler, [this] { msg_->sendHeartMsg(); },
        [this] { view_->displayGameBackDialog(text("game_network_fail_tip")); });
    chat_ = setup.chat ? std::move(setup.chat) : XLCHChatDataMgr::create(mjtable::ChatTableKind::Sichuan);
}

XLCHGameLogic::~XLCHGameLogic() {
    // The heartbeat sends through msg_ and the sequencer holds references to this object and its
    // view, so both go while all of that still stands. msg_ is counted by reference and could
    // outlive this object in another holder, so it is closed explicitly.
    heart_.reset();
    progress_.reset();
    if (msg_) msg_->close();
}

// An id of 0 means that no login-success record has come yet; until then the id from the setup
// decides what isMine accepts.
std::uint32_t XLCHGameLogic::myUserId() const {
    return myInfo_.userId != 0 ? static_cast<std::uint32_t>(myInfo_.userId) : fallbackUserId_;
}

void XLCHGameLogic::showFailure(const mjtable::FailureDialogTable& table, int code) {
    mjtable::showFailureDialog(*view_, table, code, [this](const std::string& key) { return text(key); });
}

std::int64_t XLCHGameLogic::getGameFlowAllGolds() const {
    std::int64_t sum = 0;
    for (const XLCH_StuGameRecord& flow : flows_) sum += flow.amount;
    return sum;
}

// Forgets who sits where and the gold flow of the hand. The room's configuration, my login record
// and the hand model in data_ are not touched.
void XLCHGameLogic::clearGameData() {
    players_.clear();
    seats_.clear();
    flows_.clear();
}

// --- seats ---

int XLCHGameLogic::getChairIdByUserId(std::int32_t userId) const {
    // The map is keyed by chair, so a user is found by walking it. userEnterDesk removes a user's
    // former chair before storing the new one, which keeps the first match the right one.
    for (const auto& [chair, seated] : players_)
        if (seated.info.userId == userId) return chair;
    return -1;
}

std::optional<int> XLCHGameLogic::getViewIdByUserId(std::int32_t userId) const {
    const int chair = getChairIdByUserId(userId);
    return chair < 0 ? std::nullopt : seats_.viewOf(chair);
}

// 0 can stand for an empty view because userEnterDesk refuses a record whose user id is 0.
std::int32_t XLCHGameLogic::getUserIdByViewId(int view) const {
    const XLCHPlayerInfo* player = getUserInfoByViewId(view);
    return player ? player->userId : 0;
}

const XLCHPlayerInfo* XLCHGameLogic::getUserInfoByViewId(int view) const {
    std::optional<int> chair = seats_.chairOf(view);
    return chair ? getUserInfoByChairId(*chair) : nullptr;
}

const XLCHPlayerInfo* XLCHGameLogic::getUserInfoByChairId(int chair) const {
    auto found = players_.find(chair);
    // The pointer stays good while the chair is in the map, even when other chairs come and go.
    // Erasing this chair ends it, and a new seat record for the chair overwrites what it points
    // to.
    return found == players_.end() ? nullptr : &found->second.info;
}

bool XLCHGameLogic::isViewIDZhunBei(int view) const {
    const XLCHPlayerInfo* player = getUserInfoByViewId(view);
    return player && player->status == USER_STATUS::Ready;
}

bool XLCHGameLogic::isMeTingStatus() const { return status_ == XLCHGameStatus::kPlaying && data_.won[0] != 0; }

bool XLCHGameLogic::isSpeakerCanDisplay() const {
    if (isMeTingStatus()) return false;
    // The loop starts at 1 to leave out my own view; one other view in the seen-through mode is
    // enough to say no.
    for (int v = 1; v < kViews; ++v)
        if (data_.viewMode[v] == ViewMode::kSeenThrough) return false;
    return true;
}

bool XLCHGameLogic::isMyGoldCanZhunBei() const {
    // Before the configuration arrives the least is 0. With a least of 2000, 1999 is refused and
    // 2000 is enough.
    const std::int64_t least = roomConfig_ ? static_cast<std::int64_t>(roomConfig_->minReadyGold) : 0;
    return myInfo_.gold >= 0 && myInfo_.gold >= least;
}

void XLCHGameLogic::showAllPlayerEnter() {
    for (int view = 0; view < kViews; ++view) {
        std::optional<int> chair = seats_.chairOf(view);
        // A view without a chair and a chair without a player both end as players_.end(), so one
        // test skips the two cases.
        auto found = chair ? players_.find(*chair) : players_.end();
        if (found == players_.end()) continue;
        view_->seatPlayerEntry(view, found->second.copy);
        // The last argument is the win streak, which userGoldChange passes from its record. It is
        // not kept with the seat, so 0 goes here.
        view_->seatShowGold(found->second.info.userId, found->second.copy.gold, found->second.copy.gems, 0);
    }
}

// A buy type other than 0 or 1 buys nothing.
void XLCHGameLogic::purchaseAfterPayment(int buyType, std::int32_t offerId) {
    if (buyType == 1) buySingleProp(offerId);
    if (buyType == 0) buyGold(offerId);
}

// --- login and the connection ---

void XLCHGameLogic::loginGame() { msg_->sendLoginMsg(gameId_, quickStart_); }

void XLCHGameLogic::loginSuccess(const LoginSuccess& record) {
    // From here on myUserId() takes the id of this record, and isMyGoldCanZhunBei() its gold.
    myInfo_ = record;
    if (myGold_) myGold_(record.gold, record.gems);
}

void XLCHGameLogic::loginFaild(const LoginFailed& record) {
    view_->loadingDismiss();
    showFailure(kLoginFailures, record.value);
}

void XLCHGameLogic::loginFinished(const LoginFinished& record) {
    if (loggedIn_) loggedIn_(record.value);
    heart_->start();
    view_->loadingDismiss();
    view_->playMusic(kTableMusic);
    view_->infoSetRoomInfo();
    // Ready and the matching display belong to a table still waiting. If the status has already
    // moved on, a hand is there and neither must disturb it.
    if (status_ == XLCHGameStatus::kWaiting) {
        sendReady();
        view_->waitInitStatus(WaitState::kMatching, matchingSeconds_ ? matchingSeconds_() : 0);
        view_->matchingStart();
    }
    // getCSNumProgress passes this flag on, so it is set before the badge refresh: a badge asking
    // for its progress then already counts the login as finished.
    loginFinish_ = true;
    msg_->setLoginFlag(true);
    view_->wealthBadgeRefresh();
}

void XLCHGameLogic::gameRoomConfigData(const RoomConfig& record) {
    // Stored before the refresh because roomInWealthDraw() reads roomConfig_ and answers false
    // while it is empty.
    roomConfig_ = record;
    configOk_ = true;
    wealth_.refreshButtons(roomInWealthDraw());
}

// --- the God of Wealth ---

void XLCHGameLogic::userNewFlag(const NewPlayerFlag& record) { wealth_.newFlag(record.value, roomInWealthDraw()); }

void XLCHGameLogic::BCSListMsg(std::string_view text) {
    // An empty optional says that the room's configuration has not come yet, which a plain false
    // would confuse with a room outside the draw.
    wealth_.listArrived(text, configOk_ ? std::optional<bool>(roomInWealthDraw()) : std::nullopt);
}

void XLCHGameLogic::BCSFailMsg(const WealthDrawFailed& record) { wealth_.drawFailed(record.value); }

void XLCHGameLogic::BCSSuccessMsg(const WealthDrawDone& record) { wealth_.drawWon(record.value); }

void XLCHGameLogic::gamePlayTaskMsg(const MSG_S_TempTask& record) { view_->taskSetInfo(record); }

void XLCHGameLogic::gamePlayTaskFinishMsg(const XLCH_MSG_SC_TaskFinish& record) {
    // A chair that has no view yet is passed over, as there is no seat on screen to mark.
    if (std::optional<int> view = getViewIdByChairId(record.chair)) view_->taskSetFinished(*view);
}

int XLCHGameLogic::getCSNumProgress() const {
    return wealth_.progress(loginFinish_, roomLevel_ ? roomLevel_() : std::nullopt);
}

void XLCHGameLogic::connectError(const ConnectError& record) {
    // Once the leave flag is set a broken connection is expected, so it raises no dialog.
    if (msg_->getLeaveFlag()) return;
    // The heartbeat is stopped first; left running, it could open its own game_network_fail_tip
    // dialog on top of this one.
    heart_->stop();
    view_->loadingDismiss();
    showFailure(mjtable::kConnectFailures, record.value);
}

void XLCHGameLogic::loginOtherPlace(const LoginOtherPlace& record) {
    if (isMine(record.userId)) view_->displayExitAllDialog(record.text);
}

void XLCHGameLogic::userInOtherGame(const UserInOtherGame& record) {
    otherGame_ = record;
    view_->displayInOtherGameDialog("您的" + record.name + "游戏未结束，快去看看吧");
}

void XLCHGameLogic::userSitFaild(const SitFailed& record) {
    // The server's code follows the text in brackets, so a value of 3 ends the message with (3).
    view_->displayGameBackDialog(text("xlch_room_full_tip") + "(" + std::to_string(record.value) + ")");
}

// --- seats, ready, table changes ---

void XLCHGameLogic::userEnterDesk(const MSG_GC_XLCHUserBaseInfo& record) {
    if (record.userId == 0 || !seats_.isChair(record.chair)) return;
    if (isMine(record.userId)) {
        // A new chair for me: whoever still sits in it is gone.
        if (seats_.myChair() != record.chair) players_.erase(record.chair);
        // seats_ and data_ each turn chairs into views from my chair, so both must be told
        // together or the seats and the hand would disagree about who sits where.
        seats_.setMyChair(record.chair);
        data_.setMyChairID(record.chair);
    } else if (seats_.myChair() == record.chair) {
        return; // my own chair is not given to someone else
    }
    // Anyone else who was kept in that chair, or this player in another chair, is replaced.
    const int oldChair = getChairIdByUserId(record.userId);
    // If user 7 moves from chair 1 to chair 3, chair 1 is erased here and whoever was kept in
    // chair 3 is overwritten below. Without this the user would be found in the old chair.
    if (oldChair >= 0 && oldChair != record.chair) players_.erase(oldChair);
    Seated seated;
    // The entry is built anew without gold and gems, so both stand at 0 in info until
    // userGoldChange fills them. Designated initialisers must follow the order in which
    // XLCHPlayerInfo declares its fields.
    seated.info = XLCHPlayerInfo{.userId = record.userId,
                                 .nickname = record.nickname,
                                 .female = record.female,
                                 .faceId = record.faceId,
                                 .vipLevel = record.vipLevel,
                                 .chair = record.chair,
                                 .secondCardSeconds = record.secondCardSeconds,
                                 .weekCardSeconds = record.weekCardSeconds,
                                 .playerFlag = record.playerFlag,
                                 .status = record.status};
    seated.copy.seat = record;
    players_[record.chair] = std::move(seated);
}

void XLCHGameLogic::userStatusChange(const UserStatusChange& record) {
    const int chair = getChairIdByUserId(record.userId);
    // User and chair must both match the table. A record naming chair 1 for a user who now sits in
    // chair 2 is dropped, so it cannot change the new seat.
    if (chair < 0 || chair != record.chair) return;
    // The chair was just found in the map, so operator[] cannot add an empty player here.
    players_[chair].info.status = record.status;
    const bool me = isMine(record.userId);
    if (record.status == USER_STATUS::Left) {
        // A player who leaves during a hand stays in the map, marked Left, so that the hand's
        // later records can still be matched to a user and view.
        if (status_ != XLCHGameStatus::kPlaying) {
            players_.erase(chair);
            view_->seatChangeStatus(chair, record.status);
        }
        if (me && record.reason == UserStatusChange::kNotReadyInTime) {
            // The leave flag goes up before the dialog, so a connection that breaks afterwards is
            // ignored by connectError.
            msg_->setLeaveFlag(true);
            view_->displayGameBackDialog(text("game_long_time_zhunbei_tips"));
        }
        return;
    }
    if (record.status == USER_STATUS::Ready)
        if (std::optional<int> view = seats_.viewOf(chair)) view_->waitPlayerReady(*view);
    view_->seatChangeStatus(chair, record.status);
}

void XLCHGameLogic::userGoldChange(const UserGoldChange& record) {
    const int chair = getChairIdByUserId(record.userId);
    // A user without a seat is dropped, and that includes me: myInfo_ and the hall's balance then
    // stay as they were.
    if (chair < 0) return;
    Seated& seated = players_[chair];
    // info answers the logic's questions and copy is what showAllPlayerEnter draws, so the two are
    // changed together.
    seated.info.gold = seated.copy.gold = record.gold;
    seated.info.gems = seated.copy.gems = record.gems;
    view_->seatShowGold(record.userId, record.gold, record.gems, record.winStreak);
    if (isMine(record.userId)) {
        myInfo_.gold = record.gold;
        myInfo_.gems = record.gems;
        if (myGold_) myGold_(record.gold, record.gems);
    }
}

void XLCHGameLogic::gameTrustMsg(const TrustResult& record) {
    if (!isMine(record.userId)) return; // another player's auto-play is not mine to show
    view_->myTrustResult(record.on, record.handFlag);
    // Only an answer of on changes trust_ here; an answer of off goes to the view, and
    // setTrustStatus is what lowers the flag.
    if (record.on) trust_ = true;
}

void XLCHGameLogic::changeDeskSucess() {
    // Marks the change as under way; changeDeskFinish sends ready only while this is set.
    changeDeskHide_ = true;
    // The desk is cleared while the seats are still known, so a view can still look up its player
    // during the call.
    view_->clearGameDesk();
    clearGameData();
}

void XLCHGameLogic::changeDeskFinish() {
    if (changeDeskHide_) sendReady();
    // Lowered after use, so a second finish without a new change does not send ready again.
    changeDeskHide_ = false;
    view_->loadingDismiss();
    view_->waitInitStatus(WaitState::kMatching, 0);
    view_->matchingStart();
    view_->seatClearMine();
}

void XLCHGameLogic::changeDeskFaild() {
    changeDeskHide_ = false;
    view_->loadingDismiss();
    // A freed table has no hand to go on with: its notice comes back, so that its start button can try again.
    if (data_.tableFreed && status_ != XLCHGameStatus::kPlaying) view_->waitInitStatus(WaitState::kTableFreed, 0);
}

void XLCHGameLogic::waitReadyAnswer(bool changeDesk) {
    view_->displayInMatchingTimeOutDialog(changeDesk);
    view_->startAnimaClear();
}

// A record whose counts cannot be (negative, or more reliefs taken than allowed) is dropped, as is a negative relief.
void XLCHGameLogic::bankruptMsg(const BankruptInfo& record) {
    const bool counts = record.reliefsTaken >= 0 && record.reliefsAllowed >= 0 &&
                        record.reliefsTaken <= record.reliefsAllowed && record.reliefGold >= 0;
    // A dropped record leaves the one kept before in place. Taking 2 of 3 is kept, 4 of 3 is not.
    if (isMine(record.userId) && counts) bankrupt_ = record;
}

bool XLCHGameLogic::isReliefLeft() const {
    // With 2 of 3 taken one is left, with 3 of 3 none; an allowance of 0 means there is no relief
    // at all.
    return bankrupt_.reliefsAllowed != 0 && bankrupt_.reliefsTaken < bankrupt_.reliefsAllowed;
}

void XLCHGameLogic::userGoldPresent(const GoldPresent& record) {
    // A present of 0 is the server's refusal and gets the toast below, while a negative one shows
    // nothing. Neither case changes the stored gold, which follows userGoldChange.
    if (record.value < 0) return;
    if (record.value != 0)
        view_->showFallingGold(record.value);
    else
        view_->toast(text("game_bankrupt_fail"), kReliefToastSize);
}

} // namespace hall::sichuan
