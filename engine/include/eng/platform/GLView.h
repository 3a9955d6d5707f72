// The drawing surface: window (or offscreen) size in pixels, the design resolution and how it is fitted. Under
// either policy the whole frame is design space from (0, 0): screens lay themselves out on the visible size, which
// is the design size, from a visible origin of (0, 0).
#pragma once

#include <eng/base/Geometry.h>

#include <string>

namespace eng {

// The design size until a view sets its own.
inline constexpr Size kDefaultDesignSize{800, 450};

enum class ResolutionPolicy {
    // The design width fills the frame width at one scale for both axes; the design height becomes the frame's
    // height in design units (more than asked for on a taller frame, less on a wider one).
    FixedWidth,
    // The asked-for design size stretched to the frame, each axis at its own scale.
    ExactFit,
};

class GLView {
public:
    virtual ~GLView() = default;

    virtual Size getFrameSize() const = 0; // pixels
    virtual void swapBuffers() = 0;
    virtual bool isOpenGLReady() const = 0;
    // Shows or hides the on-screen keyboard / text input for edit boxes.
    virtual void setIMEKeyboardState(bool open) = 0;
    virtual void end() = 0;

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size in effect: under FixedWidth its height follows the frame's shape.
    Size getDesignResolutionSize() const { return designSize_; }
    // The size given to setDesignResolutionSize.
    Size getRequestedDesignSize() const { return requestedSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Called by the platform when the frame size changes.
    void frameSizeChanged();
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Part of the design space that is on screen: all of it.
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // The pixels (origin bottom-left) that the design rectangle covers: the whole frame.
    Rect getViewport() const { return viewport_; }
    // Window pixel (origin top-left) to design units (origin bottom-left).
    Vec2 convertToDesign(Vec2 pixel) const;

    // Fit to the width, unless the frame is wider than the design (height / width below the design's), where
    // fitting the width would leave less height than the screens are laid out for: then stretch. Equal ratios fit
    // the width.
    static ResolutionPolicy widthOrStretch(Size frame, Size design);

private:
    void updateDesignResolution();
    Size requestedSize_ = kDefaultDesignSize;
    Size designSize_ = kDefaultDesignSize;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_;
};

} // namespace eng
