// What the mahjong tables tell the player when the game server answers a shop purchase: the gold bought with the
// balance after it, the counts of a prop pack, or why the purchase was refused (the platform payment failing has a
// text of its own). Each text is the text table's entry for its key, filled with the answer's numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hall::table {

struct PurchaseTexts {
    using TextOf = std::function<std::string(const std::string&)>;
    // The failures' reason when the platform payment did not go through.
    static constexpr int kPaymentFailed = 2;

    static std::string goldBought(const TextOf& text, std::int32_t gold, std::int64_t myGold, std::int32_t myGems);
    static std::string goldRefused(const TextOf& text, std::int32_t reason);
    static std::string packBought(const TextOf& text, std::int32_t xRay, std::int32_t block, std::int32_t swap);
    static std::string packRefused(const TextOf& text, std::int32_t reason);
};

} // namespace hall::table
