// One person at a betting table of ten places.
#include "table/bets/seats/SlotSeat.h"

#include <eng/action/Actions.h>
#include <eng/platform/FileUtils.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/BitmapLabel.h>
#include <eng/text/Label.h>

#include <algorithm>

#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "table/bets/seats/BetSeat.h"
#include "table/seats/SeatHead.h"
#include "utils/text/MYStringUtils.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {
// Builds the view of one person at a table as a node with tagged children. init copies the
// player's record and the table's look into the fields first, then the show methods read those
// fields to add the head, frame, badge and texts. Each show method removes the parts it tags
// before adding new ones, so it can be called again when a picture or a value changes. Later gold
// and gem changes rewrite the existing count label instead of rebuilding the texts. The seat also
// sums the player's bets of a round by area.
constexpr std::int64_t kWanFrom = 100'000, kYiFrom = 100'000'000, kWan = 10'000;
constexpr float kFrameShare = 1.1f; // a frame is a tenth wider than the head it rings
enum class SeatAction : int { Gesture = 81 };

// Looks on the device only and starts no download. A null result sends showHead to the table's own
// banker picture.
eng::RefPtr<eng::Sprite> cachedPicture(std::int32_t userId) {
    const std::string file = MyGameConfig::getLocalUserImage(userId);
    if (file.empty() || !eng::FileUtils::instance().isFileExist(file)) return nullptr;
    return eng::Sprite::create(file);
}

// A count in the seats' number font drawn `size` high, narrowed to `width` when it is wider (0: any width).
void fitCount(eng::BitmapLabel& label, SlotSeat::CountLook look) {
    // The scale is worked out from the unscaled text width each time, so repeated calls do not add
    // up. With size 11 and width 64, a text 80 wide would take 11/13 of that, about 68, which is
    // too wide, so the scale becomes 64/80 = 0.8. The height shrinks with it.
    float scale = look.size / SlotSeat::kGoldFontSize;
    const float width = label.getContentSize().width;
    if (look.width > 0 && width * scale > look.width) scale = look.width / width;
    label.setScale(scale);
}

// The tag matters after creation: setCount finds the label by it to change the number. Without a
// label the seat simply shows no count.
void addCount(eng::Node& seat, const std::string& text, eng::Vec2 at, eng::Vec2 anchor, SlotSeat::CountLook look,
              eng::Color3B color, SlotSeat::Tag tag) {
    eng::RefPtr<eng::BitmapLabel> label = MyPixoUtils::addLabelBMFont(
        &seat, text, SlotSeat::kGoldFont, at, anchor, eng::toNumber(SlotSeat::Z::Gold), eng::toNumber(tag));
    if (!label) return;
    label->setColor(color);
    fitCount(*label, look);
}

// Falls back to the seat's side when the mask frame is missing or has no width, so showHead can
// divide by the result.
float maskWidth() {
    eng::RefPtr<eng::Sprite> mask = eng::Sprite::createWithSpriteFrameName(SlotSeat::kMask);
    return mask && mask->getContentSize().width > 0 ? mask->getContentSize().width : SlotSeat::kSide;
}
} // namespace

std::string groupedDigits(std::int64_t amount) { return StringFormat::intsert(amount, 3, ","); }

std::string wanOrYi(std::int64_t amount) {
    // The larger unit is tested first because such amounts also pass the second test. Division
    // drops the remainder: 99,999 stays "99,999", 123,456 reads 12万 and 199,999,999 reads 1亿.
    // Negative amounts reach the grouped form.
    if (amount >= kYiFrom) return printed("%lld亿", static_cast<long long>(amount / kYiFrom));
    if (amount >= kWanFrom) return printed("%lld万", static_cast<long long>(amount / kWan));
    return groupedDigits(amount);
}

