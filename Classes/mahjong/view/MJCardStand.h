// One exposed meld of the two-player table (chi, peng, public gang, concealed gang, added gang): three lying tiles,
// and a fourth laid on the middle one for a gang. Both melds rows, the claim panel's choices and the claim and win
// animations show melds with it, in small or large tiles.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>

#include "mahjong/rules/Records.h"
#include "mahjong/view/MJTileArt.h"

namespace hall::mahjong {

// Meld styles.
namespace StandType {
inline constexpr int kChi = 1;
inline constexpr int kPeng = 2;
inline constexpr int kPublicGang = 3;
inline constexpr int kConcealedGang = 4; // three backs and the tile on top
inline constexpr int kAddedGang = 5;     // a peng that received its fourth tile
} // namespace StandType

class MJCardStand : public eng::Node, public TileSetUser {
public:
    static constexpr float kLargeStep = 52, kSmallStep = 27;
    static constexpr float kLargeTop = 18, kSmallTop = 10;
    static constexpr float kHeightFour = 52, kHeightThree = 42;
    static constexpr eng::Vec2 kAddedFacePos{27, 10};

    static eng::RefPtr<MJCardStand> create() { return eng::make<MJCardStand>(); }
    // Style 2 for a peng, 3 or 4 for a public or concealed gang, 1 otherwise; the base tile is the meld's first.
    static eng::RefPtr<MJCardStand> create(const tagWeaveItem& item, bool showTop, bool large,
                                           const TilePictureSet& set = kTwoPlayerTiles);
    static eng::RefPtr<MJCardStand> createFromStandType(int style, std::uint8_t tile, bool showTop, bool large,
                                                        const TilePictureSet& set = kTwoPlayerTiles);
    static eng::RefPtr<MJCardStand> createFromOpType(int operation, std::uint8_t tile, bool isPublic, bool showTop,
                                                     bool large, const TilePictureSet& set = kTwoPlayerTiles);

    void setInfo(int style, std::uint8_t tile, bool showTop, bool large);
    // Turns the peng into an added gang: a small face on the middle tile, shown or hidden.
    void standJiaGang(bool visible);
    void setAllCardVisable(bool visible);
    std::uint8_t getBaseCardData() const { return standType_ == StandType::kConcealedGang ? 0 : tiles_[0]; }
    bool isGangStand() const { return standType_ >= StandType::kPublicGang; }
    int getStandType() const { return standType_; }
    void setStandType(int style) { standType_ = style; }
    int getTileCount() const { return count_; }
    void clear();

private:
    void initCard();

    int standType_ = 0;
    bool large_ = false;
    bool showTop_ = false;
    float step_ = kSmallStep;
    float top_ = kSmallTop;
    int count_ = 0;
    std::array<std::uint8_t, 4> tiles_{};
};

} // namespace hall::mahjong
