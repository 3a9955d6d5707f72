// The cloth of a betting table: chips, sums, blinks and the settling.
#include "table/bets/cloth/BettingCloth.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/render/Renderer.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/Sprite.h>

#include <algorithm>

#include "app/data/UserData.h"
#include "table/bets/cloth/ChipTray.h"
#include "utils/ui/Anchors.h"

namespace hall::bets {

namespace {

// Names the count-up timer, so that countTick can stop the very timer endOwnResults started.
const std::string kCountKey = "changeOwnGold";

std::string amountText(std::int64_t amount) { return UserData::getFormatDisplayByWanOrYi(amount, true); }

// Made hidden, with a placeholder text; showSum and showOwn set the text and reveal it. Null when
// the font gives no label, which makes init fail.
eng::RefPtr<eng::BitmapLabel> areaLabel(const char* font, eng::Vec2 at) {
    eng::RefPtr<eng::BitmapLabel> label = eng::BitmapLabel::create("0", font);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor::kMiddle);
    label->setPosition(at);
    label->setVisible(false);
    return label;
}

eng::RefPtr<eng::FiniteTimeAction> easeTo(float seconds, eng::Vec2 to) {
    return eng::EaseOut::create(eng::MoveTo::create(seconds, to), BettingCloth::kEaseRate);
}

} // namespace

// Sizes every per-area list to the number of areas, so one valid area index fits them all. The
// host is kept as a plain pointer and must outlive the cloth's use of it.
bool BettingCloth::init(ClothData data, ClothHost& host) {
    if (!eng::Layer::init()) return false;
    data_ = std::move(data);
    host_ = &host;
    const std::size_t n = data_.areas.size();
    chips_.assign(n, {});
    own_.assign(n, 0);
    // Two sets of sums run side by side: own_ and sums_ take a bet as soon as it is accepted,
    // while shownOwn_ and shownSums_ follow the labels and rise as the chips land.
    shownOwn_.assign(n, 0);
    sums_.assign(n, 0);
    shownSums_.assign(n, 0);
    for (std::size_t area = 0; area < n; ++area) {
        const AreaGeometry& place = data_.areas[area];
        eng::RefPtr<eng::BitmapLabel> own = areaLabel(kOwnFont, place.ownLabel);
        eng::RefPtr<eng::BitmapLabel> sum = areaLabel(kSumFont, place.sumLabel);
        if (!own || !sum) return false;
        // Plain pointers are enough here, because the labels stay children of this layer, which
        // holds them.
        ownLabels_.push_back(own.get());
        sumLabels_.push_back(sum.get());
        // The area is added to a base tag, so the bases must lie far enough apart for the number
        // of areas.
        addChild(own, toNumber(Z::Label), toNumber(Tag::OwnLabel) + static_cast<int>(area));
        addChild(sum, toNumber(Z::Label), toNumber(Tag::SumLabel) + static_cast<int>(area));
    }
    return true;
}

// Where chips without a seat come from and go to: 50 units left of the cloth's edge, at half its
// height.
eng::Vec2 BettingCloth::outsidePoint() const { return {-50, getContentSize().height / 2}; }

// Reads as 0 outside the list, so a short list from the server counts as no bet or no result in
// the areas it leaves out.
std::int64_t BettingCloth::at(const std::vector<std::int64_t>& v, int area) {
    return area >= 0 && static_cast<std::size_t>(area) < v.size() ? v[static_cast<std::size_t>(area)] : 0;
}

std::int64_t BettingCloth::ownTotal() const {
    std::int64_t total = 0;
    for (std::int64_t bet : own_) total += bet;
    return total;
}

std::int64_t BettingCloth::clothTotal() const {
    std::int64_t total = 0;
    for (std::int64_t sum : sums_) total += sum;
    return total;
}

// The shared empty list gives an invalid area something to refer to, as a reference cannot be
// null.
const std::vector<ClothChip*>& BettingCloth::chipsOn(int area) const {
    static const std::vector<ClothChip*> none;
    return valid(area) ? chips_[static_cast<std::size_t>(area)] : none;
}

std::size_t BettingCloth::chipCount() const {
    std::size_t n = 0;
    for (const auto& list : chips_) n += list.size();
    return n;
}

