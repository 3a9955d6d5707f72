// The two-player table's discard area and table layer, on the offscreen surface with the built pictures: where the
// discards lie and how a claim closes a row up, what the back key does with a dialog and with pop-ups open, the
// offline table's first hand waiting for my ready, and an offer taking the counting prop's result away.
#include <gtest/gtest.h>

#include "app/data/UserData.h"
#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJDeskMenu.h"
#include "mahjong/view/MJGameLayer.h"
#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJMyCardOprate.h"
#include "mahjong/view/props/MJGamePlayDJManage.h"
#include "mahjong/view/seats/MJGameWait.h"
#include "utils/audio/Audio.h"

namespace hall::mahjong {
namespace {

using TableTest = testing::TableFixture;

TEST_F(TableTest, DiscardsFillTwoRowsAndCloseUpWhenAClaimTakesOne) {
    eng::RefPtr<MJGameThrowCard> desk = MJGameThrowCard::create();
    desk->setGameLogic(logic_.get());
    scene_->addChild(desk);
    // The tenth discard of each player starts its second row.
    EXPECT_EQ(desk->getNextCardPoint(0, 0), eng::Vec2(280, 171));
    EXPECT_EQ(desk->getNextCardPoint(0, 9), eng::Vec2(295, 133));
    EXPECT_EQ(desk->getNextCardPoint(1, 9), eng::Vec2(505, 349));
    EXPECT_EQ(desk->getNextCardPoint(1, 3), eng::Vec2(520 - 93, 311));

    // Four of my discards are shown; the model agrees, then a claim takes the third.
    MJGameLogicData& data = logic_->getGameLogicData();
    const std::uint8_t tiles[] = {0x01, 0x05, 0x07, 0x12};
    for (std::uint8_t tile : tiles) {
        desk->throwMyCardToDesk(tile, {400, 40});
        data.addDiscardOnDesk(0, tile);
    }
    step(1);
    EXPECT_EQ(desk->checkPlayerOutCard(0), 1);
    EXPECT_TRUE(desk->getChildByTag(static_cast<int>(MJGameThrowCard::Tag::Arrow))->isVisible());
    EXPECT_NE(desk->getPlayerOpCard(0, Op::kPeng, {0x07, 0x07, 0x07, 0}), nullptr);
    data.discards[0][2].taken = true;
    desk->deleteOperateCard(0, Op::kPeng);
    EXPECT_EQ(desk->getDisplayCardNum(0), 3);
    EXPECT_EQ(desk->getChildByTag(22), nullptr);
    EXPECT_EQ(desk->getChildByTag<MJCardOnDesk>(23)->getFinalPosition(), desk->getNextCardPoint(0, 2));
    EXPECT_FALSE(desk->getChildByTag(static_cast<int>(MJGameThrowCard::Tag::Arrow))->isVisible());

    // A discard the model holds but the desk does not show yet.
    data.addDiscardOnDesk(0, 0x09);
    EXPECT_EQ(desk->checkPlayerOutCard(0), 0);
    shoot();
}

TEST_F(TableTest, TheBackKeyClosesWhatIsOpenBeforeItOffersToLeave) {
    GameData::getInstance()->setOffLine(true);
    eng::RefPtr<MJGameLayer> table = MJGameLayer::create();
    scene_->addChild(table);
    step(0.1f);
    table->onKeyReleased(eng::KeyCode::Back); // before the table is built: ignored
    EXPECT_EQ(table->getChildByTag(TableTag::Dialog), nullptr);
    step(0.5f);
    ASSERT_TRUE(table->getInitFinish());

    // A dialog the key may not close stays, and nothing else happens.
    table->displayDialog("a", nullptr, false);
    table->onKeyReleased(eng::KeyCode::Back);
    EXPECT_NE(table->getChildByTag(TableTag::Dialog), nullptr);
    table->dialogDismiss();
    step();

    // Two pop-ups go at once, without the confirmation.
    for (TableTag tag : {TableTag::Shop, TableTag::Profile}) {
        table->addChild(eng::Node::create(), 30, static_cast<int>(tag));
        table->pushGameLayer(static_cast<int>(tag));
    }
    table->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(table->getChildByTag(TableTag::Shop), nullptr);
    EXPECT_EQ(table->getChildByTag(TableTag::Profile), nullptr);
    EXPECT_EQ(table->getChildByTag(TableTag::Dialog), nullptr);

    // Then the leave confirmation, which the key closes again.
    table->onKeyReleased(eng::KeyCode::Back);
    EXPECT_NE(table->getChildByTag(TableTag::Dialog), nullptr);
    shoot();
    table->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(table->getChildByTag(TableTag::Dialog), nullptr);
    table->removeFromParent();
    GameData::getInstance()->setOffLine(false);
    // The table's sounds load on a worker of their own: let it finish while the resources are still there.
    waitForSoundPreload();
}

// The offline table, logged in.
class OfflineTableTest : public testing::OfflineTableFixture {
protected:
    void SetUp() override {
        OfflineTableFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        step(1.4f); // the service logs both seats in a second after the table is built
    }
};

TEST_F(OfflineTableTest, TheFirstHandWaitsForMyReady) {
    MJGameWait& wait = *table_->getMJGameWait();
    eng::Node* menu = wait.getChildByTag(MJGameWait::kMenu);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_EQ(menu->getChildren().front()->describe(), MJGameWait::kReadyButton);
    shoot();
    step(3.0f);
    MJGameLogic& logic = *table_->getGameLogic();
    EXPECT_EQ(logic.getGameStatus(), kWaiting);
    EXPECT_EQ(logic.getGameLogicData().handCount[0], 0);
    tap(*menu->getChildren().front());
    EXPECT_EQ(wait.getChildByTag(MJGameWait::kMenu), nullptr);
    step(1.5f); // the deal follows a second after the ready
    EXPECT_EQ(logic.getGameStatus(), kPlaying);
}

TEST_F(OfflineTableTest, AnOfferTakesTheCountingResultAway) {
    MJGamePlayDJManage& bar = *table_->getMJGamePlayDJManage();
    MJMyCardOprate& panel = *table_->getMyCardLayer()->getMyCardOperate();
    bar.djSuanPaiResult(MSG_S_DJ_SuanPai{.chair = 0, .drawsToTile = 6, .tile = 0x05});
    panel.setOpAction(0); // nothing offered: the result stays
    EXPECT_NE(bar.getChildByTag(MJGamePlayDJManage::kCountingTag), nullptr);
    panel.setOpAction(Op::kPeng);
    EXPECT_EQ(bar.getChildByTag(MJGamePlayDJManage::kCountingTag), nullptr);
}

struct MenuCase {
    const char* name;
    bool offline;
    bool restricted;
    bool wealthOn; // the logic enabled the God-of-Wealth button
    std::vector<std::string> shown;
};

TEST_F(TableTest, TheDeskMenuShowsTheButtonsOfItsTableAndDisplayMode) {
    const MenuCase cases[] = {
        {"offline", true, false, false, {"game_bt_back_1.png", "game_bt_onlinegame.png"}},
        {"offline, restricted", true, true, false, {"game_bt_back_1.png"}},
        {"online, before the logic enables the draw",
         false,
         false,
         false,
         {"game_bt_back_1.png", "game_bt_hqjb_1.png"}},
        {"online, the draw enabled",
         false,
         false,
         true,
         {"game_bt_back_1.png", "game_bt_hqjb_1.png", "game_bt_cs1.png"}},
        {"online, restricted, the draw enabled", false, true, true, {"game_bt_back_1.png", "game_bt_hqjb_1.png"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::getInstance()->setOffLine(c.offline);
        UserData::getInstance()->setisCheck(c.restricted);
        eng::RefPtr<MJDeskMenu> menu = MJDeskMenu::create();
        scene_->addChild(menu);
        menu->changeCSBtnState(c.wealthOn);
        std::vector<std::string> shown;
        for (const auto& item : menu->getChildByTag(MJDeskMenu::Tag::Menu)->getChildren())
            if (item->isVisible()) shown.push_back(item->describe());
        EXPECT_EQ(shown, c.shown);
        menu->removeFromParent();
    }
    GameData::getInstance()->setOffLine(false);
    UserData::getInstance()->setisCheck(true);
}

} // namespace
} // namespace hall::mahjong
