// Fuzzes the tournament logic with streams of received messages, through its message node as the hub hands them
// over, with the sequencer, the deal and the heartbeat stepped between them, and the scene switched between the hall
// and the built table. Both chairs are seated first, me in chair 0, so that the records of a hand reach the mirror
// and the views. The input is a list of chunks: a selector byte, a 16-bit length and that many payload bytes. The
// selector picks the message id among the 53 the tournament registers; selectors from kGameRecordBase on send the
// in-game message with a record kind written at byte 4; kRaw takes the id from the chunk's first four bytes;
// kSwitch shows the hall or the table by the payload's first byte; kAdvance steps the clock by half a second.
// Whatever the stream, the logic must neither crash nor read or write outside its arrays (the sanitizers watch); its
// mirror keeps every count inside its array, no chair outside 0 and 1 has a view, and the grade it names as mine is
// one the ladder holds.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "TableMessageStream.h"
#include "hall/tournament/logic/FakeMatchScreens.h"

namespace {

using namespace hall;
using namespace hall::tournament;

constexpr std::int32_t kMe = 5001;
constexpr std::int32_t kOther = 5002;

constexpr std::array<std::uint32_t, 17> kGameRecords = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1012,
                                                        1013, 1102, 1103, 1104, 1105, 2001, 2002, 1011};
constexpr std::uint8_t kGameRecordBase = 64;
constexpr std::uint8_t kSwitch = 253;
constexpr std::uint8_t kRaw = 254;
constexpr std::uint8_t kAdvance = 255;

void require(bool ok) {
    if (!ok) std::abort();
}

struct Tournament {
    eng::Scheduler scheduler;
    tournament::testing::FakeMatchScene scene;
    std::vector<std::uint32_t> sent;
    std::vector<mjtable::GameRequest> requests;
    std::unique_ptr<MatchGameLogic> logic;

    Tournament() {
        MatchGameLogic::Setup setup;
        setup.scene = &scene;
        setup.scheduler = &scheduler;
        setup.transport = std::make_unique<tournament::testing::FakeTransport>(sent, requests);
        setup.text = [](const std::string& key) { return key; };
        setup.myUserId = kMe;
        logic = std::make_unique<MatchGameLogic>(std::move(setup));
        scene.mode = MatchSceneMode::Table;
        for (int chair = 0; chair < mahjong::kSeats; ++chair) {
            MatchUserEnter player;
            player.userId = chair == 0 ? kMe : kOther;
            player.chair = chair;
            player.status = USER_STATUS::Seated;
            logic->userEnterDesk(player);
        }
    }
    void advance() {
        for (int i = 0; i < 10; ++i) scheduler.update(0.05f);
        // Keep the call logs from growing without bound over a long stream.
        scene.calls.clear();
        scene.table.calls.clear();
    }
    void check() const {
        const MatchGameLogicData& d = logic->getGameLogicData();
        for (int v = 0; v < mahjong::kViews; ++v) {
            require(d.handCount[v] <= mahjong::kMaxHandTiles && d.discardCount[v] <= mahjong::kMaxDiscards);
            require(d.meldCount[v] <= mahjong::kMaxMelds && d.flowerCount[v] <= mahjong::kMaxFlowers);
        }
        for (int chair : {-1, 2, 1000}) require(logic->getViewIdByChairId(chair) == -1);
        const MatchBMData& ladder = logic->getBMData();
        require(!ladder.getInfoFinish() || ladder.getNextGradeInfo() != nullptr);
        const int status = logic->getGameStatus();
        require(status >= MatchGameStatus::kWaiting && status <= MatchGameStatus::kHandEnded);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tournament t;
    fuzz::forEachChunk(data, size, [&](std::uint8_t selector, net::Bytes payload) {
        if (selector == kAdvance) {
            t.advance();
        } else if (selector == kSwitch) {
            const std::uint8_t to = payload.empty() ? 0 : payload[0];
            t.scene.mode = to % 2 ? MatchSceneMode::Hall : MatchSceneMode::Table;
            t.scene.tableBuilt = to % 3 != 2;
        } else if (selector == kRaw) {
            if (payload.size() < 4) return;
            const std::uint32_t id = net::loadU32le(payload.data());
            t.logic->getGameMsg()->dispatch(id, net::ByteSpan(payload).subspan(4));
        } else if (selector >= kGameRecordBase) {
            const std::uint32_t kind = kGameRecords[(selector - kGameRecordBase) % kGameRecords.size()];
            t.logic->getGameMsg()->dispatch(Msg::kGame, fuzz::withRecordKind(std::move(payload), kind));
        } else {
            t.logic->getGameMsg()->dispatch(kMatchCommonMsg[selector % kMatchCommonMsg.size()], payload);
        }
        t.check();
    });
    t.advance();
    t.check();
    return 0;
}
