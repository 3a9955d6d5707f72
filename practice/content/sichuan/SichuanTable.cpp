// The practice Sichuan table: login answer, seats and gold, the records of a hand, its clocks and its computers.
#include "content/sichuan/SichuanTable.h"

#include <algorithm>
#include <cstdlib>

#include "content/Roster.h"
#include "content/sichuan/SichuanComputer.h"
#include "sichuan/protocol/GameRecords.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/protocol/Requests.h"
#include "sichuan/protocol/TableRecords.h"

namespace practice::sichuan {

using hall::net::ByteReader;
using hall::net::Bytes;
using hall::net::ByteSpan;
namespace proto = hall::sichuan;
namespace Msg = proto::Msg;

namespace {

// Seat statuses of the seat and status records.
constexpr int kSeated = 2, kReady = 3, kPlaying = 4;

// Seconds of the table clock.
constexpr int kSwapSeconds = 10;
constexpr int kSuitSeconds = 8;
constexpr double kStartDelay = 1;    // from the last ready to the deal
constexpr double kSwapShowDelay = 4; // the deal's show, before the swap's choice begins to count
// Seconds before a computer answers on a turn, a claim or a rob. For a swap or a missing suit,
// armClocks takes the longer wait and adds kSwapShowDelay, so a computer chooses after 1.6 + 4 =
// 5.6 seconds.
constexpr double kComputerThinks = 0.8;
constexpr double kComputerThinksLong = 1.6; // on a swap or a missing suit, which the seats show being chosen
constexpr double kAutoPlayMove = 1.0;
// handEnded sets a computer that ends below half of this, 150000, to the full amount. A computer
// found short during a hand has it added to what it holds instead.
constexpr std::int64_t kComputerTopUp = 300000; // a computer that runs low is topped up between hands

// Phases of the snapshot.
constexpr std::int32_t kPhaseSwap = 2, kPhaseSuit = 3, kPhasePlay = 5;

// Offsets into the raw request, used before a typed reader sees it. The trust flag is one byte, so
// that message needs at least 46 bytes; the game kind is four bytes, so a game request needs at
// least 53.
constexpr std::size_t kTrustFlagAt = 45;
constexpr std::size_t kGameKindAt = 49;

// Sorts a copy, so the hand's own order stays as it was. Slots past the last tile keep 0, which is
// no tile, and tiles beyond the record's slots are dropped.
proto::HandTiles handTiles(const std::vector<Tile>& tiles) {
    proto::HandTiles out{};
    std::vector<Tile> sorted = tiles;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size() && i < out.size(); ++i) out[i] = sorted[i];
    return out;
}

// The computer players are people of the practice world's roster, three in a row from `at`: the tables' opponents
// first, then players of the top list, whom a change of table seats.
std::int32_t opponentId(int chair, std::size_t at) {
    // Built once, on the first call, and shared by every table from then on.
    static const std::vector<std::int32_t> ids = [] {
        std::vector<std::int32_t> all = opponentIds();
        all.insert(all.end(), {90007, 90008, 90009});
        return all;
    }();
    // Chair 0 has no entry here, so `chair` must be 1 to 3. With `at` 3, chairs 1, 2 and 3 take
    // entries 3, 4 and 5; the remainder wraps past the end of the list to its start.
    return ids[(at + static_cast<std::size_t>(chair - 1)) % ids.size()];
}

// How many of `tile` chair 0 cannot see: four, less its own tiles and everything lying open on the table.
std::uint8_t unseen(const SichuanHand& hand, Tile tile) {
    // Concealed tiles are counted for chair 0 alone, since the other hands are hidden from it. The
    // loop below then adds what lies open for all four chairs, chair 0 included.
    int seen = static_cast<int>(std::count(hand.seat(0).hand.begin(), hand.seat(0).hand.end(), tile));
    for (int chair = 0; chair < kChairs; ++chair) {
        const Seat& seat = hand.seat(chair);
        seen += static_cast<int>(std::count(seat.discards.begin(), seat.discards.end(), tile));
        seen += static_cast<int>(std::count(seat.won.begin(), seat.won.end(), tile));
        for (const Meld& meld : seat.melds)
            if (meld.tile == tile) seen += meld.op == Op::kPeng ? 3 : 4;
    }
    // The sum can pass four, because one discard won by several players lies in the won row of
    // each. With three in my hand and two winners on the fourth, seen is 3 + 2 = 5, and the clamp
    // gives 0 instead of wrapping the byte to 255.
    return static_cast<std::uint8_t>(std::max(0, 4 - seen));
}

proto::XLCH_tagTingHuCard waitsOf(const SichuanHand& hand, const std::vector<Tile>& tiles) {
    proto::XLCH_tagTingHuCard card;
    const int missing = hand.seat(0).missingSuit;
    for (const Tile wait : waitingTiles(tiles, missing)) {
        // The record has a fixed number of slots, so further waits are dropped rather than written
        // past its arrays.
        if (card.count == card.tiles.size()) break;
        card.tiles[card.count] = wait;
        card.multiples[card.count] = static_cast<std::uint8_t>(hand.multipleOf(0, wait, false, false));
        card.unseen[card.count] = unseen(hand, wait);
        ++card.count;
    }
    return card;
}

// For a hand about to discard: each discard that leaves it ready, with what it then waits on.
proto::XLCH_tagTingCard tingTable(const SichuanHand& hand) {
    proto::XLCH_tagTingCard table;
    const std::vector<Tile>& mine = hand.seat(0).hand;
    // A discard is due only from a hand of 3k + 2 tiles: 14 with no meld, 11 after a peng. Any
    // other size, or a hand that has already won, gets the empty table.
    if (mine.size() % 3 != 2 || hand.hasWon(0)) return table;
    std::vector<Tile> kinds = mine;
    std::sort(kinds.begin(), kinds.end());
    // One entry per kind is enough: throwing any of three equal tiles leaves the same hand.
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    for (const Tile tile : kinds) {
        std::vector<Tile> rest = mine;
        // Takes out a single copy, leaving the others of its kind in place. The find cannot miss,
        // because `kinds` was made from this same hand.
        rest.erase(std::find(rest.begin(), rest.end(), tile));
        const auto card = waitsOf(hand, rest);
        if (card.count == 0 || table.count == table.discards.size()) continue;
        table.discards[table.count] = tile;
        table.entries[table.count] = card;
        ++table.count;
    }
    return table;
}

// After an operation: what a hand of 3k + 1 waits on, as the first entry.
proto::XLCH_tagTingCard waitingAfter(const SichuanHand& hand) {
    proto::XLCH_tagTingCard table;
    const std::vector<Tile>& mine = hand.seat(0).hand;
    // A peng takes two tiles from a hand of 13 and leaves 11, which still owes a discard, so it
    // gets the table by discard. A direct kong takes three and leaves 10, which is 3k + 1 and has
    // waits of its own.
    if (mine.size() % 3 != 1) return tingTable(hand);
    const auto card = waitsOf(hand, mine);
    if (card.count == 0) return table;
    table.count = 1;
    // The entry stands for the hand as it is, so no discard is filled in beside it.
    table.entries[0] = card;
    return table;
}

// The kongs chair 0 may declare on its turn.
proto::XLCH_KongChoices kongChoices(const SichuanHand& hand, std::uint32_t mask) {
    proto::XLCH_KongChoices choices;
    const Seat& seat = hand.seat(0);
    std::vector<Tile> kinds = seat.hand;
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    for (const Tile tile : kinds) {
        // A tile of the missing suit cannot be konged, and once the record's slots are full the
        // remaining kinds are passed over.
        if (suitOf(tile) == seat.missingSuit || choices.count == choices.tiles.size()) continue;
        std::uint32_t kind = 0;
        // The two cases exclude each other: four in hand and a peng of the same tile would need
        // seven copies. As the loop goes over tiles in hand, a peng is offered as an added kong
        // only while its fourth tile is held there.
        if ((mask & Op::kConcealedKong) && std::count(seat.hand.begin(), seat.hand.end(), tile) == 4)
            kind = Op::kConcealedKong;
        for (const Meld& meld : seat.melds)
            if ((mask & Op::kAddedKong) && meld.op == Op::kPeng && meld.tile == tile) kind = Op::kAddedKong;
        if (kind == 0) continue;
        choices.kinds[choices.count] = static_cast<std::uint8_t>(kind);
        choices.tiles[choices.count] = tile;
        ++choices.count;
    }
    return choices;
}

} // namespace

