// The workings of the practice area rooms (AreaRoom.h), included where a game's room is made.
#pragma once

#include <cmath>

#include "content/bets/AreaRoom.h"
#include "table/bets/protocol/AreaRecords.h"
#include "table/bets/protocol/CommonRecords.h"
#include "table/bets/protocol/Offers.h"

namespace practice::bets {

namespace area {

// Runs the rounds of an area room as a chain of timer callbacks: wait, betting, reveal and back to
// the wait, each phase starting the timer for the next. Bets from requests and from the regulars
// meet in placeBets, which moves gold out of a purse into held_; settle takes it out again at the
// reveal. The phase and its start time decide whether bets are taken and what a player who comes
// in is shown. Records leave through one send, which drops them while the practice player is away,
// so the rounds run on regardless.
inline constexpr double kCrowdTickSeconds = 0.5; // the regulars' bets and the pushed totals, while betting runs
inline constexpr std::uint8_t kApply = 1;

// The text records of the login go out as their characters followed by a zero byte.
inline hall::net::Bytes withNul(const std::string& text) {
    hall::net::Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// A plain cast would wrap: -1 would show as 4294967295, where this gives 0. Amounts above the
// range stay at its top.
inline std::uint32_t clampedU32(std::int64_t amount) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(amount, 0, UINT32_MAX));
}

// Holds an amount at the nearest end of the signed 32-bit range instead of letting the cast change
// its value or sign.
inline std::int32_t clampedI32(std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX));
}

} // namespace area

// Thirteen regulars when the room opens, six of them at the eight seats; between ten and fifteen stay around. I have
// my own place beside the seats; a regular out of gold comes back with 50,000 from the house.
template <class Game>
AreaRoom<Game>::AreaRoom(World& world, hall::mahjong::ManualScheduler& clock, std::uint32_t seed, Game game,
                         AreaRules<kAreas> rules, AreaOptions options, std::vector<Result> chosen)
    : world_(world), clock_(clock), random_(seed), game_(std::move(game)), rules_(std::move(rules)), options_(options),
      chosen_(std::move(chosen)), desk_(world_, random_, game_.regulars(),
                                        DeskRules{.seats = kSeats,
                                                  .firstCrowd = 13,
                                                  .firstSeated = 6,
                                                  .fewest = 10,
                                                  .most = 15,
                                                  .minGold = rules_.minGold,
                                                  .comebackGold = 50'000,
                                                  .bankerMinGold = rules_.bankerMinGold,
                                                  .bankerTerm = rules_.bankerTerm,
                                                  .systemBankerId = Game::kSystemBankerId,
                                                  .systemBankerName = Game::kSystemBankerName,
                                                  .systemBank = rules_.systemBank,
                                                  .seatsMe = false},
                                        options_.banker, false),
      talk_(
          world_, clock_, areaTalkIds(Game::kRecords.voice), areaTalkRecords(), [this] { return roomTalkers(desk_); },
          [this](std::uint32_t id, const hall::net::Bytes& payload) { send(id, payload); }) {}

template <class Game>
void AreaRoom<Game>::open(double pause) {
    // A second call changes nothing; without this it would restart the phase timer in the middle
    // of a round.
    if (open_) return;
    open_ = true;
    phaseTimer_.start(pause, [this] { startRound(); });
}

template <class Game>
void AreaRoom<Game>::enter(Send send) {
    // Set before anything else, since sendLogin goes through send, which drops records while me_
    // is empty.
    me_ = std::move(send);
    // The starting gold is given once: the reset leaves the option empty, so a later entry keeps
    // whatever the purse then holds.
    if (!desk_.meHere() && options_.myGold) {
        // The guard covers the change of the shared player's gold and ends with this block, before
        // the desk is called.
        std::lock_guard lock(world_.mutex);
        world_.player.gold = *options_.myGold;
        options_.myGold.reset();
    }
    // True until the first reveal has been settled.
    desk_.enterMe(roundsPlayed_ == 0);
    sendLogin();
    // Each entry with this option set starts the timer anew; leave stops it.
    if (options_.computerRedPacket) redPacketTimer_.start(*options_.computerRedPacket, [this] { computerRedPacket(); });
}

template <class Game>
void AreaRoom<Game>::leave() {
    // Only the connection and the red packet timer end here. The phase timers go on and bets_ is
    // untouched, so the coming reveal still settles the player's bets.
    me_ = nullptr;
    redPacketTimer_.stop();
    desk_.leaveMe();
}

