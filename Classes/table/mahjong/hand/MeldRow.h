// The row of my exposed melds beside my own hand, shared by the mahjong tables: its melds under tags 10 + index,
// left to right; the width the hand's first slot starts past; the point of the latest meld; and the lookups of a
// peng to turn into a kong and of a kong by its tile. Each table places its melds by its own measures and builds
// them with its own meld stand, which offers the stand type, its base tile, whether it is a kong and its tiles'
// visibility.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>

namespace hall::mjtable {

template <class Stand, int PengType>
class MeldRow : public eng::Node {
public:
    static constexpr int kFirstTag = 10;

    float getAllStandWidth() const { return width_; }
    void setAllStandWidth(float width) { width_ = width; }
    eng::Vec2 getPostionLeft() const { return left_; }
    void setPostionLeft(eng::Vec2 left) { left_ = left; }
    int getCurStandNum() const { return count_; }
    void setCurStandNum(int count) { count_ = count; }
    eng::Vec2 getLastStandPos() const { return last_; }

    Stand* getStandCard(int index) const { return this->template getChildByTag<Stand>(index + kFirstTag); }
    eng::Vec2 getStandPoint(int index) const {
        const Stand* stand = getStandCard(index);
        return stand ? stand->getPosition() : left_;
    }
    // Whether a peng of the tile stands in the row, which an added kong would turn into a kong.
    bool isStandJiaGang(std::uint8_t tile) const { return pengOf(tile) != nullptr; }
    // The index of a kong of the tile; -1 when none.
    int getGangStandIndx(std::uint8_t tile) const {
        for (int i = 0; i < count_; ++i)
            if (const Stand* stand = getStandCard(i); stand && stand->isGangStand() && stand->getBaseCardData() == tile)
                return i;
        return -1;
    }
    void displayAllStand() {
        for (int i = 0; i < count_; ++i)
            if (Stand* stand = getStandCard(i)) stand->setAllCardVisable(true);
    }
    void clear() {
        count_ = 0;
        width_ = 0;
        this->removeAllChildren();
    }

protected:
    // Adds the stand with its lower left corner at the point, its tiles shown or hidden; the row's width ends at its
    // right edge. False when there was no stand.
    bool place(eng::RefPtr<Stand> stand, eng::Vec2 at, bool show) {
        if (!stand) return false;
        last_ = at;
        stand->setAnchorPoint({0, 0});
        stand->setPosition(at);
        stand->setAllCardVisable(show);
        width_ = at.x + stand->getContentSize().width;
        this->addChild(stand, 0, count_ + kFirstTag);
        ++count_;
        return true;
    }
    Stand* pengOf(std::uint8_t tile) const {
        for (int i = 0; i < count_; ++i)
            if (Stand* stand = getStandCard(i);
                stand && stand->getStandType() == PengType && stand->getBaseCardData() == tile)
                return stand;
        return nullptr;
    }

private:
    eng::Vec2 left_;
    eng::Vec2 last_;
    int count_ = 0;
    float width_ = 0;
};

} // namespace hall::mjtable
