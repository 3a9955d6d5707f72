// The GLES 2 batching renderer: shaders, one streamed vertex and index buffer, batches keyed by texture, blend and
// shader, the design-to-viewport projection and nested stencil clipping.
#include <eng/base/Log.h>
#include <eng/render/Renderer.h>
#include <eng/render/Texture2D.h>

#include "render/GLContext.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace eng {

// Collects quads and triangles into one open batch in memory and sends it to GL when something
// forces a flush. A frame runs from beginFrame through the draw calls to endFrame; a change of
// texture, blend or shader, a full buffer, a stencil step or a pixel read closes the open batch.
// Clipping levels nest as a stack whose depth is the value held in the stencil buffer, so
// beginStencil, beginClippedContent and endStencil must come in that order and pair up. GL is
// reached only while the context the renderer was made under is current.
static_assert(sizeof(V2F_C4B_T2F) == 20, "vertices are streamed to GL as they lie in memory");

namespace {

// The highest index a 16-bit value can hold is 65535, so a batch may hold exactly 65536 vertices.
// A larger buffer would make indices wrap round to the first vertices.
constexpr std::size_t kMaxVertices = 65536; // 16-bit indices
// Four vertices and six indices make a quad, so 65536 / 4 * 6 = 98304 indices run out together
// with the vertices when a batch holds only quads.
constexpr std::size_t kMaxIndices = kMaxVertices / 4 * 6;
// Level 255 is the deepest an 8-bit stencil value can count. GL_INCR stops at the top value, so a
// further level could not be told from its parent.
constexpr int kMaxStencilDepth = 255; // 8 stencil bits
constexpr int kShaderCount = 4;
// The slots are fixed here and given to every program before linking, so the attribute pointers
// set once in a frame stay valid when flush changes programs.
constexpr GLuint kAttribPosition = 0, kAttribColor = 1, kAttribUV = 2;

// The projection uniform packs a scale in xy and an offset in zw, so a position needs one multiply
// and one add rather than a matrix.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_uv;
uniform vec4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_uv;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_uv = a_uv;
})";

// Fragment shaders, in the order of the Shader enum. Colours are premultiplied throughout.
const std::array<const char*, kShaderCount> kFragmentShaders = {
    R"(precision mediump float;
varying lowp vec4 v_color; varying vec2 v_uv; uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; })",
    R"(precision mediump float;
varying lowp vec4 v_color; varying vec2 v_uv; uniform sampler2D u_texture; uniform float u_threshold;
void main() {
    vec4 c = texture2D(u_texture, v_uv) * v_color;
    if (c.a <= u_threshold) discard;
    gl_FragColor = c;
})",
    R"(precision mediump float;
varying lowp vec4 v_color; varying vec2 v_uv; uniform sampler2D u_texture;
void main() {
    vec4 c = texture2D(u_texture, v_uv) * v_color;
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(l, l, l, c.a);
})",
    R"(precision mediump float;
varying lowp vec4 v_color; varying vec2 v_uv; uniform sampler2D u_texture;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_uv).a; })",
};

// Returns 0 on failure, after logging the driver's message cut to fit 512 bytes. The failed shader
// object is deleted here, so the caller has nothing to release for it.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 512> text{};
        glGetShaderInfoLog(shader, GLsizei(text.size()), nullptr, text.data());
        logError(std::string("renderer: shader does not compile: ") + text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Where a vertex field lies in the bound vertex buffer: GL takes buffer offsets in its pointer argument.
const void* vertexField(std::size_t offset) {
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr): the GL convention
}

// A name of 0 marks a program that could not be built, and flush drops batches meant for it. A
// location of -1 means that the program has no such uniform.
struct Program {
    GLuint name = 0;
    GLint projection = -1, texture = -1, threshold = -1;
};

