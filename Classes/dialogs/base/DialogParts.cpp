// The shared dialog pieces.
#include "dialogs/base/DialogParts.h"
#include "utils/ui/Anchors.h"

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <utility>

namespace hall {

// Supplies the steps dialogs share: loading sprite sheets, holding back touches, laying the dark
// backing and building captioned buttons. coverWithBacking loads the sheets itself, whereas
// addCaptionButton expects its frames to be loaded already and gives null without them.
void loadDialogSheets() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const char* sheet :
         {"com_dialog_new_texture.plist", "setting_new_texture.plist", "com_res.plist", "com_icon.plist"})
        frames.addSpriteFramesWithFile(sheet);
}

void swallowTouches(eng::Node& node, std::function<void()> ended) {
    auto listener = eng::TouchListener::create();
    listener->swallow = true;
    listener->onBegan = [](eng::Touch&) { return true; };
    listener->onMoved = [](eng::Touch&) {};
    listener->onEnded = [ended = std::move(ended)](eng::Touch&) {
        // The default argument is an empty function, and calling an empty std::function throws.
        if (ended) ended();
    };
    // Has to follow the assignment of onEnded, whose handler it takes over.
    listener->onCancelled = listener->onEnded;
    eng::Director::instance().getEventDispatcher().addTouchListener(listener, &node);
}

eng::Size coverWithBacking(eng::Layer& layer, std::uint8_t alpha) {
    loadDialogSheets();
    const eng::Size window = eng::Director::instance().getWinSize();
    // Added before the caller's own content, so children added later at the same z-order are drawn
    // over it.
    layer.addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, alpha), window.width, window.height));
    layer.listenToTouches(true);
    return window;
}

eng::RefPtr<eng::MenuItemSprite> addCaptionButton(eng::Node* parent, const std::string& normal,
                                                  const std::string& pressed, const std::string& caption,
                                                  eng::Vec2 position, eng::Vec2 anchor,
                                                  eng::MenuItem::Callback callback, int z, int tag, float captionLift) {
    auto normalLook = eng::Sprite::createWithSpriteFrameName(normal);
    auto pressedLook = eng::Sprite::createWithSpriteFrameName(pressed);
    // Both looks are checked before anything is added, so a missing picture leaves the parent
    // unchanged.
    if (!normalLook || !pressedLook) return nullptr;
    auto item = MyPixoUtils::addMenu(parent, position, eng::RefPtr<eng::Node>(normalLook),
                                     eng::RefPtr<eng::Node>(pressedLook), std::move(callback), tag, anchor, z);
    // An empty caption is allowed and gives a plain button.
    if (!item || caption.empty()) return item;
    const eng::Size size = item->getContentSize();
    // The position is in the item's own coordinates: on an item 60 high, a lift of 4 puts the
    // caption's middle at 34.
    MyPixoUtils::addImageWithFrameName(item.get(), caption, eng::Vec2(size.width / 2, size.height / 2 + captionLift),
                                       anchor::kMiddle, 1, eng::kInvalidTag);
    return item;
}

eng::Scene* runningScene() { return eng::Director::instance().getRunningScene(); }

} // namespace hall
