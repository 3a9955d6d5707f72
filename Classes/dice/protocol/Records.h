// The records of the dice table's game connection, field by field at their offsets from the payload's start. A
// payload shorter than its record gives no record; an area above 16 gives none; the dice of a reveal and of the
// history are kept only when every die is 1 to 6. Lists of players are cut into whole 70-byte entries.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/bets/protocol/AreaRecords.h"
#include "table/bets/protocol/CommonRecords.h"
#include "table/bets/protocol/FixedRecord.h"
#include "table/bets/protocol/PlayerRecord.h"

namespace hall::dice {

using bets::MWUserTag;

// The seventeen areas: 0 small, 1 any triple, 2 big, 3 to 16 the totals 4 to 17 (area = total − 1).
inline constexpr std::size_t kAreas = 17;
inline constexpr std::size_t kDice = 3;
inline constexpr std::size_t kSeats = bets::kAreaSeats;
inline constexpr std::int32_t kMinDie = 1;
inline constexpr std::int32_t kMaxDie = 6;
// The areas' multipliers shown until the room sends its own.
inline constexpr std::string_view kDefaultMultipliers = "[2, 35, 2, 60, 30, 17, 12, 8, 7, 6, 6, 7, 8, 12, 17, 30, 60]";

template <class T>
using PerArea = std::array<T, kAreas>;

// Three dice, each 1 to 6.
using Roll = std::array<std::uint8_t, kDice>;
// The roll of three values, when every one is a die's face.
std::optional<Roll> rollOf(const std::array<std::int32_t, kDice>& values);

// One player (70 bytes): the tag at 41, the VIP level at 42.
using BZWUserData = bets::PlayerRecord<bets::kDicePlayerLayout>;

using MSG_SC_YBao_ConnectError = bets::ConnectError;   // 101
using MSG_SC_YBao_LoginOther = bets::LoginOtherPlace;  // 109
using MSG_SC_YBao_InOtherGame = bets::UserInOtherGame; // 110
using MSG_SC_YBao_LoginFail = bets::LoginRefused;      // 3004
using MSG_SC_YBao_Limits = bets::AreaLimits;           // 3007, with the banker cover divisor at 12
using MSG_SC_YBao_ChairXZGold = bets::SeatAreaBets<kAreas>;
using MSG_SC_YBao_WaitData = bets::WaitRecord<bets::kDicePlayerLayout>;
using MSG_SC_YBao_PushDataMsg = bets::AreaTotals<kAreas>;
using MSG_SC_YBao_GoldGemChange = bets::GemGoldChange;
using MSG_SC_YBao_SZResult = bets::QueueResult;
using MSG_SC_YBao_VoiceMsg = bets::VoiceMessage;
using MSG_SC_YBao_QuickBuySucc = bets::QuickBuyDone;   // 3501
using MSG_SC_YBao_QuickBuyFail = bets::QuickBuyFailed; // 3502
using MSG_SC_YBao_RoomOnline = bets::WordAt<0>;        // 3705: the online count
using MSG_SC_YBao_FHBSucc = bets::RedPacketHanded;     // 3901
using MSG_SC_YBao_FHBFail = bets::RedPacketRefused;    // 3902

// 3003, my game info (62 bytes).
struct MSG_SC_YBao_UserGameInfo {
    HALL_BETS_FIXED_IO(MSG_SC_YBao_UserGameInfo);
    static constexpr std::size_t kSize = 62;
    std::int32_t userId = 0;
    std::int32_t extra = 0; // copied into byte 46 of my own player record
    std::string nickname;
    std::uint8_t gender = 0;
    std::int32_t faceId = 0;
    MWUserTag tag = 0;
    std::int32_t gems = 0;
    std::int64_t gold = 0;
    std::int32_t vipLevel = 0;
};

// 3006, the room configuration (85 bytes): the chat settings, then the chances of three voice lines.
struct MSG_GC_YBao_GameRoomOtherCfg {
    HALL_BETS_FIXED_IO(MSG_GC_YBao_GameRoomOtherCfg);
    static constexpr std::size_t kSize = 85;
    bets::RoomChatSettings chat;
    std::uint32_t bankerLossVoiceChance = 0; // 69
    std::uint32_t bigWinnerVoiceChance = 0;  // 73
    std::uint32_t redPacketVoiceChance = 0;  // 77
    std::int32_t bigWinnerVoiceMinWin = 0;   // 81
};

// Whether a voice line of the room's chance `chance` plays for a draw of 0 to 99: the draw may be at most
// chance × 100, so that a chance of 0 still plays on the draw of 0 and a chance of 1 or more always plays.
inline bool voicePlays(std::uint32_t draw, double chance) { return static_cast<double>(draw % 100) <= chance * 100; }

// 3008, the chips and the multipliers: JSON arrays of integers at 0 (128 bytes) and from 128 to the payload's end.
// Chip values of 0 or less are dropped; the first seventeen multipliers are kept.
struct MSG_SC_YBao_ChipConfig {
    static constexpr std::size_t kChipsField = 128;
    static constexpr std::size_t kMultipliersAt = 128;
    static constexpr std::size_t kSize = kMultipliersAt;
    std::vector<std::int64_t> chips;
    std::vector<std::int32_t> multipliers;
    static std::optional<MSG_SC_YBao_ChipConfig> read(net::ByteSpan payload);
    net::Bytes write() const;
};
// The multipliers of a JSON text, at most seventeen.
std::vector<std::int32_t> parseMultipliers(std::string_view json);

// 3102, the betting stage (290 bytes).
struct MSG_SC_YBao_XZData {
    HALL_BETS_FIXED_IO(MSG_SC_YBao_XZData);
    static constexpr std::size_t kSize = 290;
    static constexpr std::int32_t kBettingStage = 1;
    std::int32_t stage = 0;
    std::int32_t totalSeconds = 0;
    std::int32_t leftSeconds = 0;
    BZWUserData banker;
    PerArea<std::int64_t> areaTotals{};
};

// 3110, the reveal with the results (520 bytes).
struct MSG_SC_YBao_KPData {
    HALL_BETS_FIXED_IO(MSG_SC_YBao_KPData);
    static constexpr std::size_t kSize = 520;
    static constexpr std::int32_t kRevealStage = 2;
    std::int32_t stage = 0;
    std::int32_t totalSeconds = 0;
    std::int32_t leftSeconds = 0;
    BZWUserData banker;
    BZWUserData bigWinner; // its gold is the amount won
    std::array<std::int32_t, kDice> dice{};
    PerArea<std::uint32_t> myBets{};
    PerArea<std::int32_t> myNet{}; // negative lost, positive won without the stake
    PerArea<std::int64_t> areaTotals{};
    std::int32_t myTotal = 0;
    std::int32_t bankerResult = 0; // negative: the banker lost
    std::int32_t bankerTakesAll = 0;
    // The dice, when all three are faces of a die; the show is skipped otherwise.
    std::optional<Roll> roll() const { return rollOf(dice); }
};

// 3121, one bet was accepted. An area above 16 gives no record.
struct MSG_SC_YBao_UserXZResult {
    HALL_BETS_FIXED_IO(MSG_SC_YBao_UserXZResult);
    static constexpr std::size_t kSize = 13;
    std::uint8_t area = 0;
    std::int32_t userId = 0;
    std::uint32_t amount = 0;
    bool valid() const { return area < kAreas; }
};

// 3300, the last thirty rolls, oldest first; a roll with a value outside 1 to 6 is left out.
struct MSG_SC_YBao_History {
    static constexpr std::size_t kRolls = 30;
    static constexpr std::size_t kSize = kRolls * kDice;
    static std::optional<std::vector<Roll>> read(net::ByteSpan payload);
    static net::Bytes write(const std::vector<Roll>& rolls); // the last thirty, zero-padded
};

// 3200, 3201, 3212: the seated players, the room's players and the banker queue, whole 70-byte entries.
std::vector<BZWUserData> readUserList(net::ByteSpan payload);
net::Bytes writeUserList(const std::vector<BZWUserData>& users);

// 3009, 3010: JSON texts, read to their NUL or the payload's end.
using bets::readJsonText;

// Where each field of the dice's own records sits, for reading and writing alike.
template <class Io>
void describe(Io& io, MSG_SC_YBao_UserGameInfo& r) {
    io(0, r.userId);
    io(4, r.extra);
    io(8, bets::text<bets::kNicknameField>(r.nickname));
    io(40, r.gender);
    io(41, r.faceId);
    io(45, r.tag);
    io(46, r.gems);
    io(50, r.gold);
    io(58, r.vipLevel);
}
HALL_BETS_FIXED_IO_DEFINE(MSG_SC_YBao_UserGameInfo)

template <class Io>
void describe(Io& io, MSG_GC_YBao_GameRoomOtherCfg& r) {
    io(0, r.chat);
    io(69, r.bankerLossVoiceChance);
    io(73, r.bigWinnerVoiceChance);
    io(77, r.redPacketVoiceChance);
    io(81, r.bigWinnerVoiceMinWin);
}
HALL_BETS_FIXED_IO_DEFINE(MSG_GC_YBao_GameRoomOtherCfg)

template <class Io>
void describe(Io& io, MSG_SC_YBao_XZData& r) {
    io(0, r.stage);
    io(4, r.totalSeconds);
    io(8, r.leftSeconds);
    io(12, r.banker);
    io(154, r.areaTotals);
}
HALL_BETS_FIXED_IO_DEFINE(MSG_SC_YBao_XZData)

template <class Io>
void describe(Io& io, MSG_SC_YBao_KPData& r) {
    io(0, r.stage);
    io(4, r.totalSeconds);
    io(8, r.leftSeconds);
    io(12, r.banker);
    io(82, r.bigWinner);
    io(152, r.dice);
    io(164, r.myBets);
    io(232, r.myNet);
    io(300, r.areaTotals);
    io(504, r.myTotal);
    io(512, r.bankerResult);
    io(516, r.bankerTakesAll);
}
HALL_BETS_FIXED_IO_DEFINE(MSG_SC_YBao_KPData)

template <class Io>
void describe(Io& io, MSG_SC_YBao_UserXZResult& r) {
    io(0, r.area);
    io(5, r.userId);
    io(9, r.amount);
}
HALL_BETS_FIXED_IO_DEFINE(MSG_SC_YBao_UserXZResult)

} // namespace hall::dice
