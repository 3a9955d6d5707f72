// Progress timers: the shown part of the picture as a fan of triangles cut from its quad, and the actions that
// move the percentage.
#include <eng/render/Texture2D.h>
#include <eng/sprite/ProgressTimer.h>
#include <eng/sprite/Sprite.h>

#include "sprite/VertexColor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float kFullTurn = 6.28318530718f;

Vec2 clampUnit(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

// Clockwise angle of `to` seen from `from`, 0 straight up, in [0, 2π); `sign` -1 measures counter-clockwise.
float sweepAngle(Vec2 from, Vec2 to, float sign) {
    float angle = std::atan2(sign * (to.x - from.x), to.y - from.y);
    if (angle < 0) angle += kFullTurn;
    return angle;
}

// Where the ray from `from` at the sweep angle `angle` leaves the unit square.
Vec2 edgeHit(Vec2 from, float angle, float sign) {
    const Vec2 d{sign * std::sin(angle), std::cos(angle)};
    constexpr float kTiny = 1e-6f;
    float t = std::numeric_limits<float>::max();
    if (d.x > kTiny) t = std::min(t, (1 - from.x) / d.x);
    if (d.x < -kTiny) t = std::min(t, -from.x / d.x);
    if (d.y > kTiny) t = std::min(t, (1 - from.y) / d.y);
    if (d.y < -kTiny) t = std::min(t, -from.y / d.y);
    return clampUnit(from + d * t);
}

// The interval (lo, hi) of one bar axis: `rate` of it follows the percentage, the rest is always shown; it grows
// from `mid` and is pushed back inside the picture where it would stick out.
std::pair<float, float> barSpan(float mid, float rate, float alpha) {
    rate = std::clamp(rate, 0.0f, 1.0f);
    const float extent = (1 - rate) + rate * alpha;
    float lo = mid - extent / 2, hi = mid + extent / 2;
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > 1) {
        lo -= hi - 1;
        hi = 1;
    }
    return {std::max(lo, 0.0f), std::min(hi, 1.0f)};
}

} // namespace

ProgressTimer::ProgressTimer() = default;
ProgressTimer::~ProgressTimer() = default;

bool ProgressTimer::init(RefPtr<Sprite> sprite) {
    if (!sprite || !Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setSprite(std::move(sprite));
    return true;
}

void ProgressTimer::setSprite(RefPtr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressTimer::setType(Type type) { type_ = type; }
void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }
void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = clampUnit(midpoint); }
void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = clampUnit(rate); }
void ProgressTimer::setReverseDirection(bool reverse) { reverse_ = reverse; }

std::string ProgressTimer::describe() const { return sprite_ ? sprite_->describe() : std::string(); }

std::vector<Vec2> ProgressTimer::shownOutline() const {
    const float alpha = percentage_ / 100;
    if (alpha <= 0) return {};
    if (type_ == Type::Bar) {
        const auto [x0, x1] = barSpan(midpoint_.x, barChangeRate_.x, alpha);
        const auto [y0, y1] = barSpan(midpoint_.y, barChangeRate_.y, alpha);
        if (x1 <= x0 || y1 <= y0) return {};
        return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    }
    const float sign = reverse_ ? -1.0f : 1.0f;
    const float sweep = alpha * kFullTurn;
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const float angle = sweepAngle(midpoint_, corner, sign);
        if (angle > 0 && angle < sweep) corners.emplace_back(angle, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vec2> outline{midpoint_, {midpoint_.x, 1}};
    for (const auto& corner : corners) outline.push_back(corner.second);
    outline.push_back(edgeHit(midpoint_, sweep, sign));
    return outline;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!sprite_ || !sprite_->getTexture()) return;
    const std::vector<Vec2> outline = shownOutline();
    if (outline.size() < 3) return;
    const Quad& quad = sprite_->localQuad();
    const Color3B& own = getDisplayedColor();
    const Color3B& tint = sprite_->getColor();
    const Color3B color{std::uint8_t(own.r * tint.r / 255), std::uint8_t(own.g * tint.g / 255),
                        std::uint8_t(own.b * tint.b / 255)};
    const unsigned opacity = unsigned(getDisplayedOpacity()) * sprite_->getOpacity() / 255;
    const Color4B vertexColor = vertexColorFor(color, opacity, sprite_->getTexture()->hasPremultipliedAlpha());
    // The quad is axis-aligned in the sprite's space and its texture mapping affine, so a point at fractions
    // (fx, fy) lies at bl + (br - bl) fx + (tl - bl) fy, and so do its texture coordinates.
    std::vector<V2F_C4B_T2F> vertices;
    vertices.reserve(outline.size());
    for (const Vec2& f : outline) {
        V2F_C4B_T2F v;
        v.pos = transform.apply(quad.bl.pos + (quad.br.pos - quad.bl.pos) * f.x + (quad.tl.pos - quad.bl.pos) * f.y);
        v.u = quad.bl.u + (quad.br.u - quad.bl.u) * f.x + (quad.tl.u - quad.bl.u) * f.y;
        v.v = quad.bl.v + (quad.br.v - quad.bl.v) * f.x + (quad.tl.v - quad.bl.v) * f.y;
        v.color = vertexColor;
        vertices.push_back(v);
    }
    std::vector<std::uint16_t> indices;
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i)
        indices.insert(indices.end(), {0, std::uint16_t(i), std::uint16_t(i + 1)});
    renderer.drawTriangles(sprite_->getTexture(), sprite_->getBlendFunc(), vertices.data(), vertices.size(),
                           indices.data(), indices.size(), sprite_->getShader());
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->getPercentage();
}

bool ProgressFromTo::init(float duration, float from, float to) {
    from_ = from;
    to_ = to;
    return initWithDuration(duration);
}

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

} // namespace eng
