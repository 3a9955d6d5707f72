// The event dispatcher: orders listeners by the running scene's drawing order (front first) and fixed priorities,
// tracks which listeners claimed each touch, and survives listeners and nodes vanishing in the middle of a dispatch.
#include <eng/input/EventDispatcher.h>

#include <eng/scene/Director.h>
#include <eng/scene/Node.h>
#include <eng/scene/Scene.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace eng {

namespace {

enum class Kind { Touch, Key, Accel };

struct Entry {
    RefPtr<Ref> listener;
    Kind kind;
    Node* node = nullptr; // null for fixed-priority and node-less listeners
    int priority = 0;
    bool removed = false;
};
using EntryPtr = std::shared_ptr<Entry>;

struct ActiveTouch {
    Touch touch;
    std::vector<EntryPtr> claimers; // in the order they claimed
};

} // namespace

struct EventDispatcher::Impl {
    std::vector<EntryPtr> entries; // in order of registration
    std::unordered_map<const Node*, int> entriesOfNode;
    std::map<int, std::shared_ptr<ActiveTouch>> touches;

    void add(RefPtr<Ref> listener, Kind kind, Node* node, int priority) {
        if (!listener) return;
        entries.push_back(std::make_shared<Entry>(Entry{std::move(listener), kind, node, priority}));
        if (node) ++entriesOfNode[node];
    }

    void drop(std::size_t i) {
        Entry& e = *entries[i];
        e.removed = true;
        if (e.node && --entriesOfNode[e.node] == 0) entriesOfNode.erase(e.node);
        entries.erase(entries.begin() + std::ptrdiff_t(i));
    }

    // Drawing-order rank of each node that has listeners and is visible on the running scene and not held.
    std::unordered_map<const Node*, int> rankListeningNodes() const {
        std::unordered_map<const Node*, int> rank;
        Scene* scene = Director::instance().getRunningScene();
        if (!scene || entriesOfNode.empty()) return rank;
        int next = 0;
        rankSubtree(scene, rank, next);
        return rank;
    }

    void rankSubtree(Node* node, std::unordered_map<const Node*, int>& rank, int& next) const {
        if (!node->isVisible()) return;
        node->sortAllChildren();
        const auto& children = node->getChildren();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) rankSubtree(children[i], rank, next);
        if (entriesOfNode.count(node) && node->isRunning() && !node->isPaused()) rank[node] = next;
        ++next;
        for (; i < children.size(); ++i) rankSubtree(children[i], rank, next);
    }

    // Active listeners of one kind in dispatch order: negative fixed priorities, then node-bound front to back,
    // then the other fixed priorities (node-less key and acceleration listeners count as priority 0).
    std::vector<EntryPtr> ordered(Kind kind) const {
        const auto rank = rankListeningNodes();
        struct Candidate {
            EntryPtr entry;
            int band; // 0 before the scene graph, 1 in it, 2 after
            long key;
            std::size_t seq;
        };
        std::vector<Candidate> list;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const EntryPtr& e = entries[i];
            if (e->kind != kind) continue;
            if (e->node) {
                auto r = rank.find(e->node);
                if (r == rank.end()) continue;
                list.push_back({e, 1, -long(r->second), i});
            } else {
                list.push_back({e, e->priority < 0 ? 0 : 2, e->priority, i});
            }
        }
        std::sort(list.begin(), list.end(), [](const Candidate& x, const Candidate& y) {
            if (x.band != y.band) return x.band < y.band;
            if (x.key != y.key) return x.key < y.key;
            return x.seq < y.seq;
        });
        std::vector<EntryPtr> out;
        out.reserve(list.size());
        for (auto& c : list) out.push_back(std::move(c.entry));
        return out;
    }

    // A claimer still hears its touch unless it was removed or its node left the stage or was paused.
    static bool stillListening(const Entry& e) {
        if (e.removed) return false;
        if (!e.node) return true;
        return e.node->isRunning() && !e.node->isPaused();
    }

    void began(int id, Vec2 location);
    void follow(int id, Vec2 location, bool ending, bool cancelled);
};

namespace {

template <class Fn>
void callHeld(const EntryPtr& e, Fn fn) {
    // The node and listener stay alive for the length of the handler, whatever the handler removes.
    RefPtr<Node> keepNode(e->node);
    RefPtr<Ref> keepListener = e->listener;
    fn();
}

} // namespace

void EventDispatcher::Impl::began(int id, Vec2 location) {
    auto active = std::make_shared<ActiveTouch>(ActiveTouch{Touch(id, location), {}});
    touches[id] = active;
    for (const EntryPtr& e : ordered(Kind::Touch)) {
        if (!stillListening(*e)) continue; // an earlier handler may have taken it off the stage
        auto* listener = static_cast<TouchListener*>(e->listener.get());
        if (!listener->enabled || !listener->onBegan) continue;
        bool claimed = false;
        callHeld(e, [&] { claimed = listener->onBegan(active->touch); });
        if (!claimed) continue;
        active->claimers.push_back(e);
        if (listener->swallow) break;
    }
    // A handler may have cleared the touches meanwhile; look the entry up rather than make one.
    auto entry = touches.find(id);
    if (active->claimers.empty() && entry != touches.end() && entry->second == active) touches.erase(entry);
}

