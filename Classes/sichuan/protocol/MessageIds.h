// The message ids of the Sichuan table's game connection: the ids it registers, the ids of its requests, the kinds of
// the records and requests inside its in-game message, and its id table for the shared routing.
#pragma once

#include <array>
#include <cstdint>

#include "table/mahjong/protocol/MessageTable.h"

namespace hall::sichuan {

namespace Channel = mjtable::Channel;
namespace SubMsg = mjtable::SubMsg;

// Top-level message ids, received and sent.
namespace Msg {
inline constexpr std::uint32_t kHeart = 100; // both ways
inline constexpr std::uint32_t kConnectError = 101;
inline constexpr std::uint32_t kLoginOtherPlace = 109;
inline constexpr std::uint32_t kUserInOtherGame = 110;
inline constexpr std::uint32_t kLogin = 3001; // request, channel 0
inline constexpr std::uint32_t kLoginSuccess = 3003;
inline constexpr std::uint32_t kLoginFailed = 3004;
inline constexpr std::uint32_t kLoginFinished = 3005;
inline constexpr std::uint32_t kRoomConfig = 3006;
inline constexpr std::uint32_t kPropConfig = 3007;       // JSON
inline constexpr std::uint32_t kPropPackOffers = 3008;   // JSON
inline constexpr std::uint32_t kGoldOffers = 3009;       // JSON
inline constexpr std::uint32_t kSinglePropOffers = 3010; // JSON
inline constexpr std::uint32_t kSitFailed = 3501;
inline constexpr std::uint32_t kUserEnterDesk = 3502;
inline constexpr std::uint32_t kUserStatus = 3503;
inline constexpr std::uint32_t kUserGold = 3504;
inline constexpr std::uint32_t kGoldPresent = 3508;   // the relief answer
inline constexpr std::uint32_t kNewPlayerFlag = 3509; // the God-of-Wealth menu flag
inline constexpr std::uint32_t kGame = 4001;          // carries an in-game record (received) or request (sent)
inline constexpr std::uint32_t kReady = 4002;         // request ("zhunbei")
inline constexpr std::uint32_t kLeave = 4005;         // request
inline constexpr std::uint32_t kTrust = 4006;         // auto-play, both ways
inline constexpr std::uint32_t kQuickChat = 4007;     // both ways
inline constexpr std::uint32_t kOwnedProps = 4011;    // JSON
inline constexpr std::uint32_t kUseProp = 4012;       // request
inline constexpr std::uint32_t kPropFailed = 4013;
inline constexpr std::uint32_t kPropUsed = 4014;
inline constexpr std::uint32_t kVoice = 4021;   // both ways
inline constexpr std::uint32_t kBuyGold = 4031; // request
inline constexpr std::uint32_t kBuyGoldDone = 4032;
inline constexpr std::uint32_t kBuyGoldFailed = 4033;
inline constexpr std::uint32_t kBuyPropPack = 4041; // request
inline constexpr std::uint32_t kBuyPropPackDone = 4042;
inline constexpr std::uint32_t kBuyPropPackFailed = 4043;
inline constexpr std::uint32_t kBuySingleProp = 4051; // request
inline constexpr std::uint32_t kBankrupt = 4061;      // received; the same id sent is the change-table request
inline constexpr std::uint32_t kChangeDesk = 4061;    // request
inline constexpr std::uint32_t kTakeRelief = 4062;    // request; received, the change of table was accepted
inline constexpr std::uint32_t kChangeDeskStarted = 4062;
inline constexpr std::uint32_t kChangeDeskFinished = 4063;
inline constexpr std::uint32_t kChangeDeskFailed = 4064;
inline constexpr std::uint32_t kWealthList = 4071; // the God-of-Wealth ("BCS") configuration, JSON
inline constexpr std::uint32_t kWealthDraw = 4072; // request
inline constexpr std::uint32_t kWealthDrawFailed = 4073;
inline constexpr std::uint32_t kWealthDrawDone = 4074;
inline constexpr std::uint32_t kWaitReady = 4081; // request: keep waiting for players
inline constexpr std::uint32_t kWaitReadyDone = 4083;
inline constexpr std::uint32_t kWaitReadyFailed = 4084;
} // namespace Msg

// Kinds of the in-game records received inside Msg::kGame (the uint32 at byte 4).
namespace GameRecordId {
inline constexpr std::uint32_t kScenePlay = 1002;      // snapshot of a running hand
inline constexpr std::uint32_t kCardInfo = 1101;       // the deal
inline constexpr std::uint32_t kSwapCard = 1201;       // swap three begins
inline constexpr std::uint32_t kUserCallCard = 1301;   // the swap's result; the missing-suit choice begins
inline constexpr std::uint32_t kReturnCallCard = 1303; // everyone's missing suit ("dingque")
inline constexpr std::uint32_t kGameStart = 1401;
inline constexpr std::uint32_t kOperateResult = 1503;
inline constexpr std::uint32_t kSendCard = 1505;      // a draw
inline constexpr std::uint32_t kOutCardResult = 1506; // a discard
inline constexpr std::uint32_t kQiangGang = 1601;     // I may rob an added kong ("qiang gang")
inline constexpr std::uint32_t kGameRecord = 1602;    // one gold-flow record
inline constexpr std::uint32_t kMinGold = 1603;       // a player is short of gold
inline constexpr std::uint32_t kGiveUp = 1604;
inline constexpr std::uint32_t kChangeGold = 1611;
inline constexpr std::uint32_t kLookCard = 1651; // the see-through prop's result
inline constexpr std::uint32_t kBCS = 1672;      // the God-of-Wealth meter went up
inline constexpr std::uint32_t kGameEnd = 1701;
inline constexpr std::uint32_t kTableFree = 1702;
} // namespace GameRecordId

// Kinds of the in-game requests sent inside Msg::kGame (the int32 at byte 49).
namespace GameRequestId {
inline constexpr std::uint32_t kSwapCards = 1202;
inline constexpr std::uint32_t kMissingSuit = 1302;
inline constexpr std::uint32_t kOutCard = 1501;
inline constexpr std::uint32_t kOperate = 1502;
inline constexpr std::uint32_t kRobKong = 1601;
inline constexpr std::uint32_t kGiveUp = 1604;
inline constexpr std::uint32_t kAddCSNum = 1671; // add to the God-of-Wealth meter
} // namespace GameRequestId

// The ids the table registers for its main receiver, in the order it registers them. Ids not named above are
// registered and dropped.
inline constexpr std::array<std::uint32_t, 48> kCommonGameMsg{
    100,  101,  102,  103,  104,  105,  106,  108,  109,  110,  3003, 3004, 3005, 3006, 3007, 3008,
    3009, 3010, 3501, 3502, 3503, 3504, 3506, 3507, 3508, 3509, 4001, 4006, 4007, 4011, 4013, 4014,
    4021, 4032, 4033, 4042, 4043, 4062, 4063, 4064, 4061, 4071, 4072, 4073, 4074, 4082, 4083, 4084};

inline constexpr std::array<std::uint32_t, 2> kSubGameMsg{SubMsg::kRedPacketEvent, SubMsg::kRedPacketAnswer};

// The role of each shared message among the Sichuan ids.
inline constexpr std::array<mjtable::RoleId, 29> kMsgRoles{{
    {mjtable::Role::Heart, Msg::kHeart},
    {mjtable::Role::ConnectError, Msg::kConnectError},
    {mjtable::Role::LoginOtherPlace, Msg::kLoginOtherPlace},
    {mjtable::Role::UserInOtherGame, Msg::kUserInOtherGame},
    {mjtable::Role::LoginSuccess, Msg::kLoginSuccess},
    {mjtable::Role::LoginFailed, Msg::kLoginFailed},
    {mjtable::Role::LoginFinished, Msg::kLoginFinished},
    {mjtable::Role::RoomConfig, Msg::kRoomConfig},
    {mjtable::Role::UserEnterDesk, Msg::kUserEnterDesk},
    {mjtable::Role::UserStatus, Msg::kUserStatus},
    {mjtable::Role::UserGold, Msg::kUserGold},
    {mjtable::Role::GoldPresent, Msg::kGoldPresent},
    {mjtable::Role::NewPlayerFlag, Msg::kNewPlayerFlag},
    {mjtable::Role::Game, Msg::kGame},
    {mjtable::Role::Trust, Msg::kTrust},
    {mjtable::Role::QuickChat, Msg::kQuickChat},
    {mjtable::Role::Voice, Msg::kVoice},
    {mjtable::Role::PropConfig, Msg::kPropConfig},
    {mjtable::Role::OwnedProps, Msg::kOwnedProps},
    {mjtable::Role::PropFailed, Msg::kPropFailed},
    {mjtable::Role::PropUsed, Msg::kPropUsed},
    {mjtable::Role::GoldOffers, Msg::kGoldOffers},
    {mjtable::Role::PropPackOffers, Msg::kPropPackOffers},
    {mjtable::Role::SinglePropOffers, Msg::kSinglePropOffers},
    {mjtable::Role::BuyGoldDone, Msg::kBuyGoldDone},
    {mjtable::Role::WealthList, Msg::kWealthList},
    {mjtable::Role::WealthDrawFailed, Msg::kWealthDrawFailed},
    {mjtable::Role::WealthDrawDone, Msg::kWealthDrawDone},
    {mjtable::Role::Bankrupt, Msg::kBankrupt},
}};

// The Sichuan table's id table (of received ids: 4061 received is the bankruptcy record, sent the change of table).
inline constexpr mjtable::MsgTable kMsgTable{kMsgRoles, kCommonGameMsg, kSubGameMsg};

} // namespace hall::sichuan
