// The whole two-player table in play, built headless from the built resources as an offline entry builds it: the
// computer opponent deals and plays, and this side discards each drawn tile and passes every claim, until a dozen
// discards lie on the table; then one frame an iteration (the scheduler, the actions and the clocks step, and the
// scene is visited and batched, the driver left out). Counters: draw calls and quads of the last frame, live nodes.
#include <eng/scene/Scene.h>

#include <benchmark/benchmark.h>

#include "BenchScreen.h"
#include "app/StartSettings.h"
#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/logic/MJGameMsg.h"
#include "mahjong/view/MJGameScene.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr float kLongestSettle = 120; // seconds of game time to reach the discards
constexpr int kDiscardsWanted = 12;   // both players' together
// The deal's seed: a hand left to run its own course may be won before it has a dozen discards, so the bench plays a
// deal known to reach them, the same in every run.
constexpr std::uint64_t kDealSeed = 1;

int discardsShown(const hall::mahjong::MJGameLogicData& hand) {
    return int(hand.discardCount[0]) + int(hand.discardCount[1]);
}

// Plays this side's turn when it has one: ready before the hand, the drawn tile goes, an offer is passed. A request
// waits a moment before the offline service takes it and a newer one replaces it, so each is sent once and only sent
// again after a second.
class MySide {
public:
    void play(hall::mahjong::MJGameLogic& logic, float dt) {
        hall::mahjong::MJGameLogicData& hand = logic.getGameLogicData();
        const int turn = discardsShown(hand) * 256 + hand.currentTile;
        sinceSent_ += dt;
        if (turn == lastTurn_ && sinceSent_ < 1) return;
        if (logic.getGameStatus() == 0)
            logic.getGameMsg()->sendZhunBeiMsg(); // the offline table deals when I am ready
        else if (hand.mustDiscard && hand.currentView == 0 && hand.currentTile != 0)
            logic.getGameMsg()->sendOutCardMsg(hand.currentTile);
        else if (hand.offeredMask != 0)
            logic.getGameMsg()->sendOperateMsg(0, 0);
        else
            return;
        lastTurn_ = turn;
        sinceSent_ = 0;
    }

private:
    int lastTurn_ = -1;
    float sinceSent_ = 0;
};

void mahjongTableFrame(benchmark::State& state) {
    if (const std::string error = bench::openScreen("bench-mahjong-table"); !error.empty())
        return state.SkipWithError(error.c_str());
    eng::Director& director = eng::Director::instance();
    hall::StartSettings settings;
    settings.seed = kDealSeed;
    hall::setStartSettings(settings);
    hall::loadTexts();
    hall::UserData::getInstance()->setisCheck(false);
    hall::GameData::getInstance()->setOffLine(true);
    director.runWithScene(hall::mahjong::GameScene::create());
    hall::mahjong::MJGameLogic* logic = nullptr;
    MySide me;
    for (float t = 0; t < kLongestSettle; t += kFrame) {
        director.mainLoop(kFrame);
        logic = hall::mahjong::MJGameLogic::getInstance();
        if (discardsShown(logic->getGameLogicData()) >= kDiscardsWanted) break;
        me.play(*logic, kFrame);
    }
    if (!logic || discardsShown(logic->getGameLogicData()) < kDiscardsWanted)
        return state.SkipWithError("the offline hand did not reach its discards");

    bench::timeFrames(state, kFrame);
    hall::GameData::desInstance();
    hall::UserData::desInstance();
}
BENCHMARK(mahjongTableFrame)->Unit(benchmark::kMillisecond);

} // namespace
