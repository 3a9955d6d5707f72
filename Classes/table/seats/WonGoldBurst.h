// The bursts of gold that greet the next hand after a won one, on every table that counts hands for the God of
// Wealth: a shower at the top of the table with its chime, then gold flying into my head and a glow round it, a
// fifth of a second apart. The bursts remove themselves; the later ones are actions on the host, so a host that is
// cleared or goes cuts the chain.
#pragma once

#include <eng/scene/Node.h>

namespace hall::table {

struct WonGoldBurst {
    static constexpr float kStep = 0.2f;
    static constexpr eng::Vec2 kShowerAt{500, 365};
    inline static const char* const kSound = "lob_cq_015";
    inline static const char* const kShower = "action/BCSAction/game_op_addgold03.plist";
    inline static const char* const kIntoHead = "action/BCSAction/game_op_shoujinbiwanjia.plist";
    inline static const char* const kHeadGlow = "action/BCSAction/game_op_touxiangguang2.plist";

    // One self-removing particle system of the file at the point.
    static void burst(eng::Node& host, const char* file, eng::Vec2 at, int z);
    // The shower, the sound and the two bursts at my head.
    static void play(eng::Node& host, eng::Vec2 myHead, int z);
};

} // namespace hall::table
