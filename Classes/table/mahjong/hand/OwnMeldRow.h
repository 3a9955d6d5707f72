// The row of my exposed melds beside my own hand, shared by the mahjong tables: the tables' meld row with the width
// my hand's first slot starts past, and the lookups of a peng to turn into a kong and of a kong by its tile. Each
// table lays its melds by its own slots and builds them with its own meld stand, which offers the stand type, its
// base tile, whether it is a kong and its tiles' visibility.
#pragma once

#include <cstdint>
#include <string>

#include "table/mahjong/view/MeldRow.h"

namespace hall::mjtable {

template <class Stand, int PengType>
class OwnMeldRow : public MeldRow {
public:
    float getAllStandWidth() const { return width_; }
    void setAllStandWidth(float width) { width_ = width; }
    eng::Vec2 getPostionLeft() const { return left_; }
    void setPostionLeft(eng::Vec2 left) { left_ = left; }

    Stand* getStandCard(int index) const { return meldAt<Stand>(index); }
    eng::Vec2 getStandPoint(int index) const {
        const Stand* stand = getStandCard(index);
        return stand ? stand->getPosition() : left_;
    }
    // Whether a peng of the tile stands in the row, which an added kong would turn into a kong.
    bool isStandJiaGang(std::uint8_t tile) const { return pengOf(tile) != nullptr; }
    // The index of a kong of the tile; -1 when none.
    int getGangStandIndx(std::uint8_t tile) const {
        for (int i = 0; i < getCurStandNum(); ++i)
            if (const Stand* stand = getStandCard(i); stand && stand->isGangStand() && stand->getBaseCardData() == tile)
                return i;
        return -1;
    }
    void displayAllStand() {
        for (int i = 0; i < getCurStandNum(); ++i)
            if (Stand* stand = getStandCard(i)) stand->setAllCardVisable(true);
    }
    void clear() {
        width_ = 0;
        MeldRow::clear();
    }

protected:
    // Lays the stand at the row's next slot with its tiles shown or hidden (the sound only when shown); the row's
    // width then ends at its right edge. False when it was not laid.
    bool place(eng::RefPtr<Stand> stand, bool show, const std::string& sound) {
        Stand* raw = stand.get();
        if (!raw || addMeld(std::move(stand), show ? sound : std::string()) < 0) return false;
        raw->setAllCardVisable(show);
        width_ = raw->getPosition().x + raw->getContentSize().width;
        return true;
    }
    Stand* pengOf(std::uint8_t tile) const {
        for (int i = 0; i < getCurStandNum(); ++i)
            if (Stand* stand = getStandCard(i);
                stand && stand->getStandType() == PengType && stand->getBaseCardData() == tile)
                return stand;
        return nullptr;
    }

private:
    eng::Vec2 left_;
    float width_ = 0;
};

} // namespace hall::mjtable
