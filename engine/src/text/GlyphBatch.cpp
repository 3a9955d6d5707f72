// Glyph quads kept in node space and moved into world space at draw time.
#include <eng/text/GlyphBatch.h>

#include <eng/platform/GLView.h>
#include <eng/render/Texture2D.h>
#include <eng/scene/Director.h>

#include <cmath>

namespace eng {

GlyphBatch::GlyphBatch() = default;
GlyphBatch::~GlyphBatch() = default;
void GlyphBatch::clear() { runs_.clear(); }

void GlyphBatch::add(Texture2D* texture, const Rect& local, const Rect& source) {
    if (!texture) return;
    // One run per texture: glyphs of one text do not overlap, so their order across pages does not matter.
    Run* run = nullptr;
    for (Run& candidate : runs_)
        if (candidate.texture.get() == texture) run = &candidate;
    if (!run) run = &runs_.emplace_back(Run{RefPtr<Texture2D>(texture), {}});
    const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    const float u0 = source.minX() / tw, u1 = source.maxX() / tw;
    const float v0 = source.minY() / th, v1 = source.maxY() / th; // v0 is the top row
    Quad quad;
    quad.bl = {{local.minX(), local.minY()}, {}, u0, v1};
    quad.br = {{local.maxX(), local.minY()}, {}, u1, v1};
    quad.tl = {{local.minX(), local.maxY()}, {}, u0, v0};
    quad.tr = {{local.maxX(), local.maxY()}, {}, u1, v0};
    run->quads.push_back(quad);
}

std::size_t GlyphBatch::quadCount() const {
    std::size_t count = 0;
    for (const Run& run : runs_) count += run.quads.size();
    return count;
}

const std::vector<Quad>* GlyphBatch::quadsFor(const Texture2D* texture) const {
    for (const Run& run : runs_)
        if (run.texture.get() == texture) return &run.quads;
    return nullptr;
}

namespace {

// Moves an upright text so that its first quad's corner falls on a whole screen pixel: glyphs are made pixel for
// pixel, and a corner between pixels (a centred anchor on an odd width) would smear every glyph over two.
// Rotated or skewed text is left as it is.
AffineTransform snappedToPixels(AffineTransform transform, Vec2 corner) {
    const GLView* view = Director::instance().getOpenGLView();
    if (!view || transform.b != 0 || transform.c != 0) return transform;
    const Rect viewport = view->getViewport();
    const Vec2 world = transform.apply(corner);
    const auto snap = [](float design, float scale, float origin) {
        if (!(scale > 0) || !std::isfinite(design)) return 0.0f;
        const float pixel = design * scale + origin;
        return (std::round(pixel) - pixel) / scale;
    };
    transform.tx += snap(world.x, view->getScaleX(), viewport.origin.x);
    transform.ty += snap(world.y, view->getScaleY(), viewport.origin.y);
    return transform;
}

} // namespace

void GlyphBatch::draw(Renderer& renderer, const AffineTransform& unsnapped, Color3B color, std::uint8_t opacity,
                      const BlendFunc* blend) const {
    if (runs_.empty()) return;
    const AffineTransform transform = snappedToPixels(unsnapped, runs_.front().quads.front().bl.pos);
    for (const Run& run : runs_) {
        // Textures of text are premultiplied: the vertex colour is too, so that fading dims colour and alpha alike.
        const bool premultiplied = run.texture->hasPremultipliedAlpha();
        const auto scale = [&](std::uint8_t c) { return premultiplied ? std::uint8_t(c * opacity / 255) : c; };
        const Color4B tint(scale(color.r), scale(color.g), scale(color.b), opacity);
        world_.resize(run.quads.size());
        for (std::size_t i = 0; i < run.quads.size(); ++i) {
            Quad q = run.quads[i];
            for (V2F_C4B_T2F* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
                v->pos = transform.apply(v->pos);
                v->color = tint;
            }
            world_[i] = q;
        }
        const BlendFunc own = premultiplied ? BlendFunc::premultiplied() : BlendFunc::straightAlpha();
        renderer.drawQuads(run.texture.get(), blend ? *blend : own, world_.data(), world_.size());
    }
}

} // namespace eng
