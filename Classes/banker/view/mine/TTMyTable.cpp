// My own panel on the banker table.
#include "banker/view/mine/TTMyTable.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/BitmapLabel.h>
#include <eng/text/Label.h>
#include <eng/ui/Menu.h>

#include <algorithm>

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "banker/logic/TTZGameLogic.h"
#include "banker/logic/TTZGameLogicData.h"
#include "banker/logic/TTZGameMsg.h"
#include "banker/view/BankerTable.h"
#include "banker/view/cards/TTAdaa.h"
#include "table/bets/seats/BetSeat.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::banker {

namespace {
// The panel shows my name, gems, gold, VIP badge and framed head, and holds the chip row and the
// repeat-bet button. The table drives it through the betting phases: the row rises, betting opens,
// and the row sinks again. Touches are passed straight to the chip row, while the buttons read the
// table's data and send their requests through the game logic. gold_ holds the amount last set,
// even while the number on screen is still counting towards it, and the head's frame is chosen
// from it.
const std::string kCountKey = "myGoldCount";
constexpr float kFloatRise = 30, kFloatRiseTime = 0.25f, kFloatStay = 0.75f, kFloatFade = 0.25f;
constexpr int kRepeatTag = 1, kHeadTag = 2;

// The card tag my own lobby record gives me: the dragon card before the phoenix card.
std::uint8_t lobbyCardTag() {
    const auto& session = UserData::getInstance()->initSessionRsp;
    if (session.LongCard > 0) return 2;
    if (session.FengCard > 0) return 1;
    return 0;
}
} // namespace

bool TTMyTable::init(BankerTable& table) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    // The card tag must be known before addHead, which chooses the frame by it.
    mwTag_ = lobbyCardTag();
    eng::RefPtr<eng::Sprite> background = eng::Sprite::createWithSpriteFrameName(kBackground);
    if (!background) return false;
    background->setAnchorPoint(anchor::kBottomLeft);
    setContentSize(background->getContentSize());
    addChild(background, Z::Background);
    // The texts come before the head because they set gold_, from which the frame's level is
    // worked out.
    addTexts();
    addHead();
    addButtons();
    eng::RefPtr<TTMyChipSelect> select = TTMyChipSelect::create(table);
    if (!select) return false;
    select->setAnchorPoint(anchor::kBottomLeft);
    select->setPosition(kChipSelectPoint);
    select_ = select.get();
    addChild(select, Z::ChipSelect, Tag::ChipSelect);
    // The panel rises into place.
    setAnchorPoint(anchor::kBottomLeft);
    // The panel starts kEntryDrop below its place, and the move up by the same amount ends exactly
    // at kPanelPoint.
    setPosition(kPanelPoint.x, kPanelPoint.y - kEntryDrop);
    runAction(eng::EaseOut::create(eng::MoveBy::create(kEntryTime, {0, kEntryDrop}), 2));
    return true;
}

void TTMyTable::addTexts() {
    UserData* me = UserData::getInstance();
    MyPixoUtils::addLabel(this, kNamePoint, "", kNameFontSize, kNameColor, anchor::kMiddleLeft,
                          eng::toNumber(Tag::Name), eng::toNumber(Z::Text));
    // Both icons before both numbers: the numbers share their font's sheet and are one draw.
    MyPixoUtils::addImageWithFrameName(this, kGemIcon, kGemIconPoint, anchor::kMiddle, eng::toNumber(Z::Text), 0);
    MyPixoUtils::addImageWithFrameName(this, kGoldIcon, kGoldIconPoint, anchor::kMiddle, eng::toNumber(Z::Text),
                                       eng::toNumber(Tag::GoldIcon));
    MyPixoUtils::addLabelBMFont(this, "0", kNumberFont, kGemPoint, anchor::kMiddleRight, eng::toNumber(Z::Text),
                                eng::toNumber(Tag::Gem));
    MyPixoUtils::addLabelBMFont(this, "0", kNumberFont, kGoldPoint, anchor::kMiddleRight, eng::toNumber(Z::Text),
                                eng::toNumber(Tag::Gold));
    setMyName(me->getNickname());
    setMyGem(me->getGem());
    setMyGold(me->getGold());
}

void TTMyTable::addHead() {
    // The old head is removed first, so this can be called again when my details change.
    removeChildByTag(Tag::Head);
    UserData* me = UserData::getInstance();
    const int face = me->getSysFaceID();
    // Only the faces 0 to 2 are passed on; any other number, such as 7 or -1, becomes 0.
    eng::RefPtr<eng::Node> head = bets::roundBetHead(static_cast<std::int32_t>(me->getId()), me->getGender() == 1,
                                                     face >= 0 && face <= 2 ? face : 0, kMask, kHeadSide);
    if (head) {
        head->setPosition(kHeadPoint);
        addChild(head, Z::Head, Tag::Head);
    }
    refreashMyHeadBox(true);
}

