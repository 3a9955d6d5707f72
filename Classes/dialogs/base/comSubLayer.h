// The standard modal sub-dialog of the lobby and the game tables: a dark backing over the whole window that swallows
// every touch, a stretched wooden frame a little below the middle, a close button on the frame's top-right corner
// and, when the dialog asks for one, a title on the frame's top edge. A derived dialog builds its content on the
// frame (getContextSprite) and its opener adds it to a parent and removes it again.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/ui/MenuItem.h>

#include <string>

namespace hall {

// The look a dialog asks for. Every dialog asks for the framed look; the base draws it whatever the value, and a
// derived dialog may draw another look by overriding showUI.
enum class ViewType : int { Plain = 0, Framed = 1 };

class comSubLayer : public eng::Layer {
public:
    // Children of the dialog and of its frame; derived dialogs keep clear of these tags on the same parents.
    enum class Tag : int {
        Frame = 5000, // on the dialog
        Close = 5001, // the close button's menu on the frame, and the item in it
        Title = 5002, // the title ground on the frame, and the title picture on the ground
    };
    enum class Z : int { Backing = 0, Frame = 100, CloseButton = 106 };

    static constexpr float kFrameDrop = 15; // the frame's centre sits this far below the window's
    static constexpr float kTitleRaise = 7; // the title ground's centre above the frame's top edge
    static constexpr float kTitleLift = 3;  // the title picture above its ground's centre
    static constexpr eng::Rect kFrameInsets{200, 150, 16, 16};
    static constexpr eng::Rect kTitleInsets{100, 20, 5, 5};
    inline static const char* const kFramePicture = "sz_db_3.png";
    inline static const char* const kCloseNormal = "sz_gb_btn.png";
    inline static const char* const kClosePressed = "sz_gb_btn_2.png";
    inline static const char* const kTitleGround = "sz_tt_db.png";

    comSubLayer(ViewType type, eng::Size frameSize) : viewType_(type), frameSize_(frameSize) {}
    comSubLayer() = default;

    // Constructs and initialises a plain dialog; null when its initialisation fails.
    static eng::RefPtr<comSubLayer> create(ViewType type, eng::Size frameSize);

    bool init() override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    // The close button's callback: removes the dialog from its parent. Derived dialogs override it to tell their
    // owner or drop their message callbacks first.
    virtual void exitCallback(eng::Ref* sender);
    // Builds the frame and the close button.
    virtual void showUI(ViewType type);
    // The frame the content goes on, or null when it is gone.
    virtual eng::Scale9Sprite* getContextSprite() const;
    // A title picture (a sprite-frame name) over the fixed title ground; a second call replaces the first.
    virtual void setTitleSpriteName(const std::string& frame);
    // The same over a stretched title ground of `groundSize`.
    virtual void set9ImageTitleSpriteName(eng::Size groundSize, const std::string& frame);
    // A new frame size; the close button and the title keep their places on the frame's edge.
    virtual void set9ImageComtentSize(eng::Size size);

    eng::Size getWinSize() const { return winSize_; }
    eng::Vec2 getVisibleOrigin() const { return visibleOrigin_; }
    ViewType getViewType() const { return viewType_; }
    eng::Size getFrameSize() const { return frameSize_; }

private:
    void placeTitle(const eng::RefPtr<eng::Node>& ground, const std::string& frame);

    eng::Size winSize_;
    eng::Vec2 visibleOrigin_;
    ViewType viewType_ = ViewType::Framed;
    eng::Size frameSize_;
};

} // namespace hall
