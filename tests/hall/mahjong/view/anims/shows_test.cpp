// My claim show and the win animations on a built offline table: a claim's meld is revealed when its show ends or
// is cut short, a show of no operation leaves nothing, my win lays out the whole hand with its bursts, and the
// opponent's win takes my discard into its row.
#include <gtest/gtest.h>

#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJCardStand.h"
#include "mahjong/view/MJGameLayer.h"
#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJMyCard.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJOfflineNode.h"
#include "mahjong/view/anims/MJHuAnima.h"
#include "mahjong/view/anims/MJMyOpAnima.h"
#include "utils/audio/Audio.h"

namespace hall::mahjong {
namespace {

class ShowsTest : public testing::OfflineTableFixture {
protected:
    void SetUp() override {
        OfflineTableFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        MJGameLogic::getInstance()->getGameProgress()->clear();
        MJGameLogic::getInstance()->getStartSendCard()->clear();
        // No computer and no service deal behind the test's back.
        table_->removeChildByTag(TableTag::OfflineService);
        table_->removeChildByTag(TableTag::OfflinePlayer);
        table_->clearGamePlayData();
    }
    MJMyCardStand& stand() { return *table_->getMyCardLayer()->getMyStandCard(); }
    // The meld of the row shows its tiles (my hand leaves a new one hidden for the show).
    bool meldShown(int index) {
        MJCardStand* meld = stand().getStandCard(index);
        return meld && !meld->getChildren().empty() && meld->getChildren().front()->isVisible();
    }
    static MSG_S_OperateResult claim(std::int32_t operation, std::uint8_t tile) {
        MSG_S_OperateResult record;
        record.operation = operation;
        record.isPublic = true;
        record.tiles = {tile, tile, tile, 0};
        return record;
    }
    int rowTiles(const MJHuAnima& win) {
        int n = 0;
        while (win.getChildByTag(MJHuAnima::FirstTile + n)) ++n;
        return n;
    }
};

TEST_F(ShowsTest, AClaimShowRevealsTheNewMeldWhenItEndsOrIsCutShort) {
    MJMyOpAnima* show = table_->getMyOpAnima();
    ASSERT_NE(show, nullptr);
    struct Case {
        const char* name;
        std::int32_t cutBy; // -1: let it run
    };
    for (const Case& c : {Case{"runs out", -1}, Case{"a pass at once", 0}, Case{"a pass while drawn", 0}}) {
        SCOPED_TRACE(c.name);
        stand().clear();
        stand().addStand(StandType::kPeng, 0x07, false);
        show->start(claim(Op::kPeng, 0x07));
        table_->myOpResult(claim(Op::kPeng, 0x07)); // what the logic calls next; my hand adds nothing new here
        EXPECT_FALSE(meldShown(0));
        if (c.cutBy < 0) {
            step(0.6f);
            EXPECT_NE(show->getChildByTag(MJMyOpAnima::Meld), nullptr);
            EXPECT_FALSE(meldShown(0));
            step(1.5f);
        } else {
            if (std::string(c.name) == "a pass while drawn") step(0.6f);
            show->start(claim(c.cutBy, 0));
        }
        EXPECT_TRUE(meldShown(0));
        EXPECT_EQ(show->getChildrenCount(), 0u);
        EXPECT_FALSE(show->isClaimShowing());
    }
    // A record of no operation schedules nothing.
    show->start(claim(0, 0));
    EXPECT_EQ(show->getNumberOfRunningActions(), 0u);
}

TEST_F(ShowsTest, AnAddedGangIsShownOverItsPengWhereverItStands) {
    stand().clear();
    stand().addStand(StandType::kPeng, 0x03, true);
    stand().addStand(StandType::kPeng, 0x15, true);
    stand().standJiaGang(0x03, false); // what my hand does with the claim before the show draws it
    MJMyOpAnima* show = table_->getMyOpAnima();
    show->start(claim(Op::kGang, 0x03));
    step(0.6f);
    eng::Node* meld = show->getChildByTag(MJMyOpAnima::Meld);
    ASSERT_NE(meld, nullptr);
    EXPECT_EQ(show->convertToWorldSpace(meld->getPosition()), stand().convertToWorldSpace(stand().getStandPoint(0)));
    show->clear();
}

TEST_F(ShowsTest, MySelfDrawnWinLaysDownFourteenTilesWithFiveBursts) {
    MSG_S_GameEnd& end = MJGameLogic::getInstance()->getGameLogicData().lastEnd;
    end = {};
    end.winKind = 128;
    end.winningTile = 0x09;
    end.winnerHand.count = 13;
    const std::uint8_t tiles[] = {0x01, 0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x09, 0x09};
    std::copy(std::begin(tiles), std::end(tiles), end.winnerHand.tiles.begin());
    MJHuAnima* win = table_->getHuAnima();
    ASSERT_NE(win, nullptr);
    table_->huAnimStart(0);
    EXPECT_NE(win->getChildByTag(MJHuAnima::Veil), nullptr);
    EXPECT_NE(win->getChildByTag(MJHuAnima::DragonSun), nullptr);
    step(0.7f);
    // The drawn tile struck left from 18 px beyond the row.
    EXPECT_FLOAT_EQ(win->getChildByTag(MJHuAnima::FirstTile + 13)->getPositionX(), 30 + 52 * 13 + 18 + 20 - 38);
    step(1.3f);
    shoot();
    EXPECT_EQ(rowTiles(*win), 14);
    EXPECT_EQ(win->getShownTiles(), 14);
    EXPECT_FLOAT_EQ(win->getChildByTag(MJHuAnima::FirstTile + 13)->getPositionX(), 30 + 52 * 13);
    table_->clearGamePlayData();
    EXPECT_EQ(win->getChildrenCount(), 0u);
    EXPECT_EQ(win->getNumberOfRunningActions(), 0u);
}

TEST_F(ShowsTest, TheOpponentsWinOnMyDiscardTakesItIntoItsRowWithoutTheDragon) {
    MSG_S_GameEnd& end = MJGameLogic::getInstance()->getGameLogicData().lastEnd;
    end = {};
    end.winKind = 64;
    end.winningTile = 0x12;
    end.winnerHand.count = 4;
    end.winnerHand.tiles = {0x12, 0x13, 0x14, 0x12};
    MJGameThrowCard* desk = table_->getThrowCardOnDesk();
    desk->throwMyCardToDesk(0x12, {400, 40});
    MJGameLogic::getInstance()->getGameLogicData().addDiscardOnDesk(0, 0x12);
    step(1);
    ASSERT_EQ(desk->getDisplayCardNum(0), 1);
    MJHuAnima* win = table_->getHuAnima();
    table_->huAnimStart(1);
    EXPECT_EQ(win->getChildByTag(MJHuAnima::Veil), nullptr);
    EXPECT_EQ(win->getChildByTag(MJHuAnima::DragonSun), nullptr);
    EXPECT_EQ(desk->getDisplayCardNum(0), 0);
    step(2);
    shoot();
    EXPECT_EQ(win->getShownTiles(), 4);
    ASSERT_NE(win->getChildByTag(MJHuAnima::FirstTile + 4), nullptr);
    EXPECT_TRUE(win->getChildByTag(MJHuAnima::FirstTile + 4)->isVisible());
}

} // namespace
} // namespace hall::mahjong
