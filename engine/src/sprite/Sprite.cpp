// Sprites: one textured quad from a picture, a texture rectangle or a sheet frame.
#include <eng/base/Log.h>
#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include "sprite/FrameMapping.h"
#include "sprite/VertexColor.h"

namespace eng {

// Keeps one textured quad in the sprite's own space and hands it to the renderer, transformed and
// coloured, on each draw. The init variants that find a picture or frame end in initWithTexture,
// and sheet frames then pass through setSpriteFrame for their offset and untrimmed size. Changes
// of texture, rectangle or flip rebuild the cached quad through updateQuad, while colour and
// opacity are read at draw time and need no rebuild.
Sprite::Sprite() = default;
Sprite::~Sprite() = default;

// Succeeds without a picture: the rectangle is empty, so draw does nothing, and a later setTexture
// takes the whole texture as its rectangle.
bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithFile(const std::string& path) {
    RefPtr<Texture2D> texture = TextureCache::instance().get(path);
    if (!texture) return false;
    setResourceName(path);
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& path, const Rect& rect) {
    RefPtr<Texture2D> texture = TextureCache::instance().get(path);
    if (!texture) return false;
    setResourceName(path);
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(RefPtr<Texture2D> texture) {
    // The rectangle has to be read before the next line moves the texture away.
    const Rect rect = texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
    return initWithTexture(std::move(texture), rect, false);
}

bool Sprite::initWithTexture(RefPtr<Texture2D> texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    texture_ = std::move(texture);
    // A blend function marked as chosen survives; otherwise it follows the texture's alpha format.
    // A null texture leaves the blend as it was.
    if (!blendChosen_ && texture_)
        blend_ = texture_->hasPremultipliedAlpha() ? BlendFunc::premultiplied() : BlendFunc::straightAlpha();
    offset_ = {};
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(const RefPtr<SpriteFrame>& frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The init above used the trimmed size and a zero offset; this replaces them with the frame's
    // own offset and original size.
    setSpriteFrame(frame.get());
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        reportMissingResource("sprite frame", name, "in no loaded sheet");
        return false;
    }
    return initWithSpriteFrame(frame);
}

bool Sprite::init(RefPtr<Texture2D> texture) { return initWithTexture(std::move(texture)); }
bool Sprite::init(const RefPtr<SpriteFrame>& frame) { return initWithSpriteFrame(frame); }
RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture2D> texture) { return make<Sprite>(std::move(texture)); }
RefPtr<Sprite> Sprite::createWithSpriteFrame(const RefPtr<SpriteFrame>& frame) { return make<Sprite>(frame); }

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    RefPtr<Sprite> sprite(new Sprite(), adopt);
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

void Sprite::setTexture(RefPtr<Texture2D> texture) {
    if (texture == texture_) return;
    // A sprite that already shows a region keeps it across a texture swap, but its coordinates
    // must be recomputed because they are fractions of the new texture's size.
    const bool hadRect = rect_.size.width > 0 && rect_.size.height > 0;
    texture_ = std::move(texture);
    if (!blendChosen_ && texture_)
        blend_ = texture_->hasPremultipliedAlpha() ? BlendFunc::premultiplied() : BlendFunc::straightAlpha();
    if (!hadRect && texture_) {
        setTextureRect(Rect(Vec2(), texture_->getContentSize()));
    } else {
        updateQuad();
    }
}

// The node takes the untrimmed size, so frames trimmed differently keep the same box. The
// rectangle's size is the upright one even when the stored picture is turned.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    untrimmed_ = untrimmedSize;
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    setResourceName(frame->getName());
    if (frame->getTexture() != texture_.get()) setTexture(frame->getTexture());
    // The offset must be in place before setTextureRect, whose updateQuad reads it.
    offset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

// An unknown name is reported and the current frame stays on show.
void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!frame) {
        reportMissingResource("sprite frame", frameName, "in no loaded sheet");
        return;
    }
    setSpriteFrame(frame);
}

// Textures are compared by identity; the untrimmed size and the name take no part.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_ && frame->getOffset() == offset_;
}

// Builds a frame from the current state; flips are not carried over.
RefPtr<SpriteFrame> Sprite::getSpriteFrame() const {
    RefPtr<SpriteFrame> frame = SpriteFrame::create(texture_, rect_, rectRotated_, offset_, untrimmed_);
    if (frame) frame->setName(name_);
    return frame;
}

void Sprite::setFlippedX(bool flipped) {
    if (flippedX_ == flipped) return;
    flippedX_ = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    if (flippedY_ == flipped) return;
    flippedY_ = flipped;
    updateQuad();
}

void Sprite::updateQuad() {
    // A trimmed frame sits inside its untrimmed box, moved off centre by the offset (mirrored with the flips).
    const float offsetX = flippedX_ ? -offset_.x : offset_.x;
    const float offsetY = flippedY_ ? -offset_.y : offset_.y;
    // For an untrimmed width of 100, a rectangle 60 wide and an offset of 5, x runs from 25 to 85;
    // flipped, the offset is -5 and x runs from 15 to 75, the exact mirror image within the box.
    const float x0 = (untrimmed_.width - rect_.size.width) / 2 + offsetX;
    const float y0 = (untrimmed_.height - rect_.size.height) / 2 + offsetY;
    const float x1 = x0 + rect_.size.width, y1 = y0 + rect_.size.height;
    quad_.bl.pos = {x0, y0};
    quad_.br.pos = {x1, y0};
    quad_.tl.pos = {x0, y1};
    quad_.tr.pos = {x1, y1};
    // Without a texture the positions are still updated, but the texture coordinates keep their
    // old values.
    if (!texture_) return;
    const FrameMapping map =
        FrameMapping::of(rect_, rectRotated_, float(texture_->getPixelsWide()), float(texture_->getPixelsHigh()));
    const auto set = [&](V2F_C4B_T2F& v, float s, float t) {
        // Flipping swaps which edge of the picture a corner samples and leaves the corner
        // positions in order. It works on upright fractions, so it holds for turned frames too.
        std::tie(v.u, v.v) = map.uv(flippedX_ ? 1 - s : s, flippedY_ ? 1 - t : t);
    };
    set(quad_.tl, 0, 0);
    set(quad_.tr, 1, 0);
    set(quad_.bl, 0, 1);
    set(quad_.br, 1, 1);
}

Color4B Sprite::vertexColor() const {
    // A sprite without a texture is coloured as if its alpha were premultiplied.
    return vertexColorFor(getDisplayedColor(), getDisplayedOpacity(), !texture_ || texture_->hasPremultipliedAlpha());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    const Color4B color = vertexColor();
    // One quad is four vertices, written in the order bl, br, tl, tr. The cached quad stays
    // untransformed, so it can be reused when the node moves.
    V2F_C4B_T2F* out = renderer.appendQuads(texture_.get(), blend_, 1, shader_);
    for (const V2F_C4B_T2F* v : {&quad_.bl, &quad_.br, &quad_.tl, &quad_.tr})
        *out++ = {transform.apply(v->pos), color, v->u, v->v};
}

} // namespace eng