eng::BitmapLabel* BettingCloth::ownLabel(int area) const {
    return valid(area) ? ownLabels_[static_cast<std::size_t>(area)] : nullptr;
}
eng::BitmapLabel* BettingCloth::sumLabel(int area) const {
    return valid(area) ? sumLabels_[static_cast<std::size_t>(area)] : nullptr;
}
// Null while the area shows no result, which is how runOwnResults knows which areas to skip.
eng::Node* BettingCloth::resultLabel(int area) const { return getChildByTag(toNumber(Tag::Result) + area); }

// --- chips ---

std::int64_t BettingCloth::room(int area) const {
    // How many more chips the area may picture. With a limit of 40 and 38 lying there it is 2; at
    // or past the limit it is 0, never negative.
    return std::max<std::int64_t>(0, data_.maxChipsPerArea -
                                         static_cast<std::int64_t>(chips_[static_cast<std::size_t>(area)].size()));
}

// Walks the tray's list backwards, so the result is largest first only if the tray keeps its
// values in rising order. The index stored with each value is its place in that list. Without a
// tray the list is empty.
std::vector<ChipValue> BettingCloth::valuesLargestFirst() const {
    std::vector<ChipValue> values;
    if (!tray_) return values;
    const std::vector<std::int64_t>& list = tray_->chipValues();
    for (std::size_t k = list.size(); k-- > 0;) values.push_back({list[k], static_cast<std::int32_t>(k)});
    return values;
}

// Unlike valuesLargestFirst this offers just the values on the buttons, and takes each index from
// the button itself, since buttonPoint later looks the button up by it.
std::vector<ChipValue> BettingCloth::buttonsLargestFirst() const {
    std::vector<ChipValue> values;
    if (!tray_) return values;
    for (int j = tray_->buttonCount(); j-- > 0;)
        values.push_back({tray_->button(j)->getGold(), tray_->button(j)->getIndex()});
    return values;
}

// Creates the chips at their starting points, lists them on the area and returns them with their
// landing points, but moves none: the caller flies or places them. If 1,250 is pictured by twelve
// chips of 100, the last carries a credit of 150 and the others 100, so the landed credits add up
// to 1,250. The area must be valid.
std::vector<BettingCloth::Thrown> BettingCloth::makeChips(std::uint32_t userId, int area, std::int64_t amount,
                                                          std::span<const ChipRun> runs, const FromPoint& from) {
    std::vector<Thrown> thrown;
    const eng::Rect& spot = data_.areas[static_cast<std::size_t>(area)].chips;
    for (const ChipRun& run : runs)
        for (std::int64_t c = 0; c < run.count; ++c) {
            eng::RefPtr<ClothChip> chip = ClothChip::create(userId, area, run.value, run.index);
            if (!chip) continue;
            chip->setPosition(from(run));
            // Drawn in its own statement because C++ does not fix the order in which arguments are
            // evaluated; both draws inside one call could swap x and y.
            const unsigned x = host_->random();
            thrown.push_back({chip.get(), landingPoint(spot, x, host_->random())});
            chips_[static_cast<std::size_t>(area)].push_back(chip.get());
            addChild(chip, toNumber(Z::Chip));
        }
    // The pictures stand for whole chips; the last one brings the rest of the amount to the shown sums.
    if (!thrown.empty()) thrown.back().chip->setCredit(thrown.back().chip->getGold() + amount - amountIn(runs));
    return thrown;
}

// Waits if asked, eases to the landing point and then calls land, which is when the labels take
// the chip's credit. The action belongs to the chip, so the captured pointer is good for as long
// as the action runs.
void BettingCloth::fly(Thrown thrown, float wait, float seconds, bool own) {
    ClothChip* chip = thrown.chip;
    eng::Sequence::Steps steps;
    if (wait > 0) steps.push_back(eng::DelayTime::create(wait));
    steps.push_back(easeTo(seconds, thrown.to));
    steps.push_back(eng::CallFunc::create([this, chip, own] { land(*chip, own); }));
    chip->runAction(eng::Sequence::create(std::move(steps)));
}

void BettingCloth::land(ClothChip& chip, bool own) {
    const auto area = static_cast<std::size_t>(chip.getXZArea());
    // A negative area turns into a huge unsigned number in the cast, so this one test turns away
    // both ends.
    if (area >= sums_.size()) return;
    shownSums_[area] += chip.getCredit();
    showSum(static_cast<int>(area));
    if (!own) return;
    shownOwn_[area] += chip.getCredit();
    showOwn(static_cast<int>(area));
}

