// A seat at a betting table.
#include "table/bets/seats/BetSeat.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/BitmapLabel.h>

#include <eng/platform/FileUtils.h>

#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {
// Builds and updates one player's place at the table from a SeatPlayer, along with gold text and
// head drawing helpers that need no seat. Sitting down rewrites the whole seat, while a later
// refresh touches only what can change during a stay. Setters that add a picture first remove the
// child under its tag, so one seat can serve player after player. Storing gold also looks up the
// head frame for that amount. init has to succeed first, because the plate's size places the other
// parts.
constexpr std::int64_t kPlainTop = 99'999, kWanTop = 99'999'999, kWan = 10'000, kYi = 100'000'000,
                       kHundredthYi = 1'000'000;
enum class HopAction : int { Hop = 71 };
} // namespace

// Divisions truncate, so a positive amount is not overstated: 199,999 reads 19万. Negative amounts
// pass the first test and keep all their digits.
std::string shortGold(std::int64_t amount) {
    if (amount <= kPlainTop) return printed("%lld", static_cast<long long>(amount));
    if (amount <= kWanTop) return printed("%lld万", static_cast<long long>(amount / kWan));
    // 1,234,567,890 leaves 34,567,890 beyond the whole 亿, which gives 34 and "12.34亿". The zero
    // padding matters for 1,205,000,000, which has to read 12.05 and not 12.5.
    const int hundredths = static_cast<int>((amount % kYi) / kHundredthYi);
    const long long yi = amount / kYi;
    return hundredths != 0 ? printed("%lld.%02d亿", yi, hundredths) : printed("%lld亿", yi);
}

eng::RefPtr<eng::Node> roundBetHead(std::int32_t userId, bool female, int faceId, const char* mask, float side) {
    // This sprite only measures the mask. Without its frame there is no head, and showHead accepts
    // the null.
    eng::RefPtr<eng::Sprite> stencil = eng::Sprite::createWithSpriteFrameName(mask);
    if (!stencil) return nullptr;
    const float maskWidth = stencil->getContentSize().width;
    eng::RefPtr<eng::Node> head;
    // A stock face comes masked from the picture of all of them, so a row of seats draws its heads at once; a
    // player's own picture is masked once into a picture of its own; only what neither can do is clipped.
    const std::string photo = MyGameConfig::getLocalUserImage(userId);
    // A path alone is not enough: the file must exist before the stock face is passed over.
    const bool ownPicture = !photo.empty() && eng::FileUtils::instance().isFileExist(photo);
    eng::RefPtr<eng::Sprite> picture = ownPicture ? nullptr : table::SeatHead::maskedStockFace(female, faceId, mask);
    if (picture) {
        const float width = picture->getContentSize().width;
        picture->setAnchorPoint(anchor::kMiddle);
        if (width > 0) picture->setScale(maskWidth / width);
        // The wrapper keeps two scales apart: the picture is fitted to the mask inside it, and the
        // head takes the scale to `side` below. With a mask 100 wide and a side of 50, a face 200
        // wide is halved twice.
        head = eng::Node::create();
        head->addChild(picture);
    } else {
        head = table::SeatHead::roundHead(table::SeatHead::headPicture(userId, female, faceId), mask);
    }
    if (head && maskWidth > 0) head->setScale(side / maskWidth);
    return head;
}

float addHeadFrame(eng::Node& parent, const table::HeadFrame& frame, eng::Vec2 at, float width, float lightScale,
                   int frameZ, int frameTag, int lightZ, int lightTag) {
    eng::RefPtr<eng::Sprite> picture =
        MyPixoUtils::addImageWithFrameName(&parent, frame.picture, at, anchor::kMiddle, frameZ, frameTag);
    // The width is tested before it divides; a return here also means no light is added.
    if (!picture || picture->getContentSize().width <= 0) return 0;
    const float scale = width / picture->getContentSize().width;
    picture->setScale(scale);
    // The light follows the frame's scale: a frame 110 wide drawn at 55 gives 0.5 for both when
    // lightScale is 1.
    if (eng::RefPtr<eng::Node> light = table::SeatHead::frameLight(frame.light, false)) {
        light->setPosition(at);
        light->setScale(scale * lightScale);
        parent.addChild(light, lightZ, lightTag);
    }
    return scale;
}

