// What a leaning touch looks for on each way of a shake run: the pictures that lead into the way's game from the
// lobby, the class of its table's main layer, the pictures of that table's own controls and claim buttons, and the
// pictures that lead out of a screen toward the lobby again. Names are the pictures as the hall shows them, so a
// renamed picture only makes the lean weaker, never the run wrong.
#pragma once

#include "shake/ShakeSteps.h"

#include <string_view>
#include <vector>

namespace desktop::shake {

struct WayPictures {
    std::vector<std::string_view> entry;    // from the lobby and its pages to the table
    std::string_view table;                 // the class of the table's main layer, without its namespace
    std::vector<std::string_view> controls; // on the table: ready, bets, chat, the next hand
    std::vector<std::string_view> claims;   // on the table: the claim buttons, which a leaning touch takes first
};

const WayPictures& picturesOf(Way way);

// Back buttons, the confirmations of leaving and the close buttons of the pop-ups a table raises.
const std::vector<std::string_view>& wayOutPictures();

} // namespace desktop::shake
