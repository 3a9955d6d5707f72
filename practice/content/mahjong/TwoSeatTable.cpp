// The practice two-seat table: the service and the computer, seats' gold, auto-play, the snapshot and the props.
#include "content/mahjong/TwoSeatTable.h"

#include <algorithm>

#include "content/mahjong/TableTill.h"
#include "mahjong/protocol/Configs.h"
#include "mahjong/rules/MJCard.h"

namespace practice::mahjong {

using namespace hall::mahjong;
using hall::net::ByteReader;
using hall::net::Bytes;

namespace {

// The request word takes four bytes from this offset, so requestWord needs a message of at least
// 49 bytes, while trust reads one byte at the same place and needs 46.
constexpr std::size_t kRequestWordAt = 45;
constexpr std::size_t kTrustFlagAt = 45; // the auto-play request's on/off byte

// Reasons of a refused prop use, as the tables word them.
constexpr std::int32_t kPropNotNow = 2;
constexpr std::int32_t kPropNoGems = 4;
constexpr std::int32_t kPropBlocked = 1;

// An upper limit: an opponent left with 4 tiles in hand after its melds shows 4.
constexpr std::uint8_t kXRayShows = 5;   // opponent tiles the x-ray shows
constexpr std::uint8_t kBlockCovers = 3; // my tiles the opponent's view loses under the egg

OfflineUser userOf(const PracticePlayer& player) {
    return OfflineUser{.id = static_cast<std::int32_t>(player.userId),
                       .nickname = player.nickname,
                       .seatNickname = player.nickname,
                       .female = player.gender != 0,
                       .gems = player.gems,
                       .faceId = player.faceId};
}

// Both gold figures are copies taken when the service is seated. Gold that moves in the world
// later does not reach the service, which is why seatChanged works with differences and reseat
// builds a new config.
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

// The tiles of a count form as a list, less one `without` tile when it is held (0: nothing left out).
std::uint8_t listOf(CardCounts counts, HandTiles& tiles, std::uint8_t without = 0) {
    // `counts` came in by value, so taking a tile out leaves the caller's hand as it was. Clearing
    // `tiles` afterwards keeps an earlier hand from showing past the returned count.
    if (without != 0) MJCard::RemoveCard(counts, without);
    tiles = {};
    return MJCard::SwitchToCardData(counts, tiles);
}

// Index into propUses_. Whatever is neither the swap nor the block lands on 0, the x-ray's
// counter, so useProp calls this only after a rule for the id was found.
int barIndex(int propId) { return propId == Prop::kSwap ? 2 : propId == Prop::kBlock ? 1 : 0; }

// "prop=refuse": every prop use is turned down, as when the opponent's block stops an x-ray.
bool refusesProps(World& world) {
    std::lock_guard lock(world.mutex);
    return world.scenario.is("prop", "refuse");
}

} // namespace

TableIds TableIds::of(const hall::mjtable::MsgTable& table, ShopIds shop) {
    using hall::mjtable::Role;
    // A role the game's id table does not name gets id 0 instead of stopping the table from being
    // built.
    const auto id = [&table](Role role) { return table.idOf(role).value_or(0); };
    return TableIds{.game = id(Role::Game),
                    .trust = id(Role::Trust),
                    .userEnterDesk = id(Role::UserEnterDesk),
                    .userStatus = id(Role::UserStatus),
                    .userGold = id(Role::UserGold),
                    .ownedProps = id(Role::OwnedProps),
                    .propUsed = id(Role::PropUsed),
                    .propFailed = id(Role::PropFailed),
                    .shop = shop};
}

// The order of the members matters: the service's arguments read world_, room_, random_ and
// opponentId_, which the class declares before service_ and which are therefore ready.
// `this->opponent()` is the method, since the parameter hides its name.
TwoSeatTable::TwoSeatTable(World& world, OfflineScheduler& clock, std::uint32_t seed, TableRoom room,
                           std::int32_t opponent, TableTimes times, TableIds ids, TalkIds talk,
                           std::optional<DealPreset> firstDeal)
    : world_(world), clock_(clock), room_(room), random_(seed), opponentId_(opponent), firstDeal_(firstDeal),
      times_(times), ids_(ids), service_(std::in_place, *this, clock, random_, userOf(playerOf(world)),
                                         configOf(room, playerOf(world).gold, this->opponent())),
      computer_(
          clock, random_,
          [this](std::uint32_t id, ByteSpan request) {
              // The hook runs first, so a derived table can show the move before the service acts
              // on it and sends its results. service_ is looked up at each call, so this same
              // computer goes on playing with the service that reseat puts in place.
              computerMove(id, request);
              service_->OnGameMessage(kComputer, id, request);
          },
          room.minFans, kComputer),
      turnTimer_(clock), checkTimer_(clock),
      talk_(
          world, clock, talk, mahjongTalkRecords(), [this] { return talkers(); },
          [this](std::uint32_t id, const hall::net::Bytes& payload) { send(id, payload); }) {
    // The baseline seatChanged subtracts from: it must match what the service was started with, or
    // the first settlement would move the wrong amount.
    serviceGold_ = {service_->getUserGoldByChairId(kPlayer), service_->getUserGoldByChairId(kComputer)};
    if (firstDeal_) service_->presetNextDeal(firstDeal_->wall, firstDeal_->die1, firstDeal_->die2);
}

TwoSeatTable::~TwoSeatTable() = default;

void TwoSeatTable::reseat() {
    // One copy serves both the user and the gold, so the new service gets figures of the same
    // moment.
    const PracticePlayer me = player();
    service_.reset();
    service_.emplace(*this, clock_, random_, userOf(me), configOf(room_, me.gold, opponent()));
    // The baseline moves with the new service. With the old one, a player who went from 1000 to
    // 1500 by a purchase and then won 100 would be credited 600 instead of 100.
    serviceGold_ = {service_->getUserGoldByChairId(kPlayer), service_->getUserGoldByChairId(kComputer)};
    // A table seated afresh before the first hand (another table, or gold bought) still deals the scenario's hand.
    if (firstDeal_) service_->presetNextDeal(firstDeal_->wall, firstDeal_->die1, firstDeal_->die2);
}

PracticePlayer TwoSeatTable::playerOf(World& world) {
    std::lock_guard lock(world.mutex);
    return world.player;
}

Person TwoSeatTable::opponent() const {
    std::lock_guard lock(world_.mutex);
    // The pointer belongs to the roster and is read only under the lock, so the person is copied
    // out before the lock ends.
    const Person* seated = world_.roster.find(opponentId_);
    return seated ? *seated : nobody(opponentId_);
}

std::vector<Talker> TwoSeatTable::talkers() const {
    // Both copies are made before the lock below, because player() and opponent() take the same
    // mutex themselves. The lock is then held for playerVipLevel, which reads the world directly.
    const PracticePlayer me = player();
    const Person other = opponent();
    std::lock_guard lock(world_.mutex);
    return {Talker{.chair = kPlayer,
                   .userId = static_cast<std::int32_t>(me.userId),
                   .nickname = me.nickname,
                   .female = me.gender == kFemale,
                   .faceId = me.faceId,
                   .vipLevel = playerVipLevel(world_)},
            Talker{.chair = kComputer,
                   .userId = other.id,
                   .nickname = other.nickname,
                   .female = other.gender == kFemale,
                   .faceId = other.faceId,
                   .vipLevel = other.vip}};
}

MSG_GC_UserBaseInfo TwoSeatTable::opponentSeat(USER_STATUS status) const {
    const Person other = opponent();
    return MSG_GC_UserBaseInfo{.userId = other.id,
                               .nickname = other.nickname,
                               .female = other.gender == kFemale,
                               .faceId = other.faceId,
                               .chair = kComputer,
                               .status = status,
                               .vipLevel = other.vip};
}

std::optional<std::int32_t> TwoSeatTable::requestWord(ByteSpan message) {
    // A message too short for the whole word gives nothing rather than a partial value; useProp
    // answers that as a refusal with prop id 0.
    if (message.size() < kRequestWordAt + 4) return std::nullopt;
    ByteReader in(message.subspan(kRequestWordAt, 4));
    return in.i32();
}

bool TwoSeatTable::handRunning() const { return service_->hand().status != OfflineHand::Free; }

// ---- messages out ----

void TwoSeatTable::send(std::uint32_t id, const Bytes& payload) {
    // After disconnect there is no one to send to: the message is dropped and the hand goes on.
    if (send_) send_(id, payload);
}

void TwoSeatTable::sendStatus(int chair, USER_STATUS status) {
    const std::int32_t id =
        chair == kPlayer ? static_cast<std::int32_t>(player().userId) : service_->config().computerId;
    send(ids_.userStatus, UserStatusChange{.userId = id, .chair = chair, .status = status}.write());
}

void TwoSeatTable::sendTrust() {
    send(ids_.trust, TrustResult{.userId = static_cast<std::int32_t>(player().userId), .on = autoPlay_}.write());
}

void TwoSeatTable::sendMyGold() {
    const PracticePlayer me = player();
    // No settlement lies behind this record, so seatFigure is given 0 wins; a derived table may
    // put its own figure there.
    send(ids_.userGold, UserGoldChange{.userId = static_cast<std::int32_t>(me.userId),
                                       .gems = me.gems,
                                       .gold = me.gold,
                                       .winStreak = seatFigure(kPlayer, 0)}
                            .write());
}

void TwoSeatTable::sendOwnedProps() { send(ids_.ownedProps, ownedPropsText(player().props)); }

// The running hand as chair 0 sees it.
MSG_GS_PLAY TwoSeatTable::handSnapshot() const {
    const OfflineHand& h = service_->hand();
    const OfflineConfig& config = service_->config();
    // True only while the seat to move still holds the tile it drew. That tile then travels apart
    // in currentTile, and the hand is listed without it: 14 tiles held give a handCount of 13.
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
        // The count goes out for both chairs, but the opponent's tiles stay zero until my ting
        // opens them.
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
    // With nobody to move, `current` is negative and the chair to resume from stands in. The
    // clamps to 0 keep a negative chair out of the record.
    record.currentChair = h.current >= 0 ? h.current : std::max(h.resume, 0);
    record.lastDiscardChair = h.current >= 0 ? 1 - h.current : std::max(h.provider, 0);
    const OfflineSeat& mine = h.seats[kPlayer];
    if (playerToAct()) {
        record.mask = mine.mask;
        record.turnSeconds = playerTurnSeconds();
        // The preview is worked out in 64 bits and capped before it is narrowed: 8 fans at 100
        // gold give 3000 only when multiplied by 30, but a large room's product could pass the
        // 32-bit limit.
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
    // This hand's prop uses: the x-ray's at the first counters, the block's and the swap's at the further ones.
    const auto put = [](std::uint8_t* at, int value) {
        // Low byte first, whatever the machine's own order: a value of 258 is written as 2, 1, 0,
        // 0.
        for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    };
    put(record.propCounters.data(), propUses_[0]);
    put(record.morePropCounters.data(), propUses_[1]);
    put(record.morePropCounters.data() + 4, propUses_[2]);
    return record;
}

// ---- the service's records ----

void TwoSeatTable::gameRecord(int chair, ByteSpan record) {
    // The computer gets its records directly and nothing below applies to it: the counters, the
    // player's records and the turn timer follow chair 0's records alone.
    if (chair == kComputer) return computer_.gamePlayingMsg(record);
    const std::uint32_t id = gameRecordId(record).value_or(0);
    const bool end = id == MSG_S_GameEnd::kId;
    if (id == MSG_S_SendHandCard::kId) {
        // Once dealt, the laid-out hand is used up and a later reseat shuffles as usual. The prop
        // counts are cleared before playerRecord runs, so a derived table already sees the new
        // hand's zeros.
        firstDeal_.reset();
        propUses_ = {};
        talk_.handDealt();
    }
    playerRecord(id, record);
    // The service is in the middle of a step: look at the turn once the step is over.
    checkTimer_.start(0, [this, end] {
        // afterHand goes before armTurn because it may switch auto-play off, and armTurn picks its
        // wait by that flag.
        if (end) afterHand();
        armTurn();
    });
}

void TwoSeatTable::seatChanged(int chair, std::int64_t gold, std::int32_t, std::int32_t wins) {
    if (chair != kPlayer && chair != kComputer) return;
    // Each player's gold in the world moves by what the hand moved; the service only ever saw the gold of the
    // table's start, and the world's may have changed since (a purchase, a reward, a gift).
    const std::int64_t change = gold - serviceGold_[std::size_t(chair)];
    serviceGold_[std::size_t(chair)] = gold;
    UserGoldChange seat{.chair = chair, .winStreak = seatFigure(chair, wins)};
    {
        std::lock_guard lock(world_.mutex);
        if (chair == kPlayer) {
            PracticePlayer& me = world_.player;
            // A loss larger than what the world still holds, say after gold was spent meanwhile,
            // stops at 0.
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
            // An opponent the roster does not know has no gold to move, so the record carries the
            // service's own figure.
            seat.userId = opponentId_;
            seat.gold = gold;
        }
    }
    // Sent after the lock's block has closed, so the send callback does not run with the world
    // locked.
    send(ids_.userGold, seat.write());
}

// ---- the player's turn and auto-play ----

void TwoSeatTable::trust(ByteSpan message) {
    if (message.size() <= kTrustFlagAt) return;
    autoPlay_ = message[kTrustFlagAt] != 0;
    sendTrust();
    // Arms again at once, so a turn already waiting changes to the other pace without a new
    // record.
    armTurn();
}

bool TwoSeatTable::playerToAct() const {
    const OfflineHand& h = service_->hand();
    if (h.status != OfflineHand::Playing) return false;
    // Either it is my turn, or nobody is to move (-1) and the table waits for my answer to a
    // discard.
    return h.current == kPlayer || (h.current == -1 && h.seats[kPlayer].mask != 0);
}

std::uint8_t TwoSeatTable::playerTurnSeconds() const {
    const OfflineConfig& config = service_->config();
    const OfflineHand& h = service_->hand();
    // A win on offer sets the time first, on my own turn and on a claim alike.
    if (h.seats[kPlayer].mask & kWinBits) return config.winSeconds;
    return h.current == kPlayer ? config.ownTurnSeconds : config.claimSeconds;
}

void TwoSeatTable::armTurn() {
    // Starting the timer afresh on each look means an old wait cannot run on into a later turn. A
    // 15-second turn with the default grace is taken over after 18 seconds.
    if (!playerToAct()) return turnTimer_.stop();
    const double wait = autoPlay_ ? times_.autoPlayMove : playerTurnSeconds() + times_.grace;
    turnTimer_.start(wait, [this] { turnRanOut(); });
}

void TwoSeatTable::turnRanOut() {
    // Checked again, since the turn may have been answered after the timer was armed.
    if (!playerToAct()) return;
    if (!autoPlay_) {
        autoPlay_ = true;
        sendTrust();
    }
    playForPlayer();
}

// Auto-play chooses as the computer opponent would: a stand-in opponent in chair 0 is shown the hand as it stands
// and the offer on the table, and its move, made at once, is the player's.
void TwoSeatTable::playForPlayer() {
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
    // The deal record starts a fresh hand, so the ting state is set after it and before the offer
    // that asks for a move.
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
    // The move takes the same way as a request of the player's own, and the service checks it
    // against the real hand.
    if (move) service_->OnGameMessage(kPlayer, move->first, move->second);
}

// ---- props ----

void TwoSeatTable::useProp(ByteSpan message) {
    const std::optional<std::int32_t> id = requestWord(message);
    const PropRule* rule = id ? propRule(*id) : nullptr;
    const std::int32_t propId = id.value_or(0);
    const auto refuse = [&](std::int32_t reason) {
        send(ids_.propFailed, PropFailed{.first = reason, .second = propId}.write());
    };
    const OfflineHand& h = service_->hand();
    // Only a running hand takes props, the x-ray only before my ting, and each prop only as often as its cards allow.
    if (!rule || !rule->enabled || h.status != OfflineHand::Playing) return refuse(kPropNotNow);
    if (refusesProps(world_)) return refuse(kPropBlocked);
    if (propId == Prop::kXRay && h.seats[kPlayer].ting) return refuse(kPropNotNow);
    int& uses = propUses_[barIndex(propId)];
    // `cards` lists the price in cards of each further use: with two entries, the third use in a
    // hand is refused.
    if (uses >= static_cast<int>(rule->cards.size())) return refuse(kPropNotNow);
    bool gemsPaid = false;
    if (!payPropUse(world_, propId, rule->cards[uses], rule->price, gemsPaid)) return refuse(kPropNoGems);
    // Counted only after the payment went through, so a refusal for lack of gems costs neither a
    // use nor a card.
    ++uses;
    send(ids_.propUsed, PropUsed{.first = static_cast<std::int32_t>(player().userId), .second = propId}.write());
    sendOwnedProps();
    if (gemsPaid) sendMyGold();

    if (propId == Prop::kXRay) {
        const OfflineSeat& other = h.seats[kComputer];
        HandTiles tiles{};
        CardCounts counts = other.hand;
        const std::uint8_t held = MJCard::SwitchToCardData(counts, tiles);
        MSG_S_DJ_TouShi shown{.chair = kPlayer, .seconds = rule->effectSeconds};
        // A few of its tiles, picked at random, in the order they stand.
        std::vector<std::size_t> picks(held);
        for (std::size_t i = 0; i < picks.size(); ++i) picks[i] = i;
        // Shuffles the positions, not the tiles. Of 13 held, the first five might be 7, 2, 11, 0
        // and 5; sorted again they show as 0, 2, 5, 7 and 11.
        for (std::size_t i = picks.size(); i > 1; --i) std::swap(picks[i - 1], picks[random_.below(i)]);
        picks.resize(std::min<std::size_t>(picks.size(), kXRayShows));
        std::sort(picks.begin(), picks.end());
        for (std::size_t i = 0; i < picks.size(); ++i) shown.tiles[i] = tiles[picks[i]];
        shown.count = static_cast<std::uint8_t>(picks.size());
        // The winning tiles are added only when the opponent has declared ting.
        if (other.ting) shown.winningTiles = other.winners;
        sendGame(shown.write());
    } else {
        sendGame(MSG_S_DJ_ZheDang{.chair = kPlayer, .covered = kBlockCovers, .seconds = rule->effectSeconds}.write());
    }
}

} // namespace practice::mahjong
