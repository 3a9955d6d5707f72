// The lobby root over a whole lobby: what every entry asks for, the layer stack, the back key's nine steps, the
// invitations, the top list and the gold-short prompt.
#include "LobbyRootFixture.h"

#include "app/config/Settings.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/bars/LobbyInfoLayer.h"
#include "lobby/bars/LobbyMenuLayer.h"
#include "lobby/root/LobbyRules.h"
#include "lobby/root/QuitLayer.h"
#include "net/records/lobby/LobbyStatus.h"

#include <eng/text/BitmapLabel.h>

#include <algorithm>

namespace hall {
namespace {

using ::testing::ElementsAre;

class LobbyRoot : public testing::LobbyRootTest {};

bool contains(const std::vector<std::string>& list, const std::string& what) {
    return std::find(list.begin(), list.end(), what) != list.end();
}

TEST_F(LobbyRoot, EveryEntryAsksForAssetsAndTopListButOnlyTheFirstForTheSession) {
    // The fixture clears this flag in SetUp, so a test that wants the session request has to set
    // it before building the lobby.
    user().setFirstLobby(true);
    buildLobby(0.1f);
    // sentTypes empties the record as it reads, so the second call below sees the requests of the
    // second entry alone.
    std::vector<std::string> first = sentTypes();
    EXPECT_TRUE(contains(first, "initSessionReq"));
    EXPECT_TRUE(contains(first, "getUserAssetsReq"));
    EXPECT_TRUE(contains(first, "getTopListReq"));
    // The first entry clears the flag by itself. That is why the second build, with no change to
    // the flag here, sends no initSessionReq.
    EXPECT_FALSE(user().getFirstLobby());

    scene_->removeAllChildren();
    step();
    buildLobby(0.1f);
    std::vector<std::string> again = sentTypes();
    EXPECT_FALSE(contains(again, "initSessionReq"));
    EXPECT_TRUE(contains(again, "getUserAssetsReq"));
    EXPECT_TRUE(contains(again, "getTopListReq"));
}

TEST_F(LobbyRoot, TheLobbyIsTheLivePlayerDataLayerUntilItGoes) {
    buildLobby(0.1f);
    EXPECT_EQ(user().getLobbyLayer(), lobby_.get());
    // A second lobby built before the first goes (as the navigator does) keeps the link when the first goes.
    eng::RefPtr<eng::Scene> next = LobbyLayer::createScene();
    // A plain pointer adds no reference, so the scene in next is what keeps the second lobby
    // alive.
    auto* second = dynamic_cast<LobbyLayer*>(next->getChildren().front().get());
    scene_->removeAllChildren();
    // The fixture's reference has to be given up too. Otherwise the first lobby would outlive its
    // removal from the scene and its going would not be tested.
    lobby_ = nullptr;
    step();
    EXPECT_EQ(user().getLobbyLayer(), second);
    // Dropping the scene takes the second lobby with it, and the player data must then hold no
    // pointer to a dead layer.
    next = nullptr;
    EXPECT_EQ(user().getLobbyLayer(), nullptr);
}

TEST_F(LobbyRoot, TheBackKeysRemovalOfADialogShowsTheBalanceItLeft) {
    buildLobby(0.1f);
    user().setGold(128000);
    user().setGem(36);
    // This puts the old balance, 128000 gold and 36 gems, on the bar, so the later check cannot
    // pass on text that was right from the start.
    lobby_->renewUserInfo();
    lobby_->enterSettingLayer();
    // What a purchase in the dialog sets, the payment push for one.
    user().setGold(178000);
    user().setGem(96);
    EXPECT_EQ(lobby_->backKey(), LobbyLayer::BackStep::LayerStack);
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Setting), nullptr);
    using Info = LobbyInfoLayer;
    auto* gems = dynamic_cast<eng::BitmapLabel*>(at(lobby_->infoBar(), Info::kTagGemPlate, Info::kTagGemText));
    auto* gold = dynamic_cast<eng::BitmapLabel*>(at(lobby_->infoBar(), Info::kTagGoldPlate, Info::kTagGoldText));
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gems->getText(), "96");
    // The expected text comes from the same formatter as the player's other amounts, so the check
    // is on the value and not on how it is shortened.
    EXPECT_EQ(gold->getText(), UserData::getFormatDisplayByWanOrYi(178000, true));
}

