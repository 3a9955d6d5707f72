// The gold-flow rows' texts and labels.
#include "sichuan/view/end/XLCHFlowRows.h"

#include <eng/text/Label.h>

#include "app/Texts.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan::flowrow {

namespace {
// Only bits 0 to 7 of record.kinds are looked at, so a record with nothing but higher bits set
// gets an empty kind text.
constexpr int kKindBits = 8;
constexpr int kFanTypes = 12;
constexpr int kCountedExtra[] = {3, 4}; // these extra patterns carry a count, written into their text
constexpr int kTableViews = 4;

// For indexes 3 and 4 the looked-up text is itself a format, and the value is printed into it, so
// those two texts must take one integer. The other patterns only need a value that is not 0 and
// never show it.
std::string extraText(int index, std::int32_t value) {
    for (int counted : kCountedExtra)
        if (index == counted) return printed(textFor(printed("xlch_card_add_fan_type_%d", index)), value);
    return textFor(printed("xlch_card_add_fan_type_%d", index));
}
} // namespace

std::string kindText(const XLCH_StuGameRecord& record) {
    // The first set bit ends the search, so the lowest one wins. Bit b owns the keys 2b and 2b +
    // 1: kinds 0b110 stops at bit 1 and reads key 2 when side is set, key 3 when it is not.
    for (int bit = 0; bit < kKindBits; ++bit)
        if (record.kinds & (1u << bit))
            return textFor(printed("xlch_hu_card_type_%d", 2 * bit + (record.side ? 0 : 1)));
    return {};
}

std::string fanText(const XLCH_StuGameRecord& record) {
    // Fan types count from 1 but their text keys from 0: type 1 reads key 0 and type 12 reads key
    // 11.
    if (record.fanType < 1 || record.fanType > kFanTypes) return {};
    return textFor(printed("xlch_card_fan_type_%d", record.fanType - 1));
}

std::string description(const XLCH_StuGameRecord& record) {
    const std::string kind = kindText(record), fan = fanText(record);
    std::string extras[2];
    int found = 0;
    bool longer = false;
    for (int i = 0; i < static_cast<int>(XLCH_StuGameRecord::kExtraFans); ++i) {
        const std::int32_t value = record.extraFans[static_cast<std::size_t>(i)];
        if (value == 0) continue;
        // This test must stay ahead of the write below, because extras has only two slots. A third
        // value other than 0 just marks the text as longer and ends the loop.
        if (found == 2) {
            longer = true;
            break;
        }
        extras[found++] = extraText(i, value);
    }
    const std::string more = longer ? "..." : "";
    // The lead already holds the opening bracket, so the case with neither pattern nor extras has
    // to fall back to the bare kind. With kind K, pattern F and extras A, B and C the result is
    // "K(F,A.B...)"; without F it is "K(A.B...)", and with F alone "K(F)".
    const std::string lead = fan.empty() ? kind + "(" : kind + "(" + fan;
    switch (found) {
    case 2:
        return lead + (fan.empty() ? "" : ",") + extras[0] + "." + extras[1] + more + ")";
    case 1:
        return lead + (fan.empty() ? "" : ",") + extras[0] + ")";
    default:
        return fan.empty() ? kind : lead + ")";
    }
}

std::string multiplierText(std::int32_t multiplier) { return std::to_string(multiplier) + "倍"; }

std::string amountText(std::int32_t amount) {
    if (amount > 0) return "+" + std::to_string(amount);
    // Widened to 64 bits before the minus, since the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    return "-" + std::to_string(-static_cast<std::int64_t>(amount));
}

std::string fontDigits(std::int64_t value) {
    // The negation is done unsigned, which is defined even for the lowest 64-bit value. The sign
    // itself is dropped here, so the caller has to show it through the font it picks.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return "/" + std::to_string(magnitude);
}

std::string counterpartText(std::optional<int> view) {
    if (!view || *view < 0 || *view >= kTableViews) return {};
    return textFor(printed("xlch_card_play_%d", *view));
}

void fill(eng::Node& row, const XLCH_StuGameRecord& record, std::optional<int> counterpartView,
          const FlowRowStyle& style) {
    if (style.plate)
        MyPixoUtils::add9ImageWithFrameName(&row, style.plate, style.plateAt, style.plateSize, style.plateInsets,
                                            anchor::kMiddle, style.plateZ, 0);
    const eng::Color3B amountColor = record.amount > 0 ? style.gain : style.loss;
    const struct {
        float x;
        std::string text;
        eng::Color3B color;
    } labels[] = {{style.descriptionX, description(record), style.text},
                  {style.multiplierX, multiplierText(record.multiplier), style.text},
                  {style.amountX, amountText(record.amount), amountColor},
                  {style.counterpartX, counterpartText(counterpartView), style.text}};
    // The labels stand one level above the plate, so they stay readable over it whatever plateZ
    // the style gives.
    for (const auto& label : labels)
        MyPixoUtils::addLabel(&row, {label.x, style.y}, label.text, style.fontSize, label.color, anchor::kMiddleLeft, 0,
                              style.plateZ + 1);
}

eng::TableView* addList(eng::Node& parent, eng::TableViewDataSource* source, eng::TableViewDelegate* delegate,
                        eng::Size size, eng::Vec2 at, int z, int tag) {
    eng::RefPtr<eng::TableView> table = eng::TableView::create(source, size);
    table->setDirection(eng::ScrollView::Direction::Vertical);
    table->setFillOrder(eng::TableView::FillOrder::TopDown);
    table->setTableDelegate(delegate);
    table->setAnchorPoint(anchor::kBottomLeft);
    table->setPosition(at);
    parent.addChild(table, z, tag);
    // Loading comes last, once source, direction and fill order are set. The pointer returned
    // below is borrowed: the parent holds the list after the local reference is gone.
    table->reloadData();
    return table.get();
}

eng::RefPtr<eng::TableViewCell> cell(eng::TableView& table, std::size_t index, const XLCHGameLogic& logic,
                                     const FlowRowStyle& style) {
    eng::RefPtr<eng::TableViewCell> row = table.dequeueOrCreateCell();
    const std::vector<XLCH_StuGameRecord>& flows = logic.getGameFlowList();
    if (index >= flows.size()) return row;
    const XLCH_StuGameRecord& record = flows[index];
    // fill only adds children and takes none away, so it counts on a row that carries no labels
    // yet.
    fill(*row, record, logic.getViewIdByChairId(record.counterpart), style);
    return row;
}

} // namespace hall::sichuan::flowrow
