// The hand views of the three opponents on the Sichuan table: view 1 at my right (its row running up the screen),
// view 2 opposite (a straight row along the top) and view 3 at my left (its row running down). A view shows the
// seat's concealed tiles (standing backs, lying backs once the seat has won, faces while seen through and at the
// end of the hand), its drawn tile apart, its discards leaving the hand for the discard area, its meld row and its
// won row. It keeps its own tile list and rebuilds it from the hand model whenever the two disagree. One class; each
// view's differences are its place table, and the three views are thin subclasses naming theirs.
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

// A slot of a hand row: where a tile stands, its scale and z-order, and which place of the row's base table it is.
struct XLCHHandSlot {
    eng::Vec2 point;
    float scale = 1;
    int z = 0;
    int place = 0;
};

// A laid-down place of the opposite seat: its pictures ("four_mj_2_com_" + a face-up, b face-down, d mark + the
// code + ".png"), whether they are flipped, its z-order and where the face lies on the face-up picture.
struct XLCHLaidPicture {
    const char* code = "";
    bool flipped = false;
    int z = 0;
    float faceX = 0;
    float faceSkew = 0;
};

// How one opponent's view lays its hand. The three views are one view, each with one of these tables.
struct XLCHHandPlaces {
    static constexpr int kSlots = mjtable::OpponentTiles::kSlots;
    int view = 1;
    // The standing and lying base slots of a full row of fourteen.
    std::array<XLCHHandSlot, kSlots> standing{};
    std::array<XLCHHandSlot, kSlots> lying{};
    // Side rows centre a shorter hand in the base slots; the opposite row starts `meldGap` left of its last meld
    // (at its first base slot when it has none) and runs on by the base slots' spacing.
    bool centred = true;
    float meldGap = 0;
    // The drawn slot from the slot before it: offsets scaled by 1 - shrink x (n - 1), n the hand size; the z step.
    eng::Vec2 drawnStanding;
    eng::Vec2 drawnLying;
    float drawnShrink = 0;
    float drawnLyingShrink = 0;
    int drawnZ = 0;
    // The tiles: their anchor, a standing back, a lying back, a face-up tile, and the first picture of the deal.
    eng::Vec2 anchor;
    mjtable::TilePlacement standingTile;
    mjtable::TilePlacement lyingTile;
    mjtable::TilePlacement faceUpTile;
    mjtable::TilePlacement dealTile;
    // A dealt tile turns by this animation while it waits `dealDelay` and moves in `dealMove` seconds from its
    // lying to its standing slot (0: it turns where it stands).
    const char* dealAnimation = "";
    float dealDelay = 0;
    float dealMove = 0;
    // The opposite seat lays its hand down as pictures per place, a shorter hand ending at the last but one so
    // that a drawn tile has the last; a tile drawn onto a laid hand stands `drawnOnLaid` from the last place. The
    // side seats lay their tiles at the lying slots.
    bool laidPictures = false;
    std::array<XLCHLaidPicture, kSlots> laid{};
    eng::Vec2 drawnOnLaid;
    // The hand re-ordered after a draw or a discard glides into place (the opposite seat) or jumps there.
    bool glide = false;

    static XLCHHandPlaces of(int view, float visibleHeight);
};

// One tile of an opponent's hand: a standing back (kind 0), a lying back (1) or a face-up tile (2), pictured by its
// view's table.
class XLCHPlayerCard : public table::TileSprite {
public:
    enum Kind : int { kStanding = 0, kLying = 1, kFaceUp = 2 };
    static constexpr int kMarkTag = 7;
    static constexpr int kSelectTag = 6;
    static constexpr float kSelectScale = 1.15f;
    // The picture of the deal (state 1) or the standing back (state 0).
    enum State : int { kStateStanding = 0, kStateDeal = 1 };
    static eng::RefPtr<XLCHPlayerCard> create(const XLCHHandPlaces& places, std::uint8_t tile, int kind) {
        return eng::make<XLCHPlayerCard>(places, tile, kind);
    }
    static eng::RefPtr<XLCHPlayerCard> create(int view, std::uint8_t tile, int kind);
    using table::TileSprite::init;
    bool init(const XLCHHandPlaces& places, std::uint8_t tile, int kind);
    int getCardData() const { return tile_; }
    void setCardData(int tile) { tile_ = tile; }
    int getKind() const { return kind_; }
    void setCardScale(float scale) {
        baseScale_ = scale;
        setScale(scale);
    }
    float getCardScale() const { return baseScale_; }
    // Shows the picture of a state; a tile above 0 is kept.
    void setCardState(int state, int tile);
    // Lifts the tile with its light under it, or puts it back.
    void setSelect(bool on);
    // Shows or hides the mark of a face-up tile that is among my winning tiles.
    void setZZStatus(bool on);
    // The drawn tile drops in from above and bounces, then hops every few seconds until it leaves the hand.
    void catchShake();

