// The card package's face.
#include "store/vip/CardFace.h"

#include "app/Texts.h"
#include "net/records/shop/VipCards.h"
#include "store/core/StoreParts.h"
#include "store/core/StoreRules.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall {

namespace {

using namespace hall::anchor;

// The panel lies at 100, pictures and rows at this level and the badge caption one above, so a
// caption is never hidden by the badge ground it shares a position with.
constexpr int kZ = 102;
constexpr const char* kLineFont = "lobFont/lob_vip_font_3.fnt";
constexpr float kIconScale = 0.7f, kGemScale = 0.6f;
constexpr eng::Color3B kLeftColor{177, 24, 24};

eng::RefPtr<eng::Node> text(const std::string& value, const char* font) {
    return MyPixoUtils::addLabelBMFont(nullptr, value, font, {}, kMiddleLeft, 0, -1);
}
// Gives null when the frame cannot be found; addLine then leaves that piece out and the rest of
// the row closes up.
eng::RefPtr<eng::Node> picture(const char* frame, float scale = 1) {
    auto sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (sprite) sprite->setScale(scale);
    return sprite;
}

// A line of pieces placed one after the other from `at`, vertically centred on it.
void addLine(eng::Node& base, eng::Vec2 at, std::initializer_list<eng::RefPtr<eng::Node>> pieces,
             std::initializer_list<float> gaps = {}) {
    auto line = eng::Node::create();
    std::vector<eng::Node*> raw;
    for (const auto& p : pieces) raw.push_back(p.get());
    float x = 0;
    // One gap is used up after each piece that is placed; pieces beyond the list get 0, and a
    // skipped null piece uses none. With {0, 0, 6} and four pieces the 6 falls between the third
    // and the fourth.
    auto gap = gaps.begin();
    for (eng::Node* piece : raw) {
        if (!piece) continue;
        line->addChild(eng::RefPtr<eng::Node>(piece));
        piece->setAnchorPoint(kMiddleLeft);
        // Only the drawn position is rounded down to a whole unit; x keeps its fraction, so
        // rounding errors do not add up along the row.
        piece->setPosition(std::floor(x), 0);
        // The scale counts: an icon 40 wide at 0.7 moves the next piece on by 28.
        x += piece->getContentSize().width * piece->getScaleX() + (gap != gaps.end() ? *gap++ : 0);
    }
    line->setPosition(at);
    base.addChild(line, kZ);
}

} // namespace

bool drawCardFace(eng::Node& base, const LFCardPackageItem& item, CardVariant variant, int heldTime) {
    const bool page = variant == CardVariant::Page;
    const eng::Size size = base.getContentSize();
    const store::CardLook look = store::cardLook(item.propsType);
    // This is the card's top middle: on the page it sticks out 6 above the base, in the offer it
    // starts 20 below the edge. The offer's 300 by 332 base gives (148, 312), and the price row
    // hangs from the same point.
    const eng::Vec2 cardAt(size.width / 2 - 2, page ? size.height + 6 : size.height - 20);
    auto card = MyPixoUtils::addImageWithFrameName(&base, look.picture, cardAt, kMiddleTop, kZ, -1);
    if (card) {
        if (auto gem =
                MyPixoUtils::addImageWithFrameName(card.get(), "lob_vip_bs.png", {170, 26}, kMiddleLeft, 100, -1))
            gem->setScale(kGemScale);
        if (auto gems =
                MyPixoUtils::addLabelBMFont(card.get(), std::to_string(item.gem),
                                            page ? "lobFont/com_lobby_font_9.fnt" : "lobFont/com_lobby_font_1.fnt",
                                            {170, 26}, kMiddleRight, 100, -1))
            gems->setScale(kGemScale);
    }
    if (!page)
        MyPixoUtils::addImageWithFrameName(&base, "lobby_vip__kuang_di.png", {cardAt.x, cardAt.y - 105}, kMiddleTop, kZ,
                                           -1);
    addLine(base, {cardAt.x - 50, cardAt.y - (page ? 130 : 125)},
            {picture("lob_vip_dbcz.png"), text(std::to_string(item.price), "lobFont/lob_vip_font_6.fnt"),
             picture("lob_vip_yuan4.png")},
            {2, 2});
    const eng::Vec2 panelAt(size.width / 2, size.height / 2 - 20);
    MyPixoUtils::add9ImageWithFrameName(&base, "lob_vip_db01.png", panelAt, {200, 65}, {20, 20, 16, 16}, kMiddle, 100,
                                        -1);
    const eng::Vec2 badgeAt(panelAt.x - 77, panelAt.y - (page ? 12 : 8));
    MyPixoUtils::addImageWithFrameName(&base, "lob_vip_bqd.png", badgeAt, kMiddle, kZ, -1);
    // Everything above is drawn for any kind, while the rows below need to know what the package
    // gives. The early return therefore leaves an empty panel with its badge ground.
    if (!look.known) return false;

    const eng::Vec2 p(panelAt.x - 50, panelAt.y + 13);
    const std::string gold = store::cardGoldText(item.gold);
    // An F card gives its gold a number of times, so the count follows the gold and the days move
    // to a second row. The other kinds show gold and days in one row, which leaves the second row
    // free for the feature pictures when fun is not 0.
    if (item.propsType == store::kFCard) {
        addLine(base, p,
                {text(gold, kLineFont), picture("com_icon_s_gold.png", kIconScale), picture("lob_vip_ci.png"),
                 text(std::to_string(item.time), kLineFont)},
                {0, 0, 6});
        addLine(base, {p.x + 55, p.y - 25},
                {picture("lob_vip_x.png"), text(std::to_string(item.day), kLineFont), picture("lob_vip_tian.png")});
    } else {
        addLine(base, p,
                {text(gold, kLineFont), picture("com_icon_s_gold.png", kIconScale), picture("lob_vip_x.png"),
                 text(std::to_string(item.day), kLineFont), picture("lob_vip_tian.png")});
        if (item.fun != 0)
            addLine(base, {p.x - 4, p.y - 25}, {picture("lob_vip_sjms.png"), picture("lob_vip_schshp.png")}, {-1});
    }
    // The offer keeps the value line whatever heldTime is, because both conditions must hold.
    if (page && heldTime > 0) {
        MyPixoUtils::addLabel(&base, {size.width / 2, 75}, textFor("Vip_Card_Left_day") + std::to_string(heldTime), 18,
                              kLeftColor, kMiddle, -1, kZ);
    } else {
        // The offer's line sits higher, at 95, as MonthVipLayer centres its buy button at 45.
        addLine(base, {size.width / 2 - 40, page ? 75.0f : 95.0f},
                {picture("lob_vip_zjz.png"), text(std::to_string(item.value) + "Y", "lobFont/com_lobby_font_7.fnt")},
                {2});
    }
    MyPixoUtils::addImageWithFrameName(&base, look.badge, badgeAt, kMiddle, kZ + 1, -1);
    // Only the page writes the price here; the offer has it on its buy button.
    if (page)
        MyPixoUtils::addLabelBMFont(&base, "Y" + std::to_string(item.price), "lobFont/com_lobby_font_3.fnt",
                                    {size.width / 2, 30}, kMiddle, kZ, -1);
    return true;
}

} // namespace hall
