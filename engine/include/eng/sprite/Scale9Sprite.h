// A nine-slice picture: corners keep their size, edges stretch along one axis and the middle along both, so that
// one small frame picture makes panels of any size.
#pragma once

#include <eng/render/Renderer.h>
#include <eng/scene/Node.h>

#include <array>
#include <string>

namespace eng {

class SpriteFrame;
class Texture2D;

class Scale9Sprite : public Node {
public:
    Scale9Sprite();
    ~Scale9Sprite() override;
    bool init() override { return false; }
    // `capInsets` is the middle slice in the picture's pixels, measured from its top-left corner: x and y are the
    // left and top corner sizes, width and height the middle's; the right and bottom corners are what is left.
    // An empty rectangle takes the middle third each way.
    bool initWithFile(const std::string& path, const Rect& capInsets = Rect());
    bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    bool initWithSpriteFrame(RefPtr<SpriteFrame> frame, const Rect& capInsets = Rect());

    // Null, after one log line naming the picture or frame, when it cannot be found.
    static RefPtr<Scale9Sprite> create(const std::string& path, const Rect& capInsets = Rect());
    static RefPtr<Scale9Sprite> createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    static RefPtr<Scale9Sprite> createWithSpriteFrame(RefPtr<SpriteFrame> frame, const Rect& capInsets = Rect());

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    // The drawn size; the same as the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The picture's own size.
    const Size& getOriginalSize() const { return originalSize_; }
    void setContentSize(const Size& size) override;

    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    Texture2D* getTexture() const { return texture_.get(); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    std::string describe() const override { return name_; }

private:
    bool initWith(RefPtr<SpriteFrame> frame, const std::string& name, const Rect& capInsets);
    void layout();

    RefPtr<SpriteFrame> frame_;
    RefPtr<Texture2D> texture_;
    Rect capInsets_;
    Size originalSize_;
    BlendFunc blend_;
    std::string name_;
    std::array<Quad, 9> quads_{}; // in node space, without colour
    bool layoutDirty_ = true;
};

} // namespace eng
