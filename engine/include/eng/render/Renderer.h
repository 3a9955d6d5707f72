// The batching renderer on OpenGL ES 2: nodes hand it textured quads and triangles in drawing order, and it
// merges consecutive ones that share texture, blend and shader into one draw call. Stencil clipping nests.
#pragma once

#include <eng/base/Color.h>
#include <eng/base/Geometry.h>
#include <eng/base/Ref.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Texture2D;

struct V2F_C4B_T2F {
    Vec2 pos;
    Color4B color;
    float u = 0, v = 0;
};

// Corners of one textured quad, in world (design) coordinates.
struct Quad {
    V2F_C4B_T2F bl, br, tl, tr;
};

// GL blend factors by name, for code that knows nothing of GL; BlendFunc holds them as the GL numbers that
// sheets and particle files carry.
namespace blend {
inline constexpr std::uint32_t kZero = 0, kOne = 1, kSrcColor = 0x0300, kOneMinusSrcColor = 0x0301, kSrcAlpha = 0x0302,
                               kOneMinusSrcAlpha = 0x0303, kDstAlpha = 0x0304, kOneMinusDstAlpha = 0x0305,
                               kDstColor = 0x0306, kOneMinusDstColor = 0x0307;
// Lights that add all of their colour.
inline constexpr BlendFunc kAddAll{kOne, kOne};
// Lights that add to what lies under them as far as it is opaque.
inline constexpr BlendFunc kAddOverOpaque{kOne, kDstAlpha};
} // namespace blend

enum class Shader : std::uint8_t {
    Textured,  // texture × vertex colour
    AlphaTest, // as Textured, discarding fragments whose alpha is at or below the current threshold (stencils)
    Gray,      // luminance of texture × vertex colour (disabled buttons)
    AlphaOnly, // texture alpha × vertex colour (text and bitmap-font glyphs stored as alpha)
};

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    int triangles = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    // Sets the viewport (pixels) and a projection that maps the design rectangle onto it.
    void beginFrame(const Rect& viewportPixels, const Rect& designArea, const Color4F& clear);
    void endFrame();

    void drawQuads(Texture2D* texture, const BlendFunc& blend, const Quad* quads, std::size_t count,
                   Shader shader = Shader::Textured);
    // Room for `count` quads (at most kMaxQuadsPerCall) in the batch, four vertices each in the order bottom-left,
    // bottom-right, top-left, top-right, for the caller to fill before its next call; null for a bad count.
    // Sprites write their corners straight into the batch this way.
    V2F_C4B_T2F* appendQuads(Texture2D* texture, const BlendFunc& blend, std::size_t count,
                             Shader shader = Shader::Textured);
    static constexpr std::size_t kMaxQuadsPerCall = 4096;
    void drawTriangles(Texture2D* texture, const BlendFunc& blend, const V2F_C4B_T2F* vertices, std::size_t vertexCount,
                       const std::uint16_t* indices, std::size_t indexCount, Shader shader = Shader::Textured);
    // An untextured solid rectangle (colour layers, backings).
    void drawSolidQuad(const Quad& quad, const BlendFunc& blend);
    void flush();

    // Clipping: draw the stencil between beginStencil and beginClippedContent, then the content, then endStencil.
    // alphaThreshold below 1 discards stencil pixels whose alpha is at or below it; inverted clips to the outside.
    void beginStencil(float alphaThreshold, bool inverted);
    void beginClippedContent();
    void endStencil();
    int stencilDepth() const { return stencilDepth_; }

    // In a dry run batches are built and counted as draw calls but not handed to GL: it measures our own part
    // of a frame apart from the driver's.
    void setDryRun(bool dryRun);

    // Whether the GL context the renderer was made in is the current one (otherwise it draws nothing).
    bool isContextCurrent() const;

    RenderStats lastFrameStats() const { return lastStats_; }
    RenderStats currentStats() const { return stats_; }
    Texture2D* whiteTexture();

    // RGBA rows, bottom row first, of the current framebuffer.
    std::vector<std::uint8_t> readPixels(int x, int y, int width, int height);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    RenderStats stats_, lastStats_;
    int stencilDepth_ = 0;
};

} // namespace eng
