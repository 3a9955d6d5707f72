// The scene-graph node: children in (z, arrival) order, cached transforms, colour and opacity cascade, the
// enter/exit recursion and the node's share of the scheduler, action manager and event dispatcher.
#include <eng/scene/Node.h>

#include <eng/action/Action.h>
#include <eng/base/Log.h>
#include <eng/input/EventDispatcher.h>
#include <eng/input/Touch.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>
#include <eng/scene/Scheduler.h>

#include <algorithm>
#include <atomic>

namespace eng {

namespace {

std::atomic<std::int64_t> gLiveNodes{0};
unsigned gArrivalCounter = 0; // main thread only, like the scene graph

Director& director() { return Director::instance(); }

// Integer scaling that rounds down, with 255 as the neutral factor: 200 by 255 stays 200, and 200
// by 128 is 25600 / 255 = 100.
std::uint8_t scaleChannel(std::uint8_t value, std::uint8_t by) { return std::uint8_t(unsigned(value) * by / 255); }

bool sameTransform(const AffineTransform& x, const AffineTransform& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

} // namespace

Node::Node() { gLiveNodes.fetch_add(1, std::memory_order_relaxed); }

Node::~Node() {
    // Nothing registered for this node may outlive it: timers, actions and listeners go with it.
    Director& d = director();
    d.getScheduler().unscheduleAllFor(this);
    d.getActionManager().removeAllActionsFromTarget(this);
    d.getEventDispatcher().removeListenersForNode(this);
    // parent_ is a plain pointer, and a child held elsewhere lives on after this node, so it is
    // cleared here rather than left dangling.
    for (auto& child : children_) child->parent_ = nullptr;
    gLiveNodes.fetch_sub(1, std::memory_order_relaxed);
}

std::int64_t Node::liveNodeCount() { return gLiveNodes.load(std::memory_order_relaxed); }

// --- hierarchy ---

void Node::addChild(RefPtr<Node> child) {
    if (!child) return;
    const int z = child->localZOrder_, tag = child->tag_; // read before the handle moves on
    addChild(std::move(child), z, tag);
}

void Node::addChild(RefPtr<Node> child, int localZOrder) {
    if (!child) return;
    // Read into a local because the order in which arguments are evaluated is unspecified: the
    // moved handle could already be empty when the tag is read.
    const int tag = child->tag_;
    addChild(std::move(child), localZOrder, tag);
}

// Both shorter overloads end here. A refused child keeps its old tag, order and parent, since the
// check comes before any write.
void Node::addChild(RefPtr<Node> child, int localZOrder, int tag) {
    if (!child) return;
    if (child->parent_ || child.get() == this) {
        logError("addChild: the node already has a parent");
        return;
    }
    child->tag_ = tag;
    insertChild(std::move(child), localZOrder);
}

// The child is fully linked before any hook runs, so its enter hook can already use its parent,
// its order and its cascaded colour.
void Node::insertChild(RefPtr<Node> child, int z) {
    Node* c = child.get();
    c->parent_ = this;
    c->localZOrder_ = z;
    c->orderOfArrival_ = ++gArrivalCounter;
    // Only the "moved" flag is set: the child's matrix relative to its parent does not depend on
    // which parent that is, so the cached one stays valid.
    c->transformDirty_ = true;
    children_.push_back(std::move(child));
    reorderDirty_ = true;
    if (cascadeColor_) c->updateDisplayedColor(displayedColor_);
    if (cascadeOpacity_) c->updateDisplayedOpacity(displayedOpacity_);
    if (running_) {
        // The enter hook may remove the child and with it the list's reference; this one keeps c
        // valid for the checks below.
        RefPtr<Node> keep(c);
        c->onEnter();
        if (c->parent_ == this) {
            c->onEnterTransitionDidFinish();
        } else if (c->running_) {
            // Its enter hook took it off again before it was running; it must not go on running off the stage.
            c->exitOnce();
        }
    }
}

// Null or a node that is not a child of this one is not found, and nothing happens.
void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it != children_.end()) detachChild(std::size_t(it - children_.begin()), cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // Out of the list before the hooks run, so that a hook removing the child again finds nothing to do; the
    // child still sees its parent during them.
    RefPtr<Node> child = std::move(children_[index]);
    // The slot emptied by the move is erased at once, before any code that walks children_ can
    // meet a null handle. The others keep their order, so no new sort is needed.
    children_.erase(children_.begin() + std::ptrdiff_t(index));
    // A child removed from inside its own exit hook has exiting_ set: the exit already under way
    // further up the stack finishes the job, and only the cleanup and unlinking are done here.
    if (child->running_ && !child->exiting_) {
        child->onExitTransitionDidStart();
        child->exitOnce();
    }
    // Without cleanup the timers and actions stay registered but paused by onExit, and onEnter
    // resumes them when the node is added again.
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // The parent's tint and opacity go with the parent. White and 255 are neutral, so the child
    // shows its own values again.
    if (cascadeColor_) child->updateDisplayedColor(Color3B::white());
    if (cascadeOpacity_) child->updateDisplayedOpacity(255);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Removal erases from children_, and hooks may take away further siblings, so the loop runs
    // over a copy. A child that a hook adds meanwhile is not in the copy and stays.
    const std::vector<RefPtr<Node>> leaving = children_;
    for (const auto& child : leaving)
        if (child->parent_ == this) removeChild(child.get(), cleanup);
}

// The parent's reference may be the last one, in which case the node is destroyed before this
// returns. A caller that goes on using the node must hold a reference.
void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Raises the child among its equals even when z is unchanged: with arrivals 1, 2, 3 at the same z,
// reordering the first gives it 4 and it is drawn last. setLocalZOrder with an unchanged z returns
// early and moves nothing.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++gArrivalCounter; // a reordered child goes above its new equals
    reorderDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

// With duplicate tags the first in the list wins, and that can change once the pending sort has
// run.
Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

// Sorting is put off until the next visit, so many insertions cost one sort. Distinct arrival
// numbers leave no ties, which is why the unstable std::sort gives a fixed order.
void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    reorderDirty_ = false;
    std::sort(children_.begin(), children_.end(), [](const RefPtr<Node>& x, const RefPtr<Node>& y) {
        return x->localZOrder_ != y->localZOrder_ ? x->localZOrder_ < y->localZOrder_
                                                  : x->orderOfArrival_ < y->orderOfArrival_;
    });
}