// The second random source has its own seed, so drawing from it does not shift the sequence that
// the hands are shuffled from. The timers and the talk hold callbacks to this object, which must
// therefore stay at its address.
SichuanTable::SichuanTable(World& world, practice::mahjong::TableGoods& goods, hall::mahjong::OfflineScheduler& clock,
                           std::uint32_t seed, SichuanLevel level, int sat)
    : world_(world), goods_(goods), clock_(clock), level_(level), random_(seed), taskRandom_(seed ^ 0x7a5c), sat_(sat),
      startTimer_(clock), myClock_(clock), shortTimer_(clock),
      talk_(
          world, clock, {.quick = Msg::kQuickChat, .typed = 0, .voice = Msg::kVoice, .emoji = false},
          practice::mahjong::mahjongTalkRecords(), [this] { return talkers(); },
          [this](std::uint32_t id, const hall::net::Bytes& payload) { send(id, payload); }) {
    // One timer per chair, because a swap, a missing suit or a claim can have several chairs
    // waiting at the same time.
    for (auto& timer : moves_) timer = std::make_unique<hall::mahjong::OfflineTimer>(clock);
    {
        // The lock ends with this block, since choosePreset takes the same mutex itself.
        std::lock_guard lock(world_.mutex);
        const Scenario& scenario = world_.scenario;
        choices_ = {.goldShort = scenario.is("gold", "short"),
                    .tableFreed = scenario.is("table", "freed"),
                    .deskRefused = scenario.is("desk", "refuse"),
                    .waitRefused = scenario.is("wait", "refuse"),
                    .awayMoves = std::atoi(scenario.get("away_moves", "0").c_str())};
        // Text that is no number reads as 0, so a missing, malformed or negative value leaves the
        // default grace in place.
        if (const double grace = std::atof(scenario.get("turn_grace", "0").c_str()); grace > 0) choices_.grace = grace;
        gold_[kMe] = world_.player.gold;
        for (int chair = 1; chair < kChairs; ++chair)
            if (const Person* o = world_.roster.find(opponentId(chair, opponentsAt_))) gold_[chair] = o->gold;
    }
    choosePreset();
}

