// The store's shared pieces.
#include "store/core/StoreParts.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "store/core/StoreRules.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>
#include <string_view>

namespace hall::store {

using namespace hall::anchor;

namespace {

// The store's own sheets, then those of the pictures it shares with other areas: the gold and gem icons and the
// plus buttons (lobby menu), the big gold, the gem, the close buttons and the gold-short caption (shared look), the
// table shop's card goods and gold piles, the middle gold pile (lobby extras), the hostess (table animations), the
// circle of light (room pages), and the award icons and the "万" unit (the God-of-Wealth draw).
constexpr const char* kSheets[] = {
    "shopAndVip.plist",  "discount_texture.plist", "weixin.plist",     "store_goods.plist",
    "lobby_menu.plist",  "com_res.plist",          "com_icon.plist",   "com_dialog_new_texture.plist",
    "game_shop.plist",   "game_anims.plist",       "lobby_room.plist", "BCS_Layer.plist",
    "lobby_extras.plist"};

// The bar's pieces: plates, icons and the add buttons' offsets.
constexpr const char* kPlate = "lob_vip_jbd.png";
// One set of nine-slice insets serves both plate sizes, since the 135 wide money plates and the
// 208 wide card plate stretch the same picture.
constexpr eng::Rect kPlateInsets{30, 30, 15, 15};
constexpr eng::Size kMoneyPlate{135, 30}, kCardPlate{208, 30};
// The middles of the three groups; the offsets below are measured from them. The gold plate spans
// 52.5 to 187.5, with its icon at 68 and its add button at 172.
constexpr float kGoldX = 120, kGemX = 320, kCardX = 594;
constexpr float kIconOffset = 52, kAddOffset = 52;
// Relative to kCardX, which puts the two icons at 510 and 624 and their counts at 560 and 659,
// inside the card plate's 490 to 698.
constexpr float kTsIconOffset = -84, kTsCountOffset = -34, kZdIconOffset = 30, kZdCountOffset = 65;
enum Z : int { kBandZ = 100, kPlateZ = 101, kPieceZ = 102 };
constexpr eng::Color4B kBandColor{34, 18, 10, 240};
constexpr float kBandBelow = 23; // the band reaches this far below the bar's middle, and up to the top

} // namespace

// A later child overwrites an earlier hit, so the result is the topmost piece as long as the child
// list runs in drawing order. Visibility is not tested: the ground of the unselected tab is hidden
// by showTabs and must still answer a touch. 0 means no hit, so no piece may use 0 as its tag.
int pieceUnder(const eng::Node& frame, eng::Vec2 world, int first, int last) {
    int found = 0;
    for (const eng::RefPtr<eng::Node>& child : frame.getChildren()) {
        const int tag = child->getTag();
        if (tag < first || tag > last) continue;
        // In the child's own space its box starts at (0, 0), so the plain content size is enough
        // for the test, whatever the child's anchor or position.
        const eng::Vec2 at = child->convertToNodeSpace(world);
        const eng::Size size = child->getContentSize();
        if (at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height) found = tag;
    }
    return found;
}

// Only the grounds are tested at the end of a touch, while the start may lie on the ground or its
// caption. Begun on the left caption and ended on the left ground gives 0; begun on the left and
// ended on the right ground gives -1.
int tabEndedOn(const eng::Node& frame, eng::Vec2 world, int began, const TabTags& tabs) {
    const eng::Vec2 at = frame.convertToNodeSpace(world);
    const eng::Node* left = frame.getChildByTag(tabs.leftGround);
    const eng::Node* right = frame.getChildByTag(tabs.rightGround);
    if (left && left->getBoundingBox().contains(at) && (began == tabs.leftGround || began == tabs.leftCaption))
        return 0;
    if (right && right->getBoundingBox().contains(at) && (began == tabs.rightGround || began == tabs.rightCaption))
        return 1;
    return -1;
}

// Can be called again for each change of tab: the pieces are made once and later calls only switch
// the highlight.
void showTabs(eng::Node& frame, const TabTags& tags, const TabLook& look, int side) {
    enum Z : int { kGroundZ = 103, kCaptionZ = 104 };
    // The look-up by tag keeps a repeated call from stacking a second copy of a piece.
    auto add = [&frame](int tag, const char* picture, eng::Vec2 at, int z) {
        if (!frame.getChildByTag(tag)) MyPixoUtils::addImageWithFrameName(&frame, picture, at, kMiddle, z, tag);
    };
    add(tags.leftGround, look.leftGround, look.left, kGroundZ);
    add(tags.rightGround, look.rightGround, look.right, kGroundZ);
    add(tags.leftCaption, look.leftCaption, {look.left.x, look.left.y + look.captionLift}, kCaptionZ);
    add(tags.rightCaption, look.rightCaption, {look.right.x, look.right.y + look.captionLift}, kCaptionZ);
    // Tested after the pieces are added, so a call with -1 still builds the tabs and leaves the
    // highlight alone.
    if (side != 0 && side != 1) return;
    if (eng::Node* left = frame.getChildByTag(tags.leftGround)) left->setVisible(side == 0);
    if (eng::Node* right = frame.getChildByTag(tags.rightGround)) right->setVisible(side == 1);
}

// reloadData runs in here, so the source must already be able to answer for its rows. The plain
// pointer returned relies on the parent's reference to the table; do not use it once the table has
// been taken off the parent.
eng::TableView* addPackageTable(eng::Node& parent, eng::TableViewDataSource& source, eng::TableViewDelegate& delegate,
                                eng::Size size, eng::Vec2 at, int z, int tag) {
    auto table = eng::TableView::create(&source, size);
    table->setDirection(eng::ScrollView::Direction::Vertical);
    table->setFillOrder(eng::TableView::FillOrder::TopDown);
    table->setTableDelegate(&delegate);
    table->setAnchorPoint(kBottomLeft);
    table->setPosition(at);
    parent.addChild(table, z, tag);
    table->reloadData();
    table->setContentOffset({0, 0});
    return table.get();
}

// Slot j of a row holds package 3 * row + j. With 7 packages, row 2 adds only index 6 and leaves
// its other two slots empty; rowsFor(7, 3) gives the matching 3 rows.
eng::RefPtr<eng::TableViewCell> packageRow(eng::TableView& table, std::size_t row, std::size_t count,
                                           const std::function<void(eng::Node&, int)>& add) {
    constexpr std::size_t kPerRow = 3;
    eng::RefPtr<eng::TableViewCell> cell = table.dequeueOrCreateCell();
    for (std::size_t j = 0; j < kPerRow; ++j)
        if (kPerRow * row + j < count) add(*cell, int(kPerRow * row + j));
    return cell;
}

// The builders below name their pictures by frame, so the sheets have to be in the frame cache
// before a dialog makes its pieces.
void loadStoreSheets() {
    loadDialogSheets();
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const char* sheet : kSheets) frames.addSpriteFramesWithFile(sheet);
}