// The fields must be filled before the show calls, which read the kind, look, id, gold and VIP
// level from them. A house id gets neither frame nor badge, so its frame and gold level keep their
// defaults.
bool SlotSeat::init(SeatKind kind, const BetPlayer& player, const SlotSeatLook& look) {
    if (!eng::Node::init()) return false;
    kind_ = kind;
    look_ = look;
    busy_ = false;
    userId_ = player.userId;
    nickname_ = player.nickname;
    female_ = player.gender != 0;
    faceId_ = player.faceId;
    mwTag_ = player.tag;
    // The shown gold is held at 0 or more, while the total keeps the record's value even when it
    // is negative.
    gold_ = std::max<std::int64_t>(player.gold, 0);
    totalGold_ = player.gold;
    gems_ = player.gems;
    vipLevel_ = player.vipLevel;
    // No chair until the layer that places the seat assigns one.
    chair_ = -1;
    bets_.assign(static_cast<std::size_t>(std::max(look.areas, 0)), 0);
    betTotal_ = 0;
    setContentSize({kSide, kSide});
    setAnchorPoint(anchor::kMiddle);
    showHead();
    if (isRealPlayer()) {
        showHeadBox();
        showVip();
    }
    showBaseInfo();
    return true;
}

// Enlarges only a real player as banker or figure. A house id stays at 1 even on the banker's
// place, and the frame uses the same factor so that it keeps ringing the head.
float SlotSeat::headScale() const {
    return (kind_ == SeatKind::Banker || kind_ == SeatKind::Figure) && isRealPlayer() ? look_.bankerHeadScale : 1;
}

// Also called when a download ends, to swap in the new picture. The old head goes first, so if no
// picture can be made the seat is left without one.
void SlotSeat::showHead() {
    removeChildByTag(Tag::Head);
    const eng::Vec2 centre{kSide / 2, kSide / 2};
    const float side = kSide * headScale();
    eng::RefPtr<eng::Node> head;
    if (isRealPlayer()) {
        head = roundBetHead(userId_, female_, faceId_, kMask, side);
    } else {
        // The house's ids: a cached picture of the id, else the table's own banker picture, fitted to the seat
        // whatever size the server's picture has.
        eng::RefPtr<eng::Sprite> picture = cachedPicture(userId_);
        if (!picture) picture = eng::Sprite::createWithSpriteFrameName(look_.systemHead);
        if (!picture) return;
        const float width = picture->getContentSize().width;
        if (width > 0) picture->setScale(side / width);
        // Ids above 99 are cut round by the mask, and the clipped node is then scaled from the
        // mask's width to the wanted side: a mask 120 wide on a side of 60 gives 0.5. Lower ids
        // keep the picture's own outline inside a plain node, which carries the position while the
        // picture keeps its scale.
        if (userId_ > kLastClipless) {
            head = table::SeatHead::roundHead(picture, kMask);
            if (head) head->setScale(side / maskWidth());
        } else {
            picture->setAnchorPoint(anchor::kMiddle);
            head = eng::Node::create();
            head->addChild(picture);
        }
    }
    if (!head) return;
    head->setPosition(centre);
    addChild(head, Z::Head, Tag::Head);
}

// The level is taken from the gold held at this moment. setGoldLabel does not come here, so the
// frame follows a later change of gold only when this is called again.
void SlotSeat::showHeadBox() {
    removeChildByTag(Tag::Frame);
    removeChildByTag(Tag::Decoration);
    const int level = UserData::getInstance()->getPlayerHeadLvlByGold(gold_);
    frame_ = table::SeatHead::frameFor(mwTag_, level);
    goldLevel_ = level;
    addHeadFrame(*this, frame_, {kSide / 2, kSide / 2}, kSide * kFrameShare * headScale(), 1, eng::toNumber(Z::Frame),
                 eng::toNumber(Tag::Frame), eng::toNumber(Z::Decoration), eng::toNumber(Tag::Decoration));
}

void SlotSeat::showVip() {
    removeChildByTag(Tag::Vip);
    const std::string badge = table::SeatHead::vipBadge(vipLevel_);
    if (badge.empty()) return;
    // Anchored by its bottom-right corner at x = 60 + 14 = 74, so the badge ends 14 past the head
    // whatever its width.
    if (eng::RefPtr<eng::Sprite> shown =
            MyPixoUtils::addImageWithFrameName(this, badge, {kSide + kVipOutX, kVipY}, anchor::kBottomRight,
                                               eng::toNumber(Z::Vip), eng::toNumber(Tag::Vip)))
        shown->setScale(kVipScale);
}

