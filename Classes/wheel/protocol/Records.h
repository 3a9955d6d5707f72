// The records of the wheel table's game connection, field by field at their offsets from the payload's start. A
// payload shorter than its record gives no record; an area above 10 or a win slot outside the ring's 28 gives none,
// so the table stays as it was. Lists of players are cut into whole 70-byte entries.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table/bets/protocol/AreaRecords.h"
#include "table/bets/protocol/CommonRecords.h"
#include "table/bets/protocol/FixedRecord.h"
#include "table/bets/protocol/PlayerRecord.h"

namespace hall::wheel {

using bets::MWUserTag;

// The eleven betting areas, the ring's 28 slots, the eight seats.
inline constexpr std::size_t kAreas = 11;
inline constexpr std::size_t kSlots = 28;
inline constexpr std::size_t kSeats = bets::kAreaSeats;

template <class T>
using PerArea = std::array<T, kAreas>;

// One player (70 bytes): the tag at 62, the VIP level at 42.
using BZBMUserData = bets::PlayerRecord<bets::kWheelPlayerLayout>;

using MSG_SC_BZBM_ConnectError = bets::ConnectError;         // 101
using MSG_SC_BZBM_LoginOther = bets::LoginOtherPlace;        // 109
using MSG_SC_BZBM_InOtherGame = bets::UserInOtherGame;       // 110
using MSG_SC_BZBM_LoginFail = bets::LoginRefused;            // 2004
using MSG_SC_BZBM_LoginFinish = bets::WordAt<0>;             // 2005: the room id
using MSG_GC_BZBM_GameRoomOtherCfg = bets::RoomChatSettings; // 2006
using MSG_SC_BZBM_GameCf1 = bets::AreaLimits;                // 2007
using MSG_SC_BZBM_ChairXZGold = bets::SeatAreaBets<kAreas>;
using MSG_SC_BZBM_WaitData = bets::WaitRecord<bets::kWheelPlayerLayout>;
using MSG_SC_BZBM_PushDataMsg = bets::AreaTotals<kAreas>;
using MSG_SC_BZBM_GoldGemChange = bets::GemGoldChange;
using MSG_SC_BZBM_SZResult = bets::QueueResult;
using MSG_SC_BZBM_VoiceMsg = bets::VoiceMessage;
using MSG_SC_BZBM_QuickBuySucc = bets::QuickBuyDone;   // 2501
using MSG_SC_BZBM_QuickBuyFail = bets::QuickBuyFailed; // 2502
using MSG_SC_BZBM_RoomOnline = bets::WordAt<0>;        // 2705: the online count
using MSG_SC_BZBM_FHBSucc = bets::RedPacketHanded;     // 2901
using MSG_SC_BZBM_FHBFail = bets::RedPacketRefused;    // 2902

// 2003, my game info (63 bytes, kept whole).
struct MSG_SC_BZBM_UserGameInfo {
    HALL_BETS_FIXED_IO(MSG_SC_BZBM_UserGameInfo);
    static constexpr std::size_t kSize = 63;
    std::int32_t userId = 0;
    std::string nickname;
    std::uint8_t gender = 0;
    std::int32_t faceId = 0;
    std::int32_t gems = 0;
    std::int64_t gold = 0;
    std::int32_t vipLevel = 0;
    MWUserTag tag = 0;
};

// 2008, the ring, the chips and the multipliers: three JSON arrays of integers, at 0 (256 bytes), at 256 (128 bytes)
// and from 384 to the payload's end. A ring of other than 28 slots is left empty; chip values of 0 or less are
// dropped; the first eleven multipliers are kept.
struct MSG_SC_BZBM_CarConfig {
    static constexpr std::size_t kSlotsField = 256;
    static constexpr std::size_t kChipsAt = 256;
    static constexpr std::size_t kChipsField = 128;
    static constexpr std::size_t kMultipliersAt = 384;
    static constexpr std::size_t kSize = kMultipliersAt;
    std::vector<std::int32_t> slots;       // the kind of each slot, slot 0 first; empty or 28
    std::vector<std::int64_t> chips;       // the chip values, smallest first, each above 0
    std::vector<std::int32_t> multipliers; // areas 0 to 10, at most eleven
    static std::optional<MSG_SC_BZBM_CarConfig> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 2102, the betting phase (218 bytes).
struct MSG_SC_BZBM_XZData {
    HALL_BETS_FIXED_IO(MSG_SC_BZBM_XZData);
    static constexpr std::size_t kSize = 218;
    std::int32_t phase = 0;
    std::int32_t totalSeconds = 0;
    std::int32_t leftSeconds = 0;
    BZBMUserData banker;
    PerArea<std::int64_t> areaTotals{};
};

// 2110, the reveal with the results (388 bytes). A win slot outside 0 to 27 gives no record.
struct MSG_SC_BZBM_KPData {
    HALL_BETS_FIXED_IO(MSG_SC_BZBM_KPData);
    static constexpr std::size_t kSize = 388;
    std::int32_t phase = 0;
    std::int32_t totalSeconds = 0;
    std::int32_t leftSeconds = 0;
    std::int32_t winSlot = 0;
    BZBMUserData banker;
    BZBMUserData bigWinner; // a user id of 100 or less: none
    PerArea<std::uint32_t> myBets{};
    PerArea<std::int32_t> myWinLoss{}; // negative: lost
    PerArea<std::int64_t> areaTotals{};
    std::int32_t mySettlement = 0;
    bool valid() const { return winSlot >= 0 && static_cast<std::size_t>(winSlot) < kSlots; }
};

// 2121, one bet was accepted. An area above 10 gives no record.
struct MSG_SC_BZBM_UserXZResult {
    HALL_BETS_FIXED_IO(MSG_SC_BZBM_UserXZResult);
    static constexpr std::size_t kSize = 153;
    std::uint8_t area = 0;
    std::int32_t userId = 0;
    std::uint32_t amount = 0;
    std::int64_t gold = 0; // the bettor's gold after the bet
    bool valid() const { return area < kAreas; }
};

// Where each field of the wheel's own records sits, for reading and writing alike.
template <class Io>
void describe(Io& io, MSG_SC_BZBM_UserGameInfo& r) {
    io(0, r.userId);
    io(8, bets::text<bets::kNicknameField>(r.nickname));
    io(40, r.gender);
    io(41, r.faceId);
    io(46, r.gems);
    io(50, r.gold);
    io(58, r.vipLevel);
    io(62, r.tag);
}
HALL_BETS_FIXED_IO_DEFINE(MSG_SC_BZBM_UserGameInfo)

template <class Io>
void describe(Io& io, MSG_SC_BZBM_XZData& r) {
    io(0, r.phase);
    io(4, r.totalSeconds);
    io(8, r.leftSeconds);
    io(12, r.banker);
    io(130, r.areaTotals);
}
HALL_BETS_FIXED_IO_DEFINE(MSG_SC_BZBM_XZData)

template <class Io>
void describe(Io& io, MSG_SC_BZBM_KPData& r) {
    io(0, r.phase);
    io(4, r.totalSeconds);
    io(8, r.leftSeconds);
    io(12, r.winSlot);
    io(16, r.banker);
    io(86, r.bigWinner);
    io(156, r.myBets);
    io(200, r.myWinLoss);
    io(244, r.areaTotals);
    io(376, r.mySettlement);
}
HALL_BETS_FIXED_IO_DEFINE(MSG_SC_BZBM_KPData)

template <class Io>
void describe(Io& io, MSG_SC_BZBM_UserXZResult& r) {
    io(0, r.area);
    io(5, r.userId);
    io(9, r.amount);
    io(145, r.gold);
}
HALL_BETS_FIXED_IO_DEFINE(MSG_SC_BZBM_UserXZResult)

// 2300, the kinds of the slots the last rounds stopped on, oldest first; 0 is an empty entry.
struct MSG_SC_BZBM_History {
    static constexpr std::size_t kSize = 10;
    static std::optional<std::vector<std::uint8_t>> read(net::ByteSpan payload); // the non-empty entries
    static net::Bytes write(const std::vector<std::uint8_t>& kinds);             // the last ten, zero-padded
};

// 2200, 2201, 2212: the seated players, the room's players and the banker queue, whole 70-byte entries.
std::vector<BZBMUserData> readUserList(net::ByteSpan payload);
net::Bytes writeUserList(const std::vector<BZBMUserData>& users);

// 2009, 2010: JSON texts, read to their NUL or the payload's end.
using bets::readJsonText;

} // namespace hall::wheel
