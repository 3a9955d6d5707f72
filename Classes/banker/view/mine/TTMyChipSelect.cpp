// My row of five chips on the banker table.
#include "banker/view/mine/TTMyChipSelect.h"

#include <eng/action/Actions.h>
#include <eng/sprite/Sprite.h>

#include "banker/logic/TTZGameLogicData.h"
#include "banker/view/BankerTable.h"
#include "banker/view/cards/TTAdaa.h"
#include "utils/ui/Anchors.h"

namespace hall::banker {

namespace {
// The row shows up to five chip pictures and keeps the chosen slot in step with the table's data.
// New values rebuild the pictures, the room check covers the chips that do not fit and may lower
// the choice, and select mode spreads the row and opens it to touches. A touch is turned into a
// slot, and a new choice then stores the index, lays the row out and moves the light. The values
// should be set before the room check, which compares them with the room left.
enum class SlotAction : int { Move = 91, Scale = 92 };
constexpr float kLightWait = 0.2f, kLightUp = 0.3f, kLightDown = 0.5f;
constexpr std::uint8_t kLightLow = 100;
} // namespace

bool TTMyChipSelect::init(BankerTable& table) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    eng::RefPtr<eng::Sprite> background = eng::Sprite::createWithSpriteFrameName(kBackground);
    if (!background) return false;
    background->setAnchorPoint(anchor::kBottomLeft);
    setContentSize(background->getContentSize());
    addChild(background, Z::Background);
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setEnabled(false); // the panel hands its touches to the selector
    for (int slot = 0; slot < kSlots; ++slot) {
        Slot& place = slots_[static_cast<std::size_t>(slot)];
        // The base stays fixed from here on, while the current point follows the layout.
        place.base = place.current = {kSlotX + kSlotStep * static_cast<float>(slot), kSlotY};
        // The items have no callback and no picture; they serve only as touch areas for slotAt.
        eng::RefPtr<eng::MenuItem> item = eng::MenuItem::create({{0, 0}, {kItemW, kItemH}}, nullptr);
        item->setAnchorPoint(anchor::kMiddle);
        item->setPosition(place.base.x, place.base.y + kItemRise);
        item->setTag(eng::toNumber(Tag::Item) + slot);
        menu->addChild(item);
    }
    menu->setVisible(false);
    // The plain pointer stays valid because the menu becomes a child of this node on the next
    // line.
    menu_ = menu.get();
    addChild(menu, Z::Menu, Tag::Menu);
    return true;
}

eng::Node* TTMyChipSelect::chip(int slot) const { return getChildByTag(eng::toNumber(Tag::Chip) + slot); }

std::uint32_t TTMyChipSelect::chipValue(int slot) const {
    return slot >= 0 && slot < kSlots ? values_[static_cast<std::size_t>(slot)] : 0;
}

bool TTMyChipSelect::isSelectable(int slot) const {
    return slot >= 0 && slot < kSlots && selectable_[static_cast<std::size_t>(slot)];
}

eng::Vec2 TTMyChipSelect::getSelectChipPoint(int slot) const {
    return slot >= 0 && slot < kSlots ? slots_[static_cast<std::size_t>(slot)].current : eng::Vec2{};
}

// The grey cover of a chip the room for bets cannot take.
static void cover(eng::Node& chip, bool on) {
    // The old cover goes first, so repeated calls leave at most one on the chip.
    chip.removeChildByTag(TTMyChipSelect::Tag::Cover);
    if (!on) return;
    if (eng::RefPtr<eng::Sprite> grey = eng::Sprite::createWithSpriteFrameName(TTMyChipSelect::kCover)) {
        grey->setAnchorPoint(anchor::kBottomLeft);
        chip.addChild(grey, 1, eng::toNumber(TTMyChipSelect::Tag::Cover));
    }
}

void TTMyChipSelect::refreashChipGold(const std::array<std::uint32_t, kSlots>& values) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        // The value alone is not enough to skip a slot: all values start at 0, and a slot whose
        // picture could not be made must be tried again.
        if (values[k] == values_[k] && chip(slot)) continue;
        values_[k] = values[k];
        removeChildByTag(eng::toNumber(Tag::Chip) + slot);
        eng::RefPtr<eng::Sprite> picture = TTAdaa::getBigChipByGold(values[k]);
        if (!picture) continue;
        picture->setAnchorPoint(anchor::kMiddleBottom);
        // A replaced chip appears at the slot's current point, so it keeps its step aside when the
        // row is spread.
        picture->setPosition(slots_[k].current);
        if (slot == selected_ && selectMode_) picture->setScale(kSelectedScale);
        cover(*picture, !selectable_[k]);
        addChild(picture, Z::Chip, eng::toNumber(Tag::Chip) + slot);
    }
    // The table's data decides the choice here, capped at slot 4. It is read after the pictures
    // are built, so in select mode the layout below corrects their places and sizes.
    selected_ = std::min<int>(table_->data().getSelectChipIndx(), kSlots - 1);
    if (selectMode_) {
        layOut();
        setChipLight(true);
    }
}

void TTMyChipSelect::checkCanSelectChip() {
    const std::int64_t room = table_->data().getMyCanXZGoldMax();
    int highest = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        // With chips of 100, 1000, 10000, 100000 and 1000000 and room for 50000, slots 0 to 2 fit,
        // and a choice of slot 4 drops to slot 2. A value equal to the room still fits.
        selectable_[k] = static_cast<std::int64_t>(values_[k]) <= room;
        if (selectable_[k]) highest = slot;
        if (eng::Node* picture = chip(slot)) cover(*picture, !selectable_[k]);
    }
    if (highest < 0) {
        setSelectMode(false);
        return;
    }
    // The choice is only ever lowered here, and without the sound; when the room grows again the
    // player picks the higher chip himself.
    if (highest < selected_) selectChipIndx(highest, false);
}

