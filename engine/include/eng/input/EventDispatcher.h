// Touch, back-key and accelerometer listeners. Touch listeners attached to nodes are offered a touch in
// front-to-back scene-graph order (the node drawn last first); a listener that swallows and claims the touch in
// began keeps its moves and end to itself. Listeners live as long as their node is alive and are inactive while
// it is off the running scene, paused or hidden. Key and acceleration listeners bound to a node hear events in
// the same front-to-back order (none of them swallows); those registered without a node hear them last.
// Listeners added during a dispatch hear the next event; listeners removed during one hear nothing more.
#pragma once

#include <eng/base/Ref.h>
#include <eng/input/Touch.h>

#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Node;

enum class KeyCode { Back, Menu, Other };

struct Acceleration {
    double x = 0, y = 0, z = 0, timestamp = 0;
};

class TouchListener : public Ref {
public:
    static RefPtr<TouchListener> create() { return RefPtr<TouchListener>(new TouchListener, adopt); }
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;
    bool swallow = false;
    bool enabled = true;
};

class KeyListener : public Ref {
public:
    static RefPtr<KeyListener> create() { return RefPtr<KeyListener>(new KeyListener, adopt); }
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
    bool enabled = true;
};

class AccelListener : public Ref {
public:
    static RefPtr<AccelListener> create() { return RefPtr<AccelListener>(new AccelListener, adopt); }
    std::function<void(const Acceleration&)> onAcceleration;
    bool enabled = true;
};

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    // Scene-graph priority: follows the node's place in the drawing order.
    void addTouchListener(RefPtr<TouchListener> listener, Node* node);
    // Fixed priority: lower runs first, before scene-graph listeners when negative, after them otherwise.
    void addTouchListenerWithPriority(RefPtr<TouchListener> listener, int priority);
    void addKeyListener(RefPtr<KeyListener> listener, Node* node);
    void addAccelListener(RefPtr<AccelListener> listener, Node* node);
    void removeListener(Ref* listener);
    void removeListenersForNode(Node* node);
    void removeAllListeners(); // and forgets the touches in progress (between tests)
    std::size_t listenerCount() const;
    std::size_t activeTouchCount() const;

    // Entry points used by the platform view.
    void touchesBegan(int id, Vec2 location);
    void touchesMoved(int id, Vec2 location);
    void touchesEnded(int id, Vec2 location);
    void touchesCancelled(int id, Vec2 location);
    void cancelAllTouches();
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    void acceleration(const Acceleration& value);

    void setAccelerometerEnabled(bool enabled) { accelEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelEnabled_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool accelEnabled_ = false;
};

} // namespace eng