// Clears the tagged texts first, then picks the form by kind. A figure whose look has no texts
// ends up with none.
void SlotSeat::showBaseInfo() {
    for (Tag tag : {Tag::Plate, Tag::Name, Tag::Gold, Tag::Gem}) removeChildByTag(tag);
    switch (kind_) {
    case SeatKind::Own:
        showOwnTexts();
        return;
    case SeatKind::Banker:
        if (look_.bankerText == BankerText::Beside)
            showBesideTexts();
        else
            showSeatTexts();
        return;
    case SeatKind::Figure:
        if (look_.figureTexts) showSeatTexts();
        return;
    case SeatKind::Seat:
        showSeatTexts();
        return;
    }
}

void SlotSeat::showSeatTexts() {
    const float middle = kSide / 2;
    MyPixoUtils::addImageWithFrameName(this, kPlate, {middle, kPlateY}, anchor::kMiddle, eng::toNumber(Z::Plate),
                                       eng::toNumber(Tag::Plate));
    if (eng::RefPtr<eng::Label> name =
            MyPixoUtils::addLabel(this, {middle, kSeatNameY}, nickname_, kSeatTextSize, kWhite, anchor::kMiddle,
                                  eng::toNumber(Tag::Name), eng::toNumber(Z::Name)))
        table::SeatHead::fitName(*name, nickname_, kPlateTextWidth);
    addCount(*this, wanOrYi(gold_), {middle, kSeatGoldY}, anchor::kMiddle, countLook(Tag::Gold), kGoldColor, Tag::Gold);
}

void SlotSeat::showOwnTexts() {
    // An empty name means the table has no such plate. The pointer is read here, so a look must
    // not set it to null.
    if (*look_.ownPlate)
        MyPixoUtils::addImageWithFrameName(this, look_.ownPlate, {kOwnPlateX, kOwnPlateY}, anchor::kBottomLeft,
                                           eng::toNumber(Z::OwnPlate), eng::toNumber(Tag::Plate));
    if (eng::RefPtr<eng::Label> name =
            MyPixoUtils::addLabel(this, {kOwnX, kOwnNameY}, nickname_, kOwnNameSize, kOwnColor, anchor::kMiddleLeft,
                                  eng::toNumber(Tag::Name), eng::toNumber(Z::Name)))
        table::SeatHead::fitName(*name, nickname_, kOwnNameWidth);
    for (auto [icon, y] : {std::pair{kGemIcon, kOwnGemY}, std::pair{kGoldIcon, kOwnGoldY}})
        if (eng::RefPtr<eng::Sprite> shown = MyPixoUtils::addImageWithFrameName(
                this, icon, {kOwnX, y}, anchor::kMiddleLeft, eng::toNumber(Z::Icon), 0))
            shown->setScale(kOwnIconScale);
    addCount(*this, groupedDigits(gems_), {kOwnCountX, kOwnGemY}, anchor::kMiddleLeft, countLook(Tag::Gem), kOwnColor,
             Tag::Gem);
    addCount(*this, groupedDigits(gold_), {kOwnCountX, kOwnGoldY}, anchor::kMiddleLeft, countLook(Tag::Gold), kOwnColor,
             Tag::Gold);
}

void SlotSeat::showBesideTexts() {
    // The texts start at 30 + 36 = 66, or at 73 for a real player with a VIP level. Neither the
    // name nor the count is narrowed here.
    const float x = kSide / 2 + kBesideX + (isRealPlayer() && vipLevel_ > 0 ? kBesideVipX : 0);
    MyPixoUtils::addLabel(this, {x, kSide / 2 + kBesideNameDy}, nickname_, kBesideNameSize, kWhite, anchor::kMiddleLeft,
                          eng::toNumber(Tag::Name), eng::toNumber(Z::Name));
    addCount(*this, wanOrYi(gold_), {x, kSide / 2 + kBesideGoldDy}, anchor::kMiddleLeft, countLook(Tag::Gold),
             kGoldColor, Tag::Gold);
}

