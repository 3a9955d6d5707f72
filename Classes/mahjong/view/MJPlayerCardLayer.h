// The opponent's hand across the top of the two-player table: a row of small tiles shown as backs, as faces while
// my see-through prop lasts, and face up once I have declared ready and at the end of the hand; its melds at the
// row's right end; its draws, its discards (flying from the tile it was holding), claims and flowers, and the egg
// of my block prop.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <functional>

#include "mahjong/logic/MJGameLogicData.h"
#include "mahjong/logic/MJTableView.h"
#include "mahjong/protocol/GameRecords.h"
#include "mahjong/view/MJCardStand.h"
#include "mahjong/view/MJTileArt.h"
#include "table/TileSearch.h"
#include "table/TileSprite.h"
#include "table/mahjong/view/MeldRow.h"
#include "table/mahjong/view/OpponentTiles.h"

namespace hall::mahjong {

class HandHost;
class HandGame;

// One opponent tile: a face (code above 0) or a back (code 0), anchored bottom-right.
class MJPlayerCard : public table::TileSprite {
public:
    enum class Tag : int { Egg = 5, Light = 6 };
    static constexpr float kSelectedScale = 1.15f;
    static constexpr float kMoveSeconds = 0.4f;

    static eng::RefPtr<MJPlayerCard> create(int tile, const TilePictureSet& set = kTwoPlayerTiles) {
        return eng::make<MJPlayerCard>(tile, &set);
    }
    using table::TileSprite::init;
    bool init(int tile, const TilePictureSet* set);
    int getCardData() const { return tile_; }
    void setCardData(int tile) { tile_ = tile; }
    bool getEggCovered() const { return eggCovered_; }
    void setEggCovered(bool covered) { eggCovered_ = covered; }
    int getCurCoverTime() const { return coverTime_; }
    void setCurCoverTime(int seconds) { coverTime_ = seconds; }

    void setSelect(bool selected);
    void moveToFinalPosition() { table::TileSprite::moveToFinalPosition(kMoveSeconds); }
    void catchShake();
    void setEggCover(bool on, int seconds);

private:
    int tile_ = 0;
    const char* light_ = kTwoPlayerTiles.playerLight;
    bool eggCovered_ = false;
    int coverTime_ = 0;
};

// The opponent's tile list: only a count in display mode 0, the known tiles first in mode 1, every tile in mode 2;
// with the flowers it laid out.
class MJPlayerCardLogic : public mjtable::OpponentTiles {
public:
    int searchCardIndx(std::uint8_t tile, int start) { return OpponentTiles::searchCardIndx(tile, start != -1); }
    bool isHandCardCorrect(const MJGameLogicData& data) const { return count_ == data.handCount[1]; }
    void updateHandCardData(const MJGameLogicData& data);
    void addBuHuaData(const FlowerTiles& flowers, int count);
    void clear() { *this = MJPlayerCardLogic(); }

private:
    FlowerTiles flowers_{};
    int flowerCount_ = 0;
};

// The opponent's melds row, growing leftwards from its right position: the mahjong tables' meld row with one slot
// a small meld's width and a gap apart.
class MJPlayerCardStand : public mjtable::MeldRow, public TileSetUser {
public:
    static constexpr float kGap = 6, kDropLift = 10, kDropSeconds = 0.2f;
    static constexpr float kSlotStep = 3 * MJCardStand::kSmallStep + kGap;
    static eng::RefPtr<MJPlayerCardStand> create() { return eng::make<MJPlayerCardStand>(); }
    // How far left of the right position the melds reach.
    float getAllStandWidth() const { return right_.x - nextPoint().x; }
    eng::Vec2 getPostionRight() const { return right_; }
    void setPostionRight(eng::Vec2 right);

    void addStandCard(const eng::RefPtr<MJCardStand>& stand, bool animate);
    void addStand(int style, std::uint8_t tile, bool animate);
    void addStand(const tagWeaveItem& item, bool animate);
    void addStandEnd(const tagWeaveItem& item);
    bool isStandJiaGang(std::uint8_t tile) const;
    void standJiaGang(std::uint8_t tile);
    void updateAllStand(const WeaveRow& melds, int count);

private:
    MJCardStand* pengOf(std::uint8_t tile) const;

    eng::Vec2 right_;
};

class MJPlayerCardLayer : public eng::Node, public TileSetUser {
public:
    enum class Tag : int { Stand = 6, FirstCard = 8, FirstFlying = 100 };
    enum class Z : int { Stand = 6, Card = 8, Flying = 10 };
    static constexpr float kRight = 586;
    static constexpr float kStep = 27, kSelectedStep = 31.05f, kDrawnGap = 8;
    static constexpr float kRowFromTop = 52;
    static constexpr eng::Vec2 kDiscardOffset{-13, 21};

    static eng::RefPtr<MJPlayerCardLayer> create() { return eng::make<MJPlayerCardLayer>(); }
    bool init() override;

    HandHost* getParentLayer() const { return parent_; }
    void setParentLayer(HandHost* parent) { parent_ = parent; }
    void setGameLogic(HandGame* logic) { logic_ = logic; }
    MJPlayerCardLogic& getPlayerCardLogic() { return cards_; }
    // The hand and its melds row draw with the set.
    void setTileSet(const TilePictureSet& set) {
        TileSetUser::setTileSet(set);
        if (MJPlayerCardStand* stand = getStandCard()) stand->setTileSet(set);
    }
    bool getHaveCatchCard() const { return drawnGap_; }
    void setHaveCatchCard(bool on) { drawnGap_ = on; }
    MJPlayerCardStand* getStandCard() const { return getChildByTag<MJPlayerCardStand>(Tag::Stand); }
    MJPlayerCard* getCardByIndx(int index) const { return getChildByTag<MJPlayerCard>(index + 8); }
    eng::Vec2 getCardPoint(int index) const { return index >= 0 && index < 14 ? slots_[index] : eng::Vec2(); }

    int sendCard(int count, float seconds);
    void gameStart();
    void gameSendCard(const MSG_S_SendCard& record);
    void throwOutCard(std::uint8_t tile);
    void gameOpResult(const MSG_S_OperateResult& record);
    void gamePlayDisplayCard(std::span<const std::uint8_t> tiles);
    void gameSelectCard(int index);
    void gameDJToushiResult(const MSG_S_DJ_TouShi& record);
    TablePoint gameDJZheDangResult(const MSG_S_DJ_ZheDang& record);
    void gameSecenPlayingData();
    void addBuHuaFlower();
    void addBuHuaData(const FlowerDraw& flowers) { cards_.addBuHuaData(flowers.laidOut, flowers.count); }
    void gameEndDisplayCard();
    void clear();

    void setCardPosition();
    void sortHandCard(bool animate);
    void catchCard(std::uint8_t tile);
    void updateAllCard();
    void clearHandCard();
    void clearSendCard();
    void sendCardArrive() { sortHandCard(true); }
    void gameDJToushiEnd();

private:
    const MJGameLogicData* model() const;
    void recreateSprites();
    bool girl() const;

    HandHost* parent_ = nullptr;
    HandGame* logic_ = nullptr;
    MJPlayerCardLogic cards_;
    bool drawnGap_ = false;
    eng::Size visible_;
    std::array<eng::Vec2, kMaxHandTiles> slots_{};
    float rowY_ = 0;
    int selected_ = -1;
    int eggMemory_ = -1;
};

} // namespace hall::mahjong
