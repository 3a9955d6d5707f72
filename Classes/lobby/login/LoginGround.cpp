// The login screens' shared ground and buttons (design units, the visible area's origin at the bottom-left).
#include "lobby/login/LoginGround.h"

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/scene/Director.h>

namespace hall::login_ground {

namespace {

constexpr eng::Vec2 kFanPlace{539, 253}; // on "dl_bg.png", before the hostess
constexpr float kExitInset = 50;

} // namespace

eng::RefPtr<eng::Scene> sceneWith(const eng::RefPtr<eng::Layer>& layer) {
    auto scene = eng::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

eng::RefPtr<eng::Node> addGround(eng::Layer& layer, int z, int tag) {
    const eng::Director& director = eng::Director::instance();
    const eng::Vec2 bottom = director.getVisibleOrigin() + eng::Vec2(director.getVisibleSize().width / 2, 0);
    auto ground = MyPixoUtils::addImage(&layer, "dl_bg.png", bottom, anchor::kMiddleBottom, z, tag);
    if (ground)
        MyPixoUtils::addImageWithFrameName(ground.get(), "mz_zd.png", kFanPlace, anchor::kMiddle, 0, eng::kInvalidTag);
    return ground;
}

eng::RefPtr<eng::Menu> addButtons(eng::Layer& layer, std::span<const Button> buttons, int z, int tag,
                                  const eng::MenuItem::Callback& callback) {
    const eng::Director& director = eng::Director::instance();
    const eng::Vec2 origin = director.getVisibleOrigin();
    const eng::Size visible = director.getVisibleSize();
    auto menu = eng::Menu::create();
    menu->setPosition(0, 0);
    layer.addChild(menu, z, tag);
    for (const Button& button : buttons) {
        auto item = MyPixoUtils::addMenuItemSprite(button.normal, button.pressed, anchor::kMiddle, {}, callback);
        if (!item) continue;
        item->setPosition(button.exit ? origin + eng::Vec2(kExitInset, visible.height - kExitInset)
                                      : origin + eng::Vec2(button.x, kButtonY));
        menu->addChild(item, 0, button.tag);
    }
    return menu;
}

} // namespace hall::login_ground
