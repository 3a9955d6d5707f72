// The records the mahjong tables' seats receive for a line of talk (talk/TableTalk.h): the two-player, Sichuan and
// tournament tables write them alike, naming the talker by chair.
#pragma once

#include "content/talk/TableTalk.h"

namespace practice::mahjong {

using talk::TableTalk;
using talk::Talker;
using talk::TalkIds;

talk::TalkRecords mahjongTalkRecords();

} // namespace practice::mahjong
