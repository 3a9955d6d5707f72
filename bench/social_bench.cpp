// The friends dialog over the whole lobby with a list of 1,000 friends, scrolled like a flung finger: every frame
// the table moves 37 units (back and forth between its ends), cells leave and come back through the table's reuse,
// and the scheduler, the actions and the drawing step. The driver is left out (a dry run), so the time is the hall's
// and the engine's own share of a frame; the frame budget is 2 ms. Counters: draw calls, quads and cells built.
#include "app/Texts.h"
#include "app/data/UserData.h"
#include "lobby/root/LobbyLayer.h"
#include "lobby/root/LobbyTags.h"
#include "net/hub/MsgControl.h"
#include "net/hub/Protocol.h"
#include "social/FriendLayer.h"

#include <eng/scene/Scene.h>

#include <benchmark/benchmark.h>

#include "BenchScreen.h"

#include <string>

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr float kScrollStep = 37;
constexpr int kFriends = 1000;

std::string thousandFriends() {
    std::string list;
    for (int i = 0; i < kFriends; ++i)
        list += std::string(i ? "," : "") + R"({"userId":)" + std::to_string(90000 + i) + R"(,"nickname":"雀友)" +
                std::to_string(i) + R"(","gender":)" + std::to_string(i % 2) + R"(,"faceid":)" + std::to_string(i % 3) +
                R"(,"gold":")" + std::to_string(1000L * i) + R"(","inv":)" + std::to_string(i % 7 == 0) +
                (i % 7 == 0 ? R"(,"whereis":{"roomname":"初级场"})" : "") + "}";
    return R"({"type":"getFriendListRsp","succ":0,"list":[)" + list + "]}";
}

void friendListScroll(benchmark::State& state) {
    if (const std::string error = bench::openScreen("bench-friends"); !error.empty())
        return state.SkipWithError(error.c_str());
    eng::Director& director = eng::Director::instance();
    hall::loadTexts();
    hall::UserData& user = *hall::UserData::getInstance();
    user.setisCheck(false);
    user.setFirstLobby(false); // no lobby connection: the requests go nowhere
    user.setGold(128000);
    eng::RefPtr<eng::Scene> scene = hall::LobbyLayer::createScene();
    director.runWithScene(scene);
    for (float t = 0; t < 2; t += kFrame) director.mainLoop(kFrame);
    auto* lobby = dynamic_cast<hall::LobbyLayer*>(scene->getChildren().front().get());
    if (!lobby) return state.SkipWithError("no lobby");
    lobby->enterFriendLayer();
    const std::string answer = thousandFriends();
    eng::RefPtr<hall::CCProtocol> message(
        new hall::CCProtocol(hall::kProtocolTyped, "getFriendListRsp", answer.data(), std::uint32_t(answer.size())),
        eng::adopt);
    hall::MsgControl::getInstance()->handoutProtocol("getFriendListRsp", message.get());
    auto* friends = dynamic_cast<hall::social::FriendLayer*>(lobby->dialogAt(hall::LobbyTag::Friend));
    eng::TableView* table = friends ? friends->table() : nullptr;
    if (!table || table->cellCount() != kFriends + 1) return state.SkipWithError("the friend list did not fill");
    for (float t = 0; t < 1; t += kFrame) director.mainLoop(kFrame);

    eng::Renderer& renderer = *director.getRenderer();
    renderer.setDryRun(true);
    const float top = table->minContainerOffset().y, bottom = table->maxContainerOffset().y;
    float y = bottom, step = -kScrollStep;
    for (auto _ : state) {
        y += step;
        if (y < top || y > bottom) {
            step = -step;
            y = std::clamp(y, top, bottom);
        }
        table->setContentOffset(eng::Vec2(0, y));
        director.mainLoop(kFrame);
    }
    renderer.setDryRun(false);
    state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
    state.counters["quads"] = renderer.lastFrameStats().quads;
    state.counters["shown_cells"] = double(table->shownCellCount());
    director.reset();
    hall::UserData::desInstance();
}
BENCHMARK(friendListScroll)->Unit(benchmark::kMillisecond);

} // namespace
