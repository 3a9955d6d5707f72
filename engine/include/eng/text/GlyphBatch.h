// Textured quads in a node's own space, grouped by texture, that a text node draws with its world transform and
// its displayed colour and opacity. Shared by the labels so that a whole text costs one draw call per page.
#pragma once

#include <eng/base/Color.h>
#include <eng/base/Geometry.h>
#include <eng/base/Ref.h>
#include <eng/render/Renderer.h>

#include <vector>

namespace eng {

class Texture2D;

class GlyphBatch {
public:
    GlyphBatch();
    ~GlyphBatch();
    GlyphBatch(const GlyphBatch&) = delete;
    GlyphBatch& operator=(const GlyphBatch&) = delete;

    void clear();
    // `local` in node space (y up); `source` in the texture's pixels from its top-left corner.
    void add(Texture2D* texture, const Rect& local, const Rect& source);
    // An upright text is moved by less than a pixel so that it lands on whole screen pixels and stays crisp.
    // `blend` replaces the blend the textures' alpha calls for (lights laid over a text).
    void draw(Renderer& renderer, const AffineTransform& transform, Color3B color, std::uint8_t opacity,
              const BlendFunc* blend = nullptr) const;
    std::size_t quadCount() const;
    bool empty() const { return runs_.empty(); }
    // The quads of one texture, in node space, for tests and for callers that need the glyph geometry.
    const std::vector<Quad>* quadsFor(const Texture2D* texture) const;

private:
    struct Run {
        RefPtr<Texture2D> texture;
        std::vector<Quad> quads;
    };
    std::vector<Run> runs_;
    mutable std::vector<Quad> world_;
};

} // namespace eng
