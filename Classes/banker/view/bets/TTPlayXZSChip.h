// One chip lying on a betting area of the banker table; it remembers where it flew from, so that a won area's chips
// go back to their bettors.
#pragma once

#include <eng/sprite/Sprite.h>

#include <cstdint>

namespace hall::banker {

class TTPlayXZSChip : public eng::Sprite {
public:
    static constexpr float kFlyRate = 2, kCollectRate = 2.5f, kCollectTime = 0.5f;

    static eng::RefPtr<TTPlayXZSChip> createByGold(std::int64_t gold, eng::Vec2 from);
    static eng::RefPtr<TTPlayXZSChip> createByIndx(int index, eng::Vec2 from);
    eng::Vec2 getFromPoint() const { return from_; }
    void setFromPoint(eng::Vec2 from) { from_ = from; }
    std::int32_t gold() const { return gold_; }
    void xzRun(float seconds, eng::Vec2 to);
    void collectToPoint(eng::Vec2 to);
    void collectToFromPoint() { collectToPoint(from_); }
    void clear() { removeFromParent(); }

    using eng::Sprite::init;
    bool init(int index, eng::Vec2 from);

private:
    eng::Vec2 from_;
    std::int32_t gold_ = 0;
};

} // namespace hall::banker
