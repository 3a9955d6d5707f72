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
    static RefPtr<Texture2D> createWithRGBA(const std::uint8_t* pixels, int width, int height, bool premultiplied);
    static RefPtr<Texture2D> createWithImage(const Image& image);
    // Replaces the pixels of a texture of the same size (label re-rasterisation).
    void updateRGBA(const std::uint8_t* pixels, int width, int height);

    unsigned getName() const { return name_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    void setAntiAlias(bool linear);
    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }
    std::size_t byteSize() const { return std::size_t(width_) * height_ * 4; }

    static std::int64_t liveCount();

private:
    Texture2D() = default;
    unsigned name_ = 0;
    int width_ = 0, height_ = 0;
    bool premultiplied_ = true;
    std::string path_;
};

} // namespace eng
