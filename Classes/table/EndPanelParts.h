// What every mahjong table's end-of-hand panel does alike: the result's sound, the shop that a bankrupt player's
// close or next hand opens, and the tip that the lost hand's God-of-Wealth button shows for a moment (pressed again,
// the same tip starts over at full opacity).
#pragma once

#include <eng/scene/Node.h>

#include "table/mahjong/protocol/TableRecords.h"

namespace hall::table {

class RoomLayer;

struct EndPanelParts {
    inline static const char* const kWonSounds[] = {"game_effect_24_1", "game_effect_24_2"};
    inline static const char* const kLostSound = "game_effect_25";
    static constexpr int kShopBankrupt = 1;
    static constexpr float kTipShown = 2.5f, kTipFade = 0.5f;

    // One of the two won sounds at random, or the lost one.
    static void playResult(bool won);
    // When the bankruptcy record allows a relief: the shop of the bankrupt type on the room (if any), and true.
    static bool bankruptShop(const mjtable::BankruptInfo& record, RoomLayer* room);
    // The tip under its tag on the panel, made from the frame when there is none, shown and then faded away.
    static void flashTip(eng::Node& panel, const char* frame, eng::Vec2 at, eng::Vec2 anchor, int z, int tag);
};

} // namespace hall::table
