// The two-player props bar on a running scene: a prop used by a real tap, a finger slid off, the limit, the cost,
// the cool-downs (none at 0 seconds), a refusal, my ting, and the effects: the x-ray's length in pulses, the
// opponent's egg landings, the winning-tiles and counting panels, and nothing left running once they go.
#include <gtest/gtest.h>

#include "dialogs/shared/ComToastText.h"
#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong/view/props/MJGamePlayDJEffects.h"
#include "mahjong/view/props/MJGamePlayDJManage.h"

namespace hall::mahjong {
namespace {

// Drives the props bar and the prop effects through taps, server answers and stepped time, and
// reads the outcome from the message ids in sent_, the covers on the buttons and the child nodes.
// The bar tests call configure() first to give it prices, counts and a visible menu; a tap then
// sends a use, and used() or checkDJMenu() stands in for the server's answer. Use counts,
// cool-downs and covers all live in the bar, so the order of these calls decides what a later tap
// may do. The effects are tested without a bar, apart from the last test, which runs all three
// together.
class PropsBarTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before the scene and the logic are used.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"game_props.plist", "game_info.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        bar_ = MJGamePlayDJManage::create();
        ASSERT_NE(bar_, nullptr);
        bar_->setGameLogic(logic_.get());
        scene_->addChild(bar_, 12);
    }
    void TearDown() override {
        // The bar holds a bare pointer to the logic, so it goes before the base class tears down.
        if (bar_) bar_->removeFromParent();
        bar_ = nullptr;
        // The toast is a shared instance found under the scene; destroying it keeps one test's
        // text from answering toastSays in the next.
        ComToastText::desInstance();
        TableFixture::TearDown();
    }
    // X-ray: three uses, a cool-down of `xRaySeconds`; block: two uses, a cool-down of 5 s after every second.
    void configure(int xRaySeconds = 10, std::vector<int> xRayCards = {1, 1, 1}) {
        // The length of the cards list is the number of uses and each entry the price of that use:
        // {1, 1, 1} allows three, {1, 2} allows two with the second costing 2.
        bar_->addDJInfo(GameDJConfig{
            .id = Prop::kXRay, .enabled = 1, .price = 1, .tt = xRaySeconds, .cards = std::move(xRayCards)});
        bar_->addDJInfo(
            GameDJConfig{.id = Prop::kBlock, .enabled = 1, .price = 1, .cc = 2, .tt = 5, .cards = {1, 1, 1, 1}});
        // The swap is offered as enabled on purpose: the bar must drop it even so, leaving no info
        // and no visible button.
        bar_->addDJInfo(GameDJConfig{.id = Prop::kSwap, .enabled = 1, .price = 1, .cards = {1}});
        bar_->setDJNum(Prop::kXRay, 2);
        bar_->setDJNum(Prop::kBlock, 3);
        bar_->displayDJMenu(true);
        step(0.5f);
    }
    eng::Vec2 centreOf(int index) const {
        const eng::Rect rect = bar_->getDJRectByIndx(index);
        return {rect.midX(), rect.midY()};
    }
    MJGamePlayDJ& button(int index) const { return *bar_->getDJMenuByIndx(index); }
    // The cover is the same node whether the button waits for an answer, has reached its limit or
    // is barred by my ting, so a test must know which state it has set up.
    bool grey(int index) const { return button(index).getChildByTag(MJGamePlayDJ::kCover) != nullptr; }
    // The server took my use: what the logic does on 4014.
    void used(int id) {
        // The use is counted first because checkDJMenu judges the button by that count. When it
        // answers false, the prop can't be pressed any more and no cool-down is started.
        bar_->addDJUsedTime(id);
        if (!bar_->checkDJMenu(id)) return;
        if (id == Prop::kXRay) bar_->tsMenuSpaceStart();
        // The block only asks for a check: the bar decides from the use count whether this use
        // brings a cool-down, whereas each x-ray use starts one.
        if (id == Prop::kBlock) bar_->zdMenuSpaceCheck();
    }
    bool toastSays(const std::string& key) const {
        eng::Node* toast = scene_->getChildByTag(ComToastText::kTag);
        return toast && showsText(*toast, textFor(key));
    }

    eng::RefPtr<MJGamePlayDJManage> bar_;
};

