// Instant actions: they act once, on the tick that reaches them. Used as steps of sequences.
#pragma once

#include <eng/action/Action.h>
#include <eng/base/Geometry.h>

#include <functional>

namespace eng {

class Show : public ActionInstant {
public:
    bool init() { return true; }
    static RefPtr<Show> create() { return make<Show>(); }
    RefPtr<Action> clone() const override { return create(); }
    RefPtr<Action> reverse() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    bool init() { return true; }
    static RefPtr<Hide> create() { return make<Hide>(); }
    RefPtr<Action> clone() const override { return create(); }
    RefPtr<Action> reverse() const override { return Show::create(); }
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    bool init() { return true; }
    static RefPtr<ToggleVisibility> create() { return make<ToggleVisibility>(); }
    RefPtr<Action> clone() const override { return create(); }
    RefPtr<Action> reverse() const override { return create(); }
    void update(float t) override;
};

class Place : public ActionInstant {
public:
    bool init(Vec2 position) {
        position_ = position;
        return true;
    }
    static RefPtr<Place> create(Vec2 position) { return make<Place>(position); }
    RefPtr<Action> clone() const override { return create(position_); }
    void update(float t) override;

private:
    Vec2 position_;
};

// Mirrors a sprite left-right (FlipX) or top-bottom (FlipY); a node that is not a sprite is left alone.
class FlipX : public ActionInstant {
public:
    bool init(bool flipped) {
        flipped_ = flipped;
        return true;
    }
    static RefPtr<FlipX> create(bool flipped) { return make<FlipX>(flipped); }
    RefPtr<Action> clone() const override { return create(flipped_); }
    RefPtr<Action> reverse() const override { return create(!flipped_); }
    void update(float t) override;

private:
    bool flipped_ = false;
};

class FlipY : public ActionInstant {
public:
    bool init(bool flipped) {
        flipped_ = flipped;
        return true;
    }
    static RefPtr<FlipY> create(bool flipped) { return make<FlipY>(flipped); }
    RefPtr<Action> clone() const override { return create(flipped_); }
    RefPtr<Action> reverse() const override { return create(!flipped_); }
    void update(float t) override;

private:
    bool flipped_ = false;
};

// Takes the target off its parent (stopping its actions, this one included).
class RemoveSelf : public ActionInstant {
public:
    bool init() { return true; }
    static RefPtr<RemoveSelf> create() { return make<RemoveSelf>(); }
    RefPtr<Action> clone() const override { return create(); }
    void update(float t) override;
};

// Calls a function. Given an owner, the call is skipped once the owner is gone, so a callback into a layer can
// sit in an action of some other node without outliving the layer.
class CallFunc : public ActionInstant {
public:
    using Function = std::function<void()>;

    bool init(Function fn) { return init(std::move(fn), nullptr); }
    bool init(Function fn, Ref* owner);
    static RefPtr<CallFunc> create(Function fn) { return make<CallFunc>(std::move(fn)); }
    static RefPtr<CallFunc> create(Ref* owner, Function fn) { return make<CallFunc>(std::move(fn), owner); }
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override { return clone(); }
    void update(float t) override;

private:
    Function fn_;
    WeakRef<Ref> owner_;
    bool owned_ = false;
};

// Calls a function with the target node.
class CallFuncN : public ActionInstant {
public:
    using Function = std::function<void(Node*)>;

    bool init(Function fn) {
        fn_ = std::move(fn);
        return bool(fn_);
    }
    static RefPtr<CallFuncN> create(Function fn) { return make<CallFuncN>(std::move(fn)); }
    RefPtr<Action> clone() const override { return create(fn_); }
    RefPtr<Action> reverse() const override { return clone(); }
    void update(float t) override;

private:
    Function fn_;
};

} // namespace eng
