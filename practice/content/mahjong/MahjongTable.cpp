// The practice two-player table: login answer, seats and gold, auto-play, snapshot and the private room's win/loss.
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

constexpr std::size_t kTrustFlagAt = 45; // the auto-play request's on/off byte
constexpr std::uint8_t kDissolvedByOwner = 2;
constexpr std::uint8_t kDissolvedByCap = 3;

// A late opponent sits down this long after I got ready, and gets ready this long after sitting down.
constexpr double kPartnerArrives = 6, kPartnerGetsReady = 5;

OfflineUser userOf(const PracticePlayer& player) {
    return OfflineUser{.id = static_cast<std::int32_t>(player.userId),
                       .nickname = player.nickname,
                       .seatNickname = player.nickname,
                       .female = player.gender != 0,
                       .gems = player.gems,
                       .faceId = player.faceId};
}

OfflineConfig configOf(const TableRoom& room, std::int64_t gold, const Person& opponent) {
    OfflineConfig config;
    config.computerId = opponent.id;
    config.computerNickname = opponent.nickname;
    config.fanGold = room.fanGold;
    config.qiHuFan = room.minFans;
    config.doubleBase = room.doubleBase;
    config.startGold = gold;
    config.computerStartGold = opponent.gold;
    config.topUpBelow = 0; // real gold: a loser pays what it holds and nobody is topped up
    return config;
}

// Somebody to sit in chair 1 when the roster has no such id.
Person nobody(std::int32_t id) { return Person{.id = id, .nickname = "雀友"}; }

// A chair's double multiplier as the double record carries it: the factor raised to the doubles made, 0 before any.
// The tiles of a count form as a list, less one `without` tile when it is held (0: nothing left out).
std::uint8_t listOf(CardCounts counts, HandTiles& tiles, std::uint8_t without = 0) {
    if (without != 0) MJCard::RemoveCard(counts, without);
    tiles = {};
    return MJCard::SwitchToCardData(counts, tiles);
}

} // namespace

MahjongTable::MahjongTable(World& world, TableGoods& goods, OfflineScheduler& clock, std::uint32_t seed, TableRoom room,
                           std::int32_t opponent, TableTimes times)
    : world_(world), clock_(clock), room_(room), times_(times), random_(seed), goods_(goods), opponentId_(opponent),
      service_(std::in_place, *this, clock, random_, userOf(playerOf(world)),
               configOf(room, playerOf(world).gold, this->opponent())),
      computer_(
          clock, random_,
          [this](std::uint32_t id, ByteSpan request) { service_->OnGameMessage(kComputer, id, request); }, room.minFans,
          kComputer),
      turnTimer_(clock), checkTimer_(clock), serviceGold_{service_->getUserGoldByChairId(kPlayer),
                                                          service_->getUserGoldByChairId(kComputer)} {
    std::string deal;
    {
        std::lock_guard lock(world_.mutex);
        deal = world_.scenario.get("deal");
    }
    firstDeal_ = dealPreset(deal);
    if (firstDeal_) service_->presetNextDeal(firstDeal_->wall, firstDeal_->die1, firstDeal_->die2);
    {
        std::lock_guard lock(world_.mutex);
        partnerSeated_ = !world_.scenario.is("partner", "late") && !world_.scenario.is("partner", "never");
    }
}

void MahjongTable::reseat() {
    const PracticePlayer me = player();
    service_.reset();
    service_.emplace(*this, clock_, random_, userOf(me), configOf(room_, me.gold, opponent()));
    serviceGold_ = {service_->getUserGoldByChairId(kPlayer), service_->getUserGoldByChairId(kComputer)};
    // A table seated afresh before the first hand (another table, or gold bought) still deals the scenario's hand.
    if (firstDeal_) service_->presetNextDeal(firstDeal_->wall, firstDeal_->die1, firstDeal_->die2);
}

MahjongTable::~MahjongTable() = default;

PracticePlayer MahjongTable::playerOf(World& world) {
    std::lock_guard lock(world.mutex);
    return world.player;
}

Person MahjongTable::opponent() const {
    std::lock_guard lock(world_.mutex);
    const Person* seated = world_.roster.find(opponentId_);
    return seated ? *seated : nobody(opponentId_);
}

MSG_GC_UserBaseInfo MahjongTable::opponentSeat(USER_STATUS status) const {
    const Person other = opponent();
    return MSG_GC_UserBaseInfo{.userId = other.id,
                               .nickname = other.nickname,
                               .female = other.gender == kFemale,
                               .faceId = other.faceId,
                               .chair = kComputer,
                               .status = status,
                               .vipLevel = other.vip};
}

