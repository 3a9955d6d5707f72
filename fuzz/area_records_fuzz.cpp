// Fuzzes every reader of the wheel's and the dice's records with any payload. A record that reads must keep its area,
// win slot and dice inside the table's ranges, its chip values above 0 and its lists within their counts, and write
// itself back to bytes that read the same; the requests must keep their lengths whatever text they are given.
#include <cstdlib>
#include <string_view>

#include "dice/protocol/Records.h"
#include "dice/protocol/Requests.h"
#include "wheel/protocol/Records.h"
#include "wheel/protocol/Requests.h"

namespace {

using namespace hall;

void require(bool holds) {
    if (!holds) std::abort();
}

// Reads, checks, writes back and reads the written bytes again: they must give the same bytes.
template <class R>
void readBack(net::ByteSpan payload, auto check) {
    auto record = R::read(payload);
    if (!record) return;
    check(*record);
    net::Bytes written = record->write();
    require(written.size() >= R::kSize);
    auto again = R::read(written);
    require(again && again->write() == written);
}

template <class... R>
void readPlain(net::ByteSpan payload) {
    (readBack<R>(payload, [](const R&) {}), ...);
}

void readWheel(net::ByteSpan payload) {
    using namespace hall::wheel;
    readBack<MSG_SC_BZBM_KPData>(payload, [](const auto& r) { require(r.winSlot >= 0 && r.winSlot < int(kSlots)); });
    readBack<MSG_SC_BZBM_UserXZResult>(payload, [](const auto& r) { require(r.area < kAreas); });
    readBack<MSG_SC_BZBM_CarConfig>(payload, [](const auto& r) {
        require(r.slots.empty() || r.slots.size() == kSlots);
        require(r.multipliers.size() <= kAreas);
        for (std::int64_t chip : r.chips) require(chip > 0);
    });
    readPlain<MSG_SC_BZBM_UserGameInfo, MSG_GC_BZBM_GameRoomOtherCfg, MSG_SC_BZBM_GameCf1, MSG_SC_BZBM_XZData,
              MSG_SC_BZBM_ChairXZGold, MSG_SC_BZBM_WaitData, MSG_SC_BZBM_PushDataMsg, MSG_SC_BZBM_GoldGemChange,
              MSG_SC_BZBM_SZResult, MSG_SC_BZBM_VoiceMsg, MSG_SC_BZBM_FHBSucc>(payload);
    if (auto history = MSG_SC_BZBM_History::read(payload)) {
        require(history->size() <= MSG_SC_BZBM_History::kSize);
        for (std::uint8_t kind : *history) require(kind != 0);
    }
    require(readUserList(payload).size() == payload.size() / BZBMUserData::kSize);
}

void readDice(net::ByteSpan payload) {
    using namespace hall::dice;
    auto faces = [](const Roll& roll) {
        for (std::uint8_t die : roll) require(die >= kMinDie && die <= kMaxDie);
    };
    readBack<MSG_SC_YBao_KPData>(payload, [&](const auto& r) {
        if (auto roll = r.roll()) faces(*roll);
    });
    readBack<MSG_SC_YBao_UserXZResult>(payload, [](const auto& r) { require(r.area < kAreas); });
    readBack<MSG_SC_YBao_ChipConfig>(payload, [](const auto& r) {
        require(r.multipliers.size() <= kAreas);
        for (std::int64_t chip : r.chips) require(chip > 0);
    });
    readPlain<MSG_SC_YBao_UserGameInfo, MSG_GC_YBao_GameRoomOtherCfg, MSG_SC_YBao_Limits, MSG_SC_YBao_XZData,
              MSG_SC_YBao_ChairXZGold, MSG_SC_YBao_WaitData, MSG_SC_YBao_PushDataMsg>(payload);
    if (auto history = MSG_SC_YBao_History::read(payload)) {
        require(history->size() <= MSG_SC_YBao_History::kRolls);
        for (const Roll& roll : *history) faces(roll);
    }
    require(readUserList(payload).size() == payload.size() / BZWUserData::kSize);
}

void writeTexts(net::ByteSpan payload) {
    std::string_view text = net::asText(payload);
    require(wheel::BenzRequests::voiceText(text, text).body.size() == 1069);
    require(dice::YBaoRequests::voiceText(text, text).body.size() == 1069);
    require(wheel::BenzRequests::login(text, 1).body.size() == wheel::BenzRequests::kLoginLength);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    net::ByteSpan payload(data, size);
    readWheel(payload);
    readDice(payload);
    writeTexts(payload);
    return 0;
}
