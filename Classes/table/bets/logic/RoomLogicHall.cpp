// The rooms' logic on the hall's own services.
#include <eng/scene/Director.h>

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "java/CppCallJava.h"
#include "net/hub/MsgControl.h"
#include "table/bets/logic/RoomLogic.h"

namespace hall::bets {

// Binds the hall's singletons into a setup. The scheduler, the hub and my id are read once, here;
// the session text, texts, fee wish and balances sit in lambdas that look their singleton up at
// each call, so later changes are seen.
RoomSetup hallRoomSetup() {
    RoomSetup setup;
    setup.scheduler = &eng::Director::instance().getScheduler();
    setup.hub = MsgControl::getInstance();
    setup.session = [] { return GameData::getInstance()->getSessionText(); };
    setup.text = [](const std::string& key) { return textFor(key); };
    setup.myUserId = static_cast<std::uint32_t>(UserData::getInstance()->getId());
    setup.needSetFee = [] { return CppCallJava::getInstance()->getNeedSetFee() != 0; };
    setup.myGold = [](std::int64_t gold, std::int32_t gems) {
        UserData::getInstance()->setGold(gold);
        UserData::getInstance()->setGem(gems);
    };
    // Gold comes first, then gems: the order RoomLogic uses for its own fallback pair when this
    // hook is unset.
    setup.hallBalance = [] {
        UserData* user = UserData::getInstance();
        return std::pair<std::int64_t, std::int32_t>{user->getGold(), user->getGem()};
    };
    return setup;
}

} // namespace hall::bets
