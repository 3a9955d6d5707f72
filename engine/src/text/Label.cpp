// System-font labels: eager layout for the size, lazy rasterising for the picture.
#include <eng/text/Label.h>

#include <eng/platform/GLView.h>
#include <eng/render/Texture2D.h>
#include <eng/scene/Director.h>
#include <eng/text/FontLibrary.h>
#include <eng/text/SystemFont.h>
#include <eng/text/Utf8.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

std::uint64_t gTotalRasterizations = 0;

// Beyond this a texture may not be accepted by the GPU; a longer one-line text is cut at the edge.
constexpr int kMaxTextureSide = 4096;
constexpr float kMaxPixelScale = 4;

} // namespace

Label::Label() = default;
Label::~Label() = default;

std::uint64_t Label::totalRasterizations() { return gTotalRasterizations; }

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                 TextHAlignment horizontal, TextVAlignment vertical) {
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    horizontal_ = horizontal;
    vertical_ = vertical;
    setAnchorPoint({0.5f, 0.5f});
    relayout();
    return true;
}

// Every property that shapes the text lays it out again when, and only when, it really changes.
template <class T>
void Label::change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    relayout();
}

void Label::setText(const std::string& text) { change(text_, text); }
void Label::setFontName(const std::string& name) { change(fontName_, name); }
void Label::setFontSize(float size) { change(fontSize_, size); }
void Label::setDimensions(const Size& dimensions) { change(dimensions_, dimensions); }
void Label::setHorizontalAlignment(TextHAlignment alignment) { change(horizontal_, alignment); }
void Label::setVerticalAlignment(TextVAlignment alignment) { change(vertical_, alignment); }

// Pixels per design unit of the screen, so that text stays sharp on a window larger than the design size.
float Label::pixelScale() const {
    const GLView* view = Director::instance().getOpenGLView();
    const float scale = view ? view->getScaleX() : 1;
    return std::isfinite(scale) ? std::clamp(scale, 1.0f, kMaxPixelScale) : 1;
}

void Label::relayout() {
    pictureStale_ = true;
    scale_ = pixelScale();
    const std::string path = FontLibrary::instance().resolve(fontName_);
    font_ = path.empty() ? nullptr : SystemFont::get(path, int(std::lround(fontSize_ * scale_)));
    if (!font_) {
        block_ = {};
        lines_.clear();
        lineHeight_ = 0;
        setContentSize(dimensions_);
        return;
    }
    block_ = text::layoutBlock(utf8::decode(text_), *font_, font_->lineHeight(), dimensions_ * scale_, horizontal_,
                               vertical_);
    lines_ = block_.lines;
    for (TextLine& line : lines_) line.width /= scale_;
    lineHeight_ = block_.lineHeight / scale_;
    setContentSize({block_.width / scale_, block_.height / scale_});
}

void Label::rasterize() {
    pictureStale_ = false;
    quad_.clear();
    const int width = std::min(int(std::ceil(block_.width)), kMaxTextureSide);
    const int height = std::min(int(std::ceil(block_.height)), kMaxTextureSide);
    const bool blank =
        std::all_of(block_.lines.begin(), block_.lines.end(), [](const TextLine& l) { return l.text.empty(); });
    if (!font_ || width <= 0 || height <= 0 || blank) {
        texture_ = nullptr;
        return;
    }
    TextCanvas canvas(width, height);
    for (std::size_t i = 0; i < block_.lines.size(); ++i) {
        const Vec2 origin = block_.origins[i];
        font_->drawLine(utf8::encode(block_.lines[i].text), int(std::lround(origin.x)), int(std::lround(origin.y)),
                        canvas);
    }
    if (texture_ && texture_->getPixelsWide() == width && texture_->getPixelsHigh() == height)
        texture_->updateRGBA(canvas.rgba.data(), width, height);
    else
        texture_ = Texture2D::createWithRGBA(canvas.rgba.data(), width, height, true);
    ++rasterizations_;
    ++gTotalRasterizations;
    // One texture pixel for each screen pixel, the picture hanging from the top of the box and cut at its bottom,
    // so that a box of fractional height shows nothing below itself.
    const Size box = getContentSize();
    const float shownWidth = std::min(box.width, float(width) / scale_);
    const float shownHeight = std::min(box.height, float(height) / scale_);
    quad_.add(texture_.get(), Rect(0, box.height - shownHeight, shownWidth, shownHeight),
              Rect(0, 0, shownWidth * scale_, shownHeight * scale_));
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    if (pixelScale() != scale_) relayout();
    if (pictureStale_) rasterize();
    quad_.draw(renderer, transform, getDisplayedColor(), getDisplayedOpacity());
}

} // namespace eng