    static constexpr float kDropHeight = 45, kDropSeconds = 0.2f, kBounce = 10, kBounceSeconds = 0.08f;
    static constexpr float kHopPause = 3, kHop = 20, kHopDownSeconds = 0.1f;

private:
    mjtable::TilePlacement standing_;
    mjtable::TilePlacement deal_;
    int tile_ = 0;
    int kind_ = kStanding;
    float baseScale_ = 1;
};
// The tiles of the opposite and left seats are the same sprite with their views' tables.
using XLCHPlayer2Card = XLCHPlayerCard;
using XLCHPlayer3Card = XLCHPlayerCard;

class XLCHOpponentCardLayer : public eng::Node {
public:
    enum class Tag : int { Stand = 6, FirstCard = 8, Hu = 30 };
    enum class Z : int { Stand = 6, Hu = 11, Card = 8 };
    static constexpr int kSlots = XLCHHandPlaces::kSlots;
    static constexpr eng::Vec2 kThrowOffset{-13, 21};
    static constexpr int kSeeThroughActionTag = 51;
    static constexpr int kMaxSeeThroughSeconds = 600; // a longer time from the server is taken as this
    static constexpr float kGlideSeconds = 0.4f;
    static constexpr int kSwapTiles = 3;
    static constexpr const char* kDrawSound = "game_p_select_card";

    using eng::Node::init;
    bool init(int view);
    int getViewId() const { return places_.view; }
    const XLCHHandPlaces& places() const { return places_; }

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }
    void setGameLogic(XLCHGameLogic* logic) { logic_ = logic; }
    XLCHPlayerCardLogic& getPlayerCardLogic() { return cards_; }
    const XLCHPlayerCardLogic& getPlayerCardLogic() const { return cards_; }
    bool getHaveCatchCard() const { return haveDrawn_; }
    void setHaveCatchCard(bool on) { haveDrawn_ = on; }
    bool getPushDownCard() const { return laidDown_; }
    void setPushDownCard(bool on) { laidDown_ = on; }
    XLCHOpponentCardStand* getStandCard() const { return getChildByTag<XLCHOpponentCardStand>(Tag::Stand); }
    XLCHOpponentCardHu* getHuCard() const { return getChildByTag<XLCHOpponentCardHu>(Tag::Hu); }
    // The hand tile of a slot: a tile sprite, or a laid-down picture of the opposite seat (then null here).
    XLCHPlayerCard* getCardByIndx(int index) const { return getChildByTag<XLCHPlayerCard>(index + 8); }
    eng::Sprite* getHandSprite(int index) const { return getChildByTag<eng::Sprite>(index + 8); }
    XLCHHandSlot getStandingSlot(int index) const {
        return index >= 0 && index < kSlots ? standing_[index] : XLCHHandSlot{};
    }
    XLCHHandSlot getLyingSlot(int index) const { return index >= 0 && index < kSlots ? lying_[index] : XLCHHandSlot{}; }
    // Where the win animation aims its light on the hand.
    eng::Vec2 getCardPoint(int index) const { return getStandingSlot(index).point; }

    // The deal's count of the seat's backs, standing at once.
    void setDealtCount(int count);
    // One pass of the deal: up to `count` more backs (until the deal target) turn up and move into their slots.
    // Answers how many were dealt.
    int sendCard(int view, int count, float delay);
    void gameSendCard(const XLCH_MSG_SC_SendCard& record) { catchCard(record.tile); }
    void catchCard(std::uint8_t tile);
    // The seat's discard leaves its hand and flies to the discard area.
    void throwOutCard(std::uint8_t tile);
    // Peng, kongs and wins of this seat: tiles leave the hand; a new meld and a won tile are added hidden for the
    // weave and win effects to show, an added kong is laid on at once.
    void gameOpResult(const XLCH_MSG_SC_OperateResult& record);
    void delJiaGangCard(std::uint8_t tile);
    void gameStart();
    void gameSecenPlayingData();
    void gameEndDisplayCard();
    // The seat's win: its hand lies down face down (once; a hand seen through lies down when the prop ends).
    void gameHuHandCardDown();
    // The swap: the three tiles the seat gives leave its last slots; the three it gets stand in the first free ones.
    void changeHandCardDelSwapCard();
    void addSwapCard();
    // My see-through prop: the seat's tiles from the record face up, back to backs after the record's seconds.
    void gameDJToushiResult(const XLCH_MSG_SC_LookCard& record);
    void gameDJToushiEnd();
    void changeTSTingCardInfo();
    void updateSelCardSameCard(std::uint8_t tile, bool on);
    void updateAllCard();
    void clear();

