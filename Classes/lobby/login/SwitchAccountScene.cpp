// The account switch screen's layout (design units, the visible area's origin at the bottom-left).
#include "lobby/login/SwitchAccountScene.h"

#include "app/nav/EventController.h"
#include "app/nav/Seams.h"
#include "java/VelkUtils.h"
#include "lobby/login/InputAccoutLayer.h"
#include "lobby/login/LoginGround.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <array>

namespace hall {

namespace {

constexpr std::array<const char*, 3> kSheets{"login_new_texture.plist", "com_dialog_new_texture.plist",
                                             "lobby_menu.plist"};
using Button = login_ground::Button;
constexpr std::array<Button, 3> kButtons{{
    {int(SwitchAccountScene::Tag::Exit), "tuichu_btn_1.png", "tuichu_btn_2.png", 0, true},
    {int(SwitchAccountScene::Tag::Account), "safe_login_1.png", "safe_login_2.png", 295},
    {int(SwitchAccountScene::Tag::Relogin), "traveller_login_1.png", "traveller_login_2.png", 505},
}};

const bool kRegistered = [] {
    seams().scene(ShellScene::Switch) = [] { return SwitchAccountScene::createScene(); };
    return true;
}();

} // namespace

eng::RefPtr<eng::Scene> SwitchAccountScene::createScene() { return login_ground::sceneWith(create()); }

bool SwitchAccountScene::init() {
    if (!Layer::init()) return false;
    for (const char* sheet : kSheets) eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    const eng::Director& director = eng::Director::instance();
    visibleSize_ = director.getVisibleSize();
    origin_ = director.getVisibleOrigin();
    login_ground::addGround(*this, int(Z::Ground), int(Tag::Background));
    MyPixoUtils::addImageWithFrameName(this, "dl_logo2.png",
                                       origin_ + eng::Vec2(login_ground::kLogoX, visibleSize_.height / 2),
                                       anchor::kMiddleLeft, int(Z::Front), int(Tag::Logo));
    login_ground::addButtons(*this, kButtons, int(Z::Front), int(Tag::Menu),
                             [this](eng::MenuItem* sender) { menuCallback(sender); });
    return true;
}

void SwitchAccountScene::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (static_cast<Tag>(node->getTag())) {
    case Tag::Exit:
        return VelkUtils::getInstance()->exitGame();
    case Tag::Account:
        if (eng::Node* open = getChildByTag(Tag::AccountDialog)) removeChild(open);
        if (auto dialog = InputAccoutLayer::create()) addChild(dialog, Z::Dialog, Tag::AccountDialog);
        return;
    case Tag::Relogin:
        return EventController::getInstance()->reEnterMainScene();
    default:
        return;
    }
}

} // namespace hall
