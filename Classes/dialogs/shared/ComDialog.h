// The shared message box: a dark backing over the running scene with a framed text, picture or picture-and-text and
// one or two buttons, a list of buttons, a close button, a title and a gold amount. One box at a time: showing a new
// one replaces the old. Any screen uses it without owning a parent node. Main thread only.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/ui/MenuItem.h>

#include <string>

namespace hall {

class ComDialog : public eng::Node {
public:
    using Callback = eng::MenuItem::Callback;

    // Tags on the running scene and inside the box.
    enum class Tag : int {
        Backing = 2025, // on the running scene
        Frame = 100,    // on the backing
        Content = 101,  // the text or picture, on the frame
        Button = 102,   // the buttons' usual tag, and the close button (on the backing)
        FirstListButton = 110,
    };
    // The bodies `display` builds.
    enum Mode : int { kText = 0, kTextToo = 1, kEmptyFrame = 2, kImage = 3, kImageText = 4 };

    static constexpr int kZ = 1000;
    static constexpr int kMaxListButtons = 5;
    static constexpr float kTextFontSize = 24;
    static constexpr float kWrapWidth = 380;     // a wider text wraps at this width
    static constexpr float kImageTextWrap = 263; // beside the picture of mode 4
    static constexpr float kFrameWidth = 480;
    static constexpr float kFrameHeight = 290;
    static constexpr float kImageFrameHeight = 313;
    static constexpr float kTallText = 130; // a taller text makes the frame grow with it
    static constexpr float kTallTextMargin = 160;
    static constexpr float kTextLift = 24;
    static constexpr float kButtonY = 30;
    static constexpr float kButtonInset = 48;

    static ComDialog* getInstance();
    static void desInstance();

    // Shows a box: the text for modes 0 and 1, the picture name for mode 3, the text beside a fixed picture for
    // mode 4; mode 2 is an empty frame and any other mode only the dark backing.
    void display(const std::string& content, int mode);
    void display() {}

    // Buttons on the shown box. An empty callback closes the box.
    void setDialogMenu(Callback left, Callback right, int leftTag, int rightTag, const std::string& leftCaption,
                       const std::string& rightCaption);
    void setDialogMenu(Callback callback, int tag, const std::string& normal, const std::string& pressed,
                       const std::string& caption);
    // Appends a button to the vertical list (at most five); `unused` is not read.
    void setDialoglistMenu(Callback callback, int unused, const std::string& normal, const std::string& pressed);
    void setDialogCloseBtn();
    void setDialogTitle(const std::string& picture);
    void setDialogRewardGold(int amount);

    // Removes the shown box; true when there was one.
    bool dismiss();
    void close(eng::Ref* sender);
    // The shown box's level: one with the level set survives the back key. False when none is shown.
    bool checkDialogLev() const;
    // The frame of the shown box, or null.
    eng::Scale9Sprite* getDialogbg() const;

    bool getComDialogStatus() const { return shown_; }
    void setComDialogStatus(bool shown) { shown_ = shown; }
    bool getDialogLev() const { return dialogLev_; }
    void setDialogLev(bool level) { dialogLev_ = level; }

    // The body builders `display` uses.
    eng::Scale9Sprite* createDialogBg(eng::Node* parent, int width, int height);
    eng::Scale9Sprite* initComDialog(eng::Node* parent);
    eng::Scale9Sprite* initComDialog(eng::Node* parent, int mode);
    void initComDialogText(eng::Node* parent, const std::string& text);
    void initComDialogImage(eng::Node* parent, const std::string& picture);
    void initComDialogImageText(eng::Node* parent, const std::string& text);

private:
    eng::Node* backing() const;
    // The callback, or closing the box when it is empty.
    Callback orClose(Callback callback);

    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
    bool shown_ = false;
    bool dialogLev_ = false;
};

} // namespace hall
