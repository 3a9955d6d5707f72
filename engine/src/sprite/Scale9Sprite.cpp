// Nine-slice pictures: nine quads cut from one picture or sheet frame along its cap insets.
#include <eng/base/Log.h>
#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include "sprite/FrameMapping.h"
#include "sprite/VertexColor.h"

#include <algorithm>

namespace eng {

Scale9Sprite::Scale9Sprite() = default;
Scale9Sprite::~Scale9Sprite() = default;

bool Scale9Sprite::initWithFile(const std::string& path, const Rect& capInsets) {
    RefPtr<Texture2D> texture = TextureCache::instance().get(path); // reports a missing picture itself
    if (!texture) return false;
    return initWith(SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize())), path, capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        reportMissingResource("sprite frame", name, "in no loaded sheet");
        return false;
    }
    return initWith(frame, name, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(RefPtr<SpriteFrame> frame, const Rect& capInsets) {
    if (!frame) return false;
    const std::string name = frame->getName();
    return initWith(std::move(frame), name, capInsets);
}

bool Scale9Sprite::initWith(RefPtr<SpriteFrame> frame, const std::string& name, const Rect& capInsets) {
    if (!frame || !frame->getTexture() || !Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    frame_ = std::move(frame);
    texture_ = frame_->getTexture();
    blend_ = texture_->hasPremultipliedAlpha() ? BlendFunc::premultiplied() : BlendFunc::straightAlpha();
    name_ = name;
    // A trimmed sheet frame counts as its visible rectangle: the insets are those of what is stored.
    originalSize_ = frame_->getRect().size;
    capInsets_ = capInsets;
    Node::setContentSize(originalSize_);
    layoutDirty_ = true;
    return true;
}

RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& path, const Rect& capInsets) {
    RefPtr<Scale9Sprite> sprite(new Scale9Sprite(), adopt);
    return sprite->initWithFile(path, capInsets) ? sprite : nullptr;
}

RefPtr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    RefPtr<Scale9Sprite> sprite(new Scale9Sprite(), adopt);
    return sprite->initWithSpriteFrameName(name, capInsets) ? sprite : nullptr;
}

RefPtr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(RefPtr<SpriteFrame> frame, const Rect& capInsets) {
    RefPtr<Scale9Sprite> sprite(new Scale9Sprite(), adopt);
    return sprite->initWithSpriteFrame(std::move(frame), capInsets) ? sprite : nullptr;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    layoutDirty_ = true;
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(Size(std::max(size.width, 0.0f), std::max(size.height, 0.0f)));
    layoutDirty_ = true;
}

namespace {

// One axis of the cut: where the four slice edges lie on screen, and the part of the picture (0 to 1) that
// each of the three slices shows.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 3> from, to;
};

// `lead` and `middle` are the first corner and the middle along an axis of length `picture`, stretched to
// `target`. Insets reaching past the picture are cut back to it; a target too small for both corners squeezes
// them in proportion and leaves no middle. A stretched middle samples half a pixel inside its own part of the
// picture, so that filtering does not smear the corners' colours along it; a middle narrower than two pixels
// samples only its own centre, since half a pixel in from both ends would leave it nothing of its own.
Cuts cutAxis(float lead, float middle, float picture, float target) {
    lead = std::clamp(lead, 0.0f, picture);
    middle = std::clamp(middle, 0.0f, picture - lead);
    const float trail = picture - lead - middle;
    float leadOnScreen = lead, trailOnScreen = trail;
    if (lead + trail > target) {
        const float squeeze = lead + trail > 0 ? target / (lead + trail) : 0;
        leadOnScreen = lead * squeeze;
        trailOnScreen = trail * squeeze;
    }
    const float p = picture > 0 ? picture : 1;
    const float stretchedMiddle = target - leadOnScreen - trailOnScreen;
    const bool stretched = stretchedMiddle != middle;
    float middleFrom = lead, middleTo = lead + middle;
    if (stretched && middle >= 2) {
        middleFrom += 0.5f;
        middleTo -= 0.5f;
    } else if (stretched && middle > 0) {
        middleFrom = middleTo = lead + middle / 2;
    }
    return {{0, leadOnScreen, target - trailOnScreen, target},
            {0, middleFrom / p, (lead + middle) / p},
            {lead / p, middleTo / p, 1}};
}

// The same cut seen from the other end: rows are cut from the picture's top, the node counts them from the bottom.
Cuts flipped(const Cuts& c, float target) {
    Cuts out;
    for (std::size_t i = 0; i < 4; ++i) out.at[i] = target - c.at[3 - i];
    for (std::size_t i = 0; i < 3; ++i) {
        out.from[i] = c.to[2 - i]; // the slice's bottom edge, measured from the picture's top
        out.to[i] = c.from[2 - i];
    }
    return out;
}

} // namespace

void Scale9Sprite::layout() {
    layoutDirty_ = false;
    const float w = originalSize_.width, h = originalSize_.height;
    const Rect insets = capInsets_ == Rect() ? Rect(w / 3, h / 3, w / 3, h / 3) : capInsets_;
    const Size& size = getContentSize();
    const Cuts columns = cutAxis(insets.origin.x, insets.size.width, w, size.width);
    const Cuts rows = flipped(cutAxis(insets.origin.y, insets.size.height, h, size.height), size.height);
    const FrameMapping map = FrameMapping::of(frame_->getRect(), frame_->isRotated(), float(texture_->getPixelsWide()),
                                              float(texture_->getPixelsHigh()));
    const auto vertex = [&](float x, float y, float s, float t) {
        V2F_C4B_T2F v;
        v.pos = {x, y};
        std::tie(v.u, v.v) = map.uv(s, t);
        return v;
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const float x0 = columns.at[column], x1 = columns.at[column + 1];
            const float y0 = rows.at[row], y1 = rows.at[row + 1];
            const float s0 = columns.from[column], s1 = columns.to[column];
            const float t0 = rows.from[row], t1 = rows.to[row];
            quads_[row * 3 + column] = {vertex(x0, y0, s0, t0), vertex(x1, y0, s1, t0), vertex(x0, y1, s0, t1),
                                        vertex(x1, y1, s1, t1)};
        }
    }
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_) return;
    if (layoutDirty_) layout();
    const Color4B color = vertexColorFor(getDisplayedColor(), getDisplayedOpacity(), texture_->hasPremultipliedAlpha());
    std::array<Quad, 9> world;
    std::size_t count = 0;
    for (const Quad& q : quads_) {
        if (q.br.pos.x <= q.bl.pos.x || q.tl.pos.y <= q.bl.pos.y) continue; // a slice squeezed to nothing
        Quad& out = world[count++];
        out = q;
        for (V2F_C4B_T2F* v : {&out.bl, &out.br, &out.tl, &out.tr}) {
            v->pos = transform.apply(v->pos);
            v->color = color;
        }
    }
    renderer.drawQuads(texture_.get(), blend_, world.data(), count);
}

} // namespace eng