void BettingCloth::showSum(int area) {
    eng::BitmapLabel& label = *sumLabels_[static_cast<std::size_t>(area)];
    label.setText(amountText(shownSums_[static_cast<std::size_t>(area)]));
    label.setVisible(true);
}

void BettingCloth::showOwn(int area) {
    eng::BitmapLabel& label = *ownLabels_[static_cast<std::size_t>(area)];
    label.setText(amountText(shownOwn_[static_cast<std::size_t>(area)]));
    label.setVisible(true);
}

// The button sits in its parent's coordinates, so its position goes through world space into the
// cloth's own. Without a tray or a button of that index the chip starts from outside.
eng::Vec2 BettingCloth::buttonPoint(std::int32_t index) const {
    for (int j = 0; tray_ && j < tray_->buttonCount(); ++j)
        if (const ClothChipButton* button = tray_->button(j); button->getIndex() == index)
            return local(button->getParent()->convertToWorldSpace(button->getPosition()));
    return outsidePoint();
}

// Stands in for land when no chip could be made, for example on a full area: nothing will land, so
// the labels take the whole amount now.
void BettingCloth::showAtOnce(int area, std::int64_t amount, bool own) {
    const auto k = static_cast<std::size_t>(area);
    shownSums_[k] += amount;
    showSum(area);
    if (!own) return;
    shownOwn_[k] += amount;
    showOwn(area);
}

void BettingCloth::ownBet(std::int64_t amount, int area) {
    if (!valid(area) || amount <= 0) return;
    const auto k = static_cast<std::size_t>(area);
    // The sums take the whole accepted amount, whatever part of it the chips can picture.
    own_[k] += amount;
    // Raised now and not on landing, because outsiderTotals takes sums_ off the table's totals.
    // With 300 on the area and a bet of 100, a total of 400 then gives a rise of 0, even while the
    // chips are still in the air.
    sums_[k] += amount;
    roundBets_ += amount;
    const std::vector<ChipRun> runs = splitAmount(amount, buttonsLargestFirst(), room(area));
    const std::vector<Thrown> thrown =
        makeChips(host_->myUserId(), area, amount, runs, [this](const ChipRun& run) { return buttonPoint(run.index); });
    for (const Thrown& chip : thrown) fly(chip, 0, data_.ownFlight, true);
    if (thrown.empty()) showAtOnce(area, amount, true);
    if (tray_) tray_->setRepeatEnabled(false);
    host_->seatBet(host_->myUserId(), area, amount);
    // Without soundsByCount the single-chip sound always plays. With it, exactly one chip plays
    // that sound, and several chips or none play the other.
    host_->sound(!data_.soundsByCount || thrown.size() == 1 ? kOwnSound : kManySound);
}

void BettingCloth::seatedBet(std::uint32_t userId, std::int64_t amount, int area) {
    if (!valid(area) || amount <= 0) return;
    // Looked up before any sum changes: a bettor without a seat must leave sums_ alone, or the
    // difference outsiderTotals works out would miss the bet.
    const std::optional<eng::Vec2> seat = host_->seatOf(userId);
    if (!seat) {
        // The table's next totals bring this bet in from outside.
        if (data_.noSeatSound) host_->sound(kManySound);
        return;
    }
    sums_[static_cast<std::size_t>(area)] += amount;
    const eng::Vec2 from = local(*seat);
    const std::vector<ChipRun> runs = splitAmount(amount, valuesLargestFirst(), room(area));
    const std::vector<Thrown> thrown = makeChips(userId, area, amount, runs, [from](const ChipRun&) { return from; });
    // Chips of one value leave the seat one after another.
    std::int64_t i = 0;
    std::int64_t value = -1;
    for (const Thrown& chip : thrown) {
        // Counts within a run of equal values and starts again at 0 when the value changes. Chips
        // of 100, 100, 100, 50, 50 leave after 0, 1, 2, 0 and 1 staggers, so each value forms its
        // own stream.
        i = chip.chip->getGold() == value ? i + 1 : 0;
        value = chip.chip->getGold();
        // Called for each chip, with the landing point in world space, as the seat does not share
        // the cloth's coordinates.
        host_->seatGesture(userId, convertToWorldSpace(chip.to));
        fly(chip, data_.otherStagger * static_cast<float>(i), data_.otherFlight, false);
    }
    if (thrown.empty()) showAtOnce(area, amount, false);
    host_->seatBet(userId, area, amount);
    host_->sound(!data_.soundsByCount || thrown.size() == 1 ? kOtherSound : kManySound);
}