// Used both when a count is created and when its number changes, so an update keeps the size and
// room of the place.
SlotSeat::CountLook SlotSeat::countLook(Tag tag) const {
    if (kind_ == SeatKind::Own) return {tag == Tag::Gem ? kOwnGemSize : kOwnGoldSize, kOwnCountWidth};
    if (kind_ == SeatKind::Banker && look_.bankerText == BankerText::Beside) return {kBesideGoldSize, 0};
    return {kSeatTextSize, kPlateTextWidth};
}

// A place without this label is left alone, such as gems outside my own corner; the caller has
// already stored the value. The fit is repeated because the new text may be wider or narrower.
void SlotSeat::setCount(Tag tag, const std::string& text) {
    auto* label = getChildByTag<eng::BitmapLabel>(tag);
    if (!label) return;
    label->setText(text);
    fitCount(*label, countLook(tag));
}

void SlotSeat::setGoldLabel(std::int64_t gold) {
    // Callers may pass less than 0, for instance gold minus a held-back amount.
    gold_ = std::max<std::int64_t>(gold, 0);
    setCount(Tag::Gold, kind_ == SeatKind::Own ? groupedDigits(gold_) : wanOrYi(gold_));
}

void SlotSeat::setGemLabel(std::int64_t gems) {
    gems_ = gems;
    setCount(Tag::Gem, groupedDigits(gems));
}

// The target is in the parent's coordinates, like the seat's position. The step is 5% of the way,
// so an area 200 away moves the seat 10 out and 10 back, 0.1 s each. The flag is cleared by the
// last action, so stopping the gesture midway would leave the seat busy.
void SlotSeat::xzAction(eng::Vec2 target) {
    if (busy_) return;
    busy_ = true;
    const eng::Vec2 step = (target - getPosition()) * kGestureShare;
    eng::RefPtr<eng::Action> gesture =
        eng::Sequence::create(eng::MoveBy::create(kGestureTime, step), eng::MoveBy::create(kGestureTime, step * -1),
                              eng::CallFunc::create([this] { busy_ = false; }));
    gesture->setTag(eng::toNumber(SeatAction::Gesture));
    runAction(gesture);
}

void SlotSeat::bombEffect() {
    eng::RefPtr<eng::Animate> bomb = AnimatePacker::getInstance()->getAnimate(kBomb);
    if (!bomb) return;
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::create();
    sprite->setPosition(kSide / 2, kSide / 2);
    // The sprite has no picture until the animation starts, so it stays hidden through the 0.25 s
    // wait and removes itself afterwards.
    sprite->setVisible(false);
    addChild(sprite, Z::Bomb);
    sprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(kBombWait), eng::Show::create(), bomb, eng::RemoveSelf::create()));
}

void SlotSeat::initXZGold() {
    std::fill(bets_.begin(), bets_.end(), 0);
    betTotal_ = 0;
}

void SlotSeat::setXZGold(int area, std::int64_t amount) {
    if (area < 0 || static_cast<std::size_t>(area) >= bets_.size()) return;
    // Adds to the area's bet: 30 and then 20 leave 50. Only initXZGold takes the bets back to 0
    // for a new round.
    bets_[static_cast<std::size_t>(area)] += amount;
}

std::int64_t SlotSeat::getXZGold(int area) const {
    return area >= 0 && static_cast<std::size_t>(area) < bets_.size() ? bets_[static_cast<std::size_t>(area)] : 0;
}

// Summed afresh from the areas, since setXZGold does not touch the stored total.
std::int64_t SlotSeat::getXZTotalGold() {
    betTotal_ = 0;
    for (std::int64_t bet : bets_) betTotal_ += bet;
    return betTotal_;
}

} // namespace hall::bets
