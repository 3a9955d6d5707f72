// Scenes, layers with their touch and key routing, and the solid colour layer.
#include <eng/scene/Scene.h>

#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>

namespace eng {

namespace {

// Screens fill the design area and place their corner at their position.
void fillScreen(Node& node) {
    // Position means the corner, while the centre anchor still serves as the pivot for scale and
    // rotation. The size is read once, so a later change of the design size does not reach the
    // node.
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setContentSize(Director::instance().getWinSize());
}

} // namespace

bool Scene::init() {
    fillScreen(*this);
    return true;
}

bool Layer::init() {
    fillScreen(*this);
    return true;
}

TouchListener* Layer::listenToTouches(bool swallow) {
    // Created and registered on the first call only; later calls return the same listener, so a
    // touch is not handled twice.
    if (!touchListener_) {
        // The listener dies with the layer (the dispatcher drops a node's listeners when it goes), so the
        // handlers may use `this`.
        touchListener_ = TouchListener::create();
        touchListener_->onBegan = [this](Touch& t) { return onTouchBegan(t); };
        touchListener_->onMoved = [this](Touch& t) { onTouchMoved(t); };
        touchListener_->onEnded = [this](Touch& t) { onTouchEnded(t); };
        touchListener_->onCancelled = [this](Touch& t) { onTouchCancelled(t); };
        Director::instance().getEventDispatcher().addTouchListener(touchListener_, this);
    }
    // Outside the block above, so the latest call decides for an existing listener too.
    touchListener_->swallow = swallow;
    return touchListener_.get();
}

KeyListener* Layer::listenToKeys() {
    if (!keyListener_) {
        keyListener_ = KeyListener::create();
        keyListener_->onPressed = [this](KeyCode k) { onKeyPressed(k); };
        keyListener_->onReleased = [this](KeyCode k) { onKeyReleased(k); };
        Director::instance().getEventDispatcher().addKeyListener(keyListener_, this);
    }
    return keyListener_.get();
}

AccelListener* Layer::listenToAcceleration() {
    if (!accelListener_) {
        accelListener_ = AccelListener::create();
        accelListener_->onAcceleration = [this](const Acceleration& a) { onAcceleration(a); };
        Director::instance().getEventDispatcher().addAccelListener(accelListener_, this);
    }
    return accelListener_.get();
}

// Disabling keeps the listener registered and only switches it off. Swallowing is set to true only
// when the listener is created here: after listenToTouches(false), enabling leaves it false.
void Layer::setTouchEnabled(bool enabled) {
    if (!touchListener_ && !enabled) return;
    if (!touchListener_) listenToTouches(true);
    touchListener_->enabled = enabled;
}

bool LayerColor::init(const Color4B& color) {
    const Size win = Director::instance().getWinSize();
    return init(color, win.width, win.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    // Has to come first, since it sets the content size to the whole design area and would
    // overwrite the size given here.
    Layer::init();
    setContentSize({width, height});
    // The colour is split into tint and opacity so that both take part in the parent's cascade;
    // draw puts the displayed values together again.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    const Size& size = getContentSize();
    const Color3B& rgb = getDisplayedColor();
    const Color4B color(rgb, getDisplayedOpacity());
    // Tests the displayed alpha, so a layer faded out entirely by its parent submits no quad
    // either.
    if (color.a == 0 || size.width <= 0 || size.height <= 0) return;
    Quad quad;
    // The corners run from zero to the size without an anchor offset, because the transform passed
    // by visit already contains it.
    quad.bl = {transform.apply({0, 0}), color};
    quad.br = {transform.apply({size.width, 0}), color};
    quad.tl = {transform.apply({0, size.height}), color};
    quad.tr = {transform.apply({size.width, size.height}), color};
    renderer.drawSolidQuad(quad, blend_);
}

} // namespace eng
