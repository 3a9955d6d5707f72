// Lays out the first scene from the shared dialog sheets and the text table.
#include "app/StartScene.h"

#include "app/Texts.h"
#include "app/nav/ShellToast.h"

#include <eng/audio/AudioEngine.h>
#include <eng/base/Named.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Label.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include <algorithm>

namespace hall {

namespace {

// Builds the login screen in init: the sprite sheets are loaded first, then the backdrop and the
// button are added, and the order of the enum's values puts the button above the picture. The
// music is requested in onEnter, so it starts when the scene is entered and not when it is built.
// A picture that cannot be made drops its own piece, and init still succeeds.
enum class Z { Backdrop, Buttons };

constexpr const char* kBackdrop = "bg/login.jpg";
constexpr const char* kDialogSheet = "com_dialog_new_texture.plist";
constexpr const char* kCommonSheet = "com_res.plist";
constexpr const char* kButton = "sz_bt_7.png";
constexpr const char* kButtonPressed = "sz_bt_7_2.png";
constexpr const char* kMusic = "audio/music/homebg.mp3";

constexpr float kButtonY = 62; // under the row of tiles on the backdrop
constexpr float kButtonFontSize = 26;
constexpr eng::Color3B kCaptionCream{255, 246, 222};
constexpr float kToastFontSize = 22;

} // namespace

bool StartScene::init() {
    if (!Scene::init()) return false;
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    // Both sheets go into the cache before addEnterButton asks for its two frames by name.
    frames.addSpriteFramesWithFile(kDialogSheet);
    frames.addSpriteFramesWithFile(kCommonSheet);
    addBackdrop();
    addEnterButton();
    return true;
}

void StartScene::onEnter() {
    Scene::onEnter();
    eng::AudioEngine::instance().playMusic(kMusic);
}

// The backdrop covers the whole visible area, whatever the screen's shape.
void StartScene::addBackdrop() {
    auto backdrop = eng::Sprite::create(kBackdrop);
    if (!backdrop) return;
    const eng::Director& director = eng::Director::instance();
    const eng::Size visible = director.getVisibleSize();
    const eng::Size picture = backdrop->getContentSize();
    // The larger ratio wins, so no edge stays bare and the surplus is cut off: a 1000x500 picture
    // on an 800x450 area has ratios 0.8 and 0.9, is drawn at 900x450 and loses 50 at each side.
    backdrop->setScale(std::max(visible.width / picture.width, visible.height / picture.height));
    backdrop->setPosition(director.getVisibleOrigin() + eng::Vec2(visible.width / 2, visible.height / 2));
    addChild(backdrop, Z::Backdrop);
}

void StartScene::addEnterButton() {
    auto normal = eng::Sprite::createWithSpriteFrameName(kButton);
    auto pressed = eng::Sprite::createWithSpriteFrameName(kButtonPressed);
    if (!normal || !pressed) return;
    auto button = eng::MenuItemSprite::create(
        normal, pressed, [](eng::MenuItem*) { showShellToast(textFor("login_load_tips2"), kToastFontSize); });
    auto caption = eng::Label::create(textFor("common_btn_yes"), eng::Label::kDefaultFontName, kButtonFontSize);
    caption->setColor(kCaptionCream);
    const eng::Size size = button->getContentSize();
    // A child is placed in its parent's own coordinates, so half the button's size is its middle.
    caption->setPosition(size.width / 2, size.height / 2);
    button->addChild(caption);
    const eng::Director& director = eng::Director::instance();
    button->setPosition(director.getVisibleOrigin() + eng::Vec2(director.getVisibleSize().width / 2, kButtonY));
    auto menu = eng::Menu::create(button);
    // With the menu at the origin, the button's position above counts directly in scene
    // coordinates.
    menu->setPosition(0, 0);
    addChild(menu, Z::Buttons);
}

} // namespace hall