TEST_F(LobbyRoot, TheGameEntryRewardShowsItsGoldOnTheInfoBar) {
    buildLobby(0.1f);
    user().setGold(128000);
    lobby_->renewUserInfo();
    user().hiddenTaskPush.hasReward = true;
    user().hiddenTaskPush.goldNum = 2000;
    ASSERT_NE(lobby_->menuBar(), nullptr);
    lobby_->menuBar()->submitHiddenTask();
    // The answer gives the new total as a string, 128000 + 2000 = 130000. The bar has to show that
    // total without a call to renewUserInfo from the test.
    deliver("submitHiddenTaskRsp", R"({"type":"submitHiddenTaskRsp","succ":0,"gold":"130000"})");
    auto* gold = dynamic_cast<eng::BitmapLabel*>(
        at(lobby_->infoBar(), LobbyInfoLayer::kTagGoldPlate, LobbyInfoLayer::kTagGoldText));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getText(), UserData::getFormatDisplayByWanOrYi(130000, true));
}

TEST_F(LobbyRoot, PopLeavesTheStackUnlessTheTagIsOnTop) {
    buildLobby(0.1f);
    // Bare tags are enough here, as popLayerStack is tried on the stack alone with no dialogs
    // open.
    lobby_->pushLayerStack(2003);
    lobby_->pushLayerStack(2007);
    // 2003 lies under 2007, so this pop must change nothing. Taking off the top instead would lose
    // the tag of a dialog that is still open.
    lobby_->popLayerStack(2003);
    EXPECT_THAT(lobby_->layerStack(), ElementsAre(2003, 2007));
    lobby_->popLayerStack(2007);
    EXPECT_THAT(lobby_->layerStack(), ElementsAre(2003));
}

// The back key's steps, each set up so that it is the first that applies.
TEST_F(LobbyRoot, TheBackKeyTakesTheFirstStepThatApplies) {
    using Step = LobbyLayer::BackStep;
    // The full settling time is used because the steps below depend on a lobby whose entry
    // animations are over.
    buildLobby();
    ComDialog& box = *ComDialog::getInstance();

    // A message box with its level flag set stops everything, even the dialogs on the stack.
    lobby_->enterSettingLayer();
    box.display("x", ComDialog::kText);
    // The flag decides between the first two steps: while it is set the box stays and the key is
    // swallowed, and once it is cleared the same key closes the box.
    box.setDialogLev(true);
    EXPECT_EQ(lobby_->backKey(), Step::LockedBox);
    EXPECT_NE(lobby_->dialogAt(LobbyTag::Setting), nullptr);
    box.setDialogLev(false);
    EXPECT_EQ(lobby_->backKey(), Step::MessageBox);
    EXPECT_FALSE(box.getComDialogStatus());

    // Two dialogs: the later closes first; the outgoing invitation's wait is never on the stack.
    lobbyDialogHooks().friends = [this](LobbyLayer&) { return madeDialog("friends"); };
    lobbyDialogHooks().invitePlayerTip = [this](LobbyLayer&, const std::string&, int) { return madeDialog("wait"); };
    lobby_->enterFriendLayer();
    // The lambda is called on the spot, which lets the answer be filled in field by field inside
    // the argument.
    lobby_->lobbySendGameInviteBack([] {
        SendGameInviteRsp answer;
        answer.InviteName = "雀友";
        answer.Time = 30;
        return answer;
    }());
    EXPECT_TRUE(lobby_->isMeInviteOtherStatus());
    // Friends was opened after the settings, so it closes first. The invitation's wait was opened
    // last of all but is not on the stack, and both presses leave it standing.
    EXPECT_EQ(lobby_->backKey(), Step::LayerStack);
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Friend), nullptr);
    EXPECT_NE(lobby_->dialogAt(LobbyTag::Setting), nullptr);
    EXPECT_NE(lobby_->dialogAt(LobbyTag::InvitePlayer), nullptr);
    EXPECT_EQ(lobby_->backKey(), Step::LayerStack);
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Setting), nullptr);
    // The back key does not close the wait, so it is cleared by hand before the next step is set
    // up.
    lobby_->clearInviteOtherTip();

    // The daily reward is collected rather than dropped.
    int collected = 0;
    lobbyDialogHooks().everydayReward = [this](LobbyLayer&) { return madeDialog("daily"); };
    lobbyDialogHooks().everydayRewardCollect = [&](eng::Node&) { ++collected; };
    lobby_->enterEveryDayReward();
    EXPECT_EQ(lobby_->backKey(), Step::DailyReward);
    EXPECT_EQ(collected, 1);
    lobby_->closeEveryDayReward();

    // On the grid: the exit dialog, off the stack; again, it closes.
    EXPECT_EQ(lobby_->backKey(), Step::OpenExitDialog);
    EXPECT_NE(lobby_->dialogAt(LobbyTag::Quit), nullptr);
    // The exit dialog is recognised by its own step and not through the stack, which is why the
    // next press reports ExitDialog and not LayerStack.
    EXPECT_TRUE(lobby_->layerStack().empty());
    EXPECT_EQ(lobby_->backKey(), Step::ExitDialog);
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Quit), nullptr);

    // The partner edition leaves through its own exit.
    phone_.answers["getNeedExit"] = JavaValue(1);
    EXPECT_EQ(lobby_->backKey(), Step::PartnerExit);
    EXPECT_EQ(phone_.count("exitGame"), 1); // the partner SDK's exit
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Quit), nullptr);
}

