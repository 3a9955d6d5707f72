// A text in a system (TrueType) font: wrapped to a width, aligned in a box, tinted by the node's colour and drawn
// as one textured quad. The size follows the text at once (callers lay out from it); the picture is made only when
// the label is drawn after a change, so an unchanged label costs no rasterising.
#pragma once

#include <eng/scene/Node.h>
#include <eng/text/GlyphBatch.h>
#include <eng/text/TextLayout.h>

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class SystemFont;
class Texture2D;

class Label : public Node {
public:
    // The font every label uses unless told otherwise; it maps to the default Chinese font.
    static constexpr const char* kDefaultFontName = "Arial";
    static constexpr float kDefaultFontSize = 20;

    Label();
    ~Label() override;
    bool init() override { return init("", kDefaultFontName, kDefaultFontSize); }
    // `dimensions`: width 0 keeps each paragraph on one line; height 0 makes the box as tall as the lines, otherwise
    // lines past the box are cut off. Font size in design units.
    bool init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions = {},
              TextHAlignment horizontal = TextHAlignment::Left, TextVAlignment vertical = TextVAlignment::Top);
    static RefPtr<Label> create(const std::string& text, const std::string& fontName = kDefaultFontName,
                                float fontSize = kDefaultFontSize, const Size& dimensions = {},
                                TextHAlignment horizontal = TextHAlignment::Left,
                                TextVAlignment vertical = TextVAlignment::Top) {
        return make<Label>(text, fontName, fontSize, dimensions, horizontal, vertical);
    }

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return horizontal_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vertical_; }

    // The laid-out lines in design units (origins from the box's top-left corner, y down).
    std::size_t getLineCount() const { return lines_.size(); }
    const std::vector<TextLine>& getLines() const { return lines_; }
    float getLineHeight() const { return lineHeight_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    std::string describe() const override { return text_; }

    // The picture of the text once drawn; null before the first draw and for a label with nothing to show.
    Texture2D* getTexture() const { return texture_.get(); }
    // How often this label, and all labels together, made their picture.
    unsigned getRasterizationCount() const { return rasterizations_; }
    static std::uint64_t totalRasterizations();

private:
    template <class T>
    void change(T& field, const T& value);
    float pixelScale() const;
    void relayout();
    void rasterize();

    std::string text_;
    std::string fontName_ = kDefaultFontName;
    float fontSize_ = kDefaultFontSize;
    Size dimensions_;
    TextHAlignment horizontal_ = TextHAlignment::Left;
    TextVAlignment vertical_ = TextVAlignment::Top;

    // Layout in texture pixels, made at `scale_` pixels per design unit.
    std::shared_ptr<SystemFont> font_;
    float scale_ = 1;
    TextBlock block_;
    std::vector<TextLine> lines_; // in design units
    float lineHeight_ = 0;

    RefPtr<Texture2D> texture_;
    GlyphBatch quad_;
    bool pictureStale_ = true;
    unsigned rasterizations_ = 0;
};

} // namespace eng
