// The two-player discard area: its places, pictures, voices and the claimed discards.
#include "mahjong/view/MJGameThrowCard.h"

#include <eng/scene/Director.h>

#include "mahjong/logic/HandHost.h"
#include "mahjong/rules/MJCard.h"
#include "utils/audio/Audio.h"

namespace hall::mahjong {

using mjtable::DeskPlace;
using mjtable::DiscardEntry;

// Supplies the two-player layout, pictures and voices to the shared DiscardArea, which holds the
// tiles and moves them. init hands over the places and the look; the base then gets tiles through
// makeDeskTile and makeFlyingTile and the logic's own record through modelEntries. Claims take a
// tile off again through deleteOperateCard or getPlayerOpCard. After a return to a running hand,
// gameSecenPlayingData rebuilds both players' discards from the table record.
bool MJCardOnDesk::init(int tile, const TilePictureSet* set) {
    const TilePicture picture = MJCard::cardPicture(TileFamily::OnDesk, static_cast<std::uint8_t>(tile), *set);
    if (!initTile(picture.body, picture.face, picture.faceY)) return false;
    // The tile is remembered only once its picture is in place, so a failed init leaves tile_
    // unchanged.
    tile_ = tile;
    return true;
}

// Each player's first row of nine nearer the middle, the rest in a second row behind it; the row nearer the bottom
// of the screen covers the one above it.
mjtable::DiscardPlaces MJGameThrowCard::placesFor(eng::Size visible) {
    const float w = visible.width / 2, h = visible.height / 2;
    // The order matters to the index below: my first and second row, then the opponent's. On a
    // 1280 by 720 screen they start at (520, 306), (535, 268), (760, 446) and (745, 484).
    const std::array<eng::Vec2, 4> starts{eng::Vec2(w - 120, h - 54), eng::Vec2(w - 105, h - 92),
                                          eng::Vec2(w + 120, h + 86), eng::Vec2(w + 105, h + 124)};
    mjtable::DiscardPlaces places;
    for (int view = 0; view < 2; ++view) {
        mjtable::DiscardPlaces::View rows;
        for (int index = 0; index < static_cast<int>(kMaxDiscards); ++index) {
            const bool first = index < kFirstRow;
            const eng::Vec2 start = starts[(view == 0 ? 0 : 2) + (first ? 0 : 1)];
            // The second row counts from its own start: with nine to a row, index 8 lies eight
            // steps along the first row and index 9 lies at the start of the second.
            const float along = kTileStep * static_cast<float>(first ? index : index - kFirstRow);
            // My second row is below my first, but the opponent's first row is below the second,
            // so the test is turned round for view 1.
            const bool lower = view == 0 ? !first : first;
            // My rows run to the right and the opponent's to the left, as seen from the other side
            // of the table.
            rows.places.push_back({.point = view == 0 ? start + eng::Vec2(along, 0) : start - eng::Vec2(along, 0),
                                   .z = static_cast<int>(lower ? Z::LowerRow : Z::UpperRow)});
        }
        places.views.push_back(std::move(rows));
    }
    return places;
}

// The two view entries are in view order, mine first. Only my entry sets appendsLocally and an end
// scale, and only the opponent's sets a fixed flight time; fields not named keep their defaults.
mjtable::DiscardLook MJGameThrowCard::look() {
    const eng::Vec2 lift(0, kArrowLift);
    return {.arrowFrame = "game_zz.png",
            .arrowTag = static_cast<int>(Tag::Arrow),
            .arrowZ = static_cast<int>(Z::Arrow),
            .views = {{.firstTag = static_cast<int>(Tag::MyFirst),
                       .flyingTag = static_cast<int>(Tag::MyFlying),
                       .easeRate = 2.5f,
                       .endScale = kMyFlightScale,
                       .appendsLocally = true,
                       .arrowOffset = lift},
                      {.firstTag = static_cast<int>(Tag::OtherFirst),
                       .flyingTag = static_cast<int>(Tag::OtherFlying),
                       .fixedSeconds = kOtherFlight,
                       .easeRate = 2,
                       .arrowOffset = lift}}};
}

bool MJGameThrowCard::init() {
    if (!DiscardArea::init()) return false;
    // The places are worked out from the visible size at this moment, after the base has been set
    // up.
    setLayout(placesFor(eng::Director::instance().getVisibleSize()), look());
    return true;
}

eng::RefPtr<mjtable::DeskTile> MJGameThrowCard::makeDeskTile(int, const DeskPlace&, std::uint8_t tile) {
    eng::RefPtr<MJCardOnDesk> card = MJCardOnDesk::create(tile, tileSet());
    // The places are tile centres, so the anchor must be the middle. If creation failed, the null
    // goes back to the caller.
    if (card) card->setAnchorPoint({0.5f, 0.5f});
    return card;
}

eng::RefPtr<eng::Sprite> MJGameThrowCard::makeFlyingTile(int view, const DeskPlace&, std::uint8_t tile) {
    // My tile leaves with the upright picture of my hand, while the opponent's flies with the same
    // picture family it has on the desk.
    eng::RefPtr<eng::Sprite> flying = tileNode(view == 0 ? TileFamily::Normal : TileFamily::OnDesk, tile, tileSet());
    if (flying) flying->setAnchorPoint({0.5f, 0.5f});
    return flying;
}

void MJGameThrowCard::playTileVoice(int view, std::uint8_t tile) {
    const PlayerInfo* player = logic_ ? logic_->getUserInfoByViewId(view) : nullptr;
    // An unknown player, or no logic, selects the voice used for players not marked female.
    Audio::getInstance()->playGameCardEffect(player && player->female, tile);
}

bool MJGameThrowCard::modelEntries(int view, int& count,
                                   std::array<DiscardEntry, mjtable::kMaxDeskEntries>& entries) const {
    // False means there is no model to compare with, and count and entries are left untouched.
    if (!logic_) return false;
    const MJGameLogicData& data = logic_->getGameLogicData();
    count = data.discardCount[view];
    // All slots are copied, used or not; count tells how many of them are real discards.
    for (std::size_t i = 0; i < kMaxDiscards; ++i)
        entries[i] = {data.discards[view][i].tile, data.discards[view][i].taken};
    return true;
}

void MJGameThrowCard::deleteOperateCard(int view, int operation) {
    // Only a chi, a peng or a gang of exactly these codes takes a discard away; other operations
    // leave the area as it is.
    if (!(Op::isChi(static_cast<std::uint8_t>(operation)) || operation == Op::kPeng || operation == Op::kGang)) return;
    removeClaimed(view & 1);
}

eng::Node* MJGameThrowCard::getPlayerOpCard(int view, int operation, const std::array<std::uint8_t, 4>& tiles) {
    // A middle chi claims the second tile, a right chi the third, and everything else the first.
    // With tiles 3, 4, 5 a middle chi takes the newest 4, a right chi the 5 and a left chi the 3.
    const std::uint8_t claimed = operation == Op::kMiddleChi  ? tiles[1]
                                 : operation == Op::kRightChi ? tiles[2]
                                                              : tiles[0];
    return takeNewest(view & 1, claimed);
}

void MJGameThrowCard::gameSecenPlayingData(const MSG_GS_PLAY& record) {
    // The old tiles go first, so what was on the desk before does not mix with the record.
    clear();
    for (int chair = 0; chair < kSeats; ++chair) {
        // The record is ordered by chair but the area by view, so each chair is translated.
        // Without logic the chair serves as the view, and the mask keeps the result at 0 or 1.
        const int view = (logic_ ? logic_->getGameLogicData().getViewIdByChairId(chair) : chair) & 1;
        const SeatSnapshot& seat = record.seats[chair];
        std::array<DiscardEntry, kMaxDiscards> entries{};
        for (std::size_t i = 0; i < kMaxDiscards; ++i) entries[i] = {seat.discards[i].tile, seat.discards[i].taken};
        setEntries(view, seat.discardCount, entries);
    }
}

} // namespace hall::mahjong