// The lobby opens with a notice over the daily reward, and the notice's action opens the activities before the
// notice closes itself: each press of the back key then acts on the dialog on top, and none is spent on a dialog
// that has gone.
TEST_F(LobbyRoot, TheBackKeyActsOnTheTopmostDialogOnly) {
    using Step = LobbyLayer::BackStep;
    buildLobby();
    int collected = 0;
    lobbyDialogHooks().everydayReward = [this](LobbyLayer&) { return madeDialog("daily"); };
    lobbyDialogHooks().everydayRewardCollect = [&](eng::Node&) { ++collected; };
    lobbyDialogHooks().reward = [this](LobbyLayer&, int) { return madeDialog("activities"); };
    // The opening order matters: daily reward at the bottom, then the notice, then the activities
    // on top.
    lobby_->enterEveryDayReward();
    lobby_->enterNoticeLayer();
    lobby_->enterRewardLayer(1);
    lobby_->closeNoticeLayer(); // closes under the activities
    // The notice's tag is gone although it was not on top when the notice closed. Had it stayed, a
    // later key press could be spent on it.
    EXPECT_THAT(lobby_->layerStack(), ElementsAre(tagOf(LobbyTag::EverydayReward), tagOf(LobbyTag::Reward)));

    EXPECT_EQ(lobby_->backKey(), Step::LayerStack);
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Reward), nullptr);
    // The first press closes the activities alone. The daily reward below must not be collected
    // until it is on top itself.
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(lobby_->backKey(), Step::DailyReward);
    EXPECT_EQ(collected, 1);
    lobby_->closeEveryDayReward(); // the answer closes it
    EXPECT_EQ(lobby_->backKey(), Step::OpenExitDialog);
    // The exit dialog is not on the stack, so taking its node away leaves no tag behind for the
    // part below.
    lobby_->dialogAt(LobbyTag::Quit)->removeFromParent();

    // A dialog that went without its close operation: its tag is passed over, not spent.
    lobby_->enterSettingLayer();
    lobby_->enterNoticeLayer();
    // Taking the node off directly skips closeNoticeLayer, so the lobby is not told that the
    // notice has gone.
    lobby_->dialogAt(LobbyTag::Notice)->removeFromParent();
    // One press has to get past the notice's leftover tag and close the settings under it. The
    // stack is empty afterwards, so the leftover tag went too.
    EXPECT_EQ(lobby_->backKey(), Step::LayerStack);
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Setting), nullptr);
    EXPECT_TRUE(lobby_->layerStack().empty());
}

TEST_F(LobbyRoot, TheBackKeyOnALevelPageClosesThePageNotTheLobby) {
    // The mode has to be set before the lobby is built, because the lobby opens the page that
    // belongs to it.
    LobbyLayer::mEntryLobbyMode = kEntryXlchLevels;
    buildLobby(2.0f);
    ASSERT_NE(lobby_->getChildByTag(LobbyTag::XlchPage), nullptr);
    EXPECT_EQ(lobby_->backKey(), LobbyLayer::BackStep::LevelPage);
    // The page is given a second to leave before it is looked for.
    step(1.0f);
    EXPECT_EQ(lobby_->getChildByTag(LobbyTag::XlchPage), nullptr);
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Quit), nullptr);
    // The mode must go back to the grid along with the page, or the next lobby would open on the
    // level page again.
    EXPECT_EQ(LobbyLayer::mEntryLobbyMode, kEntryRoomGrid);
}

TEST_F(LobbyRoot, TheBackKeyClosesTheWaitingSpinnerFirst) {
    buildLobby(0.1f);
    WaitingLayer::getInstance()->display();
    // The spinner hangs on the scene and not on the lobby, so it is looked up there.
    ASSERT_NE(scene_->getChildByTag(WaitingLayer::kTag), nullptr);
    lobby_->backKey();
    EXPECT_EQ(scene_->getChildByTag(WaitingLayer::kTag), nullptr);
}

