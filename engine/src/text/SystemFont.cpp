// TrueType fonts through SDL_ttf: shared per (file, pixel size), with cached advances for line breaking, and the
// library's fallback fonts for the characters a file lacks.
#include <eng/text/SystemFont.h>

#include <eng/base/Log.h>
#include <eng/text/FontLibrary.h>
#include <eng/text/Utf8.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace eng {
namespace {

bool ensureTtf() {
    static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

std::map<std::pair<std::string, int>, std::shared_ptr<SystemFont>>& fontCache() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<SystemFont>> cache;
    return cache;
}

std::set<std::string>& failedFiles() {
    static std::set<std::string> files;
    return files;
}

// Characters that only steer their neighbours: emoji and text presentation selectors, joiners, the byte-order mark.
bool drawsNothing(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || (c >= 0xE0100 && c <= 0xE01EF);
}

} // namespace

struct SystemFont::Impl {
    TTF_Font* font = nullptr;
    std::string path;
    mutable std::unordered_map<char32_t, float> advances;
    mutable std::unordered_map<char32_t, const SystemFont*> owners;
    // Opened at the first character this file lacks; held so that they live as long as this font.
    mutable std::vector<std::shared_ptr<SystemFont>> fallbacks;
    mutable bool fallbacksOpened = false;
    ~Impl() {
        if (font) TTF_CloseFont(font);
    }
};

struct SystemFont::Run {
    const SystemFont* font;
    std::string utf8;
};

SystemFont::SystemFont(std::unique_ptr<Impl> impl, int pixelSize) : impl_(std::move(impl)), pixelSize_(pixelSize) {}
SystemFont::~SystemFont() = default;

std::shared_ptr<SystemFont> SystemFont::get(const std::string& path, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    auto& cache = fontCache();
    const auto key = std::make_pair(path, pixelSize);
    if (const auto it = cache.find(key); it != cache.end()) return it->second;

    // A file that failed stays failed until dropCache: reported once, and not reopened by every relayout.
    std::set<std::string>& failed = failedFiles();
    if (failed.count(path)) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    if (ensureTtf()) impl->font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!impl->font) {
        failed.insert(path);
        reportMissingResource("font", path, std::string("not a readable font: ") + TTF_GetError());
        return nullptr;
    }
    // Kerning from the font's tables; hinting kept light so that small Chinese text stays even.
    TTF_SetFontKerning(impl->font, 1);
    TTF_SetFontHinting(impl->font, TTF_HINTING_LIGHT);
    std::shared_ptr<SystemFont> font(new SystemFont(std::move(impl), pixelSize));
    cache.emplace(key, font);
    return font;
}

void SystemFont::dropCache() {
    fontCache().clear();
    failedFiles().clear();
}

float SystemFont::lineHeight() const { return float(TTF_FontLineSkip(impl_->font)); }

bool SystemFont::hasGlyph(char32_t c) const { return TTF_GlyphIsProvided32(impl_->font, Uint32(c)) != 0; }

const SystemFont& SystemFont::fontFor(char32_t c) const {
    if (c < 0x80) return *this;
    // Each character is looked up once: the answer, this font or a fallback, is kept.
    if (const auto known = impl_->owners.find(c); known != impl_->owners.end()) return *known->second;
    const SystemFont* owner = this;
    if (!hasGlyph(c)) {
        if (!impl_->fallbacksOpened) {
            impl_->fallbacksOpened = true;
            const int size = int(std::lround(float(pixelSize_) * kFallbackScale));
            for (const std::string& path : FontLibrary::instance().fallbackPaths())
                if (path != impl_->path)
                    if (std::shared_ptr<SystemFont> font = get(path, size)) impl_->fallbacks.push_back(font);
        }
        for (const std::shared_ptr<SystemFont>& font : impl_->fallbacks)
            if (font->hasGlyph(c)) {
                owner = font.get();
                break;
            }
    }
    impl_->owners.emplace(c, owner);
    return *owner;
}

float SystemFont::advance(char32_t c) const {
    if (const auto known = impl_->advances.find(c); known != impl_->advances.end()) return known->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
    if (drawsNothing(c) || TTF_GlyphMetrics32(fontFor(c).impl_->font, Uint32(c), &minX, &maxX, &minY, &maxY, &adv) != 0)
        adv = 0;
    impl_->advances.emplace(c, float(adv));
    return float(adv);
}

float SystemFont::kerning(char32_t left, char32_t right) const {
    const SystemFont& owner = fontFor(left);
    if (&owner != &fontFor(right)) return 0;
    return float(TTF_GetFontKerningSizeGlyphs32(owner.impl_->font, Uint32(left), Uint32(right)));
}

std::vector<SystemFont::Run> SystemFont::runs(std::u32string_view text) const {
    std::vector<Run> out;
    for (char32_t c : text) {
        if (drawsNothing(c)) continue;
        const SystemFont* owner = &fontFor(c);
        if (out.empty() || out.back().font != owner) out.push_back({owner, {}});
        out.back().utf8 += utf8::encode(std::u32string_view(&c, 1));
    }
    return out;
}

float SystemFont::ownWidth(const std::string& utf8) const {
    int w = 0, h = 0;
    if (utf8.empty() || TTF_SizeUTF8(impl_->font, utf8.c_str(), &w, &h) != 0) return 0;
    return float(w);
}

float SystemFont::width(std::u32string_view line) const {
    float total = 0;
    for (const Run& run : runs(line)) total += run.font->ownWidth(run.utf8);
    return total;
}

float SystemFont::measure(std::string_view utf8) const { return width(utf8::decode(utf8)); }

void SystemFont::drawLine(std::string_view utf8, int x, int y, TextCanvas& canvas) const {
    float pen = float(x);
    const int height = TTF_FontHeight(impl_->font);
    for (const Run& run : runs(utf8::decode(utf8))) {
        // Each piece centred on this font's line, whatever the height of the font that draws it.
        run.font->drawOwn(run.utf8, int(std::lround(pen)), y + (height - TTF_FontHeight(run.font->impl_->font)) / 2,
                          canvas);
        pen += run.font->ownWidth(run.utf8);
    }
}

void SystemFont::drawOwn(const std::string& text, int x, int y, TextCanvas& canvas) const {
    if (text.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(impl_->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return;
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        const int cy = y + row;
        if (cy < 0 || cy >= canvas.height) continue;
        const auto* src =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + row * surface->pitch);
        for (int col = 0; col < surface->w; ++col) {
            const int cx = x + col;
            if (cx < 0 || cx >= canvas.width) continue;
            const auto alpha = std::uint8_t(src[col] >> 24);
            std::uint8_t* dst = &canvas.rgba[(std::size_t(cy) * canvas.width + cx) * 4];
            // Lines may touch where descenders meet ascenders: keep the stronger coverage.
            const std::uint8_t a = std::max(dst[3], alpha);
            dst[0] = dst[1] = dst[2] = dst[3] = a;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
}

} // namespace eng
