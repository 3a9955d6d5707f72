// What the dice table is to the many-area tables' shared logic: its seventeen areas, its records, its requests, its
// view and its ids.
#pragma once

#include "dice/logic/DiceTableView.h"
#include "dice/protocol/MessageIds.h"
#include "dice/protocol/Records.h"
#include "dice/protocol/Requests.h"

namespace hall::dice {

struct DiceGame {
    static constexpr std::size_t kAreas = dice::kAreas;
    using View = DiceTableView;
    using Player = BZWUserData;
    using MyInfo = MSG_SC_YBao_UserGameInfo;
    using RoomConfig = MSG_GC_YBao_GameRoomOtherCfg;
    using ChipConfig = MSG_SC_YBao_ChipConfig;
    using Betting = MSG_SC_YBao_XZData;
    using Reveal = MSG_SC_YBao_KPData;
    using Waiting = MSG_SC_YBao_WaitData;
    using BetResult = MSG_SC_YBao_UserXZResult;
    using HistoryRecord = std::vector<Roll>; // the last rolls, oldest first
    using HistoryReader = MSG_SC_YBao_History;
    using Requests = YBaoRequests;
    static bets::BetIdTable ids() { return idTable(); }
};

} // namespace hall::dice
