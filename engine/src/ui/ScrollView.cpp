// The scroll view: dragging, gliding with deceleration, springing back inside the edges, animated moves, and
// clipping of the container to the view with the renderer's stencil.
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/ui/ScrollView.h>

#include "Visibility.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Moves a container node behind a fixed view, by finger or by program, and clips it when drawing.
// A drag measures its speed as it goes; on release that speed feeds a glide, and content left past
// an edge is sent back by springBack as an animated move. One scheduled callback, stepMotion,
// drives both glide and animation, with motion_ telling which. Scrolling goes through
// moveContainerTo, which calls the delegate; since the delegate may start another motion from
// there, the steps settle motion_ before that call and look at it again afterwards.
constexpr const char* kMotionKey = "scrollview.motion";
constexpr float kFrame = 1.0f / 60;
// Past an edge, a drag moves the content at this share of the finger's travel.
constexpr float kOverscrollDrag = 0.5f;

double now() { return Director::instance().getElapsedTime(); }

// Fast at first, slow at the end: half the time covers 1 - 0.5 * 0.5 = 0.75 of the way.
float easeOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

} // namespace

bool ScrollView::init(Size viewSize, RefPtr<Node> container) {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setContainer(container ? std::move(container) : Node::create());
    setViewSize(viewSize);
    listenToTouches(true);
    return true;
}

void ScrollView::setContainer(RefPtr<Node> container) {
    // Null is ignored, so a container once set is never lost.
    if (!container || container == container_) return;
    if (container_) removeChild(container_.get(), true);
    container_ = std::move(container);
    container_->setIgnoreAnchorPointForPosition(false);
    // With the anchor in the corner, the container's position is the content offset, which the
    // edge calculations rely on.
    container_->setAnchorPoint({0, 0});
    container_->setPosition(0, 0);
    addChild(container_);
}

void ScrollView::setContainerSize(Size size) {
    if (container_) container_->setContentSize(size);
}

Size ScrollView::getContainerSize() const { return container_ ? container_->getContentSize() : Size(); }

void ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) endTouch();
}

// --- offsets ---

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

// A 300 by 200 view over 500 by 600 content gives (-200, -400), with a maximum of (0, 0). Content
// only 150 high gives y = 50 here and in maxContainerOffset, which pins it to the top of the view;
// narrow content stays at the left with x = 0. The minimum thus never exceeds the maximum, as
// std::clamp requires.
Vec2 ScrollView::minContainerOffset() const {
    const Size view = getViewSize(), content = getContainerSize();
    const float sx = container_ ? container_->getScaleX() : 1, sy = container_ ? container_->getScaleY() : 1;
    return {std::min(0.0f, view.width - content.width * sx), view.height - content.height * sy};
}

Vec2 ScrollView::maxContainerOffset() const { return {0, std::max(0.0f, minContainerOffset().y)}; }

Vec2 ScrollView::clampedOffset(Vec2 offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

void ScrollView::moveContainerTo(Vec2 offset) {
    // An unchanged offset does not reach the delegate.
    if (!container_ || container_->getPosition() == offset) return;
    container_->setPosition(offset);
    RefPtr<ScrollView> keep(this); // the delegate may remove the view
    offsetChanged();
}

void ScrollView::offsetChanged() {
    if (ScrollViewDelegate* d = delegate_.get()) d->scrollViewDidScroll(*this);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kSpringSeconds);
        return;
    }
    // A glide or animation still running would move the content away again on its next step.
    stopMotion();
    moveContainerTo(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // Catches a duration that stepAnimated could not divide by. The target is not clamped here, so
    // a caller wanting to stay inside the edges must pass an offset in range.
    if (seconds <= 0) {
        setContentOffset(offset, false);
        return;
    }
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animElapsed_ = 0;
    animDuration_ = seconds;
    startMotion(Motion::Animated);
}

Vec2 ScrollView::lockToDirection(Vec2 v) const {
    switch (direction_) {
    case Direction::Horizontal:
        return {v.x, 0};
    case Direction::Vertical:
        return {0, v.y};
    case Direction::Both:
        break;
    }
    return v;
}

// --- motion ---

void ScrollView::startMotion(Motion motion) {
    motion_ = motion;
    // Going from a glide to a spring back only changes motion_; the callback already scheduled
    // carries on.
    if (!isScheduled(kMotionKey)) schedule([this](float dt) { stepMotion(dt); }, 0, kMotionKey);
}

void ScrollView::stopMotion() {
    motion_ = Motion::None;
    velocity_ = {};
    if (isScheduled(kMotionKey)) unschedule(kMotionKey);
}

void ScrollView::stepMotion(float dt) {
    if (motion_ == Motion::Glide)
        stepGlide(dt);
    else if (motion_ == Motion::Animated)
        stepAnimated(dt);
    // Checked after the step, because a finished step may have started the next motion through
    // springBack or the delegate.
    if (motion_ == Motion::None && isScheduled(kMotionKey)) unschedule(kMotionKey);
}

void ScrollView::stepAnimated(float dt) {
    animElapsed_ += dt;
    const float t = std::min(1.0f, animElapsed_ / animDuration_);
    const Vec2 to = animTo_;
    // Set before the move, so an animation the delegate starts during the last step is not
    // cancelled afterwards.
    if (t >= 1) motion_ = Motion::None;
    moveContainerTo(animFrom_ + (to - animFrom_) * easeOutQuad(t));
}

