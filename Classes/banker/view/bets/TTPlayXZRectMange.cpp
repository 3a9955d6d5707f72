// The three betting areas of the banker table and the touch that bets on them.
#include "banker/view/bets/TTPlayXZRectMange.h"

#include <algorithm>

#include "app/Texts.h"
#include "banker/logic/TTZGameLogic.h"
#include "banker/logic/TTZGameLogicData.h"
#include "banker/logic/TTZGameMsg.h"
#include "banker/view/BankerTable.h"
#include "banker/view/mine/TTMyTable.h"
#include "table/seats/PlacesByPart.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"

namespace hall::banker {

namespace {
// Separate keys let endPress() cancel the repeat of a held press while the count-up of the totals
// runs on.
const std::string kRepeatKey = "longPressXZ";
const std::string kCountKey = "xzInfoUpdate";
} // namespace

bool TTPlayXZRectMange::init(BankerTable& table) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    for (int index = 0; index < kAreas; ++index) {
        eng::RefPtr<TTPlayXZRect> area = TTPlayXZRect::create();
        if (!area) return false;
        area->setPosition(kAreaX + kAreaStep * static_cast<float>(index), table.midY(kAreaDy));
        // The array holds plain pointers and the child list keeps the areas alive, so an area must
        // not be removed from this node while the manager is in use.
        areas_[static_cast<std::size_t>(index)] = area.get();
        addChild(area, kAreaZ, eng::toNumber(Tag::Area) + index);
    }
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setEnabled(false); // the table hands its touches to this manager
    for (int index = 0; index < kAreas; ++index) {
        // The items carry no callback and serve only as touch rectangles for itemAt(). They stand
        // at x 230, 400 and 570 and are 160 wide, which leaves gaps of 10 between them where a
        // touch hits nothing.
        eng::RefPtr<eng::MenuItem> item = eng::MenuItem::create({{0, 0}, TTPlayXZRect::kSize}, nullptr);
        item->setAnchorPoint(anchor::kMiddleBottom);
        item->setPosition(kItemX + kItemStep * static_cast<float>(index), table.midY(kItemDy));
        item->setTag(eng::toNumber(Tag::Item) + index);
        menu->addChild(item);
    }
    // Visibility doubles as the "betting open" flag that the touch methods test, so the menu
    // starts hidden.
    menu->setVisible(false);
    menu_ = menu.get();
    addChild(menu, kMenuZ, eng::toNumber(Tag::Menu));
    return true;
}

void TTPlayXZRectMange::visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform, bool parentDirty) {
    table::visitPlacesByPart(
        *this,
        [this](const eng::Node& child) { return std::find(areas_.begin(), areas_.end(), &child) != areas_.end(); },
        renderer, parentTransform, parentDirty);
}

TTPlayXZRect* TTPlayXZRectMange::getXZRect(int index) const {
    // The range is tested before the cast, because a negative index would turn into a huge
    // unsigned one.
    return index >= 0 && index < kAreas ? areas_[static_cast<std::size_t>(index)] : nullptr;
}

bool TTPlayXZRectMange::isMenuShown() const { return menu_->isVisible(); }

int TTPlayXZRectMange::itemAt(eng::Vec2 world) const {
    // The point is brought into this manager's space while the items' boxes are in the menu's. The
    // two agree because the menu sits at (0, 0); moving it would shift the hits.
    const eng::Vec2 point = convertToNodeSpace(world);
    for (int index = 0; index < kAreas; ++index)
        if (const eng::Node* item = menu_->getChildByTag(eng::toNumber(Tag::Item) + index))
            if (item->getBoundingBox().contains(point)) return eng::toNumber(Tag::Item) + index;
    return -1;
}

void TTPlayXZRectMange::endPress() {
    pressed_ = -1;
    unschedule(kRepeatKey);
}

void TTPlayXZRectMange::onTouchBegan(eng::Vec2 world) {
    if (!isMenuShown()) return;
    pressed_ = itemAt(world);
    if (pressed_ < 0) return;
    // The first repeat comes after 0.25 s, so a shorter tap bets only on release. A still hold of
    // 0.6 s bets at 0.25 s, at 0.5 s and on release, three times in all.
    schedule([this](float dt) { longPressXZ(dt); }, kRepeat, eng::kRepeatForever, kRepeat, kRepeatKey);
}

void TTPlayXZRectMange::onTouchMoved(eng::Vec2 world) {
    if (!isMenuShown()) return;
    // Any move ends the repeat for this touch, even one that stays on the same item, and nothing
    // starts it again before the next touch.
    endPress();
    pressed_ = itemAt(world);
}

void TTPlayXZRectMange::onTouchEnded(eng::Vec2 world) {
    if (!isMenuShown()) return;
    unschedule(kRepeatKey);
    // The release must be on the item last recorded. A refused repeat has already set pressed_ to
    // -1, so letting go without moving does not bring the same refusal twice.
    if (pressed_ >= 0 && itemAt(world) == pressed_) XZMenuCallBack(pressed_);
    pressed_ = -1;
}

void TTPlayXZRectMange::longPressXZ(float) {
    // gameXZMenuEnable(false) hides the menu without touching the timer, so the repeat has to
    // notice it here and stop itself.
    if (!isMenuShown()) {
        endPress();
        return;
    }
    if (pressed_ >= 0) XZMenuCallBack(pressed_);
}

