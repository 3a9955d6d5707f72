// The dice table's ground with its chip tray and betting cloth: the room's ten chips in the tray, betting open, 300
// chips lying on the seventeen areas with every area's sums shown; then one frame an iteration. Counters: draw
// calls and quads of the last frame, live nodes.
#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <benchmark/benchmark.h>

#include "BenchScreen.h"
#include "dice/view/table/YBaoTable.h"

namespace {

using namespace hall;

constexpr float kFrame = 1.0f / 30;
constexpr int kChips = 300;

// A table that takes every bet and keeps no seats: the chips come from the left edge.
class QuietTable : public bets::ClothHost {
public:
    std::uint32_t myUserId() const override { return 5001; }
    std::int64_t myGold() const override { return 1'000'000; }
    bets::AreaLimits limits() const override { return {}; }
    std::int64_t bankerGold() const override { return 0; }
    std::int32_t multiplier(int) const override { return 2; }
    std::int64_t ownSeatGold() const override { return 1'000'000; }
    std::vector<std::int64_t> lastOwnBets() const override { return {}; }
    void sendBet(std::int32_t, int) override {}
    void sendRepeat(const std::vector<std::int64_t>&) override {}
    void toast(const std::string&, int) override {}
    void goldNotEnough(const std::string&) override {}
    void sound(const std::string&) override {}
    unsigned random() override { return next_ = next_ * 1103515245u + 12345u; }
    std::optional<eng::Vec2> seatOf(std::uint32_t) const override { return std::nullopt; }
    std::optional<eng::Vec2> ownSeat() const override { return std::nullopt; }
    std::optional<eng::Vec2> bankerSeat() const override { return std::nullopt; }
    std::vector<bets::SeatedBettor> seatedOthers() const override { return {}; }

private:
    unsigned next_ = 7;
};

void diceClothFrame(benchmark::State& state) {
    if (const std::string error = bench::openScreen("bench-dice-cloth"); !error.empty())
        return state.SkipWithError(error.c_str());
    eng::Director& director = eng::Director::instance();
    for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist", "benz.plist", "ybao.plist"})
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    QuietTable host;
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    eng::RefPtr<eng::Sprite> ground = eng::Sprite::create("yb_bj.jpg");
    eng::RefPtr<dice::YBaoChipXZLayer> cloth = dice::YBaoChipXZLayer::create(host);
    eng::RefPtr<dice::YBaoChipLayer> tray = dice::YBaoChipLayer::create(host);
    if (!ground || !cloth || !tray) return state.SkipWithError("the table's pictures are missing");
    ground->setAnchorPoint({0, 0});
    cloth->setTray(tray.get());
    tray->setCloth(cloth.get());
    scene->addChild(ground, 0);
    scene->addChild(tray, 1);
    scene->addChild(cloth, 2);
    director.runWithScene(scene);
    tray->setChipsVec({100, 500, 1000, 2000, 5000, 10000, 100000, 200000, 500000, 1000000});
    tray->showChips(bets::writeChipSets({bets::ChipSet{0, 0, {0, 1, 2, 3, 4}, 1}}));
    tray->setChipsEnable(true);
    // 300 chips of 100 to 5000 spread over the areas, one at a time from outside, landed.
    const std::int64_t values[] = {100, 500, 1000, 2000, 5000};
    for (int k = 0; k < kChips; ++k) {
        dice::PerArea<std::int64_t> rise{};
        rise[static_cast<std::size_t>(k) % dice::kAreas] = values[k % 5];
        cloth->outsiderRises(rise);
    }
    for (int k = 0; k < 120; ++k) director.mainLoop(kFrame);
    if (cloth->chipCount() < kChips) return state.SkipWithError("fewer chips than asked for lie on the cloth");
    state.counters["chips"] = double(cloth->chipCount());
    bench::timeFrames(state, kFrame);
}

} // namespace

BENCHMARK(diceClothFrame)->Unit(benchmark::kMicrosecond);