void SichuanTable::choosePreset() {
    std::string deals, swap;
    {
        std::lock_guard lock(world_.mutex);
        deals = world_.scenario.get("deal");
        swap = world_.scenario.get("swap");
    }
    // "deal=A+B": the first table sat at deals A first, the next B, and so do the tables after it.
    std::string_view deal = deals;
    // Each step drops one name and its plus sign. With "melds+win", the table with sat_ 0 plays
    // melds and the one with 1 plays win; with 2 the second step finds no plus and stays at win.
    // `deal` is a view into `deals`, which has to outlive it.
    for (int skip = 0; skip < sat_; ++skip) {
        const std::size_t plus = deal.find('+');
        if (plus == std::string_view::npos) break;
        deal = deal.substr(plus + 1);
    }
    deal = deal.substr(0, deal.find('+'));
    // A name that matches no preset gives nullopt, and startHand then shuffles the first hand like
    // any other.
    firstDeal_ = sichuanPreset(deal);
    // `swap` turns a preset's swap: 1 clockwise, 2 anticlockwise, 3 across.
    if (firstDeal_ && (swap == "1" || swap == "2" || swap == "3")) firstDeal_->direction = swap[0] - '0';
}

SichuanTable::~SichuanTable() = default;

void SichuanTable::send(std::uint32_t id, const Bytes& payload) {
    // With nobody connected the record is dropped while the hand goes on. Login later makes up for
    // it with the snapshot and not by replaying records.
    if (send_) send_(id, payload);
}

void SichuanTable::sendGame(const Bytes& record) { send(Msg::kGame, record); }

void SichuanTable::login(Send send) {
    send_ = std::move(send);
    PracticePlayer me;
    {
        std::lock_guard lock(world_.mutex);
        me = world_.player;
        // During a hand gold_ is the amount that goldNow adds the hand's net to, so it is
        // refreshed from the player only between hands.
        if (!handRunning()) gold_[kMe] = me.gold;
    }
    // `this->` is needed here: the parameter `send` hides the method, and it was moved from above.
    this->send(Msg::kLoginSuccess, proto::LoginSuccess{.userId = static_cast<std::int32_t>(me.userId),
                                                       .nickname = me.nickname,
                                                       .female = me.gender != 0,
                                                       .gems = me.gems,
                                                       .gold = gold_[kMe]}
                                       .write());
    proto::RoomConfig config;
    config.lead[0] = 1; // chat enabled
    config.changeDeskWait = 15;
    config.inWealthDraw = true;
    config.minReadyGold = static_cast<std::uint32_t>(level_.entryGold);
    config.tail[1] = 1; // voice playback
    this->send(Msg::kRoomConfig, config.write());
    sendGoods();
    sendSeats();
    // Back in a running hand: the hand as it stands comes before the login's end, which then finds a hand played.
    if (handRunning()) {
        sendGame(snapshot());
        if (hand_->gaveUp(kMe)) sendGame(proto::XLCH_MSG_SC_GiveUp{.chair = kMe}.write());
        // A kong I may rob is asked again: the answer names what the question carried.
        if (hand_->phase() == Phase::Rob && hand_->waitingFor(kMe))
            sendGame(
                proto::XLCH_MSG_SCS_QiangGang{.tile = hand_->claimTile(), .chair = kMe, .value = hand_->claimFrom()}
                    .write());
        if (autoPlay_) this->send(Msg::kTrust, proto::TrustResult{.userId = userIdOf(kMe), .on = true}.write());
    }
    this->send(Msg::kLoginFinished, proto::LoginFinished{.value = level_.gameId}.write());
    // The snapshot has no field for a hand held by a player short of gold, so the question is put
    // again after the login is finished.
    if (handRunning() && shortChair_ == kMe) sendGame(proto::XLCH_MSG_SC_MinGold{.chair = kMe}.write());
    // The connection is back, so the clocks that ran for an absent player are replaced by those of
    // a present one.
    armClocks();
}

void SichuanTable::disconnect() {
    send_ = nullptr;
    meReady_ = false;
    awayMoves_ = 0;
    if (handRunning()) ++absences_;
    armClocks();
}

void SichuanTable::sendSeats() {
    PracticePlayer me;
    // The records are built under the lock and sent after it is released, so the send callback
    // runs without the world's mutex held. The copy in `me` then serves sendGold without locking
    // again.
    std::unique_lock lock(world_.mutex);
    me = world_.player;
    const bool playing = handRunning();
    std::vector<Bytes> seats;
    for (int chair = 0; chair < kChairs; ++chair) {
        proto::MSG_GC_XLCHUserBaseInfo seat;
        seat.chair = chair;
        if (chair == kMe) {
            seat.userId = static_cast<std::int32_t>(me.userId);
            seat.nickname = me.nickname;
            seat.female = me.gender != 0;
            seat.faceId = me.faceId;
            seat.status = static_cast<hall::mjtable::USER_STATUS>(playing ? kPlaying : meReady_ ? kReady : kSeated);
        } else {
            const std::optional<Person> o = personOf(world_, opponentId(chair, opponentsAt_));
            seat.userId = opponentId(chair, opponentsAt_);
            if (o) {
                seat.nickname = o->nickname;
                seat.female = o->gender == kFemale;
                seat.faceId = o->faceId;
                seat.vipLevel = o->vip;
            }
            // The computers show as ready whenever no hand is running, so a new hand waits for my
            // ready alone.
            seat.status = static_cast<hall::mjtable::USER_STATUS>(playing ? kPlaying : kReady);
        }
        seats.push_back(seat.write());
    }
    lock.unlock();
    for (const Bytes& seat : seats) send(Msg::kUserEnterDesk, seat);
    sendGold(me);
}

