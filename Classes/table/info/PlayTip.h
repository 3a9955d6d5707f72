// The full-width tip a table plays over its middle when a hand ends without a winner: a dark strip fades in, the
// words slide in from the left, wait, and slide on out to the right while the strip fades away. Every step is an
// action of this node, so clearing or removing it cuts the tip off.
#pragma once

#include <eng/scene/Node.h>

namespace hall::table {

class PlayTip : public eng::Node {
public:
    enum class Tag : int { Strip = 6, Words = 8 };
    enum class Z : int { Strip = 6, Words = 8 };
    static constexpr float kStripWidth = 800, kStripHeight = 124;
    static constexpr std::uint8_t kStripStartOpacity = 80;
    static constexpr float kStripFadeIn = 0.2f, kWordsIn = 0.5f, kHold = 1.8f;
    static constexpr float kStripWait = 0.4f, kStripFadeOut = 0.2f, kWordsOut = 0.5f;

    static eng::RefPtr<PlayTip> create() { return eng::make<PlayTip>(); }
    bool init() override;

    // The drawn-hand tip, from its start; `gameEndLiuJuTipOver` is its second half, run by the tip itself.
    void gameEndLiuJuTip();
    void gameEndLiuJuTipOver();
    void clear();

protected:
    eng::Size visible_;
};

} // namespace hall::table