// Takes whole-area totals, my own and the seated players' bets included, and passes on what the
// cloth has not counted yet. Areas missing from the list keep a rise of 0, and outsiderRises skips
// a negative difference.
void BettingCloth::outsiderTotals(std::span<const std::int64_t> totals) {
    std::vector<std::int64_t> rises(data_.areas.size(), 0);
    for (std::size_t area = 0; area < rises.size() && area < totals.size(); ++area)
        rises[area] = totals[area] - sums_[area];
    outsiderRises(rises);
}

// Takes increases, not totals. The chips of all areas are gathered first and thrown as one batch,
// so the waves run across the whole cloth instead of area by area.
void BettingCloth::outsiderRises(std::span<const std::int64_t> rises) {
    std::vector<Thrown> batch;
    const std::vector<ChipValue> values = valuesLargestFirst();
    const eng::Vec2 outside = outsidePoint();
    for (int area = 0; area < areaCount() && static_cast<std::size_t>(area) < rises.size(); ++area) {
        const std::int64_t rise = rises[static_cast<std::size_t>(area)];
        if (rise <= 0) continue;
        sums_[static_cast<std::size_t>(area)] += rise;
        const std::vector<ChipRun> runs = splitAmount(rise, values, room(area));
        std::vector<Thrown> chips =
            makeChips(ClothChip::kOutsider, area, rise, runs, [outside](const ChipRun&) { return outside; });
        if (chips.empty()) showAtOnce(area, rise, false);
        batch.insert(batch.end(), chips.begin(), chips.end());
    }
    // Mixes the areas, as the batch was filled one area after another and would otherwise fly in
    // that order.
    shuffleBatch(batch, [this] { return host_->random(); });
    const std::vector<WaveStart> starts = waveStarts(batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i) {
        // The sound runs as a second action beside the flight, with the same delay, so it is heard
        // as the chip sets off.
        if (starts[i].sounds)
            batch[i].chip->runAction(eng::Sequence::create(
                eng::DelayTime::create(starts[i].delay), eng::CallFunc::create([this] { host_->sound(kOtherSound); })));
        fly(batch[i], starts[i].delay, kOutsiderFlight, false);
    }
}

// For bets made before this view opened: both sums rise at once and the chips are put straight on
// their landing points. They never go through land, so their credit is not added a second time.
// The area must be valid, which both callers see to.
void BettingCloth::lay(std::uint32_t userId, int area, std::int64_t amount) {
    const auto k = static_cast<std::size_t>(area);
    sums_[k] += amount;
    shownSums_[k] += amount;
    showSum(area);
    const eng::Vec2 outside = outsidePoint();
    const std::vector<ChipRun> runs = splitAmount(amount, valuesLargestFirst(), room(area));
    for (const Thrown& chip : makeChips(userId, area, amount, runs, [outside](const ChipRun&) { return outside; }))
        chip.chip->setPosition(chip.to);
}

void BettingCloth::seatedBetsSoFar(std::span<const std::vector<std::int32_t>> rowsByChair) {
    for (const SeatedBettor& seat : host_->seatedOthers()) {
        // My own row is skipped here, and so is a chair that is negative, past the seats or
        // without a row.
        if (seat.userId == host_->myUserId() || seat.chair < 0 || static_cast<std::size_t>(seat.chair) >= kAreaSeats ||
            static_cast<std::size_t>(seat.chair) >= rowsByChair.size())
            continue;
        const std::vector<std::int32_t>& row = rowsByChair[static_cast<std::size_t>(seat.chair)];
        for (int area = 0; area < areaCount() && static_cast<std::size_t>(area) < row.size(); ++area) {
            const std::int32_t bet = row[static_cast<std::size_t>(area)];
            if (bet <= 0) continue;
            host_->seatBet(seat.userId, area, bet);
            lay(seat.userId, area, bet);
        }
    }
}

