// One-call builders every screen uses: each makes a menu, label, picture, nine-slice frame, clipped picture or text,
// or toast, gives it its anchor, position, tag and z-order, attaches it to the parent and returns it. The parent may
// be null: the object is then made and returned but not attached. A builder of a one-item menu places the menu at
// the parent's (0, 0) and returns the item. Anchors always count for positioning. Main thread only.
#pragma once

#include "utils/ui/MyMenu.h"

#include <eng/base/Color.h>
#include <eng/render/ClippingNode.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>
#include <eng/text/BitmapLabel.h>
#include <eng/text/Label.h>
#include <eng/ui/CheckBox.h>
#include <eng/ui/MenuItem.h>

#include <string>

namespace hall {

class MyPixoUtils {
public:
    using Callback = eng::MenuItem::Callback;
    template <class T>
    using Ref = eng::RefPtr<T>;
    using Node = eng::Node;
    using Vec2 = eng::Vec2;

    // Opacity of a one-frame item's pressed look, and of a text button drawn as disabled.
    static constexpr std::uint8_t kPressedOpacity = 150;
    static constexpr std::uint8_t kDimmedOpacity = 100;
    // The black veil over a one-frame button while it is held.
    static constexpr std::uint8_t kPressedVeilAlpha = 100;
    static constexpr float kRoundHeadAlphaThreshold = 0.05f;
    inline static const char* const kToastFrame = "com_toast_bg.png";
    inline static const char* const kClipStencil = "cliperBg.png";
    static constexpr eng::Color3B kToastTextColor{152, 231, 231};
    // The toast's text sits this far inside its frame on every side.
    static constexpr float kToastMargin = 14;
    inline static const char* const kLabelFont = "Arial";

    // --- menus ---
    static Ref<eng::MenuItemSprite> addMenu(Node* parent, Vec2 position, Ref<Node> normal, Ref<Node> selected,
                                            Callback callback, int tag, Vec2 anchor, int z);
    static Ref<eng::MenuItemSprite> addMenu(Node* parent, Vec2 position, const std::string& normalFrame,
                                            const std::string& selectedFrame, Callback callback, int tag, Vec2 anchor,
                                            int z);
    // The pressed look is the same frame under a black veil of alpha 100 clipped to the picture's shape.
    static Ref<eng::MenuItemSprite> addMenu(Node* parent, Vec2 position, const std::string& frame, Callback callback,
                                            int tag, Vec2 anchor, int z);
    static Ref<eng::MenuItemSprite> addMenu(Node* parent, Vec2 position, Ref<Node> normal, Ref<Node> selected,
                                            Ref<Node> disabled, Callback callback, int tag, Vec2 anchor, int z);
    // In a MyMenu; with `limited` and a limit node, touches count only inside that node.
    static Ref<eng::MenuItemSprite> addMyMenu(Node* parent, Vec2 position, Ref<Node> normal, Ref<Node> selected,
                                              Callback callback, int tag, Vec2 anchor, int z, bool limited,
                                              Node* limit);
    // An invisible touch area of the rectangle's size at its origin.
    static Ref<eng::MenuItem> addNullMenu(Node* parent, eng::Rect area, Callback callback, int tag, Vec2 anchor, int z);
    // The same, added without a z-order (`unused` is ignored).
    static Ref<eng::MenuItem> addNullMenu(Node* parent, const eng::Rect& area, Callback callback, Vec2 anchor,
                                          int unused, int tag);
    // Not attached: a picture-less item of the rectangle's size, anchored bottom-left at its origin.
    static Ref<eng::MenuItem> addMenuItemRect(const eng::Rect& area, Callback callback);
    // Not attached: the frame, pressed at opacity 150; an empty name gives an item without pictures.
    static Ref<eng::MenuItem> addMenuItemSprite(const std::string& frame, Vec2 anchor, Vec2 position,
                                                Callback callback);
    // Not attached: from the frames; an empty name leaves that look out.
    static Ref<eng::MenuItem> addMenuItemSprite(const std::string& normalFrame, const std::string& selectedFrame,
                                                Vec2 anchor, Vec2 position, Callback callback);
    static Ref<eng::MenuItem> addMenuItemSprite(const std::string& normalFrame, const std::string& selectedFrame,
                                                const std::string& disabledFrame, Vec2 anchor, Vec2 position,
                                                Callback callback);
    // A button carrying a centred text; `enabled` false draws both at opacity 100 (the button still reacts). The
    // menu goes in at z-order 1.
    static Ref<eng::MenuItemSprite> addTextMenu(Node* parent, Ref<Node> normal, Ref<Node> selected, Vec2 anchor,
                                                Vec2 position, Callback callback, const std::string& text,
                                                float fontSize, int tag, bool enabled);
    // A button carrying a further picture centred on it, moved by `offset`.
    static Ref<eng::MenuItemSprite> addSpriteMenu(Node* parent, Ref<Node> normal, Ref<Node> selected, Vec2 position,
                                                  Vec2 anchor, Callback callback, Ref<Node> top, int z, int tag,
                                                  Vec2 offset);

