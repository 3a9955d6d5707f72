// A textured quad: from a picture file, a texture rectangle or a sprite frame; with flips, blend and gray mode.
#pragma once

#include <eng/render/Renderer.h>
#include <eng/scene/Node.h>

#include <string>

namespace eng {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;
    bool init() override;
    // The overloads that create() hands its arguments to.
    bool init(const std::string& path) { return initWithFile(path); }
    bool init(const std::string& path, const Rect& rect) { return initWithFile(path, rect); }
    bool init(RefPtr<Texture2D> texture);
    bool init(const RefPtr<SpriteFrame>& frame);
    // A picture by name through the search paths; a missing or corrupt picture logs one line and fails.
    bool initWithFile(const std::string& path);
    bool initWithFile(const std::string& path, const Rect& rect);
    bool initWithTexture(RefPtr<Texture2D> texture);
    bool initWithTexture(RefPtr<Texture2D> texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(const RefPtr<SpriteFrame>& frame);
    // A frame of the sprite-frame cache; a missing name logs one line and fails.
    bool initWithSpriteFrameName(const std::string& name);

    static RefPtr<Sprite> create() { return make<Sprite>(); }
    static RefPtr<Sprite> create(const std::string& path) { return make<Sprite>(path); }
    // The part `rect` (pixels from the top-left corner) of a picture.
    static RefPtr<Sprite> create(const std::string& path, const Rect& rect) { return make<Sprite>(path, rect); }
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture2D> texture);
    static RefPtr<Sprite> createWithSpriteFrame(const RefPtr<SpriteFrame>& frame);
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);

    void setTexture(RefPtr<Texture2D> texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    void setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }
    const Rect& getTextureRect() const { return rect_; }
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    RefPtr<SpriteFrame> getSpriteFrame() const;

    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    const BlendFunc& getBlendFunc() const { return blend_; }
    // Until set, the blend follows the texture: premultiplied or straight alpha.
    void setBlendFunc(const BlendFunc& blend) {
        blend_ = blend;
        blendChosen_ = true;
    }
    // Shader::Gray draws the picture in grey (disabled buttons).
    void setShader(Shader shader) { shader_ = shader; }
    Shader getShader() const { return shader_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    std::string describe() const override { return name_; }
    // The picture or frame name the sprite was made from.
    const std::string& getResourceName() const { return name_; }

    // The quad in node space with texture coordinates, before the world transform (for subclasses).
    const Quad& localQuad() const { return quad_; }
    // The local quad's colour: displayed colour and opacity, premultiplied when the texture is.
    Color4B vertexColor() const;

protected:
    void updateQuad();
    void setResourceName(std::string name) { name_ = std::move(name); }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offset_;
    Size untrimmed_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_;
    bool blendChosen_ = false;
    Shader shader_ = Shader::Textured;
    Quad quad_;
    std::string name_;
};

} // namespace eng
