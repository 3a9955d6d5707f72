// The Sichuan discard area: its place tables, pictures, voices and snapshot.
#include "sichuan/view/desk/XLCHGameThrowCard.h"

#include <eng/scene/Director.h>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/card/XLCHCard.h"
#include "utils/audio/Audio.h"

namespace hall::sichuan {

using mjtable::DeskPlace;
using mjtable::DiscardEntry;

namespace {

// One line of places: from `start`, each place first drawn, then the pen moved by `step` times that place's scale.
struct Line {
    // The place of the first tile, before any step.
    eng::Vec2 start;
    eng::Vec2 step;
};

// The order of `along` is the order in space, not the order of discards, because the pen moves on
// from each place by that place's own scale. In my column 0 the heights are half - 107 for place
// 12, half - 74.5 for place 6 and, after a step of 32.5 * 0.98, half - 42.65 for place 0.
void lay(std::vector<DeskPlace>& places, Line line, std::initializer_list<std::pair<int, DeskPlace>> along) {
    eng::Vec2 pen = line.start;
    for (auto [d, place] : along) {
        place.point = pen;
        places[static_cast<std::size_t>(d)] = place;
        pen += line.step * place.scale;
    }
}

} // namespace

// In all four views a place's index is row * 6 + column, so place 8 is row 1, column 2. The views
// differ in where that place lies, how it is scaled and what covers it.
mjtable::DiscardPlaces XLCHGameThrowCard::placesFor(float visibleHeight) {
    const float half = visibleHeight / 2;
    // Each step away from the viewer takes off 2 percent: 1, 0.98, 0.96 and so on.
    auto scale = [](int k) { return 1 - 0.02f * static_cast<float>(k); };
    mjtable::DiscardPlaces table;
    table.views.resize(4);
    for (auto& view : table.views) view.places.resize(kPlaces);
    // Mine: each column from row 2 (the nearest to me) up to row 0, beside the middle.
    constexpr float x0[kColumns] = {307, 336, 366.5f, 397.5f, 425.5f, 456};
    for (int c = 0; c < kColumns; ++c) {
        // Gives 0, 1, 2, 2, 1, 0 across the columns, so the middle ones cover the outer ones. As
        // it never exceeds 2 and the rows are 6 apart in z, a nearer row stays wholly in front of
        // a farther one.
        const int zc = c <= 2 ? c : 5 - c;
        // The sideways lean falls from 2.1 in column 0 through 0 in column 3 to -1.4 in column 5,
        // so the columns draw together as they go up.
        const Line line{{x0[c], half - 107}, {2.1f - 0.7f * static_cast<float>(c), 32.5f}};
        lay(table.views[0].places, line,
            {{12 + c, {.z = zc + 73, .scale = scale(0), .variant = c}},
             {6 + c, {.z = zc + 67, .scale = scale(1), .variant = c}},
             {c, {.z = zc + 61, .scale = scale(2), .variant = c}}});
    }
    // The side seats: each row a line up the screen, the right seat's from column 0, the left seat's from column 5.
    for (int r = 0; r < kRows; ++r) {
        const float rf = static_cast<float>(r);
        // Both sides mirror each other around x = 400: rows start at 480, 517 and 554 on the
        // right, and at 320, 283 and 246 on the left.
        eng::Vec2 right(480 + 37 * rf, half - 12), left(320 - 37 * rf, half - 12);
        const std::size_t rowStart = static_cast<std::size_t>(r) * kColumns;
        for (int c = 0; c < kColumns; ++c) {
            table.views[1].places[rowStart + static_cast<std::size_t>(c)] = {
                .point = right, .z = 48 - (6 * r + c), .scale = scale(c), .variant = r};
            // Moves on only after the place is stored, by the scale just used: 23 up after column
            // 0, then 22.54 after column 1.
            right += eng::Vec2(-(1.7f + 0.8f * rf), 23) * scale(c);
            // The left line is also laid from the bottom up, but its bottom place is column 5.
            // Scale and z therefore follow the step j and not the column: column 5 has scale 1 and
            // column 0 has 0.9.
            const int cl = kColumns - 1 - c, j = c;
            table.views[3].places[rowStart + static_cast<std::size_t>(cl)] = {
                .point = left, .z = 47 - 6 * r - j, .scale = scale(j), .variant = r};
            left += eng::Vec2(1.7f + 0.8f * rf, 23) * scale(j);
        }
    }
    // The opposite seat: each column from row 0 (the nearest to the middle) away from me, right to left.
    for (int c = 0; c < kColumns; ++c) {
        const float cf = static_cast<float>(c);
        // Columns run from x 446 down to 326. Row 0 has the highest z here, so the row nearest the
        // middle covers those behind it.
        const Line line{{446 - 24 * cf, half + 113}, {-(1.8f - 0.6f * cf), 22}};
        lay(table.views[2].places, line,
            {{c, {.z = c + 13, .scale = scale(0), .variant = c}},
             {6 + c, {.z = c + 7, .scale = scale(1), .variant = c}},
             {12 + c, {.z = c + 1, .scale = scale(2), .variant = c}}});
    }
    const eng::Vec2 lifts[4] = {{0, 11}, {0, 9}, {0, 7}, {0, 9}};
    // The z values within one view span at most 18, so raising a further layer by kPlaces clears
    // the one below. In view 1 they run from 31 to 48, and a second layer would begin at 49.
    for (int v = 0; v < 4; ++v) {
        table.views[static_cast<std::size_t>(v)].layerLift = lifts[v];
        table.views[static_cast<std::size_t>(v)].layerZ = kPlaces;
    }
    return table;
}

mjtable::DiscardLook XLCHGameThrowCard::look() {
    // The tags must agree with the Tag enum: 20 + 60 * view gives 80, 140 and 200 for views 1 to
    // 3, and the flying tiles get 11, 12 and 13.
    auto other = [](int view, eng::Vec2 offset, float scale) {
        return mjtable::DiscardFlight{.firstTag = static_cast<int>(Tag::FirstView0) + 60 * view,
                                      .flyingTag = static_cast<int>(Tag::FirstFlying) + view,
                                      .fixedSeconds = 0.25f,
                                      .easeRate = 2.5f,
                                      .arrowAtOnce = true,
                                      .arrowOffset = offset,
                                      .arrowScale = scale};
    };
    return {.arrowFrame = "xlch_throw_card_sel.png",
            .arrowTag = static_cast<int>(Tag::Arrow),
            .arrowZ = kArrowZ,
            .views = {{.firstTag = static_cast<int>(Tag::FirstView0),
                       .flyingTag = static_cast<int>(Tag::FirstFlying),
                       .easeRate = 2.5f,
                       .endScale = 0.6f,
                       .appendsLocally = true,
                       .arrowOffset = {17.5f, 32},
                       .arrowScale = 0.9f},
                      other(1, {21, 31}, 0.83f),
                      other(2, {14, 27}, 0.83f),
                      other(3, {-21, 31}, 0.76f)}};
}

bool XLCHGameThrowCard::init() {
    if (!DiscardArea::init()) return false;
    // The visible height is read once here, so the places stay as computed for that height.
    setLayout(placesFor(eng::Director::instance().getVisibleSize().height), look());
    return true;
}

eng::Vec2 XLCHGameThrowCard::getLastCardMiddlePoint(int view) const {
    static constexpr eng::Vec2 kOffsets[4] = {{17, 22}, {22, 22}, {13, 18}, {-22, 22}};
    if (!isView(view)) return {};
    // The latest discard's place has index count - 1; the max keeps an empty view from asking for
    // place -1. The view is checked first because it also indexes kOffsets.
    return getNextCardPoint(view, std::max(getDisplayCardNum(view) - 1, 0)) + kOffsets[view];
}

void XLCHGameThrowCard::deleteOperateCard(int view, std::uint32_t operation) {
    // Concealed and added kongs use no discard, so they must not remove one.
    if (operation == Op::kPeng || operation == Op::kDirectKong) removeClaimed(view);
}

eng::RefPtr<mjtable::DeskTile> XLCHGameThrowCard::makeDeskTile(int view, const DeskPlace& place, std::uint8_t tile) {
    return XLCHCardOnDesk::create(view, place.variant, tile);
}

eng::RefPtr<eng::Sprite> XLCHGameThrowCard::makeFlyingTile(int view, const DeskPlace& place, std::uint8_t tile) {
    // My tile flies as a full-sized tile anchored at its centre, and look() gives view 0 an end
    // scale of 0.6. The other seats fly the same kind of tile as will lie on the desk, already at
    // its place's scale.
    if (view == 0) {
        eng::RefPtr<eng::Sprite> flying = XLCHCard::getCardNormal(tile);
        if (flying) flying->setAnchorPoint({0.5f, 0.5f});
        return flying;
    }
    eng::RefPtr<XLCHCardOnDesk> flying = XLCHCardOnDesk::create(view, place.variant, tile);
    if (flying) flying->setScale(place.scale);
    return flying;
}

void XLCHGameThrowCard::playTileVoice(int view, std::uint8_t tile) {
    // Without a logic or a player for the view, the voice that is not female is played.
    const XLCHPlayerInfo* player = logic_ ? logic_->getUserInfoByViewId(view) : nullptr;
    Audio::getInstance()->XLCHPlayGameCardEffect(player && player->female, tile);
}

// On false, count and entries are left untouched. On true, the first kMaxDiscards entries are
// written whatever the count is, so those past the count carry no meaning.
bool XLCHGameThrowCard::modelEntries(int view, int& count,
                                     std::array<DiscardEntry, mjtable::kMaxDeskEntries>& entries) const {
    if (!logic_ || !isView(view)) return false;
    const XLCHGameLogicData& data = logic_->getGameLogicData();
    count = data.discardCount[static_cast<std::size_t>(view)];
    const auto& list = data.discards[static_cast<std::size_t>(view)];
    for (std::size_t i = 0; i < kMaxDiscards; ++i) entries[i] = {list[i].tile, list[i].taken != 0};
    return true;
}

// Set the logic before this call: it turns chairs into views, and without it the chair number
// itself serves as the view. The record's discards carry no taken flag, so each is entered as not
// taken.
void XLCHGameThrowCard::gameSecenPlayingData(const XLCH_MSG_GS_PLAY& record) {
    clear();
    for (int chair = 0; chair < kSeats; ++chair) {
        const int view = logic_ ? logic_->getGameLogicData().getViewIdByChairId(chair) : chair;
        std::array<DiscardEntry, kMaxDiscards> entries{};
        for (std::size_t i = 0; i < kMaxDiscards; ++i) entries[i] = {record.discards[chair][i], false};
        setEntries(view, record.discardCount[chair], entries);
    }
}

} // namespace hall::sichuan
