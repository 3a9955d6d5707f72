// A decoded picture in memory: RGBA8 pixels, top row first. Decoding needs no GL context, so the texture cache's
// worker thread decodes and the main thread uploads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Image {
public:
    // PNG or JPEG bytes. Straight alpha is multiplied into the colour unless `premultiply` is false.
    // Nothing (and the decoder's reason in `error`) when the bytes are no picture.
    static std::optional<Image> decode(const std::string& bytes, std::string& error, bool premultiply = true);
    static Image fromRGBA(std::vector<std::uint8_t> pixels, int width, int height, bool premultiplied);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* data() const { return pixels_.data(); }
    bool isPremultiplied() const { return premultiplied_; }
    std::size_t byteSize() const { return pixels_.size(); }
    // Multiplies colour by alpha (once; a premultiplied image is left alone).
    void premultiply();

private:
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    bool premultiplied_ = false;
};

} // namespace eng