    // --- texts ---
    static Ref<eng::AtlasLabel> addLabelAtlas(Node* parent, const std::string& text, const std::string& charMap,
                                              int itemWidth, int itemHeight, char32_t firstChar, Vec2 position,
                                              Vec2 anchor, int z, int tag);
    // Left aligned, no width limit.
    static Ref<eng::BitmapLabel> addLabelBMFont(Node* parent, const std::string& text, const std::string& fontFile,
                                                Vec2 position, Vec2 anchor, int z, int tag);
    // Note: the tag comes before the z-order here.
    static Ref<eng::Label> addLabel(Node* parent, Vec2 position, const std::string& text, float fontSize,
                                    eng::Color3B color, Vec2 anchor, int tag, int z);
    // The text on a stretched toast frame with a 14-unit margin; returns the frame.
    static Ref<eng::Scale9Sprite> toastBgText(Node* parent, const std::string& text, float fontSize, Vec2 anchor,
                                              Vec2 position, int z, int tag);
    // A text clipped to the rectangle's window (stencil: a part of "cliperBg.png"); returns the label, which the
    // caller moves to scroll the text. `anchor` is not used.
    static Ref<eng::Label> addCliperLabel(Node* parent, const std::string& text, const std::string& fontName,
                                          float fontSize, eng::Color3B color, const eng::Rect& area, Vec2 anchor, int z,
                                          int tag);

    // --- pictures ---
    // Null, attaching nothing, when the picture cannot be made.
    static Ref<eng::Sprite> addImage(Node* parent, const std::string& file, Vec2 position, Vec2 anchor, int z, int tag);
    // Null, attaching nothing, when the frame is missing.
    static Ref<eng::Sprite> addImageWithFrameName(Node* parent, const std::string& frame, Vec2 position, Vec2 anchor,
                                                  int z, int tag);
    static Ref<eng::Scale9Sprite> add9ImageWithFrameName(Node* parent, const std::string& frame, const eng::Rect& area,
                                                         const eng::Rect& capInsets, Vec2 anchor, int z, int tag);
    static Ref<eng::Scale9Sprite> add9ImageWithFrameName(Node* parent, const std::string& frame, Vec2 position,
                                                         eng::Size size, const eng::Rect& capInsets, Vec2 anchor, int z,
                                                         int tag);
    // The sprite inside a clipping node with the stencil (alpha threshold 0.05): round head pictures. Returns the
    // clipping node.
    static Ref<eng::ClippingNode> addCliperSprite(Node* parent, Ref<eng::Sprite> sprite, Ref<Node> stencil,
                                                  Vec2 position, Vec2 anchor, int tag, int z);
    // A symmetric background from its left half and a mirrored copy, overlapping by two units (`unused` is
    // ignored).
    static Ref<eng::Sprite> addHalfImageBg(Node* parent, const std::string& file, Vec2 position, Vec2 anchor,
                                           int unused, int tag, float scaleX, float scaleY);
    static Ref<eng::CheckBox> addCheckBoxWithFrameName(Node* parent, Vec2 position, const std::string& normalFrame,
                                                       const std::string& selectedFrame, int tag, Vec2 anchor, int z);
    static Ref<eng::LayerColor> addColorLayer(Node* parent, const eng::Rect& area, eng::Color4B color);

    // --- UTF-8 ---
    // The number of characters (bytes that are not continuation bytes).
    static int getStringLength(const std::string& text);
    // The first n characters, or the whole text when it has no more.
    static void getStringByLength(std::string& out, const std::string& text, int n);
};

} // namespace hall
