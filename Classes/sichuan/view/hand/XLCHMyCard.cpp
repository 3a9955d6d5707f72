// My Sichuan hand's tile.
#include "sichuan/view/hand/XLCHMyCard.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

#include "sichuan/view/card/XLCHCard.h"

namespace hall::sichuan {

namespace {
// The drawn tile's fall: it starts 100 above its slot, drops 30 in 0.157 s after a 0.05 s wait,
// then the remaining 70 in 0.1 s.
constexpr float kDropHeight = 100, kDropTilt = -35.9f;
constexpr float kDropWait = 0.05f, kFirstDrop = 30, kFirstDropSeconds = 0.157f, kLastDropSeconds = 0.1f;
constexpr float kRightSeconds = 0.207f;
constexpr eng::Vec2 kArrow{24, 83};
} // namespace

bool XLCHMyCard::init(int tile) {
    const mjtable::TilePlacement upright = XLCHCard::normalPlacement();
    if (!initWithSpriteFrameName(upright.frame)) return false;
    const auto code = static_cast<std::uint8_t>(tile);
    mjtable::layFace(*this, upright.face, XLCHCard::faceOf(upright.face.size, code));
    if (eng::Node* face = getCardTxt()) face->setLocalZOrder(kFaceZ);
    setAnchorPoint({0, 0});
    setCascadeOpacityEnabled(true);
    setGreyLook(XLCHCard::sheetCopyOf("game_mjd_bg2.png"), kWidth, kHeight);
    takeTile(tile, false);
    return true;
}

// Starts from the final position, so that must be set before the call. The two moves have to add
// up to the starting height: -30 and 30 - 100 = -70 bring the tile exactly back to its slot,
// whatever kFirstDrop is. The turn runs beside the fall and ends at 0.207 s, before the landing at
// 0.307 s; moveEnd waits for the landing.
void XLCHMyCard::catchShake() {
    stopAllActions();
    setPosition(getFinalPosition() + eng::Vec2(0, kDropHeight));
    setRotation(kDropTilt);
    setVisible(true);
    runAction(
        eng::Spawn::create(eng::Sequence::create(eng::DelayTime::create(kDropWait),
                                                 eng::MoveBy::create(kFirstDropSeconds, {0, -kFirstDrop}),
                                                 eng::MoveBy::create(kLastDropSeconds, {0, kFirstDrop - kDropHeight}),
                                                 eng::CallFunc::create(this, [this] { moveEnd(); })),
                           eng::RotateTo::create(kRightSeconds, 0)));
}

void XLCHMyCard::setTingMode() {
    setUnTouchMode(true);
    setSelect(false);
    setCardGray(255);
}

// The arrow is made on the first call that turns it on and afterwards only shown or hidden.
// Turning it off on a tile that never had one creates nothing, and a missing picture leaves the
// tile without an arrow.
void XLCHMyCard::setSelTingFlag(bool on) {
    eng::Node* arrow = getChildByTag(static_cast<int>(Tag::TingArrow));
    if (!arrow && on)
        if (eng::RefPtr<eng::Sprite> made = eng::Sprite::createWithSpriteFrameName("xlch_game_sel_jiantou.png")) {
            made->setAnchorPoint({0.5f, 0.5f});
            made->setPosition(kArrow);
            addChild(made, 6, static_cast<int>(Tag::TingArrow));
            arrow = made.get();
        }
    if (arrow) arrow->setVisible(on);
}

} // namespace hall::sichuan
