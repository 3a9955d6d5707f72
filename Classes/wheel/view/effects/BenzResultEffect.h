// The wheel round's result on the betting table, once the light has stopped: the show of the winning tile (the tile
// flying to its area, a dragon's title and bar, the banker's bombs or blades), then on a fixed schedule the winning
// areas' lights, the banker collecting, the winners' chips coming back, the big winner and the reset of the table.
// The table itself keeps the chips, the areas and the own sums; this node asks it for each step through its host.
#pragma once

#include <eng/base/Geometry.h>
#include <eng/scene/Node.h>

#include <functional>
#include <string>

#include "wheel/protocol/Records.h"
#include "wheel/view/ring/CarKinds.h"

namespace hall::wheel {

// What the result asks of the table it plays on.
class BenzResultHost {
public:
    virtual ~BenzResultHost() = default;
    // The reveal being shown.
    virtual const MSG_SC_BZBM_KPData& revealData() const = 0;
    // The tile the ring stopped on.
    virtual CAR_TYPE getZJCardType() const = 0;
    virtual bool isMeZJ() const = 0;
    // Any own bet on the areas this round.
    virtual bool hasOwnBets() const = 0;
    // An area's touch rectangle in the table's space.
    virtual eng::Rect areaRect(int area) const = 0;
    // The areas' sum labels go under the effects.
    virtual void lowerSumLabels() = 0;
    // Occupied seats play their bomb; how many did.
    virtual int bombSeats() = 0;
    // The table's own steps of the settling, with the round's two result areas.
    virtual void showResultBlinkTip(const ResultAreas& areas) = 0;
    virtual void zjChipBack(const ResultAreas& areas) = 0;
    virtual void playerChipBack(const ResultAreas& areas) = 0;
    virtual void resetXZGold() = 0;
    // The layer that shakes when the banker takes all.
    virtual eng::Node* shakeTarget() = 0;
};

class BenzResultEffect : public eng::Node {
public:
    // When each step runs, in seconds from the start.
    struct Schedule {
        float blink, collect, chipsBack, bigWinWithBets, bigWinNoBets;
    };
    static constexpr Schedule kTileSchedule{3.0f, 5.5f, 6.5f, 9.5f, 7.5f};
    static constexpr Schedule kTakesAllSchedule{3.5f, 6.0f, 7.0f, 10.0f, 8.0f};
    // A biggest winner the table plays the panel for.
    static constexpr std::int32_t kFirstShownWinner = 101;
    static constexpr float kGoldShowerAt = 0.3f;
    static constexpr float kTakesAllVoiceAt = 1.3f, kPaysAllVoiceAt = 0.1f;

    enum Step : int { kBlink, kCollect, kChipsBack, kBigWin, kReset, kGoldShower, kTakesAllVoice, kPaysAllVoice };

    static eng::RefPtr<BenzResultEffect> create(BenzResultHost& host);
    using eng::Node::init;
    bool init(BenzResultHost& host);

    // The whole result for the tile the ring stopped on.
    void showResultEffect(CAR_TYPE type);
    static const Schedule& scheduleOf(CAR_TYPE type);

    // The shows, one per kind of tile.
    void showNorEffect(CAR_TYPE type);
    void showJinFaEffect();
    void showLvFaEffect();
    void showTSEffect();
    void showTPEffect();

    // The scheduled steps.
    void showResultBlinkTip();
    void zjChipBack();
    void playerChipBack();
    void showBigWin();
    void resetXZGold();
    void showGoldEffect();
    void playTSAudio();
    void playTPAudio();

    // Tells each scheduled step as it runs, for whoever watches the result.
    void setStepHook(std::function<void(Step)> hook) { hook_ = std::move(hook); }

private:
    void at(float seconds, Step step, std::function<void()> run);
    void addDragonTitle(const char* title, float titleY);
    void dropBombPicture(int which);
    void addTakesAllBanner();
    void addPaysAllBanner();

    BenzResultHost* host_ = nullptr;
    eng::Size visible_;
    ResultAreas areas_{result::kNone, result::kNone};
    std::function<void(Step)> hook_;
};

} // namespace hall::wheel