void SichuanTable::sendGold(const PracticePlayer& me) {
    for (int chair = 0; chair < kChairs; ++chair)
        send(Msg::kUserGold, proto::UserGoldChange{.userId = chair == kMe ? static_cast<std::int32_t>(me.userId)
                                                                          : opponentId(chair, opponentsAt_),
                                                   .chair = chair,
                                                   .gems = chair == kMe ? me.gems : 0,
                                                   .gold = goldNow(chair)}
                                 .write());
}

PracticePlayer SichuanTable::player() const {
    std::lock_guard lock(world_.mutex);
    return world_.player;
}

std::int32_t SichuanTable::userIdOf(int chair) const {
    // The computers' ids need nothing from the world, so the lock is taken for my id only. Code
    // that already holds the mutex should work out the id itself, as sendSeats and talkers do.
    if (chair != kMe) return opponentId(chair, opponentsAt_);
    std::lock_guard lock(world_.mutex);
    return static_cast<std::int32_t>(world_.player.userId);
}

std::vector<practice::mahjong::Talker> SichuanTable::talkers() const {
    std::vector<practice::mahjong::Talker> seated;
    std::lock_guard lock(world_.mutex);
    for (int chair = 0; chair < kChairs; ++chair) {
        const std::int32_t id =
            chair == kMe ? static_cast<std::int32_t>(world_.player.userId) : opponentId(chair, opponentsAt_);
        const std::optional<Person> who = personOf(world_, id);
        // A chair whose person is not found is left out, so the list may be shorter than four and
        // its index is not the chair.
        if (!who) continue;
        seated.push_back({.chair = chair,
                          .userId = id,
                          .nickname = who->nickname,
                          .female = who->gender == kFemale,
                          .faceId = who->faceId,
                          .vipLevel = chair == kMe ? playerVipLevel(world_) : who->vip});
    }
    return seated;
}

std::int64_t SichuanTable::goldNow(int chair) const {
    // gold_ keeps the amount from before the hand: 5000 with a net of -1200 shows as 3800. After
    // the hand, handEnded has folded the net into gold_, and adding it again would count it twice.
    return gold_[chair] + (handRunning() ? hand_->seat(chair).net : 0);
}

void SichuanTable::sendStatus(int chair, int status) {
    send(Msg::kUserStatus, proto::UserStatusChange{.userId = userIdOf(chair),
                                                   .chair = chair,
                                                   .status = static_cast<hall::mjtable::USER_STATUS>(status)}
                               .write());
}

void SichuanTable::request(std::uint32_t id, ByteSpan message) {
    // Shop and talk get the first look at every message; one that either of them takes goes no
    // further.
    if (shop(id, message) || talk_.request(id, message)) return;
    switch (id) {
    case Msg::kUseProp:
        return useProp(message);
    case Msg::kTakeRelief:
        return takeRelief();
    case Msg::kWealthDraw:
        return wealthDraw();
    case Msg::kChangeDesk:
        return changeDesk();
    case Msg::kWaitReady:
        // Both answers carry the same body of four zero bytes; the message id alone tells whether
        // the wait was accepted.
        return send(choices_.waitRefused ? Msg::kWaitReadyFailed : Msg::kWaitReadyDone, Bytes(4, 0));
    default:
        break;
    }
    if (id == Msg::kReady) return ready();
    if (id == Msg::kTrust) {
        // The flag is read by index below, so a message that ends before it is ignored.
        if (message.size() <= kTrustFlagAt) return;
        autoPlay_ = message[kTrustFlagAt] != 0;
        std::int32_t me = 0;
        {
            std::lock_guard lock(world_.mutex);
            me = static_cast<std::int32_t>(world_.player.userId);
        }
        send(Msg::kTrust, proto::TrustResult{.userId = me, .on = autoPlay_}.write());
        // Autoplay decides whether chair 0 runs on its own countdown or on the table's move timer,
        // so the running clock has to be replaced at once.
        armClocks();
        return;
    }
    if (id == Msg::kGame) gameRequest(message);
}

void SichuanTable::ready() {
    // meReady_ stays set until startHand clears it, so a second ready during the start delay does
    // nothing. A refused ready gets no answer.
    if (handRunning() || meReady_ || freed_) return;
    if (gold_[kMe] < level_.entryGold) return;
    meReady_ = true;
    sendStatus(kMe, kReady);
    startTimer_.start(kStartDelay, [this] { startHand(); });
}

