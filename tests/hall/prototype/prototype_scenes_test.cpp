// The two prototype scenes no screen shows: the four-seat layout drawn over its table, and the animal race run to its
// end from a fixed seed, its places kept in order and its view following the leader until it stops.
#include "../dialogs/DialogFixture.h"

#include "prototype/Game3DTest.h"
#include "prototype/SlotPlayScene.h"

#include <cstdlib>

namespace hall::prototype {
namespace {

using testing::DialogTest;

class PrototypeScenes : public DialogTest {};

TEST_F(PrototypeScenes, TheFourSeatLayoutLaysEverySeat) {
    auto table = Game3DTest::create();
    ASSERT_NE(table, nullptr);
    scene_->addChild(table);
    step();
    shoot();
    // The ground, two own hand tiles, 12 + 12 + 12 group tiles, 26 + 26 side hand tiles, 2 top hand tiles, 16 won
    // tiles and 72 discards.
    EXPECT_GE(table->getChildren().size(), 1u + 2 + 36 + 52 + 2 + 16 + 72);
    EXPECT_FLOAT_EQ(Game3DTest::fartherScale(2), 0.96f);
    EXPECT_TRUE(lit(400, 225, 60));
}

// Runs frames of the race (racers first, then the view, as the scene does) until it stops or `frames` pass.
float runRace(SlotAnimationLayer& race, int frames, float& farthestEye) {
    float eye = 0;
    for (int i = 0; i < frames && race.getCurStatus() == 1; ++i) {
        race.update(1.0f / 60);
        eye = race.getEyeX();
        farthestEye = std::max(farthestEye, eye);
    }
    return eye;
}

TEST_F(PrototypeScenes, TheRaceEndsInTheDrawnOrder) {
    auto scene = eng::make<SlotPlayScene>();
    scene_->addChild(scene);
    step();
    SlotAnimationLayer* race = scene->racers();
    ASSERT_NE(race, nullptr);
    shoot();
    // Both far bands hang from 75 points below the top, the nearer one over the other.
    eng::Node* far = nullptr;
    for (eng::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<SlotFarBgLayer*>(child->getChildByTag(SlotPlayScene::kFar))) far = layer;
    ASSERT_NE(far, nullptr);
    ASSERT_EQ(far->getChildren().size(), 20u);
    for (eng::Node* piece : far->getChildren())
        EXPECT_FLOAT_EQ(piece->getBoundingBox().maxY(), 450 - 75) << "z " << piece->getLocalZOrder();
    srand48(7);
    race->resetHorses();
    eng::Touch touch(0, {0, 0});
    race->onTouchEnded(touch); // starts
    ASSERT_EQ(race->getCurStatus(), 1);
    race->onTouchEnded(touch); // ignored while racing
    EXPECT_EQ(race->getCurStatus(), 1);
    float farthest = 0;
    runRace(*race, 2000, farthest);
    step(); // the scene moves the scenery after the racers
    shoot();
    ASSERT_EQ(race->getCurStatus(), 0);
    for (int i = 0; i < SlotAnimationLayer::kRacers; ++i) {
        const HorseObject& racer = race->racer(i);
        const float top = SlotAnimationLayer::kFinish - SlotAnimationLayer::kPlaceGap * float(racer.getResult() - 1);
        if (racer.getResult() == 1) {
            EXPECT_NEAR(racer.getX(), top, 1) << i;
        } else {
            EXPECT_GE(racer.getX(), top - 1) << i;
            EXPECT_LE(racer.getX(), top + 30) << i;
        }
    }
    // The view stopped following once the leader passed 3000: it never went past the stop position less 400.
    EXPECT_LE(farthest, race->getStopPositionX() - SlotAnimationLayer::kFollowBehind + 0.01f);
    EXPECT_GE(race->getStopPositionX(), 3000);
    race->onTouchEnded(touch); // a new race: everyone back at the start
    EXPECT_EQ(race->getCurFarState(), 0);
    for (int i = 0; i < SlotAnimationLayer::kRacers; ++i) EXPECT_FLOAT_EQ(race->racer(i).getX(), 100);
}

} // namespace
} // namespace hall::prototype
