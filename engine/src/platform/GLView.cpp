// Fitting the design resolution to the frame: scales, visible area, viewport and pixel-to-design conversion.
#include <eng/platform/GLView.h>

namespace eng {

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = {width, height};
    policy_ = policy;
    updateDesignResolution();
}

void GLView::frameSizeChanged() { updateDesignResolution(); }

void GLView::updateDesignResolution() {
    const Size frame = getFrameSize();
    if (frame.width <= 0 || frame.height <= 0) return;
    switch (policy_) {
    case ResolutionPolicy::FixedWidth:
        scaleX_ = scaleY_ = frame.width / designSize_.width;
        break;
    case ResolutionPolicy::ExactFit:
        scaleX_ = frame.width / designSize_.width;
        scaleY_ = frame.height / designSize_.height;
        break;
    }
    const float w = designSize_.width * scaleX_, h = designSize_.height * scaleY_;
    viewport_ = Rect((frame.width - w) / 2, (frame.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::ExactFit) return designSize_;
    const Size frame = getFrameSize();
    if (frame.height <= 0) return designSize_;
    return {designSize_.width, frame.height / scaleY_};
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::ExactFit) return {};
    return {0, (designSize_.height - getVisibleSize().height) / 2};
}

Vec2 GLView::convertToDesign(Vec2 pixel) const {
    const Size frame = getFrameSize();
    return {(pixel.x - viewport_.origin.x) / scaleX_, (frame.height - pixel.y - viewport_.origin.y) / scaleY_};
}

ResolutionPolicy GLView::widthOrStretch(Size frame, Size design) {
    // Cross-multiplied so that 1280 × 720 against 800 × 450 compares equal exactly.
    return frame.height * design.width < design.height * frame.width ? ResolutionPolicy::ExactFit
                                                                     : ResolutionPolicy::FixedWidth;
}

} // namespace eng