Program link(const char* fragmentSource) {
    Program program;
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) return program;
    program.name = glCreateProgram();
    glAttachShader(program.name, vs);
    glAttachShader(program.name, fs);
    // Attribute slots take effect only at link time, so these bindings must stay ahead of
    // glLinkProgram.
    glBindAttribLocation(program.name, kAttribPosition, "a_position");
    glBindAttribLocation(program.name, kAttribColor, "a_color");
    glBindAttribLocation(program.name, kAttribUV, "a_uv");
    glLinkProgram(program.name);
    // A shader that is still attached is only marked for deletion; GL frees it when the program
    // itself goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.name, GL_LINK_STATUS, &ok);
    if (!ok) {
        logError("renderer: shader program does not link");
        glDeleteProgram(program.name);
        return {};
    }
    program.projection = glGetUniformLocation(program.name, "u_projection");
    program.texture = glGetUniformLocation(program.name, "u_texture");
    // Only the alpha-testing shader declares this uniform. The others get -1 here, which flush
    // uses to decide whether to send the threshold.
    program.threshold = glGetUniformLocation(program.name, "u_threshold");
    return program;
}

// A fixed buffer filled from the front and emptied at each flush; its elements are written, never constructed,
// on the way (this is the hot path of every frame).
template <class T>
struct Stream {
    std::unique_ptr<T[]> data;
    std::size_t size = 0;
    // The storage is never reallocated, so pointers from grow stay valid until the stream is
    // emptied and its front is written again.
    const std::size_t capacity;
    explicit Stream(std::size_t n) : data(std::make_unique_for_overwrite<T[]>(n)), capacity(n) {}
    // grow makes no check of its own, so every caller has to go through this test, and flush if
    // need be, beforehand.
    bool fits(std::size_t n) const { return size + n <= capacity; }
    // Returns uninitialised elements. The caller must write all `n` of them before the next flush,
    // which would otherwise upload leftovers.
    T* grow(std::size_t n) {
        T* at = data.get() + size;
        size += n;
        return at;
    }
};

// What one clipping level is doing: drawing its stencil shape, or its clipped content.
struct StencilLevel {
    // When set, content shows outside the drawn shape rather than inside it.
    bool inverted = false;
    // At 1 or above the shape is drawn without alpha testing; below 1, fragments whose alpha is
    // not above this value are discarded and leave the stencil alone.
    float threshold = 1;
    bool drawingStencil = true;
};

} // namespace

struct Renderer::Impl {
    // The number of the context that the programs and buffers belong to. It stays 0 when there was
    // none, and isAlive is then false for good.
    std::uint32_t context = 0;
    std::array<Program, kShaderCount> programs;
    GLuint vertexBuffer = 0, indexBuffer = 0;
    Stream<V2F_C4B_T2F> vertices{kMaxVertices};
    Stream<std::uint16_t> indices{kMaxIndices};

    // The open batch.
    RefPtr<Texture2D> texture;
    // Texture, blend and shader describe the vertices already collected, not the next draw. They
    // may change only in open, after the old batch has been flushed.
    BlendFunc blend;
    Shader shader = Shader::Textured;
    // Not part of the batch key: the value changes only with the stencil stack, and the stencil
    // methods flush before they touch that. The next open then reads it afresh.
    float threshold = 1;

    // Scale x, scale y, offset x, offset y, in the order the vertex shader's uniform expects.
    std::array<float, 4> projection{1, 1, 0, 0};
    Rect designArea;
    // One entry for each open clip within the stencil's depth, the innermost last. Its size
    // matches stencilDepth_; levels past the limit are only counted in overflowedLevels.
    std::vector<StencilLevel> stencil;
    int overflowedLevels = 0; // clipping levels past the stencil's depth, drawn unclipped
    RefPtr<Texture2D> white;
    // While set, flush counts batches but sends nothing to GL, so batching can be measured without
    // drawing.
    bool dryRun = false;

    // What GL was last told, so that a flush sends only what changed. Forgotten at each frame's start; within a
    // frame only this renderer sets these (textures bind themselves, so the texture is bound every time).
    struct Bound {
        GLuint program = 0;
        // No real blend factor has this value, so the first flush after a reset always sends its
        // blend function.
        BlendFunc blend{~0u, ~0u};
        std::array<bool, kShaderCount> projection{}; // the frame's projection is set in that program
        bool buffers = false;                        // buffers bound, attributes enabled and pointed
    } bound;

