// The row of my won tiles at the Sichuan table, right of my hand: play goes on after a win, so each win adds one
// tile, in blocks of four (two by two), each further block stacked on the one below. The win animation aims at the
// point past the newest tile.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <vector>

namespace hall::sichuan {

class XLCHMyCardHu : public eng::Node {
public:
    static constexpr float kX = 582, kBelowMiddle = 139;
    static constexpr int kMaxWon = 20;

    static eng::RefPtr<XLCHMyCardHu> create() { return eng::make<XLCHMyCardHu>(); }
    bool init() override;

    int getCurHuNum() const { return count_; }
    void setCurHuNum(int count) { count_ = count; }
    const std::vector<int>& tiles() const { return tiles_; }

    // The action is not used: every win adds one tile.
    void addHuCard(std::uint32_t action, std::uint8_t tile, bool visible);
    eng::Node* getLastCard() const { return getChildByTag(count_ + 19); }
    eng::Node* getLastCardZZ_1() const { return getChildByTag(count_ + 59); }
    eng::Vec2 getLastCardPoint() const;
    // Where the won tile i stands, and its drawing order.
    eng::Vec2 huCardPoint(int index) const;
    static int huCardZ(int index);
    void lastCardDown(bool showShadow);
    // The won tile i laid straight in its place, its shadow shown or hidden (a win show cut before it landed).
    void showHuCard(int index, bool showShadow);
    void refreashCardDiLight();
    void changeSelHuCardStatus(std::uint8_t tile, bool on);
    void clear();

private:
    int count_ = 0;
    eng::Size visible_;
    std::vector<int> tiles_;
};

} // namespace hall::sichuan
