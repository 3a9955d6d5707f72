// The table message box's content, buttons and the tables' one-box slot.
#include "dialogs/game/GameDialog.h"

#include "dialogs/base/DialogParts.h"
#include "utils/ui/Anchors.h"

#include <eng/scene/Director.h>
#include <eng/text/Label.h>

namespace hall {

namespace {

// Builds a message box sized to its text and lets a table keep one such box on show. The text
// factories create the layer, lay out backing, frame, panel and text, and only then add the
// buttons, because the buttons are placed by the size the layout has set. A button given no
// callback closes the box. The slot clears the table's tag before it puts a box there, and the
// back key finds the box again by the same tag.
constexpr eng::Rect kFrameInsets{158, 44, 8, 8};
constexpr eng::Rect kPanelInsets{50, 50, 16, 16};
// The panel is smaller than the frame by this much in all, 17 units a side: a 460 by 240 box gets
// a 426 by 206 panel.
constexpr float kFrameRim = 34;
constexpr int kPanelZ = 1;
constexpr float kTextGap = 20; // between the text and the top of the button strip
constexpr const char* kCloseNormal = "dt_grxx_bt_2a.png";
constexpr const char* kClosePressed = "dt_grxx_bt_2b.png";
constexpr eng::Vec2 kCloseInset{8, 6};
constexpr int kCloseZ = 6;

} // namespace

eng::RefPtr<GameDialog> GameDialog::create(const std::string& text, Callback callback) {
    auto box = eng::make<GameDialog>();
    if (!box) return nullptr;
    box->initDialogContent(text);
    // The only callback goes in as the right one; with `two` false the left one is not looked at.
    box->addButtons(nullptr, std::move(callback), false);
    return box;
}

eng::RefPtr<GameDialog> GameDialog::create(const std::string& text, Callback left, Callback right) {
    auto box = eng::make<GameDialog>();
    if (!box) return nullptr;
    box->initDialogContent(text);
    box->addButtons(std::move(left), std::move(right), true);
    return box;
}

eng::RefPtr<GameDialog> GameDialog::create() {
    auto box = eng::make<GameDialog>();
    if (box) box->initDialogContent();
    return box;
}

bool GameDialog::init() {
    if (!Layer::init()) return false;
    listenToTouches(true);
    // Must be set before a factory lays out the content, since addBacking centres the box by it.
    visibleSize_ = eng::Director::instance().getVisibleSize();
    loadDialogSheets();
    return true;
}

bool GameDialog::onTouchBegan(eng::Touch&) { return true; }

// The box is the layer: sized as its frame and placed so that the frame stands in the middle of the visible area.
void GameDialog::addBacking(eng::Size box) {
    setContentSize(box);
    setPosition((visibleSize_.width - box.width) / 2, (visibleSize_.height - box.height) / 2);
    auto backing =
        eng::LayerColor::create(eng::Color4B(0, 0, 0, kBoxBackingAlpha), visibleSize_.width, visibleSize_.height);
    // The backing is a child of the box, so it is shifted back by the box's own offset. With a
    // visible area of 1000 by 600 and a 460 by 240 box, the box sits at (270, 180) and the backing
    // at (-270, -180).
    backing->setPosition((box.width - visibleSize_.width) / 2, (box.height - visibleSize_.height) / 2);
    addChild(backing, Z::Backing);
}

void GameDialog::initDialogContent() { addBacking({kBareWidth, kBareHeight}); }

void GameDialog::initDialogContent(const std::string& text) {
    auto label = eng::Label::create(text, "Arial", kFontSize);
    float width = kWidth;
    // The text is first measured unwrapped, and only one wider than 380 is wrapped. If the wrapped
    // label reports 380, the box is 380 + 80 = 460 wide, the standard width.
    if (label->getContentSize().width > kWrapWidth) {
        label->setDimensions({kWrapWidth, 0});
        width = label->getContentSize().width + kWideMargin;
    }
    const float textHeight = label->getContentSize().height;
    // A text 130 high still gets the standard 240; one of 131 gets 131 + 75 + 100 = 306.
    const float height = textHeight > kTallText ? textHeight + kTextBottom + kTallMargin : kHeight;
    addBacking({width, height});
    auto frame = MyPixoUtils::add9ImageWithFrameName(this, kDialogFrame, eng::Vec2(0, 0), eng::Size(width, height),
                                                     kFrameInsets, {0, 0}, int(Z::Frame), eng::kInvalidTag);
    if (frame)
        MyPixoUtils::add9ImageWithFrameName(frame.get(), kDialogPanel, eng::Vec2(width / 2, height / 2),
                                            eng::Size(width - kFrameRim, height - kFrameRim), kPanelInsets,
                                            anchor::kMiddle, kPanelZ, eng::kInvalidTag);
    label->setColor(kDialogTextColor);
    label->setAnchorPoint(anchor::kMiddle);
    label->setPosition(width / 2, (height - kTextBottom - kTextGap) / 2 + kTextBottom);
    addChild(label, Z::Text);
}

// A callback that is given replaces closing altogether, so the box stays until that callback or
// the table removes it.
GameDialog::Callback GameDialog::orClose(Callback callback) {
    if (callback) return callback;
    return [this](eng::MenuItem*) { close(); };
}

void GameDialog::addButtons(Callback left, Callback right, bool two) {
    const float width = getContentSize().width;
    if (!two) {
        addCaptionButton(this, kRightButton, kRightButtonPressed, kConfirmCaption, eng::Vec2(width / 2, kButtonY),
                         anchor::kMiddleBottom, orClose(std::move(right)), int(Z::Buttons), int(Tag::Button));
        return;
    }
    addCaptionButton(this, kLeftButton, kLeftButtonPressed, kCancelCaption, eng::Vec2(kButtonInset, kButtonY),
                     anchor::kBottomLeft, orClose(std::move(left)), int(Z::Buttons), int(Tag::Button));
    addCaptionButton(this, kRightButton, kRightButtonPressed, kConfirmCaption,
                     eng::Vec2(width - kButtonInset, kButtonY), anchor::kBottomRight, orClose(std::move(right)),
                     int(Z::Buttons), int(Tag::Button));
}

void GameDialog::close() { removeFromParent(); }

// `index` becomes the button's tag on the holder, and the caption stays empty. Without a holder
// nothing is added.
void GameDialog::setDialoglistMenu(Callback callback, int index, const std::string& normal,
                                   const std::string& pressed) {
    eng::Node* holder = getChildByTag(Tag::ListHolder);
    if (!holder) return;
    const eng::Size size = holder->getContentSize();
    addCaptionButton(holder, normal, pressed, {}, eng::Vec2(size.width / 2, size.height / 2), anchor::kMiddle,
                     orClose(std::move(callback)), 0, index);
}

void GameDialog::setDialogCloseBtn() {
    eng::Node* holder = getChildByTag(Tag::ListHolder);
    if (!holder) return;
    // The button is added to the box, not to the holder, so the corner is worked out in the box's
    // coordinates. A 400 by 300 holder at (10, 20) gives (402, 314).
    const eng::Vec2 corner = holder->getPosition() +
                             eng::Vec2(holder->getContentSize().width, holder->getContentSize().height) - kCloseInset;
    MyPixoUtils::addMenu(
        this, corner, kCloseNormal, kClosePressed, [this](eng::MenuItem*) { close(); }, int(Tag::CloseButton),
        anchor::kTopRight, kCloseZ);
}

GameDialog* GameDialogSlot::show(eng::Node& table, const eng::RefPtr<GameDialog>& box, int keyCanClose) const {
    // The old box goes even when the new one is null, so passing null just clears the slot.
    table.removeChildByTag(tag);
    if (!box) return nullptr;
    box->setKeyCanClose(keyCanClose);
    table.addChild(box, z, tag);
    return box.get();
}

bool GameDialogSlot::backKey(eng::Node& table) const {
    auto* box = table.getChildByTag<GameDialog>(tag);
    if (!box) return false;
    // A box whose flag is not 1 stays open, yet the key still counts as handled, so the caller can
    // tell this from having no box.
    if (box->getKeyCanClose() == 1) box->close();
    return true;
}

} // namespace hall
