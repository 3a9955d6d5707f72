// The action manager: actions per target in the order they were run, stepped once a frame, with pauses per target.
// It holds no strong reference to a target between frames (a node's destruction removes its actions); while an
// action steps, its target and the action itself are held so that either may be removed from inside the step.
#include <eng/action/Action.h>
#include <eng/scene/Node.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace eng {

struct ActionManager::Impl {
    struct Element {
        Node* target = nullptr;            // null once the target's actions were all removed
        std::vector<RefPtr<Action>> slots; // a removed action leaves a null slot until the sweep
    };

    std::vector<std::unique_ptr<Element>> elements; // targets in the order they first ran an action
    std::unordered_map<const Node*, Element*> index;
    std::unordered_set<const Node*> paused;
    int updating = 0;
    bool needsSweep = false;
    std::size_t retired = 0; // elements unhooked from their target and not yet swept
    // The action in the middle of its step. Removed meanwhile (its target taken off the stage by a callback inside
    // it, say), it is stopped only once the step returns, so that the rest of the step still sees its target.
    Action* stepping = nullptr;
    bool steppingRemoved = false;

    void stopAction(Action& action) {
        if (&action == stepping) {
            steppingRemoved = true;
        } else {
            action.stop();
        }
    }

    bool isPaused(const Node* target) const { return !paused.empty() && paused.count(target); }

    Element* find(const Node* target) const {
        auto it = index.find(target);
        return it == index.end() ? nullptr : it->second;
    }

    // Outside a walk the slot goes at once, and a target left without actions is unhooked.
    void clearSlot(Element* e, std::size_t i) {
        e->slots[i] = nullptr;
        needsSweep = true;
        if (updating) return;
        std::erase(e->slots, nullptr);
        if (e->slots.empty() && e->target) retire(e);
    }

    void retire(Element* e) {
        index.erase(e->target);
        e->target = nullptr;
        needsSweep = true;
        ++retired;
    }

    // Retired elements are swept in bulk: sweeping the list on every removal would make tearing down a big scene
    // quadratic.
    void sweepIfWorthIt() {
        if (!updating && retired > 32 && retired * 2 > elements.size()) sweep();
    }

    void sweep() {
        if (!needsSweep || updating) return;
        needsSweep = false;
        retired = 0;
        for (auto& e : elements) std::erase(e->slots, nullptr);
        std::erase_if(elements, [this](const std::unique_ptr<Element>& e) {
            if (e->target && !e->slots.empty()) return false;
            if (e->target) index.erase(e->target);
            return true;
        });
    }

    void stepElement(Element* e, float dt) {
        RefPtr<Node> keepTarget(e->target);
        const std::size_t count = e->slots.size();
        for (std::size_t i = 0; i < count && e->target && !isPaused(e->target); ++i) {
            RefPtr<Action> action = e->slots[i];
            if (!action) continue;
            Action* const outer = std::exchange(stepping, action.get());
            const bool outerRemoved = std::exchange(steppingRemoved, false);
            action->step(dt);
            const bool removed = steppingRemoved;
            stepping = outer;
            steppingRemoved = outerRemoved;
            if (removed) {
                action->stop();
                continue;
            }
            // The step may have removed or destroyed other actions; only finish this one if it is still where it
            // was.
            if (i < e->slots.size() && e->slots[i] == action && action->isDone()) {
                clearSlot(e, i);
                action->stop();
            }
        }
    }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}
ActionManager::~ActionManager() = default;

void ActionManager::addAction(RefPtr<Action> action, Node* target, bool paused) {
    if (!action || !target) return;
    Impl::Element* e = impl_->find(target);
    if (!e) {
        auto element = std::make_unique<Impl::Element>();
        element->target = target;
        e = element.get();
        impl_->elements.push_back(std::move(element));
        impl_->index[target] = e;
    }
    if (paused) impl_->paused.insert(target);
    Action* raw = action.get();
    e->slots.push_back(std::move(action));
    raw->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Impl::Element* e = impl_->find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->slots.size(); ++i) {
        if (e->slots[i].get() != action) continue;
        RefPtr<Action> keep = e->slots[i];
        impl_->clearSlot(e, i);
        impl_->stopAction(*keep);
        break;
    }
    impl_->sweepIfWorthIt();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    impl_->paused.erase(target);
    Impl::Element* e = impl_->find(target);
    if (!e) return;
    std::vector<RefPtr<Action>> stopped;
    stopped.swap(e->slots);
    // The element stays in the list until a sweep; it is emptied and unhooked from its target now.
    impl_->retire(e);
    for (auto& action : stopped)
        if (action) impl_->stopAction(*action);
    impl_->sweepIfWorthIt();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Impl::Element* e = impl_->find(target);
    if (!e) return;
    for (auto& slot : e->slots) {
        if (slot && slot->getTag() == tag) {
            removeAction(slot.get());
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Impl::Element* e = impl_->find(target);
    if (!e) return nullptr;
    for (auto& slot : e->slots)
        if (slot && slot->getTag() == tag) return slot.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Impl::Element* e = impl_->find(target);
    if (!e) return 0;
    return std::size_t(std::count_if(e->slots.begin(), e->slots.end(), [](const auto& a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) { impl_->paused.insert(target); }
void ActionManager::resumeTarget(Node* target) { impl_->paused.erase(target); }
bool ActionManager::isTargetPaused(const Node* target) const { return impl_->paused.count(target) != 0; }

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (auto& e : impl_->elements)
        if (e->target) targets.push_back(e->target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
    impl_->paused.clear();
}

void ActionManager::update(float dt) {
    ++impl_->updating;
    const std::size_t count = impl_->elements.size();
    for (std::size_t i = 0; i < count; ++i) {
        Impl::Element* e = impl_->elements[i].get();
        if (e->target && !impl_->isPaused(e->target)) impl_->stepElement(e, dt);
    }
    --impl_->updating;
    impl_->sweep();
}

std::size_t ActionManager::actionCount() const {
    std::size_t n = 0;
    for (auto& e : impl_->elements)
        for (auto& slot : e->slots) n += slot != nullptr;
    return n;
}

} // namespace eng
