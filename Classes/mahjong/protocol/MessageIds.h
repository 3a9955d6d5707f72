// The message ids of the two-player table's game connection: the ids it listens to (the two tables it registers
// with the hub), the ids of its requests, the channel words, and the ids of the game records and game requests that
// travel inside the in-game message. The tournament table sends the same game records under other top-level ids, so
// the record ids stand apart from the top-level ones.
#pragma once

#include <array>
#include <cstdint>

#include "table/mahjong/protocol/MessageTable.h"

namespace hall::mahjong {

namespace Channel = mjtable::Channel;
namespace SubMsg = mjtable::SubMsg;

// Top-level message ids of the two-player game connection, received and sent.
namespace Msg {
inline constexpr std::uint32_t kHeart = 100; // heartbeat, both ways
inline constexpr std::uint32_t kConnectError = 101;
inline constexpr std::uint32_t kLoginOtherPlace = 109; // the account logged in on another device
inline constexpr std::uint32_t kUserInOtherGame = 110; // an unfinished game elsewhere
inline constexpr std::uint32_t kLogin = 3001;          // request, channel 0
inline constexpr std::uint32_t kLoginSuccess = 3003;
inline constexpr std::uint32_t kLoginFailed = 3004;
inline constexpr std::uint32_t kLoginFinished = 3005;
inline constexpr std::uint32_t kRoomConfig = 3007;
inline constexpr std::uint32_t kGiftConfig = 3009;
inline constexpr std::uint32_t kPropConfig = 3010;       // JSON
inline constexpr std::uint32_t kPatternValues = 3012;    // fan value of each scoring pattern
inline constexpr std::uint32_t kPropPackOffers = 3014;   // JSON
inline constexpr std::uint32_t kGoldOffers = 3015;       // JSON
inline constexpr std::uint32_t kSinglePropOffers = 3016; // JSON
inline constexpr std::uint32_t kPrivateRoom = 3019;
inline constexpr std::uint32_t kInviteLogin = 3020; // request, channel 0
inline constexpr std::uint32_t kUserEnterDesk = 3502;
inline constexpr std::uint32_t kUserStatus = 3503;
inline constexpr std::uint32_t kUserGold = 3504;
inline constexpr std::uint32_t kGoldPresent = 3508;
inline constexpr std::uint32_t kNewPlayerFlag = 3509; // the God-of-Wealth button mode
inline constexpr std::uint32_t kDeskInfo = 4002;
inline constexpr std::uint32_t kGame = 4003;       // carries a game record (received) or a game request (sent)
inline constexpr std::uint32_t kReady = 4004;      // request ("zhunbei")
inline constexpr std::uint32_t kLeave = 4007;      // request
inline constexpr std::uint32_t kTrust = 4008;      // auto-play, both ways
inline constexpr std::uint32_t kQuickChat = 4009;  // both ways
inline constexpr std::uint32_t kOwnedProps = 4011; // JSON
inline constexpr std::uint32_t kUseProp = 4012;    // request
inline constexpr std::uint32_t kPropFailed = 4013;
inline constexpr std::uint32_t kPropUsed = 4014;
inline constexpr std::uint32_t kTypedChat = 4020; // both ways
inline constexpr std::uint32_t kVoice = 4023;     // both ways
inline constexpr std::uint32_t kBuyGold = 4040;   // request
inline constexpr std::uint32_t kBuyGoldDone = 4041;
inline constexpr std::uint32_t kBuyGoldFailed = 4042;
inline constexpr std::uint32_t kBuyPropPack = 4045; // request
inline constexpr std::uint32_t kBuyPropPackDone = 4046;
inline constexpr std::uint32_t kBuyPropPackFailed = 4047;
inline constexpr std::uint32_t kBuySingleProp = 4048; // request
inline constexpr std::uint32_t kBuySinglePropDone = 4049;
inline constexpr std::uint32_t kBuySinglePropFailed = 4050;
inline constexpr std::uint32_t kChangeDesk = 4060; // request
inline constexpr std::uint32_t kChangeDeskStarted = 4061;
inline constexpr std::uint32_t kChangeDeskFinished = 4062;
inline constexpr std::uint32_t kChangeDeskFailed = 4063;
inline constexpr std::uint32_t kWealthList = 4090; // the God-of-Wealth ("BCS") list, JSON
inline constexpr std::uint32_t kWealthDraw = 4091; // request
inline constexpr std::uint32_t kWealthDrawFailed = 4092;
inline constexpr std::uint32_t kWealthDrawDone = 4093;
inline constexpr std::uint32_t kBankrupt = 5300;
inline constexpr std::uint32_t kTakeRelief = 5301; // request
inline constexpr std::uint32_t kInviteCost = 5405;
inline constexpr std::uint32_t kAskPartners = 5410;   // request
inline constexpr std::uint32_t kPartners = 5411;      // partner-matching candidates
inline constexpr std::uint32_t kDissolveRoom = 5420;  // request
inline constexpr std::uint32_t kRoomDissolved = 5421; // "jiesan"
inline constexpr std::uint32_t kRoomGoldShort = 5430;
} // namespace Msg

// Ids of the game records received inside Msg::kGame (the uint32 at byte 4).
namespace GameRecordId {
inline constexpr std::uint32_t kSendHandCard = 1001; // the deal
inline constexpr std::uint32_t kUserBuHua = 1002;    // flowers laid out ("buhua")
inline constexpr std::uint32_t kGameStart = 1003;
inline constexpr std::uint32_t kSendCard = 1004; // a draw
inline constexpr std::uint32_t kOperateResult = 1005;
inline constexpr std::uint32_t kOutCardResult = 1006; // a discard
inline constexpr std::uint32_t kTingCardResult = 1007;
inline constexpr std::uint32_t kDouble = 1008;
inline constexpr std::uint32_t kTempTask = 1009; // the hand task
inline constexpr std::uint32_t kTempTaskFinish = 1010;
inline constexpr std::uint32_t kGameEnd = 1011;
inline constexpr std::uint32_t kSelCardResult = 1012; // the opponent's selected tile
inline constexpr std::uint32_t kTouShi = 1102;        // x-ray prop ("toushi")
inline constexpr std::uint32_t kSuanPai = 1103;       // card-counting prop ("suanpai")
inline constexpr std::uint32_t kQieTing = 1104;       // eavesdrop prop ("qieting")
inline constexpr std::uint32_t kZheDang = 1105;       // block (egg) prop ("zhedang")
inline constexpr std::uint32_t kSceneFree = 2001;     // snapshot while no hand runs
inline constexpr std::uint32_t kScenePlay = 2002;     // snapshot of a running hand
inline constexpr std::uint32_t kBoBingResult = 3006;  // God-of-Wealth progress
} // namespace GameRecordId

// Ids of the game requests sent inside Msg::kGame (the int32 at byte 49). The offline service is handed the same
// requests under these ids (and the ready request under Msg::kReady).
namespace GameRequestId {
inline constexpr std::uint32_t kOperate = 3001; // a claim, or pass
inline constexpr std::uint32_t kOutCard = 3002; // a discard
inline constexpr std::uint32_t kTing = 3003;    // a discard that declares ting
inline constexpr std::uint32_t kDouble = 3004;
inline constexpr std::uint32_t kAddCSNum = 3005; // God-of-Wealth progress (answer: record 3006)
inline constexpr std::uint32_t kSelectCard = 3007;
} // namespace GameRequestId

// The ids the table registers for its main receiver, in the order it registers them. The ids not named above are
// registered and dropped: the server may send them, and the table needs nothing of them.
inline constexpr std::array<std::uint32_t, 69> kCommonGameMsg{
    100,  101,  102,  103,  104,  105,  106,  108,  109,  110,  3003, 3004, 3005, 3007, 3009, 3010, 3012, 3014,
    3015, 3016, 3019, 3501, 3502, 3503, 3504, 3506, 3507, 3508, 3509, 4002, 4003, 4008, 4009, 4011, 4013, 4014,
    4016, 4017, 4020, 4021, 4023, 4041, 4042, 4046, 4047, 4049, 4050, 4061, 4062, 4063, 4065, 4057, 4071, 5200,
    5202, 5300, 5351, 5352, 5353, 5401, 5403, 5405, 4090, 4091, 4092, 4093, 5411, 5421, 5430};

// The ids of the side-channel receiver.
inline constexpr std::array<std::uint32_t, 2> kSubGameMsg{SubMsg::kRedPacketEvent, SubMsg::kRedPacketAnswer};

// The role of each shared message among the two-player ids.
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

// The two-player table's id table.
inline constexpr mjtable::MsgTable kMsgTable{kMsgRoles, kCommonGameMsg, kSubGameMsg};

} // namespace hall::mahjong
