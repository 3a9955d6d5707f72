// The chat drawer on each built betting table: under the table's tag and z-order, the players tab's requests, the
// players list the server sends listed, and the red packet's request or refusal by the table's rules.
#include "chat/bets/panel/BettingChatPanel.h"
#include "chat/bets/panel/OlderChatPanel.h"
#include "dice/protocol/MessageIds.h"
#include "dice/scene/YBaoScene.h"
#include "hall/banker/scene/BankerLayerFixture.h"
#include "hall/support/AreaLayerFixture.h"
#include "wheel/protocol/MessageIds.h"
#include "wheel/scene/BenzScene.h"

namespace hall::chat::testing {
namespace {

using PanelTag = ChatPanel::Tag;

// The drawer slid out on its players tab.
void openPlayers(BettingChatPanel& drawer, const std::function<void(float)>& step) {
    // The view tag PhraseTab stands for the players tab on this drawer. The first step outlasts
    // the slide by 0.2 s, because presses made mid-slide are ignored, and the short extra frame
    // lets whatever the slide's end sets off take place before a test looks.
    drawer.clickMenuBack(PanelTag::PhraseTab);
    step(ChatPanel::kSlideSeconds + 0.2f);
    step(0.05f);
}

class BankerDrawer : public banker::testing::BankerLayerTest {
protected:
    // The cast gives null both when the table has no drawer and when it holds another kind of
    // panel, so a test asserts on it before use.
    BettingChatPanel* drawer() const { return dynamic_cast<BettingChatPanel*>(layer()->getNewChatLayer()); }
};

TEST_F(BankerDrawer, TheDrawerAsksForThePlayersOnceListsThemAndSendsAFreeRedPacket) {
    startedTable();
    logIn();
    ASSERT_NE(drawer(), nullptr);
    EXPECT_NE(dynamic_cast<TTNewChatLayer*>(drawer()), nullptr);
    // The z-order is compared with the table's own enum, so moving the drawer among the table's
    // layers means changing the enum and not this test.
    EXPECT_EQ(drawer()->getLocalZOrder(), static_cast<int>(banker::TTZGameLayer::Z::ChatPanel));
    openPlayers(*drawer(), [this](float s) { step(s); });
    EXPECT_EQ(sentOf(banker::Msg::kRoomOnline), 1u);
    EXPECT_EQ(sentOf(banker::Msg::kRoomPlayers), 1u);
    // This message brings ids, gold and names but no VIP levels. The drawer holds the rows back
    // until the second message, so a list checked between the two is still empty.
    receive(banker::Msg::kRoomPlayers, banker::writeUserList(std::vector<banker::UserTTZData>{
                                           banker::testing::user(8001, 250000, "小青"),
                                           banker::testing::user(banker::testing::kTableMe, 50000, "我")}));
    EXPECT_TRUE(drawer()->listedPlayers().empty()); // listed when the VIP levels follow
    // Levels are given for 8001 alone, yet both players are listed afterwards: a player left out
    // of this message keeps a row.
    receive(banker::Msg::kRoomPlayersEx, banker::MSG_SC_TTZ_PlayerEx{.userId = 8001, .vipLevel = 3}.write());
    step();
    ASSERT_EQ(drawer()->listedPlayers().size(), 2u);
    EXPECT_EQ(drawer()->listedPlayers()[0].vipLv, 3);
    // Gold is shown in units of 万, which is 10000, so 250000 reads 25万.
    EXPECT_TRUE(hall::testing::findShown(drawer()->part(PanelTag::PhraseList), "25万"));
    // The room gives no share per player: on this table such a packet costs nothing and goes.
    drawer()->sendRedPacket();
    EXPECT_EQ(sentOf(banker::Msg::kFHB), 1u);
}

TEST_F(BankerDrawer, TheOlderPanelSendsThroughTheTablesMessagesAndLetsTheTableForgetIt) {
    startedTable();
    logIn();
    banker::MSG_SC_TTZ_RoomConfig config;
    // Both switches are opened because the test sends one message of each sort, a phrase and a
    // typed text, and expects each to reach the server.
    config.quickChatOpen = config.typedChatOpen = true;
    config.chips = {100, 500, 1000, 5000, 10000};
    send(banker::Msg::kRoomConfig, config);
    // The counted reference keeps the panel alive after it leaves the layer. Without it the
    // getParent call at the end could read a destroyed object.
    eng::RefPtr<OlderChatPanel> older = layer()->createOlderChatLayer();
    ASSERT_NE(older, nullptr);
    layer()->addChild(older, static_cast<int>(banker::TTZGameLayer::Z::ChatPanel) + 1, 17);
    older->sendPhrase(0);
    older->sendText("你好");
    EXPECT_EQ(sentOf(banker::Msg::kQuickChat), 1u);
    EXPECT_EQ(sentOf(banker::Msg::kTypedChat), 1u);
    // The panel takes itself off the table after sending, but not necessarily within the call, so
    // time has to pass before its parent is checked.
    step(0.2f);
    EXPECT_EQ(older->getParent(), nullptr);
}

class WheelDrawer : public hall::testing::AreaLayerTest<wheel::BenzScene, wheel::BenzLayer, GameScreen::Wheel> {
protected:
    std::unique_ptr<wheel::BenzLogic> makeLogic(wheel::WheelTableView& view, bets::RoomSetup setup) override {
        return std::make_unique<wheel::BenzLogic>(view, std::move(setup));
    }
};
class DiceDrawer : public hall::testing::AreaLayerTest<dice::YBaoScene, dice::YBaoLayer, GameScreen::Dice> {
protected:
    std::unique_ptr<dice::YBaoLogic> makeLogic(dice::DiceTableView& view, bets::RoomSetup setup) override {
        // The callback answers 0 whatever it is asked, so the logic gets the same answer on every
        // run.
        return std::make_unique<dice::YBaoLogic>(view, std::move(setup), [](std::uint32_t) { return 0u; });
    }
};

wheel::BZBMUserData wheelPlayer(std::int32_t id, std::int64_t gold, std::string name) {
    wheel::BZBMUserData p;
    p.userId = id, p.gold = gold, p.nickname = std::move(name);
    return p;
}
dice::BZWUserData dicePlayer(std::int32_t id, std::int64_t gold, std::string name) {
    dice::BZWUserData p;
    p.userId = id, p.gold = gold, p.nickname = std::move(name);
    return p;
}

TEST_F(WheelDrawer, TheDrawerAsksForThePlayersOnEveryPressAndRefusesARoomWithoutAShare) {
    startedTable();
    using Msg = wheel::Msg;
    // The login comes in two messages, the player's own data first and the finish after it, and
    // the drawer is only looked up once both are in.
    send(Msg::kLoginSuccess, wheel::MSG_SC_BZBM_UserGameInfo{.userId = hall::testing::kTableMe, .gold = 50000});
    send(Msg::kLoginFinish, wheel::MSG_SC_BZBM_LoginFinish{77});
    auto* drawer = dynamic_cast<BettingChatPanel*>(layer()->getChatLayer());
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->getTag(), static_cast<int>(wheel::BenzLayer::Tag::ChatPanel));
    openPlayers(*drawer, [this](float s) { step(s); });
    EXPECT_EQ(sentOf(Msg::kRoomOnline), 1u);
    EXPECT_EQ(sentOf(Msg::kRoomPlayers), 1u);
    receive(Msg::kRoomPlayers, wheel::writeUserList({wheelPlayer(8001, 1234567, "老王")}));
    step();
    ASSERT_EQ(drawer->listedPlayers().size(), 1u);
    // 1234567 is 123.4567 times 10000, and the row shows 123万 without the fraction.
    EXPECT_TRUE(hall::testing::findShown(drawer->part(PanelTag::PhraseList), "123万"));
    drawer->sendRedPacket();
    // No share per player was configured here either, but where the banker table lets such a
    // packet go, this one sends nothing and gives the reason in a toast.
    EXPECT_EQ(sentOf(Msg::kFHB), 0u);
    EXPECT_EQ(toastText(), textFor("ttz_fhb_forbid_tip"));
}

TEST_F(DiceDrawer, TheDrawerListsTheRoomsPlayersAndSendsARedPacketThePlayersCanAfford) {
    startedTable();
    using Msg = dice::Msg;
    send(Msg::kLoginSuccess, dice::MSG_SC_YBao_UserGameInfo{.userId = hall::testing::kTableMe, .gold = 50000});
    send(Msg::kLoginFinish, bets::WordAt<0>{77});
    dice::MSG_GC_YBao_GameRoomOtherCfg config;
    // The 50000 gold from the login is above the minimum of 10000 and also covers 100 for each of
    // the two players listed below, so neither rule stands in the way.
    config.chat.redPacketGold = 100;
    config.chat.redPacketMinGold = 10000;
    send(Msg::kRoomConfig, config);
    YBaoChatLayer* drawer = layer()->getYBaoChatLayer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->getLocalZOrder(), static_cast<int>(dice::YBaoLayer::Z::ChatPanel));
    openPlayers(*drawer, [this](float s) { step(s); });
    EXPECT_EQ(sentOf(Msg::kRoomOnline), 1u);
    EXPECT_EQ(sentOf(Msg::kRoomPlayers), 1u);
    receive(Msg::kRoomPlayers,
            dice::writeUserList({dicePlayer(8001, 300, "糖糖"), dicePlayer(hall::testing::kTableMe, 50000, "我")}));
    step();
    // One message is enough to list both players here, while the banker table waits for a second
    // one with the VIP levels.
    ASSERT_EQ(drawer->listedPlayers().size(), 2u);
    drawer->sendRedPacket();
    EXPECT_EQ(sentOf(Msg::kFHB), 1u);
}

} // namespace
} // namespace hall::chat::testing
