// The history's frame, area names, grid and marks.
#include "banker/view/dialogs/TTHistoryLayer.h"

#include <eng/sprite/Scale9Sprite.h>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::banker {

namespace {
// The dialog lays a grid on its frame and fills it from the list it was given, one column per
// round and one row per area. The list is the dialog's own copy, taken at creation, so rounds that
// finish later do not show until it is opened again. It is read from the front, which is why the
// caller must pass the newest round first.
constexpr const char* kFramePicture = "game_phb_10.png";
constexpr const char* kGridPicture = "ttz_talk_bg_3.png";
constexpr const char* kRule = "ttz_ej_lz_line.png";
constexpr const char* kWon = "ttz_ej_lz_sl.png";
constexpr const char* kLost = "ttz_ej_lz_sb.png";
constexpr const char* kAreaNames[kAreas] = {"ttz_ej_lz_sm.png", "ttz_ej_lz_tm.png", "ttz_ej_lz_dm.png"};
constexpr float kNameX = 12, kAreaNameY[kAreas] = {145, 91, 37}, kGridX = 54, kGridLift = 3;
constexpr float kRuleY[] = {106, 52};
const eng::Rect kFrameInsets{22, 22, 1, 1};
const eng::Rect kGridInsets{16, 16, 1, 1};
} // namespace

eng::RefPtr<TTHistoryLayer> TTHistoryLayer::create(TTZGameLayer* layer, const std::list<HistoryItem>& newestFirst) {
    eng::RefPtr<TTHistoryLayer> history(new TTHistoryLayer(layer, newestFirst), eng::adopt);
    return history->init() ? history : nullptr;
}

std::uint8_t TTHistoryLayer::markOpacity(std::size_t age) {
    if (age == 0) return 255;
    // Each older round loses 25: age 1 gives 204 and age 7 gives 54. The age is capped at 7
    // because from age 10 on the result would be negative and wrap in the unsigned byte.
    return static_cast<std::uint8_t>(229 - 25 * static_cast<int>(std::min(age, kShownRounds - 1)));
}

bool TTHistoryLayer::init() {
    if (!TapAwayLayer::init()) return false;
    initLayer();
    return true;
}

void TTHistoryLayer::initLayer() {
    eng::RefPtr<eng::Scale9Sprite> frame =
        MyPixoUtils::add9ImageWithFrameName(this, kFramePicture, {visible_.width - kFrameRight, kFrameBottom},
                                            kFrameSize, kFrameInsets, anchor::kBottomRight, 0, TapAwayLayer::kFrame);
    if (!frame) return;
    for (std::size_t area = 0; area < kAreas; ++area)
        MyPixoUtils::addImageWithFrameName(frame.get(), kAreaNames[area], {kNameX, kAreaNameY[area]},
                                           anchor::kMiddleLeft, 1, -1);
    eng::RefPtr<eng::Scale9Sprite> grid =
        MyPixoUtils::add9ImageWithFrameName(frame.get(), kGridPicture, {kGridX, kFrameSize.height / 2 + kGridLift},
                                            kGridSize, kGridInsets, anchor::kMiddleLeft, 1, kGrid);
    if (!grid) return;
    for (float y : kRuleY) MyPixoUtils::addImageWithFrameName(grid.get(), kRule, {0, y}, anchor::kMiddleLeft, 1, -1);
    std::size_t age = 0;
    for (const HistoryItem& round : history_) {
        if (age >= kShownRounds) break;
        for (std::size_t area = 0; area < kAreas; ++area) {
            // Any result other than kWon is drawn as lost.
            const char* mark = round.areas[area] == HistoryItem::kWon ? kWon : kLost;
            // Age 7 lands at x 27 + 7 × 54 = 405, still inside the 440 wide grid, and the three
            // areas lie at y 134, 80 and 26, with the rule lines between them.
            const eng::Vec2 at{kMarkX + kMarkStep * static_cast<float>(age),
                               kMarkTop - kMarkStep * static_cast<float>(area)};
            if (eng::RefPtr<eng::Sprite> sprite = MyPixoUtils::addImageWithFrameName(
                    grid.get(), mark, at, anchor::kMiddle, 2, kFirstMark + 10 * static_cast<int>(age) + int(area)))
                sprite->setOpacity(markOpacity(age));
        }
        // The age grows even when a mark's picture is missing, so later rounds keep their column.
        ++age;
    }
}

} // namespace hall::banker
