// A picture shown in part, by a percentage: as a bar that grows from its midpoint, or as a sector that sweeps
// clockwise from twelve o'clock around its midpoint (download bars, turn rings). ProgressTo and ProgressFromTo
// animate the percentage.
#pragma once

#include <eng/action/Action.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Node.h>

#include <vector>

namespace eng {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    ProgressTimer();
    ~ProgressTimer() override;
    bool init() override { return false; }
    bool init(RefPtr<Sprite> sprite);
    // Null without a sprite.
    static RefPtr<ProgressTimer> create(RefPtr<Sprite> sprite) { return make<ProgressTimer>(std::move(sprite)); }

    void setType(Type type);
    Type getType() const { return type_; }
    // 0 to 100; values outside are held to that range.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Fractions of the picture (0 to 1 each way): the centre of the sweep, or where the bar grows from.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // How much each axis of a bar follows the percentage: (1, 0) grows only sideways, (0, 1) only upwards.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // A radial timer sweeps counter-clockwise instead.
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return reverse_; }

    void setSprite(RefPtr<Sprite> sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    std::string describe() const override;

    // The shown part as points in fractions of the picture (0 to 1, y up): a polygon fanned from its first
    // point (radial) or the rectangle's four corners (bar); empty at 0 %.
    std::vector<Vec2> shownOutline() const;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

// Moves a progress timer's percentage from `from` to `to`; its reverse goes back.
class ProgressFromTo : public ActionInterval {
public:
    bool init(float duration, float from, float to);
    static RefPtr<ProgressFromTo> create(float duration, float from, float to) {
        return make<ProgressFromTo>(duration, from, to);
    }
    RefPtr<Action> clone() const override { return create(duration_, from_, to_); }
    RefPtr<Action> reverse() const override { return create(duration_, to_, from_); }
    void update(float t) override;

protected:
    float from_ = 0, to_ = 0;
};

// Moves a progress timer's percentage from where it stands when started to `percent`.
class ProgressTo : public ProgressFromTo {
public:
    bool init(float duration, float percent) { return ProgressFromTo::init(duration, 0, percent); }
    static RefPtr<ProgressTo> create(float duration, float percent) { return make<ProgressTo>(duration, percent); }
    RefPtr<Action> clone() const override { return create(duration_, to_); }
    RefPtr<Action> reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
};

} // namespace eng