// --- transform ---

void Node::touchTransform() {
    // Two flags with different lifetimes: this one lasts until visit has reported the move, the
    // other only until the matrix is next asked for. A getter called between a setter and the
    // visit therefore does not hide the move.
    transformDirty_ = true;
    transformCacheDirty_ = true;
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
    touchTransform();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    touchTransform();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    touchTransform();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    touchTransform();
}

void Node::setScaleX(float sx) {
    scaleX_ = sx;
    touchTransform();
}

void Node::setScaleY(float sy) {
    scaleY_ = sy;
    touchTransform();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    touchTransform();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    touchTransform();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    touchTransform();
}

// Parent from node: translate to the position, rotate clockwise, scale, skew, all about the anchor. Built term by
// term, with no trigonometry for the usual unturned, unskewed node: thousands of moving sprites go through here
// every frame.
const AffineTransform& Node::getNodeToParentTransform() const {
    // The result is a reference to the cache, which a later call may rewrite after a setter; copy
    // it to keep an old value.
    if (!transformCacheDirty_) return transform_;
    transformCacheDirty_ = false;
    AffineTransform& t = transform_;
    if (rotation_ == 0) {
        t = {scaleX_, 0, 0, scaleY_, 0, 0};
    } else {
        // At 90 degrees and scale 1 this gives about a = 0, b = -1, c = 1, d = 0, so the point (1,
        // 0) goes to (0, -1): clockwise with y pointing up.
        const float radians = rotation_ * kDegToRad;
        const float cs = std::cos(radians), sn = std::sin(radians);
        t = {cs * scaleX_, -sn * scaleX_, sn * scaleY_, cs * scaleY_, 0, 0};
    }
    if (skewX_ != 0 || skewY_ != 0)
        t = t * AffineTransform{1, std::tan(skewY_ * kDegToRad), std::tan(skewX_ * kDegToRad), 1, 0, 0};
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 origin = ignoreAnchor_ ? position_ + anchor : position_;
    // The translation is picked so that the anchor lands on origin. With position (100, 100),
    // anchor (50, 25) in points and scale 2, tx = 100 - 100 = 0 and ty = 100 - 50 = 50, and the
    // anchor maps back to (100, 100). When the anchor is ignored and the scale is 1, the two
    // anchor terms cancel and the corner sits at the position.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, up to the root. This uses the local matrices and not
    // worldTransform_, so it is right even before the next visit.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const { return convertToNodeSpace(touch.getLocation()); }
Vec2 Node::convertTouchToNodeSpaceAR(const Touch& touch) const { return convertToNodeSpaceAR(touch.getLocation()); }

// In the parent's coordinates, and from this node's own content size alone: children that stick
// out are not counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// True only if the node and all its ancestors are visible and the root is the running scene.
// Position and opacity play no part, so a node outside the view can still count.
bool Node::isVisibleOnScreen() const {
    const Node* n = this;
    for (; n->parent_; n = n->parent_)
        if (!n->visible_) return false;
    return n->visible_ && n == director().getRunningScene();
}

// --- colour and opacity ---

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white());
}