bool MahjongTable::handRunning() const { return service_->hand().status != OfflineHand::Free; }

// ---- messages out ----

void MahjongTable::send(std::uint32_t id, const Bytes& payload) {
    if (send_) send_(id, payload);
}

void MahjongTable::sendGame(const Bytes& record) { send(Msg::kGame, record); }

void MahjongTable::sendSeats(bool playing) {
    const PracticePlayer me = player();
    send(Msg::kUserEnterDesk, MSG_GC_UserBaseInfo{.userId = static_cast<std::int32_t>(me.userId),
                                                  .nickname = me.nickname,
                                                  .female = me.gender != 0,
                                                  .faceId = me.faceId,
                                                  .chair = kPlayer,
                                                  .status = playing ? USER_STATUS::Playing : USER_STATUS::Seated}
                                  .write());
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

void MahjongTable::sendStatus(int chair, USER_STATUS status) {
    const std::int32_t id =
        chair == kPlayer ? static_cast<std::int32_t>(player().userId) : service_->config().computerId;
    send(Msg::kUserStatus, UserStatusChange{.userId = id, .chair = chair, .status = status}.write());
}

void MahjongTable::sendTrust() {
    send(Msg::kTrust, TrustResult{.userId = static_cast<std::int32_t>(player().userId), .on = autoPlay_}.write());
}

// ---- login ----

void MahjongTable::login(Send send) {
    send_ = std::move(send);
    const PracticePlayer me = player();
    this->send(Msg::kLoginSuccess, LoginSuccess{.userId = static_cast<std::int32_t>(me.userId),
                                                .nickname = me.nickname,
                                                .female = me.gender != 0,
                                                .gems = me.gems,
                                                .gold = me.gold}
                                       .write());
    RoomConfig config;
    config.changeDeskWait = room_.changeDeskWait;
    config.minReadyGold = static_cast<std::uint32_t>(std::max<std::int64_t>(room_.entryGold, 0));
    config.inWealthDraw = !room_.isPrivate();
    this->send(Msg::kRoomConfig, config.write());
    PatternValues patterns;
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
    const bool running = handRunning();
    sendSeats(running);
    this->send(Msg::kDeskInfo, DeskInfo{.value = running ? std::uint8_t{1} : std::uint8_t{0}}.write());
    sendGame(running ? snapshot() : MSG_GS_FREE{.fanGold = room_.fanGold, .roomWinLoss = winLoss_[kPlayer]}.write());
    if (running && task_) sendGame(task_->write());
    this->send(Msg::kLoginFinished, LoginFinished{.value = room_.gameId}.write());
    if (autoPlay_) sendTrust();
    armTurn();
}

void MahjongTable::disconnect() { send_ = nullptr; }

// The running hand as chair 0 sees it.
Bytes MahjongTable::snapshot() const {
    const OfflineHand& h = service_->hand();
    const OfflineConfig& config = service_->config();
    const bool justDrew = h.current >= 0 && h.provider == h.current && h.drawStatus == 2;
    const bool open = h.seats[kPlayer].ting; // after my ting the opponent's hand lies open to me
    MSG_GS_PLAY record;
    record.fanGold = config.fanGold;
    record.banker = h.banker;
    record.wallCount = h.wallLeft;
    for (int chair = 0; chair < kSeats; ++chair) {
        const OfflineSeat& s = h.seats[chair];
        SeatSnapshot& out = record.seats[chair];
        out.multiplier = multiplierOf(s.doubles, config.doubleBase);
        out.ting = s.ting;
        HandTiles tiles{};
        out.handCount = listOf(s.hand, tiles, justDrew && chair == h.current ? h.currentTile : 0);
        if (chair == kPlayer || open) out.hand = tiles;
        out.flowerCount = s.flowerCount;
        out.flowers = s.flowers;
        out.discardCount = s.discardCount;
        out.discards = s.discards;
        out.meldCount = s.meldCount;
        out.melds = s.melds;
    }
    record.justDrew = justDrew;
    record.mustDiscard = h.current >= 0;
    record.currentTile = h.currentTile;
    record.currentChair = h.current >= 0 ? h.current : std::max(h.resume, 0);
    record.lastDiscardChair = h.current >= 0 ? 1 - h.current : std::max(h.provider, 0);
    const OfflineSeat& mine = h.seats[kPlayer];
    if (playerToAct()) {
        record.mask = mine.mask;
        record.turnSeconds = playerTurnSeconds();
        if (mine.mask & kWinBits) {
            record.previewFans = mine.offeredFans;
            record.previewGold = static_cast<std::int32_t>(
                std::min<std::int64_t>(std::int64_t{mine.offeredFans} * config.fanGold, INT32_MAX));
        }
        if (h.current == kPlayer) {
            record.gangs = mine.gangs;
            record.tingTable = mine.tingTable;
        }
    } else {
        record.turnSeconds = config.ownTurnSeconds;
    }
    record.winningTiles = mine.winners;
    for (int chair = 0; chair < kSeats; ++chair) record.seats[chair].taskDone = taskDone_[chair];
    // This hand's prop uses: the x-ray's at the first counters, the block's and the swap's at the further ones.
    const auto put = [](std::uint8_t* at, int value) {
        for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    };
    put(record.propCounters.data(), propUses_[0]);
    put(record.morePropCounters.data(), propUses_[1]);
    put(record.morePropCounters.data() + 4, propUses_[2]);
    record.roomWinLoss = winLoss_[kPlayer];
    return record.write();
}

// ---- requests ----

void MahjongTable::request(std::uint32_t id, ByteSpan message) {
    switch (id) {
    case Msg::kReady: {
        if (handRunning() || player().gold < room_.entryGold) return;
        // Gold bought, drawn or given between hands is the gold the next hand is played for.
        if (player().gold != serviceGold_[kPlayer] || opponent().gold != serviceGold_[kComputer]) reseat();
        sendStatus(kPlayer, USER_STATUS::Ready);
        if (partnerAbsent()) return waitForPartner(message);
        return service_->OnGameMessage(kPlayer, Msg::kReady, message);
    }
    case Msg::kGame: {
        const auto requestId = gameRequestId(message);
        if (requestId == GameRequestId::kAddCSNum) return offerToWealth();
        if (requestId) service_->OnGameMessage(kPlayer, *requestId, message);
        return;
    }
    case Msg::kUseProp:
        return useProp(message);
    case Msg::kBuyGold:
        return buyGold(message);
    case Msg::kBuyPropPack:
        return buyPropPack(message);
    case Msg::kBuySingleProp:
        return buySingleProp(message);
    case Msg::kTakeRelief:
        return takeRelief();
    case Msg::kWealthDraw:
        return wealthDraw();
    case Msg::kChangeDesk:
        // Another table always has someone at it.
        if (!handRunning()) {
            partnerTimer_.stop();
            partnerSeated_ = true;
        }
        return changeDesk(message);
    case Msg::kTrust:
        if (message.size() <= kTrustFlagAt) return;
        autoPlay_ = message[kTrustFlagAt] != 0;
        sendTrust();
        return armTurn();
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
    heldReady_.assign(ready.begin(), ready.end());
    bool late = false;
    {
        std::lock_guard lock(world_.mutex);
        late = world_.scenario.is("partner", "late");
    }
    if (late && !partnerTimer_.pending()) partnerTimer_.start(kPartnerArrives, [this] { seatPartner(); });
}

void MahjongTable::seatPartner() {
    partnerSeated_ = true;
    const Person other = opponent();
    send(Msg::kUserEnterDesk, opponentSeat(USER_STATUS::Seated).write());
    send(Msg::kUserGold, UserGoldChange{.userId = other.id, .gems = other.gems, .gold = other.gold}.write());
    partnerTimer_.start(kPartnerGetsReady, [this] {
        sendStatus(kComputer, USER_STATUS::Ready);
        service_->OnGameMessage(kPlayer, Msg::kReady, heldReady_);
    });
}

// ---- the service's records ----

void MahjongTable::gameRecord(int chair, ByteSpan record) {
    if (chair == kComputer) return computer_.gamePlayingMsg(record);
    const std::uint32_t id = gameRecordId(record).value_or(0);
    const bool end = id == MSG_S_GameEnd::kId;
    if (end) handEnded(record);
    if (end && room_.isPrivate())
        sendGame(withRoomWinLoss(record));
    else
        sendGame(Bytes(record.begin(), record.end()));
    if (id == MSG_S_SendHandCard::kId) {
        firstDeal_.reset();
        setTask();
    }
    // The service is in the middle of a step: look at the turn once the step is over.
    checkTimer_.start(0, [this, end] {
        if (end) afterHand();
        armTurn();
    });
}

void MahjongTable::seatChanged(int chair, std::int64_t gold, std::int32_t, std::int32_t wins) {
    if (chair != kPlayer && chair != kComputer) return;
    // Each player's gold in the world moves by what the hand moved; the service only ever saw the gold of the
    // table's start, and the world's may have changed since (a purchase, a reward, a gift).
    const std::int64_t change = gold - serviceGold_[std::size_t(chair)];
    serviceGold_[std::size_t(chair)] = gold;
    UserGoldChange seat{.winStreak = wins};
    {
        std::lock_guard lock(world_.mutex);
        if (chair == kPlayer) {
            PracticePlayer& me = world_.player;
            me.gold = std::max<std::int64_t>(me.gold + change, 0);
            seat.userId = static_cast<std::int32_t>(me.userId);
            seat.gems = me.gems;
            seat.gold = me.gold;
        } else if (Person* other = world_.roster.find(opponentId_)) {
            other->gold = std::max<std::int64_t>(other->gold + change, 0);
            seat.userId = other->id;
            seat.gems = other->gems;
            seat.gold = other->gold;
        } else {
            seat.userId = opponentId_;
            seat.gold = gold;
        }
    }
    send(Msg::kUserGold, seat.write());
}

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
    if (room_.isPrivate() && room_.winLossCap > 0 && std::llabs(winLoss_[kPlayer]) >= room_.winLossCap) {
        send(Msg::kRoomDissolved, RoomDissolved{.value = kDissolvedByCap}.write());
        if (dissolved_) dissolved_(room_.roomId);
    }
}

// ---- the player's turn and auto-play ----

bool MahjongTable::playerToAct() const {
    const OfflineHand& h = service_->hand();
    if (h.status != OfflineHand::Playing) return false;
    return h.current == kPlayer || (h.current == -1 && h.seats[kPlayer].mask != 0);
}

std::uint8_t MahjongTable::playerTurnSeconds() const {
    const OfflineConfig& config = service_->config();
    const OfflineHand& h = service_->hand();
    if (h.seats[kPlayer].mask & kWinBits) return config.winSeconds;
    return h.current == kPlayer ? config.ownTurnSeconds : config.claimSeconds;
}

void MahjongTable::armTurn() {
    if (!playerToAct()) return turnTimer_.stop();
    const double wait = autoPlay_ ? times_.autoPlayMove : playerTurnSeconds() + times_.grace;
    turnTimer_.start(wait, [this] { turnRanOut(); });
}

void MahjongTable::turnRanOut() {
    if (!playerToAct()) return;
    if (!autoPlay_) {
        autoPlay_ = true;
        sendTrust();
    }
    playForPlayer();
}

// Auto-play chooses as the computer opponent would: a stand-in opponent in chair 0 is shown the hand as it stands
// and the offer on the table, and its move, made at once, is the player's.
void MahjongTable::playForPlayer() {
    const OfflineHand& h = service_->hand();
    const OfflineSeat& mine = h.seats[kPlayer];
    ManualScheduler thinking;
    std::optional<std::pair<std::uint32_t, Bytes>> move;
    MJGameOfflinePlayer standIn(
        thinking, random_,
        [&move](std::uint32_t id, ByteSpan request) { move.emplace(id, Bytes(request.begin(), request.end())); },
        room_.minFans, kPlayer);
    const TurnOffer offer{mine.mask, mine.gangs, mine.tingTable};
    HandTiles tiles{};
    const bool drew =
        h.current == kPlayer && h.provider == kPlayer && mine.hand[MJCard::SwitchToCardIndex(h.lastDrawn)] > 0;
    listOf(mine.hand, tiles, drew ? h.lastDrawn : 0);
    standIn.gamePlayingMsg(
        MSG_S_SendHandCard{.dice = {h.dice[0], h.dice[1]}, .hand = tiles, .banker = h.banker}.write());
    standIn.setTingStatus(mine.ting);
    if (drew)
        standIn.gamePlayingMsg(
            MSG_S_SendCard{.tile = h.lastDrawn, .chair = kPlayer, .offer = offer, .previewFans = mine.offeredFans}
                .write());
    else if (h.current == kPlayer)
        standIn.gamePlayingMsg(
            MSG_S_GameStart{.chair = kPlayer, .offer = offer, .previewFans = mine.offeredFans}.write());
    else
        standIn.gamePlayingMsg(MSG_S_OutCardResult{.tile = h.currentTile,
                                                   .chair = kComputer,
                                                   .actingChair = kPlayer,
                                                   .mask = mine.mask,
                                                   .previewFans = mine.offeredFans}
                                   .write());
    thinking.runNext();
    if (move) service_->OnGameMessage(kPlayer, move->first, move->second);
}

} // namespace practice::mahjong
