// The banker table as the practice room's tests play it: every record the room sends is read with the table's own
// readers into the table's own round data, and the bets go out as the table's own requests after the table's own
// checks, so that the room is judged by what the hall would see and do.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "banker/logic/TTZGameLogicData.h"
#include "banker/protocol/MessageIds.h"
#include "banker/protocol/Records.h"
#include "banker/protocol/Requests.h"
#include "mahjong/offline/OfflineScheduler.h"

namespace practice::testing {

namespace bk = hall::banker;

inline constexpr const char* kBankerSession = "PS80001-1";

struct BankerRecord {
    std::uint32_t id = 0;
    hall::net::Bytes payload;
    double at = 0; // on the room's clock
};

class BankerTableClient {
public:
    explicit BankerTableClient(const hall::mahjong::ManualScheduler& clock) : clock_(clock) {}

    // Everything the room sends comes here.
    void take(std::uint32_t id, const hall::net::Bytes& payload) {
        records.push_back({id, payload, clock_.now()});
        hall::net::ByteSpan bytes(payload);
        switch (id) {
        case bk::Msg::kLoginSuccess:
            if (auto info = bk::MSG_SC_TTZ_MyGameInfo::read(bytes)) {
                data.setMyUserId(info->userId);
                data.setMyGold(info->gold);
                gems = info->gems;
            }
            return;
        case bk::Msg::kRoomConfig:
            if (auto config = bk::MSG_SC_TTZ_RoomConfig::read(bytes)) {
                data.setRoomLimits(config->betCap, config->betMinGold, config->multiplier);
                data.setSelectChipGoldList(config->chips);
                bankerMinGold = config->bankerMinGold;
            }
            return;
        case bk::Msg::kFaPai:
            if (auto deal = bk::MSG_SC_TTZ_FaPai::read(bytes)) data.gameStartFaPai(*deal);
            return;
        case bk::Msg::kStartXZ:
            if (auto betting = bk::MSG_SC_TTZ_StartXZ::read(bytes)) data.gameStartXZ(*betting, {});
            return;
        case bk::Msg::kKaiPai:
            if (auto opening = bk::MSG_SC_TTZ_KaiPai::read(bytes)) data.gameKaiPai(*opening);
            return;
        case bk::Msg::kPushData:
            if (auto push = bk::MSG_SC_PushDataMsg::read(bytes)) data.gamePushData(*push);
            return;
        case bk::Msg::kXZResult:
            if (auto bet = bk::MSG_SC_UserXZResult::read(bytes)) {
                if (bet->userId != data.getMyUserId()) return data.gameXZResultPlayer(*bet, -1);
                data.gameXZResultMe(*bet);
                data.setMyGold(bet->gold);
            }
            return;
        case bk::Msg::kGoldChange:
            if (auto change = bk::MSG_SC_TTZ_GoldChange::read(bytes); change && change->userId == data.getMyUserId()) {
                data.setMyGold(change->gold);
                gems = change->gems;
            }
            return;
        case bk::Msg::kSZResult:
            if (auto answer = bk::MSG_SC_TTZ_SZResult::read(bytes)) data.applySZResult(*answer);
            return;
        case bk::Msg::kSZPM:
            if (auto place = bk::MSG_SC_TTZ_SZPM::read(bytes)) data.applySZPM(*place);
            return;
        default:
            return;
        }
    }

    // Whether the table would send a bet with this chip now, by its checks in their order.
    bool wouldBet(std::uint8_t chip) {
        data.setSelectChipIndx(chip);
        return data.getStatus() == bk::Phase::Betting && !data.isMeZJ() && data.getMyTotalXZGold() < data.getBetCap() &&
               data.getMyGold() >= data.getXZLimit() && data.getMyCanXZGoldMax() >= data.getXZMinGold() &&
               data.getMyCanXZGold() >= data.getCurSelectChipGold();
    }
    // Whether the table would send the repeat bets now.
    bool wouldRepeat() const {
        const std::int64_t last = data.getXZBeforeGoldTotal();
        return last > 0 && data.getStatus() == bk::Phase::Betting && data.getMyCanXZGoldMax() >= last &&
               data.getMyCanXZGold() >= last;
    }

    std::size_t count(std::uint32_t id) const {
        std::size_t n = 0;
        for (const BankerRecord& record : records) n += record.id == id ? 1 : 0;
        return n;
    }
    const BankerRecord* last(std::uint32_t id) const {
        const auto found = std::find_if(records.rbegin(), records.rend(),
                                        [id](const BankerRecord& record) { return record.id == id; });
        return found == records.rend() ? nullptr : &*found;
    }
    template <class R>
    std::optional<R> lastAs(std::uint32_t id) const {
        const BankerRecord* record = last(id);
        return record ? R::read(hall::net::ByteSpan(record->payload)) : std::nullopt;
    }
    std::vector<std::uint32_t> ids() const {
        std::vector<std::uint32_t> out;
        for (const BankerRecord& record : records) out.push_back(record.id);
        return out;
    }

    bk::TTZGameLogicData data;
    std::int32_t gems = 0;
    std::int32_t bankerMinGold = 0;
    std::vector<BankerRecord> records;

private:
    const hall::mahjong::ManualScheduler& clock_;
};

} // namespace practice::testing
