// The hand views of the three opponents on the Sichuan table: view 1 at my right (its row running up the screen),
// view 2 opposite (a straight row along the top) and view 3 at my left (its row running down). A view shows the
// seat's concealed tiles (standing backs, lying backs once the seat has won, faces while seen through and at the
// end of the hand), its drawn tile apart, its discards leaving the hand for the discard area, its meld row and its
// won row. It keeps its own tile list and rebuilds it from the hand model whenever the two disagree. One class; the
// three views are thin subclasses carrying their geometry.
#pragma once

#include <eng/scene/Node.h>

#include <array>

#include "sichuan/logic/XLCHGameLogicData.h"
#include "sichuan/view/desk/XLCHOpponentMelds.h"
#include "table/TileSprite.h"
#include "table/mahjong/view/OpponentTiles.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

// An opponent's tile list: display modes 0 backs standing, 1 seen through, 2 shown at the end, 3 laid down after the
// seat's win (counted like 0).
class XLCHPlayerCardLogic : public mjtable::OpponentTiles {
public:
    static constexpr int kLaidDown = 3;
    XLCHPlayerCardLogic() { dealTarget_ = 0; }
    void clear() { *this = XLCHPlayerCardLogic(); }
    // Front to back for direction -1, else back to front.
    int searchCardIndx(std::uint8_t tile, int direction) {
        return OpponentTiles::searchCardIndx(tile, direction != -1);
    }
    int getCardDataByIndx(int index) const { return getCardData(index); }
    bool isHandCardCorrect(int view, const XLCHGameLogicData& data) const;
    void updateHandCardData(int view, const XLCHGameLogicData& data);
    // The known tiles forgotten: backs laid down when the seat has won, else standing.
    void setDisplayNone(int view, const XLCHGameLogicData& data);
};

// One tile of an opponent's hand: a standing back (kind 0), a lying back (1) or a face-up tile (2).
class XLCHPlayerCard : public table::TileSprite {
public:
    enum Kind : int { kStanding = 0, kLying = 1, kFaceUp = 2 };
    static constexpr int kMarkTag = 7;
    static eng::RefPtr<XLCHPlayerCard> create(int view, std::uint8_t tile, int kind) {
        return eng::make<XLCHPlayerCard>(view, tile, kind);
    }
    using table::TileSprite::init;
    bool init(int view, std::uint8_t tile, int kind);
    // The frames and face placement of a kind in a view (the opposite seat shows standing backs only).
    static mjtable::TilePlacement placement(int view, int kind);
    int getCardData() const { return tile_; }
    int getKind() const { return kind_; }
    void setCardScale(float scale) {
        baseScale_ = scale;
        setScale(scale);
    }
    // Shows or hides the mark of a face-up tile that is among my winning tiles.
    void setZZStatus(bool on);
    // The drawn tile drops in from above and bounces.
    void catchShake();

private:
    int tile_ = 0;
    int kind_ = kStanding;
    float baseScale_ = 1;
};

// A slot of a hand row: where a tile stands, its scale and z-order.
struct XLCHHandSlot {
    eng::Vec2 point;
    float scale = 1;
    int z = 0;
};

class XLCHOpponentCardLayer : public eng::Node {
public:
    enum class Tag : int { Stand = 6, FirstCard = 8, Hu = 30 };
    enum class Z : int { Stand = 6, Hu = 11, Card = 8 };
    static constexpr int kSlots = 14;
    static constexpr eng::Vec2 kThrowOffset{-13, 21};
    static constexpr int kSeeThroughActionTag = 51;
    static constexpr int kMaxSeeThroughSeconds = 600; // a longer time from the server is taken as this

