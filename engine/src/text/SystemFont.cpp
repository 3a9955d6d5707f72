// TrueType fonts through SDL_ttf: shared per (file, pixel size), with cached advances for line breaking.
#include <eng/text/SystemFont.h>

#include <eng/base/Log.h>
#include <eng/text/Utf8.h>

#include <SDL_ttf.h>

#include <algorithm>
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

} // namespace

struct SystemFont::Impl {
    TTF_Font* font = nullptr;
    mutable std::unordered_map<char32_t, float> advances;
    ~Impl() {
        if (font) TTF_CloseFont(font);
    }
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

float SystemFont::advance(char32_t c) const {
    const auto it = impl_->advances.find(c);
    if (it != impl_->advances.end()) return it->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
    if (TTF_GlyphMetrics32(impl_->font, Uint32(c), &minX, &maxX, &minY, &maxY, &adv) != 0) adv = 0;
    impl_->advances.emplace(c, float(adv));
    return float(adv);
}

float SystemFont::kerning(char32_t left, char32_t right) const {
    return float(TTF_GetFontKerningSizeGlyphs32(impl_->font, Uint32(left), Uint32(right)));
}

bool SystemFont::hasGlyph(char32_t c) const { return TTF_GlyphIsProvided32(impl_->font, Uint32(c)) != 0; }

float SystemFont::width(std::u32string_view line) const { return measure(utf8::encode(line)); }

float SystemFont::measure(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    const std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(impl_->font, text.c_str(), &w, &h) != 0) return 0;
    return float(w);
}

void SystemFont::drawLine(std::string_view utf8, int x, int y, TextCanvas& canvas) const {
    if (utf8.empty()) return;
    const std::string text(utf8);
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
