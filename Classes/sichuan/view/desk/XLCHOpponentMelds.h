// The opponents' melds and won tiles on the Sichuan table: a meld piece per seat view (the right, opposite and left
// seats lay their pieces in their own perspective), the meld row of each view laid out by its slot table, and the
// row of tiles each opponent has won, stacked in groups of four. One class of each design; the views' classes are
// thin subclasses carrying their view's data.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "sichuan/logic/XLCHGameLogicData.h"
#include "sichuan/view/card/XLCHCardStand.h"
#include "sichuan/view/card/XLCHWonTileDrop.h"
#include "table/mahjong/view/MeldRow.h"

namespace hall::sichuan {

// --- meld pieces ---

// The creators of an opponent's meld of one view's kind: from a group of the hand model, a stand type or an
// operation. `slot` is the meld's place in its row (the opposite seat's pictures follow it; the side seats' ignore
// it), `flag` is kept for the callers' sake.
template <class Stand>
struct XLCHStandCreators {
    static eng::RefPtr<Stand> createFromStandType(int standType, std::uint8_t tile, int slot, bool flag) {
        eng::RefPtr<Stand> stand = eng::make<Stand>();
        if (stand) stand->setInfo(standType, tile, slot, flag);
        return stand;
    }
    static eng::RefPtr<Stand> createFromOpType(std::uint32_t operation, std::uint8_t tile, int slot, bool flag) {
        return createFromStandType(XLCHCardStand::standTypeOfOperation(operation), tile, slot, flag);
    }
    static eng::RefPtr<Stand> create(const XLCH_StuCardGroup& meld, int slot, bool flag) {
        return createFromOpType(meld.operation, meld.tile, slot, flag);
    }
};

// A meld of the right seat: pieces climbing up the screen, shrinking.
class XLCHCardStand1 : public XLCHCardStand, public XLCHStandCreators<XLCHCardStand1> {
public:
    using XLCHStandCreators<XLCHCardStand1>::create;
    using XLCHStandCreators<XLCHCardStand1>::createFromOpType;
    using XLCHStandCreators<XLCHCardStand1>::createFromStandType;
    static constexpr eng::Size kSize{46, 75};
    bool init() override;

protected:
    Piece piece(int index, std::uint8_t tile) const override;
    eng::Size laidSize() const override { return kSize; }
    bool concealedKeepsTile() const override { return true; }
};

// A meld of the left seat: the right seat's, mirrored.
class XLCHCardStand3 : public XLCHCardStand1, public XLCHStandCreators<XLCHCardStand3> {
public:
    using XLCHStandCreators<XLCHCardStand3>::create;
    using XLCHStandCreators<XLCHCardStand3>::createFromOpType;
    using XLCHStandCreators<XLCHCardStand3>::createFromStandType;

protected:
    Piece piece(int index, std::uint8_t tile) const override;
};

// A meld of the opposite seat: its pieces right to left, pictured by the meld's place in its row.
class XLCHCardStand2 : public XLCHCardStand, public XLCHStandCreators<XLCHCardStand2> {
public:
    using XLCHStandCreators<XLCHCardStand2>::create;
    using XLCHStandCreators<XLCHCardStand2>::createFromOpType;
    using XLCHStandCreators<XLCHCardStand2>::createFromStandType;
    static constexpr eng::Size kInitialSize{68, 29}, kLaidSize{70, 29};
    bool init() override;

protected:
    Piece piece(int index, std::uint8_t tile) const override;
    eng::Size laidSize() const override { return kLaidSize; }
    bool concealedKeepsTile() const override { return true; }
};

// --- meld rows ---

// The meld row of an opponent's view.
class XLCHOpponentCardStand : public mjtable::MeldRow {
public:
    static eng::RefPtr<XLCHOpponentCardStand> create(int view) { return eng::make<XLCHOpponentCardStand>(view); }
    using mjtable::MeldRow::init;
    bool init(int view);
    // The slots of a view's row on a screen of a visible height.
    static mjtable::MeldSlots slotsFor(int view, float visibleHeight);
    // A meld of the view's own kind, at the place it would take in the row.
    eng::RefPtr<XLCHCardStand> makeStand(int standType, std::uint8_t tile, int slot) const;