    bool sameBatch(const Texture2D* t, const BlendFunc& b, Shader s) const {
        // An empty batch never matches. This makes open run in full after each flush and pick up
        // the current texture and threshold.
        return indices.size > 0 && texture.get() == t && blend == b && shader == s;
    }
    // Opens a new batch unless the open one takes `vertexCount` more vertices of this kind.
    void open(Renderer& renderer, Texture2D* t, const BlendFunc& b, Shader s, std::size_t vertexCount,
              std::size_t indexCount) {
        // Both streams must have room, since triangle lists can use up indices and vertices at
        // different rates.
        if (sameBatch(t, b, s) && vertices.fits(vertexCount) && indices.fits(indexCount)) return;
        // This must come before the fields below change, because flush draws the collected
        // vertices with the batch's old texture, blend and shader.
        renderer.flush();
        texture = t;
        blend = b;
        shader = s;
        threshold = stencil.empty() ? 1 : stencil.back().threshold;
    }
};

// Needs a current GL context. Without one the object can still be used, but its batches are thrown
// away at each flush.
Renderer::Renderer() : impl_(std::make_unique<Impl>()) {
    impl_->context = gl::currentContext();
    if (!impl_->context) {
        logError("renderer: made without a current GL context; nothing will be drawn");
        return;
    }
    for (int i = 0; i < kShaderCount; ++i) impl_->programs[std::size_t(i)] = link(kFragmentShaders[std::size_t(i)]);
    glGenBuffers(1, &impl_->vertexBuffer);
    glGenBuffers(1, &impl_->indexBuffer);
}

// The textures are released first because they check their own context. The GL names are deleted
// only while the renderer's context is current, as the same numbers in another context could
// belong to other objects.
Renderer::~Renderer() {
    impl_->texture.reset();
    impl_->white.reset();
    if (!gl::isAlive(impl_->context)) return;
    for (const Program& p : impl_->programs)
        if (p.name) glDeleteProgram(p.name);
    glDeleteBuffers(1, &impl_->vertexBuffer);
    glDeleteBuffers(1, &impl_->indexBuffer);
}

