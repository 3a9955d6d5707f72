// The dice table's requests: the many-area tables' requests with the dice's ids and its seventeen areas.
#pragma once

#include "dice/protocol/MessageIds.h"
#include "dice/protocol/Records.h"
#include "table/bets/protocol/AreaRequests.h"

namespace hall::dice {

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

using YBaoRequests = bets::AreaRequests<kAreas, kRequestIds>;

} // namespace hall::dice
