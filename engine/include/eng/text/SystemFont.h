// A TrueType font file opened at one pixel size: the metrics that line breaking needs and the rasterising of one
// line of text into an alpha canvas. Opened once per (file, size) and shared by every label that uses it.
#pragma once

#include <eng/text/TextLayout.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// White text on transparent, RGBA with premultiplied alpha (every channel equals the coverage), top row first.
struct TextCanvas {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    TextCanvas(int w, int h) : width(w), height(h), rgba(std::size_t(w) * h * 4, 0) {}
    std::uint8_t alphaAt(int x, int y) const { return rgba[(std::size_t(y) * width + x) * 4 + 3]; }
};

class SystemFont : public GlyphMetrics {
public:
    // Null when the file cannot be opened as a font; the failure is reported once per file.
    static std::shared_ptr<SystemFont> get(const std::string& path, int pixelSize);
    // Closes every shared font (between tests, at shutdown); fonts still held by labels stay open.
    static void dropCache();

    ~SystemFont() override;
    SystemFont(const SystemFont&) = delete;
    SystemFont& operator=(const SystemFont&) = delete;

    int pixelSize() const { return pixelSize_; }
    float lineHeight() const; // distance between the tops of two lines
    float advance(char32_t c) const override;
    float kerning(char32_t left, char32_t right) const override;
    bool hasGlyph(char32_t c) const;
    // The width of a line as it is drawn (shaping and kerning included), so that aligned lines sit where the
    // layout put them.
    float width(std::u32string_view line) const override;
    float measure(std::string_view utf8) const;
    // Draws one line in white with its top-left corner at (x, y); what falls outside the canvas is cut.
    void drawLine(std::string_view utf8, int x, int y, TextCanvas& canvas) const;

private:
    struct Impl;
    SystemFont(std::unique_ptr<Impl> impl, int pixelSize);
    std::unique_ptr<Impl> impl_;
    int pixelSize_;
};

} // namespace eng
