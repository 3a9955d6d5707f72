// The records of the banker table's game connection, field by field at their offsets from the payload's start. Each
// reads itself from a payload at least its size long (a shorter one gives no record) and writes itself whole, as the
// practice server sends it. A record that names an area, a hand or a count out of range gives no record, so the table
// stays as it was. Amounts of gold are 64-bit wherever the table adds or compares them.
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

namespace hall::banker {

using bets::MWUserTag;
using bets::text;

// The three betting areas, the four two-tile hands (the banker's, then areas 0 to 2's) and the table's seats.
inline constexpr std::size_t kAreas = 3;
inline constexpr std::size_t kHands = 4;
inline constexpr std::size_t kHandTiles = 2 * kHands;
inline constexpr std::size_t kSeats = 12;
inline constexpr std::uint8_t kBankerHand = 3; // the dice hand that points to the banker
inline constexpr std::size_t kRoomNameField = 32;

template <class T>
using PerArea = std::array<T, kAreas>;

// One player (54 bytes): id, nickname, gender, face id, tag at 41, gems, gold.
using UserTTZData = bets::PlayerRecord<bets::kBankerPlayerLayout>;

// The phases of a round.
enum class Phase : std::int32_t { None = 0, Deal = 1, Betting = 2, Opening = 3 };

using MSG_SC_TTZ_ConnectError = bets::ConnectError;   // 101
using MSG_SC_TTZ_LoginOther = bets::LoginOtherPlace;  // 109
using MSG_SC_TTZ_InOtherGame = bets::UserInOtherGame; // 110
using MSG_SC_TTZ_LoginFail = bets::LoginRefused;      // 1004
using MSG_SC_TTZ_QuickBuySucc = bets::QuickBuyDone;   // 1501
using MSG_SC_TTZ_QuickBuyFail = bets::QuickBuyFailed; // 1502
using MSG_SC_TTZ_FHBFail = bets::RedPacketRefused;    // 1902
using MSG_SC_TTZ_RoomOnline = bets::WordAt<4>;        // 1921: the online count
using MSG_SC_TTZ_GoldPresent = bets::WordAt<8>;       // 2002: the relief gold, 0 or less when refused

// 1003, my game info (63 bytes, kept whole).
struct MSG_SC_TTZ_MyGameInfo {
    static constexpr std::size_t kSize = 63;
    std::int32_t userId = 0;
    std::string nickname;
    std::uint8_t gender = 0;
    std::int32_t faceId = 0;
    std::int32_t gems = 0; // also what the chat's gold minima are compared with
    std::int64_t gold = 0;
    std::int32_t vipLevel = 0;
    MWUserTag tag = 0;
    static std::optional<MSG_SC_TTZ_MyGameInfo> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 1005, the table is ready.
struct MSG_SC_TTZ_LoginFinish {
    static constexpr std::size_t kSize = 44;
    std::int32_t roomId = 0;
    std::string roomName;
    static std::optional<MSG_SC_TTZ_LoginFinish> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 1006, the room configuration (233 bytes, kept whole: the chat reads bytes the table does not name).
struct MSG_SC_TTZ_RoomConfig {
    static constexpr std::size_t kSize = 233;
    std::array<std::uint8_t, kSize> whole{}; // every byte as it came; the named fields below are read from it
    // Chat settings.
    bool quickChatOpen = false;        // byte 0
    bool typedChatOpen = false;        // byte 1
    std::int32_t quickChatMinGold = 0; // 5
    std::int32_t typedChatMinGold = 0; // 9
    std::int32_t quickChatMinGems = 0; // 25: compared with my game info's int32 at 42
    std::int32_t typedChatMinGems = 0; // 29
    std::int32_t redPacketGold = 0;    // 57: gold per online player
    std::int32_t redPacketMinGold = 0; // 61: my least gold to hand one out
    // Limits.
    std::int32_t bankerMinGold = 0;       // 193: the least gold to apply to be banker
    std::int32_t betCap = 0;              // 197: the most one player may bet in a round, all areas together
    std::int32_t betMinGold = 0;          // 201: my least gold to bet
    std::uint32_t multiplier = 0;         // 205: a bet binds this many times its amount
    std::array<std::uint32_t, 5> chips{}; // 209: the five chip values, smallest first
    bool startOnThirdChip = false;        // 229
    std::uint8_t speakerMode = 0;         // 230: the ticker's loudspeaker handling
    std::uint8_t voiceToSpeaker = 0;      // 231: 0 sends a recognised voice text as a loudspeaker message too
    std::uint8_t bubbleMode = 0;          // 232: 1 plays received voice messages by themselves
    static std::optional<MSG_SC_TTZ_RoomConfig> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 1180, new limits, chips and room name, which replace the configuration's.
struct MSG_SC_TTZ_RoomConfigUpdate {
    static constexpr std::size_t kSize = 69;
    std::int32_t bankerMinGold = 0;
    std::int32_t betCap = 0;
    std::int32_t betMinGold = 0;
    std::uint32_t multiplier = 0;
    std::array<std::uint32_t, 5> chips{};
    std::string roomName;
    static std::optional<MSG_SC_TTZ_RoomConfigUpdate> read(net::ByteSpan payload);
    net::Bytes write() const;
    // The configuration with this update's fields in place.
    void applyTo(MSG_SC_TTZ_RoomConfig& config) const;
};

// 1101, the deal phase. A dice hand other than 0 to 3 gives no record.
struct MSG_SC_TTZ_FaPai {
    static constexpr std::size_t kSize = 90;
    std::int32_t phase = 0;
    std::int32_t totalSeconds = 0;
    std::int32_t leftSeconds = 0;
    bool newWall = false;   // a new wall is shuffled this round
    std::int32_t round = 0; // within the current wall, from 1
    UserTTZData banker;
    std::array<std::uint8_t, 2> dice{};
    std::uint8_t diceHand = 0;                    // 0-2 the areas' hands, 3 the banker's
    std::array<std::uint8_t, kHandTiles> tiles{}; // the banker's two, then areas 0, 1, 2
    std::int32_t bankerVip = 0;
    bool valid() const { return diceHand <= kBankerHand; }
    static std::optional<MSG_SC_TTZ_FaPai> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 1102, the betting phase.
struct MSG_SC_TTZ_StartXZ {
    static constexpr std::size_t kSize = 122;
    std::int32_t phase = 0;
    std::int32_t totalSeconds = 0;
    std::int32_t leftSeconds = 0;
    std::int32_t round = 0;
    UserTTZData banker;
    std::array<std::uint8_t, kHandTiles> tiles{};
    PerArea<std::int32_t> myBets{};
    PerArea<std::int64_t> areaTotals{};
    std::int32_t bankerVip = 0;
    static std::optional<MSG_SC_TTZ_StartXZ> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// A hand as the opening shows it: two tiles and two kind bytes, which the hand widgets read.
struct OpenedHand {
    std::array<std::uint8_t, 2> tiles{};
    std::array<std::uint8_t, 2> kinds{};
};

// 1103, the opening phase with the results.
struct MSG_SC_TTZ_KaiPai {
    static constexpr std::size_t kSize = 224;
    std::int32_t phase = 0;
    std::int32_t totalSeconds = 0;
    std::int32_t leftSeconds = 0;
    std::int32_t round = 0;
    UserTTZData banker;
    UserTTZData bigWinner;                  // a user id of 100 or less: none
    std::array<OpenedHand, kHands> hands{}; // the banker's, then areas 0, 1, 2
    PerArea<std::int32_t> myBets{};
    PerArea<std::int32_t> myWinLoss{};
    PerArea<std::int64_t> areaTotals{};
    PerArea<std::int32_t> areaResults{}; // the signed multiple of each area against the banker: above 0 it won
    std::int32_t myTotalWinLoss = 0;
    std::int32_t bankerMultiple = 0;
    std::int64_t bankerWinLoss = 0;
    std::int32_t bankerVip = 0;
    static std::optional<MSG_SC_TTZ_KaiPai> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 1104, joined while the hands are being opened.
struct MSG_SC_TTZ_EntryKaiPai {
    static constexpr std::size_t kSize = 74;
    std::int32_t phase = 0;
    std::int32_t leftSeconds = 0;
    std::int32_t round = 0;
    UserTTZData banker;
    std::int32_t bankerVip = 0;
    static std::optional<MSG_SC_TTZ_EntryKaiPai> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 1105, new bet totals of the areas.
struct MSG_SC_PushDataMsg {
    static constexpr std::size_t kSize = 24;
    PerArea<std::int64_t> areaTotals{};
    static std::optional<MSG_SC_PushDataMsg> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 1121, one bet was accepted. An area above 2 gives no record.
struct MSG_SC_UserXZResult {
    static constexpr std::size_t kSize = 53;
    std::uint8_t area = 0;
    std::int32_t userId = 0;
    std::int32_t amount = 0;
    PerArea<std::int64_t> areaTotals{};
    PerArea<std::int32_t> bets{}; // the bettor's bets on the three areas
    std::int64_t gold = 0;        // the bettor's gold after the bet
    bool valid() const { return area < kAreas; }
    static std::optional<MSG_SC_UserXZResult> read(net::ByteSpan payload);
    net::Bytes write() const;
};

using MSG_SC_TTZ_GoldChange = bets::GemGoldChange; // 1150, my gems and gold

// 1200, one seated player (66 bytes each): the player and their bets.
struct MSG_SC_TTZ_DeskPlayer {
    static constexpr std::size_t kSize = 66;
    UserTTZData player;
    PerArea<std::int32_t> bets{};
    static std::optional<MSG_SC_TTZ_DeskPlayer> read(net::ByteSpan payload);
    net::Bytes write() const;
    // The whole entries of a 1200 payload whose user id is above 0.
    static std::vector<MSG_SC_TTZ_DeskPlayer> readList(net::ByteSpan payload);
};

// 1201 and 1251, a player's VIP level and tag (16 bytes each). Every whole entry is kept, in order: 1251 is matched
// to the room players by position.
struct MSG_SC_TTZ_PlayerEx {
    static constexpr std::size_t kSize = 16;
    std::int32_t userId = 0;
    std::int32_t vipLevel = 0;
    MWUserTag tag = 0;
    static std::optional<MSG_SC_TTZ_PlayerEx> read(net::ByteSpan payload);
    net::Bytes write() const;
    static std::vector<MSG_SC_TTZ_PlayerEx> readList(net::ByteSpan payload);
};

using MSG_SC_TTZ_SZResult = bets::QueueResult; // 1211, the answer to a banker-queue request

// 1213, my place in the banker queue (0 not queued).
struct MSG_SC_TTZ_SZPM {
    static constexpr std::size_t kSize = 5;
    std::int32_t userId = 0;
    std::uint8_t place = 0;
    static std::optional<MSG_SC_TTZ_SZPM> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// One past round: per area 1 it beat the banker, 2 it did not; a first byte of 0 marks an empty entry.
struct HistoryItem {
    static constexpr std::size_t kSize = 3;
    static constexpr std::uint8_t kWon = 1;
    static constexpr std::uint8_t kLost = 2;
    PerArea<std::uint8_t> areas{};
    bool empty() const { return areas[0] == 0; }
    bool operator==(const HistoryItem&) const = default;
    // The item of an opened round, from its area results.
    static HistoryItem ofResults(const PerArea<std::int32_t>& areaResults);
};

// 1300, the last rounds' results: eight entries, oldest first.
struct MSG_SC_TTZ_History {
    static constexpr std::size_t kEntries = 8;
    static constexpr std::size_t kSize = kEntries * HistoryItem::kSize;
    // The non-empty entries among the whole ones of the payload (at most eight), oldest first.
    static std::vector<HistoryItem> read(net::ByteSpan payload);
    static net::Bytes write(const std::vector<HistoryItem>& items); // padded with empty entries to eight
};

// 1212 and 1250: the banker queue and the room's players, whole 54-byte entries.
std::vector<UserTTZData> readUserList(net::ByteSpan payload);
net::Bytes writeUserList(const std::vector<UserTTZData>& users);

// 1901, a red packet was handed out.
struct MSG_SC_TTZ_FHBSucc {
    static constexpr std::size_t kSize = 168;
    static constexpr std::size_t kNoticeField = 128;
    std::int32_t userId = 0; // who handed it out
    std::int32_t gold = 0;   // what each receiver got
    std::string notice;      // shown in the chat as a system notice
    std::string nickname;    // who handed it out
    static std::optional<MSG_SC_TTZ_FHBSucc> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 2000, the bankruptcy relief offer (24 bytes, kept whole).
struct MSG_SC_TTZ_Bankrupt {
    static constexpr std::size_t kSize = 24;
    std::int32_t reliefGold = 0;
    std::int32_t takenToday = 0;
    std::int32_t allowed = 0;         // 0: no relief offered
    std::int32_t weekCardSeconds = 0; // left on my week card
    static std::optional<MSG_SC_TTZ_Bankrupt> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 1007, the quick-buy offers: a JSON text, read to its NUL or the payload's end.
std::string readQuickBuyText(net::ByteSpan payload);

} // namespace hall::banker
