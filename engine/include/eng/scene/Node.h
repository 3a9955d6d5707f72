// The scene-graph node: transform, children in z-order, colour and opacity with cascading, enter/exit hooks,
// actions, timers and coordinate conversion. Every visible thing in the hall is a Node.
#pragma once

#include <eng/base/Color.h>
#include <eng/base/Geometry.h>
#include <eng/base/Named.h>
#include <eng/base/Ref.h>
#include <eng/scene/Scheduler.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Action;
class Renderer;
class Touch;

inline constexpr int kInvalidTag = -1;

class Node : public Ref {
public:
    using TimerCallback = std::function<void(float dt)>;

    Node();
    ~Node() override;
    virtual bool init() { return true; }
    static RefPtr<Node> create() { return make<Node>(); }

    // --- hierarchy ---
    virtual void addChild(RefPtr<Node> child);
    virtual void addChild(RefPtr<Node> child, int localZOrder);
    virtual void addChild(RefPtr<Node> child, int localZOrder, int tag);
    // Removing is safe from inside the child's own callback, action or touch handler: the caller keeps a reference
    // until it returns. With cleanup, the child's actions and timers stop.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int localZOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    // The same with named tags and z-orders (see Named.h).
    template <NamedNumber Z>
    void addChild(RefPtr<Node> child, Z localZOrder) {
        addChild(std::move(child), toNumber(localZOrder));
    }
    template <class Z, class T>
    requires(NamedNumber<Z> || NamedNumber<T>) void addChild(RefPtr<Node> child, Z localZOrder, T tag) {
        addChild(std::move(child), number(localZOrder), number(tag));
    }
    template <NamedNumber T>
    Node* getChildByTag(T tag) const {
        return getChildByTag(toNumber(tag));
    }
    template <class N, NamedNumber T>
    N* getChildByTag(T tag) const {
        return getChildByTag<N>(toNumber(tag));
    }
    template <NamedNumber T>
    void removeChildByTag(T tag, bool cleanup = true) {
        removeChildByTag(toNumber(tag), cleanup);
    }
    template <NamedNumber Z>
    void reorderChild(Node* child, Z localZOrder) {
        reorderChild(child, toNumber(localZOrder));
    }
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Sorts children by (local z, order of arrival) if a change made that necessary.
    void sortAllChildren();

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    template <NamedNumber T>
    void setTag(T tag) {
        tag_ = toNumber(tag);
    }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);
    template <NamedNumber Z>
    void setLocalZOrder(Z z) {
        setLocalZOrder(toNumber(z));
    }
    RefPtr<Ref> getUserObject() const { return userObject_; }
    void setUserObject(RefPtr<Ref> object) { userObject_ = std::move(object); }
    // Not owned and never dereferenced by the node: a record or index the caller keeps with it.
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

    // --- transform ---
    const Vec2& getPosition() const { return position_; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(const Vec2& anchor);
    Vec2 getAnchorPointInPoints() const {
        return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    }
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size);
    // Layers and scenes place their bottom-left corner at the position whatever the anchor.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScale(float scale) {
        setScaleX(scale);
        setScaleY(scale);
    }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }

    // Parent space from node space.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
    Vec2 convertToWorldSpaceAR(const Vec2& local) const {
        return convertToWorldSpace(local + getAnchorPointInPoints());
    }
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch& touch) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // True when this node and all its ancestors are visible and it is on the running scene.
    bool isVisibleOnScreen() const;

    // --- colour and opacity ---
    const Color3B& getColor() const { return realColor_; }
    virtual void setColor(const Color3B& color);
    std::uint8_t getOpacity() const { return realOpacity_; }
    virtual void setOpacity(std::uint8_t opacity);
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool enabled);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);

    // --- lifecycle ---
    // onEnter reaches a node before its children (it is running when they enter); onExit reaches the children
    // first. Nodes added or removed by these hooks are handled: a removed sibling gets no hook.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Whether pause() holds this node's actions, timers and listeners (a node off the stage is held as well).
    bool isPaused() const { return paused_; }

    // --- actions ---
    Action* runAction(RefPtr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    template <NamedNumber T>
    void stopActionByTag(T tag) {
        stopActionByTag(toNumber(tag));
    }
    template <NamedNumber T>
    Action* getActionByTag(T tag) const {
        return getActionByTag(toNumber(tag));
    }
    std::size_t getNumberOfRunningActions() const;

    // --- timers (on the director's scheduler; stopped by cleanup and by destruction) ---
    void scheduleUpdate(int priority = 0); // calls update(dt) every frame
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // Runs `callback` every `interval` seconds (0: every frame), `repeat` more times after the first
    // (kRepeatForever for no end), first after `delay`. A later schedule under the same key replaces the interval.
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void schedule(TimerCallback callback, float interval, const std::string& key) {
        schedule(std::move(callback), interval, kRepeatForever, 0, key);
    }
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
        schedule(std::move(callback), 0, 0, delay, key);
    }
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses this node's actions, timers and touch listeners; resume undoes it.
    virtual void pause();
    virtual void resume();

    // --- drawing ---
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty);
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*transform*/) {}

    // The picture or text this node shows, for the script driver's `press` step; empty for plain nodes.
    virtual std::string describe() const { return {}; }

    // Number of live nodes, for leak checks.
    static std::int64_t liveNodeCount();

protected:
    void markTransformDirty() { transformDirty_ = true; }
    bool transformDirty_ = true;
    AffineTransform worldTransform_; // cached by visit

private:
    template <class T>
    static int number(T value) {
        if constexpr (NamedNumber<T>)
            return toNumber(value);
        else
            return int(value);
    }
    void insertChild(RefPtr<Node> child, int z);
    void detachChild(std::size_t index, bool cleanup);
    void touchTransform();
    template <class Fn>
    void forEachChildStill(Fn fn);
    // Held: timers, actions and listeners wait while the node is paused or off the running scene.
    bool isHeld() const { return paused_ || !running_; }
    void pauseOwn();
    void resumeOwn();
    void exitOnce();

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    bool reorderDirty_ = false;
    int tag_ = kInvalidTag;
    std::string name_;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    RefPtr<Ref> userObject_;
    void* userData_ = nullptr;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    bool visible_ = true;
    mutable AffineTransform transform_;
    mutable bool transformCacheDirty_ = true;

    Color3B realColor_, displayedColor_;
    std::uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    bool cascadeColor_ = false, cascadeOpacity_ = false;

    bool running_ = false;
    bool exiting_ = false; // inside onExit
    bool paused_ = false;
};

} // namespace eng