void ScrollView::stepGlide(float dt) {
    // Makes the slowing independent of the frame rate: a step of 1/30 second counts as two frames
    // and applies the keep factor squared.
    const float frames = dt / kFrame;
    Vec2 offset = getContentOffset() + velocity_ * dt;
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    const Size view = getViewSize();
    // Per axis: inside the edges the glide slows gently; past one it stops quickly (bouncing) or at once.
    auto axis = [&](float& pos, float& speed, float min, float max, float viewLength) {
        if (pos >= min && pos <= max) {
            speed *= std::pow(kGlideKeepPerFrame, frames);
            return;
        }
        if (!bounceable_) {
            pos = std::clamp(pos, min, max);
            speed = 0;
            return;
        }
        speed *= std::pow(kOverscrollKeepPerFrame, frames);
        const float reach = viewLength / 2; // never further past an edge than half the view
        pos = std::clamp(pos, min - reach, max + reach);
    };
    axis(offset.x, velocity_.x, lo.x, hi.x, view.width);
    axis(offset.y, velocity_.y, lo.y, hi.y, view.height);
    const bool resting = velocity_.length() < kRestSpeed;
    if (resting) motion_ = Motion::None;
    moveContainerTo(offset);
    // The second test leaves alone any motion the delegate started during the move.
    if (resting && motion_ == Motion::None) springBack();
}

void ScrollView::springBack() {
    const Vec2 inside = clampedOffset(getContentOffset());
    // Exact comparison works because clamping returns a value already in range unchanged.
    if (inside == getContentOffset()) {
        stopMotion();
        return;
    }
    velocity_ = {};
    setContentOffsetInDuration(inside, kSpringSeconds);
}

// --- touches ---

void ScrollView::onExit() {
    endTouch();
    stopMotion();
    Layer::onExit();
}

void ScrollView::endTouch() {
    touchId_ = -1;
    dragging_ = touchMoved_ = false;
}

bool ScrollView::onTouchBegan(Touch& touch) {
    // A second finger is refused while one is being tracked.
    if (!isTouchEnabled() || isTracking() || !ui_detail::visibleUpTheTree(this)) return false;
    const Vec2 local = convertToNodeSpace(touch.getLocation());
    if (!Rect({0, 0}, getViewSize()).contains(local)) return false;
    // Touching the view catches content that is still moving.
    stopMotion();
    touchId_ = touch.getId();
    touchStart_ = lastTouch_ = local;
    lastMoveTime_ = now();
    frameTravel_ = {};
    frameSpan_ = kFrame;
    dragging_ = touchMoved_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    if (touch.getId() != touchId_) return;
    const Vec2 local = convertToNodeSpace(touch.getLocation());
    if (!touchMoved_) {
        // Only travel along the permitted direction counts, so a sideways swipe never starts a
        // drag in a vertical view.
        if (lockToDirection(local - touchStart_).length() < kDragStartDistance) return;
        touchMoved_ = dragging_ = true;
        lastTouch_ = local; // the drag starts here, so the content does not jump by the threshold
    }
    const Vec2 delta = lockToDirection(local - lastTouch_);
    lastTouch_ = local;
    // The speed is the travel of the latest frame over its time: several moves reported within one frame add up.
    const double t = now();
    if (t != lastMoveTime_) {
        frameTravel_ = {};
        // The span is never shorter than one frame, so a tiny time step cannot inflate the speed.
        frameSpan_ = std::max(kFrame, float(t - lastMoveTime_));
        lastMoveTime_ = t;
    }
    frameTravel_ += delta;
    // Two moves of 3 and 5 within one frame of 1/60 second add up to 8, a speed of 480 per second.
    velocity_ = frameTravel_ / frameSpan_;

    // Past an edge the content follows the finger at half speed (or not at all without bouncing).
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset(), current = getContentOffset();
    auto follow = [this](float from, float by, float min, float max) {
        const float to = from + by;
        // From the edge at 0, a move of 10 outwards lands at 5 when bouncing and stays at 0 when
        // not.
        if (to >= min && to <= max) return to;
        return bounceable_ ? from + by * kOverscrollDrag : std::clamp(to, min, max);
    };
    moveContainerTo({follow(current.x, delta.x, lo.x, hi.x), follow(current.y, delta.y, lo.y, hi.y)});
}

void ScrollView::onTouchEnded(Touch& touch) {
    if (touch.getId() != touchId_) return;
    // Has to be read before endTouch clears it.
    const bool wasDragging = dragging_;
    endTouch();
    if (!wasDragging) return;
    // A finger held still reports no moves, so velocity_ would still hold the speed from before
    // the pause.
    if (now() - lastMoveTime_ > kStillBeforeRelease) velocity_ = {};
    if (velocity_.length() >= kRestSpeed) {
        startMotion(Motion::Glide);
    } else {
        velocity_ = {};
        springBack();
    }
}

void ScrollView::onTouchCancelled(Touch& touch) {
    if (touch.getId() != touchId_) return;
    const bool wasDragging = dragging_;
    endTouch();
    // A cancelled drag does not glide, whatever its speed; it only returns inside the edges.
    if (wasDragging) springBack();
}

// --- drawing ---

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!isVisible() || !clipping_) {
        Layer::visit(renderer, parentTransform, parentDirty);
        return;
    }
    // The view's rectangle, in world space, is the stencil.
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    const Size view = getViewSize();
    Quad quad;
    // Each corner is transformed on its own, so the stencil follows a scaled or rotated view.
    quad.bl.pos = world.apply({0, 0});
    quad.br.pos = world.apply({view.width, 0});
    quad.tl.pos = world.apply({0, view.height});
    quad.tr.pos = world.apply({view.width, view.height});
    // The order matters: what is drawn before beginClippedContent forms the stencil, what comes
    // after is clipped by it, and endStencil closes the pair.
    renderer.beginStencil(1, false);
    renderer.drawSolidQuad(quad, BlendFunc::disabled());
    renderer.beginClippedContent();
    Layer::visit(renderer, parentTransform, parentDirty);
    renderer.endStencil();
}

} // namespace eng
