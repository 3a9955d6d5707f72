// The big winner's panel: the frame, name and head, the pop, the shade, the rays and the amount.
#include "table/bets/widgets/BigWinnerPanel.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/Label.h>

#include "table/seats/SeatHead.h"
#include "table/shop/ShopRow.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {
// Shows a winner in two stages: display() builds the frame, name and head and pops them up, then
// afterPop() adds the shade, rays and amount and starts the wait that ends in clear(). The winner
// is kept in a field because the later stage still reads the amount from it. Both the pop and the
// wait run as actions on the panel itself, so clear() cancels whatever stage is pending.
constexpr eng::Color3B kNameColor{229, 224, 201};
// The head lies under the frame picture, which overlaps its edge, while the rays turn behind both
// and the shade lies behind everything.
enum Z : int { kShadeZ = 0, kRaysZ = 2, kHeadZ = 5, kBoxZ = 6, kNameZ = 7, kAmountZ = 8 };
} // namespace

bool BigWinnerPanel::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

void BigWinnerPanel::clear() {
    winner_ = {};
    stopAllActions();
    removeAllChildren();
    // A pop cut short leaves the panel at some scale between 0.7 and 1.1; the next use must start
    // from 1.
    setScale(1);
}

void BigWinnerPanel::display(const BigWinner& winner) {
    // Clearing comes before the id check, so a winner that is not to be shown still takes the
    // previous one off the screen. It also resets winner_, which is why the new winner is stored
    // only afterwards.
    clear();
    if (!shows(winner.userId)) return;
    winner_ = winner;
    eng::RefPtr<eng::Sprite> box =
        MyPixoUtils::addImageWithFrameName(this, kBox, {0, 0}, anchor::kBottomLeft, kBoxZ, kBoxTag);
    // Without the frame picture the size is zero and the rest is still laid out, around the
    // panel's origin.
    const eng::Size size = box ? box->getContentSize() : eng::Size{};
    setContentSize(size);
    setAnchorPoint(anchor::kMiddle);
    setPosition(visible_.width / 2, visible_.height / 2);
    if (eng::RefPtr<eng::Label> name = MyPixoUtils::addLabel(this, {size.width / 2, kNameY}, winner.nickname, kNameSize,
                                                             kNameColor, anchor::kMiddle, kNameTag, kNameZ))
        table::SeatHead::fitName(*name, winner.nickname, kNameWidth);
    addHead();
    setScale(kPopScale);
    // The panel grows from 0.7 to 1.1 in 0.15 s and settles at 1 in another 0.1 s; only then does
    // the second stage start.
    runAction(eng::Sequence::create(eng::ScaleTo::create(kPopUp, kPopOver), eng::ScaleTo::create(kPopBack, 1),
                                    eng::CallFunc::create(this, [this] { afterPop(); })));
    Audio::getInstance()->playEffect(kSound, false);
}

void BigWinnerPanel::displayPlayer(const BetPlayer& player) {
    display(BigWinner{.userId = player.userId,
                      .nickname = player.nickname,
                      .female = player.gender != 0,
                      .faceId = player.faceId,
                      .gold = player.gold});
}

void BigWinnerPanel::addHead() {
    eng::RefPtr<eng::Node> head = table::SeatHead::roundHead(
        table::SeatHead::headPicture(winner_.userId, winner_.female, winner_.faceId), kHeadMask);
    // Without a head picture the frame stays empty and the show goes on.
    if (!head) return;
    head->setPosition(getContentSize().width / 2, kHeadY);
    addChild(head, kHeadZ, kHead);
}

void BigWinnerPanel::afterPop() {
    // This needs the panel at scale 1, as it is after the pop: the shade is a child, so at any
    // other scale its screen-sized area would not match the screen. For a 1280 × 720 screen and a
    // 200 × 240 frame centred on it, the corner comes out at (-540, -240).
    const eng::Size size = getContentSize();
    // The shade covers the whole screen behind the panel, from the panel's own corner.
    const eng::Vec2 corner = convertToNodeSpace({0, 0});
    if (eng::RefPtr<eng::LayerColor> shade =
            eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), visible_.width, visible_.height)) {
        shade->setPosition(corner);
        // The shade starts fully transparent and darkens to an opacity of 150 out of 255.
        shade->runAction(eng::FadeTo::create(kShadeIn, kShade));
        addChild(shade, kShadeZ, kShadeTag);
    }
    if (eng::RefPtr<eng::Sprite> rays = MyPixoUtils::addImageWithFrameName(this, kRays, {size.width / 2, kHeadY},
                                                                           anchor::kMiddle, kRaysZ, kRaysTag)) {
        rays->setScale(kRaysScale);
        // Half a turn every 4 s, repeated without end; the rays stop when clear() removes them.
        rays->runAction(eng::RepeatForever::create(eng::RotateBy::create(kRaysTurnTime, kRaysTurn)));
    }
    addAmount();
    // The wait counts from the end of the pop, so the panel is gone about 3.75 s after display().
    runAction(eng::Sequence::create(eng::DelayTime::create(kShown), eng::CallFunc::create(this, [this] { clear(); })));
}

void BigWinnerPanel::addAmount() {
    eng::RefPtr<eng::Node> number =
        table::digits(std::to_string(winner_.gold), {kDigits, kCellWidth, kCellHeight, U'0'});
    if (number) number->setScale(kDigitsScale);
    eng::RefPtr<eng::Node> row = table::makeRow(
        {{table::picture(kPlus)}, {number, kDigitsGap}, {table::picture(kGoldIcon), kIconGap}}, kAmountHeight);
    row->setAnchorPoint(anchor::kMiddle);
    // The panel's origin is the frame's bottom left corner, so the negative height puts the row
    // below the frame.
    row->setPosition(getContentSize().width / 2, kAmountY);
    addChild(row, kAmountZ, kAmount);
}

} // namespace hall::bets
