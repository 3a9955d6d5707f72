// Character-atlas labels: one cell-sized quad per character the atlas holds.
#include <eng/text/AtlasLabel.h>

#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>
#include <eng/text/Utf8.h>

namespace eng {

// Shows text as a single row of fixed-size cells cut from one texture. init stores the cell layout
// and gets the texture, rebuild turns the characters into quads and sets the content size, and
// draw passes those quads on with the node's colour and opacity. setText rebuilds only when the
// text differs.
AtlasLabel::AtlasLabel() = default;
AtlasLabel::~AtlasLabel() = default;

bool AtlasLabel::init(const std::string& text, const std::string& atlasFile, int cellWidth, int cellHeight,
                      char32_t first) {
    // rebuild divides by both sizes, so zero must not get past here.
    if (cellWidth <= 0 || cellHeight <= 0) return false;
    text_ = text;
    atlasFile_ = atlasFile;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    first_ = first;
    setAnchorPoint({0.5f, 0.5f});
    texture_ = TextureCache::instance().get(atlasFile);
    rebuild();
    return true;
}

void AtlasLabel::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void AtlasLabel::rebuild() {
    glyphs_.clear();
    const int columns = texture_ ? texture_->getPixelsWide() / cellWidth_ : 0;
    const int rows = texture_ ? texture_->getPixelsHigh() / cellHeight_ : 0;
    const auto cells = std::size_t(columns) * std::size_t(rows);
    float pen = 0;
    for (char32_t c : utf8::decode(text_)) {
        // Testing for smaller first keeps the unsigned subtraction from wrapping. Without a
        // texture cells is 0, so every character is skipped before the division by columns.
        if (c < first_ || std::size_t(c - first_) >= cells) continue;
        const auto index = int(c - first_);
        // With 10 columns, index 12 lands in column 2 of row 1.
        const int column = index % columns, row = index / columns;
        const Rect source(float(column * cellWidth_), float(row * cellHeight_), float(cellWidth_), float(cellHeight_));
        glyphs_.add(texture_.get(), Rect(pen, 0, float(cellWidth_), float(cellHeight_)), source);
        pen += float(cellWidth_);
    }
    setContentSize({pen, float(cellHeight_)});
}

void AtlasLabel::draw(Renderer& renderer, const AffineTransform& transform) {
    glyphs_.draw(renderer, transform, getDisplayedColor(), getDisplayedOpacity(), blend_ ? &*blend_ : nullptr);
}

} // namespace eng
