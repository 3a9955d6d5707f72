// What the room grid makes of the server's room-button list, before any node exists: which grid ids stand in the four
// main slots and in which order, whether a betting game gets the recommended button, and how each button looks
// (shown, usable, which badge). The room grid and the entertainment page build their buttons from these answers.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace hall {

class GameRoomIcon;

// Grid ids, the "id" of the room-button records; a button's tag is its grid id - 1.
enum RoomGridId : int {
    kGridMahjongLevels = 1,
    kGridTournament = 2,
    kGridBanker = 3,
    kGridEntertainment = 4,
    kGridWheel = 5,
    kGridXlchLevels = 6,
    kGridNone = 7, // no button
    kGridDice = 8,
};
inline constexpr int kGridIdCount = 8;
constexpr int tagOfGridId(int gridId) { return gridId - 1; }

// The order of the four main slots when the server's list cannot be trusted.
inline constexpr std::array<int, 4> kDefaultMainSlots = {kGridMahjongLevels, kGridTournament, kGridEntertainment,
                                                         kGridXlchLevels};
// The "sort" that names the recommended button.
inline constexpr int kRecommendedSort = 5;

using IconList = std::vector<GameRoomIcon*>;

// The first icon of the list with that "sort" / that grid id, or null.
GameRoomIcon* getRoomBySortID(const IconList& icons, int sort);
GameRoomIcon* firstIconOf(const IconList& icons, int gridId);
// Whether the list fails to name a different main-slot game for each of the sorts 1 to 4.
bool isErrorRoomSort(const IconList& icons);
// The grid id of the recommended betting game (3, 5 or 8), or 0 for none.
int getTJRoomID(const IconList& icons);

struct RoomGridPlan {
    std::array<int, 4> mainSlots = kDefaultMainSlots; // slot 1 first
    bool fallback = true;                             // the default order was used
    int recommended = 0;                              // grid id, 0 for none
};
RoomGridPlan planRoomGrid(const IconList& icons);

enum class RoomBadge {
    None,
    Closed,   // the room is shut: the button is disabled and carries the closed tag
    Sparkles, // recommended: sparkles only
    Hot,      // the hot tag and sparkles
    New,      // the new tag and sparkles
};

struct RoomButtonLook {
    bool shown = true;
    bool enabled = true;
    RoomBadge badge = RoomBadge::None;
};

// What decides a look besides the icon: the restricted display mode and the server's list of games not to show.
struct RoomGridContext {
    bool restricted = false;
    std::function<bool(int gridId)> noShow;
};

// A main slot's button; a recommended (animated) button, which gets no badge and is disabled when shut.
RoomButtonLook mainButtonLook(const IconList& icons, int gridId, const RoomGridContext& context);
RoomButtonLook recommendedButtonLook(const IconList& icons, int gridId, const RoomGridContext& context);

// The entertainment page's tags: shut disables, hot or else new tags an open game unless it is recommended.
enum class PageBadge { None, Hot, New };
struct PageButtonLook {
    bool shown = true;
    bool enabled = true;
    PageBadge badge = PageBadge::None;
};
PageButtonLook pageButtonLook(const IconList& icons, int gridId, const std::function<bool(int gridId)>& noShow);

} // namespace hall
