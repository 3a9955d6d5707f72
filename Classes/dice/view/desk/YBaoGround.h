// The dice table's ground under everything: a wide, blurred copy of the cloth behind the table, the cloth of the
// seventeen areas with each area's multiplier written on it, the history strip's ground along the top with the kinds
// of the last six rolls (small, big, a triple; the newest on the left, popping in after a round), and the tilt of
// the cloth while the cup rolls.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dice/protocol/Records.h"

namespace hall::dice {

// 2 for a triple, else 1 for a total above 10 (big) and 0 for the rest (small).
int getDiceType(int a, int b, int c);
inline int getDiceType(const Roll& roll) { return getDiceType(roll[0], roll[1], roll[2]); }
// The mark of a roll's kind, in the strip and the history.
std::string rollKindPicture(const Roll& roll);

class YBaoGround : public eng::Node {
public:
    static constexpr const char* kCloth = "yb_bj.jpg";
    static constexpr const char* kStripGround = "yb_bj_zsdt.png";
    static constexpr const char* kMultiplierFont = "fonts/yb_sz_bs.fnt";
    static constexpr float kBehindY = -200, kBehindScale = 2.5f, kStripGroundDx = 15;
    static constexpr std::size_t kShownRolls = 6;
    static constexpr float kFirstRollX = 165, kRollStep = 30, kRollDrop = 44;
    static constexpr float kNewestDelay = 0.1f, kNewestHold = 0.2f, kNewestShrink = 0.2f, kNewestScale = 2;
    static constexpr float kRollMove = 0.2f;
    // The cup roll's tilt of the cloth.
    static constexpr float kTiltTime = 0.22f, kTiltHold = 1.4f, kTiltDegrees = 70;
    static constexpr float kTiltScaleX = 1.95f, kTiltScaleY = 1.7f, kTiltDrop = -100;
    enum Tag : int { kClothTag = 1, kStripGroundTag = 2, kFirstMultiplier = 101, kFirstRoll = 200 };

    static eng::RefPtr<YBaoGround> create() { return eng::make<YBaoGround>(); }
    bool init() override;

    // Each area's multiplier, entry i on area i; entries past the seventeenth are left out, and an area without an
    // entry keeps what it shows.
    void showBeiLv(const std::vector<std::int64_t>& multipliers);
    // The rolls, oldest first: the newest six kinds along the strip.
    void showHistory(const std::vector<Roll>& oldestFirst);
    // Tilts the cloth away and back; `done` runs when it is back.
    void rollDice(std::function<void()> done);

    eng::Sprite* cloth() const { return getChildByTag<eng::Sprite>(kClothTag); }
    std::size_t shownRolls() const { return rolls_.size(); }
    eng::Sprite* roll(std::size_t age) const { return age < rolls_.size() ? rolls_[age] : nullptr; }

    // The multipliers' places on the cloth, by area.
    static eng::Vec2 multiplierPoint(std::size_t area);

private:
    eng::Size visible_;
    std::vector<eng::Sprite*> rolls_; // newest first
};

} // namespace hall::dice