TEST_F(PropsBarTest, ShowsTheXRayAndBlockButtonsWithTheirCountsAndNeverTheSwap) {
    configure();
    EXPECT_TRUE(button(0).isVisible());
    EXPECT_TRUE(button(1).isVisible());
    EXPECT_FALSE(button(2).isVisible());
    EXPECT_EQ(bar_->getDJInfo(Prop::kSwap), nullptr);
    // Half a button is 35, so the first two centres are at 610 and 680, at height 238.
    EXPECT_FLOAT_EQ(centreOf(0).x, 575 + 35);
    EXPECT_FLOAT_EQ(centreOf(1).x, 645 + 35);
    EXPECT_FLOAT_EQ(centreOf(0).y, 450.0f / 2 - 22 + 35);
    // The badge shows at most 99, whatever the count; at zero the empty mark takes its place.
    bar_->setDJNum(Prop::kBlock, 150);
    auto* count = dynamic_cast<eng::AtlasLabel*>(at(&button(1), MJGamePlayDJ::kBadge, MJGamePlayDJ::kCount));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getText(), "99");
    bar_->setDJNum(Prop::kBlock, 0);
    EXPECT_FALSE(button(1).getChildByTag(MJGamePlayDJ::kBadge)->isVisible());
    EXPECT_TRUE(button(1).getChildByTag(MJGamePlayDJ::kEmpty)->isVisible());
    shoot();
}

TEST_F(PropsBarTest, ATapUsesThePropAndASlideOffUsesNothing) {
    configure();
    // Pressed, slid off, slid back and lifted on the button: nothing.
    events().touchesBegan(1, centreOf(1));
    // Height 40 is well below the button's centre at 238. Leaving the button drops the press for
    // good, so sliding back does not revive it.
    events().touchesMoved(1, {centreOf(1).x, 40});
    EXPECT_EQ(bar_->getPressDJIndx(), -1);
    events().touchesMoved(1, centreOf(1));
    events().touchesEnded(1, centreOf(1));
    step();
    EXPECT_EQ(sentOf(Msg::kUseProp), 0u);
    EXPECT_EQ(heardBeneath_, 0); // the bar kept the touch it claimed

    tap(centreOf(1));
    EXPECT_EQ(sentOf(Msg::kUseProp), 1u);
    EXPECT_TRUE(grey(1)); // until the server answers
    // The cover put on by the first use blocks the second tap, so one use can't be sent twice
    // while its answer is awaited.
    tap(centreOf(1));
    EXPECT_EQ(sentOf(Msg::kUseProp), 1u);

    tap({300, 300}); // off the bar: not claimed
    EXPECT_EQ(heardBeneath_, 1);
    // The swap's place holds no button (the offline table's way online stands there): the table hears it.
    tap(centreOf(2));
    EXPECT_EQ(heardBeneath_, 2);
    EXPECT_EQ(bar_->getPressDJIndx(), -1);
}

TEST_F(PropsBarTest, AutoPlayIsTurnedOffBeforeTheUse) {
    configure();
    logic_->setTrustStatus(true);
    tap(centreOf(0));
    // One tap sends exactly two messages, and the order counts: auto-play has to be off before the
    // use goes out.
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(sent_[0], Msg::kTrust);
    EXPECT_EQ(sent_[1], Msg::kUseProp);
}

TEST_F(PropsBarTest, ARefusalChangesNoCountAndTheButtonMayBePressedAgain) {
    configure();
    tap(centreOf(0));
    ASSERT_EQ(sentOf(Msg::kUseProp), 1u);
    // A refusal only re-evaluates the button. No use was added and the count is still 2, so the
    // cover comes off and the next tap sends again.
    bar_->checkDJMenu(Prop::kXRay); // 4013
    EXPECT_EQ(bar_->getDJNum(Prop::kXRay), 2);
    EXPECT_EQ(bar_->getDJUserdTime(Prop::kXRay), 0);
    EXPECT_FALSE(grey(0));
    tap(centreOf(0));
    EXPECT_EQ(sentOf(Msg::kUseProp), 2u);
}

TEST_F(PropsBarTest, TheXRayCoolsDownAfterEveryUseAndTheBlockAfterEverySecond) {
    configure();
    // used() sends nothing itself, so a zero count of sent uses further down means that the tap
    // was stopped.
    used(Prop::kXRay);
    EXPECT_EQ(bar_->getDJUserdTime(Prop::kXRay), 1);
    EXPECT_TRUE(button(0).isInTouchSpace());
    tap(centreOf(0));
    EXPECT_TRUE(toastSays("game_dj_time_space"));
    EXPECT_EQ(sentOf(Msg::kUseProp), 0u);
    // The timer ticks once a second, and a cool-down of 10 runs through ten ticks before the next
    // one releases the button: still held after 10.4 s, free a second later.
    step(10.4f); // ten ticks
    EXPECT_TRUE(button(0).isInTouchSpace());
    step(1.0f); // the eleventh ends it
    EXPECT_FALSE(button(0).isInTouchSpace());
    EXPECT_FALSE(grey(0));

    // With cc = 2 the first block use leaves the button free and the second starts the full 5
    // seconds.
    used(Prop::kBlock);
    EXPECT_FALSE(button(1).isInTouchSpace());
    used(Prop::kBlock);
    EXPECT_TRUE(button(1).isInTouchSpace());
    EXPECT_EQ(button(1).getSpaceSecondsLeft(), 5);
}

