// The builders. Each one is "make, place, attach"; the shared steps are the three helpers at the top.
#include "utils/ui/MyPixoUtils.h"

#include <algorithm>

namespace hall {

namespace {

using eng::Node;
using eng::RefPtr;
using eng::Vec2;

// Builds buttons, labels and pictures in one call and hands them back ready to use. A builder
// makes the node, sets its anchor and position, and adds it to the parent with a z-order and tag;
// buttons are first wrapped in a menu of their own. Null passes through the helpers, so a picture
// that could not be made usually ends as a null result with nothing attached. A null parent is
// allowed: the node is then built but not added. The last two functions count and cut UTF-8 text
// by characters.
template <class T>
RefPtr<T> placed(RefPtr<T> node, Vec2 position, Vec2 anchor) {
    // Lets a builder pass on the result of a create call unchecked; the null comes out again for
    // the caller to test.
    if (!node) return node;
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

// Does nothing when either side is null, so builders need no check of their own before attaching.
// The child is wrapped in a counted reference for the parent, while the builder goes on holding
// its own.
void attach(Node* parent, Node* child, int z, int tag) {
    if (parent && child) parent->addChild(RefPtr<Node>(child), z, tag);
}

// The item with its tag and z-order, alone in `menu`, which goes to the parent's origin under the same z and tag.
template <class Item>
RefPtr<Item> inMenu(Node* parent, RefPtr<Item> item, int z, int tag,
                    const RefPtr<eng::Menu>& menu = eng::Menu::create()) {
    // The default argument is evaluated at each call, so every item gets a new menu unless the
    // caller brings one, as addMyMenu does. A null item stops here, before an empty menu could
    // reach the parent.
    if (!item || !menu) return nullptr;
    item->setTag(tag);
    item->setLocalZOrder(z);
    menu->addItem(item);
    // With the menu at the parent's origin, the position that placed gave the item reads as a
    // position in the parent.
    menu->setPosition(0, 0);
    attach(parent, menu.get(), z, tag);
    return item;
}

// A sprite of the frame, or null (reported by the frame lookup) for a name that is not empty but missing.
RefPtr<Node> frameSprite(const std::string& frame) {
    if (frame.empty()) return nullptr;
    return eng::Sprite::createWithSpriteFrameName(frame);
}

// A picture item; null without a normal picture.
RefPtr<eng::MenuItemSprite> spriteItem(RefPtr<Node> normal, RefPtr<Node> selected, RefPtr<Node> disabled,
                                       eng::MenuItem::Callback callback) {
    // Only the normal picture is required; a null pressed or disabled picture is passed on to the
    // engine.
    if (!normal) return nullptr;
    return eng::MenuItemSprite::create(std::move(normal), std::move(selected), std::move(disabled),
                                       std::move(callback));
}

} // namespace

// --- menus ---

RefPtr<eng::MenuItemSprite> MyPixoUtils::addMenu(Node* parent, Vec2 position, RefPtr<Node> normal,
                                                 RefPtr<Node> selected, Callback callback, int tag, Vec2 anchor,
                                                 int z) {
    // The null picture in the disabled place selects the longer overload, which does the work for
    // the sprite and frame-name forms.
    return addMenu(parent, position, std::move(normal), std::move(selected), nullptr, std::move(callback), tag, anchor,
                   z);
}

RefPtr<eng::MenuItemSprite> MyPixoUtils::addMenu(Node* parent, Vec2 position, RefPtr<Node> normal,
                                                 RefPtr<Node> selected, RefPtr<Node> disabled, Callback callback,
                                                 int tag, Vec2 anchor, int z) {
    auto item = spriteItem(std::move(normal), std::move(selected), std::move(disabled), std::move(callback));
    return inMenu(parent, placed(item, position, anchor), z, tag);
}

RefPtr<eng::MenuItemSprite> MyPixoUtils::addMenu(Node* parent, Vec2 position, const std::string& normalFrame,
                                                 const std::string& selectedFrame, Callback callback, int tag,
                                                 Vec2 anchor, int z) {
    // A missing normal frame becomes null here and ends as a null item, with nothing added to the
    // parent. An empty name for the pressed frame means a button without a pressed picture.
    return addMenu(parent, position, frameSprite(normalFrame), frameSprite(selectedFrame), std::move(callback), tag,
                   anchor, z);
}

RefPtr<eng::MenuItemSprite> MyPixoUtils::addMenu(Node* parent, Vec2 position, const std::string& frame,
                                                 Callback callback, int tag, Vec2 anchor, int z) {
    RefPtr<Node> normal = frameSprite(frame);
    // Three separate sprites of one frame: the pressed one gets the veil as a child, so sharing it
    // with the normal state would darken the button at rest, and the third serves only as the
    // veil's stencil.
    RefPtr<Node> selected = frameSprite(frame);
    RefPtr<Node> shape = frameSprite(frame);
    if (!normal || !selected || !shape) return nullptr;
    // The pressed look: a black veil cut to the picture's own outline, so transparent corners stay clear.
    const eng::Size size = selected->getContentSize();
    // Children are placed from the lower left corner of their parent, so anchoring the stencil
    // there lays it exactly over the pressed picture. Another anchor would shift the veil against
    // the outline.
    shape->setAnchorPoint({0, 0});
    shape->setPosition(0, 0);
    auto clip = eng::ClippingNode::create(shape);
    clip->setAlphaThreshold(0);
    clip->setInverted(false);
    clip->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, kPressedVeilAlpha), size.width, size.height));
    selected->addChild(clip);
    return addMenu(parent, position, std::move(normal), std::move(selected), std::move(callback), tag, anchor, z);
}