private:
    // The slots of a hand of n tiles (the drawn tile included).
    void setCardPosition(int n);
    void setCardPositionCentred(int n);
    void setCardPositionStraight(int n);
    // The existing sprites put in the slots of the model's tiles (gliding when `animate`); the shown modes of the
    // opposite seat and its laid hand are laid down again.
    void sortHandCard(bool animate);
    void closeGaps(bool lying, bool animate);
    void sortShown(bool lyingSlots, bool animate);
    void place(XLCHPlayerCard& card, const XLCHHandSlot& slot, bool glide);
    eng::RefPtr<XLCHPlayerCard> makeTile(int kind, std::uint8_t tile, const XLCHHandSlot& slot);
    eng::RefPtr<eng::Sprite> makeLaidPicture(const XLCHHandSlot& slot, bool faceUp, std::uint8_t tile) const;
    // Every hand sprite made again: standing backs, or laid down face up or face down.
    void standHand();
    void handCardPushDown(bool faceUp);
    void updatePlayerHandCard();
    // Throws the tile from a point of the hand into the discard area.
    void toDesk(std::uint8_t tile, eng::Vec2 from);
    const XLCHGameLogicData* model() const;
    void clearHandCard();
    bool canDiscard() const;
    void afterOperation();

    XLCHHandPlaces places_;
    std::array<XLCHHandSlot, kSlots> standing_{};
    std::array<XLCHHandSlot, kSlots> lying_{};
    XLCHGameLayer* parent_ = nullptr;
    XLCHGameLogic* logic_ = nullptr;
    XLCHPlayerCardLogic cards_;
    bool haveDrawn_ = false;
    bool laidDown_ = false;
};

// View 1, the seat at my right.
class XLCHPlayerCardLayer : public XLCHOpponentCardLayer {
public:
    static eng::RefPtr<XLCHPlayerCardLayer> create() { return eng::make<XLCHPlayerCardLayer>(); }
    bool init() override { return XLCHOpponentCardLayer::init(1); }
};

// View 2, the seat opposite.
class XLCHPlayerCardLayer2 : public XLCHOpponentCardLayer {
public:
    static constexpr int kMarkTag = 140; // the mark on a laid-down face-up picture
    static eng::RefPtr<XLCHPlayerCardLayer2> create() { return eng::make<XLCHPlayerCardLayer2>(); }
    bool init() override { return XLCHOpponentCardLayer::init(2); }
};

// View 3, the seat at my left.
class XLCHPlayerCardLayer3 : public XLCHOpponentCardLayer {
public:
    static eng::RefPtr<XLCHPlayerCardLayer3> create() { return eng::make<XLCHPlayerCardLayer3>(); }
    bool init() override { return XLCHOpponentCardLayer::init(3); }
};

} // namespace hall::sichuan
