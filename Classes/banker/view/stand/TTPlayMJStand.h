// The wall of 32 face-down tiles above the hands, from which each round's four hands are dealt (eight tiles a round,
// so one wall lasts four rounds), and the shuffle that builds a new one: four lines of tiles that fold over each
// other and slide onto the wall's place.
#pragma once

#include <eng/scene/Node.h>

namespace hall::banker {

struct BankerTable;

class TTPlayMJStand : public eng::Node {
public:
    static constexpr int kTiles = 32, kRowTiles = 16;
    enum class Tag : int { Tile = 10, Line = 100, Light = 110 }; // a tile: + index; a shuffle line: + 0 to 3
    enum class Z : int { FarLower = 6, FarUpper = 7, NearLower = 8, NearUpper = 9, Light = 16 };
    // The wall: stacks of two 19 px apart from x 490; the far row (first dealt) higher up.
    static constexpr float kWallX = 490, kStackStep = 19, kFarDy = 76, kNearDy = 52, kUpperRise = 7;
    static constexpr const char* kShuffleSound = "ttz_card_shuffle";
    static constexpr const char* kLight = "ttz_light_xipai.png";

    static eng::RefPtr<TTPlayMJStand> create(BankerTable& table) { return eng::make<TTPlayMJStand>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);

    // The wall afresh, with as many tiles gone as the round says.
    void initCardStand();
    void initCardStand(int dealt);
    // Where the next hand is dealt from.
    eng::Vec2 getCurSendCardPoint() const;
    // Two tiles leave the wall (never more than it has).
    void sendDoubleCard();
    void shuffleCardStart();
    void clear();
    int dealtCount() const { return dealt_; }
    // The point of a wall tile's middle-bottom.
    eng::Vec2 tilePoint(int index) const;

    // The shuffle's chained steps.
    void shuffle1();
    void shuffle2();
    void shuffle3();
    void shuffle4();
    void shuffle5();
    void shuffleCardEnd();

private:
    eng::RefPtr<eng::Node> getShuffleCardLine() const;
    eng::Node* line(int k) const;
    float midY(float dy) const;

    BankerTable* table_ = nullptr;
    int dealt_ = 0;
};

} // namespace hall::banker