RefPtr<eng::MenuItemSprite> MyPixoUtils::addMyMenu(Node* parent, Vec2 position, RefPtr<Node> normal,
                                                   RefPtr<Node> selected, Callback callback, int tag, Vec2 anchor,
                                                   int z, bool limited, Node* limit) {
    auto menu = MyMenu::create();
    // Both the flag and the node are needed; with either one lacking the menu takes touches
    // wherever its item does.
    if (limited && limit) menu->setTouchlimit(limit);
    auto item = spriteItem(std::move(normal), std::move(selected), nullptr, std::move(callback));
    // Passing the hall's own menu in place of the default one is what leaves the touches to a
    // scrolling list beneath; the rest of the wiring is the same as for the other buttons.
    return inMenu(parent, placed(item, position, anchor), z, tag, RefPtr<eng::Menu>(menu));
}

RefPtr<eng::MenuItem> MyPixoUtils::addNullMenu(Node* parent, eng::Rect area, Callback callback, int tag, Vec2 anchor,
                                               int z) {
    // The area's origin is where the anchor goes, not always a corner: with anchor {0.5, 0.5} an
    // area at (100, 50) is centred on that point, with {0, 0} it starts there.
    auto item = placed(eng::MenuItem::create(area, std::move(callback)), area.origin, anchor);
    return inMenu(parent, item, z, tag);
}

// Told apart from the overload above by the anchor coming before the numbers. It does its own
// wiring instead of using inMenu: the first number is ignored, the menu joins the parent without
// an explicit z-order, and the tag goes on both the item and the menu.
RefPtr<eng::MenuItem> MyPixoUtils::addNullMenu(Node* parent, const eng::Rect& area, Callback callback, Vec2 anchor,
                                               int /*unused*/, int tag) {
    auto item = placed(eng::MenuItem::create(area, std::move(callback)), area.origin, anchor);
    item->setTag(tag);
    auto menu = eng::Menu::create();
    menu->addItem(item);
    menu->setPosition(0, 0);
    menu->setTag(tag);
    if (parent) parent->addChild(menu);
    return item;
}

RefPtr<eng::MenuItem> MyPixoUtils::addMenuItemRect(const eng::Rect& area, Callback callback) {
    // Neither placed nor attached: the caller sets the position and puts the item into a menu.
    return eng::MenuItem::create(area, std::move(callback));
}

RefPtr<eng::MenuItem> MyPixoUtils::addMenuItemSprite(const std::string& frame, Vec2 anchor, Vec2 position,
                                                     Callback callback) {
    // An empty name asks for a touch area without a picture, while a name that is given but
    // missing returns null below. The two cases must stay apart.
    if (frame.empty()) return placed(eng::MenuItem::create(std::move(callback)), position, anchor);
    RefPtr<Node> normal = frameSprite(frame);
    RefPtr<Node> selected = frameSprite(frame);
    if (!normal || !selected) return nullptr;
    // The pressed look here is a change of opacity on a second sprite, not the veil that addMenu
    // builds. The item comes back without a menu, for callers that gather several items into one.
    selected->setOpacity(kPressedOpacity);
    auto item = eng::MenuItemSprite::create(std::move(normal), std::move(selected), std::move(callback));
    return placed(RefPtr<eng::MenuItem>(item), position, anchor);
}

