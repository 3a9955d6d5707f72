// The two-player table's chat and red-packet stores: the mahjong tables' chat seam under the two-player names.
#pragma once

#include "table/mahjong/logic/TableChat.h"

namespace hall::mahjong {

using MJTableChat = mjtable::TableChat;
using mjtable::VoiceChat;

} // namespace hall::mahjong