// One pass over the text, with each value pasted in unread, so a "%d" inside a value is not filled
// again. "%d for %s%%" with "3" and "x" gives "3 for x%". The kind of a conversion is not checked
// against its value, and values left over are dropped.
std::string fillText(const std::string& key, std::initializer_list<std::string> values) {
    const std::string format = textFor(key);
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = std::string_view(format).substr(i);
        std::size_t length = 0;
        // None of the three is the start of another, so at most one matches and their order does
        // not matter. A length of 0 means no conversion starts here.
        for (std::string_view conversion : {"%lld", "%d", "%s"})
            if (rest.starts_with(conversion)) length = conversion.size();
        if (rest.starts_with("%%")) {
            out += '%';
            // Steps over the second percent sign, so "%%d" comes out as "%d" and its tail is not
            // taken for a conversion.
            ++i;
        } else if (length > 0 && next != values.end()) {
            out += *next++;
            // The loop's own step takes the last character: for "%lld" this adds 3 and the loop 1.
            i += length - 1;
        } else {
            out += format[i];
        }
    }
    return out;
}

// The length is passed along with the pointer, so the data needs no closing zero. Callers must
// test for null before reading a field.
json::Owned readAnswer(CCProtocol* envelope) {
    if (!envelope || !envelope->data()) return nullptr;
    return json::parse(std::string_view(envelope->data(), envelope->dataLen()));
}

