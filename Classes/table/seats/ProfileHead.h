// The round head a game's own screens show of a player (a table's start show, a tournament's pairing screen): the
// player's picture clipped to the profile's round stencil, under the profile's frame, which is the frame of the VIP
// card the player holds, else that of the player's gold level.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <string>

namespace hall::table {

struct ProfileHead {
    static constexpr const char* kStencil = "lobby_profile_head_zz.png";
    static constexpr int kTopGoldLevel = 4; // gold levels above it keep the fourth frame

    // The frame of a VIP card kind: 2 and 4 the L card, 1 and 3 the F card, 5 the Q card; a kind below 1 wears the
    // frame of the gold level (0 to 4, a higher level the fourth); any other kind the fourth.
    static std::string frame(int vipKind, int goldLevel);
    // The head, the stencil's size and anchored in its middle, with the round picture and the frame over it, both
    // at its middle. Null when the stencil is missing.
    static eng::RefPtr<eng::Node> create(std::int32_t userId, bool female, int faceId, const std::string& frame);
    // The round picture alone, centred on its position: the player's picture cached under the user id, else the
    // stock face of the gender and face id (the first face for an id outside the stock), scaled to the stencil's
    // width and clipped by it.
    static eng::RefPtr<eng::Node> picture(std::int32_t userId, bool female, int faceId);
    // The stencil's size (zero when it is missing).
    static eng::Size size();
    // Where a head's picture and frame stand in it.
    enum Z : int { kPictureZ = 8, kFrameZ = 9 };
};

} // namespace hall::table
