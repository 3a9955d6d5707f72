// One exposed meld on the Sichuan table: a peng (three tiles), an exposed, concealed or added kong (three tiles and a
// fourth laid on the middle one; a concealed kong shows three backs under one face), each tile with a shade that
// marks it as a same tile. This class draws my own melds in the perspective of their slot in my row; the opponents'
// melds are thin subclasses that lay their pieces for their views.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <array>
#include <cstdint>

#include "sichuan/protocol/Shapes.h"

namespace hall::sichuan {

// The kinds of a meld.
namespace StandType {
inline constexpr int kPeng = 2;
inline constexpr int kExposedKong = 3; // four face up: a direct kong, or an added one from a record
inline constexpr int kConcealedKong = 4;
inline constexpr int kAddedKong = 5; // a peng that got its fourth tile
} // namespace StandType

class XLCHCardStand : public eng::Node {
public:
    static constexpr int kFirstTileTag = 10; // the three lower tiles: 10, 11, 12
    static constexpr int kTopTileTag = 14;   // the fourth, on the middle one
    static constexpr int kShadeTag = 20;
    static constexpr std::uint8_t kMarkedOpacity = 127;
    static constexpr float kHeight = 52;
    static constexpr eng::Size kInitialSize{108, 52};

    // The stand type of a meld's operation: 4 or 8 an exposed kong, 16 a concealed one, any other a peng.
    static int standTypeOfOperation(std::uint32_t operation);
    // The spacing of the tiles in a slot, and how far left of the middle tile the fourth lies.
    static float tileSpacing(int slot);
    static float topInset(int slot);

    // One piece as a view lays it: the lower ones 0-2, the top one 3.
    struct Piece {
        eng::RefPtr<eng::Sprite> tile;
        eng::RefPtr<eng::Sprite> shade;
        eng::Vec2 at;
        float scale = 1;
        eng::Vec2 anchor{0, 0};
        int z = 0;
    };

    static eng::RefPtr<XLCHCardStand> create() { return eng::make<XLCHCardStand>(); }
    // A meld in a slot of the row (0 leftmost). The flag is kept for the callers' sake and changes nothing.
    static eng::RefPtr<XLCHCardStand> create(const XLCH_StuCardGroup& meld, int slot, bool flag);
    static eng::RefPtr<XLCHCardStand> createFromOpType(std::uint32_t operation, std::uint8_t tile, int slot, bool flag);
    static eng::RefPtr<XLCHCardStand> createFromStandType(int standType, std::uint8_t tile, int slot, bool flag);

    bool init() override;
    int getStandType() const { return standType_; }
    void setStandType(int standType) { standType_ = standType; }
    int getSlot() const { return slot_; }
    int getCardCount() const { return count_; }
    std::uint8_t getCardData(int index) const { return index >= 0 && index < 4 ? tiles_[index] : 0; }

    // Makes the meld: the slot (the meld's place in its row) first, then the type and tile.
    void setInfo(int standType, std::uint8_t tile, int slot, bool flag);
    void setBaseCardData(std::uint8_t tile);
    // Turns the peng into an added kong: the fourth tile is laid on, shown or not.
    void standJiaGang(bool visible);
    // Takes the fourth tile off again (a robbed added kong); the stand keeps its type.
    void delStandJiaGangCard();
    // The meld's tile; 0 for a concealed kong, which no search by tile finds.
    std::uint8_t getBaseCardData() const { return tiles_[0]; }
    bool isGangStand() const { return standType_ > StandType::kPeng; }
    void setAllCardVisable(bool visible);
    // Marks the lower tiles that show `tile` when `on`; unmarks every other.
    void changeSelStandCardStatus(std::uint8_t tile, bool on);
    void clear();

protected:
    virtual Piece piece(int index, std::uint8_t tile) const;
    // The size once the pieces are laid.
    virtual eng::Size laidSize() const;
    // Whether a concealed kong keeps its tile in all four codes (the opponents' do; mine keeps only the top one).
    virtual bool concealedKeepsTile() const { return false; }
    void setInitialSize(eng::Size size) { setContentSize(size); }

private:
    void initCard();
    void addPiece(int index, std::uint8_t tile, int tag);

    int standType_ = StandType::kPeng;
    int slot_ = 0;
    int count_ = 0;
    std::array<std::uint8_t, 4> tiles_{};
};

} // namespace hall::sichuan
