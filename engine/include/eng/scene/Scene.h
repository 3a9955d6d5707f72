// Scenes (the root of what the director shows) and layers (full-screen containers, optionally coloured).
#pragma once

#include <eng/scene/Node.h>

namespace eng {

// The root of a screen. Its content size is the design size and its anchor is ignored.
class Scene : public Node {
public:
    bool init() override;
    static RefPtr<Scene> create() { return make<Scene>(); }
};

// A full-screen container; the base of screens, dialogs and panels.
class Layer : public Node {
public:
    bool init() override;
    static RefPtr<Layer> create() { return make<Layer>(); }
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
