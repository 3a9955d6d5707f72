// The Sichuan game logic on the hall's services: the director's scheduler, the hub, the game connection, the text
// table, and the player data that follows the table's login and gold.
#include <eng/scene/Director.h>

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "java/CppCallJava.h"
#include "net/hub/MsgControl.h"
#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

namespace {
constexpr int kEnteredSichuan = 1; // the enter-game type the settings keep for a Sichuan room
} // namespace

std::unique_ptr<XLCHGameLogic> XLCHGameLogic::create(XLCHTableView& view, std::int32_t gameId, bool quickStart) {
    Setup setup;
    setup.view = &view;
    setup.scheduler = &eng::Director::instance().getScheduler();
    setup.hub = MsgControl::getInstance();
    setup.transport = xlchSocketTransport();
    setup.session = [] { return GameData::getInstance()->getSessionText(); };
    setup.text = [](const std::string& key) { return textFor(key); };
    setup.myUserId = UserData::getInstance()->getId();
    setup.gameId = gameId;
    setup.quickStart = quickStart;
    setup.matchingSeconds = [] {
        HlchRoomInfo* room = GameData::getInstance()->getCurXLCHRoomInfo();
        return room ? room->getWaitTime() : 0;
    };
    setup.loggedIn = [](std::int32_t roomGameId) {
        GameData::getInstance()->setCurXLCHRoomGameId(roomGameId);
        Settings::getInstance()->setEnteredXLCHGameId(roomGameId);
        Settings::getInstance()->setEnterGameType(kEnteredSichuan);
    };
    setup.myGold = [](std::int64_t gold, std::int32_t gems) {
        UserData::getInstance()->setGem(gems);
        UserData::getInstance()->setGold(gold);
    };
    setup.roomLevel = []() -> std::optional<int> {
        HlchRoomInfo* room = GameData::getInstance()->getCurXLCHRoomInfo();
        return room ? std::optional<int>(room->getLevel()) : std::nullopt;
    };
    setup.feeRule = [] {
        CppCallJava* java = CppCallJava::getInstance();
        return mjtable::FeeRule{.needSetFee = java->getNeedSetFee() != 0,
                                .needStringFee = java->getNeedStringFee() != 0};
    };
    return std::make_unique<XLCHGameLogic>(std::move(setup));
}

} // namespace hall::sichuan
