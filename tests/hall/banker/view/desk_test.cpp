// The banker table's furniture on its real layer and logic: the phase plates and the mid-round tip, the clock in
// and out of the betting phase, the banker buttons by my banker status, the touch area over the banker's seat, the
// banners' sounds and ends, and the big winner only for a player.
#include "../scene/BankerLayerFixture.h"

#include <eng/text/AtlasLabel.h>

#include "banker/view/desk/TTDeskInfo.h"
#include "banker/view/desk/TTDeskMenu.h"
#include "banker/view/desk/TTPlayBigWinner.h"
#include "banker/view/desk/TTPlayStatisticTip.h"
#include "banker/view/desk/TTPlayStatusTip.h"
#include "table/TableDialogHooks.h"

namespace hall::banker::testing {
namespace {

using MenuTag = TTDeskMenu::Tag;

class BankerDeskTest : public BankerLayerTest {
protected:
    TTDeskInfo& desk() const { return *layer()->getDeskInfo(); }
    TTDeskMenu& menu() const { return *layer()->getDeskMenu(); }
    std::string plate() const {
        eng::Node* shown = desk().statusPlate();
        return shown ? shown->describe() : "none";
    }
    bool shows(MenuTag tag) const {
        eng::MenuItem* item = menu().item(tag);
        return item && item->isVisible();
    }
    // A deal record with the banker `bankerId`.
    void deal(std::int32_t bankerId, std::int32_t left = 10) {
        MSG_SC_TTZ_FaPai r;
        r.phase = 1;
        r.totalSeconds = 10;
        r.leftSeconds = left;
        r.round = 2;
        r.banker = player(bankerId, 10000000, "庄家");
        r.dice = {3, 4};
        r.diceHand = 1;
        r.tiles = {1, 2, 3, 4, 5, 6, 7, 8};
        send(Msg::kFaPai, r);
    }
};

TEST_F(BankerDeskTest, ThePhasePlateFollowsThePhaseAndWaitingShowsTheWaitingPlate) {
    startedTable();
    logIn();
    const std::tuple<std::int32_t, bool, const char*> cases[] = {
        {1, false, "ttz_status_1.png"}, {2, false, "ttz_status_2.png"}, {3, false, "ttz_status_3.png"},
        {5, false, "ttz_status_4.png"}, {0, false, "ttz_status_4.png"}, {3, true, "ttz_status_4.png"},
    };
    for (const auto& [phase, waiting, picture] : cases) {
        desk().setGameStatusTime(phase, 12, waiting);
        EXPECT_EQ(plate(), picture) << phase << " " << waiting;
    }
    desk().clear();
    EXPECT_EQ(plate(), "none");
    EXPECT_EQ(desk().clock()->remaining(), 0);
}

TEST_F(BankerDeskTest, AMidRoundEntryShowsItsTipInTheMiddleWithTheClockBesideItUntilTheNextPhase) {
    startedTable();
    logIn();
    deal(7, 6); // a deal record past its first second: I came in while the hands were dealt
    EXPECT_EQ(plate(), "ttz_status_5.png");
    EXPECT_EQ(desk().statusPlate()->getPosition(), eng::Vec2(452, 225));
    EXPECT_TRUE(desk().getMiddleTip());
    EXPECT_EQ(desk().clock()->getPosition(), eng::Vec2(480, 195));
    betting(20);
    EXPECT_FALSE(desk().getMiddleTip());
    step(0.2f);
    EXPECT_EQ(desk().clock()->getPosition(), eng::Vec2(210, 275));
    EXPECT_EQ(plate(), "ttz_status_2.png");
    // In the betting phase a plate that is neither the deal's nor the opening's shows nothing new.
    desk().setEntryMiddleTip();
    EXPECT_EQ(plate(), "ttz_status_2.png");
    EXPECT_FALSE(desk().getMiddleTip());
}

TEST_F(BankerDeskTest, TheClockWarnsInTheBettingPhaseOnlyAndNotFromTheDeal) {
    startedTable();
    logIn();
    deal(7, 3);
    step(3.5f);
    EXPECT_EQ(std::count(played.begin(), played.end(), "ttz_time_run"), 0);
    EXPECT_EQ(std::count(played.begin(), played.end(), "ttz_time_out"), 0);
    betting(3);
    step(3.5f);
    EXPECT_EQ(std::count(played.begin(), played.end(), "ttz_time_run"), 2);
    EXPECT_EQ(std::count(played.begin(), played.end(), "ttz_time_out"), 1);
}

TEST_F(BankerDeskTest, TheBankerButtonFollowsMyStatusAndCarriesMyPlace) {
    startedTable();
    logIn(500000);
    EXPECT_TRUE(shows(MenuTag::Apply));
    EXPECT_FALSE(shows(MenuTag::Queued));
    EXPECT_FALSE(shows(MenuTag::Banker));
    // Queued: the place stands on the button, and a place of 0 shows as such.
    send(Msg::kSZResult, MSG_SC_TTZ_SZResult{.userId = kTableMe, .kind = 0, .detail = 3});
    layer()->dialogDismiss();
    EXPECT_TRUE(shows(MenuTag::Queued));
    EXPECT_FALSE(shows(MenuTag::Apply));
    auto* place = menu().item(MenuTag::Queued)->getChildByTag<eng::AtlasLabel>(static_cast<int>(MenuTag::QueuePlace));
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getText(), "3");
    logic().getGameLogicData().setMySZPM(0);
    menu().refreashSZMenuStatus();
    EXPECT_EQ(place->getText(), "0");
    // The round's banker.
    deal(kTableMe);
    EXPECT_TRUE(shows(MenuTag::Banker));
    EXPECT_FALSE(shows(MenuTag::Queued));
    EXPECT_FALSE(shows(MenuTag::Apply));
    shoot();
}

TEST_F(BankerDeskTest, TheBankerSeatOpensTheQueueForTheSystemAndTheProfileForAPlayer) {
    const table::TableDialogHooks saved = table::tableDialogHooks();
    std::vector<int> profiles;
    table::tableDialogHooks().profile = [&](int userId, const table::TableDialogHooks::Close&) {
        profiles.push_back(userId);
        return eng::Node::create();
    };
    startedTable();
    logIn();
    eng::MenuItem* area = menu().item(MenuTag::BankerArea);
    ASSERT_NE(area, nullptr);
    menu().menuCallBack(area); // nobody banks yet
    EXPECT_EQ(child(Tag::Queue), nullptr);
    EXPECT_TRUE(profiles.empty());
    deal(7);
    menu().menuCallBack(area);
    EXPECT_NE(child(Tag::Queue), nullptr);
    layer()->cleanGamePopLayer();
    deal(8002);
    menu().menuCallBack(area);
    EXPECT_EQ(profiles, (std::vector<int>{8002}));
    EXPECT_EQ(child(Tag::Queue), nullptr);
    table::tableDialogHooks() = saved;
}

TEST_F(BankerDeskTest, TheBankerBannersRingAsTheRoundWentForMeAndGoAway) {
    startedTable();
    logIn();
    deal(7);
    TTPlayStatisticTip& banner = *layer()->getPlayStatisticTip();
    banner.ZJTP_Tip();
    EXPECT_EQ(played.back(), "ttz_tstp_win") << "the banker pays me";
    step(0.2f);
    EXPECT_EQ(std::count(played.begin(), played.end(), "ttz_tstp_chop"), 1);
    step(0.3f);
    EXPECT_EQ(std::count(played.begin(), played.end(), "ttz_tstp_chop"), 2);
    shoot();
    step(1.5f);
    EXPECT_EQ(banner.getChildByTag(static_cast<int>(TTPlayStatisticTip::Tag::Title)), nullptr);
    banner.ZJTS_Tip();
    EXPECT_EQ(played.back(), "ttz_tstp_lost");
    step(0.3f);
    shoot();
    step(1.4f);
    EXPECT_EQ(banner.getChildrenCount(), 0u);
    // As the banker the same banners ring the other way round.
    deal(kTableMe);
    banner.ZJTS_Tip();
    EXPECT_EQ(played.back(), "ttz_tstp_win");
}

TEST_F(BankerDeskTest, TheBettingBannerLightsTheAreasAsItLeaves) {
    startedTable();
    logIn();
    betting(20);
    // Betting opened at its first second with the deal seen: the banner, and as it leaves the areas light.
    TTPlayStatusTip& tip = *layer()->getPlayStatusTip();
    tip.xzStartTip();
    EXPECT_TRUE(tip.showing());
    shoot();
    step(2.4f);
    EXPECT_FALSE(tip.showing());
    tip.xzStopTip();
    EXPECT_EQ(played.back(), "ttz_xz_tip_3");
    step(2.6f);
    EXPECT_FALSE(tip.showing());
}

TEST_F(BankerDeskTest, TheBigWinnerIsShownForAPlayerAndNeverForTheSystem) {
    startedTable();
    logIn();
    TTPlayBigWinner& winner = *layer()->getPlayBigWinner();
    for (std::int32_t id : {0, 100}) {
        MSG_SC_TTZ_KaiPai r;
        r.phase = 3;
        r.totalSeconds = r.leftSeconds = 15;
        r.banker = player(7);
        r.bigWinner = player(id, 900000, "系统");
        send(Msg::kKaiPai, r);
        layer()->bigWinnerDisplay();
        EXPECT_EQ(winner.getChildrenCount(), 0u) << id;
    }
    MSG_SC_TTZ_KaiPai r;
    r.phase = 3;
    r.totalSeconds = r.leftSeconds = 15;
    r.banker = player(7);
    r.bigWinner = player(101, 1357800, "赢家");
    send(Msg::kKaiPai, r);
    layer()->bigWinnerDisplay();
    EXPECT_NE(hall::testing::findShown(&winner, "赢家"), nullptr);
    step(0.4f);
    EXPECT_NE(hall::testing::findShown(&winner, "1357800"), nullptr);
    shoot();
}

} // namespace
} // namespace hall::banker::testing