// Both pieces are made at the origin and placed once their sizes are known. A label 60 wide and 20
// high with a unit 24 wide and a gap of 2, number first, puts the unit at x 62 and makes the node
// 86 by 20. That content size lets a caller anchor number and unit as one piece.
eng::RefPtr<eng::Node> amountNode(long long amount, const std::string& font, const std::string& picture, bool unitFirst,
                                  float gap) {
    auto node = eng::Node::create();
    auto label = MyPixoUtils::addLabelBMFont(node.get(), UserData::getFormatDisplayByWanOrYi(amount, false), font, {},
                                             kMiddleLeft, 0, eng::kInvalidTag);
    eng::RefPtr<eng::Sprite> unit;
    // Without a picture the gap is dropped too, so a small amount is centred on its digits alone.
    if (!picture.empty()) unit = MyPixoUtils::addImageWithFrameName(node.get(), picture, {}, kMiddleLeft, 0, -1);
    const eng::Size labelSize = label ? label->getContentSize() : eng::Size();
    // Cut to a whole number: a unit 24.5 wide counts as 24 in the layout.
    const float unitWidth = unit ? float(int(unit->getContentSize().width)) : 0;
    // The label alone sets the height, so a taller unit picture reaches past the node's box above
    // and below.
    const float height = labelSize.height;
    if (unitFirst) {
        if (unit) unit->setPosition(0, height / 2);
        if (label) label->setPosition(unitWidth + (unit ? gap : 0), height / 2);
    } else {
        if (label) label->setPosition(0, height / 2);
        if (unit) unit->setPosition(labelSize.width + gap, height / 2);
    }
    node->setContentSize({labelSize.width + unitWidth + (unit ? gap : 0), height});
    return node;
}

// The node is as high as the taller of the picture and one glyph, and both stand on its middle
// line: a picture 40 high with glyphs 24 high gives 40.
eng::RefPtr<eng::Node> atlasNumberNode(int number, const std::string& atlas, const std::string& picture, int glyphWidth,
                                       int glyphHeight, bool pictureFirst) {
    auto node = eng::Node::create();
    auto label = MyPixoUtils::addLabelAtlas(node.get(), std::to_string(number), atlas, glyphWidth, glyphHeight, U'0',
                                            {}, kMiddleLeft, 0, -1);
    auto sprite = MyPixoUtils::addImageWithFrameName(node.get(), picture, {}, kMiddleLeft, 0, -1);
    const float labelWidth = label ? label->getContentSize().width : 0;
    // A missing picture counts as no width and one glyph's height, so the number still gets a
    // proper box.
    const eng::Size pictureSize = sprite ? sprite->getContentSize() : eng::Size(0, float(glyphHeight));
    const float height = std::max(pictureSize.height, float(glyphHeight));
    if (pictureFirst) {
        if (sprite) sprite->setPosition(0, height / 2);
        if (label) label->setPosition(pictureSize.width, height / 2);
    } else {
        if (label) label->setPosition(0, height / 2);
        if (sprite) sprite->setPosition(labelWidth, height / 2);
    }
    node->setContentSize({labelWidth + pictureSize.width, height});
    return node;
}

// The first pass finds the tallest scaled piece, because every piece is centred on half that
// height. Pieces 30 wide and 20 wide at scale 0.5 with gap 5 stand at 0 and 35, and the row is 45
// wide.
float layRow(eng::Node& row, std::span<eng::Node* const> pieces, float gap) {
    float height = 0;
    for (eng::Node* piece : pieces)
        if (piece) height = std::max(height, piece->getContentSize().height * piece->getScaleY());
    float x = 0;
    for (eng::Node* piece : pieces) {
        // A null piece takes neither room nor gap, so optional pieces can be passed unchecked.
        if (!piece) continue;
        // Pieces already in the row are only moved, so a row can be laid out again after a piece
        // changes size.
        if (piece->getParent() != &row) row.addChild(eng::RefPtr<eng::Node>(piece));
        piece->setAnchorPoint(kMiddleLeft);
        // Only the placed position is rounded down; x keeps its fraction, so the rounding does not
        // add up along the row.
        piece->setPosition(std::floor(x), height / 2);
        x += piece->getContentSize().width * piece->getScaleX() + gap;
    }
    // Takes off the gap after the last piece; a row without pieces gets 0 instead of a negative
    // width.
    const float width = x > 0 ? x - gap : 0;
    row.setContentSize({width, height});
    return width;
}

namespace {

// The unit picture is chosen from the same amount as the digits, so the two change together. Both
// the first build and redrawBarValue come through here.
void addBarValue(eng::Node& layer, int tag, long long amount, eng::Vec2 at, eng::Vec2 anchor, float unitGap) {
    auto value = amountNode(amount, kBarFont, unitPictureFor(amount), false, unitGap);
    value->setAnchorPoint(anchor);
    value->setPosition(at);
    layer.addChild(value, kPieceZ, tag);
}

// Gold and gems share one callback, so the tag of the button passed as sender is what tells them
// apart.
void addMoney(eng::Node& layer, float x, float y, int plate, const char* icon, int iconTag, int valueTag,
              long long amount, int addTag, const eng::MenuItem::Callback& add, float unitGap) {
    MyPixoUtils::add9ImageWithFrameName(&layer, kPlate, {x, y}, kMoneyPlate, kPlateInsets, kMiddle, kPlateZ, plate);
    MyPixoUtils::addImageWithFrameName(&layer, icon, {x - kIconOffset, y}, kMiddle, kPieceZ, iconTag);
    addBarValue(layer, valueTag, amount, {x, y}, kMiddle, unitGap);
    MyPixoUtils::addMenu(&layer, {x + kAddOffset, y}, "lob_add_btn_1.png", "lob_add_btn_2.png", add, addTag, kMiddle,
                         kPieceZ);
}

} // namespace