RefPtr<eng::MenuItem> MyPixoUtils::addMenuItemSprite(const std::string& normalFrame, const std::string& selectedFrame,
                                                     Vec2 anchor, Vec2 position, Callback callback) {
    // The empty third name becomes a null disabled picture in frameSprite and picks the overload
    // with three names.
    return addMenuItemSprite(normalFrame, selectedFrame, std::string(), anchor, position, std::move(callback));
}

RefPtr<eng::MenuItem> MyPixoUtils::addMenuItemSprite(const std::string& normalFrame, const std::string& selectedFrame,
                                                     const std::string& disabledFrame, Vec2 anchor, Vec2 position,
                                                     Callback callback) {
    auto item = eng::MenuItemSprite::create(frameSprite(normalFrame), frameSprite(selectedFrame),
                                            frameSprite(disabledFrame), std::move(callback));
    return placed(RefPtr<eng::MenuItem>(item), position, anchor);
}

RefPtr<eng::MenuItemSprite> MyPixoUtils::addTextMenu(Node* parent, RefPtr<Node> normal, RefPtr<Node> selected,
                                                     Vec2 anchor, Vec2 position, Callback callback,
                                                     const std::string& text, float fontSize, int tag, bool enabled) {
    auto item =
        placed(spriteItem(std::move(normal), std::move(selected), nullptr, std::move(callback)), position, anchor);
    if (!item) return nullptr;
    const eng::Size size = item->getContentSize();
    // Positions inside a button count from its lower left corner, so half the size is the middle:
    // on a 120 by 40 button the text is centred at (60, 20). The size therefore has to be read
    // from the finished item.
    auto label = placed(eng::Label::create(text, eng::Label::kDefaultFontName, fontSize),
                        Vec2(size.width / 2, size.height / 2), Vec2(0.5f, 0.5f));
    item->addChild(label, 1);
    // Cascading opacity dims the text with the button.
    if (!enabled) item->setOpacity(kDimmedOpacity);
    item->setTag(tag);
    auto menu = eng::Menu::create();
    menu->addItem(item);
    menu->setPosition(0, 0);
    // The menu's z-order is fixed at 1 here, as this builder takes none from the caller.
    attach(parent, menu.get(), 1, tag);
    return item;
}

RefPtr<eng::MenuItemSprite> MyPixoUtils::addSpriteMenu(Node* parent, RefPtr<Node> normal, RefPtr<Node> selected,
                                                       Vec2 position, Vec2 anchor, Callback callback, RefPtr<Node> top,
                                                       int z, int tag, Vec2 offset) {
    auto item =
        placed(spriteItem(std::move(normal), std::move(selected), nullptr, std::move(callback)), position, anchor);
    if (!item) return nullptr;
    // The top picture is optional. It is centred on the button and then shifted: on a 120 by 40
    // button an offset of (10, -5) puts its middle at (70, 15). As a child of the item it moves
    // along with the button.
    if (top) {
        const eng::Size size = item->getContentSize();
        item->addChild(
            placed(std::move(top), Vec2(size.width / 2 + offset.x, size.height / 2 + offset.y), Vec2(0.5f, 0.5f)), 1);
    }
    return inMenu(parent, item, z, tag);
}

// --- texts ---

RefPtr<eng::AtlasLabel> MyPixoUtils::addLabelAtlas(Node* parent, const std::string& text, const std::string& charMap,
                                                   int itemWidth, int itemHeight, char32_t firstChar, Vec2 position,
                                                   Vec2 anchor, int z, int tag) {
    auto label = placed(eng::AtlasLabel::create(text, charMap, itemWidth, itemHeight, firstChar), position, anchor);
    attach(parent, label.get(), z, tag);
    return label;
}

RefPtr<eng::BitmapLabel> MyPixoUtils::addLabelBMFont(Node* parent, const std::string& text, const std::string& fontFile,
                                                     Vec2 position, Vec2 anchor, int z, int tag) {
    auto label = placed(eng::BitmapLabel::create(text, fontFile, 0, eng::TextHAlignment::Left), position, anchor);
    attach(parent, label.get(), z, tag);
    return label;
}

RefPtr<eng::Label> MyPixoUtils::addLabel(Node* parent, Vec2 position, const std::string& text, float fontSize,
                                         eng::Color3B color, Vec2 anchor, int tag, int z) {
    auto label = placed(eng::Label::create(text, kLabelFont, fontSize), position, anchor);
    // Checked here because the colour is set directly on the label; builders that only place and
    // attach can leave null to the helpers.
    if (!label) return nullptr;
    label->setColor(color);
    attach(parent, label.get(), z, tag);
    return label;
}

