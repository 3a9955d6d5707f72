// The picture sheet of the private rooms, the game-entry reward, the falling gold and the notice board. The lobby's
// preloading does not know it, so each of them adds it before it builds (adding it again costs nothing).
#pragma once

namespace hall {

inline constexpr const char* kExtrasSheet = "lobby_extras.plist";
inline constexpr const char* kLoginSheet = "login_new_texture.plist";
// The coin frames and the "goldFall" animation the falling gold plays.
inline constexpr const char* kGoldFallAnimation = "action/goldFall/gold_fall.xml";

void loadExtrasSheet();

} // namespace hall
