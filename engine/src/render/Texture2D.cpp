// GL texture objects: upload, partial update, filtering, and the process-wide count of textures and their bytes.
#include <eng/render/Image.h>
#include <eng/render/Texture2D.h>

#include "render/GLContext.h"

#include <GLES2/gl2.h>

#include <atomic>

namespace eng {

namespace {
// Wraps one GL texture name with its size, filter and the number of the context it was made under.
// Creation checks the size and then uploads through allocate, which later full updates of another
// size use as well. Work on an existing texture is skipped when its context is not the current
// one, while the shared totals are still kept up to date.
std::atomic<std::int64_t> liveTextures{0};
std::atomic<std::int64_t> liveBytes{0};
} // namespace

Texture2D::~Texture2D() {
    // A texture name means something only in its own context; in another the same number could be
    // a different texture. The totals below drop in either case.
    if (name_ && gl::isAlive(context_)) glDeleteTextures(1, &name_);
    liveBytes -= std::int64_t(byteSize());
    --liveTextures;
}

RefPtr<Texture2D> Texture2D::createWithRGBA(const std::uint8_t* pixels, int width, int height, bool premultiplied) {
    // The limit is 0 without a current context, so every size is refused and the result is null.
    const int limit = maxSide();
    if (width <= 0 || height <= 0 || width > limit || height > limit) return nullptr;
    RefPtr<Texture2D> texture(new Texture2D(), adopt);
    ++liveTextures;
    texture->context_ = gl::currentContext();
    texture->premultiplied_ = premultiplied;
    glGenTextures(1, &texture->name_);
    glBindTexture(GL_TEXTURE_2D, texture->name_);
    // Pictures of any size: GLES 2 allows that only with clamping and without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Needed for drawing at all: GL's default minifying filter expects mipmaps, and a texture
    // without them would count as incomplete.
    texture->setAntiAlias(true);
    texture->allocate(pixels, width, height);
    return texture;
}

RefPtr<Texture2D> Texture2D::createWithImage(const Image& image) {
    return createWithRGBA(image.data(), image.width(), image.height(), image.isPremultiplied());
}

void Texture2D::allocate(const std::uint8_t* pixels, int width, int height) {
    // The old size leaves the total before width_ and height_ change, and the new one joins after,
    // so that the destructor takes away exactly what was last added.
    liveBytes -= std::int64_t(byteSize());
    width_ = width;
    height_ = height;
    liveBytes += std::int64_t(byteSize());
    glBindTexture(GL_TEXTURE_2D, name_);
    // Four-byte pixels make each row a multiple of four, so tightly packed pictures meet this
    // alignment at any width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture2D::updateRGBA(const std::uint8_t* pixels, int width, int height) {
    if (width <= 0 || height <= 0 || !gl::isAlive(context_)) return;
    // The same size overwrites the existing storage; another size allocates it anew under the same
    // GL name, so holders of this texture see the new picture.
    if (width == width_ && height == height_) {
        updateRegion(0, 0, width, height, pixels);
    } else {
        allocate(pixels, width, height);
    }
}

// Returns false and changes nothing when the rectangle is empty or reaches outside the texture, or
// when the context is not current. `pixels` holds just the region's rows, without gaps.
bool Texture2D::updateRegion(int x, int y, int width, int height, const std::uint8_t* pixels) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_) return false;
    if (!gl::isAlive(context_)) return false;
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return true;
}

void Texture2D::setAntiAlias(bool linear) {
    // The choice is recorded even when GL cannot be told of it.
    linear_ = linear;
    if (!gl::isAlive(context_)) return;
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

int Texture2D::maxSide() {
    // Asked once for each context: GL queries are slow on some drivers.
    static std::uint32_t askedFor = 0;
    static int side = 0;
    const std::uint32_t context = gl::currentContext();
    if (context == 0) return 0;
    // Context numbers are not reused, so a context made later always causes a new query.
    if (context != askedFor) {
        GLint value = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &value);
        side = value;
        askedFor = context;
    }
    return side;
}

std::int64_t Texture2D::liveCount() { return liveTextures.load(); }
std::int64_t Texture2D::gpuBytes() { return liveBytes.load(); }

} // namespace eng
