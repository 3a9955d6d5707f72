// The wheel table's short amount text for the seats. The banker-queue flag that goes with it is the logic's
// (BenzLogic::getIsXZ), so that it lives and dies with the table and is cleared when the banker changes.
#pragma once

#include <cstdint>
#include <string>

namespace hall::wheel {

struct BenzCommon {
    // Below 100000 in full with "," groups; then whole 万; from 10^8 whole 亿.
    static std::string getFormatDisplayByWanOrYi(std::int64_t amount);
};

} // namespace hall::wheel
