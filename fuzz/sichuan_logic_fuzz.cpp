// Fuzzes the Sichuan game logic with streams of received messages, through its message node as the hub hands them
// over, with the sequencer and heartbeat stepped between them. The four chairs are seated first, me in chair 0, so
// that the records of a hand reach the model. The input is a list of chunks: a selector byte, a 16-bit length and
// that many payload bytes. The selector picks the message id from the ids the table receives; selectors from
// kGameRecordBase on send the in-game message with a record kind written at byte 4, so that the fuzzer reaches past
// the kind check into the fields; kRaw takes the id from the chunk's first four bytes (the seeds are whole hands
// recorded this way); kAdvance steps the table's clock by half a second. Whatever the stream, the logic must neither
// crash nor read or write outside its arrays (the sanitizers watch), and its model must keep every count inside its
// array and never place more than the 108 tiles.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "TableMessageStream.h"
#include "hall/sichuan/logic/FakeXLCHView.h"
#include "sichuan/protocol/MessageIds.h"

namespace {

using namespace hall;
using namespace hall::sichuan;

constexpr std::int32_t kMe = 80001; // the practice player, so that recorded hands play through

constexpr std::array<std::uint32_t, 29> kReceived = {
    Msg::kHeart,
    Msg::kConnectError,
    Msg::kLoginOtherPlace,
    Msg::kUserInOtherGame,
    Msg::kLoginSuccess,
    Msg::kLoginFailed,
    Msg::kLoginFinished,
    Msg::kRoomConfig,
    Msg::kSitFailed,
    Msg::kUserEnterDesk,
    Msg::kUserStatus,
    Msg::kUserGold,
    Msg::kGoldPresent,
    Msg::kNewPlayerFlag,
    Msg::kGame,
    Msg::kTrust,
    Msg::kBankrupt,
    Msg::kChangeDeskStarted,
    Msg::kChangeDeskFinished,
    Msg::kChangeDeskFailed,
    Msg::kWaitReadyDone,
    Msg::kWaitReadyFailed,
    Msg::kPropUsed,
    Msg::kQuickChat,
    Msg::kWealthDrawDone,
    Msg::kBuyGoldDone,
    Msg::kPropConfig,
    Msg::kOwnedProps,
    Msg::kPropFailed,
};
constexpr std::array<std::uint32_t, 18> kGameRecords = {1002, 1101, 1201, 1301, 1303, 1401, 1503, 1505, 1506,
                                                        1601, 1602, 1603, 1604, 1611, 1651, 1672, 1701, 1702};
constexpr std::uint8_t kGameRecordBase = 64;
constexpr std::uint8_t kRaw = 254;
constexpr std::uint8_t kAdvance = 255;

void require(bool ok) {
    if (!ok) std::abort();
}

struct Table {
    eng::Scheduler scheduler;
    testing::FakeXLCHView view;
    std::vector<std::uint32_t> sent;
    std::unique_ptr<XLCHGameLogic> logic;

    Table() {
        logic = testing::fakeLogic(view, scheduler, sent, kMe);
        for (int chair = 0; chair < kSeats; ++chair) {
            MSG_GC_XLCHUserBaseInfo player;
            player.userId = chair == 0 ? kMe : 9000 + chair;
            player.chair = chair;
            player.status = USER_STATUS::Seated;
            logic->userEnterDesk(player);
        }
    }
    void advance() {
        for (int i = 0; i < 10; ++i) scheduler.update(0.05f);
    }
    void check() const {
        const XLCHGameLogicData& d = logic->getGameLogicData();
        for (int v = 0; v < kViews; ++v) {
            require(d.handCount[v] <= kHandSlots && d.discardCount[v] <= kMaxDiscards);
            require(d.weaveCount[v] <= kMaxWeaves && d.wonCount[v] <= kMaxWonTiles);
        }
        require(d.waitingTiles.count <= kMaxWinningTiles && d.wallCount <= Tile::kCount);
        for (int v = 0; v < kViews; ++v)
            for (std::uint8_t tile : d.hand[v]) require(isTileOrNone(tile));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Table table;
    fuzz::forEachChunk(data, size, [&](std::uint8_t selector, net::Bytes payload) {
        if (selector == kAdvance) {
            table.advance();
        } else if (selector == kRaw) {
            if (payload.size() < 4) return;
            const std::uint32_t id = net::loadU32le(payload.data());
            table.logic->getGameMsg()->dispatch(id, net::ByteSpan(payload).subspan(4));
        } else if (selector >= kGameRecordBase) {
            const std::uint32_t kind = kGameRecords[(selector - kGameRecordBase) % kGameRecords.size()];
            table.logic->getGameMsg()->dispatch(Msg::kGame, fuzz::withRecordKind(std::move(payload), kind));
        } else {
            table.logic->getGameMsg()->dispatch(kReceived[selector % kReceived.size()], payload);
        }
        table.check();
    });
    table.advance();
    table.check();
    return 0;
}
