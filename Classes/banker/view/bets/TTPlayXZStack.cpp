// The chip pile of one betting area of the banker table.
#include "banker/view/bets/TTPlayXZStack.h"

#include <eng/action/Actions.h>

#include <algorithm>

#include "banker/view/bets/TTPlayXZSChip.h"
#include "banker/view/cards/TTAdaa.h"
#include "utils/ui/Anchors.h"

namespace hall::banker {

namespace {
// Keeps one area's chips as child nodes and its bet total as a separate sum, so that the sum stays
// right when the pile is full. A known bettor's bet becomes chips at once, while a rise of the
// total is queued in pending_ and drawn by a repeating tick, with drawn_ as the cursor. Both ways
// end in place(), which picks the spot and counts the chip. setBasePoint() has to come before the
// first chip.
constexpr eng::Vec2 kFullFrom{-73, 0}, kInnerFrom{-50, 54};
constexpr eng::Size kFullSize{146, 122}, kInnerSize{100, 68};
} // namespace

bool TTPlayXZStack::init() { return eng::Node::init(); }

void TTPlayXZStack::setBasePoint(eng::Vec2 base) {
    base_ = base;
    // Both rectangles are centred on base.x, 73 being half of 146 and 50 half of 100, and they
    // share a top edge: 54 + 68 = 122.
    full_ = {base + kFullFrom, kFullSize};
    inner_ = {base + kInnerFrom, kInnerSize};
}

int TTPlayXZStack::chance(int below) {
    // Keeps the modulo from dividing by zero; without a random source each chip lands at the same
    // corner point, kMargin in from the left and bottom.
    if (below <= 0 || !random_) return 0;
    return static_cast<int>(random_() % static_cast<unsigned>(below));
}

eng::Vec2 TTPlayXZStack::chipPoint() {
    const eng::Rect& area = chips_ < kInnerChips ? inner_ : full_;
    const int spanX = static_cast<int>(area.size.width) - 2 * static_cast<int>(kMargin) + 1;
    const int spanY = static_cast<int>(area.size.height) - 2 * static_cast<int>(kMargin) + 1;
    return {area.minX() + kMargin + static_cast<float>(chance(spanX + 1)),
            area.minY() + kMargin + static_cast<float>(chance(spanY + 1))};
}

void TTPlayXZStack::place(const eng::RefPtr<eng::Node>& chip, eng::Vec2 start, float flight, bool fly) {
    chip->setAnchorPoint(anchor::kMiddle);
    const eng::Vec2 spot = chipPoint();
    if (fly) {
        chip->setPosition(start);
        // The cast needs the node to be a TTPlayXZSChip, and so do the two collecting methods,
        // which cast each child.
        static_cast<TTPlayXZSChip&>(*chip).xzRun(flight, spot);
    } else {
        chip->setPosition(spot);
    }
    addChild(chip, kChipZ, eng::toNumber(Tag::Chip) + chips_);
    ++chips_;
}

void TTPlayXZStack::addOneChipByGold(std::int64_t gold, eng::Vec2 from, bool fly) {
    total_ += gold;
    if (chips_ >= kMaxChips) return;
    if (eng::RefPtr<TTPlayXZSChip> chip = TTPlayXZSChip::createByGold(gold, from)) place(chip, from, kFlight, fly);
}

void TTPlayXZStack::addMyXZChipByGold(std::int64_t gold, eng::Vec2 start, eng::Vec2 from, bool fly) {
    total_ += gold;
    if (chips_ >= kMaxChips) return;
    if (eng::RefPtr<TTPlayXZSChip> chip = TTPlayXZSChip::createByGold(gold, from)) place(chip, start, kMyFlight, fly);
}

void TTPlayXZStack::addDeskOutPlayerChipByIndx(int index, eng::Vec2 from, bool fly) {
    // Counted before the chip is built, so that a picture that fails to load is passed over and
    // not tried again on the next tick.
    ++drawn_;
    if (eng::RefPtr<TTPlayXZSChip> chip = TTPlayXZSChip::createByIndx(index, from)) place(chip, from, kFlight, fly);
}

void TTPlayXZStack::addChipsByGold(std::int64_t amount, eng::Vec2 from, bool fly) {
    addSplit(amount, [&](std::int64_t gold) { addOneChipByGold(gold, from, fly); });
}

void TTPlayXZStack::addSplit(std::int64_t amount, const std::function<void(std::int64_t gold)>& add) {
    if (amount <= 0) return;
    // 750 becomes 500, 100 and 100. `add` has to raise total_ by the gold it gets, since only what
    // the split left out is added below: here 750 - 700 - 50 = 0.
    const std::vector<int> chips = TTAdaa::splitGold(amount);
    std::int64_t split = 0;
    for (int index : chips) {
        add(TTAdaa::getChipGold(index));
        split += TTAdaa::getChipGold(index);
    }
    // What the chip limit left out still counts; the remainder below the smallest chip is dropped.
    total_ += amount - split - amount % TTAdaa::getChipGold(0);
}

void TTPlayXZStack::refreashTotalChip(std::int64_t total, bool) {
    if (total <= total_) return;
    const std::vector<int> chips = TTAdaa::splitGold(total - total_, static_cast<std::size_t>(std::max(0, room())));
    pending_.insert(pending_.end(), chips.begin(), chips.end());
    // The whole rise counts now, before its chips are drawn, so the next push queues only what
    // came on top.
    total_ = total;
    // A running tick finds the new chips at the end of the queue; a second one would double the
    // pace.
    if (feeding_) return;
    feeding_ = true;
    stopAllActions();
    runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(kFeedTick), eng::CallFunc::create([this] { checkOtherChipVector(); }))));
}

int TTPlayXZStack::drawPerTick(int left) { return left > kFeedParts ? std::max(1, left / kFeedParts) : 1; }

void TTPlayXZStack::checkOtherChipVector() {
    const int left = static_cast<int>(pending_.size()) - drawn_;
    if (left < 1) {
        stopAllActions();
        feeding_ = false;
        return;
    }
    // The pace falls as the queue shrinks: of 400 waiting chips the first tick draws 66, the next
    // 55 of the remaining 334.
    for (int k = drawPerTick(left); k > 0; --k)
        addDeskOutPlayerChipByIndx(pending_[static_cast<std::size_t>(drawn_)], kOtherFrom, true);
    if (feedSound_) feedSound_(kFeedSound);
}

void TTPlayXZStack::collectThen(const std::function<void(eng::Node&)>& move) {
    if (chips_ == 0) return;
    stopAllActions();
    feeding_ = false;
    for (const eng::RefPtr<eng::Node>& chip : getChildren()) move(*chip);
    // The wait of 0.7 s outlasts the chips' flight of 0.5 s, so they arrive before they are
    // removed; queued chips not yet drawn go with them.
    runAction(eng::Sequence::create(eng::DelayTime::create(kClearWait), eng::CallFunc::create([this] { clear(); })));
}

void TTPlayXZStack::zjCollectChip(eng::Vec2 to) {
    collectThen([to](eng::Node& chip) { static_cast<TTPlayXZSChip&>(chip).collectToPoint(to); });
}

void TTPlayXZStack::playerCollectChip() {
    collectThen([](eng::Node& chip) { static_cast<TTPlayXZSChip&>(chip).collectToFromPoint(); });
}

void TTPlayXZStack::clear() {
    stopAllActions();
    removeAllChildren();
    pending_.clear();
    drawn_ = chips_ = 0;
    total_ = 0;
    feeding_ = false;
}

} // namespace hall::banker
