// The wheel help's frame, headings, tiles and multipliers.
#include "wheel/view/dialogs/BenzHelp.h"

#include "table/shop/ShopRow.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"
#include "wheel/view/dialogs/BenzTiles.h"

namespace hall::wheel {

namespace {

// Builds the help page from one fixed list of entries, made at first use and shared by later
// pages. init lays the frame and headings, then walks the list, drawing a tile and a multiplier
// for each entry. The number comes from the room's multipliers handed to create, looked up by the
// entry's area.
constexpr const char* kTimes = "ttz_help_txt_1.png";
const table::DigitFont kMultiplierFont{"lobFont/ttz_help_txt_2.png", 12, 11, U'0'};
constexpr int kFrameZ = 100;

struct Heading {
    const char* picture;
    eng::Vec2 at;
};
constexpr Heading kHeadings[] = {
    {"sgj_sm_z_2.png", {48, 272}}, // the characters
    {"sgj_sm_z_1.png", {48, 172}}, // the winds
    {"sgj_sm_z_3.png", {48, 72}},  // the dragons
};

std::vector<BenzHelp::Entry> makeEntries() {
    std::vector<BenzHelp::Entry> entries;
    for (int i = 1; i <= 4; ++i) {
        // The columns stand 81 apart: i = 1 gives x = 122 and i = 4 gives 365. The kinds are
        // counted up from the first character, so their values must stay consecutive.
        const float x = 81.0f * static_cast<float>(i) + 41;
        entries.push_back({car::kCharacterOne + i - 1, {x, 245}, i, {x, 230}});
    }
    for (int i = 17; i <= 20; ++i) {
        // The offset brings the winds under the same columns: 81 × 17 − 1255 = 122. Their areas
        // are i − 11, so 6 to 9; area 5 has no entry.
        const float x = 81.0f * static_cast<float>(i) - 1255;
        entries.push_back({car::kEast + i - 17, {x, 145}, i - 11, {x, 130}});
    }
    entries.push_back({car::kGreenDragon, {122, 45}, 10, {126, 30}});
    // Area −1 is no index: shownMultiplier answers it with the fixed multiplier.
    entries.push_back({car::kGoldDragon, {203, 45}, -1, {213, 30}});
    return entries;
}

} // namespace

const std::vector<BenzHelp::Entry>& BenzHelp::entries() {
    static const std::vector<Entry> kEntries = makeEntries();
    return kEntries;
}

eng::RefPtr<BenzHelp> BenzHelp::create(std::vector<std::int32_t> multipliers) {
    eng::RefPtr<BenzHelp> help(new BenzHelp(std::move(multipliers)), eng::adopt);
    return help->init() ? help : nullptr;
}

std::int32_t BenzHelp::shownMultiplier(int area) const {
    if (area < 0) return kGoldDragonMultiplier;
    const auto at = static_cast<std::size_t>(area);
    // An area beyond the list shows 0, so a short or empty list is allowed.
    return at < multipliers_.size() ? multipliers_[at] : 0;
}

bool BenzHelp::init() {
    if (!TapAwayLayer::init()) return false;
    eng::Node* frame = addFrame(kFrameZ);
    // Without its frame the page still counts as made, only empty; create returns null just when
    // the base layer fails.
    if (!frame) return true;
    addHeadings(*frame);
    int place = 0;
    for (const Entry& entry : entries()) {
        if (eng::RefPtr<eng::Node> tile = getCardSprite(entry.type)) {
            tile->setAnchorPoint(anchor::kMiddleBottom);
            tile->setPosition(entry.tile);
            frame->addChild(tile, 1, kFirstTile + place);
        }
        addBeiLvSprite(*frame, shownMultiplier(entry.area), entry.multiplier, kFirstMultiplier + place);
        // The place advances even when a tile could not be made, so tags stay tied to the list:
        // the green dragon, ninth in it, has tile tag 18 and multiplier tag 38.
        ++place;
    }
    return true;
}

void BenzHelp::addHeadings(eng::Node& frame) {
    for (const Heading& heading : kHeadings)
        MyPixoUtils::addImageWithFrameName(&frame, heading.picture, heading.at, anchor::kMiddle, 1, -1);
}

// The number ends at the point and the times sign begins there.
void BenzHelp::addBeiLvSprite(eng::Node& frame, std::int32_t multiplier, eng::Vec2 at, int tag) {
    if (eng::RefPtr<eng::Node> digits = table::digits(std::to_string(multiplier), kMultiplierFont)) {
        digits->setAnchorPoint(anchor::kMiddleRight);
        digits->setPosition(at);
        frame.addChild(digits, 2, tag);
    }
    MyPixoUtils::addImageWithFrameName(&frame, kTimes, at, anchor::kMiddleLeft, 2, -1);
}

} // namespace hall::wheel