TEST_F(LobbyRoot, AnEmptyFactoryShowsTheComingSoonToastAndOpensNothing) {
    // An empty hook stands for a dialog area that offers nothing to open.
    lobbyDialogHooks().shop = nullptr; // the fixture puts the hall's own back afterwards
    lobbyDialogHooks().reward = nullptr;
    buildLobby(0.1f);
    lobby_->enterShopLayer(0);
    lobby_->enterRewardLayer(1);
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Shop), nullptr);
    // No tag may be pushed for a dialog that was not made, or a later press of the back key would
    // meet a tag without a dialog.
    EXPECT_TRUE(lobby_->layerStack().empty());
    step(0.1f);
    EXPECT_NE(scene_->getChildByTag(ComToastText::kTag), nullptr);
}

TEST_F(LobbyRoot, AnOpenShopOnlySwitchesItsPage) {
    buildLobby(0.1f);
    std::vector<int> tabs;
    lobbyDialogHooks().shop = [&](LobbyLayer&, int tab, const LobbyDialogHooks::Close&) {
        tabs.push_back(tab);
        return eng::Node::create();
    };
    // The page switch records 10 + tab and the factory records the bare tab, so the list tells
    // which hook ran. Opening on 0 and then 1 gives 0, 11; a second shop would have given 0, 1.
    lobbyDialogHooks().shopTopMenu = [&](eng::Node&, int tab) { tabs.push_back(10 + tab); };
    lobby_->enterShopLayer(0);
    lobby_->enterShopLayer(1);
    EXPECT_THAT(tabs, ElementsAre(0, 11));
    // The shop's tag is on the stack once, although enterShopLayer was called twice.
    EXPECT_THAT(lobby_->layerStack(), ElementsAre(2003));
}

TEST_F(LobbyRoot, AnInvitationReplacesTheOneStillOpen) {
    buildLobby(0.1f);
    std::vector<std::string> inviters;
    lobbyDialogHooks().inviteMeTip = [&](LobbyLayer&, const InvitationPush& push) {
        inviters.push_back(push.NickName);
        eng::RefPtr<eng::Node> tip = eng::Node::create();
        // The name marks which invitation a tip belongs to, so the check below can tell the new
        // tip from the old one.
        tip->setName(push.NickName);
        return tip;
    };
    deliver("InvitationPush", R"({"type":"InvitationPush","succ":0,"inviter":7,"invName":"甲"})");
    deliver("InvitationPush", R"({"type":"InvitationPush","succ":0,"inviter":8,"invName":"乙"})");
    EXPECT_THAT(inviters, ElementsAre("甲", "乙"));
    ASSERT_NE(lobby_->dialogAt(LobbyTag::InviteMe), nullptr);
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::InviteMe)->getName(), "乙");
    int open = 0;
    // Looking up by tag returns one node and would not reveal a second tip, so the children with
    // this tag are counted as well.
    for (const auto& child : lobby_->getChildren()) open += child->getTag() == tagOf(LobbyTag::InviteMe);
    EXPECT_EQ(open, 1);
    // The replaced tip's tag must go with it. Left on the stack, it would put 1506 there twice.
    EXPECT_THAT(lobby_->layerStack(), ElementsAre(1506));
}

TEST_F(LobbyRoot, AnAcceptedInvitationEntersTheGameAndARefusalOnlyToasts) {
    buildLobby(0.1f);
    // The refusal comes first, so the empty list of entered games shows that it started nothing.
    deliver("InvitationResultPush", R"({"type":"InvitationResultPush","succ":1,"status":2,"emsg":"对方拒绝了邀请"})");
    EXPECT_TRUE(entered_.empty());
    deliver("InvitationResultPush", R"({"type":"InvitationResultPush","succ":0,"status":0,"invid":4411})");
    EXPECT_THAT(entered_, ElementsAre(GameScreen::Mahjong));
    // The invitation's id has to be stored in GameData as well as the game being entered.
    EXPECT_EQ(GameData::getInstance()->getInviteId(), 4411);
}

// Rows count up from user 100 and down from 90 points. Two rows give user 100 with 90 and user 101
// with 89.
std::string topList(int rows) {
    std::string list;
    // The comma goes in front of every row but the first, so zero rows leave a valid empty list.
    for (int i = 0; i < rows; ++i)
        list += (i ? "," : "") + std::string(R"({"userID":)") + std::to_string(100 + i) + R"(,"num":)" +
                std::to_string(90 - i) + "}";
    return R"({"type":"getTopListRsp","succ":0,"topId":1,"list":[)" + list + "]}";
}