BetCheck TTPlayXZRectMange::checkBet() const {
    const TTZGameLogicData& data = table_->data();
    // When several checks fail at once, the order decides which text the player sees.
    if (!table_->logic.isGameXZStatus()) return BetCheck::NotBetting;
    if (data.isMeZJ()) return BetCheck::Banker;
    if (static_cast<std::uint64_t>(data.getMyTotalXZGold()) >= static_cast<std::uint32_t>(data.getBetCap()))
        return BetCheck::CapReached;
    if (data.getMyGold() < data.getXZLimit()) return BetCheck::GoldFloor;
    if (data.getMyCanXZGoldMax() < data.getXZMinGold()) return BetCheck::BankerFull;
    if (data.getMyCanXZGold() >= data.getCurSelectChipGold()) return BetCheck::Send;
    return BetCheck::GoldShort;
}

void TTPlayXZRectMange::XZMenuCallBack(int itemTag) {
    // Tag 11 gives area 1. The areas' own tags start at 20 and would give 10 or more, which the
    // range test turns away.
    const int area = itemTag - eng::toNumber(Tag::Item);
    if (area < 0 || area >= kAreas) return;
    const TTZGameLogicData& data = table_->data();
    BankerTableView* view = table_->view();
    switch (checkBet()) {
    case BetCheck::NotBetting:
        // The press is not ended here, so a hold stays armed and silent until betting opens or the
        // timer is cancelled.
        return;
    case BetCheck::Banker:
        table_->toast(textFor(kBankerTip), kToastSize);
        break;
    case BetCheck::CapReached:
        table_->toast(printed(textFor(kCapTip), static_cast<long long>(data.getBetCap())), kToastSize);
        break;
    case BetCheck::GoldFloor:
        if (view)
            view->displayGoldNotEnoughDialog(printed(textFor(kFloorTip), static_cast<long long>(data.getXZLimit())));
        break;
    case BetCheck::BankerFull:
        table_->toast(textFor(kFullTip), kToastSize);
        break;
    case BetCheck::Send:
        // The message carries the chip's index and the area, not an amount. Nothing on the areas
        // changes here; the figures follow when setAreas() next reads the logic's data.
        table_->logic.getGameMsg().sendXZMsg(data.getSelectChipIndx(), static_cast<std::uint8_t>(area));
        if (table_->mine) table_->mine->setCanXYMode(false);
        return; // the press goes on
    case BetCheck::GoldShort:
        if (view) view->displayGoldNotEnoughDialog(printed(textFor(kShortTip), static_cast<int>(data.getMultiplier())));
        break;
    }
    // Only the refusals with a text get here. Ending the press keeps a held finger from raising
    // the same toast or dialog every 0.25 s.
    endPress();
}

void TTPlayXZRectMange::setAreas(bool count) {
    const TTZGameLogicData& data = table_->data();
    for (int index = 0; index < kAreas; ++index) {
        const auto k = static_cast<std::size_t>(index);
        areas_[k]->setXZGold(data.getMyXZGold()[k], data.getAreaXZGold()[k], count);
    }
}

void TTPlayXZRectMange::gameXZInfoInit() {
    setAreas(false);
    schedule([this](float dt) { xzInfoUpdate(dt); }, kCountTick, kCountKey);
}

void TTPlayXZRectMange::refreashXZInfo() {
    setAreas(true);
    // gameXZStop() and clear() cancel this timer, so it is started again when needed. A running
    // one is left alone, which keeps its 0.15 s rhythm.
    if (!isScheduled(kCountKey)) schedule([this](float dt) { xzInfoUpdate(dt); }, kCountTick, kCountKey);
}

void TTPlayXZRectMange::xzInfoUpdate(float) {
    // An area that is not counting returns at once, so the timer can keep running between bets.
    for (TTPlayXZRect* area : areas_) area->totalGoldRun();
}

void TTPlayXZRectMange::gameXZMenuEnable(bool on) { menu_->setVisible(on); }

void TTPlayXZRectMange::gameXZStartTip() {
    for (TTPlayXZRect* area : areas_) area->xzTip();
    gameXZMenuEnable(true);
}

void TTPlayXZRectMange::gameXZStop() {
    gameXZMenuEnable(false);
    // This drops both timers, the repeat and the count-up. pressed_ is reset by hand because
    // endPress() is not called.
    unscheduleAllCallbacks();
    pressed_ = -1;
    setAreas(false);
}

void TTPlayXZRectMange::gameEndWinLight() {
    const auto& results = table_->data().getAreaResult();
    // An area with a result of 0 or below gets no light.
    for (int index = 0; index < kAreas; ++index)
        if (results[static_cast<std::size_t>(index)] > 0) areas_[static_cast<std::size_t>(index)]->winLight();
}

void TTPlayXZRectMange::clear() {
    // The areas forget their totals here, which has to happen before a new round's lower totals
    // can be shown.
    for (TTPlayXZRect* area : areas_) area->clear();
    gameXZMenuEnable(false);
    unscheduleAllCallbacks();
    pressed_ = -1;
}

} // namespace hall::banker