// Lays what the round totals hold beyond the other seated players' rows, as outsiders' chips. With
// a total of 500 and seated bets of 200 and 100, the rest is 200. It applies the same chair test
// as seatedBetsSoFar, so that the bets laid there are the ones taken off here.
void BettingCloth::outsiderBetsSoFar(std::span<const std::vector<std::int32_t>> rowsByChair,
                                     std::span<const std::int64_t> roundTotals) {
    std::vector<std::int64_t> seated(data_.areas.size(), 0);
    for (const SeatedBettor& seat : host_->seatedOthers()) {
        if (seat.userId == host_->myUserId() || seat.chair < 0 || static_cast<std::size_t>(seat.chair) >= kAreaSeats ||
            static_cast<std::size_t>(seat.chair) >= rowsByChair.size())
            continue;
        const std::vector<std::int32_t>& row = rowsByChair[static_cast<std::size_t>(seat.chair)];
        for (std::size_t area = 0; area < seated.size() && area < row.size(); ++area)
            seated[area] += std::max<std::int32_t>(0, row[area]);
    }
    for (int area = 0; area < areaCount() && static_cast<std::size_t>(area) < roundTotals.size(); ++area) {
        const std::int64_t rest = roundTotals[static_cast<std::size_t>(area)] - seated[static_cast<std::size_t>(area)];
        if (rest > 0) lay(ClothChip::kOutsider, area, rest);
    }
}

// --- the reveal and the settling ---

void BettingCloth::setAreaSums(std::span<const std::int64_t> totals) {
    for (int area = 0; area < areaCount() && static_cast<std::size_t>(area) < totals.size(); ++area) {
        const auto k = static_cast<std::size_t>(area);
        // Overwrites both sums, so the labels match the totals even if some chips never landed.
        sums_[k] = shownSums_[k] = totals[k];
        if (totals[k] > 0) showSum(area);
    }
}

void BettingCloth::blink(const BlinkLook& look, int area, std::uint8_t start, std::function<void()> after) {
    if (!valid(area) || static_cast<std::size_t>(area) >= look.pictures.size()) return;
    const std::string& picture = look.pictures[static_cast<std::size_t>(area)];
    const eng::Rect& over = data_.areas[static_cast<std::size_t>(area)].touch;
    eng::RefPtr<eng::Node> light;
    // Insets with a width choose a nine-part picture stretched over the touch area; otherwise the
    // picture keeps its own size and may be mirrored.
    if (look.insets.size.width > 0) {
        eng::RefPtr<eng::Scale9Sprite> nine = eng::Scale9Sprite::createWithSpriteFrameName(picture, look.insets);
        if (!nine) return;
        nine->setBlendFunc(eng::blend::kAddOverOpaque);
        nine->setPreferredSize(over.size);
        light = nine;
    } else {
        eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName(picture);
        if (!sprite) return;
        sprite->setBlendFunc(eng::blend::kAddOverOpaque);
        if (static_cast<std::size_t>(area) < look.mirrored.size() && look.mirrored[static_cast<std::size_t>(area)])
            sprite->setFlippedX(true);
        light = sprite;
    }
    light->setAnchorPoint(anchor::kBottomLeft);
    light->setPosition(over.origin);
    light->setOpacity(start);
    eng::Sequence::Steps steps;
    if (look.wait > 0) steps.push_back(eng::DelayTime::create(look.wait));
    for (const BlinkLook::Fade& fade : look.fades) steps.push_back(eng::FadeTo::create(fade.seconds, fade.opacity));
    // Runs before the light removes itself, while the sequence that holds it is still alive.
    if (after) steps.push_back(eng::CallFunc::create(std::move(after)));
    steps.push_back(eng::RemoveSelf::create());
    light->runAction(eng::Sequence::create(std::move(steps)));
    addChild(light, toNumber(Z::Blink), toNumber(Tag::Blink) + area);
}

void BettingCloth::startBlink() {
    for (int area = 0; area < areaCount(); ++area) blink(data_.startBlink, area, data_.startBlink.start, nullptr);
}

// Blinks the listed areas together and calls `afterFirst` once, from the first area's light.
// `fromDark` starts the lights at opacity 0 in place of the look's own start.
void BettingCloth::winBlink(std::span<const int> areas, bool fromDark, std::function<void()> afterFirst) {
    const std::uint8_t start = fromDark ? 0 : data_.winBlink.start;
    for (int area : areas) {
        blink(data_.winBlink, area, start, std::move(afterFirst));
        // A moved-from std::function may hold anything, so it is emptied outright before the next
        // area gets it.
        afterFirst = nullptr;
    }
}