void SichuanTable::startHand() {
    meReady_ = false;
    // "gold=short": the first hand begins with my gold just above what going on needs, so my first payment in it
    // leaves me short; my seat shows that gold.
    const bool cutShort = choices_.goldShort && hands_ == 0;
    {
        std::lock_guard lock(world_.mutex);
        // With a go-on limit of 1000 and a base of 100 this gives 1050: enough to begin, but a
        // payment of 100 leaves 950, below the limit.
        if (cutShort) world_.player.gold = level_.goOnGold + level_.base / 2;
        gold_[kMe] = world_.player.gold;
    }
    if (cutShort) sendMyGold();
    ++hands_;
    // What belongs to a single hand starts afresh: the flow rows kept for the snapshot, who has
    // been told of being short, and any events still held back.
    flows_.clear();
    seeThroughUses_ = 0;
    shortTold_ = {};
    shortChair_ = -1;
    held_.clear();
    for (int chair = 0; chair < kChairs; ++chair) sendStatus(chair, kPlaying);
    if (firstDeal_) {
        hand_ = SichuanHand::laidOut(random_, *firstDeal_, level_.base);
        // Used up by this hand, so the hands that follow are shuffled.
        firstDeal_.reset();
    }
    // Covers three cases: no hand was ever made, the preset's tiles were refused and laidOut gave
    // nullopt, or the previous hand is still stored here as ended. A preset just laid out is in
    // the swap phase and is kept.
    if (!hand_ || hand_->phase() == Phase::Ended) hand_.emplace(random_, banker_, level_.base);
    // A preset names its own banker, so the table follows the hand; handEnded moves on from this
    // chair.
    banker_ = hand_->banker();
    hand_->start();
    // start only queues the deal and the swap as events. This flush sends them and sets the clocks
    // going.
    flush();
    talk_.handDealt();
}

void SichuanTable::gameRequest(ByteSpan message) {
    if (message.size() < kGameKindAt + 4) return;
    ByteReader kindAt(message.subspan(kGameKindAt, 4));
    const std::uint32_t kind = kindAt.u32();
    // Answered before the checks on the hand, so it works between hands and while a hand is held.
    if (kind == proto::GameRequestId::kAddCSNum) return offerToWealth();
    // While the hand is held for a player short of gold, only giving up moves it.
    if (!hand_ || (holdsHand() && kind != proto::GameRequestId::kGiveUp)) return;
    const ByteReader in(message);
    bool taken = false;
    switch (kind) {
    case proto::GameRequestId::kOutCard:
        if (auto r = proto::OutCardRequest::read(in)) taken = hand_->discard(kMe, r->tile);
        break;
    case proto::GameRequestId::kOperate:
        if (auto r = proto::OperateRequest::read(in)) taken = hand_->operate(kMe, r->operation, r->tile);
        break;
    case proto::GameRequestId::kSwapCards:
        if (auto r = proto::SwapCardsRequest::read(in)) taken = hand_->swap(kMe, r->tiles);
        break;
    case proto::GameRequestId::kMissingSuit:
        if (auto r = proto::MissingSuitRequest::read(in)) taken = hand_->chooseSuit(kMe, r->suit);
        break;
    case proto::GameRequestId::kRobKong:
        // The request names a chair of its own, and an answer for any chair but mine is ignored.
        if (auto r = proto::RobKongRequest::read(in); r && r->chair == kMe) taken = hand_->robKong(kMe, r->rob);
        break;
    case proto::GameRequestId::kGiveUp:
        return giveUp(kMe);
    case proto::GameRequestId::kAddCSNum:
        return offerToWealth();
    default:
        break;
    }
    // A refused move changed nothing in the hand, so there is nothing to report. Flushing anyway
    // would restart the countdown and let a bad request buy time.
    if (taken) flush();
}

void SichuanTable::flush() {
    if (!hand_) return;
    // Events held back earlier are older than what the hand has queued since, so they go first.
    // The clear makes held_ surely empty, which a move alone does not promise.
    std::vector<HandEvent> events = std::move(held_);
    held_.clear();
    for (HandEvent& event : hand_->takeEvents()) events.push_back(std::move(event));
    for (std::size_t i = 0; i < events.size(); ++i) {
        report(events[i]);
        // A gold change's flow rows go with it; the rest waits until the short player has topped up or given up.
        const bool rowsFollow = i + 1 < events.size() && std::holds_alternative<Event::Flowed>(events[i + 1]);
        // For a gold change, two flow rows and a turn, the check waits until the second row is
        // out; if a player is then short, the turn is held. After the hand's end nothing is left
        // to hold, so no check is made there.
        if (std::holds_alternative<Event::Ended>(events[i]) || rowsFollow || !checkShort()) continue;
        held_.assign(std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                     std::make_move_iterator(events.end()));
        break;
    }
    // Runs once per flush, after the reports, so that the clocks fit the state reached, including
    // a hand that has just been held.
    armClocks();
}