void TTMyChipSelect::selectChipIndx(int slot, bool sound) {
    if (slot < 0 || slot >= kSlots || slot == selected_) return;
    // The index is stored in the table's data as well, because refreashChipGold takes the choice
    // back from there.
    table_->data().setSelectChipIndx(static_cast<std::uint8_t>(slot));
    selected_ = slot;
    layOut();
    setChipLight(true);
    if (sound) table_->sound(kSelectSound);
}

// Leaving the mode returns the chips to their base but keeps the chosen slot for the next time.
// The menu's visibility is what lets touches through, and forgetting the touched slot ends a slide
// in progress.
void TTMyChipSelect::setSelectMode(bool on) {
    selectMode_ = on;
    if (on)
        layOut();
    else
        putBack();
    setChipLight(on);
    menu_->setVisible(on);
    if (!on) touched_ = -1;
}

// A chip moves to `goal` and takes `scale`, each in the layout's time; a move already running is replaced.
static void moveChip(eng::Node& chip, eng::Vec2 goal, bool move, float scale, bool animateScale) {
    if (move) {
        chip.stopActionByTag(SlotAction::Move);
        eng::RefPtr<eng::Action> action = eng::MoveTo::create(TTMyChipSelect::kMoveTime, goal);
        action->setTag(eng::toNumber(SlotAction::Move));
        chip.runAction(action);
    }
    // A running scale is stopped in both cases, or it would go on overwriting a size that is set
    // at once below.
    chip.stopActionByTag(SlotAction::Scale);
    if (animateScale) {
        eng::RefPtr<eng::Action> action = eng::ScaleTo::create(TTMyChipSelect::kMoveTime, scale);
        action->setTag(eng::toNumber(SlotAction::Scale));
        chip.runAction(action);
    } else {
        chip.setScale(scale);
    }
}

void TTMyChipSelect::layOut() {
    for (int slot = 0; slot < kSlots; ++slot) {
        Slot& place = slots_[static_cast<std::size_t>(slot)];
        const int direction = slot < selected_ ? -1 : slot > selected_ ? 1 : 0;
        // Only a chip whose side changes gets a new move; one already on its way to the same place
        // is left to finish.
        const bool moves = direction != place.direction;
        place.direction = direction;
        // This is the goal of the move, not the point the chip has reached. With slot 2 chosen,
        // slot 1 goes from 115 to 106, slot 2 stays at 185 and slot 3 goes from 255 to 264.
        place.current = {place.base.x + kAside * static_cast<float>(direction), place.base.y};
        if (eng::Node* picture = chip(slot))
            moveChip(*picture, place.current, moves, slot == selected_ ? kSelectedScale : 1, slot == selected_);
    }
}

void TTMyChipSelect::putBack() {
    for (int slot = 0; slot < kSlots; ++slot) {
        Slot& place = slots_[static_cast<std::size_t>(slot)];
        const bool moves = place.direction != 0;
        place.direction = 0;
        place.current = place.base;
        // The chosen chip shrinks over the move time, while the others take their normal size at
        // once.
        if (eng::Node* picture = chip(slot)) moveChip(*picture, place.base, moves, 1, slot == selected_);
    }
}

void TTMyChipSelect::setChipLight(bool on) {
    auto* light = getChildByTag<eng::Sprite>(Tag::Light);
    if (!light) {
        eng::RefPtr<eng::Sprite> made = eng::Sprite::createWithSpriteFrameName(kLight);
        if (!made) return;
        made->setAnchorPoint(anchor::kMiddleBottom);
        made->setScale(kLightScale);
        addChild(made, Z::Light, Tag::Light);
        light = made.get();
    }
    light->stopAllActions();
    // The light is kept and hidden by its opacity, not removed, so the next call can use it again.
    light->setOpacity(0);
    if (!on) return;
    const eng::Vec2 at = getSelectChipPoint(selected_);
    light->setPosition(at.x, at.y - kLightDrop);
    // The first wait lasts as long as a chip's move, 0.2 seconds, so the light comes up once the
    // chips have settled. After that it swings between 100 and full, with the same wait in each
    // round.
    light->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(kLightWait),
                                                                      eng::FadeTo::create(kLightUp, 255),
                                                                      eng::FadeTo::create(kLightDown, kLightLow))));
}

int TTMyChipSelect::slotAt(eng::Vec2 world) const {
    // The menu lies at this node's origin, so the point can be compared with the items' boxes
    // directly. The boxes stay at the base places and are as wide as the step between them, slot 0
    // covering x 10 to 80 and slot 1 from 80 to 150, so stepping aside does not move the touch
    // areas.
    const eng::Vec2 point = convertToNodeSpace(world);
    for (int slot = 0; slot < kSlots; ++slot)
        if (const eng::Node* item = menu_->getChildByTag(eng::toNumber(Tag::Item) + slot))
            if (item->getBoundingBox().contains(point)) return slot;
    return -1;
}

void TTMyChipSelect::onTouchBegan(eng::Vec2 world) {
    if (!menu_->isVisible()) return;
    touched_ = slotAt(world);
    if (touched_ >= 0) selectChipIndx(touched_, true);
}

void TTMyChipSelect::onTouchMoved(eng::Vec2 world) {
    // A slide counts only if it began on a chip; it then picks each chip it passes, and leaving
    // the row keeps the last one.
    if (!menu_->isVisible() || touched_ < 0) return;
    const int slot = slotAt(world);
    if (slot >= 0) selectChipIndx(slot, true);
}

void TTMyChipSelect::onTouchEnded(eng::Vec2) { touched_ = -1; }

} // namespace hall::banker
