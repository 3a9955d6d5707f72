// The records of the Sichuan game connection outside the in-game message: those every mahjong table shares, under the
// Sichuan names and with four seats, and the Sichuan table's own prop-pack answer and failure codes.
#pragma once

#include <array>
#include <optional>

#include "sichuan/rules/Operations.h"
#include "table/mahjong/protocol/TableRecords.h"

namespace hall::sichuan {

using mjtable::BankruptInfo;    // 4061
using mjtable::BuyFailed;       // 4043
using mjtable::BuyGoldDone;     // 4032
using mjtable::ConnectError;    // 101
using mjtable::GoldPresent;     // 3508
using mjtable::LoginFailed;     // 3004
using mjtable::LoginFinished;   // 3005
using mjtable::LoginOtherPlace; // 109
using mjtable::LoginSuccess;    // 3003
using mjtable::NewPlayerFlag;   // 3509
using mjtable::PropFailed;      // 4013
using mjtable::PropUsed;        // 4014
using mjtable::RoomConfig;      // 3006
using mjtable::TrustResult;     // 4006
using mjtable::USER_STATUS;
using mjtable::UserGoldChange;   // 3504
using mjtable::UserInOtherGame;  // 110
using mjtable::VoiceMessage;     // 4021
using mjtable::WealthDrawDone;   // 4074
using mjtable::WealthDrawFailed; // 4073
using mjtable::WordRecord;
using MSG_GC_XLCHUserBaseInfo = mjtable::UserBaseInfo<kSeats>; // 3502
using UserStatusChange = mjtable::StatusChange<kSeats>;        // 3503
using MSG_GC_XLCHUserChat = mjtable::QuickChat;                // 4007

using SitFailed = WordRecord<0>;     // 3501: the failure code
using BuyGoldFailed = WordRecord<0>; // 4033: the reason, 2 when the payment failed

// 4042: a prop pack bought; five items of (a word not read, prop id, count) from byte 0.
struct PropPackBought {
    static constexpr std::size_t kItems = 5;
    static constexpr std::size_t kSize = kItems * 12;
    struct Item {
        std::int32_t propId = 0;
        std::int32_t count = 0;
    };
    std::array<Item, kItems> items{};
    // The count received of that prop: the last item naming it, 0 when none does.
    std::int32_t countOf(std::int32_t propId) const;
    static std::optional<PropPackBought> read(net::ByteReader in);
    net::Bytes write() const;
};

} // namespace hall::sichuan
