// The ting badge of a player who has declared a ready hand on the two-player table: mine under the middle of the
// table, the opponent's beside the opponent's seat, each fading in as the ting banner ends. The claim panel hides
// mine while it shows my choices.
#pragma once

#include <eng/scene/Node.h>

namespace hall::mahjong {

class MJGamePlayTingStatus : public eng::Node {
public:
    enum class Tag : int { Mine = 6, Opponent = 7 };
    static constexpr float kMyY = 105, kOpponentX = 176, kOpponentDrop = 92;
    static constexpr float kMyDelay = 1.0f, kOpponentDelay = 0.8f, kFade = 0.1f;

    static eng::RefPtr<MJGamePlayTingStatus> create() { return eng::make<MJGamePlayTingStatus>(); }
    bool init() override;

    void setTingStatus(int view);
    void hideMyTingStatus(bool hide);
    void clear() { removeAllChildren(); }

private:
    eng::Size size_;
};

} // namespace hall::mahjong