// ---- the round ----

template <class Game>
void AreaRoom<Game>::startRound() {
    desk_.chooseBanker();
    // The last round's bets were paid out in settle, which also took them out of held_, so only
    // the records of them are dropped here.
    bets_.clear();
    totals_ = {};
    // Without a banker the phase is None, in which placeBets refuses every bet. The room tries
    // again after the length of a wait.
    if (!desk_.banker()) {
        phase_ = AreaPhase::None;
        send(Game::kRecords.noBanker, {});
        phaseTimer_.start(rules_.times.wait, [this] { startRound(); });
        return;
    }
    desk_.churn();
    desk_.crowdApplies();
    phase_ = AreaPhase::Wait;
    // Must be set before sendWait, which works out the seconds left from it.
    phaseStart_ = clock_.now();
    // Sent after churn, so that the seats shown are those of the round about to start.
    sendDesk();
    sendWait();
    talk_.handDealt();
    phaseTimer_.start(rules_.times.wait, [this] { startBetting(); });
}

template <class Game>
void AreaRoom<Game>::startBetting() {
    phase_ = AreaPhase::Betting;
    // Phase and start time change together, before the record is sent; otherwise secondsLeft would
    // count from the start of the wait.
    phaseStart_ = clock_.now();
    sendBetting();
    // The first tick comes half a second into the betting, and each tick starts the next.
    crowdTimer_.start(area::kCrowdTickSeconds, [this] { crowdTick(); });
    phaseTimer_.start(rules_.times.betting, [this] { reveal(); });
}

template <class Game>
void AreaRoom<Game>::crowdTick() {
    // A tick outside the betting does nothing and does not start another, which ends the chain.
    if (phase_ != AreaPhase::Betting) return;
    desk_.crowdBets([this](const Regular& regular) { regularBets(regular); });
    // Bets of players without a seat are gathered into at most one push a tick, however many
    // regulars bet in it.
    if (totalsPending_) sendTotals();
    crowdTimer_.start(area::kCrowdTickSeconds, [this] { crowdTick(); });
}

template <class Game>
void AreaRoom<Game>::reveal() {
    // Stopping the ticks and sending the pending totals first lets the table show the full bets
    // before the result.
    crowdTimer_.stop();
    if (totalsPending_) sendTotals();
    // The phase changes before the settlement, so no bet can join a round that is being paid.
    phase_ = AreaPhase::Reveal;
    phaseStart_ = clock_.now();
    const std::size_t round = static_cast<std::size_t>(roundsPlayed_);
    // With two chosen results, rounds 0 and 1 use them and round 2 is the first one drawn. A
    // chosen round takes nothing from the random source here.
    const Result result = round < chosen_.size() ? chosen_[round] : game_.draw(random_);
    settle(result);
    history_.push_back(result);
    // One result is added a round, so removing one, the oldest, is enough to hold the length.
    if (history_.size() > Game::kHistoryLength) history_.erase(history_.begin());
    ++roundsPlayed_;
    desk_.bankerServed();
    // My gold is the table's to count up from the reveal: my bets back and my settlement.
    sendReveal();
    phaseTimer_.start(rules_.times.reveal, [this] { startRound(); });
}

