// The wheel round's result on the betting table, once the light has stopped: the show of the winning tile (the tile
// flying to its area, a dragon's title and bar with the gold dragon's shower, the banker's bombs or blades), the
// round handed to the table for its settling, and the biggest winner's panel as the table resets. The table keeps
// the chips, the areas and the own sums; this node asks it for each of those through its host.
#pragma once

#include <eng/base/Geometry.h>
#include <eng/scene/Node.h>

#include <functional>
#include <optional>
#include <string>

#include "table/bets/widgets/VerdictBanner.h"
#include "wheel/protocol/Records.h"
#include "wheel/view/ring/CarKinds.h"

namespace hall::wheel {

// What the result asks of the table it plays on.
class BenzResultHost {
public:
    virtual ~BenzResultHost() = default;
    // The reveal being shown.
    virtual const MSG_SC_BZBM_KPData& revealData() const = 0;
    virtual bool isMeZJ() const = 0;
    // Any own bet on the areas this round.
    virtual bool hasOwnBets() const = 0;
    // The rectangle of the small area a character or wind tile names, in the table's space; none for other kinds.
    virtual std::optional<eng::Rect> tileArea(CAR_TYPE type) const = 0;
    // The table settles the round for the kind: the areas' sums go under the effects, the winning areas light, the
    // banker collects, the winners' chips come back with my count-up, and the table resets.
    virtual void settle(CAR_TYPE type) = 0;
    // When the table resets after the settling starts, for the kind and whether I bet.
    virtual float resetAt(CAR_TYPE type, bool ownBets) const = 0;
    // Occupied seats play their bomb; how many did.
    virtual int bombSeats() = 0;
    // The layer that shakes when the banker takes all; null for none.
    virtual eng::Node* shakeTarget() = 0;
};

class BenzResultEffect : public eng::Node {
public:
    // A biggest winner the table plays the panel for.
    static constexpr std::int32_t kFirstShownWinner = 101;
    static constexpr float kGoldShowerAt = 0.3f;
    static constexpr float kTakesAllVoiceAt = 1.3f, kPaysAllVoiceAt = 0.1f;
    // The banker's banners at the wheel's moments.
    static constexpr bets::VerdictTimes kVerdictTimes{.firstStrike = 0.5f,
                                                      .secondStrike = 0.7f,
                                                      .beatsAt = 0.65f,
                                                      .takesAllAt = 1.3f,
                                                      .takesAllFrom = 0,
                                                      .takesAllStay = 1.84f,
                                                      .burstFadeIn = 0.15f,
                                                      .takesAllRise = 45,
                                                      .takesAllShown = 3.5f};
    // What each show puts up, bottom to top.
    enum Z : int { kCoverZ, kRaysZ, kTileZ, kTitleZ, kBannerZ, kShowerZ, kBigWinZ };
    enum Tag : int {
        kCoverTag = 1,
        kRaysTag,
        kTileFrameTag,
        kTitleTag,
        kBarTag,
        kBombTag,
        kBannerTag,
        kShowerTag,
        kBigWinTag
    };
    // The steps that run later than the start.
    enum Step : int { kBigWin, kGoldShower, kTakesAllVoice, kPaysAllVoice };

    static eng::RefPtr<BenzResultEffect> create(BenzResultHost& host);
    using eng::Node::init;
    bool init(BenzResultHost& host);

    // The whole result for the tile the ring stopped on.
    void showResultEffect(CAR_TYPE type);

    // The shows, one per kind of tile.
    void showNorEffect(CAR_TYPE type);
    void showJinFaEffect();
    void showLvFaEffect();
    void showTSEffect();
    void showTPEffect();

    // The steps that come later.
    void showBigWin();
    void showGoldEffect();
    void playTSAudio();
    void playTPAudio();

    // Tells each later step as it runs, for whoever watches the result.
    void setStepHook(std::function<void(Step)> hook) { hook_ = std::move(hook); }

private:
    void at(float seconds, Step step, std::function<void()> run);
    void addDragonTitle(const char* title, float titleY, float barY);
    void dropBombPicture(int which);
    bets::VerdictBanner& banner();

    BenzResultHost* host_ = nullptr;
    eng::Size visible_;
    std::function<void(Step)> hook_;
};

} // namespace hall::wheel
