// Interval actions on how a node looks: opacity, colour and blinking.
#pragma once

#include <eng/action/Action.h>
#include <eng/base/Color.h>

#include <cstdint>

namespace eng {

class FadeTo : public ActionInterval {
public:
    bool init(float duration, std::uint8_t opacity);
    static RefPtr<FadeTo> create(float duration, std::uint8_t opacity) { return make<FadeTo>(duration, opacity); }
    RefPtr<Action> clone() const override { return create(duration_, goal_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    std::uint8_t goal_ = 255, start_ = 255;
};

// To full opacity; its reverse fades out.
class FadeIn : public FadeTo {
public:
    bool init(float duration) { return FadeTo::init(duration, 255); }
    static RefPtr<FadeIn> create(float duration) { return make<FadeIn>(duration); }
    RefPtr<Action> clone() const override { return create(duration_); }
    RefPtr<Action> reverse() const override;
};

// To transparent; its reverse fades in.
class FadeOut : public FadeTo {
public:
    bool init(float duration) { return FadeTo::init(duration, 0); }
    static RefPtr<FadeOut> create(float duration) { return make<FadeOut>(duration); }
    RefPtr<Action> clone() const override { return create(duration_); }
    RefPtr<Action> reverse() const override { return FadeIn::create(duration_); }
};

class TintTo : public ActionInterval {
public:
    bool init(float duration, Color3B color);
    static RefPtr<TintTo> create(float duration, Color3B color) { return make<TintTo>(duration, color); }
    RefPtr<Action> clone() const override { return create(duration_, goal_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B goal_, start_;
};

// Adds signed amounts to each channel (the result kept within 0..255).
class TintBy : public ActionInterval {
public:
    bool init(float duration, int dr, int dg, int db);
    static RefPtr<TintBy> create(float duration, int dr, int dg, int db) { return make<TintBy>(duration, dr, dg, db); }
    RefPtr<Action> clone() const override { return create(duration_, dr_, dg_, db_); }
    RefPtr<Action> reverse() const override { return create(duration_, -dr_, -dg_, -db_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int dr_ = 0, dg_ = 0, db_ = 0;
    Color3B start_;
};

// Hides and shows the node `times` times over the duration (hidden in the first half of each beat); when it ends
// or is stopped, the node is as visible as it was before.
class Blink : public ActionInterval {
public:
    bool init(float duration, unsigned times);
    static RefPtr<Blink> create(float duration, unsigned times) { return make<Blink>(duration, times); }
    RefPtr<Action> clone() const override { return create(duration_, times_); }
    RefPtr<Action> reverse() const override { return create(duration_, times_); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    unsigned times_ = 1;
    bool wasVisible_ = true;
};

} // namespace eng