// Every bet leaves the room: a winning one back to its bettor times its area's multiplier, a losing one to the
// banker, who pays the winners.
template <class Game>
void AreaRoom<Game>::settle(const Result& result) {
    // One multiplier for each area, 0 for an area that loses. Take 100 on an area that pays 5 and
    // 200 on one that pays 0: 500 goes back, the net is 400 and -200, and the banker takes 300 -
    // 500 = -200.
    const std::array<std::int32_t, kAreas> pays = game_.pays(result, rules_.multipliers);
    RevealView<Game> view;
    view.result = result;
    view.totals = totals_;
    std::int64_t bankerTakes = 0;
    std::int64_t best = 0;
    std::int32_t bigWinner = 0;
    bool anyWon = false;
    for (const auto& [id, bets] : bets_) {
        std::int64_t back = 0;
        Amounts net{};
        for (std::size_t a = 0; a < kAreas; ++a) {
            back += bets[a] * pays[a];
            net[a] = bets[a] * (std::int64_t{pays[a]} - 1);
            // Only an area that both pays and carries a bet counts as won; a paying area nobody
            // bet on does not spoil the banker's clean sweep.
            anyWon = anyWon || (bets[a] > 0 && pays[a] > 0);
        }
        const std::int64_t staked = sumOf<kAreas>(bets);
        desk_.addGold(id, back);
        // The whole stake leaves held_, won or lost. What does not go back to the bettor is in
        // bankerTakes, so the gold in play stays the same over the round.
        held_ -= staked;
        bankerTakes += staked - back;
        if (id == desk_.myId()) {
            view.myBets = bets;
            view.myNet = net;
            view.myTotal = back - staked;
        }
        // Strictly greater, so a bettor who breaks even or loses is never the big winner, and of
        // equal wins the lowest id is kept, as the map runs in order of id.
        if (back - staked > best) {
            best = back - staked;
            bigWinner = id;
        }
    }
    // The banker is settled once, with the sum over all bettors; a negative sum means that it
    // pays.
    desk_.payBanker(bankerTakes);
    view.bankerResult = bankerTakes;
    // My settlement is what the round did to my gold, as a bettor or as the banker.
    if (desk_.isMyBank()) view.myTotal += bankerTakes;
    // A round without bets does not count as one in which the banker took everything.
    view.bankerTakesAll = !bets_.empty() && !anyWon;
    if (bigWinner != 0) {
        view.bigWinner = desk_.playerOf(bigWinner);
        // The record shows the amount won in the place of the purse.
        view.bigWinner.gold = best;
    }
    // Kept beyond this call so that a player who comes in during the reveal can be sent it too.
    revealed_ = view;
}

template <class Game>
int AreaRoom<Game>::phaseSeconds() const {
    // Must match the times the phase timers are started with, as secondsLeft counts down from
    // these. In phase None there is nothing to count.
    switch (phase_) {
    case AreaPhase::Wait:
        return rules_.times.wait;
    case AreaPhase::Betting:
        return rules_.times.betting;
    case AreaPhase::Reveal:
        return rules_.times.reveal;
    default:
        return 0;
    }
}

template <class Game>
int AreaRoom<Game>::secondsLeft() const {
    // Betting of 15 seconds begun at 10.0 has 12.7 left at 12.3, shown as 12. The small addition
    // keeps a whole second that came out as 11.9999999999 from showing as 11, and the lower bound
    // keeps a late call from going negative.
    return static_cast<int>(std::floor(std::max(0.0, phaseStart_ + phaseSeconds() - clock_.now()) + 1e-9));
}

// ---- bets ----

// The banker's loss at the table's worst result, with `more` added to the round's bets.
template <class Game>
std::int64_t AreaRoom<Game>::worstLossWith(const Amounts& more) const {
    Amounts all = totals_;
    for (std::size_t a = 0; a < kAreas; ++a) all[a] += more[a];
    // Starting at 0 means that a table where every result favours the banker counts as no loss,
    // not as a negative one.
    std::int64_t worst = 0;
    // Tries each result the game lists, so the bound holds only for results in outcomes(). With
    // 100 on an area that pays 5 and 50 on one that loses, the loss is 400 - 50 = 350.
    for (const Result& result : game_.outcomes())
        worst = std::max(worst, bankerLoss<kAreas>(all, game_.pays(result, rules_.multipliers)));
    return worst;
}

// Several bets at once stand or fall together, as one amount against the limits.
template <class Game>
bool AreaRoom<Game>::placeBets(std::int32_t id, const Amounts& amounts) {
    // Checked area by area, because the sum would hide a negative amount: 500 and -400 would pass
    // as a bet of 100.
    if (std::any_of(amounts.begin(), amounts.end(), [](std::int64_t a) { return a < 0; })) return false;
    // Looked up with find, so a refused bet leaves no empty entry in bets_, which settle would
    // take for a round with bets.
    const auto standing = bets_.find(id);
    const AreaAsk ask{.amount = sumOf<kAreas>(amounts),
                      .gold = desk_.goldOf(id),
                      .ownBets = standing == bets_.end() ? 0 : sumOf<kAreas>(standing->second),
                      .tableTotal = sumOf<kAreas>(totals_),
                      .bankerGold = desk_.bankerGold(),
                      .worstLoss = worstLossWith(amounts),
                      .betting = phase_ == AreaPhase::Betting,
                      .hasBanker = desk_.banker().has_value(),
                      .isBanker = id == desk_.bankerId()};
    // Nothing has been changed up to here, so a refusal leaves purses, totals and held_ as they
    // were.
    if (areaRefusal({.cap = rules_.cap, .minGold = rules_.minGold, .coverDivisor = rules_.coverDivisor}, ask))
        return false;
    for (std::size_t a = 0; a < kAreas; ++a) {
        // Areas without an amount send no record.
        if (amounts[a] == 0) continue;
        // The purse, held_, the bettor's own bets and the table's totals move by the same amount;
        // a change to one without the others would break the settlement or the count of gold in
        // play.
        desk_.addGold(id, -amounts[a]);
        held_ += amounts[a];
        // The first bet of a bettor creates the entry with all areas at zero.
        bets_[id][a] += amounts[a];
        totals_[a] += amounts[a];
        // A seated player's bet and my own are sent one by one; others only mark the totals for
        // the next push.
        if (desk_.isSeated(id) || id == desk_.myId())
            sendBetResult(id, a, amounts[a]);
        else
            totalsPending_ = true;
    }
    return true;
}