bool BetSeat::init(int view, eng::Vec2 point, Sound sound) {
    if (!eng::Node::init()) return false;
    view_ = view;
    point_ = point;
    sound_ = std::move(sound);
    eng::RefPtr<eng::Sprite> background = MyPixoUtils::addImageWithFrameName(
        this, kBackground, {0, 0}, anchor::kBottomLeft, eng::toNumber(Z::Background), 0);
    // The plate's size centres the name, gold and head, so a seat cannot be laid out without it.
    if (!background) return false;
    size_ = background->getContentSize();
    setContentSize(size_);
    setAnchorPoint(anchor::kMiddleBottom);
    setPosition(point);
    MyPixoUtils::addLabel(this, {size_.width / 2, kNameY}, "", kFontSize, kNameColor, anchor::kMiddle,
                          eng::toNumber(Tag::Name), eng::toNumber(Z::Text));
    eng::RefPtr<eng::BitmapLabel> gold =
        MyPixoUtils::addLabelBMFont(this, "0", kGoldFont, {size_.width / 2, kGoldY}, anchor::kMiddle,
                                    eng::toNumber(Z::Gold), eng::toNumber(Tag::Gold));
    if (!gold) return false;
    gold->setColor(kGoldColor);
    setVisible(false);
    return true;
}

// The order matters: the card tag is stored before setUserGold, which picks the frame from it, and
// the id, gender and face before setUserHead, which draws from them.
void BetSeat::userEntry(const SeatPlayer& player, bool isMe) {
    isMe_ = isMe;
    userId_ = player.userId;
    mwTag_ = player.mwTag;
    setVipSign(player.vipLevel);
    setUserGold(player.gold, true);
    setUserName(player.nickname);
    female_ = player.female;
    faceId_ = player.faceId;
    setUserHead();
    setMyTag();
    setVisible(true);
}

// The head is not redrawn here; the stored gender and face are used by the next setUserHead. The
// card tag again has to precede the gold.
void BetSeat::refreashInfo(const SeatPlayer& player) {
    setUserName(player.nickname);
    female_ = player.female;
    faceId_ = player.faceId;
    mwTag_ = player.mwTag;
    setUserGold(player.gold, false);
    if (player.vipLevel != vipLevel_) setVipSign(player.vipLevel);
}

void BetSeat::setUserGold(std::int64_t gold, bool force) {
    // Stored first because refreashHeadBox reads the level from gold_, not from an argument.
    gold_ = gold;
    if (auto* text = getChildByTag<eng::BitmapLabel>(Tag::Gold)) text->setText(shortGold(gold));
    refreashHeadBox(force);
}

void BetSeat::setUserName(const std::string& name) {
    if (auto* text = getChildByTag<eng::Label>(Tag::Name)) text->setText(name);
}

void BetSeat::showHead(const eng::RefPtr<eng::Node>& head) {
    // The old head goes even when the new one is null, so a former player's face cannot remain.
    removeChildByTag(Tag::Head);
    if (!head) return;
    head->setPosition(size_.width / 2, kHeadY);
    addChild(head, Z::Head, Tag::Head);
}

void BetSeat::setUserHead() { showHead(roundBetHead(userId_, female_, faceId_, kMask, kHeadSide)); }