    using eng::Node::init;
    bool init(int view);
    int getViewId() const { return view_; }

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }
    void setGameLogic(XLCHGameLogic* logic) { logic_ = logic; }
    XLCHPlayerCardLogic& getPlayerCardLogic() { return cards_; }
    const XLCHPlayerCardLogic& getPlayerCardLogic() const { return cards_; }
    bool getHaveCatchCard() const { return haveDrawn_; }
    void setHaveCatchCard(bool on) { haveDrawn_ = on; }
    XLCHOpponentCardStand* getStandCard() const { return getChildByTag<XLCHOpponentCardStand>(Tag::Stand); }
    XLCHOpponentCardHu* getHuCard() const { return getChildByTag<XLCHOpponentCardHu>(Tag::Hu); }
    XLCHPlayerCard* getCardByIndx(int index) const { return getChildByTag<XLCHPlayerCard>(index + 8); }
    XLCHHandSlot getStandingSlot(int index) const {
        return index >= 0 && index < kSlots ? standing_[index] : XLCHHandSlot{};
    }
    XLCHHandSlot getLyingSlot(int index) const { return index >= 0 && index < kSlots ? lying_[index] : XLCHHandSlot{}; }
    eng::Vec2 getCardPoint(int index) const { return getStandingSlot(index).point; }

    // The deal's count of the seat's backs, standing at once.
    void setDealtCount(int count);
    void gameSendCard(const XLCH_MSG_SC_SendCard& record) { catchCard(record.tile); }
    void catchCard(std::uint8_t tile);
    // The seat's discard leaves its hand and flies to the discard area.
    void throwOutCard(std::uint8_t tile);
    // Peng, kongs and wins of this seat: tiles leave the hand, melds show at once; a won tile waits hidden for the
    // win show to drop it in.
    void gameOpResult(const XLCH_MSG_SC_OperateResult& record);
    // The win show lays the hand down, backs up, once.
    void gameHuHandCardDown();
    bool isLaidDown() const { return laidDown_; }
    void delJiaGangCard(std::uint8_t tile);
    void gameStart();
    void gameSecenPlayingData();
    void gameEndDisplayCard();
    // My see-through prop: the seat's tiles from the record face up, back to backs after the record's seconds.
    void gameDJToushiResult(const XLCH_MSG_SC_LookCard& record);
    void gameDJToushiEnd();
    void changeTSTingCardInfo();
    void updateSelCardSameCard(std::uint8_t tile, bool on);
    void updateAllCard();
    void clear();

protected:
    // The slots of a hand of n tiles (the drawn tile included).
    virtual void setCardPosition(int n);
    // A tile of the hand in a display mode at slot i of a hand of n tiles, placed; the kind follows the mode.
    virtual eng::RefPtr<eng::Node> makeHandTile(int index, int n, int mode, std::uint8_t tile);
    // Throws the tile from a point of the hand into the discard area.
    void toDesk(std::uint8_t tile, eng::Vec2 from);
    const XLCHGameLogicData* model() const;
    // Every hand sprite made again from the tile list at its slot.
    void relayHand();
    void clearHandCard();
    bool canDiscard() const;

    std::array<XLCHHandSlot, kSlots> standing_{};
    std::array<XLCHHandSlot, kSlots> lying_{};
    float visibleHeight_ = 450;

private:
    void buildSideTables();
    void afterOperation();

    int view_ = 1;
    XLCHGameLayer* parent_ = nullptr;
    XLCHGameLogic* logic_ = nullptr;
    XLCHPlayerCardLogic cards_;
    bool haveDrawn_ = false;
    bool laidDown_ = false; // since the win show laid the hand down
    std::array<XLCHHandSlot, kSlots> standingBase_{};
    std::array<XLCHHandSlot, kSlots> lyingBase_{};
};

// View 1, the seat at my right.
class XLCHPlayerCardLayer : public XLCHOpponentCardLayer {
public:
    static eng::RefPtr<XLCHPlayerCardLayer> create() { return eng::make<XLCHPlayerCardLayer>(); }
    bool init() override { return XLCHOpponentCardLayer::init(1); }
};

// View 3, the seat at my left.
class XLCHPlayerCardLayer3 : public XLCHOpponentCardLayer {
public:
    static eng::RefPtr<XLCHPlayerCardLayer3> create() { return eng::make<XLCHPlayerCardLayer3>(); }
    bool init() override { return XLCHOpponentCardLayer::init(3); }
};

// View 2, the seat opposite: a straight standing row left of its melds, and its laid-down tiles as perspective
// pictures, one per slot.
class XLCHPlayerCardLayer2 : public XLCHOpponentCardLayer {
public:
    struct LaidSlot {
        float x;
        const char* code; // the slot's pictures: "four_mj_2_com_" + a/b/d + code + ".png"
        bool flipped;
        int z;
        float faceX;
        float faceSkew;
    };
    static constexpr int kMarkTag = 140;
    static const std::array<LaidSlot, kSlots>& laidSlots();

    static eng::RefPtr<XLCHPlayerCardLayer2> create() { return eng::make<XLCHPlayerCardLayer2>(); }
    bool init() override { return XLCHOpponentCardLayer::init(2); }

protected:
    void setCardPosition(int n) override;
    eng::RefPtr<eng::Node> makeHandTile(int index, int n, int mode, std::uint8_t tile) override;
};

} // namespace hall::sichuan
