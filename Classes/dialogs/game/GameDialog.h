// The game tables' message box: a layer that a table creates for one showing and adds under a tag of its own, with
// a framed text and one or two buttons, and a flag that says whether the back key may close it. Its look repeats
// the shared message box's with its own sizes.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>

#include <string>

namespace hall {

class GameDialog : public eng::Layer {
public:
    using Callback = eng::MenuItem::Callback;

    enum class Tag : int {
        Button = 0,
        ListHolder = 100, // the child a caller may add for a list or a close button; the box never adds one
        CloseButton = 200,
    };
    enum class Z : int { Backing = 1, Frame = 5, Text = 10, Buttons = 15 };

    static constexpr float kFontSize = 26;
    static constexpr float kWidth = 460, kHeight = 240;
    static constexpr float kWrapWidth = 380;
    static constexpr float kWideMargin = 80;  // a wrapped text's box is this much wider than the text
    static constexpr float kTallText = 130;   // a taller text makes the box grow with it
    static constexpr float kTextBottom = 75;  // the button strip under the text
    static constexpr float kTallMargin = 100; // the strip and the space above the text
    static constexpr float kBareWidth = 420, kBareHeight = 380;
    static constexpr float kButtonY = 31, kButtonInset = 46;

    // A text and one button.
    static eng::RefPtr<GameDialog> create(const std::string& text, Callback callback);
    // A text and two buttons: `left` on the left (cancel) button, `right` on the right (confirm) one.
    static eng::RefPtr<GameDialog> create(const std::string& text, Callback left, Callback right);
    // A bare box with only the dark backing.
    static eng::RefPtr<GameDialog> create();

    bool init() override;
    bool onTouchBegan(eng::Touch& touch) override;

    // 1: the back key closes the box; 0: it stays.
    int getKeyCanClose() const { return keyCanClose_; }
    void setKeyCanClose(int value) { keyCanClose_ = value; }

    // Removes the box from its parent; the callback of a button given an empty one.
    void close();
    // The list button and the close button, placed by the child 100 when a caller has added one.
    void setDialoglistMenu(Callback callback, int index, const std::string& normal, const std::string& pressed);
    void setDialogCloseBtn();

private:
    void initDialogContent(const std::string& text);
    void initDialogContent();
    void addBacking(eng::Size box);
    void addButtons(Callback left, Callback right, bool two);
    Callback orClose(Callback callback);

    eng::Size visibleSize_;
    int keyCanClose_ = 1;
};

// What each game table does with its message box: one box at a time under the table's own tag, and the back key.
struct GameDialogSlot {
    int tag;
    int z;

    // Replaces the box the table shows with a new one, whose back-key flag is `keyCanClose`.
    GameDialog* show(eng::Node& table, const eng::RefPtr<GameDialog>& box, int keyCanClose) const;
    // The back key: with a box shown, closes it when its flag allows and reports the key handled; false without a
    // box.
    bool backKey(eng::Node& table) const;
};

} // namespace hall
