// The list of the hand's gold flow, as the end-of-hand panel and the gold-flow panel both show it, and its rows: what a
// record says (its kind, its pattern and up to two extra patterns), its multiple, its amount with the sign and the seat
// it was paid to or by. The two lists differ only in their style: sizes, colours, columns and the row's plate.
#pragma once

#include <eng/base/Color.h>
#include <eng/base/Geometry.h>
#include <eng/scene/Node.h>
#include <eng/ui/TableView.h>

#include <optional>
#include <string>

#include "sichuan/protocol/Shapes.h"

namespace hall::sichuan {

class XLCHGameLogic;

struct FlowRowStyle {
    float fontSize = 16;
    float y = 10; // the labels' middle
    float descriptionX = 0, multiplierX = 0, amountX = 0, counterpartX = 0;
    eng::Color3B text{255, 255, 255}; // description, multiple and seat
    eng::Color3B gain{255, 255, 255}; // an amount above 0
    eng::Color3B loss{255, 255, 255}; // an amount of 0 or below
    const char* plate = nullptr;      // the row's plate (nine-slice), none when null
    eng::Size plateSize{};
    eng::Rect plateInsets{};
    eng::Vec2 plateAt{};
    int plateZ = 0;
};

namespace flowrow {

// The text of the kind: the lowest of the eight gold-change kinds set picks a pair of texts, the side picks one of
// the pair; empty when none of the eight is set.
std::string kindText(const XLCH_StuGameRecord& record);
// The pattern's text for a fan type 1-12, else empty.
std::string fanText(const XLCH_StuGameRecord& record);
// The whole description: "kind(pattern,extra.extra)", the parts left out that are not there, and "..." before the
// bracket's end when more than two extra patterns were given.
std::string description(const XLCH_StuGameRecord& record);
// "3倍".
std::string multiplierText(std::int32_t multiplier);
// "+12" above 0, else "-" and the magnitude: "-0", "-12".
std::string amountText(std::int32_t amount);
// A number for the hall's gold fonts whose "/" glyph is the sign their picture shows: "/" and the magnitude.
std::string fontDigits(std::int64_t value);
// The seat's name by view ("下家"), empty for a view outside the table.
std::string counterpartText(std::optional<int> view);

// Fills a row of the list: the plate and the four labels.
void fill(eng::Node& row, const XLCH_StuGameRecord& record, std::optional<int> counterpartView,
          const FlowRowStyle& style);
// The list of the records, filled from the top, its bottom-left corner at `at` on the parent, loaded.
eng::TableView* addList(eng::Node& parent, eng::TableViewDataSource* source, eng::TableViewDelegate* delegate,
                        eng::Size size, eng::Vec2 at, int z, int tag);
// The list's row for the logic's record at the index; blank past the end of the list (it shrank since the list last
// counted).
eng::RefPtr<eng::TableViewCell> cell(eng::TableView& table, std::size_t index, const XLCHGameLogic& logic,
                                     const FlowRowStyle& style);

} // namespace flowrow

} // namespace hall::sichuan