TEST_F(PropsBarTest, ACoolDownOfZeroSecondsDoesNotHoldTheButton) {
    configure(0);
    // used() calls tsMenuSpaceStart even for a length of 0, which must neither start a timer nor
    // leave a cover.
    used(Prop::kXRay);
    EXPECT_FALSE(button(0).isInTouchSpace());
    EXPECT_FALSE(grey(0));
    tap(centreOf(0));
    EXPECT_EQ(sentOf(Msg::kUseProp), 1u);
}

TEST_F(PropsBarTest, TheLimitAndTheCostStopAUseBeforeItIsSent) {
    // Zero seconds rules out the cool-down, so only the price and then the limit of two can stop a
    // use here.
    configure(0, {1, 2});
    bar_->setDJNum(Prop::kXRay, 0);
    used(Prop::kXRay); // one use; the next needs 2 cards, and I have no card and no gem
    tap(centreOf(0));
    EXPECT_EQ(sentOf(Msg::kUseProp), 0u);
    used(Prop::kXRay);
    EXPECT_TRUE(grey(0)); // the limit is reached
    // Pressed through the callback rather than by a tap, so the press itself has to check the
    // limit and say why it does nothing.
    bar_->pressDJCB(0);
    EXPECT_TRUE(toastSays("game_dj_times_out"));
    EXPECT_EQ(sentOf(Msg::kUseProp), 0u);
}

TEST_F(PropsBarTest, MyTingGreysTheXRayForTheRestOfTheHand) {
    configure();
    logic_->setGameStatus(kPlaying);
    // Entry 0 is my own flag. It is set together with the playing status before the check, and it
    // bars the x-ray only; the block stays usable.
    logic_->getGameLogicData().tingFlag[0] = 1;
    EXPECT_FALSE(bar_->checkDJMenu(Prop::kXRay));
    EXPECT_TRUE(grey(0));
    EXPECT_TRUE(bar_->checkDJMenu(Prop::kBlock));
    tap(centreOf(0));
    EXPECT_EQ(sentOf(Msg::kUseProp), 0u);
}

TEST_F(PropsBarTest, TheHandsEndHidesTheBarAndStopsItsTimers) {
    configure();
    used(Prop::kXRay);
    tap(centreOf(1));
    // At this point the x-ray is cooling down and a block use is waiting for its answer, so
    // clear() has a timer, a cover and a use count to put away.
    bar_->clear();
    EXPECT_FALSE(bar_->getCanUse());
    EXPECT_FALSE(button(0).isVisible());
    EXPECT_FALSE(button(0).isScheduled(MJGamePlayDJ::kCooldownTimer));
    EXPECT_EQ(bar_->getDJUserdTime(Prop::kXRay), 0);
    EXPECT_EQ(bar_->getDJNum(Prop::kXRay), 2); // the counts are the server's
    // The one use counted here was sent before clear(); a tap on the hidden bar adds none.
    tap(centreOf(1));
    EXPECT_EQ(sentOf(Msg::kUseProp), 1u);
}

TEST_F(PropsBarTest, TheSnapshotRestoresTheHandsUses) {
    configure();
    MSG_GS_PLAY record;
    record.propCounters = {3, 0, 0, 0};
    // The x-ray's 3 comes from the first entry of propCounters and the block's 2 from the first
    // entry here. The 1 further along must not be added to my uses.
    record.morePropCounters = {2, 0, 0, 0, 1, 0, 0, 0};
    bar_->gameSecenPlayingData(record);
    EXPECT_EQ(bar_->getDJUserdTime(Prop::kXRay), 3);
    EXPECT_EQ(bar_->getDJUserdTime(Prop::kBlock), 2);
    EXPECT_TRUE(grey(0)); // three of three used
    EXPECT_FALSE(grey(1));
}