void TTMyTable::addButtons() {
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    eng::RefPtr<eng::MenuItem> repeat =
        MyPixoUtils::addMenuItemSprite(kRepeatNormal, kRepeatPressed, kRepeatPressed, anchor::kMiddleBottom,
                                       kRepeatPoint, [this](eng::MenuItem*) { menuXuYa(); });
    if (repeat) {
        repeat->setTag(kRepeatTag);
        // The button starts disabled; XZStart enables it when there is an earlier bet to repeat.
        repeat->setEnabled(false);
        repeat_ = repeat.get();
        menu->addChild(repeat);
    }
    eng::RefPtr<eng::MenuItem> head =
        MyPixoUtils::addMenuItemRect({{0, 0}, kHeadTouch}, [this](eng::MenuItem*) { menuMyHead(); });
    // This item is a bare touch rectangle with no picture of its own.
    head->setTag(kHeadTag);
    menu->addChild(head);
    addChild(menu, Z::Menu, Tag::Menu);
}

void TTMyTable::setMyBaseInfo(const std::string& name, int vipLevel, std::int32_t gems, std::int64_t gold,
                              std::uint8_t mwTag) {
    setMyName(name);
    setMyVipLv(vipLevel);
    setMyGem(gems);
    setMyGold(gold);
    mwTag_ = mwTag;
    // The head is rebuilt last, since its frame needs both the new gold and the new card tag.
    addHead();
}

void TTMyTable::setMyName(const std::string& name) {
    if (auto* label = getChildByTag<eng::Label>(Tag::Name)) table::SeatHead::fitName(*label, name, kNameWidth);
}

void TTMyTable::setMyGem(std::int32_t gems) {
    if (auto* label = getChildByTag<eng::BitmapLabel>(Tag::Gem)) label->setText(TTAdaa::grouped(gems));
}

void TTMyTable::setMyGold(std::int64_t gold) {
    // A running count is stopped first, or its next tick would write over the number set here. The
    // head's frame is not redrawn; that takes a call to refreashMyHeadBox.
    unschedule(kCountKey);
    gold_ = gold;
    if (auto* label = getChildByTag<eng::BitmapLabel>(Tag::Gold)) label->setText(TTAdaa::grouped(gold));
}

void TTMyTable::setMyVipLv(int level) {
    // The old badge goes before the new level is looked at, so a level without a badge leaves
    // none.
    removeChildByTag(Tag::Vip);
    const std::string badge = table::SeatHead::vipBadge(level);
    if (badge.empty()) return;
    if (eng::RefPtr<eng::Sprite> shown = MyPixoUtils::addImageWithFrameName(
            this, badge, kVipPoint, anchor::kBottomRight, eng::toNumber(Z::Vip), eng::toNumber(Tag::Vip)))
        shown->setScale(kVipScale);
}

void TTMyTable::refreashMyHeadBox(bool) {
    removeChildByTag(Tag::Frame);
    removeChildByTag(Tag::Decoration);
    // The level comes from the panel's gold_ and is capped at the top level before it chooses a
    // frame.
    const int level = std::min(UserData::getInstance()->getPlayerHeadLvlByGold(gold_), table::SeatHead::kTopGoldLevel);
    frame_ = table::SeatHead::frameFor(mwTag_, level);
    // The supreme light is enlarged by the inverse of the head's scale; other lights keep their
    // size.
    const float lightScale = frame_.light == table::FrameLight::Supreme ? 1 / kHeadScale : 1;
    bets::addHeadFrame(*this, frame_, kHeadPoint, kFrameSide, lightScale, eng::toNumber(Z::Frame),
                       eng::toNumber(Tag::Frame), eng::toNumber(Z::Decoration), eng::toNumber(Tag::Decoration));
}

void TTMyTable::changeGoldEffect() {
    const std::int64_t target = table_->data().getMyGold();
    const std::int64_t difference = target - gold_;
    // A change of up to kQuietChange either way, the limit included, is shown at once with no
    // count, float or sound.
    if (difference >= -kQuietChange && difference <= kQuietChange) {
        setMyGold(target);
        return;
    }
    unschedule(kCountKey);
    // A count cut short by a new one does not go on from the number on screen but from the amount
    // it was heading for, which gold_ already holds.
    countValue_ = gold_;
    gold_ = target;
    countTarget_ = target;
    // The division drops the remainder: a change of 1005 over 10 ticks, for example, would step by
    // 100. A change smaller than the number of ticks gives a step of 0.
    countStep_ = difference / kCountTicks;
    countTick_ = 0;
    schedule([this](float) { goldTick(); }, kCountTick, kCountKey);
    floatDifference(difference);
}

void TTMyTable::goldTick() {
    countValue_ += countStep_;
    ++countTick_;
    auto* label = getChildByTag<eng::BitmapLabel>(Tag::Gold);
    if (countTick_ < kCountTicks) {
        if (label) label->setText(TTAdaa::grouped(countValue_));
        return;
    }
    // The last tick writes the target itself and not the sum of the steps, which makes up for the
    // dropped remainder.
    if (label) label->setText(TTAdaa::grouped(countTarget_));
    unschedule(kCountKey);
}

