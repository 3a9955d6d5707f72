// The props bar's bookkeeping: configurations, counts, the enable and cost rules, the finger and the cool-down.
#include "table/props/PropRules.h"

#include <algorithm>

namespace hall::table {

bool GameDJInfo::init(const Fields& fields) {
    id_ = fields.id, enabled_ = fields.enabled, bc_ = fields.bc, price_ = fields.price, value_ = fields.value;
    cc_ = fields.cc, tt_ = fields.tt;
    // The list is cut at the array's size: 25 costs sent give 20, which then is also the use
    // limit.
    cardsNum_ = static_cast<int>(std::min(fields.cards.size(), kMaxCards));
    for (int k = 0; k < cardsNum_; ++k)
        cards_[static_cast<std::size_t>(k)] = std::max(fields.cards[static_cast<std::size_t>(k)], 0);
    return true;
}

std::string propFailureKey(int reason) {
    // The empty string tells the caller that the reason has no text of its own.
    return reason >= 1 && reason <= 5 ? "game_dj_fail_" + std::to_string(reason) : std::string();
}

// --- slots ---

bool PropSlots::exists(int id) const {
    if (slotOf(id) < 0) return false;
    // An empty offer list means no restriction, not an empty bar; the id must have a slot in
    // either case.
    return offered.empty() || std::find(offered.begin(), offered.end(), id) != offered.end();
}

int PropSlots::idOf(int slot) const {
    return slot >= 0 && slot < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(slot)] : 0;
}

int PropSlots::slotOf(int id) const {
    auto found = std::find(ids.begin(), ids.end(), id);
    // Id 0 has no slot even if the list contains it, which fits idOf answering 0 for no prop. Of
    // duplicate ids the first slot counts.
    return found == ids.end() || id == 0 ? -1 : static_cast<int>(found - ids.begin());
}

// --- the ledger ---

namespace {
// The slot of a prop the bar offers, -1 for any other.
int liveSlot(const PropSlots& slots, int id) { return slots.exists(id) ? slots.slotOf(id) : -1; }
} // namespace

bool PropLedger::addConfig(const GameDJInfo::Fields& fields) {
    if (!slots_.exists(fields.id)) return false;
    // The map holds the reference, so putting in a new configuration lets go of the old one.
    configs_[fields.id] = GameDJInfo::create(fields);
    return true;
}

// The pointer is borrowed from the ledger. Do not keep it across addConfig for the same id or
// clearConfigs, which may free the object.
const GameDJInfo* PropLedger::getDJInfo(int id) const {
    auto found = configs_.find(id);
    return found == configs_.end() || !slots_.exists(id) ? nullptr : found->second.get();
}

void PropLedger::setOwned(int id, int count) {
    // A prop that is not offered is dropped silently, so callers can pass on whatever ids they
    // receive.
    if (int slot = liveSlot(slots_, id); slot >= 0) owned_[static_cast<std::size_t>(slot)] = count;
}

void PropLedger::clearOwned() { std::fill(owned_.begin(), owned_.end(), 0); }

int PropLedger::getOwned(int id) const {
    const int slot = liveSlot(slots_, id);
    return slot >= 0 ? owned_[static_cast<std::size_t>(slot)] : 0;
}

void PropLedger::addUse(int id) {
    if (int slot = liveSlot(slots_, id); slot >= 0) ++uses_[static_cast<std::size_t>(slot)];
}

// Unlike addUse and getUses this takes a bar slot, not a prop id; a slot outside the bar is
// ignored.
void PropLedger::setUses(int slot, int uses) {
    if (slot >= 0 && slot < static_cast<int>(uses_.size())) uses_[static_cast<std::size_t>(slot)] = uses;
}

void PropLedger::clearUses() { std::fill(uses_.begin(), uses_.end(), 0); }

int PropLedger::getUses(int id) const {
    const int slot = liveSlot(slots_, id);
    return slot >= 0 ? uses_[static_cast<std::size_t>(slot)] : 0;
}