TEST_F(PropsBarTest, TheWinningTilesPanelIsAsWideAsItsTilesAndGoesByItself) {
    tagTingHuCard winning;
    winning.count = 4;
    winning.tiles = {0x01, 0x04, 0x07, 0x31};
    // The second argument is the time shown in seconds: the panel is gone at 3.1 s without a call
    // to remove it. Its single child is the plate, 192 wide for four tiles.
    bar_->displayOtherHuCard(winning, 3);
    eng::Node* panel = bar_->getChildByTag(MJGamePlayDJManage::kWinningTag);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(panel->getChildren()[0]->getContentSize().width, 192);
    shoot();
    step(3.1f);
    EXPECT_EQ(bar_->getChildByTag(MJGamePlayDJManage::kWinningTag), nullptr);
}

TEST_F(PropsBarTest, TheCountingPanelFollowsItsResults) {
    // Zero draws means that no such tile is left: the panel then shows one plate, with neither
    // tile nor count.
    bar_->djSuanPaiResult(MSG_S_DJ_SuanPai{.chair = 0, .drawsToTile = 0, .tile = 0x05});
    auto* panel = bar_->getChildByTag<MJGamePlayDJSP>(MJGamePlayDJManage::kCountingTag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getChildrenCount(), 1u); // only the "none left" plate
    EXPECT_EQ(panel->getChildByTag(MJGamePlayDJSP::kGround)->describe(), "game_djts_4.png");

    bar_->clearSuanPaiResult();
    bar_->djSuanPaiResult(MSG_S_DJ_SuanPai{.chair = 0, .drawsToTile = 6, .tile = 0x05});
    // Clearing took the old panel away, so the pointer has to be fetched again. The results after
    // this one update the same panel, and the pointer stays good until clear().
    panel = bar_->getChildByTag<MJGamePlayDJSP>(MJGamePlayDJManage::kCountingTag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getChildByTag(MJGamePlayDJSP::kCount)->describe(), "6");
    bar_->djSuanPaiResult(MSG_S_DJ_SuanPai{.chair = 0, .drawsToTile = 4, .tile = 0x12});
    EXPECT_EQ(panel->getTile(), 0x12);
    EXPECT_EQ(panel->getChildByTag(MJGamePlayDJSP::kCount)->describe(), "4");
    // A drop to zero must strip the tile and the count from a panel that already shows them, not
    // just change the number.
    bar_->djSuanPaiResult(MSG_S_DJ_SuanPai{.chair = 0, .drawsToTile = 0, .tile = 0x12});
    EXPECT_EQ(panel->getChildrenCount(), 1u);
    // From the empty plate a count for the same tile builds the counting plate, the tile and the count again.
    bar_->djSuanPaiResult(MSG_S_DJ_SuanPai{.chair = 0, .drawsToTile = 3, .tile = 0x12});
    EXPECT_EQ(panel->getChildByTag(MJGamePlayDJSP::kGround)->describe(), "game_djts_2.png");
    ASSERT_NE(panel->getChildByTag(MJGamePlayDJSP::kTile), nullptr);
    EXPECT_EQ(panel->getChildByTag(MJGamePlayDJSP::kCount)->describe(), "3");
    bar_->clear();
    EXPECT_EQ(bar_->getChildByTag(MJGamePlayDJManage::kCountingTag), nullptr);
}

// Loads the same sheets but builds no bar: the x-ray and the eggs are nodes of their own that need
// only a scene.
class PropEffectsTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"game_props.plist", "game_info.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
};

TEST_F(PropEffectsTest, AnXRayLastsItsSecondsInPulsesAndAtLeastOne) {
    eng::RefPtr<MJGamePlayDJTS> xRay = MJGamePlayDJTS::create();
    scene_->addChild(xRay, 15);
    xRay->playerTSStart(1, 3);
    // Each part is tagged with its base plus the first argument of playerTSStart, so the effects
    // of both sides can be told apart.
    EXPECT_NE(xRay->getChildByTag(1 + MJGamePlayDJTS::kEyeTag), nullptr);
    EXPECT_NE(xRay->getChildByTag(1 + MJGamePlayDJTS::kLightTag), nullptr);
    step(0.5f);
    shoot();
    step(0.6f);
    EXPECT_EQ(xRay->getChildByTag(1 + MJGamePlayDJTS::kLightTag), nullptr); // the beam went after its sweep
    // The steps add up to 2.9 s here and 3.1 s after the next one, on either side of the third
    // pulse.
    step(1.8f);
    EXPECT_NE(xRay->getChildByTag(1 + MJGamePlayDJTS::kEyeTag), nullptr);
    step(0.2f); // the third pulse, at 3 s
    EXPECT_EQ(xRay->getChildByTag(1 + MJGamePlayDJTS::kEyeTag), nullptr);
    EXPECT_EQ(xRay->getChildrenCount(), 0u);

    // A length of 0 still runs to its first pulse: there at 0.9 s, gone at 1.1 s.
    xRay->playerTSStart(0, 0);
    step(0.9f);
    EXPECT_NE(xRay->getChildByTag(MJGamePlayDJTS::kEyeTag), nullptr);
    step(0.2f); // the first pulse ends the effect of 0 s
    EXPECT_EQ(xRay->getChildByTag(MJGamePlayDJTS::kEyeTag), nullptr);
    EXPECT_EQ(xRay->getChildByTag(MJGamePlayDJTS::kGlowTag), nullptr);
    xRay->removeFromParent();
}