void Renderer::beginFrame(const Rect& viewportPixels, const Rect& designArea, const Color4F& clear) {
    stats_ = {};
    stencilDepth_ = 0;
    impl_->stencil.clear();
    impl_->overflowedLevels = 0;
    impl_->designArea = designArea;
    // Maps the design area onto GL's -1 to 1 range. With origin x 100 and width 200, sx is 0.01
    // and the offset is -1 - 100 * 0.01 = -2, so x = 100 gives -1 and x = 300 gives 1. An empty
    // side falls back to a scale of 1 rather than dividing by zero.
    const float sx = designArea.size.width > 0 ? 2.0f / designArea.size.width : 1.0f;
    const float sy = designArea.size.height > 0 ? 2.0f / designArea.size.height : 1.0f;
    impl_->projection = {sx, sy, -1.0f - designArea.origin.x * sx, -1.0f - designArea.origin.y * sy};
    // Other code may have changed GL state between frames, so nothing remembered from the last one
    // is relied on. This also makes each program receive the new projection.
    impl_->bound = {};
    if (!gl::isAlive(impl_->context) || impl_->dryRun) return;
    glViewport(GLint(viewportPixels.origin.x), GLint(viewportPixels.origin.y), GLsizei(viewportPixels.size.width),
               GLsizei(viewportPixels.size.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // glClear obeys the colour mask, the stencil mask and the scissor test. A frame that ended in
    // the middle of a stencil step would leave colours masked, so all of these are reset before
    // clearing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::endFrame() {
    // The last batch has to go out before the statistics are copied, or its draw call would be
    // missing from them.
    flush();
    // A beginStencil without its endStencil ends up here. The levels are dropped so that the
    // imbalance does not carry over into the next frame.
    if (stencilDepth_ != 0 || impl_->overflowedLevels != 0) {
        logWarning("renderer: a frame ended inside a clipping node");
        stencilDepth_ = 0;
        impl_->stencil.clear();
        impl_->overflowedLevels = 0;
        if (gl::isAlive(impl_->context)) glDisable(GL_STENCIL_TEST);
    }
    lastStats_ = stats_;
}

namespace {

// Shapes drawn into the stencil with an alpha threshold take the alpha-testing shader, whatever they asked for.
Shader effectiveShader(Shader asked, const std::vector<StencilLevel>& stencil) {
    // The stencil operation runs for every fragment that is not discarded, even a fully
    // transparent one. With a threshold of 0.5 a fragment of alpha 0.5 is discarded and one of 0.6
    // marks the stencil; without the test the whole quad would mark it.
    if (!stencil.empty() && stencil.back().drawingStencil && stencil.back().threshold < 1) return Shader::AlphaTest;
    return asked;
}

} // namespace

// Reserves room for `count` quads and returns where their vertices go, four to a quad in the order
// bottom left, bottom right, top left, top right. Returns null for zero quads or more than one
// call may take. The pointer must be filled before anything else is drawn or flushed, since the
// indices are already in the batch.
V2F_C4B_T2F* Renderer::appendQuads(Texture2D* texture, const BlendFunc& blend, std::size_t count, Shader shader) {
    if (count == 0 || count > kMaxQuadsPerCall) return nullptr;
    if (!texture) texture = whiteTexture();
    Impl& s = *impl_;
    s.open(*this, texture, blend, effectiveShader(shader, s.stencil), count * 4, count * 6);
    // Read only after open, which may have flushed and put the stream back to zero.
    auto base = std::uint16_t(s.vertices.size);
    std::uint16_t* index = s.indices.grow(count * 6);
    for (std::size_t i = 0; i < count; ++i, base = std::uint16_t(base + 4)) {
        // The two triangles share the edge between vertices 1 and 2: a quad starting at vertex 4
        // gets the indices 4, 5, 6 and 6, 5, 7.
        index[0] = base;
        index[1] = index[4] = std::uint16_t(base + 1);
        index[2] = index[3] = std::uint16_t(base + 2);
        index[5] = std::uint16_t(base + 3);
        index += 6;
    }
    stats_.quads += int(count);
    return s.vertices.grow(count * 4);
}

void Renderer::drawQuads(Texture2D* texture, const BlendFunc& blend, const Quad* quads, std::size_t count,
                         Shader shader) {
    // Splits long runs into parts that appendQuads accepts, so it never returns null here; each
    // part may open a batch of its own.
    while (count > 0) {
        const std::size_t part = std::min(count, kMaxQuadsPerCall);
        V2F_C4B_T2F* out = appendQuads(texture, blend, part, shader);
        for (std::size_t i = 0; i < part; ++i, out += 4) {
            const Quad& q = quads[i];
            out[0] = q.bl;
            out[1] = q.br;
            out[2] = q.tl;
            out[3] = q.tr;
        }
        quads += part;
        count -= part;
    }
}

void Renderer::drawTriangles(Texture2D* texture, const BlendFunc& blend, const V2F_C4B_T2F* vertices,
                             std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount,
                             Shader shader) {
    // Unlike quads, a triangle list is not split: one too large for an empty batch is dropped
    // whole.
    if (vertexCount == 0 || indexCount == 0 || vertexCount > kMaxVertices || indexCount > kMaxIndices) return;
    for (std::size_t i = 0; i < indexCount; ++i)
        if (indices[i] >= vertexCount) return; // an index past the vertices would read someone else's
    if (!texture) texture = whiteTexture();
    Impl& s = *impl_;
    s.open(*this, texture, blend, effectiveShader(shader, s.stencil), vertexCount, indexCount);
    const auto base = std::uint16_t(s.vertices.size);
    std::copy(vertices, vertices + vertexCount, s.vertices.grow(vertexCount));
    std::uint16_t* out = s.indices.grow(indexCount);
    // The caller's indices count from its own first vertex. If 100 vertices are already in the
    // batch, index 2 becomes 102.
    for (std::size_t i = 0; i < indexCount; ++i) out[i] = std::uint16_t(base + indices[i]);
    stats_.triangles += int(indexCount / 3);
}

bool Renderer::isContextCurrent() const { return gl::isAlive(impl_->context); }

void Renderer::setDryRun(bool dryRun) {
    // Batches collected under the old mode are finished under it, so they are either drawn or
    // merely counted, not mixed.
    flush();
    impl_->dryRun = dryRun;
}

void Renderer::drawSolidQuad(const Quad& quad, const BlendFunc& blend) { drawQuads(whiteTexture(), blend, &quad, 1); }

// Sends the open batch as one draw call and empties the streams. With nothing collected it does
// nothing, so callers may flush freely before changing GL state.
void Renderer::flush() {
    Impl& s = *impl_;
    if (s.indices.size == 0) return;
    const Program& program = s.programs[std::size_t(s.shader)];
    if (s.dryRun) ++stats_.drawCalls;
    // The streams are emptied even when nothing can be drawn; otherwise the batch would stay open
    // and be drawn later under some other state.
    if (s.dryRun || !gl::isAlive(s.context) || !program.name || !s.texture) {
        s.vertices.size = s.indices.size = 0;
        return;
    }
    Impl::Bound& bound = s.bound;
    if (bound.program != program.name) {
        glUseProgram(program.name);
        bound.program = program.name;
    }
    // Uniform values belong to a program and survive switching away from it, so the projection and
    // texture unit are sent once for each program in a frame.
    if (!bound.projection[std::size_t(s.shader)]) {
        glUniform4f(program.projection, s.projection[0], s.projection[1], s.projection[2], s.projection[3]);
        glUniform1i(program.texture, 0);
        bound.projection[std::size_t(s.shader)] = true;
    }
    if (program.threshold >= 0) glUniform1f(program.threshold, s.threshold);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.texture->getName());
    // For a source alpha of 0.5 over an opaque pixel, with one minus source alpha as the
    // destination factor, GL_ONE gives 0.5 + 0.5 = 1. GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75
    // and make the frame partly transparent.
    if (bound.blend != s.blend) {
        // Destination alpha is kept as coverage: straight-alpha drawing over an opaque frame leaves it opaque,
        // so that lights blended by destination alpha and screenshots see what the eye sees.
        glBlendFuncSeparate(s.blend.src, s.blend.dst, s.blend.src == GL_SRC_ALPHA ? GL_ONE : s.blend.src, s.blend.dst);
        bound.blend = s.blend;
    }
    // Attribute pointers refer to the buffer bound when they are set. glBufferData below replaces
    // that buffer's contents but not its name, so the pointers hold for the rest of the frame.
    if (!bound.buffers) {
        glBindBuffer(GL_ARRAY_BUFFER, s.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
        constexpr auto stride = GLsizei(sizeof(V2F_C4B_T2F));
        glEnableVertexAttribArray(kAttribPosition);
        glEnableVertexAttribArray(kAttribColor);
        glEnableVertexAttribArray(kAttribUV);
        glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride, vertexField(offsetof(V2F_C4B_T2F, pos)));
        // The normalise flag turns colour bytes from 0 to 255 into 0 to 1 for the shader.
        glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              vertexField(offsetof(V2F_C4B_T2F, color)));
        glVertexAttribPointer(kAttribUV, 2, GL_FLOAT, GL_FALSE, stride, vertexField(offsetof(V2F_C4B_T2F, u)));
        bound.buffers = true;
    }
    // Giving the whole store anew lets the driver hand out fresh memory instead of waiting for
    // earlier draws that still read the old contents.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.vertices.size * sizeof(V2F_C4B_T2F)), s.vertices.data.get(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(s.indices.size * sizeof(std::uint16_t)), s.indices.data.get(),
                 GL_STREAM_DRAW);
    // With an index buffer bound, the last argument is an offset into it, so null means its start.
    glDrawElements(GL_TRIANGLES, GLsizei(s.indices.size), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    s.vertices.size = s.indices.size = 0;
}