void TTMyTable::floatDifference(std::int64_t difference) {
    // Only one float is shown at a time; a new change replaces the one still in the air.
    removeChildByTag(Tag::Float);
    eng::RefPtr<eng::Node> shown = TTAdaa::getSignedGold(difference);
    shown->setAnchorPoint(anchor::kMiddleRight);
    shown->setPosition(kGoldPoint);
    // The amount rises, stays, fades and then removes itself, 1.25 seconds in all.
    shown->runAction(eng::Sequence::create(eng::MoveBy::create(kFloatRiseTime, {0, kFloatRise}),
                                           eng::DelayTime::create(kFloatStay), eng::FadeOut::create(kFloatFade),
                                           eng::RemoveSelf::create()));
    addChild(shown, Z::Float, Tag::Float);
    table_->sound(kGoldSound);
}

void TTMyTable::setCanXYMode(bool on) {
    if (repeat_) repeat_->setEnabled(on);
}

bool TTMyTable::isCanXYMode() const { return repeat_ && repeat_->isEnabled(); }

// The row starts from height 0, rises past its resting height and settles back by kSelectorSettle.
// Actions left from an earlier phase are stopped first, since they would shift it as well. The
// repeat button is not touched in this phase.
void TTMyTable::XZSelectStart() {
    select_->stopAllActions();
    select_->setPosition(kChipSelectPoint.x, 0);
    select_->runAction(eng::Sequence::create(eng::MoveBy::create(kSelectorRiseTime, {0, kSelectorRise}),
                                             eng::MoveBy::create(kSelectorSettleTime, {0, -kSelectorSettle})));
    // The check runs before select mode is switched on, so the row is laid out around a choice
    // already lowered to fit.
    select_->checkCanSelectChip();
    select_->setSelectMode(true);
    table_->sound(kBoardSound);
}

void TTMyTable::XZStart() {
    select_->stopAllActions();
    // The row is put straight at its place, which also cuts short a rise still running from
    // XZSelectStart.
    select_->setPosition(kChipSelectPoint);
    select_->checkCanSelectChip();
    select_->setSelectMode(true);
    setCanXYMode(table_->data().getXZBeforeGoldTotal() >= 1);
}

void TTMyTable::XZStop() {
    select_->setSelectMode(false);
    // This stops only the row's own moves; the chips returning to their base run their actions on
    // themselves and go on.
    select_->stopAllActions();
    select_->runAction(eng::MoveTo::create(kSelectorDownTime, {kSelectorDownX, 0}));
    setCanXYMode(false);
}

// Gives the point for an amount by the rightmost chip not above it: with chips of 100, 1000 and
// 10000 in the first slots and larger ones after, 5000 gives slot 1. An amount below every chip
// falls back to slot 0. Chips whose value is still 0 count as fitting, so the values should be set
// first.
eng::Vec2 TTMyTable::getChipSelectPoint(std::int64_t gold) const {
    int slot = 0;
    for (int k = TTMyChipSelect::kSlots - 1; k >= 0; --k)
        if (static_cast<std::int64_t>(select_->chipValue(k)) <= gold) {
            slot = k;
            break;
        }
    return {kChipFromX + kChipFromStep * static_cast<float>(slot), kChipFromY};
}

void TTMyTable::onTouchBegan(eng::Vec2 world) { select_->onTouchBegan(world); }
void TTMyTable::onTouchMoved(eng::Vec2 world) { select_->onTouchMoved(world); }
void TTMyTable::onTouchEnded(eng::Vec2 world) { select_->onTouchEnded(world); }

void TTMyTable::menuXuYa() {
    const TTZGameLogicData& data = table_->data();
    const std::int64_t sum = data.getXZBeforeGoldTotal();
    // Nothing happens without an earlier bet or outside the betting phase, even if the button is
    // still enabled.
    if (sum <= 0 || !table_->logic.isGameXZStatus()) return;
    // The room for bets is checked before my own gold, so when both are too small only the toast
    // appears. The earlier bet is repeated whole or not at all.
    if (data.getMyCanXZGoldMax() < sum) {
        table_->toast(textFor(kFullTip), kToastSize);
        return;
    }
    if (data.getMyCanXZGold() < sum) {
        if (BankerTableView* view = table_->view())
            view->displayGoldNotEnoughDialog(printed(textFor(kShortTip), static_cast<int>(data.getMultiplier())));
        return;
    }
    const auto& last = data.getLastXZGold();
    std::array<std::uint32_t, 3> amounts{};
    for (std::size_t area = 0; area < amounts.size(); ++area)
        amounts[area] = static_cast<std::uint32_t>(std::max(0, last[area]));
    table_->logic.getGameMsg().sendXZGoldMsg(amounts);
    // The button is disabled as soon as the request is sent, so a second tap cannot repeat the bet
    // twice.
    setCanXYMode(false);
}

void TTMyTable::menuMyHead() {
    // My own details are requested by my user id, and without a view the tap does nothing.
    if (BankerTableView* view = table_->view()) view->requestPlayerInfo(table_->logic.myUserId());
}

} // namespace hall::banker