TEST_F(PropEffectsTest, TheOpponentsEggsLandOnThreeSpotsInTurnAndEachShudders) {
    eng::RefPtr<MJGamePlayDJZD> eggs = MJGamePlayDJZD::create();
    scene_->addChild(eggs, 24);
    const eng::Vec2 centre{400, 225};
    // The fourth entry repeats the first, as the spots go round after three throws, while the tags
    // keep counting from kOpponentTagBase up to + 3.
    const eng::Vec2 spots[] = {centre + eng::Vec2{-100, 0}, centre + eng::Vec2{-250, -50}, centre + eng::Vec2{105, -75},
                               centre + eng::Vec2{-100, 0}};
    for (int n = 0; n < 4; ++n) {
        // The point passed for the opponent's egg is empty because the spots come from the effect
        // itself. My own egg flies to the point given, at factor 0.22 and without the shudder.
        eggs->playerZDStart(1, {});
        auto* egg = eggs->getChildByTag<MJGamePlayDJZDEffect>(MJGamePlayDJZD::kOpponentTagBase + n);
        ASSERT_NE(egg, nullptr) << n;
        EXPECT_EQ(egg->info().end, spots[n]) << n;
        EXPECT_TRUE(egg->info().pulse);
    }
    eggs->playerZDStart(0, {500, 400});
    auto* mine = eggs->getChildByTag<MJGamePlayDJZDEffect>(MJGamePlayDJZD::kMyTagBase);
    ASSERT_NE(mine, nullptr);
    EXPECT_FLOAT_EQ(mine->info().factor, 0.22f);
    EXPECT_FALSE(mine->info().pulse);
    step(0.6f);
    shoot();
    // All five eggs were thrown in the same frame, so at 2.6 s they are all gone.
    step(2.0f); // each egg goes 2.5 s after it was thrown
    EXPECT_EQ(eggs->getChildrenCount(), 0u);

    // Without the reset the fifth throw would take the second spot, as 4 modulo 3 is 1, and carry
    // the tag base + 4.
    eggs->clear(); // a new hand starts from the first spot
    eggs->playerZDStart(1, {});
    EXPECT_EQ(eggs->getChildByTag<MJGamePlayDJZDEffect>(MJGamePlayDJZD::kOpponentTagBase)->info().end, spots[0]);
    eggs->removeFromParent();
}

TEST_F(PropEffectsTest, AnEffectRemovedMidwayLeavesNoTimerOrAction) {
    // Counted before anything is created, so that timers belonging to the table itself don't upset
    // the comparison.
    const std::size_t timers = director().getScheduler().timerCount();
    {
        // The inner block drops the last references held here after the nodes have left the scene,
        // so removal and release are both covered.
        eng::RefPtr<MJGamePlayDJZD> eggs = MJGamePlayDJZD::create();
        eng::RefPtr<MJGamePlayDJTS> xRay = MJGamePlayDJTS::create();
        eng::RefPtr<MJGamePlayDJManage> bar = MJGamePlayDJManage::create();
        scene_->addChild(eggs);
        scene_->addChild(xRay);
        scene_->addChild(bar);
        bar->addDJInfo(GameDJConfig{.id = Prop::kXRay, .enabled = 1, .tt = 9, .cards = {1, 1}});
        bar->displayDJMenu(true);
        bar->addDJUsedTime(Prop::kXRay);
        bar->tsMenuSpaceStart();
        eggs->playerZDStart(1, {});
        xRay->playerTSStart(0, 5);
        // At 0.3 s all three are in full run: the egg has 2.5 s, the x-ray 5 and the cool-down 9.
        step(0.3f);
        eggs->removeFromParent();
        xRay->removeFromParent();
        bar->removeFromParent();
    }
    // Three seconds more give a leftover callback time to fire before the count is compared.
    step(3);
    EXPECT_EQ(director().getScheduler().timerCount(), timers);
}

} // namespace
} // namespace hall::mahjong
