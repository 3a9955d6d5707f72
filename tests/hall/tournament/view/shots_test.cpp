// The tournament table as a player sees it, drawn: the seats, the grade panel and the centre panel in play, the
// match-start banner, the starting chips on their way, the fan summary and the drawn hand's banner. With
// HALL_TEST_SHOTS naming a folder every frame is kept there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hall/tournament/view/MatchTableFixture.h"
#include "tournament/view/info/MatchDeskInfo.h"
#include "tournament/view/seats/MatchUser.h"
#include "tournament/view/seats/MatchUserManage.h"

namespace hall::tournament::testing {
namespace {

class MatchTableShots : public MatchTableTest {
protected:
    // A table in a hand: both seated, the grade panel built, the plate beside the clock, my turn.
    void inAHand() {
        makeTable();
        seatBoth();
        table->matchEntry();
        step(0.5f); // the entry's shake
        logic->setGameStatus(MatchGameStatus::kPlaying);
        top(Msg::kStartChips, StartChips{.mine = 2000, .opponent = 2000}.write());
        table->getDeskInfo()->gamePlayingScene();
        table->infoChangePos();
        table->infoSetRemainCards(72);
        table->infoSetPlayerTime(0, 15);
        table->seatSetBanker(0);
        step();
    }
    eng::Vec2 head(int view) { return table->getUserManage()->getUserByViewID(view)->getHeadMiddlePos(); }
    // Something else is drawn at the pixel than in the frame the colour was read from.
    static ::testing::AssertionResult changed(const eng::Color4B& before, const eng::Color4B& now) {
        const int difference = std::abs(before.r - now.r) + std::abs(before.g - now.g) + std::abs(before.b - now.b);
        if (difference > 60) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << now << " is still " << before;
    }
};

TEST_F(MatchTableShots, TheTableInAHand) {
    inAHand();
    shoot();
    EXPECT_TRUE(lit(int(head(0).x), int(head(0).y))) << "my head";
    EXPECT_TRUE(lit(int(head(1).x), int(head(1).y))) << "the opponent's head";
    const eng::Color4B title = pixel(60, 345);
    EXPECT_GT(title.r, title.g + 60) << "the grade panel's red title: " << title;
}

TEST_F(MatchTableShots, TheBannersOfAHand) {
    inAHand();
    shoot();
    const eng::Size visible = director().getVisibleSize();
    const eng::Vec2 middle{visible.width / 2 - 60, visible.height / 2 + 30}, chips{head(0).x, head(0).y - 30};
    const eng::Color4B middleBefore = pixel(int(middle.x), int(middle.y));
    const eng::Color4B chipsBefore = pixel(int(chips.x), int(chips.y));
    table->tipMatchStart();
    step(0.5f);
    shoot();
    EXPECT_TRUE(changed(middleBefore, pixel(int(middle.x), int(middle.y)))) << "the start banner";
    step(2.2f);

    table->startChipsShow();
    step(0.3f);
    shoot();
    EXPECT_TRUE(changed(chipsBefore, pixel(int(chips.x), int(chips.y)))) << "my bag of chips";
    step(1.8f);

    top(Msg::kMatchResult, MatchResult::make(false, 0, 0, 3).write());
    logic->getGameLogicData().lastEnd.fanType = 34;
    table->tipFanSummary();
    step(0.3f);
    shoot();
    EXPECT_TRUE(changed(middleBefore, pixel(int(middle.x), int(middle.y)))) << "the fan summary";
    step(2.4f);

    table->playTipDrawnHand();
    step(0.8f);
    shoot();
    EXPECT_TRUE(changed(middleBefore, pixel(int(middle.x), int(middle.y)))) << "the drawn hand's band";
}

} // namespace
} // namespace hall::tournament::testing