// A world point, or none for outsiders and for players who have no seat now; chipsToOwners sends
// those chips outside.
std::optional<eng::Vec2> BettingCloth::homeOf(const ClothChip& chip) const {
    if (chip.getUserId() == ClothChip::kOutsider) return std::nullopt;
    if (chip.getUserId() == host_->myUserId() && data_.ownHome == OwnChipsHome::OwnSeat) return host_->ownSeat();
    return host_->seatOf(chip.getUserId());
}

void BettingCloth::flyHome(ClothChip& chip, eng::Vec2 to) {
    // Also cancels a landing still to come: a chip collected in mid-flight adds nothing to the
    // shown sums.
    chip.stopAllActions();
    chip.runAction(eng::Sequence::create(easeTo(kHomeFlight, to), eng::RemoveSelf::create()));
}

void BettingCloth::chipsToBanker(const std::vector<bool>& areas) {
    // The fallback is a point on the cloth while the seat is a world point, so it is turned into
    // world space first and one conversion serves both.
    const eng::Vec2 banker = local(host_->bankerSeat().value_or(convertToWorldSpace(data_.bankerFallback)));
    bool moved = false;
    for (int area = 0; area < areaCount() && static_cast<std::size_t>(area) < areas.size(); ++area) {
        if (!areas[static_cast<std::size_t>(area)]) continue;
        std::vector<ClothChip*>& list = chips_[static_cast<std::size_t>(area)];
        for (ClothChip* chip : list) flyHome(*chip, banker);
        moved = moved || !list.empty();
        // The chips delete themselves when they arrive, so the list must let go of its pointers
        // now. This also gives the area its full room again for new chips.
        list.clear();
    }
    if (moved) host_->sound(kCollectSound);
}

void BettingCloth::chipsToOwners(const std::vector<bool>& areas) {
    bool moved = false;
    for (int area = 0; area < areaCount() && static_cast<std::size_t>(area) < areas.size(); ++area) {
        if (!areas[static_cast<std::size_t>(area)]) continue;
        std::vector<ClothChip*>& list = chips_[static_cast<std::size_t>(area)];
        for (ClothChip* chip : list) {
            const std::optional<eng::Vec2> home = homeOf(*chip);
            flyHome(*chip, home ? local(*home) : outsidePoint());
        }
        moved = moved || !list.empty();
        list.clear();
    }
    if (moved) host_->sound(kCollectSound);
}

// Keeps the round's net results and stakes for runOwnResults and endOwnResults, so it has to run
// before them. `ownBets` must not be a view of own_, which is zeroed before the bets are copied.
void BettingCloth::showOwnResults(std::span<const std::int64_t> net, std::span<const std::int64_t> ownBets) {
    clearOwnSums();
    for (int area = 0; area < areaCount(); ++area) removeChildByTag(toNumber(Tag::Result) + area);
    net_.assign(net.begin(), net.end());
    stakes_.assign(ownBets.begin(), ownBets.end());
    bool won = false, lost = false;
    for (int area = 0; area < areaCount() && static_cast<std::size_t>(area) < net.size(); ++area) {
        const std::int64_t r = net[static_cast<std::size_t>(area)];
        if (r == 0) continue;
        const std::int64_t stake = at(stakes_, area);
        // A loss shows the net amount, a win the net plus the stake that comes back: a stake of
        // 200 with a net of 300 reads +500, while a net of -200 reads -200. An area that came out
        // even shows nothing.
        eng::RefPtr<eng::BitmapLabel> label = r < 0 ? eng::BitmapLabel::create("-" + amountText(-r), kOwnFont)
                                                    : eng::BitmapLabel::create("+" + amountText(r + stake), kWinFont);
        if (!label) continue;
        (r < 0 ? lost : won) = true;
        label->setAnchorPoint(anchor::kMiddle);
        label->setPosition(data_.areas[static_cast<std::size_t>(area)].ownLabel);
        label->runAction(eng::Sequence::create(eng::ScaleTo::create(kPop, kPopScale), eng::ScaleTo::create(kPop, 1)));
        addChild(label, toNumber(Z::Label), toNumber(Tag::Result) + area);
    }
    // One winning area is enough for the winning sound, even if others lost.
    if (won)
        host_->sound(kWinSound);
    else if (lost)
        host_->sound(kLoseSound);
}

