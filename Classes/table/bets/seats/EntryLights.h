// The lights that greet a new banker at a betting table: two wings that open round the head, flap and rise away,
// and two flashes, one fading and one that grows and spins to nothing. Every table's banker entry draws them; where
// they hang and how faint the plain wing starts is the table's.
#pragma once

#include <eng/sprite/Sprite.h>

#include <cstdint>

namespace hall::bets {

struct WingLook {
    eng::Vec2 plainAnchor;         // the wing as drawn; the other is its mirror image, anchored mirrored
    std::uint8_t plainOthersAlpha; // the plain wing's first opacity for another player's entry (mine starts at 120)
};
inline constexpr eng::BlendFunc kLighten{0x0001, 0x0304}; // ONE, DST_ALPHA: lights what lies under it

// A picture drawn lightening what lies under it; null when the frame is missing.
eng::RefPtr<eng::Sprite> lightSprite(const char* frame);
// A wing at `at`, running its flight: it opens, flaps (mine twice more) and rises 160 while fading. The mirrored
// wing turns and moves the other way.
eng::RefPtr<eng::Sprite> entryWing(const WingLook& look, bool mirrored, bool mine, eng::Vec2 at);
// The two flashes, added to `parent` at z-orders `z` and `z + 1`.
void addEntryFlashes(eng::Node& parent, eng::Vec2 fadingAt, eng::Vec2 spinningAt, int z);

} // namespace hall::bets