void Node::setOpacity(std::uint8_t opacity) {
    realOpacity_ = opacity;
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

// Computed from the real colour each time, so repeated updates do not pile up rounding loss. A
// node that does not cascade still takes its parent's tint but passes nothing on.
void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = {scaleChannel(realColor_.r, parentColor.r), scaleChannel(realColor_.g, parentColor.g),
                       scaleChannel(realColor_.b, parentColor.b)};
    if (!cascadeColor_) return;
    for (const auto& child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    displayedOpacity_ = scaleChannel(realOpacity_, parentOpacity);
    if (!cascadeOpacity_) return;
    for (const auto& child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    // Switching the cascade off hands the children the neutral white, or they would keep the last
    // tint they were given.
    for (const auto& child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::white());
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    for (const auto& child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

// --- lifecycle ---

// The hooks walk a copy of the children and skip any that a sibling's hook took away meanwhile.
template <class Fn>
void Node::forEachChildStill(Fn fn) {
    const std::vector<RefPtr<Node>> snapshot = children_;
    // The copy also holds references, so a child removed during the walk is not destroyed under
    // the loop.
    for (const auto& child : snapshot)
        if (child->parent_ == this) fn(*child);
}

void Node::onEnter() {
    // Set before the children are walked: a child added by a hook during the walk is missing from
    // the copy, and insertChild enters it because this is already true.
    running_ = true;
    if (!paused_) resumeOwn();
    forEachChildStill([](Node& child) { child.onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    forEachChildStill([](Node& child) { child.onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChildStill([](Node& child) { child.onExitTransitionDidStart(); });
}

// A node whose exit hook takes it off its parent is not exited a second time by that removal.
void Node::exitOnce() {
    if (exiting_) return;
    // The exit hook may drop the last reference to this node, and exiting_ is still written after
    // it.
    RefPtr<Node> keep(this);
    exiting_ = true;
    onExit();
    exiting_ = false;
}

void Node::onExit() {
    // Needed here as well, since the director calls onExit on a scene directly and not through
    // exitOnce.
    RefPtr<Node> keep(this);
    forEachChildStill([](Node& child) { child.exitOnce(); });
    pauseOwn();
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChildStill([](Node& child) { child.cleanup(); });
}

// Stops this node's own timers and actions, not those of its children. The flag outlasts leaving
// the stage: onEnter resumes nothing while it is set, and resume() off the stage only clears it.
void Node::pause() {
    paused_ = true;
    pauseOwn();
}

void Node::resume() {
    paused_ = false;
    if (running_) resumeOwn();
}

void Node::pauseOwn() {
    director().getScheduler().pauseTarget(this);
    director().getActionManager().pauseTarget(this);
}

void Node::resumeOwn() {
    director().getScheduler().resumeTarget(this);
    director().getActionManager().resumeTarget(this);
}

// --- actions ---

Action* Node::runAction(RefPtr<Action> action) {
    Action* raw = action.get();
    director().getActionManager().addAction(std::move(action), this, isHeld());
    return raw;
}

void Node::stopAllActions() { director().getActionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { director().getActionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { director().getActionManager().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return director().getActionManager().getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
    return director().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- timers ---

void Node::scheduleUpdate(int priority) {
    // The node is held for the length of the call: update() may remove it from its parent.
    director().getScheduler().scheduleUpdate(
        this, priority,
        [this](float dt) {
            RefPtr<Node> keep(this);
            update(dt);
        },
        isHeld());
}

void Node::unscheduleUpdate() { director().getScheduler().unscheduleUpdate(this); }

// The stored callback captures a plain `this`, which holds because the destructor unschedules
// everything for the node. A counted reference stored there would keep the node alive for as long
// as the timer exists.
void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    director().getScheduler().schedule(
        this, key,
        [this, callback = std::move(callback)](float dt) {
            RefPtr<Node> keep(this);
            callback(dt);
        },
        interval, repeat, delay, isHeld());
}

void Node::unschedule(const std::string& key) { director().getScheduler().unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return director().getScheduler().isScheduled(this, key); }

void Node::unscheduleAllCallbacks() {
    Scheduler& scheduler = director().getScheduler();
    scheduler.unscheduleAllFor(this);
    if (isHeld()) scheduler.pauseTarget(this);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) {
    // A hidden node skips its whole subtree and keeps its transformDirty_, so a move made while
    // hidden is reported once it shows again.
    if (!visible_) return;
    // Recomputed every frame (it is cheap); "dirty" tells subclasses that cache geometry that it moved.
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    // The comparison catches what the flags miss, such as an ancestor that moved and had its flag
    // cleared while this node was hidden.
    const bool dirty = parentDirty || transformDirty_ || !sameTransform(world, worldTransform_);
    worldTransform_ = world;
    sortAllChildren();
    std::size_t i = 0;
    // Children below zero are drawn behind the node and the rest in front, with i carried over
    // between the loops: for z of -1, 0, 2 it stops at 1, the node draws, then the other two
    // follow.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, world, dirty);
    draw(renderer, world);
    transformDirty_ = false;
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, dirty);
}

} // namespace eng