bool SichuanTable::checkShort() {
    if (!handRunning() || holdsHand()) return holdsHand();
    for (int chair = 0; chair < kChairs; ++chair) {
        // A chair is asked at most once in a hand: shortTold_ is cleared only by startHand, so a
        // player who is still short afterwards plays on. With two chairs short, the lower one is
        // asked first and the other at a later check.
        if (shortTold_[chair] || hand_->gaveUp(chair) || goldNow(chair) >= level_.goOnGold) continue;
        shortTold_[chair] = true;
        shortChair_ = chair;
        // Short and bankrupt too: the relief the panel may offer instead of a purchase is known before it.
        if (chair == kMe) checkBankrupt();
        sendGame(proto::XLCH_MSG_SC_MinGold{.chair = chair}.write());
        return true;
    }
    return false;
}

void SichuanTable::shortResolved() {
    // Cleared before the flush; otherwise checkShort would still see the hand held and stop it
    // again after one event.
    shortChair_ = -1;
    flush();
}

void SichuanTable::giveUp(int chair) {
    // The hand may refuse, and then neither a record nor a clock changes.
    if (!handRunning() || !hand_->giveUp(chair)) return;
    // Sent ahead of the flush, so that the player is told of the leaving before the events that
    // follow from it.
    sendGame(proto::XLCH_MSG_SC_GiveUp{.chair = chair}.write());
    if (shortChair_ == chair) return shortResolved();
    flush();
}

void SichuanTable::report(const HandEvent& event) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, Event::Dealt>) {
                // Of the four hands in the event only mine is sent.
                proto::XLCH_MSG_SC_CardInfo deal{
                    .banker = e.banker, .dice = {e.die1, e.die2}, .hand = handTiles(e.hands[kMe])};
                // The wall's count travels split over the chairs' low bytes.
                for (int chair = 0, left = e.wallLeft; chair < kChairs; ++chair) {
                    // A fresh deal leaves 108 - 53 = 55 tiles, which travel as 55, 0, 0, 0. A
                    // count of 300 would be split as 255, 45, 0, 0.
                    deal.wallCounts[chair] = std::min(left, 255);
                    left -= deal.wallCounts[chair];
                }
                sendGame(deal.write());
                setTask();
            } else if constexpr (std::is_same_v<E, Event::SwapBegins>) {
                sendGame(proto::XLCH_MSG_SC_SwapCard{.suggested = e.suggested[kMe], .seconds = kSwapSeconds}.write());
            } else if constexpr (std::is_same_v<E, Event::Swapped>) {
                sendGame(proto::XLCH_MSG_SC_UserCallCard{.direction = static_cast<std::uint8_t>(e.direction),
                                                         .given = e.given[kMe],
                                                         .received = e.received[kMe],
                                                         .missingSeconds = kSuitSeconds,
                                                         .suggestedSuit = e.suggestedSuit[kMe]}
                             .write());
            } else if constexpr (std::is_same_v<E, Event::SuitsChosen>) {
                sendGame(proto::XLCH_MSG_SC_ReturnCallCard{.suits = e.suits}.write());
            } else if constexpr (std::is_same_v<E, Event::Turn>) {
                const bool mine = e.chair == kMe;
                // What another chair may do, its kongs and its waits would give its hand away, so
                // they go out empty, and its drawn tile is sent as 0.
                const std::uint32_t mask = mine ? e.mask : 0;
                const auto kongs = mine ? kongChoices(*hand_, mask) : proto::XLCH_KongChoices{};
                const auto ting = mine ? tingTable(*hand_) : proto::XLCH_tagTingCard{};
                // No real tile is 0, since ranks begin at 1, so 0 marks the first turn, which has
                // no draw and gets a record of its own with the turn's seconds.
                if (e.drawn == 0)
                    sendGame(proto::XLCH_MSG_SC_GameStart{.chair = e.chair,
                                                          .mask = mask,
                                                          .turnSeconds = level_.turnSeconds,
                                                          .kongs = kongs,
                                                          .tingTable = ting}
                                 .write());
                else
                    sendGame(proto::XLCH_MSG_SC_SendCard{.tile = mine ? e.drawn : Tile{0},
                                                         .chair = e.chair,
                                                         .mask = mask,
                                                         .kongs = kongs,
                                                         .tingTable = ting}
                                 .write());
            } else if constexpr (std::is_same_v<E, Event::Discarded>) {
                sendGame(
                    proto::XLCH_MSG_SC_OutCardResult{.tile = e.tile, .chair = e.chair, .mask = e.masks[kMe]}.write());
            } else if constexpr (std::is_same_v<E, Event::RobOffered>) {
                if (e.asked[kMe])
                    sendGame(proto::XLCH_MSG_SCS_QiangGang{.tile = e.tile, .chair = kMe, .value = e.konger}.write());
            } else if constexpr (std::is_same_v<E, Event::Operated>) {
                proto::XLCH_MSG_SC_OperateResult result{.provider = e.provider,
                                                        .operation = e.op,
                                                        .tile = e.tile,
                                                        .mayDiscard = e.mayDiscard,
                                                        .goldKinds = e.kinds};
                for (int chair = 0; chair < kChairs; ++chair) result.acting[chair] = e.acting[chair] ? 1 : 0;
                result.tingTables[kMe] = waitingAfter(*hand_);
                sendGame(result.write());
                if (e.op & proto::Op::kWins) checkTask(e);
            } else if constexpr (std::is_same_v<E, Event::GoldChanged>) {
                sendGame(proto::XLCH_MSG_SC_ChangeGold{.kind = e.kind, .amounts = e.amounts}.write());
            } else if constexpr (std::is_same_v<E, Event::Flowed>) {
                // Each row tells the flow from one chair's side; those of the others are not sent.
                // The return leaves this visitor only, and flush goes on with the next event.
                if (e.row.chair != kMe) return;
                proto::XLCH_StuGameRecord row{.kinds = e.row.kinds,
                                              .multiplier = e.row.multiple,
                                              .counterpart = e.row.counterpart,
                                              .fanType = e.row.fan.fanType,
                                              .extraFans = e.row.fan.extras,
                                              .side = static_cast<std::uint8_t>(e.row.amount > 0 ? 1 : 0),
                                              .amount = e.row.amount};
                // The list kept for the snapshot stops at the record's size, while the row itself
                // is still sent to a player at the table.
                if (flows_.size() < proto::kFlowRecords) flows_.push_back(row);
                sendGame(proto::XLCH_MSG_SC_GameRecord{.record = row}.write());
            } else if constexpr (std::is_same_v<E, Event::Ended>) {
                handEnded(e);
            }
        },
        event);
}