RefPtr<eng::Scale9Sprite> MyPixoUtils::toastBgText(Node* parent, const std::string& text, float fontSize, Vec2 anchor,
                                                   Vec2 position, int z, int tag) {
    auto label = placed(eng::Label::create(text, eng::Label::kDefaultFontName, fontSize),
                        Vec2(kToastMargin, kToastMargin), Vec2(0, 0));
    auto frame = eng::Scale9Sprite::createWithSpriteFrameName(kToastFrame, eng::Rect(14, 14, 20, 20));
    if (!label || !frame) return nullptr;
    label->setColor(kToastTextColor);
    const eng::Size size = label->getContentSize();
    // The frame is sized from the finished label, so a longer text or a larger font widens it. The
    // label stands one margin in from the lower left corner, and the two margins added to each
    // side length leave the same space at the right and the top.
    frame->setPreferredSize({size.width + 2 * kToastMargin, size.height + 2 * kToastMargin});
    frame->addChild(label);
    placed(frame, position, anchor);
    attach(parent, frame.get(), z, tag);
    return frame;
}

RefPtr<eng::Label> MyPixoUtils::addCliperLabel(Node* parent, const std::string& text, const std::string& fontName,
                                               float fontSize, eng::Color3B color, const eng::Rect& area,
                                               Vec2 /*anchor*/, int z, int tag) {
    const float w = area.size.width, h = area.size.height;
    auto stencil = placed(eng::Sprite::create(kClipStencil, eng::Rect(10, 10, w + 10, h + 10)), Vec2(0, 0), Vec2(0, 0));
    auto label = placed(eng::Label::create(text, fontName, fontSize), Vec2(0, 0), Vec2(0, 0));
    if (!stencil || !label) return nullptr;
    label->setColor(color);
    // The clip is the fixed window at the area's origin and the label lies inside it from the
    // lower left corner, so moving the label slides the text behind the window.
    auto clip = placed(eng::ClippingNode::create(stencil), area.origin, Vec2(0, 0));
    clip->setAlphaThreshold(0);
    clip->setInverted(false);
    clip->setContentSize(area.size);
    clip->addChild(label, 0, 0);
    // The z-order and the tag belong to the clip, while the label returned has tag 0 inside it.
    // Looking up the tag on the parent therefore finds the window, not the text.
    attach(parent, clip.get(), z, tag);
    return label;
}

// --- pictures ---

RefPtr<eng::Sprite> MyPixoUtils::addImage(Node* parent, const std::string& file, Vec2 position, Vec2 anchor, int z,
                                          int tag) {
    auto sprite = placed(eng::Sprite::create(file), position, anchor);
    attach(parent, sprite.get(), z, tag);
    return sprite;
}

RefPtr<eng::Sprite> MyPixoUtils::addImageWithFrameName(Node* parent, const std::string& frame, Vec2 position,
                                                       Vec2 anchor, int z, int tag) {
    auto sprite = placed(eng::Sprite::createWithSpriteFrameName(frame), position, anchor);
    attach(parent, sprite.get(), z, tag);
    return sprite;
}

RefPtr<eng::Scale9Sprite> MyPixoUtils::add9ImageWithFrameName(Node* parent, const std::string& frame,
                                                              const eng::Rect& area, const eng::Rect& capInsets,
                                                              Vec2 anchor, int z, int tag) {
    // Splits the area into position and size for the overload below; its origin is the point the
    // anchor is put on.
    return add9ImageWithFrameName(parent, frame, area.origin, area.size, capInsets, anchor, z, tag);
}

RefPtr<eng::Scale9Sprite> MyPixoUtils::add9ImageWithFrameName(Node* parent, const std::string& frame, Vec2 position,
                                                              eng::Size size, const eng::Rect& capInsets, Vec2 anchor,
                                                              int z, int tag) {
    auto sprite = placed(eng::Scale9Sprite::createWithSpriteFrameName(frame, capInsets), position, anchor);
    if (!sprite) return nullptr;
    // Resizes through the nine-patch's preferred size, which keeps the corners unstretched, where
    // scaling the node would distort them.
    sprite->setPreferredSize(size);
    attach(parent, sprite.get(), z, tag);
    return sprite;
}

