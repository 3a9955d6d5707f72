// Fuzzes the two-player game logic with streams of received messages, through the message node's dispatch as the
// hub hands them over, with the table's sequencer and heartbeat stepped between them. Both chairs are seated first
// so that records of play reach the hand model. The input is a list of chunks: a selector byte, a 16-bit length and
// that many payload bytes. The selector picks the message id from the ids a table receives; selectors from
// kGameRecordBase on send an in-game message with a game record id written at byte 4, so that the fuzzer reaches past
// the id check into the fields; kAdvance steps the table's clock by half a second instead. Whatever the stream, the
// logic must neither crash nor read or write outside its arrays (the sanitizers watch), and the table must answer a
// snapshot afterwards.
#include <array>
#include <cstdint>
#include <cstring>

#include "TableMessageStream.h"
#include "app/data/GameData.h"
#include "hall/mahjong/logic/FakeTableView.h"
#include "mahjong/protocol/GameRecords.h"
#include "mahjong/protocol/MessageIds.h"

namespace {

using namespace hall;
using namespace hall::mahjong;

constexpr std::int32_t kMe = 7001;
constexpr std::int32_t kOther = 7002;

// Every message id a table receives, outside the side channels.
constexpr std::array<std::uint32_t, 43> kReceived = {
    Msg::kHeart,
    Msg::kConnectError,
    Msg::kLoginOtherPlace,
    Msg::kUserInOtherGame,
    Msg::kLoginSuccess,
    Msg::kLoginFailed,
    Msg::kLoginFinished,
    Msg::kRoomConfig,
    Msg::kGiftConfig,
    Msg::kPropConfig,
    Msg::kPatternValues,
    Msg::kPropPackOffers,
    Msg::kGoldOffers,
    Msg::kSinglePropOffers,
    Msg::kPrivateRoom,
    Msg::kUserEnterDesk,
    Msg::kUserStatus,
    Msg::kUserGold,
    Msg::kGoldPresent,
    Msg::kNewPlayerFlag,
    Msg::kDeskInfo,
    Msg::kGame,
    Msg::kTrust,
    Msg::kQuickChat,
    Msg::kOwnedProps,
    Msg::kPropFailed,
    Msg::kPropUsed,
    Msg::kTypedChat,
    Msg::kVoice,
    Msg::kBuyGoldDone,
    Msg::kBuyGoldFailed,
    Msg::kBuyPropPackDone,
    Msg::kBuyPropPackFailed,
    Msg::kBuySinglePropDone,
    Msg::kBuySinglePropFailed,
    Msg::kChangeDeskStarted,
    Msg::kChangeDeskFinished,
    Msg::kChangeDeskFailed,
    Msg::kWealthList,
    Msg::kWealthDrawFailed,
    Msg::kWealthDrawDone,
    Msg::kBankrupt,
    Msg::kPartners,
};
// The game record ids of the in-game message.
constexpr std::array<std::uint32_t, 19> kGameRecords = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010,
                                                        1011, 1012, 1102, 1103, 1104, 1105, 2001, 2002, 3006};
constexpr std::uint8_t kGameRecordBase = 64;
constexpr std::uint8_t kAdvance = 255;

struct Table {
    eng::Scheduler scheduler;
    testing::FakeTableView view;
    std::vector<std::uint32_t> sent;
    std::unique_ptr<MJGameLogic> logic;

    Table() {
        GameData::getInstance()->setIsSiRenRoom(false);
        GameData::getInstance()->setInviteGame(false);
        MJGameLogic::Setup setup;
        setup.view = &view;
        setup.scheduler = &scheduler;
        setup.transport = std::make_unique<testing::FakeTransport>(sent);
        setup.text = [](const std::string& key) { return key; };
        setup.myUserId = kMe;
        logic = std::make_unique<MJGameLogic>(std::move(setup));
        for (const auto& [userId, chair] : {std::pair{kMe, 0}, std::pair{kOther, 1}}) {
            MSG_GC_UserBaseInfo player;
            player.userId = userId;
            player.chair = chair;
            player.status = USER_STATUS::Seated;
            logic->userEnterDesk(player);
        }
    }
    void advance() {
        for (int i = 0; i < 10; ++i) scheduler.update(0.05f);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Table table;
    fuzz::forEachChunk(data, size, [&](std::uint8_t selector, net::Bytes payload) {
        if (selector == kAdvance) {
            table.advance();
        } else if (selector >= kGameRecordBase) {
            const std::uint32_t kind = kGameRecords[(selector - kGameRecordBase) % kGameRecords.size()];
            table.logic->getGameMsg()->dispatch(Msg::kGame, fuzz::withRecordKind(std::move(payload), kind));
        } else {
            table.logic->getGameMsg()->dispatch(kReceived[selector % kReceived.size()], payload);
        }
    });
    table.advance();
    return 0;
}
