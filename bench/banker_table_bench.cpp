// The banker table's widgets in play, built headless from the built resources on the felt: twelve players seated,
// a player banker, the wall, the four hands face up with their kinds, the three areas with their totals and 300
// chips lying on them, and my panel with the chip selector up; then one frame an iteration (the scheduler, the
// actions and the count-ups step, and the scene is visited and batched, the driver left out). Counters: draw calls
// and quads of the last frame, live nodes.
#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <benchmark/benchmark.h>

#include "BankerBenchRecords.h"
#include "BenchScreen.h"
#include "app/Texts.h"
#include "banker/logic/TTZGameLogicData.h"
#include "banker/logic/TTZGameMsg.h"
#include "banker/protocol/MessageIds.h"
#include "banker/view/BankerTable.h"
#include "banker/view/bets/TTPlayXZRectMange.h"
#include "banker/view/bets/TTPlayXZStackMange.h"
#include "banker/view/cards/TTAdaa.h"
#include "banker/view/cards/TTPlayMJCardMange.h"
#include "banker/view/mine/TTMyTable.h"
#include "banker/view/seats/TTPlayerManage.h"
#include "banker/view/stand/TTPlayMJStand.h"
#include "hall/banker/logic/FakeBankerTable.h"
#include "utils/ui/AnimatePacker.h"

namespace {

using namespace hall::banker;

constexpr float kFrame = 1.0f / 30;
constexpr int kChipsPerArea = 100;

void bankerTableFrame(benchmark::State& state) {
    if (const std::string error = bench::openScreen("bench-banker-table"); !error.empty())
        return state.SkipWithError(error.c_str());
    eng::Director& director = eng::Director::instance();
    hall::loadTexts();
    for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist", "com_res.plist", "com_icon.plist"})
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    hall::AnimatePacker::getInstance()->loadAnimations("action/game_seats/game_seats.xml");
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    director.runWithScene(scene);
    director.mainLoop(kFrame);

    testing::FakeBankerTable view;
    std::vector<hall::bets::GameRequest> requests;
    TTZGameLogic::Setup setup;
    setup.scheduler = &director.getScheduler();
    setup.transport = std::make_unique<testing::FakeTransport>(requests);
    setup.session = [] { return std::string("session"); };
    setup.text = [](const std::string& key) { return key; };
    setup.myUserId = 5001;
    auto logic = std::make_unique<TTZGameLogic>(view, std::move(setup));
    BankerTable table(*logic);
    // The table as a player sees it: logged in, the room's chips, the players seated.
    MSG_SC_TTZ_MyGameInfo me;
    me.userId = 5001;
    me.gold = 250'000;
    logic->getGameMsg().receive(Msg::kLoginSuccess, me.write());
    MSG_SC_TTZ_LoginFinish finish;
    logic->getGameMsg().receive(Msg::kLoginFinish, finish.write());
    logic->getGameMsg().receive(Msg::kRoomConfig, bench::banker::roomConfig().write());
    logic->getGameMsg().receive(Msg::kDeskPlayers, bench::banker::deskPlayers());

    eng::RefPtr<eng::Sprite> felt = eng::Sprite::create("ttz_bg.png");
    if (!felt) return state.SkipWithError("no felt");
    felt->setAnchorPoint({0, 0});
    scene->addChild(felt, -1);
    auto add = [&](auto widget, int z) {
        scene->addChild(widget, z);
        return widget.get();
    };
    hall::bets::SeatServices quiet;
    quiet.headRequest = [](std::int32_t) {};
    quiet.headIdle = [] { return true; };
    quiet.listenForHeads = false;
    table.stand = add(TTPlayMJStand::create(table), 1);
    table.cards = add(TTPlayMJCardMange::create(table), 2);
    table.areas = add(TTPlayXZRectMange::create(table), 3);
    table.piles = add(TTPlayXZStackMange::create(table), 4);
    table.seats = add(eng::make<TTPlayerManage>(table, quiet), 5);
    table.mine = add(TTMyTable::create(table), 7);

    TTZGameLogicData& data = table.data();
    data.gameStartXZ(bench::banker::betting(20), {});
    table.stand->initCardStand();
    table.cards->displayAllCard();
    table.seats->playerRefreash();
    table.seats->zjRefreash(false);
    table.mine->getChipSelect()->refreashChipGold(data.getSelectChipGoldList());
    table.mine->XZStart();
    table.areas->gameXZInfoInit();
    for (int area = 0; area < 3; ++area)
        for (int k = 0; k < kChipsPerArea; ++k)
            table.piles->getStack(area)->addOneChipByGold(TTAdaa::getChipGold(k % 10), {}, false);
    for (int k = 0; k < 30; ++k) director.mainLoop(kFrame);

    bench::timeFrames(state, kFrame);
    hall::AnimatePacker::getInstance()->freeAnimations("action/game_seats/game_seats.xml");
}

} // namespace

BENCHMARK(bankerTableFrame)->Unit(benchmark::kMicrosecond);
