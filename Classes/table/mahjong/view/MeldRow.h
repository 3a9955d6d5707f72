// A row of exposed melds on a mahjong table, for any seat: each meld lies at the next slot of the row's slot table
// (a first point and a step, the steps and melds shrinking along a row in perspective), under tag 10 + its number,
// optionally dropping into place, with the table's sound. The meld pieces are the tables' own nodes.
#pragma once

#include <eng/scene/Node.h>

#include <string>

namespace hall::mjtable {

// Where meld k of a row lies: first + the sum over i < k of step x (1 - shrink x i), scaled 1 - shrink x k, anchored
// at `anchor`, at z-order z0 + zStep x k. A row holds at most `capacity` melds.
struct MeldSlots {
    eng::Vec2 first;
    eng::Vec2 step;
    float shrink = 0;
    eng::Vec2 anchor{0, 0};
    int z0 = 0;
    int zStep = 0;
    int capacity = 4;

    struct Slot {
        eng::Vec2 point;
        float scale = 1;
        int z = 0;
    };
    Slot at(int k) const;
};

class MeldRow : public eng::Node {
public:
    static constexpr int kFirstTag = 10;

    static eng::RefPtr<MeldRow> create() { return eng::make<MeldRow>(); }
    void setSlots(const MeldSlots& slots) { slots_ = slots; }
    const MeldSlots& slots() const { return slots_; }

    // Lays a meld at the next slot (nothing once the row is full), dropping `dropLift` points into place in
    // `dropSeconds` when both are above 0, with `sound` (none when empty). Answers the meld's slot, or -1 when it was
    // not added.
    int addMeld(const eng::RefPtr<eng::Node>& meld, const std::string& sound, float dropLift = 0,
                float dropSeconds = 0);
    int getCurStandNum() const { return count_; }
    eng::Node* meldAt(int k) const { return k >= 0 && k < count_ ? getChildByTag(kFirstTag + k) : nullptr; }
    template <class T>
    T* meldAt(int k) const {
        return dynamic_cast<T*>(meldAt(k));
    }
    // The point of the last meld laid (the first slot's when empty), and of the next one.
    eng::Vec2 getLastStandPos() const { return last_; }
    eng::Vec2 nextPoint() const { return slots_.at(count_).point; }
    void clear();

private:
    MeldSlots slots_;
    int count_ = 0;
    eng::Vec2 last_;
};

} // namespace hall::mjtable