TEST_F(LobbyRoot, ATopListOfFiveRowsIsStoredAndAnEmptyOneRestoresIt) {
    buildLobby(0.1f);
    // Clearing the stored list first means that the check after the next message can only be met
    // by the five rows just received.
    Settings::getInstance()->setGameRankData("");
    lobby_->lobMsgNotice(lobbyMessage("getTopListRsp", topList(5)).get());
    EXPECT_FALSE(Settings::getInstance()->getGameRankData().empty());
    lobby_->lobMsgNotice(lobbyMessage("getTopListRsp", topList(3)).get());
    EXPECT_EQ(user().topListRsp.rankList.size(), 3u); // kept, not stored
    // The three-row list is still in memory at this point. Getting five rows back shows that the
    // stored list replaced it and that the three rows had not overwritten the store.
    lobby_->lobMsgNotice(lobbyMessage("getTopListRsp", topList(0)).get());
    ASSERT_EQ(user().topListRsp.rankList.size(), 5u); // the stored five
    // The fifth row of the stored list is user 100 + 4.
    EXPECT_EQ(user().topListRsp.rankList[4].UserID, 104);
}

TEST(LobbyRules, TheGoldShortCaptionCountsGemsAsTenThousandGold) {
    struct Case {
        long long gold;
        int gems;
        long long need;
        const char* caption;
    };
    // 5000 gold and 1 gem count as 5000 + 10000 = 15000. That covers 14000 and, exactly, 15000,
    // but not 16000, so the caption changes only when the need is greater than the sum.
    for (const Case& c : {Case{5000, 1, 14000, "sz_an_wz_2.png"}, Case{5000, 1, 16000, "dt_bt_01.png"},
                          Case{5000, 1, 15000, "sz_an_wz_2.png"}, Case{0, 0, 1, "dt_bt_01.png"}})
        EXPECT_EQ(goldShortCaption(c.gold, c.gems, c.need), c.caption) << c.gold << " " << c.gems << " " << c.need;
}

TEST(LobbyRules, AnAmountFillsOnlyItsOneConversion) {
    EXPECT_EQ(fillAmount("需要%lld金币", 16000), "需要16000金币");
    // A text whose conversions do not fit a single long long comes back as it is. The amount is
    // not forced into %s or %d.
    EXPECT_EQ(fillAmount("需要%s金币%d", 1), "需要%s金币%d");
}

TEST_F(LobbyRoot, BothGoldShortButtonsLeadToTheShopOnItsGoldPage) {
    buildLobby(0.1f);
    std::vector<int> tabs;
    lobbyDialogHooks().shop = [&](LobbyLayer&, int tab, const LobbyDialogHooks::Close&) {
        tabs.push_back(tab);
        return eng::Node::create();
    };
    // With 1 gem this makes 15000, which falls short of the 16000 asked for below, so the box has
    // to carry the recharge caption.
    user().setGold(5000);
    user().setGem(1);
    lobby_->disGoldNotEnough(16000, "private_room_tips2");
    step(0.2f);
    eng::Node* frame = ComDialog::getInstance()->getDialogbg();
    ASSERT_NE(frame, nullptr);
    // The button is reached by tags, 1 and then 1 again, starting from the box's frame.
    eng::Node* right = at(frame, {1, 1});
    ASSERT_NE(right, nullptr);
    bool recharge = false;
    // The caption is a picture, so it is recognised by the file name that describe returns, and it
    // may be any child of the button.
    for (const auto& child : right->getChildren()) recharge |= child->describe() == "dt_bt_01.png";
    EXPECT_TRUE(recharge);
    tap(*right);
    EXPECT_THAT(tabs, ElementsAre(0));
    // The tap must close the box too, or it would stay open over the shop.
    EXPECT_FALSE(ComDialog::getInstance()->getComDialogStatus());
}

TEST_F(LobbyRoot, AuthFailureLeavesOnlyTheWayBackToTheLogin) {
    buildLobby(0.1f);
    // No button is tapped here. The message alone has to bring up the box with its level flag set.
    deliver("AuthFailRsp", R"({"type":"AuthFailRsp","succ":1})");
    ComDialog& box = *ComDialog::getInstance();
    EXPECT_TRUE(box.getComDialogStatus());
    EXPECT_EQ(lobby_->backKey(), LobbyLayer::BackStep::LockedBox);
    // The back key reports the locked box and leaves it open, so the player cannot get back into
    // the lobby past it.
    EXPECT_TRUE(box.getComDialogStatus());
    // The box is a singleton shared with the other tests, so it is unlocked and dismissed before
    // this one ends.
    box.setDialogLev(false);
    box.dismiss();
}

} // namespace
} // namespace hall
