// The discard area in the middle of the two-player table: its own copy of both players' discard lists, laid out in
// two rows per player (mine growing rightwards below the middle, the opponent's leftwards above it), the flight of
// each new discard from the hand, the bobbing arrow over the last one, and the closing up of a row when a claim or a
// win takes a discard.
#pragma once

#include <eng/scene/Node.h>

#include <array>

#include "mahjong/protocol/GameRecords.h"
#include "mahjong/view/MJTileArt.h"
#include "table/TileSprite.h"

namespace hall::mahjong {

class MJGameLogic;
class MJGameLayer;

// One discarded tile.
class MJCardOnDesk : public table::TileSprite {
public:
    static eng::RefPtr<MJCardOnDesk> create(int tile, const TilePictureSet& set = kTwoPlayerTiles) {
        return eng::make<MJCardOnDesk>(tile, &set);
    }
    using table::TileSprite::init;
    bool init(int tile, const TilePictureSet* set);
    int getCardData() const { return tile_; }
    void setCardData(int tile) { tile_ = tile; }

private:
    int tile_ = 0;
};

class MJGameThrowCard : public eng::Node, public TileSetUser {
public:
    enum class Tag : int { Arrow = 8, MyFlying = 10, OtherFlying = 11, MyFirst = 20, OtherFirst = 70 };
    enum class Z : int { UpperRow = 6, LowerRow = 8, Arrow = 10 };
    static constexpr int kFirstRow = 9;    // tiles in a first row
    static constexpr float kTileStep = 31; // along a row
    static constexpr float kArrowLift = 16;
    static constexpr float kMyFlightScale = 0.6f;
    static constexpr float kOtherFlight = 0.25f;

    static eng::RefPtr<MJGameThrowCard> create() { return eng::make<MJGameThrowCard>(); }
    bool init() override;

    MJGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(MJGameLayer* parent) { parent_ = parent; }
    void setGameLogic(MJGameLogic* logic) { logic_ = logic; }

    // My discard leaves the hand from `from`; the opponent's likewise.
    void throwMyCardToDesk(std::uint8_t tile, eng::Vec2 from);
    void throwPlayerCardToDesk(std::uint8_t tile, eng::Vec2 from);

    // 0: the model holds a discard not shown yet; 1: both agree (same count above 0, same last tile); -1 otherwise.
    int checkPlayerOutCard(int view) const;
    void updatePlayerOutCard(int view, bool redraw);
    void deleteOperateCard(int view, int operation);
    // The claimed (or won) discard's desk tile, marked taken; null when none shows it.
    eng::Node* getPlayerOpCard(int view, int operation, const std::array<std::uint8_t, 4>& tiles);
    eng::Node* getPlayerBeHuCard(int view, std::uint8_t tile);

    int getDisplayCardNum(int view) const;
    eng::Vec2 getNextCardPoint(int view, int index) const;
    int getNextCardOrder(int view, int index) const;
    int getNextCardTag(int view, int recordIndex) const;
    void addThrowCard(int view, std::uint8_t tile, int shownIndex, int recordIndex, eng::Vec2 point, bool visible);
    void checkAllDisplayCard(int view);
    void clearRunCard(int view);

    void setCardArrowPostion(eng::Vec2 point);
    void displayCardArrow();
    void clearCardArrow();

    void gameSecenPlayingData(const MSG_GS_PLAY& record);
    void clear();

    int getCount(int view) const { return count_[view & 1]; }
    const DiscardCard& getRecord(int view, int index) const { return records_[view & 1][index]; }

private:
    void throwMyCardEnd();
    void throwPlayerCardEnd();
    void flyTile(const eng::RefPtr<eng::Sprite>& tile, eng::Vec2 from, eng::Vec2 to, float seconds, float scale,
                 float rate, int view);
    void copyFromModel(int view);
    eng::Node* takeNewest(int view, std::uint8_t tile);
    bool girlAt(int view) const;

    MJGameLayer* parent_ = nullptr;
    MJGameLogic* logic_ = nullptr;
    eng::Size visible_;
    std::array<eng::Vec2, 4> rowStarts_{}; // mine first, mine second, the opponent's first, its second
    std::array<int, 2> count_{};
    std::array<std::array<DiscardCard, kMaxDiscards>, 2> records_{};
};

} // namespace hall::mahjong