// A regular bets one chip on an area: one of the smaller chips that fit, the bolder the larger.
template <class Game>
void AreaRoom<Game>::regularBets(const Regular& regular) {
    const std::int32_t id = regular.person.id;
    const auto mine = bets_.find(id);
    const std::int64_t own = mine == bets_.end() ? 0 : sumOf<kAreas>(mine->second);
    // What the regular may still bet under the round's cap, or its purse if that is smaller.
    const std::int64_t room = std::min(rules_.cap - own, desk_.goldOf(id));
    const auto chip = desk_.chipFor(regular, room, rules_.chips);
    // No chip fits, so the regular sits this one out.
    if (!chip) return;
    Amounts one{};
    one[game_.areaFor(desk_.anyOf(1000))] = rules_.chips[*chip];
    // The answer is not needed: a bet that is refused is simply not made.
    placeBets(id, one);
}

template <class Game>
void AreaRoom<Game>::chipBet(hall::net::ByteSpan message) {
    // Two bytes, first the chip's place in the list, then the area.
    auto in = requestFields(message, 2);
    if (!in) return;
    const std::uint8_t chip = in->u8();
    const std::uint8_t area = in->u8();
    // Both numbers come from the message and are used as indexes below, so they are checked
    // against the list and the count of areas first.
    if (chip >= rules_.chips.size() || area >= kAreas) return;
    Amounts one{};
    one[area] = rules_.chips[chip];
    placeBets(desk_.myId(), one);
}

template <class Game>
void AreaRoom<Game>::repeatBets(hall::net::ByteSpan message) {
    // Four bytes for each area, in the order of the areas.
    auto in = requestFields(message, 4 * kAreas);
    if (!in) return;
    Amounts amounts{};
    // An unsigned 32-bit value always fits a signed 64-bit one, so no amount read here is
    // negative.
    for (std::int64_t& amount : amounts) amount = in->u32();
    // Goes through placeBets as one bet: if the sum breaks a limit, no area gets its part.
    placeBets(desk_.myId(), amounts);
}

// ---- requests ----

template <class Game>
void AreaRoom<Game>::request(std::uint32_t id, hall::net::ByteSpan message) {
    constexpr const hall::bets::AreaRequestIds& ids = Game::kRequests;
    // The answer carries the request's own id and four zero bytes.
    if (id == ids.heart) return send(ids.heart, hall::net::Bytes(4, 0));
    if (id == ids.leave) return leave();
    if (id == ids.bet) return chipBet(message);
    if (id == ids.repeatBets) return repeatBets(message);
    if (id == ids.applyBanker) return applyToBank(message);
    if (id == ids.bankerQueue) return sendPlayers(Game::kRecords.queue, desk_.queue().ids());
    if (id == ids.history) return send(Game::kRecords.history, game_.history(history_));
    if (id == ids.roomPlayers) return sendPlayers(Game::kRecords.roomPlayers, desk_.present());
    if (id == ids.roomOnline)
        return send(Game::kRecords.roomOnline,
                    hall::bets::WordAt<0>{.value = static_cast<std::int32_t>(desk_.present().size())}.write());
    if (id == ids.redPacket) return redPacket(desk_.myId());
    if (id == ids.quickBuy) return quickBuy(message);
    // Ids that match none of the room's own requests are handed to the talk.
    talk_.request(id, message);
}

