// The share dialog: its lacquered ground with the close button, the cup, the text and the share button.
#include "social/share/ShareLayer.h"

#include "app/Texts.h"
#include "dialogs/base/DialogParts.h"
#include "social/SocialArt.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/scene/Director.h>

namespace hall::social {

namespace {
using anchor::kBottomLeft;
using anchor::kMiddle;
using anchor::kTopRight;
constexpr eng::Size kTextBox{305, 235};
} // namespace

bool ShareLayer::init() {
    if (!eng::Layer::init()) return false;
    loadSocialSheets();
    coverWithBacking(*this, kBoxBackingAlpha); // dims the screen under it, as every modal box of the hall does
    initBg();
    initContent();
    return true;
}

void ShareLayer::initBg() {
    const eng::Director& director = eng::Director::instance();
    const eng::Size visible = director.getVisibleSize();
    const eng::Vec2 origin = director.getVisibleOrigin();
    auto ground = MyPixoUtils::addHalfImageBg(this, "dialog_bg_1.png",
                                              eng::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2),
                                              kMiddle, 0, static_cast<int>(Tag::Ground), 1, 1);
    if (!ground) return;
    ground->setLocalZOrder(100);
    ground_ = ground.get();
    const eng::Rect box = ground_->getBoundingBox();
    MyPixoUtils::addMenu(
        this, eng::Vec2(box.maxX() - 8, box.maxY() - 6), "dialog_close_1.png", "dialog_close_2.png",
        [this](eng::MenuItem*) { menuCallback(static_cast<int>(Tag::Close)); }, static_cast<int>(Tag::Close), kTopRight,
        101);
}

void ShareLayer::initContent() {
    if (!ground_) return;
    MyPixoUtils::addImageWithFrameName(ground_, "lob_fb_share_cup.png", eng::Vec2(50, 115), kBottomLeft, 1,
                                       static_cast<int>(Tag::Cup));
    auto text = eng::Label::create(textFor("lobby_skill_help_dis"), "Arial", 22, kTextBox);
    text->setColor(eng::Color3B(255, 255, 255));
    text->setAnchorPoint(kBottomLeft);
    text->setPosition(eng::Vec2(310, 115));
    ground_->addChild(text, 100);
    MyPixoUtils::addMenu(
        ground_, eng::Vec2(ground_->getContentSize().width / 2, 60), "lob_fb_share_b_1.png", "lob_fb_share_b_2.png",
        [this](eng::MenuItem*) { menuCallback(static_cast<int>(Tag::Share)); }, static_cast<int>(Tag::Share), kMiddle,
        1);
}

// Sharing has no target yet: its button leaves the dialog as it is.
void ShareLayer::menuCallback(int tag) {
    if (tag == static_cast<int>(Tag::Close)) close();
}

void ShareLayer::close() { removeFromParent(); }

} // namespace hall::social
