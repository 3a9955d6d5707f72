// The action system's bases: an action runs on a target node, interval actions are stepped with their progress
// (0 to 1) every frame, instant actions act once. Custom actions derive from ActionInterval.
#pragma once

#include <eng/base/Named.h>
#include <eng/base/Ref.h>

#include <memory>
#include <vector>

namespace eng {

class Node;

class Action : public Ref {
public:
    virtual RefPtr<Action> clone() const = 0;
    virtual RefPtr<Action> reverse() const { return nullptr; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // dt since last frame; the manager calls this once per frame.
    virtual void step(float dt) = 0;
    // Progress 0..1.
    virtual void update(float /*time*/) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    template <NamedNumber T>
    void setTag(T tag) {
        tag_ = toNumber(tag);
    }

protected:
    Node* target_ = nullptr; // not owned: the manager keeps the target alive while stepping
    Node* originalTarget_ = nullptr;
    int tag_ = -1;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

protected:
    float duration_ = 0;
};

// Runs for a duration; update() receives the eased or linear progress. The first step after the start shows
// progress 0 and does not count its dt (that time passed before the action was run); the duration is counted from
// there, and the last step shows exactly 1.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    void step(float dt) override;
    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

// Acts once, when started.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void step(float dt) override;
    void startWithTarget(Node* target) override;

protected:
    bool done_ = false;
};

// Owns the running actions of every node. Node::runAction and friends reach it through the director.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    void addAction(RefPtr<Action> action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Steps every action once; a target removed or an action stopped during the loop is handled safely. An action
    // removed from inside its own step is stopped when that step returns, so its target stays set until then.
    // Actions added during the loop first step in the next frame.
    void update(float dt);
    bool isTargetPaused(const Node* target) const;
    // Drops every action and pause (between tests).
    void removeAllActions();
    std::size_t actionCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