void SichuanTable::handEnded(const Event::Ended& ended) {
    proto::XLCH_MSG_SC_GameEnd end;
    for (int chair = 0; chair < kChairs; ++chair) {
        end.net[chair] = static_cast<std::int32_t>(ended.net[chair]);
        end.hands[chair] = handTiles(ended.hands[chair]);
        end.flowerPig[chair] = ended.flowerPig[chair] ? 1 : 0;
        end.ready[chair] = ended.ready[chair] ? 1 : 0;
        end.counts[chair] = static_cast<std::uint8_t>(std::min<std::size_t>(ended.hands[chair].size(), 14));
        // My gold is settled further down from the player's own account, which may have changed
        // during the hand.
        if (chair == kMe) continue;
        gold_[chair] = std::max<std::int64_t>(0, gold_[chair] + ended.net[chair]);
        // The computers are topped up between hands, so that a practice table never runs dry.
        if (gold_[chair] < kComputerTopUp / 2) gold_[chair] = kComputerTopUp;
    }
    wonLastHand_ = ended.net[kMe] > 0;
    sendGame(end.write());
    PracticePlayer me;
    {
        std::lock_guard lock(world_.mutex);
        // What was bought or given during the hand stays: the hand moves the gold by its net.
        world_.player.gold = std::max<std::int64_t>(0, world_.player.gold + ended.net[kMe]);
        gold_[kMe] = world_.player.gold;
        // The computers' gold goes back to the roster, where the constructor of a later table
        // reads it.
        for (int chair = 1; chair < kChairs; ++chair)
            if (Person* o = world_.roster.find(opponentId(chair, opponentsAt_))) o->gold = gold_[chair];
        ++world_.player.xlchGamesPlayed;
        me = world_.player;
    }
    sendGold(me);
    // The bank passes to the next chair after each hand, whoever won it.
    banker_ = (banker_ + 1) % kChairs;
    // startHand has already counted this hand, so 1 means the first. The table is freed in place
    // of returning the seats to their waiting statuses.
    if (choices_.tableFreed && hands_ == 1) return freeTable();
    for (int chair = 0; chair < kChairs; ++chair) sendStatus(chair, chair == kMe ? kSeated : kReady);
    checkBankrupt();
}

Bytes SichuanTable::snapshot() const {
    const SichuanHand& h = *hand_;
    proto::XLCH_MSG_GS_PLAY record;
    const Phase phase = h.phase();
    // A turn, a claim and a rob all show as play; the mask, the current chair and the current tile
    // below tell them apart.
    record.phase = phase == Phase::Swap ? kPhaseSwap : phase == Phase::Suit ? kPhaseSuit : kPhasePlay;
    record.banker = h.banker();
    record.swapSeconds = kSwapSeconds;
    // A player back at the table has the whole countdown of the phase again: its clock starts afresh at the login.
    record.phaseSeconds = phase == Phase::Swap   ? kSwapSeconds
                          : phase == Phase::Suit ? kSuitSeconds
                                                 : level_.turnSeconds;
    record.turnSeconds = level_.turnSeconds;
    record.wallCount = h.wallLeft();
    for (int chair = 0; chair < kChairs; ++chair) {
        const Seat& seat = h.seat(chair);
        // Until everyone has chosen, the others' missing suits are theirs alone.
        if (phase != Phase::Suit || chair == kMe) record.missingSuit[chair] = seat.missingSuit;
        record.gaveUp[chair] = seat.gaveUp ? 1 : 0;
        // For the other chairs only the number of concealed tiles is given; the tiles themselves
        // are filled in below for my hand alone.
        record.handCount[chair] = static_cast<std::uint8_t>(std::min<std::size_t>(seat.hand.size(), proto::kHandSlots));
        record.discardCount[chair] =
            static_cast<std::uint8_t>(std::min<std::size_t>(seat.discards.size(), proto::kMaxDiscards));
        // Bounded by the count just cut to the record's size, so neither the record's row nor the
        // seat's list is overrun.
        for (std::size_t i = 0; i < record.discardCount[chair]; ++i) record.discards[chair][i] = seat.discards[i];
        record.weaveCount[chair] =
            static_cast<std::uint8_t>(std::min<std::size_t>(seat.melds.size(), proto::kMaxWeaves));
        for (std::size_t i = 0; i < record.weaveCount[chair]; ++i)
            record.weaves[chair][i] = {.operation = static_cast<std::uint8_t>(seat.melds[i].op),
                                       .tile = seat.melds[i].tile};
        record.wonCount[chair] = static_cast<std::uint8_t>(std::min<std::size_t>(seat.won.size(), proto::kMaxWonTiles));
        for (std::size_t i = 0; i < record.wonCount[chair]; ++i) record.wonTiles[chair][i] = seat.won[i];
    }
    record.hand = handTiles(h.seat(kMe).hand);
    const bool myTurn = phase == Phase::Turn && h.current() == kMe;
    const bool myClaim = (phase == Phase::Claim || phase == Phase::Rob) && h.waitingFor(kMe);
    // A claim I owe is my turn to answer: the hand shows its offer.
    record.currentChair = myClaim ? kMe : h.current();
    record.mask = h.offered(kMe);
    record.mayDiscard = myTurn;
    // On another chair's turn this is 0, which keeps the tile it drew hidden.
    record.currentTile = myTurn ? h.lastDrawn() : phase == Phase::Claim || phase == Phase::Rob ? h.claimTile() : 0;
    record.kongs = myTurn ? kongChoices(h, record.mask) : proto::XLCH_KongChoices{};
    record.tingTable = myTurn ? tingTable(h) : waitingAfter(h);
    for (std::size_t i = 0; i < flows_.size() && i < record.flows.size(); ++i) record.flows[i] = flows_[i];
    if (phase == Phase::Swap) record.swapTiles = h.seat(kMe).swapOut.value_or(h.suggestedSwap(kMe));
    return record.write();
}