bool PropLedger::isEnabled(int id) const {
    const GameDJInfo* info = getDJInfo(id);
    return info && info->getEnabled() == 1;
}

bool PropLedger::isUsedTimeOut(int id) const {
    const GameDJInfo* info = getDJInfo(id);
    // A configuration with three costs allows uses 0, 1 and 2 and is exhausted at 3; one without
    // costs is exhausted from the start.
    return !info || getUses(id) >= info->getCardsNum();
}

int PropLedger::cardsForNextUse(int id) const {
    const GameDJInfo* info = getDJInfo(id);
    // The uses so far are the index of the next cost. Past the limit the cost reads 0, so check
    // isUsedTimeOut separately.
    return info ? info->getCards(getUses(id)) : 0;
}

int PropLedger::cardsForLastUse(int id) const {
    const GameDJInfo* info = getDJInfo(id);
    // Besides a missing configuration this catches an empty cost list, for which the clamp below
    // would have its upper bound under its lower one.
    if (!info || info->getCardsNum() == 0) return 0;
    // With costs 2, 3 and 5: no use yet gives 2, two uses give 3, and seven uses are held to the
    // third entry, 5.
    return info->getCards(std::clamp(getUses(id), 1, info->getCardsNum()) - 1);
}

bool PropLedger::affordable(int id, std::int64_t gems) const {
    const GameDJInfo* info = getDJInfo(id);
    if (!info) return false;
    const std::int64_t factor = info->getPrice() > 1 ? info->getPrice() : 1;
    // The sum is made in 64 bits, and negative gems count as none. One card and 2 gems at a price
    // of 3 are worth 7, enough for a cost of 7 but not 8.
    return getOwned(id) + std::max<std::int64_t>(gems, 0) * factor >= cardsForNextUse(id);
}

// --- the finger ---

int PressTracker::began(eng::Vec2 point) {
    pressed_ = -1;
    // Where rectangles overlap, the lowest slot wins.
    for (std::size_t i = 0; i < rects_.size(); ++i)
        if (rects_[i].contains(point)) {
            pressed_ = static_cast<int>(i);
            break;
        }
    return pressed_;
}

bool PressTracker::moved(eng::Vec2 point) {
    if (pressed_ < 0) return false;
    if (rects_[static_cast<std::size_t>(pressed_)].contains(point)) return false;
    // Sliding off is final: returning to the button presses nothing, and moved() reports the
    // leaving once.
    pressed_ = -1;
    return true;
}

int PressTracker::ended(eng::Vec2 point) {
    // The slot is copied before the reset, so the press is over whichever answer follows.
    const int slot = pressed_;
    pressed_ = -1;
    if (slot < 0) return -1;
    return rects_[static_cast<std::size_t>(slot)].contains(point) ? slot : -1;
}

// --- the cool-down ---

bool PropCooldown::start(int seconds) {
    if (seconds <= 0) {
        // Stopping here means that a start with 0 also cancels a cool-down already running.
        stop();
        return false;
    }
    active_ = true;
    left_ = seconds;
    return true;
}

bool PropCooldown::tick() {
    if (!active_) return false;
    // From 3 the ticks leave 2, 1 and 0, and the fourth ends it. Between the third and fourth,
    // secondsLeft() is 0 while active() is still true, so use active() to ask about the hold.
    if (left_ > 0) {
        --left_;
        return false;
    }
    active_ = false;
    return true;
}

// --- blinks ---

void PulseCounter::start(int view, int length) {
    // The length is set even when the view is out of range; only the count is guarded.
    length_ = length;
    if (holds(view)) counts_[static_cast<std::size_t>(view)] = 0;
}

bool PulseCounter::pulse(int view) {
    if (!holds(view)) return false;
    // The count is raised before the comparison, so a length of 3 is reached on the third blink.
    return ++counts_[static_cast<std::size_t>(view)] >= length_;
}

void PulseCounter::reset() {
    // A length of 0 makes a pulse that arrives after the reset report the end at once.
    length_ = 0;
    std::fill(counts_.begin(), counts_.end(), 0);
}

} // namespace hall::table
