// A window onto a larger container node: dragging moves the container, a flick keeps it gliding and slowing
// down, and an edge pulled past springs back when bouncing is on. Content outside the window is clipped.
// The offset is the container's position in the view: (0, 0) shows the container's bottom-left corner at the
// view's bottom-left; a vertical list is at its top at an offset of (0, view height - container height).
// The view takes a touch that begins inside it and swallows it; buttons inside are drawn above the view and see
// the touch first, so taps on them work, and a menu inside that leaves touches through lets the list scroll too.
#pragma once

#include <eng/scene/Scene.h>

namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // The offset changed: by a drag, a glide, a spring-back, an animated or a direct move.
    virtual void scrollViewDidScroll(ScrollView& /*view*/) {}
};

// A non-owning pointer to a delegate. When the delegate is itself a counted object (a layer, most often), the
// pointer reads null once it is gone, so a view that outlives its delegate never calls into freed memory.
template <class T>
class DelegateHandle {
public:
    void reset(T* p) {
        ptr_ = p;
        Ref* ref = dynamic_cast<Ref*>(p);
        guarded_ = ref != nullptr;
        ref_ = WeakRef<Ref>(ref);
    }
    T* get() const { return guarded_ && ref_.expired() ? nullptr : ptr_; }

private:
    T* ptr_ = nullptr;
    WeakRef<Ref> ref_;
    bool guarded_ = false;
};

class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // Moves shorter than this (design units) from where the finger came down are a tap, not a drag.
    static constexpr float kDragStartDistance = 7;
    // A glide loses this share of its speed every sixtieth of a second...
    static constexpr float kGlideKeepPerFrame = 0.95f;
    // ... and much more beyond an edge.
    static constexpr float kOverscrollKeepPerFrame = 0.6f;
    // Below this speed (units per second) a glide ends.
    static constexpr float kRestSpeed = 10;
    // A finger that stood still this long before lifting starts no glide.
    static constexpr float kStillBeforeRelease = 0.1f;
    // Spring-back and animated moves take this long.
    static constexpr float kSpringSeconds = 0.15f;

    bool init() override { return init(Size(200, 200), nullptr); }
    bool init(Size viewSize, RefPtr<Node> container);
    static RefPtr<ScrollView> create(Size viewSize, RefPtr<Node> container = nullptr) {
        return make<ScrollView>(viewSize, std::move(container));
    }

    // The moving content; a plain node is made when none is given.
    Node* getContainer() const { return container_.get(); }
    void setContainer(RefPtr<Node> container);
    // Shorthand for the container's content size.
    void setContainerSize(Size size);
    Size getContainerSize() const;
    // The window's size, which is also this node's content size.
    Size getViewSize() const { return getContentSize(); }
    void setViewSize(Size size) { setContentSize(size); }

    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    bool isBounceable() const { return bounceable_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    // Off: the view ignores fingers (its content still moves by setContentOffset). A drag in progress ends.
    void setTouchEnabled(bool enabled);
    bool isClippingToBounds() const { return clipping_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_.reset(delegate); }
    ScrollViewDelegate* getDelegate() const { return delegate_.get(); }

    Vec2 getContentOffset() const;
    // Sets the offset as given (it may lie past an edge); animated, it glides there in kSpringSeconds.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    // The offsets that keep the container inside the view: the minimum shows its top-right end, the maximum its
    // bottom-left. A container smaller than the view sits at its top-left.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    Vec2 clampedOffset(Vec2 offset) const;

    bool isDragging() const { return dragging_; }
    // A finger is on the view and has travelled more than a tap would.
    bool isTouchMoved() const { return touchMoved_; }
    // Gliding, springing back or in an animated move.
    bool isMoving() const { return motion_ != Motion::None; }
    Vec2 getVelocity() const { return velocity_; }
    // Stops a glide or animated move where it is.
    void stopMotion();

    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) override;
    void onExit() override;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    // Every change of offset passes here; subclasses refresh what they show, then the delegate hears of it.
    virtual void offsetChanged();
    bool isTracking() const { return touchId_ >= 0; }

private:
    enum class Motion { None, Glide, Animated };

    void moveContainerTo(Vec2 offset);
    Vec2 lockToDirection(Vec2 v) const;
    void startMotion(Motion motion);
    void stepMotion(float dt);
    void stepGlide(float dt);
    void stepAnimated(float dt);
    void springBack();
    void endTouch();

    RefPtr<Node> container_;
    DelegateHandle<ScrollViewDelegate> delegate_;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool clipping_ = true;

    int touchId_ = -1;
    bool dragging_ = false, touchMoved_ = false;
    Vec2 touchStart_, lastTouch_; // in this node's space
    double lastMoveTime_ = 0;
    Vec2 frameTravel_; // what the finger moved in the frame of the latest move, which lasted frameSpan_
    float frameSpan_ = 0;
    Vec2 velocity_;

    Motion motion_ = Motion::None;
    Vec2 animFrom_, animTo_;
    float animElapsed_ = 0, animDuration_ = 0;
};

} // namespace eng
