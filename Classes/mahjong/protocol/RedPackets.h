// The red-packet messages of the two-player table's side channels: those every mahjong table hears.
#pragma once

#include "table/mahjong/protocol/RedPackets.h"

namespace hall::mahjong {

using mjtable::RedPacketBegin;
using mjtable::RedPacketCounts;
using mjtable::RedPacketFinal;
using mjtable::RedPacketGrabbers;
using mjtable::RedPacketGrabResult;
using mjtable::RedPacketMessage;
using mjtable::redPacketMessage;
using mjtable::RedPacketRow;

} // namespace hall::mahjong
