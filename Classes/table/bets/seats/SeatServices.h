// What the seats of a betting table need beyond the game's logic: the visible size, the chance of the banker's
// voice, where sounds and head requests go and whether the downloader is idle. The defaults are the hall's.
#pragma once

#include <eng/base/Geometry.h>

#include <functional>
#include <string>

#include "table/bets/seats/HeadQueue.h"

namespace hall::bets {

struct SeatServices {
    eng::Size visible{800, 450};
    std::function<unsigned()> random;
    std::function<void(const std::string&)> sound;
    HeadQueue::Request headRequest;
    HeadQueue::Idle headIdle;
    bool listenForHeads = true; // register with the hall's downloader for finished pictures
};

} // namespace hall::bets