template <class Game>
void AreaRoom<Game>::applyToBank(hall::net::ByteSpan message) {
    auto in = requestFields(message, 1);
    if (!in) return;
    // A byte of 1 applies for the bank; any other value withdraws.
    const QueueAnswer answer = desk_.applyOrWithdraw(in->u8() == area::kApply);
    send(Game::kRecords.queueAnswer, hall::bets::QueueResult{.userId = desk_.myId(),
                                                             .kind = static_cast<std::uint8_t>(answer.kind),
                                                             .detail = answer.detail}
                                         .write());
    // The queue follows the answer whatever it was, so the player's list matches the desk's.
    sendPlayers(Game::kRecords.queue, desk_.queue().ids());
}

template <class Game>
void AreaRoom<Game>::quickBuy(hall::net::ByteSpan message) {
    auto in = requestFields(message, 1);
    if (!in) return;
    const std::size_t offer = in->u8();
    const auto refuse = [this](std::uint8_t code) {
        send(Game::kRecords.quickBuyFailed, hall::bets::QuickBuyFailed{.value = code}.write());
    };
    // The offer number is used as an index below only after buy has returned no refusal.
    if (const auto refusal = desk_.buy(rules_.offers, offer)) return refuse(static_cast<std::uint8_t>(*refusal));
    // The purse goes out before the confirmation, so the new gold is known when that arrives.
    sendMyPurse();
    send(Game::kRecords.quickBuyDone,
         hall::bets::QuickBuyDone{.value = area::clampedI32(rules_.offers[offer].gold)}.write());
}

// A red packet of mine or a regular's: the sender's gold to everybody else in the room.
template <class Game>
void AreaRoom<Game>::redPacket(std::int32_t sender) {
    // A refusal is reported only for my own red packet; a regular's ends without a record.
    if (const auto refusal = desk_.handOutRedPacket(sender, rules_.redPacket, clock_.now())) {
        if (sender == desk_.myId())
            send(Game::kRecords.redPacketRefused,
                 hall::bets::RedPacketRefused{.value = static_cast<std::uint8_t>(*refusal)}.write());
        return;
    }
    const hall::bets::BetPlayer giver = desk_.playerOf(sender);
    send(Game::kRecords.redPacketDone,
         hall::bets::RedPacketHanded{.userId = sender,
                                     .gold = rules_.redPacket.gold,
                                     .notice = redPacketNotice(giver.nickname, rules_.redPacket.gold),
                                     .nickname = giver.nickname}
             .write());
    // Sent whoever the giver was, since my gold can change as the sender's or as a receiver's.
    sendMyPurse();
}

template <class Game>
void AreaRoom<Game>::computerRedPacket() {
    // With no regular able to give, nothing is sent and the timer is not started again here.
    if (const auto giver = desk_.redPacketGiver(rules_.redPacket, clock_.now())) redPacket(*giver);
}

// ---- records ----

template <class Game>
void AreaRoom<Game>::send(std::uint32_t id, const hall::net::Bytes& payload) const {
    // An empty me_ means that nobody is connected; calling it would throw.
    if (me_) me_(id, payload);
}

template <class Game>
hall::bets::BetPlayer AreaRoom<Game>::bankerPlayer() const {
    // Without a banker this is a default player, so the records always have one to write.
    return desk_.banker() ? desk_.playerOf(*desk_.banker()) : hall::bets::BetPlayer{};
}

template <class Game>
typename AreaRoom<Game>::Amounts AreaRoom<Game>::betsOf(std::int32_t id) const {
    // A lookup that adds nothing to bets_; whoever has no bets, an empty seat included, gets zero
    // on every area.
    const auto found = bets_.find(id);
    return found == bets_.end() ? Amounts{} : found->second;
}