void BetSeat::setMyTag() {
    removeChildByTag(Tag::MyMark);
    const bool me = isMe_;
    if (me) {
        MyPixoUtils::addImageWithFrameName(this, kMyMark, {0, 0}, anchor::kBottomLeft, eng::toNumber(Z::MyMark),
                                           eng::toNumber(Tag::MyMark));
        if (sound_) sound_(kSitDownSound);
    }
    // Both colours are set for others too, since the seat may have been mine before.
    if (auto* name = getChildByTag<eng::Label>(Tag::Name)) name->setColor(me ? kMyNameColor : kNameColor);
    if (eng::Node* gold = getChildByTag(Tag::Gold)) gold->setColor(me ? kMyGoldColor : kGoldColor);
}

void BetSeat::setVipSign(int level) {
    // Kept so that refreashInfo can tell whether the badge has to be rebuilt.
    vipLevel_ = level;
    removeChildByTag(Tag::Vip);
    const std::string badge = table::SeatHead::vipBadge(level);
    if (badge.empty()) return;
    if (eng::RefPtr<eng::Sprite> shown =
            MyPixoUtils::addImageWithFrameName(this, badge, {size_.width + kVipOutX, size_.height},
                                               anchor::kBottomRight, eng::toNumber(Z::Text), eng::toNumber(Tag::Vip)))
        shown->setScale(kVipScale);
}

void BetSeat::refreashHeadBox(bool force) {
    const int level = UserData::getInstance()->getPlayerHeadLvlByGold(gold_);
    // An empty result leaves the present frame standing.
    if (std::optional<table::HeadFrame> frame = table::SeatHead::frameAfterGold(force, mwTag_, level, goldLevel_))
        setUserHeadBox(*frame);
}

void BetSeat::setUserHeadBox(const table::HeadFrame& frame) {
    removeChildByTag(Tag::Frame);
    removeChildByTag(Tag::Decoration);
    frame_ = frame;
    addHeadFrame(*this, frame, {size_.width / 2, kHeadY}, kFrameSide, 1, eng::toNumber(Z::Frame),
                 eng::toNumber(Tag::Frame), eng::toNumber(Z::Decoration), eng::toNumber(Tag::Decoration));
}

// Built from the resting point, not the current position, so a hop in progress does not shift
// where chips fly.
eng::Vec2 BetSeat::getHeadMiddlePos() const { return {point_.x, point_.y + kHeadY}; }

// Needs point_, so it comes after init. A seat at x 104 with an area at x 230 gets (230 - 104) /
// 36 = 3.5 across.
void BetSeat::setHopTargets(std::span<const float> areaXs, float areaY) {
    hops_.clear();
    for (float x : areaXs) hops_.emplace_back((x - point_.x) / 36, (areaY - point_.y) / 18);
}

void BetSeat::throwChipMove(int area) {
    if (hopping_ || area < 0 || static_cast<std::size_t>(area) >= hops_.size()) return;
    hopping_ = true;
    stopActionByTag(HopAction::Hop);
    setPosition(point_);
    // The way back goes to the fixed point and not by an opposite step, so hops cannot add up to a
    // drift. The flag drops after both moves, 0.2 seconds in all.
    eng::RefPtr<eng::Action> hop = eng::Sequence::create(
        eng::MoveBy::create(kHopTime, hops_[static_cast<std::size_t>(area)]), eng::MoveTo::create(kHopTime, point_),
        eng::CallFunc::create([this] { hopping_ = false; }));
    hop->setTag(eng::toNumber(HopAction::Hop));
    runAction(hop);
}

void BetSeat::clear() {
    // A stopped hop does not reach its closing callback, so the flag is reset by hand; otherwise
    // the next player's hops would be ignored.
    stopActionByTag(HopAction::Hop);
    hopping_ = false;
    setPosition(point_);
    isMe_ = false;
    // An id of 0 is what marks the seat as free for BetSeatList.
    userId_ = 0;
    gold_ = 0;
    goldLevel_ = 0;
    mwTag_ = 0;
    setVipSign(0);
    setVisible(false);
}

} // namespace hall::bets
