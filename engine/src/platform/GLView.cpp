// Fitting the design resolution to the frame: scales, the design size in effect, and pixel-to-design conversion.
#include <eng/platform/GLView.h>

namespace eng {

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    requestedSize_ = designSize_ = {width, height};
    policy_ = policy;
    updateDesignResolution();
}

void GLView::frameSizeChanged() { updateDesignResolution(); }

void GLView::updateDesignResolution() {
    const Size frame = getFrameSize();
    if (frame.width <= 0 || frame.height <= 0) return;
    scaleX_ = frame.width / requestedSize_.width;
    switch (policy_) {
    case ResolutionPolicy::FixedWidth:
        scaleY_ = scaleX_;
        // Not rounded up: 1920 × 1080 must come out at 450 exactly, not 451.
        designSize_ = {requestedSize_.width, frame.height / scaleY_};
        break;
    case ResolutionPolicy::ExactFit:
        scaleY_ = frame.height / requestedSize_.height;
        designSize_ = requestedSize_;
        break;
    }
    viewport_ = Rect(0, 0, frame.width, frame.height);
}

Vec2 GLView::convertToDesign(Vec2 pixel) const {
    const Size frame = getFrameSize();
    return {pixel.x / scaleX_, (frame.height - pixel.y) / scaleY_};
}

ResolutionPolicy GLView::widthOrStretch(Size frame, Size design) {
    // Cross-multiplied so that 1280 × 720 against 800 × 450 compares equal exactly.
    return frame.height * design.width < design.height * frame.width ? ResolutionPolicy::ExactFit
                                                                     : ResolutionPolicy::FixedWidth;
}

} // namespace eng