void EventDispatcher::Impl::follow(int id, Vec2 location, bool ending, bool cancelled) {
    auto found = touches.find(id);
    if (found == touches.end()) return;
    std::shared_ptr<ActiveTouch> active = found->second;
    if (ending) touches.erase(found);
    active->touch.moveTo(location);
    for (const EntryPtr& e : active->claimers) {
        if (!stillListening(*e)) continue;
        auto* listener = static_cast<TouchListener*>(e->listener.get());
        if (!listener->enabled) continue;
        auto& handler = !ending ? listener->onMoved : cancelled ? listener->onCancelled : listener->onEnded;
        if (!handler) continue;
        callHeld(e, [&] { handler(active->touch); });
    }
}

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addTouchListener(RefPtr<TouchListener> listener, Node* node) {
    if (node) impl_->add(std::move(listener), Kind::Touch, node, 0);
}

void EventDispatcher::addTouchListenerWithPriority(RefPtr<TouchListener> listener, int priority) {
    impl_->add(std::move(listener), Kind::Touch, nullptr, priority);
}

void EventDispatcher::addKeyListener(RefPtr<KeyListener> listener, Node* node) {
    impl_->add(std::move(listener), Kind::Key, node, 0);
}

void EventDispatcher::addAccelListener(RefPtr<AccelListener> listener, Node* node) {
    impl_->add(std::move(listener), Kind::Accel, node, 0);
}

void EventDispatcher::removeListener(Ref* listener) {
    auto& entries = impl_->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->listener.get() == listener) {
            impl_->drop(i);
            return;
        }
    }
}

void EventDispatcher::removeListenersForNode(Node* node) {
    if (!impl_->entriesOfNode.count(node)) return;
    auto& entries = impl_->entries;
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (entries[i]->node != node) continue;
        entries[i]->node = nullptr; // a claimer's entry may outlive the node; it must not point at it
        entries[i]->removed = true;
        entries.erase(entries.begin() + std::ptrdiff_t(i));
    }
    impl_->entriesOfNode.erase(node);
}

void EventDispatcher::removeAllListeners() {
    for (auto& e : impl_->entries) {
        e->removed = true;
        e->node = nullptr;
    }
    impl_->entries.clear();
    impl_->entriesOfNode.clear();
    impl_->touches.clear();
}

std::size_t EventDispatcher::listenerCount() const { return impl_->entries.size(); }
std::size_t EventDispatcher::activeTouchCount() const { return impl_->touches.size(); }

void EventDispatcher::touchesBegan(int id, Vec2 location) {
    // A begin for a finger already down means its end was lost: cancel the old touch first.
    if (impl_->touches.count(id)) touchesCancelled(id, location);
    impl_->began(id, location);
}

void EventDispatcher::touchesMoved(int id, Vec2 location) { impl_->follow(id, location, false, false); }
void EventDispatcher::touchesEnded(int id, Vec2 location) { impl_->follow(id, location, true, false); }
void EventDispatcher::touchesCancelled(int id, Vec2 location) { impl_->follow(id, location, true, true); }

void EventDispatcher::cancelAllTouches() {
    std::vector<std::pair<int, Vec2>> down;
    for (auto& [id, active] : impl_->touches) down.emplace_back(id, active->touch.getLocation());
    for (auto& [id, at] : down) touchesCancelled(id, at);
}

void EventDispatcher::keyPressed(KeyCode key) {
    for (const EntryPtr& e : impl_->ordered(Kind::Key)) {
        auto* listener = static_cast<KeyListener*>(e->listener.get());
        if (!Impl::stillListening(*e) || !listener->enabled || !listener->onPressed) continue;
        callHeld(e, [&] { listener->onPressed(key); });
    }
}

void EventDispatcher::keyReleased(KeyCode key) {
    for (const EntryPtr& e : impl_->ordered(Kind::Key)) {
        auto* listener = static_cast<KeyListener*>(e->listener.get());
        if (!Impl::stillListening(*e) || !listener->enabled || !listener->onReleased) continue;
        callHeld(e, [&] { listener->onReleased(key); });
    }
}

void EventDispatcher::acceleration(const Acceleration& value) {
    if (!accelEnabled_) return;
    for (const EntryPtr& e : impl_->ordered(Kind::Accel)) {
        auto* listener = static_cast<AccelListener*>(e->listener.get());
        if (!Impl::stillListening(*e) || !listener->enabled || !listener->onAcceleration) continue;
        callHeld(e, [&] { listener->onAcceleration(value); });
    }
}

} // namespace eng
