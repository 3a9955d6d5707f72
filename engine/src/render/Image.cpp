// Picture decoding through SDL_image into tightly packed RGBA8.
#include <eng/render/Image.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace eng {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The largest side a GLES 2 device is sure to take is far below this; larger claims are a corrupt header.
constexpr int kMaxSide = 16384;

} // namespace

std::optional<Image> Image::decode(const std::string& bytes, std::string& error, bool premultiply) {
    if (bytes.empty()) {
        error = "empty file";
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SurfacePtr loaded(IMG_Load_RW(rw, 1));
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxSide || loaded->h > kMaxSide) {
        error = "bad picture size";
        return std::nullopt;
    }
    // ABGR8888 is R, G, B, A in memory order on a little-endian machine, which is what GL_RGBA reads.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image;
    image.width_ = rgba->w;
    image.height_ = rgba->h;
    const std::size_t rowBytes = std::size_t(rgba->w) * 4;
    image.pixels_.resize(rowBytes * std::size_t(rgba->h));
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixels_.data() + rowBytes * std::size_t(y),
                    source + std::size_t(rgba->pitch) * std::size_t(y), rowBytes);
    if (premultiply) image.premultiply();
    return image;
}

Image Image::fromRGBA(std::vector<std::uint8_t> pixels, int width, int height, bool premultiplied) {
    Image image;
    image.pixels_ = std::move(pixels);
    image.width_ = width;
    image.height_ = height;
    image.premultiplied_ = premultiplied;
    return image;
}

void Image::premultiply() {
    if (premultiplied_) return;
    for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        const unsigned a = pixels_[i + 3];
        for (std::size_t c = 0; c < 3; ++c) pixels_[i + c] = std::uint8_t((pixels_[i + c] * a + 127) / 255);
    }
    premultiplied_ = true;
}

} // namespace eng
