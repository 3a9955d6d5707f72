// The practice scenario's parsing, and the people of the world by id.
#include "content/World.h"

#include <algorithm>
#include <sstream>

namespace practice {

// Real seconds since this clock was constructed. The steady clock does not jump when the system
// time is changed.
double WorldClock::realSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double WorldClock::seconds() const {
    std::lock_guard lock(mutex_);
    return followsGame_ ? gameSeconds_ : realSeconds();
}

// Switches over once; a second call returns early. Game time goes on from the real reading, so
// running timers see no jump, and tablesAt_ starts level with it, so the tables do not begin with
// a backlog.
void WorldClock::followGameTime() {
    std::lock_guard lock(mutex_);
    if (followsGame_) return;
    gameSeconds_ = realSeconds();
    tablesAt_ = gameSeconds_;
    followsGame_ = true;
}

// Does nothing before followGameTime(), when real time moves the clock itself.
void WorldClock::advance(double seconds) {
    {
        std::lock_guard lock(mutex_);
        if (!followsGame_) return;
        gameSeconds_ += seconds;
    }
    // Called after the lock is released, because the woken side may read seconds(), which takes
    // the same non-recursive mutex.
    if (wake_) wake_();
}

void WorldClock::caughtUp(double seconds) {
    {
        std::lock_guard lock(mutex_);
        // The maximum keeps a late, lower report from moving the tables' progress back.
        tablesAt_ = std::max(tablesAt_, seconds);
    }
    caught_.notify_all();
}

bool WorldClock::waitForTables(double longest, double slack) {
    std::unique_lock lock(mutex_);
    if (!followsGame_) return true;
    // With the clock at 10.00 and a slack of 0.05, this returns true once tablesAt_ reaches 9.95,
    // and false if that takes longer than `longest`.
    return caught_.wait_for(lock, std::chrono::duration<double>(longest),
                            [this, slack] { return tablesAt_ >= gameSeconds_ - slack; });
}

Scenario Scenario::parse(const std::string& text) {
    std::string spaced = text;
    for (char& c : spaced)
        if (c == ',') c = ' ';
    std::istringstream in(spaced);
    Scenario scenario;
    for (std::string pair; in >> pair;) {
        const auto equals = pair.find('=');
        // A word without "=" or with no name before it is dropped. The split is at the first "=",
        // so "a=b=c" stores "b=c" under a, and a repeated name keeps its last value.
        if (equals == std::string::npos || equals == 0) continue;
        scenario.values_[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return scenario;
}

// The fallback is for absent names only: "name=" is stored as an empty string and comes back
// empty.
std::string Scenario::get(const std::string& name, const std::string& fallback) const {
    const auto found = values_.find(name);
    return found == values_.end() ? fallback : found->second;
}

// 32-bit FNV-1a. The unsigned product wraps by design, and reading bytes as unsigned char gives
// the same seed whether or not plain char is signed.
std::uint32_t seedOf(const std::string& key) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : key) hash = (hash ^ c) * 16777619u;
    return hash;
}

// Takes no lock itself, though it copies balances that handlers change under world.mutex. The
// player is tried before the roster, so the live balances win over a roster entry with the same
// id.
std::optional<Person> personOf(const World& world, std::int32_t id) {
    const PracticePlayer& me = world.player;
    if (id == static_cast<std::int32_t>(me.userId))
        return Person{.id = id,
                      .nickname = me.nickname,
                      .gender = me.gender,
                      .faceId = me.faceId,
                      .gold = me.gold,
                      .gems = me.gems,
                      .props = me.props,
                      .sign = me.sign,
                      .city = me.city,
                      .record = me.record};
    if (const Person* other = world.roster.find(id)) return *other;
    return std::nullopt;
}

} // namespace practice
