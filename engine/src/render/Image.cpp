// Picture decoding into tightly packed RGBA8: PNG through libpng's memory reader, whose failures come back to us
// as text rather than as lines on stderr; other formats (JPEG) through SDL_image.
#include <eng/render/Image.h>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <memory>

namespace eng {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The largest side a GLES 2 device is sure to take is far below this; larger claims are a corrupt header.
constexpr unsigned kMaxSide = 16384;

bool isPng(const std::string& bytes) {
    return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

std::optional<std::vector<std::uint8_t>> decodePng(const std::string& bytes, int& width, int& height,
                                                   std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // On failure the reader frees its state itself and leaves the reason in `message`.
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = png.message;
        return std::nullopt;
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        error = "bad picture size";
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        error = png.message;
        return std::nullopt;
    }
    width = int(png.width);
    height = int(png.height);
    return pixels;
}

} // namespace

std::optional<Image> Image::decode(const std::string& bytes, std::string& error, bool premultiply) {
    if (bytes.empty()) {
        error = "empty file";
        return std::nullopt;
    }
    if (isPng(bytes)) {
        int width = 0, height = 0;
        auto pixels = decodePng(bytes, width, height, error);
        if (!pixels) return std::nullopt;
        Image image = fromRGBA(std::move(*pixels), width, height, false);
        if (premultiply) image.premultiply();
        return image;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SurfacePtr loaded(IMG_Load_RW(rw, 1));
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > int(kMaxSide) || loaded->h > int(kMaxSide)) {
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
