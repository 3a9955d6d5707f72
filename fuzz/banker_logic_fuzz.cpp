// Fuzzes the banker logic with streams of received messages, through its message node as the hub hands them over,
// with the sequencer and the heartbeat stepped between them and the widgets' own calls into the logic mixed in. My
// login is accepted first, so that the round's records reach the round data and the recording table. The input is a
// list of chunks: a selector byte, a 16-bit length and that many payload bytes. The selector picks the message id
// among the 47 the banker registers; kRaw takes the id from the chunk's first four bytes; kWidgets makes the calls
// the widgets make (my winnings collected, the history step, a payment's refresh); kAdvance steps the clock by half a
// second. Whatever the stream, the logic must neither crash nor read or write outside its arrays (the sanitizers
// watch); the wall never counts more tiles used than it holds, the dice point to one of the four hands, the chip
// selected is one of five, every seated player sits at a view of the table and no two at one, and the sequencer's
// step is one of its seventeen.
#include <cstdint>
#include <cstdlib>
#include <set>

#include "TableMessageStream.h"
#include "banker/protocol/MessageIds.h"
#include "hall/banker/logic/FakeBankerTable.h"

namespace {

using namespace hall;
using namespace hall::banker;

constexpr std::int32_t kMe = 5001;
constexpr std::uint8_t kWidgets = 253;
constexpr std::uint8_t kRaw = 254;
constexpr std::uint8_t kAdvance = 255;

void require(bool ok) {
    if (!ok) std::abort();
}

struct Banker {
    eng::Scheduler scheduler;
    banker::testing::FakeBankerTable table;
    std::vector<bets::GameRequest> requests;
    std::function<void()> loginSlot;
    std::unique_ptr<TTZGameLogic> logic;

    Banker() {
        TTZGameLogic::Setup setup;
        setup.scheduler = &scheduler;
        setup.transport = std::make_unique<banker::testing::FakeTransport>(requests);
        setup.text = [](const std::string& key) { return key; };
        setup.myUserId = kMe;
        setup.loginSlot = &loginSlot;
        logic = std::make_unique<TTZGameLogic>(table, std::move(setup));
        MSG_SC_TTZ_MyGameInfo me;
        me.userId = kMe;
        me.gold = 100000;
        logic->getGameMsg().receive(Msg::kLoginSuccess, me.write());
    }
    void advance() {
        for (int i = 0; i < 10; ++i) scheduler.update(0.05f);
        // Keep the call logs from growing without bound over a long stream.
        table.calls.clear();
        requests.clear();
    }
    void widgets(std::uint8_t which) {
        switch (which % 3) {
        case 0:
            logic->refreashMyTableGold();
            break;
        case 1:
            logic->addHistory();
            break;
        default:
            logic->refreashMyInfo();
            break;
        }
    }
    void check() const {
        const TTZGameLogicData& d = logic->getGameLogicData();
        require(d.getUsedTiles() >= 0 && d.getUsedTiles() <= kWallTiles);
        require(d.getDiceHand() <= kBankerHand);
        require(d.getSelectChipIndx() < kChips);
        std::set<int> views;
        for (const auto& [id, player] : logic->getDeskPlayerMap()) {
            require(id > 0 && player->userId == id);
            if (player->viewId == bets::kNoView) continue;
            require(player->viewId >= 0 && player->viewId < static_cast<int>(kSeats));
            require(views.insert(player->viewId).second);
            require(logic->getUserInfoByViewId(player->viewId) == player.get());
        }
        require(logic->getUserInfoByViewId(static_cast<int>(kSeats)) == nullptr);
        require(logic->getTTSubDataMgr().getHistroyItems().size() <= TTSubDataMgr::kHistoryItems);
        const auto step = static_cast<int>(logic->getGameProgress().getCurProcess());
        require(step >= 0 && step <= static_cast<int>(TTZGameProcess::Bankrupt));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Banker b;
    fuzz::forEachChunk(data, size, [&](std::uint8_t selector, net::Bytes payload) {
        if (selector == kAdvance) {
            b.advance();
        } else if (selector == kWidgets) {
            b.widgets(payload.empty() ? 0 : payload[0]);
        } else if (selector == kRaw) {
            if (payload.size() < 4) return;
            const std::uint32_t id = net::loadU32le(payload.data());
            b.logic->getGameMsg().receive(id, net::ByteSpan(payload).subspan(4));
        } else {
            b.logic->getGameMsg().receive(kRegisteredIds[selector % kRegisteredIds.size()], payload);
        }
        b.check();
    });
    b.advance();
    b.check();
    return 0;
}
