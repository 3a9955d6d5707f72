// The wheel table's betting table: its eleven areas on the shared cloth, and the settling after the ring stops.
#include "wheel/view/table/BenzTableLayer.h"

#include <eng/sprite/Sprite.h>
#include <eng/text/BitmapLabel.h>

#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"

namespace hall::wheel {

namespace {

// The wide areas (any character, any wind), the small ones and the tall dragon area share a picture each.
enum class Shape { Wide, Small, Tall };
// Areas 0 and 5 are wide, 10 is tall and every other index falls to small, so an index past the
// table would pass as small too.
Shape shapeOf(std::size_t area) {
    if (area == 0 || area == 5) return Shape::Wide;
    return area == 10 ? Shape::Tall : Shape::Small;
}

// Each area's touch rectangle, chip rectangle and name place as offsets from the half height; the labels follow.
struct AreaRow {
    eng::Rect touch, chips;
    eng::Vec2 name, own, sum;
};
// Rows stand in area order, since the row's index is the area number everywhere below. Only y
// counts from the half height; x is used as it stands. At height 450 the half is 225, so area 0's
// touch rectangle starts at y 292.5 and area 1's at 213.5.
constexpr AreaRow kAreaRows[kAreas] = {
    {{199.5f, 67.5f, 131, 81}, {213.5f, 81, 88, 54}, {258, 116}, {260, 78}, {260, 138}},
    {{199, -11.5f, 72, 77}, {212.5f, 2, 45, 50}, {236, 29}, {235, -3}, {235, 57}},
    {{273, -11.5f, 72, 77}, {286.5f, 2, 45, 50}, {311, 29}, {309, -3}, {309, 57}},
    {{199, -91.5f, 72, 77}, {212.5f, -78, 45, 50}, {236, -49}, {235, -83}, {235, -23}},
    {{273, -91.5f, 72, 77}, {286.5f, -78, 45, 50}, {311, -49}, {309, -83}, {309, -23}},
    {{492.5f, 67.5f, 131, 81}, {523.5f, 81, 88, 54}, {568, 116}, {561, 78}, {561, 138}},
    {{480, -11.5f, 72, 77}, {493.5f, 2, 45, 50}, {519, 29}, {516, -3}, {516, 57}},
    {{554, -11.5f, 72, 77}, {567.5f, 2, 45, 50}, {594, 29}, {590, -3}, {590, 57}},
    {{480, -91.5f, 72, 77}, {493.5f, -78, 45, 50}, {519, -49}, {516, -83}, {516, -23}},
    {{554, -91.5f, 72, 77}, {567.5f, -78, 45, 50}, {594, -49}, {590, -83}, {590, -23}},
    {{347.5f, -90, 131, 154}, {361, -76.5f, 104, 127}, {418, -11}, {413, -83}, {413, 52}},
};

eng::Rect raised(eng::Rect r, float a) { return {r.origin.x, r.origin.y + a, r.size.width, r.size.height}; }
eng::Vec2 raised(eng::Vec2 p, float a) { return {p.x, p.y + a}; }

// Builds one picture name per area by putting the shape's number into `pattern`: 1 for wide, 2 for
// small, 3 for tall. The pattern therefore needs exactly one integer place.
bets::BlinkLook blinkLook(const char* pattern, std::uint8_t start, float wait,
                          std::vector<bets::BlinkLook::Fade> fades) {
    bets::BlinkLook look;
    for (std::size_t area = 0; area < kAreas; ++area) {
        const int shape = shapeOf(area) == Shape::Wide ? 1 : shapeOf(area) == Shape::Tall ? 3 : 2;
        look.pictures.push_back(printed(pattern, shape));
        // Area 5 uses the same wide picture as area 0, flagged as mirrored; no other area is.
        look.mirrored.push_back(area == 5);
    }
    look.start = start;
    look.wait = wait;
    look.fades = std::move(fades);
    return look;
}

// The show each kind of slot plays before the settling, and so its timing.
constexpr std::int32_t kGreenDragon = 22, kGoldDragon = 38, kBankerTakesAll = 49, kBankerPaysAll = 50;

} // namespace

// Pairs the group area with the single area inside it. Kinds 17 to 20 shift down by 11 onto areas
// 6 to 9, so 18 gives {5, 7}, while kind 3 gives {0, 3}. The dragons have no group, so both halves
// hold 10. A kind not listed gives {-1, -1}.
std::pair<int, int> resultAreas(std::int32_t carType) {
    if (carType >= 1 && carType <= 4) return {0, carType};
    if (carType >= 17 && carType <= 20) return {5, carType - 11};
    if (carType == kGreenDragon || carType == kGoldDragon) return {10, 10};
    if (carType == kBankerTakesAll) return {kTakesAll, kTakesAll};
    if (carType == kBankerPaysAll) return {kPaysAll, kPaysAll};
    return {-1, -1};
}

bets::ClothData clothData(float height) {
    const float a = height / 2;
    bets::ClothData data;
    for (const AreaRow& row : kAreaRows)
        data.areas.push_back({raised(row.touch, a), raised(row.chips, a), raised(row.own, a), raised(row.sum, a)});
    data.startBlink = blinkLook("sgj_zz_xzq_%d.png", 0, 0.35f, {{0.05f, 255}, {0.65f, 60}, {0.05f, 255}, {0.65f, 60}});
    data.winBlink =
        blinkLook("sgj_zz_yj_%d.png", 255, 0, {{0.75f, 60}, {0.05f, 178}, {0.75f, 60}, {0.05f, 178}, {0.75f, 60}});
    data.ownFlight = 0.25f;
    data.otherFlight = 0.35f;
    data.ownHome = bets::OwnChipsHome::Outside;
    return data;
}

bets::TrayData trayData() {
    return {.checks = {bets::BetCheck::Multiplier, bets::BetCheck::Cap, bets::BetCheck::GoldFloor},
            .keepWithoutSet = true};
}

// The height is read here once, so the cloth's areas keep the places computed from the content
// size at this moment. The accessors dereference `cloth_` and `tray_` unchecked, so the layer is
// usable only after this returns true.
bool BenzTableLayer::init(bets::ClothHost& host) {
    if (!eng::Layer::init()) return false;
    eng::RefPtr<bets::BettingCloth> cloth = bets::BettingCloth::create(clothData(getContentSize().height), host);
    eng::RefPtr<bets::ChipTray> tray = bets::ChipTray::create(trayData(), host);
    if (!cloth || !tray) return false;
    cloth->setTray(tray.get());
    tray->setCloth(cloth.get());
    // Plain pointers that own nothing: the local references end with this method, and the child
    // list filled below keeps both objects alive.
    cloth_ = cloth.get();
    tray_ = tray.get();
    eng::RefPtr<eng::Node> names = eng::Node::create();
    addChild(names, Z::Names, Tag::Names);
    addChild(cloth, Z::Cloth, Tag::Cloth);
    addChild(tray, Z::Tray, Tag::Tray);
    return true;
}

// Clears the old names first, so a repeated call replaces them, and an empty span leaves the areas
// unlabelled.
void BenzTableLayer::showTableAreaBL(std::span<const std::int32_t> multipliers) {
    eng::Node* names = getChildByTag(Tag::Names);
    names->removeAllChildren();
    const float a = getContentSize().height / 2;
    for (std::size_t area = 0; area < multipliers.size() && area < kAreas; ++area) {
        const eng::Vec2 at = raised(kAreaRows[area].name, a);
        // Pictures are numbered from 1, so area 0 takes number 1. When the picture can't be made,
        // the multiplier label is still added.
        if (eng::RefPtr<eng::Sprite> name =
                eng::Sprite::createWithSpriteFrameName(printed(kNamePicture, static_cast<int>(area) + 1))) {
            name->setPosition(at);
            names->addChild(name);
        }
        eng::RefPtr<eng::BitmapLabel> times =
            eng::BitmapLabel::create(printed("x%d", multipliers[area]), kMultiplierFont);
        if (!times) continue;
        times->setAnchorPoint(anchor::kMiddle);
        switch (shapeOf(area)) {
        case Shape::Wide:
            // Each shape has its own offset from the name's place: for area 0 the name is at x 258
            // and 116 above the half height, the multiplier at x 266 and 82 above.
            times->setPosition(at + eng::Vec2(8, -34));
            times->setScale(0.9f);
            break;
        case Shape::Tall:
            times->setPosition(at + eng::Vec2(0, -50));
            break;
        case Shape::Small:
            times->setPosition(at + eng::Vec2(5, -30));
            times->setScale(0.65f);
            break;
        }
        names->addChild(times, 1);
    }
}

void BenzTableLayer::showOtherPlayersXZChips(const MSG_SC_BZBM_ChairXZGold& bets) {
    cloth_->seatedBetsSoFar(bets::rowsOf(bets));
}

void BenzTableLayer::showOutPlayerXZChips(const MSG_SC_BZBM_ChairXZGold& bets, const MSG_SC_BZBM_XZData& round) {
    cloth_->outsiderBetsSoFar(bets::rowsOf(bets), round.areaTotals);
}

// --- the settling ---

BenzTableLayer::Timing BenzTableLayer::timingFor(std::int32_t carType, bool bigWinner, bool ownBets) {
    // The banker taking all delays every step by half a second. With a big winner and own bets
    // that gives 3.5, 6, 7 and 10 seconds; an ordinary slot without them gives 3, 5.5, 6.5 and
    // 7.5.
    const float later = carType == kBankerTakesAll ? 0.5f : 0;
    const float reset = bigWinner && ownBets ? 9.5f : 7.5f;
    return {3.0f + later, 5.5f + later, 6.5f + later, reset + later};
}

// Keeps the kind and the result in members because the four steps run later and read them from
// there. The order of the times matters: `results_` stays {-1, -1} until the blink step fills it,
// and a collection run before that would find no winning area and send the chips of all eleven to
// the banker.
void BenzTableLayer::settle(std::int32_t carType, const RoundResult& result) {
    carType_ = carType;
    result_ = result;
    results_ = {-1, -1};
    cloth_->lowerLabels();
    bool ownBets = false;
    for (std::int64_t bet : result.ownBets) ownBets = ownBets || bet > 0;
    const Timing timing = timingFor(carType, result.bigWinner, ownBets);
    scheduleOnce([this](float) { showResultBlinkTip(); }, timing.blink, "showResultBlinkTip");
    scheduleOnce([this](float) { zjChipBack(); }, timing.collect, "zjChipBack");
    scheduleOnce([this](float) { playerChipBack(); }, timing.giveBack, "playerChipBack");
    scheduleOnce([this](float dt) { resetXZGold(dt); }, timing.reset, "resetXZGold");
}

// The banker taking all yields an empty list, since 11 is no area index. Repeats are kept: {10,
// 10} lists area 10 twice.
std::vector<int> BenzTableLayer::blinking() const {
    std::vector<int> areas;
    for (int result : {results_.first, results_.second}) {
        if (result == kPaysAll)
            for (int area = 0; area < static_cast<int>(kAreas); ++area) areas.push_back(area);
        else if (result >= 0 && result < static_cast<int>(kAreas))
            areas.push_back(result);
    }
    return areas;
}

// With `results` true the mask marks the winning areas, with false all the others. For {0, 3},
// true sets 0 and 3 and false sets the remaining nine. Values outside 0 to 10 change nothing, so
// the two special outcomes and -1 leave the mask uniform.
std::vector<bool> BenzTableLayer::marked(bool results) const {
    std::vector<bool> mask(kAreas, !results);
    for (int result : {results_.first, results_.second})
        if (result >= 0 && result < static_cast<int>(kAreas)) mask[static_cast<std::size_t>(result)] = results;
    return mask;
}

void BenzTableLayer::showResultBlinkTip() {
    results_ = resultAreas(carType_);
    cloth_->winBlink(blinking(), results_.first == kPaysAll);
    cloth_->showOwnResults(result_.net, result_.ownBets);
}

// The special outcomes need their own branches because `marked` can't tell them apart: both would
// give a mask of every area here.
void BenzTableLayer::zjChipBack() {
    const std::vector<bool> all(kAreas, true);
    if (results_.first == kTakesAll)
        cloth_->chipsToBanker(all);
    else if (results_.first == kPaysAll)
        cloth_->chipsToOwners(all);
    else
        cloth_->chipsToBanker(marked(false));
}

// After either special outcome the mask is all false, as the collection step has already moved
// every area's chips. On an ordinary slot it names the winning areas left on the cloth.
void BenzTableLayer::playerChipBack() {
    cloth_->chipsToOwners(marked(true));
    std::int64_t ownBets = 0;
    for (std::int64_t bet : result_.ownBets) ownBets += bet;
    // The sum is captured by value because it is a local, while `result_` is read through the
    // layer when the callback runs.
    cloth_->runOwnResults([this, ownBets] { cloth_->endOwnResults(ownBets, result_.settlement); });
}

void BenzTableLayer::resetXZGold(float) { cloth_->resetSums(); }

} // namespace hall::wheel
