// The drawing surface: window (or offscreen) size in pixels, the design resolution and how it is fitted.
#pragma once

#include <eng/base/Geometry.h>

#include <string>

namespace eng {

// The design size until a view sets its own.
inline constexpr Size kDefaultDesignSize{800, 450};

enum class ResolutionPolicy {
    FixedWidth, // design width fills the frame width; the visible height follows the aspect ratio
    ExactFit,   // stretched to fill both directions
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
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Called by the platform when the frame size changes.
    void frameSizeChanged();
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Part of the design space that is on screen.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // The pixels (origin bottom-left) that the design rectangle covers. With FixedWidth it reaches past the top and
    // bottom of a frame wider than the design, and leaves bands above and below on a taller one (which the visible
    // area takes in). Drawing maps the visible design area onto the whole frame.
    Rect getViewport() const { return viewport_; }
    // Window pixel (origin top-left) to design units (origin bottom-left).
    Vec2 convertToDesign(Vec2 pixel) const;

    // Fit to the width, unless the frame is wider than the design (height / width below the design's), where
    // fitting the width would cut the design's top and bottom off: then stretch. Equal ratios fit the width.
    static ResolutionPolicy widthOrStretch(Size frame, Size design);

private:
    void updateDesignResolution();
    Size designSize_ = kDefaultDesignSize;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_;
};

} // namespace eng
