// A TrueType font file opened at one pixel size: the metrics that line breaking needs and the rasterising of one
// line of text into an alpha canvas. Opened once per (file, size) and shared by every label that uses it. A character
// the file lacks is measured and drawn with the first fallback font of the font library that has it, centred on the
// same line; characters that only steer other characters (variation selectors, joiners) take no room and draw
// nothing.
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
    // The fallback fonts draw their pictographs smaller within the em than the Chinese font its ideographs: they are
    // opened this much larger, so that an emoji stands as tall as the characters around it.
    static constexpr float kFallbackScale = 1.2f;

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
    // Whether the file itself has a glyph for the character (a fallback font may still draw it).
    bool hasGlyph(char32_t c) const;
    // The font that draws the character: this one, or the fallback that has it when this one lacks it (this one
    // again when none has it, so that the loss shows).
    const SystemFont& fontFor(char32_t c) const;
    // The width of a line as it is drawn (shaping and kerning included), so that aligned lines sit where the
    // layout put them.
    float width(std::u32string_view line) const override;
    float measure(std::string_view utf8) const;
    // Draws one line in white with its top-left corner at (x, y); what falls outside the canvas is cut.
    void drawLine(std::string_view utf8, int x, int y, TextCanvas& canvas) const;

private:
    struct Impl;
    struct Run;
    SystemFont(std::unique_ptr<Impl> impl, int pixelSize);
    // The text cut into pieces each drawn by one font, without the characters that draw nothing.
    std::vector<Run> runs(std::u32string_view text) const;
    float ownWidth(const std::string& utf8) const;
    void drawOwn(const std::string& utf8, int x, int y, TextCanvas& canvas) const;
    std::unique_ptr<Impl> impl_;
    int pixelSize_;
};

} // namespace eng
