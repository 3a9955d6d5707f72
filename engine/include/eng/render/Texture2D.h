// A GL texture with its pixel size. Textures are shared through the texture cache and counted like nodes.
#pragma once

#include <eng/base/Geometry.h>
#include <eng/base/Ref.h>

#include <cstdint>
#include <string>

namespace eng {

class Image;

class Texture2D : public Ref {
public:
    ~Texture2D() override;
    // RGBA8 pixels, top row first. Premultiplied says whether colour is already multiplied by alpha.
    // Null without a current GL context, with a size of zero or with a side past maxSide().
    static RefPtr<Texture2D> createWithRGBA(const std::uint8_t* pixels, int width, int height, bool premultiplied);
    static RefPtr<Texture2D> createWithImage(const Image& image);
    // Replaces all pixels (label re-rasterisation); a new size reallocates the texture.
    void updateRGBA(const std::uint8_t* pixels, int width, int height);
    // Replaces the rectangle (x, y from the top-left, in pixels) with `pixels`, `width` × `height`, top row first.
    // A rectangle reaching outside the texture is refused.
    bool updateRegion(int x, int y, int width, int height, const std::uint8_t* pixels);

    unsigned getName() const { return name_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // One pixel is one design unit.
    Size getContentSize() const { return {float(width_), float(height_)}; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    // Linear filtering (the default) or nearest.
    void setAntiAlias(bool linear);
    bool isAntiAlias() const { return linear_; }
    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }
    std::size_t byteSize() const { return std::size_t(width_) * height_ * 4; }

    // The longest side a texture may have in the current GL context; 0 without one.
    static int maxSide();

    static std::int64_t liveCount();
    // Bytes of GPU memory held by every live texture.
    static std::int64_t gpuBytes();

private:
    Texture2D() = default;
    void allocate(const std::uint8_t* pixels, int width, int height);
    unsigned name_ = 0;
    int width_ = 0, height_ = 0;
    bool premultiplied_ = true;
    bool linear_ = true;
    std::uint32_t context_ = 0; // the GL context the texture lives in
    std::string path_;
};

} // namespace eng