    int view() const { return view_; }
    XLCHCardStand* standAt(int k) const { return meldAt<XLCHCardStand>(k); }
    // Adds a meld, its pieces shown (with the sound) or hidden until the weave effect shows the row. A meld still
    // hidden from an earlier one is shown first: an effect cut short by the next never leaves its meld unseen.
    void addStand(int standType, std::uint8_t tile, bool visible);
    void addStand(const XLCH_StuCardGroup& meld);
    // Rebuilds the row from the view's melds in the hand model.
    void updateAllStand(const XLCHGameLogicData& data);
    void standJiaGang(std::uint8_t tile);
    XLCHCardStand* getStandJiaGang(std::uint8_t tile) const;
    void delJiaGangCard(std::uint8_t tile);
    void displayAllStand();
    void changeSelStandCardStatus(std::uint8_t tile, bool on);
    // The opposite seat's row: the x of its last meld's left edge, 0 when empty.
    float getAllStandWidth() const;

private:
    int view_ = 1;
};

class XLCHPlayerCardStand : public XLCHOpponentCardStand {
public:
    static eng::RefPtr<XLCHPlayerCardStand> create() { return eng::make<XLCHPlayerCardStand>(); }
    bool init() override { return XLCHOpponentCardStand::init(1); }
};
class XLCHPlayer2CardStand : public XLCHOpponentCardStand {
public:
    static eng::RefPtr<XLCHPlayer2CardStand> create() { return eng::make<XLCHPlayer2CardStand>(); }
    bool init() override { return XLCHOpponentCardStand::init(2); }
};
class XLCHPlayer3CardStand : public XLCHOpponentCardStand {
public:
    static eng::RefPtr<XLCHPlayer3CardStand> create() { return eng::make<XLCHPlayer3CardStand>(); }
    bool init() override { return XLCHOpponentCardStand::init(3); }
};

// --- won rows ---

// Where an opponent's won tiles lie: tile n is place q = n mod 4 of group g = n div 4, at origin + offset[q] +
// g x perGroup, at z-order 20 + zOffset[q] + g x groupZ + n x tileZ; the first four get a base light.
struct XLCHHuRowLook {
    int view = 1;
    eng::Vec2 origin;
    std::array<eng::Vec2, 4> offsets{};
    eng::Vec2 perGroup;
    std::array<int, 4> zOffsets{};
    int groupZ = 0;
    int tileZ = 0;
    std::string lightFrame;
    std::array<eng::Vec2, 4> lightInsets{};
    eng::Vec2 fallback; // where the win animation aims when the row is empty
    eng::Vec2 lightOffset;
    XLCHWonTileDrop drop; // how the win show drops a new won tile in

    // Where won tile n lies.
    eng::Vec2 place(int n) const {
        const int group = n / 4; // four tiles to a group
        return origin + offsets[n % 4] + perGroup * static_cast<float>(group);
    }
    static XLCHHuRowLook of(int view, float visibleHeight);
};

class XLCHOpponentCardHu : public eng::Node {
public:
    static constexpr int kFirstTileTag = 20, kFirstMarkTag = 60, kFirstLightTag = 10, kOverlayTag = 40;
    static constexpr int kLitTiles = 4;

    static eng::RefPtr<XLCHOpponentCardHu> create(int view) { return eng::make<XLCHOpponentCardHu>(view); }
    using eng::Node::init;
    bool init(int view);
    const XLCHHuRowLook& look() const { return look_; }

    int getCurHuNum() const { return static_cast<int>(tiles_.size()); }
    std::uint8_t getHuTile(int k) const { return k >= 0 && k < getCurHuNum() ? tiles_[k] : 0; }
    // The next won tile, shown (with its base light) or hidden until the win animation drops it in. A tile still
    // hidden from an earlier win is put in place first: a win show cut short never leaves its tile unseen.
    void addHuCard(std::uint32_t operation, std::uint8_t tile, bool visible);
    eng::Sprite* getLastCard() const;
    eng::Sprite* getLastCardZZ_1() const;
    eng::Vec2 getLastCardPoint() const;
    // The win show: the newest won tile drops in, its win mark shown when `mark` (a later winner of one discard);
    // or, when the show was cut short, won tile `index` lies straight in place.
    void lastCardDown(bool mark);
    void showHuCard(int index, bool mark);
    void refreashCardDiLight();
    void changeSelHuCardStatus(std::uint8_t tile, bool on);
    void clear();

private:
    XLCHHuRowLook look_;
    std::vector<std::uint8_t> tiles_;
};

class XLCHPlayer1CardHu : public XLCHOpponentCardHu {
public:
    bool init() override { return XLCHOpponentCardHu::init(1); }
};
class XLCHPlayer2CardHu : public XLCHOpponentCardHu {
public:
    bool init() override { return XLCHOpponentCardHu::init(2); }
};
class XLCHPlayer3CardHu : public XLCHOpponentCardHu {
public:
    bool init() override { return XLCHOpponentCardHu::init(3); }
};

} // namespace hall::sichuan
