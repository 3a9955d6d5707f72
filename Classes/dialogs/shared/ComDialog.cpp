// The message box's bodies and buttons.
#include "dialogs/shared/ComDialog.h"

#include "dialogs/base/DialogParts.h"
#include "utils/ui/Anchors.h"

#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/BitmapLabel.h>
#include <eng/text/Label.h>

#include <cmath>

namespace hall {

namespace {

// Shows a message box on the running scene, built anew by display for the requested mode and
// thrown away by dismiss. The backing layer holds the frame, the close button, the title and the
// gold, while the frame holds the body and the caption buttons. Since the setDialog methods find
// these nodes by tag, they must follow display and do nothing when there is no frame. The
// singleton outlives its boxes and keeps just the sizes and flags between them.
ComDialog* instance = nullptr;

using anchor::kBottomLeft;
using anchor::kBottomRight;
using anchor::kMiddle;
using anchor::kMiddleBottom;
using anchor::kMiddleLeft;
using anchor::kTopRight;

constexpr eng::Rect kFrameInsets{158, 44, 8, 8};
constexpr eng::Rect kPanelInsets{50, 50, 16, 16};
constexpr eng::Rect kSmallPanelInsets{30, 30, 16, 16};
constexpr float kFrameRim = 34;   // the panel is this much smaller than the frame
constexpr float kBandHeight = 76; // the button band at the panel's foot
constexpr float kBandY = 45;
constexpr float kEmptyFrameWidth = 460;
// Panel and content are siblings inside the frame, so the content must stand above the panel; the
// band is a child of the panel and is ordered within it.
constexpr int kPanelZ = 100, kContentZ = 101, kButtonZ = 102, kBandZ = 1;
// Over the frame, so the close button, the title and the gold stay in sight (the frame stands at 100).
constexpr int kOverFrameZ = 103;
constexpr float kImageLift = 40;
constexpr const char* kImageTextPicture = "bcs_cs_1.png";
constexpr eng::Vec2 kImageTextPicturePlace{115, 180};
constexpr float kImageTextPictureScale = 0.65f;
constexpr float kImageTextX = 187;
constexpr float kListTop = 220, kListStep = 100;
constexpr const char* kCloseNormal = "dt_grxx_bt_2a.png";
constexpr const char* kClosePressed = "dt_grxx_bt_2b.png";
constexpr eng::Vec2 kCloseInset{8, 6};
constexpr float kTitleDrop = 40;
constexpr const char* kGoldIcon = "lob_gold_icon_l.png";
constexpr const char* kGoldFont = "fonts/game_num_gold_b.fnt";
constexpr float kGoldDrop = 55;
constexpr const char* kTextFont = "Arial";

// Makes the body text for both text modes. Wrapping is set only when the text is wider than
// `wrap`, so a short text keeps its natural width and is placed by its real size.
eng::RefPtr<eng::Label> bodyLabel(const std::string& text, float wrap) {
    auto label = eng::Label::create(text, kTextFont, ComDialog::kTextFontSize);
    label->setHorizontalAlignment(eng::TextHAlignment::Left);
    label->setColor(kDialogTextColor);
    if (label->getContentSize().width > wrap) label->setDimensions({wrap, 0});
    return label;
}

} // namespace

ComDialog* ComDialog::getInstance() {
    if (!instance) {
        // The reference made by new belongs to the file's pointer and is given back in
        // desInstance.
        instance = new ComDialog();
        instance->init();
    }
    return instance;
}

void ComDialog::desInstance() {
    if (instance) instance->release();
    // Cleared so that the next getInstance makes a fresh object instead of returning the released
    // one.
    instance = nullptr;
}

// Looks the layer up in whichever scene is running. No pointer is kept, so after a scene change
// the result is null, not a dangling pointer to the old box.
eng::Node* ComDialog::backing() const {
    eng::Scene* scene = runningScene();
    return scene ? scene->getChildByTag(Tag::Backing) : nullptr;
}

eng::Scale9Sprite* ComDialog::getDialogbg() const {
    eng::Node* layer = backing();
    return layer ? layer->getChildByTag<eng::Scale9Sprite>(Tag::Frame) : nullptr;
}

void ComDialog::display(const std::string& content, int mode) {
    shown_ = true;
    const eng::Director& director = eng::Director::instance();
    // Read anew for every box, before any body is built, because the frame is centred by these
    // sizes.
    visibleSize_ = director.getVisibleSize();
    visibleOrigin_ = director.getVisibleOrigin();
    eng::Scene* scene = runningScene();
    if (!scene) return;
    // A new box replaces the old one with everything on it, buttons included.
    scene->removeChildByTag(Tag::Backing);
    // The sprites below are made by frame name, so their sheets must be loaded first.
    loadDialogSheets();
    // Behind a picture the backing is fully transparent, but it is still added and still takes the
    // touches.
    const std::uint8_t alpha = mode == kImage ? 0 : kBoxBackingAlpha;
    auto layer = eng::LayerColor::create(eng::Color4B(0, 0, 0, alpha), visibleSize_.width, visibleSize_.height);
    layer->setPosition(visibleOrigin_);
    scene->addChild(layer, kZ, Tag::Backing);
    swallowTouches(*layer);
    switch (mode) {
    case kText:
    case kTextToo:
        initComDialogText(layer.get(), content);
        break;
    case kEmptyFrame:
        initComDialog(layer.get());
        break;
    case kImage:
        initComDialog(layer.get(), mode);
        initComDialogImage(layer.get(), content);
        break;
    case kImageText:
        initComDialog(layer.get(), mode);
        initComDialogImageText(layer.get(), content);
        break;
    default:
        break; // the backing alone
    }
    // Reset with each new box, so a caller who wants the flag must set it after display, not
    // before.
    dialogLev_ = false;
}

eng::Scale9Sprite* ComDialog::createDialogBg(eng::Node* parent, int width, int height) {
    // In float from here on: an odd width must centre the panel on the frame's middle, not half a point left of it.
    const eng::Size frameSize{float(width), float(height)};
    auto frame = MyPixoUtils::add9ImageWithFrameName(parent, kDialogFrame,
                                                     eng::Vec2(visibleSize_.width / 2, visibleSize_.height / 2),
                                                     frameSize, kFrameInsets, kMiddle, kPanelZ, int(Tag::Frame));
    if (!frame) return nullptr;
    // The rim is split between both sides: a frame 500 wide gets a panel 466 wide, with 17 left
    // and right.
    const eng::Size panelSize(frameSize.width - kFrameRim, frameSize.height - kFrameRim);
    auto panel = MyPixoUtils::add9ImageWithFrameName(frame.get(), kDialogPanel,
                                                     eng::Vec2(frameSize.width / 2, frameSize.height / 2), panelSize,
                                                     kPanelInsets, kMiddle, kPanelZ, 0);
    if (panel)
        MyPixoUtils::add9ImageWithFrameName(panel.get(), kDialogBand, eng::Vec2(panelSize.width / 2, kBandY),
                                            eng::Size(panelSize.width, kBandHeight), kPanelInsets, kMiddle, kBandZ, -1);
    // The parent holds the frame after it was added, so the plain pointer stays good until the box
    // is removed.
    return frame.get();
}

eng::Scale9Sprite* ComDialog::initComDialog(eng::Node* parent) {
    // The frame without a body: narrower than the fixed width used for pictures, as high as the
    // picture box, and with the button band.
    return createDialogBg(parent, int(kEmptyFrameWidth), int(kImageFrameHeight));
}

// Unlike the overload without a mode, this one keeps the width fixed, takes just the height from
// the mode and adds no button band.
eng::Scale9Sprite* ComDialog::initComDialog(eng::Node* parent, int mode) {
    const float height = mode == kImage ? kImageFrameHeight : kFrameHeight;
    auto frame = MyPixoUtils::add9ImageWithFrameName(
        parent, kDialogFrame, eng::Vec2(visibleSize_.width / 2, visibleSize_.height / 2),
        eng::Size(kFrameWidth, height), kFrameInsets, kMiddle, kPanelZ, int(Tag::Frame));
    // The picture-and-text body gets the parchment too: the brown text cannot be read on the bare wooden frame.
    if (frame)
        MyPixoUtils::add9ImageWithFrameName(frame.get(), kDialogPanel, eng::Vec2(kFrameWidth / 2, height / 2),
                                            eng::Size(kFrameWidth - kFrameRim, height - kFrameRim), kSmallPanelInsets,
                                            kMiddle, kPanelZ, 0);
    return frame.get();
}

void ComDialog::initComDialogText(eng::Node* parent, const std::string& text) {
    // The text is made first because the frame is sized after it.
    auto label = bodyLabel(text, kWrapWidth);
    label->setAnchorPoint(kMiddle);
    const eng::Size textSize = label->getContentSize();
    // Text within the wrap width gets the standard frame; the frame widens by the text plus 100
    // only if the label is still wider after wrapping.
    const float width = textSize.width > kWrapWidth ? textSize.width + 100 : kFrameWidth;
    // Up to kTallText the height is the standard one; beyond it the frame grows with the text, so
    // the margin above and below stays the same.
    const float height = textSize.height > kTallText ? textSize.height + kTallTextMargin : kFrameHeight;
    label->setPosition(width / 2, height / 2 + kTextLift);
    // The sizes lose their fraction here while the label's place keeps it: at a width of 500.8 the
    // frame is 500 and the label stands at 250.4. If the frame cannot be made, the text is dropped
    // too.
    if (eng::Scale9Sprite* frame = createDialogBg(parent, int(width), int(height)))
        frame->addChild(label, kContentZ, Tag::Content);
}

void ComDialog::initComDialogImage(eng::Node* parent, const std::string& picture) {
    // Needs the frame that initComDialog put on the same parent; without it no picture is added.
    eng::Node* frame = parent ? parent->getChildByTag(Tag::Frame) : nullptr;
    if (!frame) return;
    const eng::Size size = frame->getContentSize();
    // Raised 40 above the middle, which leaves more room beneath the picture.
    MyPixoUtils::addImageWithFrameName(frame, picture, eng::Vec2(size.width / 2, size.height / 2 + kImageLift), kMiddle,
                                       kContentZ, int(Tag::Content));
}

void ComDialog::initComDialogImageText(eng::Node* parent, const std::string& text) {
    eng::Node* frame = parent ? parent->getChildByTag(Tag::Frame) : nullptr;
    if (!frame) return;
    // The figure is optional: if its picture is missing, the text still appears at the same place.
    if (auto figure =
            MyPixoUtils::addImageWithFrameName(frame, kImageTextPicture, kImageTextPicturePlace, kMiddle, kContentZ, 0))
        figure->setScale(kImageTextPictureScale);
    auto label = bodyLabel(text, kImageTextWrap);
    // Anchored at the middle of its left edge, so a longer text grows evenly up and down and its
    // lines keep starting at 187.
    label->setAnchorPoint(kMiddleLeft);
    label->setPosition(kImageTextX, frame->getContentSize().height / 2 + kTextLift);
    frame->addChild(label, kContentZ, Tag::Content);
}

// An empty callback becomes one that closes the box. A given callback replaces that entirely, so
// it must close the box itself if the box is to go.
ComDialog::Callback ComDialog::orClose(Callback callback) {
    if (callback) return callback;
    return [this](eng::MenuItem* sender) { close(sender); };
}

void ComDialog::setDialogMenu(Callback left, Callback right, int leftTag, int rightTag, const std::string& leftCaption,
                              const std::string& rightCaption) {
    eng::Scale9Sprite* frame = getDialogbg();
    if (!frame) return;
    // The right button is measured from the frame's actual width, since a long text may have
    // widened the frame. The opposite anchors leave the same inset on both sides.
    const float width = frame->getContentSize().width;
    addCaptionButton(frame, kLeftButton, kLeftButtonPressed, leftCaption, eng::Vec2(kButtonInset, kButtonY),
                     kBottomLeft, orClose(std::move(left)), kButtonZ, leftTag);
    addCaptionButton(frame, kRightButton, kRightButtonPressed, rightCaption, eng::Vec2(width - kButtonInset, kButtonY),
                     kBottomRight, orClose(std::move(right)), kButtonZ, rightTag);
}

void ComDialog::setDialogMenu(Callback callback, int tag, const std::string& normal, const std::string& pressed,
                              const std::string& caption) {
    eng::Scale9Sprite* frame = getDialogbg();
    if (!frame) return;
    addCaptionButton(frame, normal, pressed, caption, eng::Vec2(frame->getContentSize().width / 2, kButtonY),
                     kMiddleBottom, orClose(std::move(callback)), kButtonZ, tag);
}

// Adds one button to a downward list. The unnamed tag argument is not used: the button is tagged
// by its slot, and a callback that reads the sender's tag gets that one.
void ComDialog::setDialoglistMenu(Callback callback, int, const std::string& normal, const std::string& pressed) {
    eng::Scale9Sprite* frame = getDialogbg();
    if (!frame) return;
    // The first free slot is found by probing the tags in order. With two buttons present the
    // index is 2 and the new one stands at 220 - 200 = 20.
    int index = 0;
    while (index < kMaxListButtons && frame->getChildByTag(int(Tag::FirstListButton) + index)) ++index;
    // Once the list is full, further buttons are ignored.
    if (index == kMaxListButtons) return;
    addCaptionButton(frame, normal, pressed, {},
                     eng::Vec2(frame->getContentSize().width / 2, kListTop - kListStep * float(index)), kMiddleBottom,
                     orClose(std::move(callback)), 0, int(Tag::FirstListButton) + index);
}

void ComDialog::setDialogCloseBtn() {
    eng::Node* layer = backing();
    eng::Scale9Sprite* frame = getDialogbg();
    if (!layer || !frame) return;
    // The frame is anchored at its middle, so half its size leads to the corner, less the inset.
    // For a frame 460 wide the button's right edge is 230 - 8 = 222 from the centre.
    const eng::Vec2 corner = frame->getPosition() + eng::Vec2(frame->getContentSize().width / 2 - kCloseInset.x,
                                                              frame->getContentSize().height / 2 - kCloseInset.y);
    MyPixoUtils::addMenu(
        layer, corner, kCloseNormal, kClosePressed,
        [this](eng::MenuItem* sender) {
            if (sender && sender->getTag() == int(Tag::Button)) close(sender);
        },
        int(Tag::Button), kTopRight, kOverFrameZ);
}

void ComDialog::setDialogTitle(const std::string& picture) {
    eng::Node* layer = backing();
    eng::Scale9Sprite* frame = getDialogbg();
    if (!layer || !frame) return;
    // Placed from the frame's centre because the title hangs on the backing: half the height up,
    // then 40 down from the top edge.
    MyPixoUtils::addImageWithFrameName(
        layer, picture, frame->getPosition() + eng::Vec2(0, frame->getContentSize().height / 2 - kTitleDrop), kMiddle,
        kOverFrameZ, eng::kInvalidTag);
}

void ComDialog::setDialogRewardGold(int amount) {
    eng::Node* layer = backing();
    eng::Scale9Sprite* frame = getDialogbg();
    if (!layer || !frame) return;
    // Icon and label are made at the origin first, because their widths must be known before the
    // pair can be centred.
    auto icon = MyPixoUtils::addImageWithFrameName(layer, kGoldIcon, {}, kMiddleLeft, kOverFrameZ, eng::kInvalidTag);
    auto label = MyPixoUtils::addLabelBMFont(layer, std::to_string(amount), kGoldFont, {}, kMiddleLeft, kOverFrameZ,
                                             eng::kInvalidTag);
    const float iconWidth = icon ? icon->getContentSize().width : 0;
    const float labelWidth = label ? label->getContentSize().width : 0;
    // Centres icon and number as one piece. With the frame at 400, an icon 40 wide and a label 60
    // wide, the icon starts at 350 and the number at 390, ending at 450. A missing part counts as
    // width 0.
    const float iconX = frame->getPositionX() - (iconWidth + labelWidth) / 2;
    const float y = frame->getPositionY() - kGoldDrop;
    if (icon) icon->setPosition(iconX, y);
    if (label) label->setPosition(iconX + iconWidth, y);
}

// Returns true only if a box was really on the running scene. shown_ is cleared in either case, so
// calling it twice does no harm.
bool ComDialog::dismiss() {
    eng::Scene* scene = runningScene();
    eng::Node* layer = backing();
    shown_ = false;
    if (!scene || !layer) return false;
    // Takes the frame, buttons, title and gold along, as they all hang on this layer.
    scene->removeChild(layer);
    return true;
}

void ComDialog::close(eng::Ref*) { dismiss(); }

// The flag alone is not enough: it may still be set after the box is gone, so a box must also be
// on the running scene.
bool ComDialog::checkDialogLev() const { return backing() && dialogLev_; }

} // namespace hall
