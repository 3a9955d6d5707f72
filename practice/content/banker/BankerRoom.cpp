// The practice banker room's rounds: the three phases on the table clock, the settling and the house's sums.
#include "content/banker/BankerRoom.h"

#include <algorithm>
#include <cmath>

namespace practice::banker {

using hall::banker::Phase;

namespace {

constexpr double kCrowdTickSeconds = 0.5; // the regulars' bets and the pushed totals, while betting runs

bets::DeskRules deskRules(const RoomRules& rules) {
    return bets::DeskRules{.seats = kSeats,
                           .minGold = rules.limits.minGold,
                           .comebackGold = rules.relief.gold,
                           .bankerMinGold = rules.bankerMinGold,
                           .bankerTerm = rules.bankerTerm,
                           .systemBankerId = kSystemBankerId,
                           .systemBankerName = kSystemBankerName,
                           .systemBank = rules.systemBank};
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// rules_ and options_ must come before desk_, which is built from them, because the parameters
// have been moved from. The callbacks given to talk_ capture this, so the room must stay at one
// address.
BankerRoom::BankerRoom(World& world, hall::mahjong::ManualScheduler& clock, std::uint32_t seed, RoomRules rules,
                       RoomOptions options)
    : world_(world), clock_(clock), random_(seed), rules_(std::move(rules)), options_(std::move(options)),
      desk_(world_, random_, regulars(), deskRules(rules_), options_.banker, options_.seatsFull),
      talk_(
          world_, clock_, talkIds(), talkRecords(), [this] { return bets::roomTalkers(desk_); },
          [this](std::uint32_t id, const hall::net::Bytes& payload) { send(id, payload); }) {}

// Only the first call starts the rounds; a later one leaves the running phase timer alone.
void BankerRoom::open(double pause) {
    if (open_) return;
    open_ = true;
    phaseTimer_.start(pause, [this] { startRound(); });
}

void BankerRoom::enter(Send send) {
    me_ = std::move(send);
    if (!desk_.meHere() && options_.myGold) {
        std::lock_guard lock(world_.mutex);
        world_.player.gold = *options_.myGold;
        options_.myGold.reset();
    }
    desk_.enterMe(roundsPlayed_ == 0);
    sendLogin();
    offerRelief();
    if (options_.computerRedPacket) redPacketTimer_.start(*options_.computerRedPacket, [this] { computerRedPacket(); });
}

void BankerRoom::leave() {
    me_ = nullptr;
    redPacketTimer_.stop();
    if (!desk_.meHere()) return;
    desk_.leaveMe();
    myQueuePlace_ = 0;
}

// held_ is the gold staked in bets and not yet settled; settle() takes it down again bet by bet.
std::int64_t BankerRoom::goldInPlay() const { return desk_.goldInPlay(held_); }

// ---- the round ----

void BankerRoom::startRound() {
    desk_.chooseBanker();
    // Without a banker no tiles are used: noBanker() waits for the deal phase's length and then
    // tries startRound() again.
    if (!desk_.banker()) return noBanker();
    if (wallRound_ >= kRoundsPerWall) {
        // Chosen deals go into the first wall only. If wallWith() cannot lay them out, an ordinary
        // shuffled wall is used.
        const std::optional<Wall> chosen = wallsDealt_ == 0 ? wallWith(options_.deals, random_) : std::nullopt;
        wall_ = chosen.value_or(shuffledWall(random_));
        wallRound_ = 0;
        ++wallsDealt_;
    }
    ++wallRound_;
    const std::size_t chosenRound = static_cast<std::size_t>(wallRound_ - 1);
    // wallWith() placed the chosen hands according to their dice, so their rounds must use those
    // dice instead of a roll. With two chosen deals, rounds 1 and 2 of the first wall take entries
    // 0 and 1, and round 3 rolls.
    deal_ = wallsDealt_ == 1 && chosenRound < options_.deals.size()
                ? dealFrom(wall_, wallRound_, options_.deals[chosenRound].dice)
                : rollAndDeal(wall_, wallRound_, random_);
    // The last round's bets and wins are kept through its opening phase and cleared only here.
    bets_.clear();
    won_.clear();
    areaTotals_ = {};
    bigWinner_ = 0;
    desk_.churn();
    desk_.crowdApplies();
    phase_ = Phase::Deal;
    phaseStart_ = clock_.now();
    tellDesk();
    sendDeal();
    tellQueuePlace();
    talk_.handDealt();
    phaseTimer_.start(rules_.times.deal, [this] { startBetting(); });
}

void BankerRoom::noBanker() {
    // In this phase phaseSeconds() is 0, so secondsLeft() gives 0 whatever phaseStart_ still
    // holds.
    phase_ = Phase::None;
    send(hall::banker::Msg::kNoBanker, {});
    phaseTimer_.start(rules_.times.deal, [this] { startRound(); });
}

void BankerRoom::startBetting() {
    phase_ = Phase::Betting;
    phaseStart_ = clock_.now();
    sendBetting();
    crowdTimer_.start(kCrowdTickSeconds, [this] { crowdTick(); });
    phaseTimer_.start(rules_.times.betting, [this] { openHands(); });
}

void BankerRoom::crowdTick() {
    // The timer is started anew by each tick, so returning here ends the chain once betting is
    // over.
    if (phase_ != Phase::Betting) return;
    crowdBets();
    // Totals are sent from here at most once per tick, however many bets came in between.
    if (totalsPending_) sendTotals();
    crowdTimer_.start(kCrowdTickSeconds, [this] { crowdTick(); });
}

void BankerRoom::openHands() {
    crowdTimer_.stop();
    // Pending totals go out before the phase changes, so the last bets are shown before the hands
    // open.
    if (totalsPending_) sendTotals();
    phase_ = Phase::Opening;
    phaseStart_ = clock_.now();
    // settle() reads outcome_, so it has to be worked out first.
    outcome_ = outcomeOf(deal_);
    settle();
    history_.push_back(hall::banker::HistoryItem::ofResults(outcome_.areaResults));
    // Each round adds one entry, so dropping the oldest one is enough to keep the limit.
    if (history_.size() > hall::banker::MSG_SC_TTZ_History::kEntries) history_.erase(history_.begin());
    ++roundsPlayed_;
    desk_.bankerServed();
    sendOpening();
    sendMyGold();
    offerRelief();
    phaseTimer_.start(rules_.times.opening, [this] { startRound(); });
}

// Every bet comes back to its bettor with its win, or less its loss; the banker pays or takes the difference.
void BankerRoom::settle() {
    // If one player stakes 100 and wins 100, 200 goes back to them; if another stakes 300 and
    // loses it all, they get 0. The banker then takes -100 + 300 = 200, so gold only changes
    // hands.
    std::int64_t bankerTakes = 0;
    std::int64_t best = 0;
    for (const auto& [id, bets] : bets_) {
        const std::int64_t staked = sum(bets);
        const std::int64_t won = sum(winnings(bets, outcome_));
        addGold(id, staked + won);
        held_ -= staked;
        bankerTakes -= won;
        won_[id] = won;
        // Only a net win counts, and on a tie the first in the order of bets_ stays. If nobody
        // wins, bigWinner_ keeps the 0 set by startRound().
        if (won > best) {
            best = won;
            bigWinner_ = id;
        }
    }
    desk_.payBanker(bankerTakes);
}

// ---- the clock as the records tell it ----

int BankerRoom::phaseSeconds() const {
    switch (phase_) {
    case Phase::Deal:
        return rules_.times.deal;
    case Phase::Betting:
        return rules_.times.betting;
    case Phase::Opening:
        return rules_.times.opening;
    default:
        return 0;
    }
}

// A 20-second phase begun at 100 has 7.5 seconds left at 112.5. At 121, when its timer is late,
// the result is 0 and not -1.
double BankerRoom::secondsLeft() const { return std::max(0.0, phaseStart_ + phaseSeconds() - clock_.now()); }

} // namespace practice::banker
