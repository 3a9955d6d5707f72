// The banker table's chip and tile pictures, which every widget of the table builds through here: the ten chip
// denominations (index 0 to 9, picture number index + 1) in a big form for the chip selector and a small one for the
// areas, and the face of a tile byte (0 face down). The name is the game's own ("the pictures of the table").
#pragma once

#include <eng/sprite/Sprite.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hall::banker {

class TTAdaa {
public:
    static constexpr std::array<std::int32_t, 10> kChipGold{100,   500,    1000,   2000,   5000,
                                                            10000, 100000, 200000, 500000, 1000000};
    static constexpr int kChipCount = static_cast<int>(kChipGold.size());
    static constexpr const char* kBigChip = "ttz_chip_d_%02d.png";
    static constexpr const char* kSmallChip = "ttz_chip_x_%02d.png";
    static constexpr const char* kTileBack = "ttz_mj_t_b.png";
    static constexpr const char* kTileBlank = "ttz_mj_t_a.png";
    static constexpr const char* kTileFace = "ttz_mj_t_%02d.png";
    static constexpr const char* kWallBack = "ttz_mj_bg_3.png";
    static constexpr float kFaceY = 16; // the face's middle-bottom on the blank tile

    // 0 for an index outside the table.
    static std::int32_t getChipGold(int index);
    // The index of the largest denomination not above the gold; 0 below the smallest.
    static int chipIndexByGold(std::int64_t gold);
    static eng::RefPtr<eng::Sprite> getBigChipByGold(std::int64_t gold);
    static eng::RefPtr<eng::Sprite> getBigChipByIndx(int index);
    static std::string getSmallChipPngByGold(std::int64_t gold);
    static eng::RefPtr<eng::Sprite> getSmallChipByGold(std::int64_t gold);
    static std::string getSmallChipPngByIndx(int index);
    static eng::RefPtr<eng::Sprite> getSmallChipByIndx(int index);
    static eng::RefPtr<eng::Sprite> getMJCardNormalBack();
    static eng::RefPtr<eng::Sprite> getMJCardNormal(std::uint8_t tile);
    static eng::RefPtr<eng::Sprite> getMJCardSmallBack();
    // A win (above 0) or loss as the table writes it: the plus or minus picture, then the absolute amount grouped
    // by threes in the win's or the loss's font, side by side and bottom-aligned in one node anchored at its middle.
    static constexpr const char* kGainSign = "ttz_num_my_gold_jia.png";
    static constexpr const char* kGainFont = "fonts/ttz_num_my_gold.fnt";
    static constexpr const char* kLossSign = "ttz_num_my_xz_jian.png";
    static constexpr const char* kLossFont = "fonts/ttz_num_xz_me.fnt";
    static eng::RefPtr<eng::Node> getSignedGold(std::int64_t amount);
    // An amount grouped by threes with ",".
    static std::string grouped(std::int64_t amount);
    // An amount split greedily into denominations, largest first, as indexes; a remainder below 100 is dropped.
    // At most `limit` chips.
    static std::vector<int> splitGold(std::int64_t amount, std::size_t limit = kSplitLimit);
    static constexpr std::size_t kSplitLimit = 400;
};

} // namespace hall::banker
