// Bitmap-font labels: fonts parsed once per file, glyph quads rebuilt when the text or the layout changes.
#include <eng/text/BitmapLabel.h>

#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>
#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/text/BMFontConfiguration.h>
#include <eng/text/Utf8.h>

#include <map>

namespace eng {

struct BitmapLabel::LoadedFont : GlyphMetrics {
    BMFontConfiguration config;
    std::map<int, RefPtr<Texture2D>> pages;

    // Glyphs the font lacks take no room, so that the text closes up around them.
    float advance(char32_t c) const override {
        const BMFontGlyph* glyph = config.glyph(c);
        return glyph ? glyph->xAdvance : 0;
    }
    float kerning(char32_t left, char32_t right) const override { return config.kerning(left, right); }
};

namespace {

using Font = BitmapLabel::LoadedFont;

// Failures are remembered as null so that a broken font is reported once, not by every label that names it.
// Emptied when the director resets, since the page textures belong to the GL context of that run.
std::map<std::string, std::shared_ptr<const Font>>& fontTable() {
    static std::map<std::string, std::shared_ptr<const Font>> fonts;
    static const bool hooked = [] {
        Director::instance().addResetHook([] { fonts.clear(); });
        return true;
    }();
    (void)hooked;
    return fonts;
}

std::shared_ptr<const Font> loadFont(const std::string& fontFile) {
    if (fontFile.empty()) return nullptr;
    auto& fonts = fontTable();
    if (const auto it = fonts.find(fontFile); it != fonts.end()) return it->second;
    std::shared_ptr<const Font>& slot = fonts[fontFile];

    const std::string path = FileUtils::instance().fullPathForFilename(fontFile);
    const std::optional<std::string> text = path.empty() ? std::nullopt : FileUtils::instance().getDataFromFile(path);
    if (!text) {
        reportMissingResource("bitmap font", fontFile, "no such file");
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    std::string error;
    std::optional<BMFontConfiguration> config = BMFontConfiguration::parse(*text, error);
    if (!config) {
        reportMissingResource("bitmap font", fontFile, "unreadable: " + error);
        return nullptr;
    }
    font->config = std::move(*config);
    for (const auto& [id, picture] : font->config.pages) {
        RefPtr<Texture2D> page = TextureCache::instance().get(FileUtils::fullPathFromRelativeFile(picture, path));
        if (!page) return nullptr; // the texture cache has reported the picture
        font->pages[id] = page;
    }
    slot = font;
    return font;
}

} // namespace

void BitmapLabel::dropFontCache() { fontTable().clear(); }

BitmapLabel::BitmapLabel() = default;
BitmapLabel::~BitmapLabel() = default;

bool BitmapLabel::init(const std::string& text, const std::string& fontFile, float width, TextHAlignment alignment) {
    text_ = text;
    fontFile_ = fontFile;
    width_ = width;
    alignment_ = alignment;
    setAnchorPoint({0.5f, 0.5f});
    font_ = loadFont(fontFile_);
    rebuild();
    return true;
}

template <class T>
void BitmapLabel::change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    rebuild();
}

void BitmapLabel::setText(const std::string& text) { change(text_, text); }
void BitmapLabel::setWidth(float width) { change(width_, width); }
void BitmapLabel::setAlignment(TextHAlignment alignment) { change(alignment_, alignment); }

void BitmapLabel::setFontFile(const std::string& fontFile) {
    if (fontFile == fontFile_) return;
    fontFile_ = fontFile;
    font_ = loadFont(fontFile_);
    rebuild();
}

// Glyph quads in node space: lines go down from the top of the box, each glyph hangs from its line's top by the
// font's y offset.
void BitmapLabel::rebuild() {
    glyphs_.clear();
    lineCount_ = 0;
    if (!font_) {
        setContentSize({});
        return;
    }
    const BMFontConfiguration& config = font_->config;
    const TextBlock block = text::layoutBlock(utf8::decode(text_), *font_, config.lineHeight, Size(width_, 0),
                                              alignment_, TextVAlignment::Top);
    lineCount_ = block.lines.size();
    setContentSize({block.width, block.height});
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const std::u32string& line = block.lines[i].text;
        float pen = block.origins[i].x;
        const float top = block.height - block.origins[i].y;
        for (std::size_t k = 0; k < line.size(); ++k) {
            const BMFontGlyph* glyph = config.glyph(line[k]);
            if (!glyph) continue;
            if (k > 0) pen += config.kerning(line[k - 1], line[k]);
            const auto page = font_->pages.find(glyph->page);
            if (glyph->rect.size.width > 0 && glyph->rect.size.height > 0 && page != font_->pages.end()) {
                const float y = top - glyph->offset.y - glyph->rect.size.height;
                glyphs_.add(page->second.get(),
                            Rect(pen + glyph->offset.x, y, glyph->rect.size.width, glyph->rect.size.height),
                            glyph->rect);
            }
            pen += glyph->xAdvance;
        }
    }
}

void BitmapLabel::draw(Renderer& renderer, const AffineTransform& transform) {
    glyphs_.draw(renderer, transform, getDisplayedColor(), getDisplayedOpacity());
}

} // namespace eng
