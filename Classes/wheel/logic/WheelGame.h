// What the wheel table is to the many-area tables' shared logic: its eleven areas, its records, its requests, its view
// and its ids.
#pragma once

#include "wheel/logic/WheelTableView.h"
#include "wheel/protocol/MessageIds.h"
#include "wheel/protocol/Records.h"
#include "wheel/protocol/Requests.h"

namespace hall::wheel {

struct WheelGame {
    static constexpr std::size_t kAreas = wheel::kAreas;
    using View = WheelTableView;
    using Player = BZBMUserData;
    using MyInfo = MSG_SC_BZBM_UserGameInfo;
    using RoomConfig = MSG_GC_BZBM_GameRoomOtherCfg;
    using ChipConfig = MSG_SC_BZBM_CarConfig;
    using Betting = MSG_SC_BZBM_XZData;
    using Reveal = MSG_SC_BZBM_KPData;
    using Waiting = MSG_SC_BZBM_WaitData;
    using BetResult = MSG_SC_BZBM_UserXZResult;
    using HistoryRecord = std::vector<std::uint8_t>; // the kinds of the last rounds' slots, oldest first
    using HistoryReader = MSG_SC_BZBM_History;
    using Requests = BenzRequests;
    static bets::BetIdTable ids() { return idTable(); }
};

} // namespace hall::wheel
