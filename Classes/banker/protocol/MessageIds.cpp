// The banker table's ids by role.
#include "banker/protocol/MessageIds.h"

namespace hall::banker {

namespace {

using bets::BetRole;

// Ties each role the betting rooms' shared code asks for to this table's message number, and hands
// that map out together with the list of registered ids. The first 36 entries are received
// messages, the 17 Send ones are requests. Eight ids, such as 1212, stand under both a received
// and a Send role, so an id alone does not tell the direction. A new received message needs its id
// in kRegisteredIds as well as a role here, and the array sizes raised to match: one entry too
// many does not compile, one too few leaves a blank entry at the end.
constexpr std::array<bets::BetRoleId, 53> kRoles{{
    {BetRole::Heart, Msg::kHeart},
    {BetRole::ConnectError, Msg::kConnectError},
    {BetRole::LoginOtherPlace, Msg::kLoginOtherPlace},
    {BetRole::UserInOtherGame, Msg::kUserInOtherGame},
    {BetRole::LoginSuccess, Msg::kLoginSuccess},
    {BetRole::LoginFailed, Msg::kLoginFailed},
    {BetRole::LoginFinished, Msg::kLoginFinish},
    {BetRole::RoomConfig, Msg::kRoomConfig},
    {BetRole::QuickBuyOffers, Msg::kQuickBuyConfig},
    {BetRole::NoBanker, Msg::kNoBanker},
    {BetRole::Deal, Msg::kFaPai},
    {BetRole::Betting, Msg::kStartXZ},
    {BetRole::Opening, Msg::kKaiPai},
    {BetRole::EntryOpening, Msg::kEntryKaiPai},
    {BetRole::PushData, Msg::kPushData},
    {BetRole::BetResult, Msg::kXZResult},
    {BetRole::GoldChange, Msg::kGoldChange},
    {BetRole::RoomConfigUpdate, Msg::kRoomConfigUpdate},
    {BetRole::DeskPlayers, Msg::kDeskPlayers},
    {BetRole::DeskPlayersEx, Msg::kDeskPlayersEx},
    {BetRole::QueueAnswer, Msg::kSZResult},
    {BetRole::BankerQueue, Msg::kSZPlayers},
    {BetRole::QueuePlace, Msg::kSZPM},
    {BetRole::RoomPlayers, Msg::kRoomPlayers},
    {BetRole::RoomPlayersEx, Msg::kRoomPlayersEx},
    {BetRole::History, Msg::kHistory},
    {BetRole::QuickChat, Msg::kQuickChat},
    {BetRole::TypedChat, Msg::kTypedChat},
    {BetRole::VoiceText, Msg::kVoiceText},
    {BetRole::QuickBuyDone, Msg::kQuickBuyDone},
    {BetRole::QuickBuyFailed, Msg::kQuickBuyFailed},
    {BetRole::RedPacketDone, Msg::kFHBSucc},
    {BetRole::RedPacketRefused, Msg::kFHBFail},
    {BetRole::OnlineCount, Msg::kRoomOnline},
    {BetRole::Bankrupt, Msg::kBankrupt},
    {BetRole::ReliefGold, Msg::kGoldPresent},
    {BetRole::SendLogin, Msg::kLogin},
    {BetRole::SendHeart, Msg::kHeart},
    {BetRole::SendLeave, Msg::kLeave},
    {BetRole::SendBet, Msg::kXZ},
    {BetRole::SendRepeatBets, Msg::kXZGold},
    {BetRole::SendApplyBanker, Msg::kApplySZ},
    {BetRole::SendAskQueue, Msg::kSZPlayers},
    {BetRole::SendAskRoomPlayers, Msg::kRoomPlayers},
    {BetRole::SendAskHistory, Msg::kHistory},
    {BetRole::SendAskOnline, Msg::kRoomOnline},
    {BetRole::SendRedPacket, Msg::kFHB},
    {BetRole::SendQuickBuy, Msg::kQuickBuy},
    {BetRole::SendTakeRelief, Msg::kTakeRelief},
    {BetRole::SendQuickChat, Msg::kQuickChat},
    {BetRole::SendTypedChat, Msg::kTypedChat},
    {BetRole::SendVoiceChat, Msg::kVoiceChat},
    {BetRole::SendVoiceText, Msg::kVoiceText},
}};

} // namespace

// Registered ids come first, roles second. Both arrays live as long as the program, so the table
// stays valid wherever it is kept.
bets::BetIdTable idTable() { return {kRegisteredIds, kRoles}; }

} // namespace hall::banker