template <class Game>
void AreaRoom<Game>::sendLogin() {
    constexpr const AreaRecordIds& ids = Game::kRecords;
    send(ids.loginSuccess, game_.myInfo(desk_.playerOf(desk_.myId())));
    send(ids.roomConfig, game_.roomConfig(rules_));
    send(ids.limits, hall::bets::AreaLimits{.bankerMinGold = area::clampedI32(rules_.bankerMinGold),
                                            .betCap = area::clampedU32(rules_.cap),
                                            .betMinGold = area::clampedU32(rules_.minGold),
                                            .coverDivisor = rules_.coverDivisor}
                         .write());
    send(ids.carConfig, game_.carConfig(rules_));
    std::vector<hall::bets::QuickBuyOffer> offers;
    // An offer's id is its place in the list, the number quickBuy reads back to find it.
    for (std::size_t i = 0; i < rules_.offers.size(); ++i)
        offers.push_back(hall::bets::QuickBuyOffer{.id = static_cast<std::int32_t>(i),
                                                   .gold = rules_.offers[i].gold,
                                                   .gem = rules_.offers[i].gems,
                                                   .feeId = tableGemsFee(rules_.offers[i].gems)});
    send(ids.quickBuyConfig, area::withNul(hall::bets::writeQuickBuyOffers(offers, true)));
    send(ids.chipSets, area::withNul(hall::bets::writeChipSets(rules_.chipSets)));
    sendDesk();
    send(ids.loginFinish, hall::bets::WordAt<0>{.value = Game::kRoomId}.write());
    // After the common records the player gets those of the running phase, so that the table can
    // join a round midway. In phase None nothing follows.
    switch (phase_) {
    case AreaPhase::Wait:
        return sendWait();
    case AreaPhase::Betting:
        sendBetting();
        sendSeatBets();
        // Sent last of the three, and clears the pending mark, as these totals hold every bet so
        // far.
        return sendTotals();
    case AreaPhase::Reveal:
        return sendReveal();
    default:
        return;
    }
}

template <class Game>
void AreaRoom<Game>::sendWait() {
    send(Game::kRecords.wait, game_.wait(secondsLeft(), bankerPlayer()));
}

template <class Game>
void AreaRoom<Game>::sendBetting() {
    // Carries both the full length and what is left of it: someone who comes in 6 seconds into 15
    // gets 15 and 9.
    send(Game::kRecords.betting, game_.betting(rules_.times.betting, secondsLeft(), bankerPlayer(), totals_));
}

template <class Game>
void AreaRoom<Game>::sendReveal() {
    if (!revealed_) return;
    // Works on a copy, as the seconds left and the banker are filled in afresh at each sending
    // while the settled result stays as it was.
    RevealView<Game> view = *revealed_;
    view.totalSeconds = rules_.times.reveal;
    view.leftSeconds = secondsLeft();
    view.banker = bankerPlayer();
    // A player who came in after the bets were settled has none in this round.
    send(Game::kRecords.reveal, game_.reveal(view));
}

// The seated players' bets, by seat.
template <class Game>
void AreaRoom<Game>::sendSeatBets() {
    hall::bets::SeatAreaBets<kAreas> record;
    for (std::size_t seat = 0; seat < kSeats; ++seat) {
        // Seats are asked in order, so the row in the record is the seat's number.
        const Amounts bets = betsOf(desk_.seats()[seat]);
        for (std::size_t a = 0; a < kAreas; ++a) record.bets[seat][a] = area::clampedI32(bets[a]);
    }
    send(Game::kRecords.seatBets, record.write());
}

template <class Game>
void AreaRoom<Game>::sendTotals() {
    totalsPending_ = false;
    // These are the whole round's totals, seated players' bets included, not the change since the
    // last push.
    send(Game::kRecords.pushTotals, hall::bets::AreaTotals<kAreas>{.totals = totals_}.write());
}

template <class Game>
void AreaRoom<Game>::sendBetResult(std::int32_t id, std::size_t area, std::int64_t amount) {
    // The amount is the bet just placed, while the gold is the purse after it, as placeBets takes
    // the gold out first.
    send(Game::kRecords.betResult, game_.betResult(area, id, area::clampedU32(amount), desk_.goldOf(id)));
}

template <class Game>
void AreaRoom<Game>::sendMyPurse() {
    const hall::bets::BetPlayer mine = desk_.playerOf(desk_.myId());
    send(Game::kRecords.gemGold,
         hall::bets::GemGoldChange{.userId = mine.userId, .gems = mine.gems, .gold = mine.gold}.write());
}

// The eight seats in their order, an empty one as a player of id 0, so that a row's place is its seat.
template <class Game>
void AreaRoom<Game>::sendDesk() {
    std::vector<hall::bets::BetPlayer> seated;
    for (const std::int32_t id : desk_.seats())
        seated.push_back(id == 0 ? hall::bets::BetPlayer{} : desk_.playerOf(id));
    send(Game::kRecords.desk, game_.players(seated));
}

template <class Game>
void AreaRoom<Game>::sendPlayers(std::uint32_t id, std::span<const std::int32_t> ids) {
    std::vector<hall::bets::BetPlayer> players;
    // The ids' order is kept, which for the banker queue is the order the desk gives.
    for (const std::int32_t who : ids) players.push_back(desk_.playerOf(who));
    send(id, game_.players(players));
}

} // namespace practice::bets
