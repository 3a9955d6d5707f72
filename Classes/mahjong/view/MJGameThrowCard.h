// The discard area in the middle of the two-player table: the mahjong tables' discard area with the two-player
// places (two rows per player, mine growing rightwards below the middle, the opponent's leftwards above it), its
// pictures and flights, and the taking of a claimed or won discard for the claim and win animations.
#pragma once

#include <array>

#include "mahjong/protocol/GameRecords.h"
#include "mahjong/view/MJTileArt.h"
#include "table/mahjong/view/DiscardArea.h"

namespace hall::mahjong {

class HandGame;
class HandHost;

// One discarded tile.
class MJCardOnDesk : public mjtable::DeskTile {
public:
    static eng::RefPtr<MJCardOnDesk> create(int tile, const TilePictureSet& set = kTwoPlayerTiles) {
        return eng::make<MJCardOnDesk>(tile, &set);
    }
    using table::TileSprite::init;
    bool init(int tile, const TilePictureSet* set);
};

class MJGameThrowCard : public mjtable::DiscardArea, public TileSetUser {
public:
    enum class Tag : int { Arrow = 8, MyFlying = 10, OtherFlying = 11, MyFirst = 20, OtherFirst = 70 };
    enum class Z : int { UpperRow = 6, LowerRow = 8, Arrow = 10 };
    static constexpr int kFirstRow = 9;    // tiles in a first row
    static constexpr float kTileStep = 31; // along a row
    static constexpr float kArrowLift = 16;
    static constexpr float kMyFlightScale = 0.6f;
    static constexpr float kOtherFlight = 0.25f;
    static_assert(kMaxDiscards <= mjtable::kMaxDeskEntries);

    static eng::RefPtr<MJGameThrowCard> create() { return eng::make<MJGameThrowCard>(); }
    bool init() override;
    // The two views' places on a screen of the visible size, and the look of the two-player area.
    static mjtable::DiscardPlaces placesFor(eng::Size visible);
    static mjtable::DiscardLook look();

    HandHost* getParentLayer() const { return parent_; }
    void setParentLayer(HandHost* parent) { parent_ = parent; }
    void setGameLogic(HandGame* logic) { logic_ = logic; }

    // My discard leaves the hand from `from`; the opponent's likewise.
    void throwMyCardToDesk(std::uint8_t tile, eng::Vec2 from) { throwToDesk(0, tile, from); }
    void throwPlayerCardToDesk(std::uint8_t tile, eng::Vec2 from) { throwToDesk(1, tile, from); }

    int checkPlayerOutCard(int view) const { return DiscardArea::checkPlayerOutCard(view & 1); }
    void updatePlayerOutCard(int view, bool redraw) { DiscardArea::updatePlayerOutCard(view & 1, redraw); }
    // A chi, peng or gang took the view's latest discard.
    void deleteOperateCard(int view, int operation);
    // The claimed (or won) discard's desk tile, marked taken; null when none shows it.
    eng::Node* getPlayerOpCard(int view, int operation, const std::array<std::uint8_t, 4>& tiles);
    eng::Node* getPlayerBeHuCard(int view, std::uint8_t tile) { return takeNewest(view & 1, tile); }

    int getDisplayCardNum(int view) const { return DiscardArea::getDisplayCardNum(view & 1); }
    eng::Vec2 getNextCardPoint(int view, int index) const { return DiscardArea::getNextCardPoint(view & 1, index); }
    int getNextCardOrder(int view, int index) const { return DiscardArea::getNextCardOrder(view & 1, index); }
    int getNextCardTag(int view, int recordIndex) const { return DiscardArea::getNextCardTag(view & 1, recordIndex); }
    void checkAllDisplayCard(int view) { DiscardArea::checkAllDisplayCard(view & 1); }
    void clearRunCard(int view) { DiscardArea::clearRunCard(view & 1); }

    void gameSecenPlayingData(const MSG_GS_PLAY& record);

    int getCount(int view) const { return DiscardArea::getCount(view & 1); }

protected:
    eng::RefPtr<mjtable::DeskTile> makeDeskTile(int view, const mjtable::DeskPlace& place, std::uint8_t tile) override;
    eng::RefPtr<eng::Sprite> makeFlyingTile(int view, const mjtable::DeskPlace& place, std::uint8_t tile) override;
    void playTileVoice(int view, std::uint8_t tile) override;
    bool modelEntries(int view, int& count,
                      std::array<mjtable::DiscardEntry, mjtable::kMaxDeskEntries>& entries) const override;

private:
    HandHost* parent_ = nullptr;
    HandGame* logic_ = nullptr;
};

} // namespace hall::mahjong
