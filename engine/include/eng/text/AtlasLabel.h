// A text drawn from a character atlas: one picture of equal cells in character order from a first character
// (digit strips such as "0123456789", or "0123456789./:" starting at '.'). Every character is one cell wide;
// characters the atlas does not hold are skipped.
#pragma once

#include <eng/scene/Node.h>
#include <eng/text/GlyphBatch.h>

#include <optional>
#include <string>

namespace eng {

class Texture2D;

class AtlasLabel : public Node {
public:
    AtlasLabel();
    ~AtlasLabel() override;
    bool init() override { return false; }
    // The picture through the texture cache (a missing one is reported there and the label shows nothing); cells in
    // its pixels, read left to right, then top to bottom.
    bool init(const std::string& text, const std::string& atlasFile, int cellWidth, int cellHeight, char32_t first);
    static RefPtr<AtlasLabel> create(const std::string& text, const std::string& atlasFile, int cellWidth,
                                     int cellHeight, char32_t first) {
        return make<AtlasLabel>(text, atlasFile, cellWidth, cellHeight, first);
    }

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    Texture2D* getTexture() const { return texture_.get(); }
    // Until set, the blend follows the atlas picture's alpha.
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const std::optional<BlendFunc>& getBlendFunc() const { return blend_; }
    const GlyphBatch& glyphs() const { return glyphs_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    std::string describe() const override { return text_; }

private:
    void rebuild();

    std::string text_, atlasFile_;
    int cellWidth_ = 0, cellHeight_ = 0;
    char32_t first_ = U'0';
    RefPtr<Texture2D> texture_;
    GlyphBatch glyphs_;
    std::optional<BlendFunc> blend_;
};

} // namespace eng