void SichuanTable::armClocks() {
    // Everything is stopped first and set up again from the hand's present state, so this may be
    // called after any change without leaving an old timer to fire on a new phase. It also means
    // that a chair still waiting gets its full time again.
    myClock_.stop();
    shortTimer_.stop();
    for (auto& timer : moves_) timer->stop();
    if (!handRunning()) return;
    // Away with the moves asked for played: everyone waits for me.
    if (!send_ && awayMovesPlayed()) return;
    if (holdsHand()) {
        // A computer tops up after a moment; I have my turn's time to buy or give up, then the table gives up for me.
        const int chair = shortChair_;
        if (chair != kMe)
            return shortTimer_.start(kComputerThinksLong, [this, chair] {
                // Added to gold_ only, which is enough for goldNow; the roster gets the result
                // when the hand ends.
                gold_[chair] += kComputerTopUp;
                sendGold(player());
                shortResolved();
            });
        // With nobody there to buy gold, waiting out the whole turn would only delay the others.
        if (playedForMe()) return shortTimer_.start(kAutoPlayMove, [this] { giveUp(kMe); });
        return shortTimer_.start(level_.turnSeconds + choices_.grace, [this] { giveUp(kMe); });
    }
    for (int chair = 0; chair < kChairs; ++chair) {
        // Several chairs may owe an answer at once, as in a swap, so the loop does not stop at the
        // first.
        if (!hand_->waitingFor(chair) || hand_->gaveUp(chair)) continue;
        // A player who has won has nothing left to choose: the tiles drawn after the win go by themselves.
        if (chair != kMe || playedForMe() || hand_->hasWon(kMe)) {
            const bool choosing = hand_->phase() == Phase::Swap || hand_->phase() == Phase::Suit;
            const double think = chair == kMe ? kAutoPlayMove : choosing ? kComputerThinksLong : kComputerThinks;
            moves_[chair]->start(think + (choosing ? kSwapShowDelay : 0), [this, chair] { playFor(chair); });
            continue;
        }
        // My own clock: past the countdown shown (and its grace) the table plays for me.
        double seconds = level_.turnSeconds;
        // My swap is counted after the deal's show: 4 + 10 = 14 seconds plus the grace, against a
        // missing suit's 8 plus the grace.
        if (hand_->phase() == Phase::Swap) seconds = kSwapShowDelay + kSwapSeconds;
        if (hand_->phase() == Phase::Suit) seconds = kSuitSeconds;
        myClock_.start(seconds + choices_.grace, [this] {
            if (!hand_) return;
            // Plays for every chair still silent in this phase and not just for mine.
            hand_->expire();
            flush();
        });
    }
}

void SichuanTable::playFor(int chair) {
    if (!hand_) return;
    // Counted before the move, so the flush at the end, which sets the clocks, already sees the
    // new number and can stop the table once the moves asked for are played.
    if (chair == kMe && !send_) ++awayMoves_;
    // Played for, I pass what others' discards offer rather than claim it.
    if (chair == kMe && hand_->phase() == Phase::Claim)
        hand_->operate(kMe, Op::kPass, 0);
    else if (chair == kMe && hand_->phase() == Phase::Rob)
        hand_->robKong(kMe, false);
    else
        computerMove(*hand_, chair);
    // Reports what the move caused and arms the next clocks, which keeps the hand going from one
    // timer to the next.
    flush();
}

} // namespace practice::sichuan