// Gold and gems are read from UserData once, here; a later change shows only through
// redrawBarValue. The two card counters start at "0" and wait for setCount.
void buildTopBar(eng::Node& layer, const TopBarTags& tags, float y, const eng::MenuItem::Callback& add, float unitGap) {
    UserData& user = *UserData::getInstance();
    // A lacquered band under the bar, so that the lobby's own balance bar does not show through between the plates.
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    const float bandBottom = y - kBandBelow;
    // With the bar 35 below the top, as buildTabbedFrame places it, the band starts 58 below the
    // top and is 58 high.
    auto band = eng::LayerColor::create(kBandColor, visible.width, visible.height - bandBottom);
    band->setPosition(0, bandBottom);
    layer.addChild(band, kBandZ);
    addMoney(layer, kGoldX, y, tags.goldPlate, "com_icon_s_gold.png", tags.goldIcon, tags.goldValue, user.getGold(),
             tags.goldAdd, add, unitGap);
    addMoney(layer, kGemX, y, tags.gemPlate, "com_icon_s_gem.png", tags.gemIcon, tags.gemValue, user.getGem(),
             tags.gemAdd, add, unitGap);
    MyPixoUtils::add9ImageWithFrameName(&layer, kPlate, {kCardX, y}, kCardPlate, kPlateInsets, kMiddle, kPlateZ,
                                        tags.cardPlate);
    MyPixoUtils::addImageWithFrameName(&layer, "com_icon_s_tsk.png", {kCardX + kTsIconOffset, y}, kMiddle, kPieceZ,
                                       tags.tsIcon);
    MyPixoUtils::addLabelBMFont(&layer, "0", kBarFont, {kCardX + kTsCountOffset, y}, kMiddle, kPieceZ, tags.tsCount);
    MyPixoUtils::addImageWithFrameName(&layer, "com_icon_s_zdk.png", {kCardX + kZdIconOffset, y}, kMiddle, kPieceZ,
                                       tags.zdIcon);
    MyPixoUtils::addLabelBMFont(&layer, "0", kBarFont, {kCardX + kZdCountOffset, y}, kMiddle, kPieceZ, tags.zdCount);
}

// The drop is relative to where the frame stands, so a second call would lower it another 25 and
// add a second strip and bar. The strip is a child of the frame and moves with it; the bar belongs
// to the dialog and does not.
void buildTabbedFrame(eng::Node& dialog, eng::Node& frame, eng::Vec2 tabStrip, int stripZ, const TopBarTags& tags,
                      const eng::MenuItem::Callback& add, float unitGap) {
    constexpr float kFrameDrop = 25, kBarFromTop = 35;
    frame.setPosition(frame.getPosition().x, frame.getPosition().y - kFrameDrop);
    MyPixoUtils::addImageWithFrameName(&frame, "lob_vip_an_bg.png", tabStrip, kMiddle, stripZ, eng::kInvalidTag);
    buildTopBar(dialog, tags, eng::Director::instance().getVisibleSize().height - kBarFromTop, add, unitGap);
}

// The whole node is replaced because a new amount can change the digits, the unit picture and the
// width at once. Without an old value there is no place to take over, so nothing is drawn.
void redrawBarValue(eng::Node& layer, int tag, long long amount, float unitGap) {
    eng::Node* old = layer.getChildByTag(tag);
    if (!old) return;
    // Position and anchor are copied before the removal, which may free the old node.
    const eng::Vec2 at = old->getPosition();
    const eng::Vec2 anchor = old->getAnchorPoint();
    layer.removeChildByTag(tag);
    addBarValue(layer, tag, amount, at, anchor, unitGap);
}

// The look-up is by type as well as tag, so a missing node or one that is not a bitmap label is
// passed over.
void setCount(eng::Node& layer, int tag, int count) {
    if (auto* label = layer.getChildByTag<eng::BitmapLabel>(tag)) label->setText(std::to_string(count));
}

} // namespace hall::store
