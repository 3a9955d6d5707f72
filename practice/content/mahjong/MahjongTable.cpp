// The practice two-player table: login answer, seats, snapshot, requests and the private room's win/loss.
#include "content/mahjong/MahjongTable.h"

#include "content/mahjong/DealPresets.h"

#include <algorithm>
#include <cstdlib>

#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/Requests.h"
#include "mahjong/protocol/TableRecords.h"
#include "mahjong/rules/MJCard.h"

namespace practice::mahjong {

using namespace hall::mahjong;
using hall::net::Bytes;

namespace {

// The two reasons sent with kRoomDissolved: request() sends the first when the owner asks,
// afterHand() the second once my win or loss reaches the cap.
constexpr std::uint8_t kDissolvedByOwner = 2;
constexpr std::uint8_t kDissolvedByCap = 3;

// A late opponent sits down this long after I got ready, and gets ready this long after sitting down.
constexpr double kPartnerArrives = 6, kPartnerGetsReady = 5;

// The scenario's first deal ("deal=<name>"), or none.
std::optional<DealPreset> scenarioDeal(World& world) {
    // The scenario is shared with the rest of the practice world, so it is read under the world's
    // lock. An absent or unknown name gives no preset.
    std::lock_guard lock(world.mutex);
    return dealPreset(world.scenario.get("deal"));
}

// The shop's answers follow its requests.
constexpr ShopIds kShopIds{.buyGold = Msg::kBuyGold, .buyPack = Msg::kBuyPropPack, .buySingle = Msg::kBuySingleProp};
// Only the three request ids are handed to the shop, so the build stops here if the answer ids no
// longer match what answeredBy expects of them.
static_assert(kShopIds.answeredBy({Msg::kBuyGoldDone, Msg::kBuyGoldFailed, Msg::kBuyPropPackDone,
                                   Msg::kBuyPropPackFailed, Msg::kBuySinglePropDone, Msg::kBuySinglePropFailed}));

} // namespace

// The base is built before the members, so scenarioDeal is given the parameter `world`. Its lock
// is released when it returns, before the body below locks the same mutex.
MahjongTable::MahjongTable(World& world, TableGoods& goods, OfflineScheduler& clock, std::uint32_t seed, TableRoom room,
                           std::int32_t opponent, TableTimes times)
    : TwoSeatTable(world, clock, seed, room, opponent, times, TableIds::of(kMsgTable, kShopIds),
                   TalkIds{.quick = Msg::kQuickChat, .typed = Msg::kTypedChat, .voice = Msg::kVoice},
                   scenarioDeal(world)),
      goods_(goods) {
    std::lock_guard lock(world_.mutex);
    // Any other value of "partner", or none, leaves the opponent seated from the start.
    partnerSeated_ = !world_.scenario.is("partner", "late") && !world_.scenario.is("partner", "never");
}

// ---- messages out ----

void MahjongTable::sendSeats(bool playing) {
    const PracticePlayer me = player();
    send(Msg::kUserEnterDesk, MSG_GC_UserBaseInfo{.userId = static_cast<std::int32_t>(me.userId),
                                                  .nickname = me.nickname,
                                                  .female = me.gender != 0,
                                                  .faceId = me.faceId,
                                                  .chair = kPlayer,
                                                  .status = playing ? USER_STATUS::Playing : USER_STATUS::Seated}
                                  .write());
    // With the other chair empty only my seat and gold go out; seatPartner sends the opponent's
    // pair if one arrives.
    if (partnerAbsent()) {
        send(Msg::kUserGold,
             UserGoldChange{.userId = static_cast<std::int32_t>(me.userId), .gems = me.gems, .gold = me.gold}.write());
        return;
    }
    const Person other = opponent();
    send(Msg::kUserEnterDesk, opponentSeat(playing ? USER_STATUS::Playing : USER_STATUS::Ready).write());
    send(Msg::kUserGold,
         UserGoldChange{.userId = static_cast<std::int32_t>(me.userId), .gems = me.gems, .gold = me.gold}.write());
    send(Msg::kUserGold, UserGoldChange{.userId = other.id, .gems = other.gems, .gold = other.gold}.write());
}

// ---- login ----

void MahjongTable::login(Send send) {
    // Connecting comes first because everything below goes out through the stored connection. The
    // parameter hides the method of the same name and has been moved from, hence `this->send`.
    connect(std::move(send));
    const PracticePlayer me = player();
    this->send(Msg::kLoginSuccess, LoginSuccess{.userId = static_cast<std::int32_t>(me.userId),
                                                .nickname = me.nickname,
                                                .female = me.gender != 0,
                                                .gems = me.gems,
                                                .gold = me.gold}
                                       .write());
    RoomConfig config;
    config.lead[0] = 1; // chat enabled
    config.tail[1] = 1; // voice playback at the seats
    config.changeDeskWait = room_.changeDeskWait;
    // A negative entry gold counts as 0: cast unclamped, -1 would become 4294967295 and ask for
    // more gold than anyone has.
    config.minReadyGold = static_cast<std::uint32_t>(std::max<std::int64_t>(room_.entryGold, 0));
    config.inWealthDraw = !room_.isPrivate();
    this->send(Msg::kRoomConfig, config.write());
    PatternValues patterns;
    // The index is the fan type, and the value comes from the rules' own function, so no second
    // list has to be kept in step with it. Each value has one byte on the wire, so it must stay
    // within 255.
    for (std::size_t i = 0; i < patterns.values.size(); ++i)
        patterns.values[i] = static_cast<std::uint8_t>(MJCard::getFanTypeBeiShu(static_cast<int>(i)));
    this->send(Msg::kPatternValues, patterns.write());
    sendGoods();
    if (room_.isPrivate())
        this->send(Msg::kPrivateRoom, PrivateRoomData{.ownerId = room_.ownerId,
                                                      .roomId = room_.roomId,
                                                      .winLossCap = room_.winLossCap,
                                                      .multiplier = room_.fanGold,
                                                      .leaveAmount = room_.winLossCap}
                                          .write());
    // Asked once, so that the seats, the desk info and the game record below all tell the same
    // story.
    const bool running = handRunning();
    sendSeats(running);
    this->send(Msg::kDeskInfo, DeskInfo{.value = running ? std::uint8_t{1} : std::uint8_t{0}}.write());
    // Without a running hand a free-table record takes the snapshot's place; it still carries my
    // win or loss, so a private room's running total survives a new login.
    sendGame(running ? snapshot() : MSG_GS_FREE{.fanGold = room_.fanGold, .roomWinLoss = winLoss_[kPlayer]}.write());
    // setTask sends the task only once, at the deal, so a player who comes back in mid-hand needs
    // it again. Private rooms never have one.
    if (running && task_) sendGame(task_->write());
    this->send(Msg::kLoginFinished, LoginFinished{.value = room_.gameId}.write());
    if (autoPlay_) sendTrust();
    armTurn();
}

// The running hand as chair 0 sees it, with the hand task's marks and the private room's win or loss.
Bytes MahjongTable::snapshot() const {
    // The base fills in the hand itself; the task marks and the win or loss are kept by this class
    // and added here. This record takes my total alone, while the end record takes both chairs'.
    MSG_GS_PLAY record = handSnapshot();
    for (int chair = 0; chair < kSeats; ++chair) record.seats[chair].taskDone = taskDone_[chair];
    record.roomWinLoss = winLoss_[kPlayer];
    return record.write();
}

// ---- requests ----

void MahjongTable::request(std::uint32_t id, ByteSpan message) {
    // The shop and the talk look at the message first, and whatever they accept goes no further.
    // Ids that nobody knows are dropped without an answer.
    if (shop(id, message) || talk(id, message)) return;
    switch (id) {
    case Msg::kReady: {
        // Refused silently. The entry gold itself is enough: at an entry of 1000, 999 is turned
        // away and 1000 plays.
        if (handUnderWay() || player().gold < room_.entryGold) return;
        // Gold bought, drawn or given between hands is the gold the next hand is played for.
        if (player().gold != serviceGold_[kPlayer] || opponent().gold != serviceGold_[kComputer]) reseat();
        sendStatus(kPlayer, USER_STATUS::Ready);
        // My ready status has already been shown, but the hand must not start against an empty
        // chair, so the message is held instead of played.
        if (partnerAbsent()) return waitForPartner(message);
        return play(Msg::kReady, message);
    }
    // One message id wraps all the game requests, and the inner id decides. The God-of-Wealth
    // offer belongs to the table and is answered here; the others go to the hand, and a message
    // without a readable id is ignored.
    case Msg::kGame: {
        const auto requestId = gameRequestId(message);
        if (requestId == GameRequestId::kAddCSNum) return offerToWealth();
        if (requestId) play(*requestId, message);
        return;
    }
    case Msg::kUseProp:
        return useProp(message);
    case Msg::kTakeRelief:
        return takeRelief();
    case Msg::kWealthDraw:
        return wealthDraw();
    case Msg::kChangeDesk:
        return changeDesk(message);
    case Msg::kTrust:
        return trust(message);
    case Msg::kAskPartners:
        return sendPartners();
    case Msg::kDissolveRoom:
        // Only the owner dissolves, and never in the middle of a hand.
        if (!room_.isPrivate() || handRunning() || room_.ownerId != static_cast<std::int32_t>(player().userId)) return;
        send(Msg::kRoomDissolved, RoomDissolved{.value = kDissolvedByOwner}.write());
        if (dissolved_) dissolved_(room_.roomId);
        return;
    default:
        return;
    }
}

// ---- the partner search and a late opponent ----

// A few players of the practice world for the partner search: the tables' opponents, as the roster has them.
void MahjongTable::sendPartners() {
    // The records are laid end to end with no count before them. Ids missing from the roster are
    // skipped, and the lock covers only the reading: the list is sent after it is released.
    Bytes list;
    {
        std::lock_guard lock(world_.mutex);
        for (const std::int32_t id : opponentIds()) {
            const Person* o = world_.roster.find(id);
            if (!o) continue;
            const Bytes one = UserProvideInfo{.userId = static_cast<std::uint32_t>(o->id),
                                              .faceId = o->faceId,
                                              .female = o->gender == kFemale,
                                              .gold = o->gold,
                                              .nickname = o->nickname}
                                  .write();
            list.insert(list.end(), one.begin(), one.end());
        }
    }
    send(Msg::kPartners, list);
}

// I am ready at a table without an opponent: "late" seats one after a while, not ready at first, "never" none.
void MahjongTable::waitForPartner(ByteSpan ready) {
    // Copied because the span only borrows the caller's bytes, while the ready is played much
    // later, from a timer.
    heldReady_.assign(ready.begin(), ready.end());
    bool late = false;
    {
        std::lock_guard lock(world_.mutex);
        late = world_.scenario.is("partner", "late");
    }
    // Pressing ready again while the timer runs replaces the held message but does not restart the
    // wait. The opponent sits down 6 after the first ready and is ready at 6 + 5 = 11.
    if (late && !partnerTimer_.pending()) partnerTimer_.start(kPartnerArrives, [this] { seatPartner(); });
}

// The first of two steps. Both run on partnerTimer_, so the single stop() in changeDesk cancels
// whichever is pending. My held ready is played only in the second step, once the opponent is
// ready too.
void MahjongTable::seatPartner() {
    partnerSeated_ = true;
    const Person other = opponent();
    send(Msg::kUserEnterDesk, opponentSeat(USER_STATUS::Seated).write());
    send(Msg::kUserGold, UserGoldChange{.userId = other.id, .gems = other.gems, .gold = other.gold}.write());
    partnerTimer_.start(kPartnerGetsReady, [this] {
        sendStatus(kComputer, USER_STATUS::Ready);
        play(Msg::kReady, heldReady_);
    });
}

// ---- the service's records ----

void MahjongTable::playerRecord(std::uint32_t id, ByteSpan record) {
    // The end of a hand is handled before it is passed on: handEnded sends the task's completion
    // and pays its reward ahead of the end record. The next task is set only after the dealt cards
    // have gone out.
    const bool end = id == MSG_S_GameEnd::kId;
    if (end) handEnded(record);
    if (end && room_.isPrivate())
        sendGame(withRoomWinLoss(record));
    else
        sendGame(Bytes(record.begin(), record.end()));
    if (id == MSG_S_SendHandCard::kId) setTask();
}

// Adds the hand to the running totals, so it must run exactly once for each end record. Totals of
// 300 and -300 with changes of -500 and 500 become -200 and 200. A record that cannot be read is
// passed on unchanged and moves no total.
Bytes MahjongTable::withRoomWinLoss(ByteSpan end) {
    std::optional<MSG_S_GameEnd> record = MSG_S_GameEnd::read(hall::net::ByteReader(end));
    if (!record) return Bytes(end.begin(), end.end());
    for (int chair = 0; chair < kSeats; ++chair) winLoss_[chair] += record->goldChange[chair];
    record->roomWinLoss = winLoss_;
    return record->write();
}

void MahjongTable::afterHand() {
    sendStatus(kPlayer, USER_STATUS::Seated);
    checkBankrupt();
    // Outside private rooms auto-play ends with the hand, as the table switches it off at the next deal.
    if (!room_.isPrivate()) autoPlay_ = false;
    // A cap of 0 means none. Only my chair is measured, and in both directions: with a cap of
    // 1000, both 1000 and -1000 end the room, while 999 plays on.
    if (room_.isPrivate() && room_.winLossCap > 0 && std::llabs(winLoss_[kPlayer]) >= room_.winLossCap) {
        send(Msg::kRoomDissolved, RoomDissolved{.value = kDissolvedByCap}.write());
        if (dissolved_) dissolved_(room_.roomId);
    }
}

} // namespace practice::mahjong