void BettingCloth::runOwnResults(std::function<void()> then) {
    for (int area = 0; area < areaCount(); ++area) {
        eng::Node* label = resultLabel(area);
        if (!label) continue;
        label->stopAllActions();
        // Both branches last one second: a loss stands and vanishes, while a win rises for 0.2,
        // rests for 0.2 and glides to my gold for 0.6.
        if (at(net_, area) <= 0)
            label->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::RemoveSelf::create()));
        else
            label->runAction(eng::Sequence::create(eng::MoveBy::create(0.2f, {0, 20}), eng::DelayTime::create(0.2f),
                                                   easeTo(0.6f, kOwnGoldPoint), eng::RemoveSelf::create()));
    }
    if (then) scheduleOnce([then = std::move(then)](float) { then(); }, kResultsWait, "endOwnResults");
}

// Pays out what showOwnResults stored. With no payout the round closes at once and the host hears
// false; otherwise a timer counts the gold up and countTick closes the round with true.
void BettingCloth::endOwnResults(std::int64_t ownBetsOfRound, std::int64_t result) {
    const std::int64_t payout = ownPayout(net_, stakes_);
    if (payout == 0) {
        // The tallies are cleared before the host is told, so it finds a fresh round if it reads
        // them in the call.
        startOwnRound();
        host_->countUpEnded(false);
        return;
    }
    removeChildByTag(Tag::Payout);
    eng::RefPtr<eng::BitmapLabel> label = eng::BitmapLabel::create("+" + amountText(payout), kWinFont);
    if (label) {
        label->setAnchorPoint(anchor::kMiddle);
        label->setPosition(kOwnGoldPoint);
        label->runAction(eng::Sequence::create(eng::MoveBy::create(1, {0, 20}), eng::RemoveSelf::create()));
        addChild(label, toNumber(Z::Chip), toNumber(Tag::Payout));
    }
    step_ = countUpStep(ownBetsOfRound, result);
    ticks_ = 0;
    schedule([this](float) { countTick(); }, kCountTick, kCountUpTicks - 1, kCountTick, kCountKey);
    host_->sound(kGoldSound);
}

// Each tick but the last adds one step to the gold the host reports at that moment, and givenBack_
// keeps the running sum. The last tick adds nothing and ends the count: with 10 ticks, 9 steps are
// paid.
void BettingCloth::countTick() {
    ++ticks_;
    if (ticks_ < kCountUpTicks) {
        givenBack_ += step_;
        host_->countUp(host_->ownSeatGold() + step_);
        return;
    }
    unschedule(kCountKey);
    startOwnRound();
    host_->countUpEnded(true);
}

void BettingCloth::startOwnRound() { roundBets_ = settlement_ = givenBack_ = 0; }

// --- the sums ---

void BettingCloth::clearOwnSums() {
    // Clears the accepted and the shown bets together, since leaving one behind would put the next
    // round's labels out of step. The chips stay on the cloth.
    std::fill(own_.begin(), own_.end(), 0);
    std::fill(shownOwn_.begin(), shownOwn_.end(), 0);
    for (eng::BitmapLabel* label : ownLabels_) label->setVisible(false);
}

void BettingCloth::clearAreaSums() {
    std::fill(sums_.begin(), sums_.end(), 0);
    std::fill(shownSums_.begin(), shownSums_.end(), 0);
    for (eng::BitmapLabel* label : sumLabels_) label->setVisible(false);
}

// Drops the labels to order 0, beneath children with a higher one; resetSums lifts them back.
void BettingCloth::lowerLabels() {
    for (eng::BitmapLabel* label : ownLabels_) reorderChild(label, 0);
    for (eng::BitmapLabel* label : sumLabels_) reorderChild(label, 0);
}

// Readies the labels for a new round by undoing lowerLabels as well as emptying the sums. It does
// not touch the chips.
void BettingCloth::resetSums() {
    clearOwnSums();
    clearAreaSums();
    for (eng::BitmapLabel* label : ownLabels_) reorderChild(label, toNumber(Z::Label));
    for (eng::BitmapLabel* label : sumLabels_) reorderChild(label, toNumber(Z::Label));
}

} // namespace hall::bets