namespace {

// Sets what the stencil test and colour writes do for the innermost clipping level, `depth` levels deep.
// Invariant: pixels inside every open clip hold the stencil value `depth` while content is drawn.
void applyStencilState(const StencilLevel& level, int depth) {
    glEnable(GL_STENCIL_TEST);
    if (!level.drawingStencil) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Content only tests the stencil. Writing is shut off so that the clip stays as the shape
        // left it.
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        return;
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(0xFF);
    if (level.inverted) {
        // The whole parent area was raised to `depth`; the shape lowers its pixels back out.
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    } else {
        // Only pixels still at the parent's value pass. Where parts of a shape overlap, the second
        // one finds `depth` already there and does not raise it again.
        glStencilFunc(GL_EQUAL, depth - 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    }
}

Quad rectQuad(const Rect& r) {
    const Color4B white{255, 255, 255, 255};
    return {{{r.minX(), r.minY()}, white, 0, 1},
            {{r.maxX(), r.minY()}, white, 1, 1},
            {{r.minX(), r.maxY()}, white, 0, 0},
            {{r.maxX(), r.maxY()}, white, 1, 0}};
}

} // namespace

// Opens a clipping level and leaves GL ready for its shape to be drawn. For a first level, a
// normal clip raises the shape's pixels from 0 to 1; an inverted one raises everything to 1 and
// lets the shape lower its pixels to 0. Either way content is later drawn where the value is 1.
void Renderer::beginStencil(float alphaThreshold, bool inverted) {
    // The stencil state is not part of a batch, so what was collected before must be drawn under
    // the old state.
    flush();
    // Once one level has overflowed, deeper ones are counted too, so that each endStencil can be
    // matched to its own beginStencil.
    if (stencilDepth_ >= kMaxStencilDepth || impl_->overflowedLevels > 0) {
        if (impl_->overflowedLevels++ == 0) logWarning("renderer: clipping nested deeper than the stencil holds");
        return;
    }
    ++stencilDepth_;
    impl_->stencil.push_back({inverted, alphaThreshold, true});
    if (!gl::isAlive(impl_->context)) return;
    if (inverted) {
        // Raise everything inside the parent clips to the new depth first.
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(0xFF);
        glStencilFunc(GL_EQUAL, stencilDepth_ - 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        impl_->stencil.back().drawingStencil = false; // the full-area quad is not alpha tested
        const Quad area = rectQuad(impl_->designArea);
        drawQuads(whiteTexture(), BlendFunc::disabled(), &area, 1);
        // The quad must reach GL under the state set above, before applyStencilState replaces it.
        flush();
        impl_->stencil.back().drawingStencil = true;
    }
    applyStencilState(impl_->stencil.back(), stencilDepth_);
}

void Renderer::beginClippedContent() {
    // The shape's last batch must be drawn while stencil writes are still on.
    flush();
    if (impl_->overflowedLevels > 0 || impl_->stencil.empty()) return;
    impl_->stencil.back().drawingStencil = false;
    if (gl::isAlive(impl_->context)) applyStencilState(impl_->stencil.back(), stencilDepth_);
}

void Renderer::endStencil() {
    flush();
    // Levels close innermost first, so the overflowed ones are used up before a real level is
    // popped.
    if (impl_->overflowedLevels > 0) {
        --impl_->overflowedLevels;
        return;
    }
    if (impl_->stencil.empty()) return;
    if (gl::isAlive(impl_->context)) {
        // Lower this level's pixels back to the parent's value so siblings see the parent's clip.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(0xFF);
        // Only pixels at this level's value are lowered, from 2 to 1 for a second level. Those
        // outside the clip already hold the parent's value or less.
        glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        impl_->stencil.back().drawingStencil = false;
        const Quad area = rectQuad(impl_->designArea);
        drawQuads(whiteTexture(), BlendFunc::disabled(), &area, 1);
        flush();
    }
    impl_->stencil.pop_back();
    --stencilDepth_;
    if (!gl::isAlive(impl_->context)) return;
    // Back at the outermost level, drawing is unclipped and colour writes return. Otherwise the
    // parent carries on from the phase it was in, shape or content.
    if (impl_->stencil.empty()) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_STENCIL_TEST);
    } else {
        applyStencilState(impl_->stencil.back(), stencilDepth_);
    }
}

// Made on first use and kept, so that untextured drawing can share the textured path: white times
// the vertex colour is that colour. When it cannot be made the result is null, and the next call
// tries again.
Texture2D* Renderer::whiteTexture() {
    if (!impl_->white) {
        const std::array<std::uint8_t, 16> pixels{255, 255, 255, 255, 255, 255, 255, 255,
                                                  255, 255, 255, 255, 255, 255, 255, 255};
        impl_->white = Texture2D::createWithRGBA(pixels.data(), 2, 2, true);
    }
    return impl_->white.get();
}

std::vector<std::uint8_t> Renderer::readPixels(int x, int y, int width, int height) {
    // Drawing still waiting in the batch would otherwise be missing from the result.
    flush();
    if (width <= 0 || height <= 0 || !gl::isAlive(impl_->context)) return {};
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    // RGBA rows are always a multiple of four bytes, so this alignment adds no padding and the
    // vector's size is exact. GL returns the bottom row first.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace eng
