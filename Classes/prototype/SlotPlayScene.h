// A stand-alone scene in which five animals race along a side-scrolling track to a finishing order drawn before the
// start, shown by no screen. The near scenery follows the leader and the far scenery scrolls at half its speed; a
// debug line shows the drawn places.
#pragma once

#include <eng/scene/Scene.h>

#include <array>
#include <string>

namespace eng {
class Sprite;
class Label;
} // namespace eng

namespace hall::prototype {

// One racer.
class HorseObject {
public:
    virtual ~HorseObject() = default;
    virtual float getX() const { return x_; }
    virtual void setX(float x) { x_ = x; }
    virtual float getY() const { return y_; }
    virtual void setY(float y) { y_ = y; }
    virtual float getSpeed() const { return speed_; }
    virtual void setSpeed(float speed) { speed_ = speed; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual int getResult() const { return result_; }
    virtual void setResult(int place) { result_ = place; }
    virtual int getState() const { return state_; } // 0 standing, 1 running
    virtual void setState(int state) { state_ = state; }
    virtual const std::string& getStandAnimation() const { return stand_; }
    virtual void setStandAnimation(std::string name) { stand_ = std::move(name); }
    virtual const std::string& getRunAnimation() const { return run_; }
    virtual void setRunAnimation(std::string name) { run_ = std::move(name); }
    virtual eng::Sprite* getSprite() const { return sprite_.get(); }
    virtual void setSprite(eng::RefPtr<eng::Sprite> sprite) { sprite_ = std::move(sprite); }

private:
    float x_ = 0, y_ = 0, speed_ = 0;
    int index_ = 0, result_ = 0, state_ = 0;
    std::string stand_, run_;
    eng::RefPtr<eng::Sprite> sprite_;
};

// The racers and the race.
class SlotAnimationLayer : public eng::Layer {
public:
    static constexpr int kRacers = 5;
    static constexpr float kStartX = 100, kStageLength = 600, kFollowBehind = 400, kFinish = 3300;
    static constexpr float kPlaceGap = 50, kSprintFrames = 90;
    static constexpr int kSprintStage = 4, kStopStage = 5;

    bool init() override;
    int getCurStatus() const { return status_; }
    void setCurStatus(int status) { status_ = status; }
    int getCurFarState() const { return stage_; }
    void setCurFarState(int stage) { stage_ = stage; }
    float getStopPositionX() const { return stopX_; }
    void setStopPositionX(float x) { stopX_ = x; }
    const HorseObject& racer(int index) const { return racers_[std::size_t(index)]; }

    void runHorses();
    void stopHorses();
    void resetHorses();
    // One frame of the race: every racer moves by its speed.
    void update(float dt) override;
    // Where the view stands this frame; also changes the stage's speeds and ends the race at the finish.
    float getEyeX();
    void onTouchEnded(eng::Touch& touch) override;
    bool onTouchBegan(eng::Touch&) override { return true; }

private:
    void initData();
    void shufflePlaces();
    void lastSprint();
    void playStanding(HorseObject& racer);
    void newSpeed(HorseObject& racer);
    float leaderX() const;

    std::array<HorseObject, kRacers> racers_;
    std::array<float, kRacers> targets_{}; // where each racer's last sprint ends; 0 before it
    int status_ = 0, stage_ = 0;
    float stopX_ = 0;
};

// The near scenery: the track with its verges.
class SlotBgLayer : public eng::Layer {
public:
    void onEnter() override;
    bool onTouchBegan(eng::Touch&) override { return true; }
};

// The far scenery: hills and sky.
class SlotFarBgLayer : public eng::Layer {
public:
    void onEnter() override;
    bool onTouchBegan(eng::Touch&) override { return true; }
};

// A debug line at the top left.
class StatusLayer : public eng::Layer {
public:
    void onEnter() override;
    void updateMsg(const std::string& text);

private:
    eng::Label* label_ = nullptr;
};

class SlotPlayScene : public eng::Scene {
public:
    enum Tag : int { kFar = 0, kNear = 1, kRacers = 2, kStatus = 3 };
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    SlotAnimationLayer* racers() const;

private:
    eng::Node* far_ = nullptr;
    eng::Node* near_ = nullptr;
};

} // namespace hall::prototype
