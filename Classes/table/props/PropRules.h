// What a table's props bar decides without drawing anything: each prop's configuration as the server sent it, the
// cards I own and this hand's uses by bar slot, whether a use is allowed and affordable, the press of a finger on
// the bar's buttons and a button's cool-down count. Every mahjong table's bar keeps its props this way; the bars
// differ only in which prop ids sit on which slots.
#pragma once

#include <eng/base/Geometry.h>
#include <eng/base/Ref.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hall::table {

// One prop's configuration. "bc" and "value" are kept as the server sends them; "cc" is the cool-down period (a
// cool-down after every cc uses, none at 0 or less) and "tt" its length in seconds. Entry k of `cards` is what the
// (k+1)-th use of a hand costs; their number is the hand's use limit.
class GameDJInfo : public eng::Ref {
public:
    static constexpr std::size_t kMaxCards = 20;
    struct Fields {
        int id = 0;
        int enabled = 0;
        int bc = 0;
        int price = 0;
        std::vector<int> cards; // as sent; at most kMaxCards are taken, costs that are not positive count 0
        int value = 0;
        int cc = 0;
        int tt = 0;
    };
    static eng::RefPtr<GameDJInfo> create(const Fields& fields) { return eng::make<GameDJInfo>(fields); }
    bool init(const Fields& fields);

    int getId() const { return id_; }
    int getEnabled() const { return enabled_; }
    int getBc() const { return bc_; }
    int getPrice() const { return price_; }
    int getCardsNum() const { return cardsNum_; }
    int getCards(int use) const { return use >= 0 && use < cardsNum_ ? cards_[static_cast<std::size_t>(use)] : 0; }
    int getValue() const { return value_; }
    int getCc() const { return cc_; }
    int getTt() const { return tt_; }

private:
    int id_ = 0, enabled_ = 0, bc_ = 0, price_ = 0, value_ = 0, cc_ = 0, tt_ = 0;
    int cardsNum_ = 0;
    std::array<int, kMaxCards> cards_{};
};

// The text key of the toast for the server's refusal of a use: reasons 1 to 5 have one; another reason has none and
// its toast is empty.
std::string propFailureKey(int reason);

// Which prop id sits on which bar slot, and which of them the bar offers (all when `offered` is empty). A prop the
// bar does not offer is ignored by every operation, though its slot is still named.
struct PropSlots {
    std::vector<int> ids;     // by slot
    std::vector<int> offered; // the props that exist for the bar
    bool exists(int id) const;
    int idOf(int slot) const; // 0 for a slot past the bar
    int slotOf(int id) const; // -1 for a prop not on the bar
};

// The configurations, my owned cards and this hand's uses, by slot.
class PropLedger {
public:
    explicit PropLedger(PropSlots slots) : slots_(std::move(slots)) {}
    const PropSlots& slots() const { return slots_; }

    // A newer configuration of the same id replaces (and releases) the older one; false for a prop not on the bar.
    bool addConfig(const GameDJInfo::Fields& fields);
    const GameDJInfo* getDJInfo(int id) const;
    void clearConfigs() { configs_.clear(); }
    void setOwned(int id, int count);
    void clearOwned();
    int getOwned(int id) const;
    void addUse(int id);
    void setUses(int slot, int uses);
    void clearUses();
    int getUses(int id) const;

    bool isEnabled(int id) const;      // configured and "enabled" is exactly 1
    bool isUsedTimeOut(int id) const;  // this hand's uses reached the limit (or no configuration)
    int cardsForNextUse(int id) const; // the cost of this hand's next use
    // The cost of the use counted last: the first use's before any is counted, the last entry's past the limit.
    int cardsForLastUse(int id) const;
    // Owned cards plus gems, each gem worth "price" cards (a price of 1 or less counts 1), cover the next use.
    bool affordable(int id, std::int64_t gems) const;

private:
    PropSlots slots_;
    std::map<int, eng::RefPtr<GameDJInfo>> configs_;
    std::vector<int> owned_ = std::vector<int>(slots_.ids.size(), 0);
    std::vector<int> uses_ = std::vector<int>(slots_.ids.size(), 0);
};

// A finger on the bar: the slot it pressed, -1 once it slid off (or before it touched a slot). While the index is
// -1 nothing the finger does afterwards looks at a slot's rectangle.
class PressTracker {
public:
    explicit PressTracker(std::vector<eng::Rect> rects) : rects_(std::move(rects)) {}
    const std::vector<eng::Rect>& rects() const { return rects_; }
    int pressed() const { return pressed_; }
    // The first slot holding the point becomes pressed; -1 (the touch is not claimed) when none does.
    int began(eng::Vec2 point);
    // True when the finger just left the pressed slot, which is then released.
    bool moved(eng::Vec2 point);
    // The slot to use: the pressed one when the finger is lifted inside it, else -1. Either way nothing stays pressed.
    int ended(eng::Vec2 point);
    void release() { pressed_ = -1; }

private:
    std::vector<eng::Rect> rects_;
    int pressed_ = -1;
};

// A button's cool-down, counted in one-second ticks. A cool-down of N seconds ends on the (N+1)-th tick; one of 0
// or fewer seconds is no cool-down at all (it would otherwise hold the button with no tick to end it).
class PropCooldown {
public:
    // True when a cool-down started (and the caller must tick it every second).
    bool start(int seconds);
    // One tick; true when it ended the cool-down.
    bool tick();
    void stop() { active_ = false, left_ = 0; }
    bool active() const { return active_; }
    int secondsLeft() const { return left_; }

private:
    bool active_ = false;
    int left_ = 0;
};

// The blinks of an effect shown at several seats for some seconds: one shared length, a count per seat.
class PulseCounter {
public:
    explicit PulseCounter(int views) : counts_(static_cast<std::size_t>(views), 0) {}
    bool holds(int view) const { return view >= 0 && view < static_cast<int>(counts_.size()); }
    // The view's count starts again; the length is every view's.
    void start(int view, int length);
    // One more blink of the view; true when it reached the length (a length below 1 ends on the first).
    bool pulse(int view);
    int count(int view) const { return holds(view) ? counts_[static_cast<std::size_t>(view)] : 0; }
    int length() const { return length_; }
    void reset();

private:
    std::vector<int> counts_;
    int length_ = 0;
};

} // namespace hall::table