RefPtr<eng::ClippingNode> MyPixoUtils::addCliperSprite(Node* parent, RefPtr<eng::Sprite> sprite, RefPtr<Node> stencil,
                                                       Vec2 position, Vec2 anchor, int tag, int z) {
    if (!sprite || !stencil) return nullptr;
    auto clip = placed(eng::ClippingNode::create(std::move(stencil)), position, anchor);
    clip->setAlphaThreshold(kRoundHeadAlphaThreshold);
    clip->setInverted(false);
    // The sprite and its clip carry the same tag at two levels: the parent's lookup gives the
    // clip, and the clip's own lookup gives the picture.
    sprite->setTag(tag);
    clip->addChild(placed(std::move(sprite), Vec2(0, 0), anchor));
    attach(parent, clip.get(), z, tag);
    return clip;
}

RefPtr<eng::Sprite> MyPixoUtils::addHalfImageBg(Node* parent, const std::string& file, Vec2 position, Vec2 anchor,
                                                int /*unused*/, int tag, float scaleX, float scaleY) {
    auto left = eng::Sprite::create(file);
    auto right = eng::Sprite::create(file);
    auto whole = eng::Sprite::create();
    if (!left || !right || !whole) return nullptr;
    // The scaled size of one half; the positions below are in the whole picture's units, where the
    // halves already show scaled.
    const float w = left->getContentSize().width * scaleX;
    const float h = left->getContentSize().height * scaleY;
    // The halves overlap by two units so that no seam shows between them.
    for (eng::Sprite* half : {left.get(), right.get()}) half->setScale(scaleX, scaleY);
    right->setFlippedX(true);
    // The left half hangs by its right edge and the mirrored one by its left edge. For a file 100
    // wide at scale 1 they cover 1 to 101 and 99 to 199 of a whole that is 200 wide.
    whole->addChild(placed(left, Vec2(w + 1, h / 2), Vec2(1, 0.5f)));
    whole->addChild(placed(right, Vec2(w - 1, h / 2), Vec2(0, 0.5f)));
    // A sprite made without a picture has no size of its own to go by, so it is set here; the
    // anchor given by placed below is a fraction of this size.
    whole->setContentSize({2 * w, h});
    whole->setTag(tag);
    placed(whole, position, anchor);
    if (parent) parent->addChild(whole);
    return whole;
}

RefPtr<eng::CheckBox> MyPixoUtils::addCheckBoxWithFrameName(Node* parent, Vec2 position, const std::string& normalFrame,
                                                            const std::string& selectedFrame, int tag, Vec2 anchor,
                                                            int z) {
    // A box that could not be made passes through both helpers and comes back as null.
    auto box = placed(eng::CheckBox::createWithFrameNames(normalFrame, selectedFrame), position, anchor);
    attach(parent, box.get(), z, tag);
    return box;
}

RefPtr<eng::LayerColor> MyPixoUtils::addColorLayer(Node* parent, const eng::Rect& area, eng::Color4B color) {
    auto layer = eng::LayerColor::create(color, area.size.width, area.size.height);
    if (!layer) return nullptr;
    layer->setAnchorPoint({0, 0});
    layer->setPosition(area.origin);
    // Added without a z-order or tag, so the layer's place among its siblings follows from when it
    // is added.
    if (parent) parent->addChild(layer);
    return layer;
}

// --- UTF-8 ---

namespace {

// UTF-8 continuation bytes have 10 as their top two bits. In "é", bytes C3 A9, the first masks to
// C0 and starts a character, while the second masks to 80 and does not.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

} // namespace

int MyPixoUtils::getStringLength(const std::string& text) {
    // Counts code points, not bytes or visible signs: "é" as C3 A9 is 1, but a letter followed by
    // a combining accent is 2.
    return int(std::count_if(text.begin(), text.end(), startsCharacter));
}

void MyPixoUtils::getStringByLength(std::string& out, const std::string& text, int n) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts just before the start of character n + 1, so a multi-byte character is never split.
        // For "héllo" and n = 2 the bytes at 0 and 1 start characters, the one at 2 continues, and
        // the one at 3 starts the third, so the first three bytes, "hé", are kept. With n = 0 the
        // cut comes at once and gives an empty text.
        if (startsCharacter(text[i]) && seen++ == n) {
            out = text.substr(0, i);
            return;
        }
    }
    // Reached when the text has n characters or fewer, and also for a negative n, which the count
    // never equals: the text is copied whole.
    out = text;
}

} // namespace hall
