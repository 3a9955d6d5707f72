// The wheel table's requests: the many-area tables' requests with the wheel's ids and its eleven areas.
#pragma once

#include "table/bets/protocol/AreaRequests.h"
#include "wheel/protocol/MessageIds.h"
#include "wheel/protocol/Records.h"

namespace hall::wheel {

using bets::GameRequest;

inline constexpr bets::AreaRequestIds kRequestIds{.loginKind = kLoginKind,
                                                  .login = Msg::kLogin,
                                                  .heart = Msg::kHeart,
                                                  .leave = Msg::kLeave,
                                                  .bet = Msg::kXZ,
                                                  .repeatBets = Msg::kXZGold,
                                                  .applyBanker = Msg::kApplySZ,
                                                  .bankerQueue = Msg::kSZPlayers,
                                                  .history = Msg::kHistory,
                                                  .roomPlayers = Msg::kRoomPlayers,
                                                  .roomOnline = Msg::kRoomOnline,
                                                  .redPacket = Msg::kFHB,
                                                  .quickBuy = Msg::kQuickBuy,
                                                  .voiceText = Msg::kVoiceText};

using BenzRequests = bets::AreaRequests<kAreas, kRequestIds>;

} // namespace hall::wheel
