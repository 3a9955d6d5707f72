// The practice banker room's people: who is in the room and at which seat, who comes and goes between rounds, who
// queues and who banks, how the regulars bet, and whose purse a sum of gold moves.
#include "content/banker/BankerRoom.h"

#include <algorithm>

namespace practice::banker {

using hall::banker::Phase;

namespace {

constexpr std::size_t kFirstCrowd = 14;  // regulars in the room when it opens
constexpr std::size_t kFirstSeated = 10; // of them at the seats, unless the seats are to be full
constexpr std::size_t kFewest = 12;      // fewer in the room brings one in every round
constexpr std::size_t kMost = 17;        // more keeps everyone else out
constexpr std::uint32_t kChurnOdds = 4;  // one in four rounds someone leaves, one in four someone comes
constexpr std::size_t kQueueWanted = 3;  // regulars stop applying once the queue is this long
constexpr std::uint32_t kApplyOdds = 6;
constexpr std::int64_t kRichBanker = 5;        // a regular applies with this many times the banker's least gold
constexpr std::uint32_t kBetOddsPerMille = 60; // per tick and boldness

} // namespace

// ---- who is in the room ----

void BankerRoom::fillRoom() {
    std::vector<std::int32_t> ids;
    for (const Regular& regular : regulars()) ids.push_back(regular.person.id);
    for (std::size_t i = ids.size() - 1; i > 0; --i)
        std::swap(ids[i], ids[random_.below(static_cast<std::uint32_t>(i + 1))]);
    ids.resize(std::min(ids.size(), kFirstCrowd));
    present_ = ids;
    const std::size_t seated = options_.seatsFull ? kSeats : kFirstSeated;
    for (std::size_t seat = 0; seat < std::min(seated, ids.size()); ++seat) seats_[seat] = ids[seat];
}

// Between rounds: one may leave (anybody out of gold does), one may come (the house helps one out of gold back in),
// and the free seats are taken, mine first, by everybody but the banker.
void BankerRoom::churn() {
    std::vector<std::int32_t> leaving;
    const auto free = [this](std::int32_t id) { return id != myId() && id != bankerId() && queue_.placeOf(id) == 0; };
    for (const std::int32_t id : present_)
        if (free(id) && goldOf(id) < rules_.limits.minGold) leaving.push_back(id);
    if (leaving.empty() && random_.below(kChurnOdds) == 0) {
        std::vector<std::int32_t> may;
        std::copy_if(present_.begin(), present_.end(), std::back_inserter(may), free);
        if (!may.empty()) leaving.push_back(may[random_.below(static_cast<std::uint32_t>(may.size()))]);
    }
    for (const std::int32_t id : leaving) {
        std::erase(present_, id);
        for (std::int32_t& seat : seats_)
            if (seat == id) seat = 0;
    }
    if (present_.size() < kMost && (present_.size() < kFewest || random_.below(kChurnOdds) == 0)) {
        std::vector<std::int32_t> away;
        for (const Regular& regular : regulars())
            if (!isPresent(regular.person.id)) away.push_back(regular.person.id);
        if (!away.empty()) {
            const std::int32_t id = away[random_.below(static_cast<std::uint32_t>(away.size()))];
            if (goldOf(id) < rules_.limits.minGold) {
                addGold(id, rules_.relief.gold);
                houseGave_ += rules_.relief.gold;
            }
            present_.push_back(id);
        }
    }
    seatWaiting();
}

void BankerRoom::seatWaiting() {
    seatMe();
    for (const std::int32_t id : present_) {
        if (isSeated(id) || id == myId() || id == bankerId()) continue;
        const auto empty = std::find(seats_.begin(), seats_.end(), 0);
        if (empty == seats_.end()) return;
        *empty = id;
    }
}

bool BankerRoom::seatMe() {
    if (!meHere_ || isSeated(myId()) || myId() == bankerId()) return false;
    const auto empty = std::find(seats_.begin(), seats_.end(), 0);
    if (empty == seats_.end()) return false;
    *empty = myId();
    return true;
}

bool BankerRoom::isSeated(std::int32_t id) const {
    return id != 0 && std::find(seats_.begin(), seats_.end(), id) != seats_.end();
}

bool BankerRoom::isPresent(std::int32_t id) const {
    return std::find(present_.begin(), present_.end(), id) != present_.end();
}

// ---- the banker ----

void BankerRoom::crowdApplies() {
    if (options_.banker != BankerMode::Usual || queue_.ids().size() >= kQueueWanted) return;
    for (const std::int32_t id : present_) {
        const Regular* regular = regularOf(id);
        if (!regular || !regular->wantsToBank || id == bankerId() || queue_.placeOf(id) != 0) continue;
        if (goldOf(id) < kRichBanker * rules_.bankerMinGold || random_.below(kApplyOdds) != 0) continue;
        queue_.apply(id, goldOf(id), rules_.bankerMinGold, false);
        if (queue_.ids().size() >= kQueueWanted) return;
    }
}

bool BankerRoom::bankerStays() const {
    const std::int32_t id = *banker_;
    if (id == kSystemBankerId) return queue_.empty();
    return !bankerStepsDown_ && bankerServed_ < rules_.bankerTerm && goldOf(id) >= rules_.bankerMinGold &&
           isPresent(id);
}

void BankerRoom::chooseBanker() {
    if (options_.banker == BankerMode::None) {
        banker_.reset();
        return;
    }
    if (banker_ && bankerStays()) return;
    bankerServed_ = 0;
    bankerStepsDown_ = false;
    const auto next =
        queue_.takeNext([this](std::int32_t id) { return isPresent(id) ? goldOf(id) : 0; }, rules_.bankerMinGold);
    banker_ = next.value_or(kSystemBankerId);
    // A banker sits in the banker's seat, and gives up the one at the table.
    for (std::int32_t& seat : seats_)
        if (seat == *banker_) seat = 0;
}

void BankerRoom::tellQueuePlace() {
    const std::uint8_t place = queue_.placeOf(myId());
    if (!meHere_ || place == myQueuePlace_) return;
    myQueuePlace_ = place;
    send(hall::banker::Msg::kSZPM, hall::banker::MSG_SC_TTZ_SZPM{.userId = myId(), .place = place}.write());
}

void BankerRoom::tellDesk() { sendDesk(); }

// ---- the regulars' bets ----

void BankerRoom::crowdBets() {
    for (const std::int32_t id : std::vector<std::int32_t>(present_)) {
        const Regular* regular = regularOf(id);
        if (!regular || id == bankerId()) continue;
        if (random_.below(1000) < kBetOddsPerMille * static_cast<std::uint32_t>(regular->boldness))
            regularBets(*regular);
    }
}

// A regular bets one chip on an area: one of the smaller chips that fit, the bolder the larger.
void BankerRoom::regularBets(const Regular& regular) {
    const std::int32_t id = regular.person.id;
    const auto mine = bets_.find(id);
    const std::int64_t own = mine == bets_.end() ? 0 : sum(mine->second);
    const std::int64_t room = bettorRoom(rules_.limits, goldOf(id), own, bankerGold(), sum(areaTotals_));
    std::size_t fitting = 0;
    while (fitting < rules_.chips.size() && rules_.chips[fitting] <= room) ++fitting;
    if (fitting == 0) return;
    const std::size_t choices = std::min<std::size_t>(fitting, static_cast<std::size_t>(regular.boldness) + 1);
    const std::size_t chip = random_.below(static_cast<std::uint32_t>(choices));
    const std::size_t area = random_.below(kAreas);
    placeBet(id, area, rules_.chips[chip]);
}

// ---- purses ----

std::int32_t BankerRoom::myId() const {
    std::lock_guard lock(world_.mutex);
    return static_cast<std::int32_t>(world_.player.userId);
}

std::int64_t BankerRoom::goldOf(std::int32_t id) const {
    if (id == kSystemBankerId) return bank_;
    std::lock_guard lock(world_.mutex);
    if (id == static_cast<std::int32_t>(world_.player.userId)) return world_.player.gold;
    const Person* who = world_.roster.find(id);
    return who ? who->gold : 0;
}

void BankerRoom::addGold(std::int32_t id, std::int64_t amount) {
    if (id == kSystemBankerId) {
        bank_ += amount;
        return;
    }
    std::lock_guard lock(world_.mutex);
    if (id == static_cast<std::int32_t>(world_.player.userId)) {
        world_.player.gold += amount;
    } else if (Person* who = world_.roster.find(id)) {
        who->gold += amount;
    }
}

std::int64_t BankerRoom::bankerGold() const { return banker_ ? goldOf(*banker_) : 0; }

void BankerRoom::payBanker(std::int64_t amount) {
    if (banker_) addGold(*banker_, amount);
}

} // namespace practice::banker
