// The notice of the lobby's notice board. The last one survives a restart: the lobby stores the raw message text and
// the kept record is rebuilt from it with fromStored().
#pragma once

#include "net/records/Record.h"

namespace hall {

// Read whatever "succ" says.
struct SystemPostPush : Answer<SystemPostPush> {
    static constexpr bool kStopOnRefusal = false;
    static constexpr Rgb kWhite{255, 255, 255};
    std::string Info; // body text
    std::string Tips; // heading
    std::string ActionName;
    int ActionId = 0; // what the notice's button opens
    int AutoShow = 0; // 1: open the board when the push arrives
    int HideWhen = 0;
    int PostId = 0;
    int Festival = 0; // 1: the festival layout
    Rgb FontColor;    // body text; black until a notice says otherwise
    Rgb FontColor1;   // heading

    static const Fields<SystemPostPush>& fields();
    // The record of a stored message text; the defaults when there is none or it is not JSON.
    static SystemPostPush fromStored(std::string_view text);
};

} // namespace hall
