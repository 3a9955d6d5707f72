// Scenes (the root of what the director shows) and layers (full-screen containers, optionally coloured).
#pragma once

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Node.h>

namespace eng {

// The root of a screen. Its content size is the design size and its anchor is ignored.
class Scene : public Node {
public:
    bool init() override;
    static RefPtr<Scene> create() { return make<Scene>(); }
};

// A full-screen container; the base of screens, dialogs and panels. A layer can route touches and keys to its own
// virtual handlers through listeners bound to it (scene-graph priority, so the topmost layer hears first).
class Layer : public Node {
public:
    bool init() override;
    static RefPtr<Layer> create() { return make<Layer>(); }

    // Registers (once) the touch listener that calls the handlers below; `swallow` keeps claimed touches from the
    // nodes under this layer. Returns the listener so that it can be switched on and off.
    TouchListener* listenToTouches(bool swallow);
    // Registers (once) the key listener that calls onKeyPressed and onKeyReleased.
    KeyListener* listenToKeys();
    // Registers (once) the listener that calls onAcceleration; events flow while the dispatcher's accelerometer is
    // enabled.
    AccelListener* listenToAcceleration();
    // Switches the touch listener on or off (registering a swallowing one if there is none yet).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ && touchListener_->enabled; }

    virtual bool onTouchBegan(Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(Touch& /*touch*/) {}
    virtual void onTouchEnded(Touch& /*touch*/) {}
    virtual void onTouchCancelled(Touch& touch) { onTouchEnded(touch); }
    virtual void onKeyPressed(KeyCode /*key*/) {}
    virtual void onKeyReleased(KeyCode /*key*/) {}
    virtual void onAcceleration(const Acceleration& /*value*/) {}

private:
    RefPtr<TouchListener> touchListener_;
    RefPtr<KeyListener> keyListener_;
    RefPtr<AccelListener> accelListener_;
};

// A layer filled with one colour (opacity from the colour's alpha); used for dark dialog backings.
class LayerColor : public Layer {
public:
    bool init() override { return init(Color4B(0, 0, 0, 0)); }
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);
    static RefPtr<LayerColor> create(const Color4B& color) { return make<LayerColor>(color); }
    static RefPtr<LayerColor> create(const Color4B& color, float w, float h) { return make<LayerColor>(color, w, h); }
    void draw(Renderer& renderer, const AffineTransform& transform) override;
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

private:
    BlendFunc blend_ = BlendFunc::straightAlpha();
};

} // namespace eng
