// My Sichuan won-tiles row.
#include "sichuan/view/hand/XLCHMyCardHu.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include <algorithm>
#include <string>

#include "sichuan/view/card/XLCHCard.h"
#include "sichuan/view/card/XLCHWonTileDrop.h"
#include "utils/text/Printed.h"

namespace hall::sichuan {

namespace {
// Child tags by range: with kMaxWon at 20, tiles use 20-39 and shadows 60-79, while the lights
// need only 10-13. kHighlight tags a child of the won tile, not of the row, so it cannot clash
// with them. getLastCard and getLastCardZZ_1 in the header build on the same bases (count + 19,
// count + 59).
constexpr int kFirstLight = 10, kFirstTile = 20, kHighlight = 40, kFirstShadow = 60;
constexpr eng::Vec2 kInBlock[] = {{0, 0}, {29, 0}, {-5.5f, 35}, {23.5f, 35}};
constexpr eng::Vec2 kPerBlock{4.5f, 13};
constexpr eng::Vec2 kNextAim{20, 23};
constexpr std::uint8_t kHighlightOpacity = 127;
constexpr float kLightEdge[] = {5, 5, 5.2f, 6};
constexpr float kLightBelow = 4;
constexpr XLCHWonTileDrop kDrop{.from = 50, .rise = 16};
} // namespace

bool XLCHMyCardHu::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

// Index 6 is place 2 of block 1: (582, middle - 139) + (-5.5, 35) + (4.5, 13) gives (581, middle -
// 91).
eng::Vec2 XLCHMyCardHu::huCardPoint(int index) const {
    const int m = index % 4, block = index / 4;
    return eng::Vec2(kX, visible_.height / 2 - kBelowMiddle) + kInBlock[m] + kPerBlock * static_cast<float>(block);
}

// Within a block earlier tiles are drawn over later ones, and each block lies over the one before:
// indices 0 to 3 get 3, 2, 1, 0 and index 4 gets 7.
int XLCHMyCardHu::huCardZ(int index) { return 3 - index % 4 + 4 * (index / 4); }

// The count and the tile list grow even when a picture fails to load, so tags and places of later
// wins stay right. A tile added hidden gets no light here. Wins past kMaxWon are dropped, which
// keeps the tag ranges apart.
void XLCHMyCardHu::addHuCard(std::uint32_t /*action*/, std::uint8_t tile, bool visible) {
    const int i = count_;
    if (i >= kMaxWon) return;
    const int m = i % 4;
    const eng::Vec2 at = huCardPoint(i);
    if (eng::RefPtr<eng::Sprite> won = XLCHCard::getCardNormalHu(i, tile)) {
        won->setAnchorPoint({0, 0});
        won->setPosition(at);
        won->setVisible(visible);
        if (eng::RefPtr<eng::Sprite> light =
                eng::Sprite::createWithSpriteFrameName(printed("four_mj_0_hu_b%d.png", m))) {
            light->setAnchorPoint({0, 0});
            light->setVisible(false);
            light->setOpacity(kHighlightOpacity);
            won->addChild(light, 0, kHighlight);
        }
        addChild(won, huCardZ(i), kFirstTile + i);
    }
    if (eng::RefPtr<eng::Sprite> shadow = eng::Sprite::createWithSpriteFrameName(printed("four_mj_0_hu_c%d.png", m))) {
        shadow->setAnchorPoint({0, 0});
        shadow->setPosition(at);
        shadow->setVisible(false);
        addChild(shadow, huCardZ(i), kFirstShadow + i);
    }
    ++count_;
    tiles_.push_back(tile);
    if (visible) refreashCardDiLight();
}

// With no tile won yet a fixed spot stands in for the newest one, so the aim is (615, middle -
// 116).
eng::Vec2 XLCHMyCardHu::getLastCardPoint() const {
    const eng::Node* last = getLastCard();
    const eng::Vec2 at = last ? last->getPosition() : eng::Vec2(595, visible_.height / 2 - kBelowMiddle);
    return at + kNextAim;
}

// The light waits for the landing callback, while the shadow is switched at once.
void XLCHMyCardHu::lastCardDown(bool showShadow) {
    if (eng::Node* last = getLastCard())
        kDrop.run(*last, huCardPoint(count_ - 1), this, [this] { refreashCardDiLight(); });
    if (eng::Node* shadow = getLastCardZZ_1()) shadow->setVisible(showShadow);
}

void XLCHMyCardHu::showHuCard(int index, bool showShadow) {
    eng::Node* won = index >= 0 && index < count_ ? getChildByTag(kFirstTile + index) : nullptr;
    if (!won) return;
    XLCHWonTileDrop::land(*won, huCardPoint(index));
    if (eng::Node* shadow = getChildByTag(kFirstShadow + index)) shadow->setVisible(showShadow);
    refreashCardDiLight();
}

// Only the bottom block, the first four tiles, gets lights. A place already lit is skipped, so
// this may be called after every change.
void XLCHMyCardHu::refreashCardDiLight() {
    for (int i = 0; i < std::min(count_, 4); ++i) {
        // A tile still hidden for the win show gets its light when it lands.
        const eng::Node* won = getChildByTag(kFirstTile + i);
        if (!won || !won->isVisible() || getChildByTag(kFirstLight + i)) continue;
        eng::RefPtr<eng::Sprite> light = eng::Sprite::createWithSpriteFrameName("xlch_game_hu_card_di_0.png");
        if (!light) continue;
        light->setAnchorPoint({0, 0});
        light->setPosition(huCardPoint(i) - eng::Vec2(kLightEdge[i], kLightBelow));
        addChild(light, 10, kFirstLight + i);
    }
}

// Both bounds are needed because setCurHuNum can change the count without touching the list. Each
// call sets every highlight anew: those of other tiles go off, and with on false all go off
// whatever the tile.
void XLCHMyCardHu::changeSelHuCardStatus(std::uint8_t tile, bool on) {
    for (int i = 0; i < count_ && i < static_cast<int>(tiles_.size()); ++i)
        if (eng::Node* won = getChildByTag(kFirstTile + i))
            if (eng::Node* light = won->getChildByTag(kHighlight)) light->setVisible(on && tiles_[i] == tile);
}

void XLCHMyCardHu::clear() {
    count_ = 0;
    tiles_.clear();
    removeAllChildren();
}

} // namespace hall::sichuan
