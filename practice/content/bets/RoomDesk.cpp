// The people and the purses of a practice betting room.
#include "content/bets/RoomDesk.h"

#include <algorithm>
#include <iterator>

namespace practice::bets {

namespace {

// Keeps a betting room's crowd, seats, banker and gold consistent from round to round. Ids tie it
// together: present_ lists who is in the room, seats_ holds an id or 0 for a free seat, and purses
// are looked up by id in the world or, for the system banker, in bank_. Purses are read and
// changed through goldOf and addGold, which take the world's mutex themselves, so methods here
// release it before calling them. The desk's own fields are not covered by that mutex.
constexpr std::uint32_t kChurnOdds = 4;        // one in four rounds someone leaves, one in four someone comes
constexpr std::size_t kQueueWanted = 3;        // regulars stop applying once the queue is this long
constexpr std::uint32_t kApplyOdds = 6;        // a regular who may apply does one time in six
constexpr std::int64_t kRichBanker = 5;        // a regular applies with this many times the banker's least gold
constexpr std::uint32_t kBetOddsPerMille = 60; // per tick and boldness

// The card tag of the practice player's own cards (phoenix, dragon, supreme), the strongest first.
std::uint8_t playerTag(const PracticeStore& store) {
    if (store.cardTimes[2] > 0) return 5;
    if (store.cardTimes[1] > 0) return 2;
    return store.cardTimes[0] > 0 ? 1 : 0;
}

} // namespace

// Members initialise in the order the class declares them, so seats_ and bank_ can read rules_
// after the move. The regulars are held as a span, so their array must outlive the desk, as must
// the world and the random source.
RoomDesk::RoomDesk(World& world, hall::mahjong::RandomSource& random, std::span<const Regular> regulars,
                   DeskRules rules, BankerMode mode, bool seatsFull)
    : world_(world), random_(random), regulars_(regulars), rules_(std::move(rules)), mode_(mode),
      seats_(rules_.seats, 0), bank_(rules_.systemBank) {
    {
        std::lock_guard lock(world_.mutex);
        addRegulars(world_.roster, regulars_);
    }
    fillRoom(seatsFull);
}

std::string redPacketNotice(const std::string& nickname, std::int32_t gold) {
    return nickname + "发了红包，在场每人得" + std::to_string(gold) + "金币";
}

// ---- who is in the room ----

void RoomDesk::fillRoom(bool seatsFull) {
    std::vector<std::int32_t> ids;
    for (const Regular& regular : regulars_) ids.push_back(regular.person.id);
    // A Fisher-Yates shuffle from the seeded source: each place swaps with a random one at or
    // before it, so the same seed gives the same opening crowd.
    for (std::size_t i = ids.size() - 1; i > 0; --i)
        std::swap(ids[i], ids[random_.below(static_cast<std::uint32_t>(i + 1))]);
    ids.resize(std::min(ids.size(), rules_.firstCrowd));
    present_ = ids;
    const std::size_t seated = seatsFull ? seats_.size() : rules_.firstSeated;
    // Seats the first of the shuffled ids. With 12 seats, a crowd of 14 and firstSeated 10, seats
    // 0 to 9 are taken and 10 and 11 stay 0; with seatsFull all 12 are taken.
    for (std::size_t seat = 0; seat < std::min({seated, ids.size(), seats_.size()}); ++seat) seats_[seat] = ids[seat];
}

bool RoomDesk::enterMe(bool firstRound) {
    if (meHere_) return false;
    meHere_ = true;
    present_.push_back(myId());
    seatMe();
    // Applies with a least gold of 0 in place of bankerMinGold. It only queues me; chooseBanker
    // makes the banker, and still passes bankerMinGold when it takes the next one.
    if (mode_ == BankerMode::MeAtOnce && !banker_ && firstRound) queue_.apply(myId(), goldOf(myId()), 0, false);
    return true;
}

void RoomDesk::leaveMe() {
    if (!meHere_) return;
    meHere_ = false;
    const std::int32_t me = myId();
    queue_.withdraw(me);
    std::erase(present_, me);
    for (std::int32_t& seat : seats_)
        if (seat == me) seat = 0;
}

void RoomDesk::churn() {
    std::vector<std::int32_t> leaving;
    // The player, the banker and anyone queued are never sent away here, even when short of gold.
    const auto free = [this](std::int32_t id) { return id != myId() && id != bankerId() && queue_.placeOf(id) == 0; };
    for (const std::int32_t id : present_)
        if (free(id) && goldOf(id) < rules_.minGold) leaving.push_back(id);
    // A chance departure is drawn only when nobody leaves for lack of gold. The leavers are
    // gathered first and erased afterwards, because present_ is being walked while they are
    // chosen.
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
    if (present_.size() < rules_.most && (present_.size() < rules_.fewest || random_.below(kChurnOdds) == 0)) {
        std::vector<std::int32_t> away;
        for (const Regular& regular : regulars_)
            if (!isPresent(regular.person.id)) away.push_back(regular.person.id);
        if (!away.empty()) {
            const std::int32_t id = away[random_.below(static_cast<std::uint32_t>(away.size()))];
            // The help is added to what is left: a regular with 2,000 returns with 7,000 under the
            // default rules. Someone who left a moment ago in this same call can be drawn too.
            if (goldOf(id) < rules_.minGold) houseGives(id, rules_.comebackGold);
            present_.push_back(id);
        }
    }
    seatWaiting();
}

void RoomDesk::seatWaiting() {
    seatMe();
    for (const std::int32_t id : present_) {
        if (isSeated(id) || id == myId() || id == bankerId()) continue;
        const auto empty = std::find(seats_.begin(), seats_.end(), 0);
        if (empty == seats_.end()) return;
        *empty = id;
    }
}

bool RoomDesk::seatMe() {
    if (!rules_.seatsMe || !meHere_ || isSeated(myId()) || myId() == bankerId()) return false;
    const auto empty = std::find(seats_.begin(), seats_.end(), 0);
    if (empty == seats_.end()) return false;
    *empty = myId();
    return true;
}

bool RoomDesk::isSeated(std::int32_t id) const { return seatOf(id).has_value(); }

std::optional<std::size_t> RoomDesk::seatOf(std::int32_t id) const {
    // 0 marks a free seat, so searching for it would report an empty seat as somebody's.
    if (id == 0) return std::nullopt;
    const auto found = std::find(seats_.begin(), seats_.end(), id);
    if (found == seats_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - seats_.begin());
}

bool RoomDesk::isPresent(std::int32_t id) const {
    return std::find(present_.begin(), present_.end(), id) != present_.end();
}

// ---- the banker ----

void RoomDesk::crowdApplies() {
    if (mode_ != BankerMode::Usual || queue_.ids().size() >= kQueueWanted) return;
    for (const std::int32_t id : present_) {
        const Regular* regular = regularOf(id);
        if (!regular || !regular->wantsToBank || id == bankerId() || queue_.placeOf(id) != 0) continue;
        // With the default 100,000 a regular needs 500,000 to apply. The gold is tested first, so
        // a regular who is too poor uses up no random number.
        if (goldOf(id) < kRichBanker * rules_.bankerMinGold || random_.below(kApplyOdds) != 0) continue;
        queue_.apply(id, goldOf(id), rules_.bankerMinGold, false);
        if (queue_.ids().size() >= kQueueWanted) return;
    }
}

// Needs a banker to be set; chooseBanker checks that first. The system banker gives way as soon as
// anybody queues. A player with a term of 5 stays while served_ is 0 to 4 and goes once it reaches
// 5.
bool RoomDesk::bankerStays() const {
    const std::int32_t id = *banker_;
    if (id == rules_.systemBankerId) return queue_.empty();
    return !stepsDown_ && served_ < rules_.bankerTerm && goldOf(id) >= rules_.bankerMinGold && isPresent(id);
}

void RoomDesk::chooseBanker() {
    if (mode_ == BankerMode::None) {
        banker_.reset();
        return;
    }
    if (banker_ && bankerStays()) return;
    // Both belong to the outgoing banker and must be cleared before the next one starts, or the
    // new banker would inherit a used-up term or a wish to step down.
    served_ = 0;
    stepsDown_ = false;
    // An applicant who has left the room is reported as having 0 gold, whatever their purse holds.
    const auto next =
        queue_.takeNext([this](std::int32_t id) { return isPresent(id) ? goldOf(id) : 0; }, rules_.bankerMinGold);
    banker_ = next.value_or(rules_.systemBankerId);
    // A banker sits in the banker's seat, and gives up the one at the table.
    for (std::int32_t& seat : seats_)
        if (seat == *banker_) seat = 0;
}

QueueAnswer RoomDesk::applyOrWithdraw(bool apply) {
    const std::int32_t me = myId();
    if (apply) return queue_.apply(me, goldOf(me), rules_.bankerMinGold, me == bankerId());
    // A sitting banker's withdrawal only sets a flag that bankerStays reads at the next
    // chooseBanker, so the running round keeps its banker. The answer is Cancelled in both cases.
    if (me == bankerId())
        stepDown(); // after this round
    else
        queue_.withdraw(me);
    return QueueAnswer{.kind = QueueAnswerKind::Cancelled, .detail = 0};
}

// ---- the regulars' bets ----

void RoomDesk::crowdBets(const std::function<void(const Regular&)>& bet) {
    // Walks a copy, so the callback may change who is present without upsetting the loop.
    for (const std::int32_t id : std::vector<std::int32_t>(present_)) {
        const Regular* regular = regularOf(id);
        if (!regular || id == bankerId()) continue;
        // Boldness 1 bets on 60 calls in 1,000, boldness 3 on 180.
        if (random_.below(1000) < kBetOddsPerMille * static_cast<std::uint32_t>(regular->boldness)) bet(*regular);
    }
}

// Expects the chips in ascending order, as counting stops at the first that is too big. With chips
// 100, 1,000 and 10,000 and room for 5,000, two fit; boldness 1 allows the two smallest, so index
// 0 or 1 is drawn.
std::optional<std::size_t> RoomDesk::chipFor(const Regular& regular, std::int64_t room,
                                             std::span<const std::uint32_t> chips) {
    std::size_t fitting = 0;
    while (fitting < chips.size() && chips[fitting] <= room) ++fitting;
    if (fitting == 0) return std::nullopt;
    const std::size_t choices = std::min<std::size_t>(fitting, static_cast<std::size_t>(regular.boldness) + 1);
    return random_.below(static_cast<std::uint32_t>(choices));
}

// ---- purses ----

std::int32_t RoomDesk::myId() const {
    std::lock_guard lock(world_.mutex);
    return static_cast<std::int32_t>(world_.player.userId);
}

std::int64_t RoomDesk::goldOf(std::int32_t id) const {
    // The system banker has no purse in the world, so its id is tested before the player and the
    // roster. An id found nowhere counts as 0 gold.
    if (id == rules_.systemBankerId) return bank_;
    std::lock_guard lock(world_.mutex);
    if (id == static_cast<std::int32_t>(world_.player.userId)) return world_.player.gold;
    const Person* who = world_.roster.find(id);
    return who ? who->gold : 0;
}

void RoomDesk::addGold(std::int32_t id, std::int64_t amount) {
    if (id == rules_.systemBankerId) {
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

void RoomDesk::payBanker(std::int64_t amount) {
    // In a round without a banker the amount is dropped.
    if (banker_) addGold(*banker_, amount);
}

// Raising the purse and houseGave_ by the same amount keeps goldInPlay unchanged, since it
// subtracts what the house gave.
void RoomDesk::houseGives(std::int32_t id, std::int64_t amount) {
    addGold(id, amount);
    houseGave_ += amount;
}

std::optional<BuyRefusal> RoomDesk::buy(std::span<const GoldOffer> offers, std::size_t offer) {
    if (offer >= offers.size()) return BuyRefusal::NoSuchOffer;
    const GoldOffer& bought = offers[offer];
    {
        // The gems are checked and taken under one lock, which ends before houseGives because
        // addGold locks the same mutex.
        std::lock_guard lock(world_.mutex);
        if (world_.player.gems < bought.gems) return BuyRefusal::GemsShort;
        world_.player.gems -= bought.gems;
    }
    houseGives(myId(), bought.gold);
    return std::nullopt;
}

std::optional<RedPacketRefusal> RoomDesk::handOutRedPacket(std::int32_t sender, const RedPacketRule& rule, double now) {
    // The scenario's refusal applies to my packets alone and comes before every other check.
    if (rule.refusal && sender == myId()) return static_cast<RedPacketRefusal>(*rule.refusal);
    if (rule.gold <= 0 || sender == bankerId()) return RedPacketRefusal::NotNow;
    // With a pause of 30, a packet at second 100 blocks another at 129 but not at 130.
    if (const auto last = lastRedPacket_.find(sender); last != lastRedPacket_.end() && now - last->second < rule.pause)
        return RedPacketRefusal::TooSoon;
    std::vector<std::int32_t> others;
    std::copy_if(present_.begin(), present_.end(), std::back_inserter(others),
                 [sender](std::int32_t id) { return id != sender; });
    if (others.empty()) return RedPacketRefusal::NobodyElse;
    const std::int64_t gold = goldOf(sender);
    // With 14 present and 200 each, the 13 others cost the sender 2,600. The whole sum is checked
    // before any gold moves, so no packet is paid out in part.
    const std::int64_t total = static_cast<std::int64_t>(others.size()) * rule.gold;
    if (gold < rule.minGold) return RedPacketRefusal::GoldBelowMinimum;
    if (gold < total) return RedPacketRefusal::GoldShort;
    addGold(sender, -total);
    for (const std::int32_t id : others) addGold(id, rule.gold);
    // Noted only on success, so a refused attempt does not start the pause again.
    lastRedPacket_[sender] = now;
    return std::nullopt;
}

std::optional<std::int32_t> RoomDesk::redPacketGiver(const RedPacketRule& rule, double now) const {
    std::optional<std::int32_t> richest;
    for (const std::int32_t id : present_) {
        if (!regularOf(id) || id == bankerId()) continue;
        if (const auto last = lastRedPacket_.find(id); last != lastRedPacket_.end() && now - last->second < rule.pause)
            continue;
        // The strict comparison lets the one who came earlier win a tie.
        if (!richest || goldOf(id) > goldOf(*richest)) richest = id;
    }
    // Counts everybody present, the giver included, so it asks for one share more than
    // handOutRedPacket takes.
    if (richest && goldOf(*richest) < std::max(rule.minGold, static_cast<std::int64_t>(present_.size()) * rule.gold))
        return std::nullopt;
    return richest;
}

std::int64_t RoomDesk::goldInPlay(std::int64_t held) const {
    std::int64_t total = held + bank_ - houseGave_;
    std::lock_guard lock(world_.mutex);
    total += world_.player.gold;
    // Sums all the room's regulars, not only those present, so comings and goings leave the total
    // unchanged.
    for (const Regular& regular : regulars_)
        if (const Person* who = world_.roster.find(regular.person.id)) total += who->gold;
    return total;
}

// ---- who is who ----

hall::bets::BetPlayer RoomDesk::playerOf(std::int32_t id) const {
    hall::bets::BetPlayer player;
    player.userId = id;
    if (id == rules_.systemBankerId) {
        player.nickname = rules_.systemBankerName;
        player.gold = bank_;
        return player;
    }
    std::optional<Person> who;
    {
        // The person is copied out under the lock, which is released before tagOf and vipOf take
        // it again. An unknown id yields a record with only the id filled in.
        std::lock_guard lock(world_.mutex);
        who = personOf(world_, id);
    }
    if (!who) return player;
    player.nickname = who->nickname;
    player.gender = static_cast<std::uint8_t>(who->gender);
    player.faceId = who->faceId;
    player.tag = tagOf(id);
    player.vipLevel = vipOf(id);
    player.gems = who->gems;
    player.gold = who->gold;
    return player;
}

std::int32_t RoomDesk::vipOf(std::int32_t id) const {
    std::lock_guard lock(world_.mutex);
    if (id == static_cast<std::int32_t>(world_.player.userId)) return playerVipLevel(world_);
    const Person* who = world_.roster.find(id);
    return who ? who->vip : 0;
}

std::uint8_t RoomDesk::tagOf(std::int32_t id) const {
    std::lock_guard lock(world_.mutex);
    if (id == static_cast<std::int32_t>(world_.player.userId)) return playerTag(world_.store);
    const Regular* regular = regularOf(id);
    return regular ? regular->tag : 0;
}

} // namespace practice::bets
