// A text drawn from a bitmap font (.fnt with its page pictures): one quad per glyph, batched per page, wrapped to a
// width and aligned with the same rules as system-font text, with the font's kerning and line height. A glyph the
// font lacks is skipped; a missing or broken font is reported once and the label shows nothing.
#pragma once

#include <eng/scene/Node.h>
#include <eng/text/GlyphBatch.h>
#include <eng/text/TextLayout.h>

#include <memory>
#include <string>

namespace eng {

class BMFontConfiguration;

class BitmapLabel : public Node {
public:
    BitmapLabel();
    ~BitmapLabel() override;
    bool init() override { return init("", ""); }
    // `width` 0: one line per line feed.
    bool init(const std::string& text, const std::string& fontFile, float width = 0,
              TextHAlignment alignment = TextHAlignment::Left);
    static RefPtr<BitmapLabel> create(const std::string& text, const std::string& fontFile, float width = 0,
                                      TextHAlignment alignment = TextHAlignment::Left) {
        return make<BitmapLabel>(text, fontFile, width, alignment);
    }

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    void setWidth(float width);
    float getWidth() const { return width_; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return alignment_; }

    // Whether the font and its pages were read.
    bool hasFont() const { return font_ != nullptr; }
    std::size_t getLineCount() const { return lineCount_; }
    const GlyphBatch& glyphs() const { return glyphs_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    std::string describe() const override { return text_; }

    // Forgets the parsed fonts (their page textures stay in the texture cache); between tests.
    static void dropFontCache();

    // A parsed font with its page textures, shared by every label in that font.
    struct LoadedFont;

private:
    // Sets a property that shapes the text and rebuilds the glyphs when it really changed.
    template <class T>
    void change(T& field, const T& value);
    void rebuild();

    std::string text_, fontFile_;
    float width_ = 0;
    TextHAlignment alignment_ = TextHAlignment::Left;
    std::shared_ptr<const LoadedFont> font_;
    GlyphBatch glyphs_;
    std::size_t lineCount_ = 0;
};

} // namespace eng
