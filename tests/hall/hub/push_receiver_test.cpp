// The global push receiver: the payment result in the lobby and at a table, refused answers that keep what is kept,
// the day's settings push with its daily-reward flag, the gift flag, the binding answer's delayed login, and the
// payment text's formatting.
#include <gtest/gtest.h>

#include <eng/platform/FileUtils.h>
#include <eng/scene/Scheduler.h>

#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "engine/services/TempFolder.h"
#include "net/hub/ComMsgReceiver.h"
#include "net/hub/MsgControl.h"
#include "net/records/shop/FeePush.h"

namespace hall {
namespace {

// Each service writes a line into events instead of acting, so one comparison checks which
// services ran, with what arguments and in what order.
class PushReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The writable path is process-wide, so the old one is kept for TearDown while the
        // settings go to a temporary folder.
        savedWritable_ = files_.getWritablePath();
        files_.setWritablePath(folder_.path());
        // The user data is a singleton that outlives a test; dropping it gives each test fresh
        // values, such as the gold of 0 that the refused payment expects.
        UserData::desInstance();
        hub.setRequestContext(
            RequestContext{.send = [this](const std::string& text) { events.push_back("sent " + text); }});
        services.toast = [this](const std::string& text, float size) {
            events.push_back("toast " + text + " @" + std::to_string(static_cast<int>(size)));
        };
        // The confirm callback is kept, so a test can press the dialog's button by calling it.
        services.showDialog = [this](const std::string& text, std::function<void()> confirm) {
            events.push_back("dialog " + text);
            confirmDialog = std::move(confirm);
        };
        services.closeDialog = [this] { events.emplace_back("close dialog"); };
        // These two read the fixture's flags when called, so a test can move the player between
        // lobby and table after the receiver is built.
        services.tableShowing = [this] { return table; };
        services.lobbyShowing = [this] { return lobby; };
        services.openVipPurchase = [this] { events.emplace_back("vip purchase"); };
        services.bindingLogin = [this] { events.emplace_back("binding login"); };
        // Only the payment text has a real format, taking the gold as %lld and then the gems as
        // %d. Any other key comes back as itself.
        services.text = [](const std::string& key) {
            return key == "charge_succ_dis" ? std::string("充值成功！当前金币%lld，钻石%d。") : key;
        };
        services.requestGemPackages = [this] { events.emplace_back("gem request"); };
        services.refreshHeadPictures = [this](const std::vector<int>& drop, const std::vector<int>& fetch) {
            events.push_back("pictures -" + std::to_string(drop.size()) + " +" + std::to_string(fetch.size()));
        };
        receiver = eng::RefPtr<ComMsgReceiver>(new ComMsgReceiver(hub, scheduler, services), eng::adopt);
        receiver->initMsgReceiver();
    }
    void TearDown() override {
        // The receiver is let go before the singletons its handlers write to, and the path is
        // restored last, so the settings are cleaned up while the temporary folder is still in
        // force.
        receiver = nullptr;
        Settings::cleanup();
        UserData::desInstance();
        files_.setWritablePath(savedWritable_);
    }

    // Names the envelope after the text's own type and runs the dispatcher by hand, so the
    // handlers have finished when this returns and no scheduler step is needed. The text must
    // therefore be JSON with a type.
    void push(const std::string& text) {
        std::string type = DecodeJson::jsonGetString(json::parse(text).get(), "type");
        hub.dispatchProtocol(
            new CCProtocol(kProtocolTyped, type, text.data(), static_cast<std::uint32_t>(text.size())));
        hub.controlDispatcher(0);
    }

    UserData& user() { return *UserData::getInstance(); }

    eng::testing::TempFolder folder_;
    eng::FileUtils& files_ = eng::FileUtils::instance();
    std::string savedWritable_;
    eng::Scheduler scheduler;
    MsgControl hub{scheduler};
    ReceiverServices services;
    eng::RefPtr<ComMsgReceiver> receiver;
    std::vector<std::string> events;
    std::function<void()> confirmDialog;
    bool table = false;
    bool lobby = true;
};

// The gold is sent as a string and exceeds 32 bits (5000000000 against 4294967295), so a narrowing
// anywhere would show. The three card counts differ, so a swap between them would show too.
const std::string kPaid = R"({"type":"FeeSyncPush","succ":0,"gem":30,"gold":"5000000000","firstRecharge":1,)"
                          R"("fct":1,"lct":2,"zct":3,"nvip":7,"vcr":1})";

TEST_F(PushReceiverTest, APaymentInTheLobbyUpdatesThePlayerAndShowsTheDialog) {
    std::vector<std::string> notified;
    receiver->setFeePushNotify([&](const FeePush& push) { notified.push_back(push.goldString); });
    push(kPaid);
    EXPECT_EQ(events, (std::vector<std::string>{"gem request", "dialog 充值成功！当前金币5000000000，钻石30。"}));
    EXPECT_EQ(notified, std::vector<std::string>{"5000000000"});
    EXPECT_EQ(user().getGem(), 30);
    EXPECT_EQ(user().getGold(), 5'000'000'000LL);
    EXPECT_EQ(user().getUserVip(), 7);
    EXPECT_EQ(user().getUserVcr(), 1);
    // No session answer was pushed here: the payment itself writes the first-recharge mark and the
    // card counts into the session record.
    const InitSessionRsp& session = user().initSessionRsp;
    EXPECT_EQ(std::tuple(session.FirstRecharge, session.FengCard, session.LongCard, session.ZzCard),
              std::tuple(1, 1, 2, 3));
}

TEST_F(PushReceiverTest, APaymentAtATableIsAToastAndTheTablesNotifyRuns) {
    // The lobby flag stays true as well, so this also checks that the table takes precedence and a
    // toast replaces the dialog.
    table = true;
    int notified = 0;
    receiver->setFeePushNotify([&](const FeePush&) { ++notified; });
    push(kPaid);
    EXPECT_EQ(events, (std::vector<std::string>{"gem request", "toast 充值成功！当前金币5000000000，钻石30。 @22"}));
    EXPECT_EQ(notified, 1);
}

// The lobby is let go after the table has come: its clearing must leave the table's notice in place.
TEST_F(PushReceiverTest, AScreenClearsOnlyItsOwnPaymentNotice) {
    // These counters hide the fixture's flags of the same names, which keep their defaults.
    int lobby = 0, table = 0;
    // Only the addresses serve as owner tags. Both values are 0, but two separate objects never
    // share an address.
    const int lobbyScreen = 0, tableScreen = 0;
    receiver->setFeePushNotify([&](const FeePush&) { ++lobby; }, &lobbyScreen);
    receiver->setFeePushNotify([&](const FeePush&) { ++table; }, &tableScreen);
    // The table's notice has already replaced the lobby's, so clearing with the lobby's tag must
    // change nothing.
    receiver->clearFeePushNotify(&lobbyScreen);
    push(kPaid);
    EXPECT_EQ(std::pair(lobby, table), std::pair(0, 1));
    receiver->clearFeePushNotify(&tableScreen);
    push(kPaid);
    // Still 1 after the second payment: clearing with the matching tag did remove the notice.
    EXPECT_EQ(table, 1);
}

TEST_F(PushReceiverTest, ARefusedPaymentIsOnlyItsToastButTheCatalogueIsStillAskedFor) {
    // A starting value other than the 30 in the refused answer, so an unwanted update would be
    // seen.
    user().setGem(4);
    int notified = 0;
    receiver->setFeePushNotify([&](const FeePush&) { ++notified; });
    push(R"({"type":"FeeSyncPush","succ":1,"emsg":"支付失败","gem":30,"gold":"99"})");
    EXPECT_EQ(events, (std::vector<std::string>{"gem request", "toast 支付失败 @22"}));
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(user().getGem(), 4);
    EXPECT_EQ(user().getGold(), 0);
}

TEST_F(PushReceiverTest, TheGemRequestGoesOutOnTheLobbyQueueWithTheHallsServices) {
    // Uses the hall's own services instead of the recording ones. The request passes through the
    // hub's request context, whose send function logs it as a "sent" line.
    ReceiverServices hallServices = ReceiverServices::hall(hub);
    hallServices.requestGemPackages();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(R"("type":"getGemPackageReq")"), std::string::npos) << events[0];
}

TEST_F(PushReceiverTest, TheDialogsButtonOffersTheVipPurchaseOnlyFromTheLobbyAndBelowTheTop) {
    struct Case {
        int vip, vcr;
        bool lobby, offered;
    };
    // At level 11 the offer depends on vcr: 1 gives it, 0 does not. Level 10 gets it even with vcr
    // 0, and outside the lobby level 5 with vcr 1 gets none. The dialog closes in all four cases.
    for (Case c :
         {Case{11, 1, true, true}, Case{11, 0, true, false}, Case{10, 0, true, true}, Case{5, 1, false, false}}) {
        lobby = c.lobby;
        user().setUserVip(c.vip);
        user().setUserVcr(c.vcr);
        events.clear();
        receiver->feeConformCallBack();
        std::vector<std::string> want{"close dialog"};
        // The purchase goes in front because it must open before the dialog is closed.
        if (c.offered) want.insert(want.begin(), "vip purchase");
        EXPECT_EQ(events, want) << c.vip << " " << c.vcr << " " << c.lobby;
    }
    // The dialog's own button reaches the same callback.
    lobby = true;
    // The payment sets level 7 and vcr 1 over the last case's values, so the button is expected to
    // offer the purchase.
    push(kPaid);
    ASSERT_TRUE(confirmDialog);
    events.clear();
    confirmDialog();
    EXPECT_EQ(events, (std::vector<std::string>{"vip purchase", "close dialog"}));
}

TEST_F(PushReceiverTest, TheFreeDrawWaitCountsDownEverySecond) {
    // The gap arrives in milliseconds and is kept in seconds: 3000 becomes 3. Two one-second steps
    // leave 1, and two more stop at 0 rather than -1. A new answer of 5000 starts again at 5,
    // which one step takes to 4.
    push(R"({"type":"initSessionRsp","succ":0,"flopGap":3000})");
    ASSERT_EQ(user().initSessionRsp.CQDelay, 3);
    scheduler.update(1.0f);
    scheduler.update(1.0f);
    EXPECT_EQ(user().initSessionRsp.CQDelay, 1);
    scheduler.update(1.0f);
    scheduler.update(1.0f);
    EXPECT_EQ(user().initSessionRsp.CQDelay, 0); // never below 0
    push(R"({"type":"initSessionRsp","succ":0,"flopGap":5000})");
    scheduler.update(1.0f);
    EXPECT_EQ(user().initSessionRsp.CQDelay, 4);
}

TEST_F(PushReceiverTest, ARefusedSessionAnswerKeepsTheSessionAndTellsNoScreen) {
    int notified = 0;
    receiver->setInitSessionNotify([&] { ++notified; });
    push(R"({"type":"initSessionRsp","succ":0,"fct":1,"spkrPrice":500,"recharge":{"list":[{"amount":6}]}})");
    EXPECT_TRUE(user().getInitSession());
    EXPECT_EQ(notified, 1);
    // Reset by hand, so that a refused answer that set the flag again would be noticed.
    UserData::getInstance()->setInitSession(false);

    push(R"({"type":"initSessionRsp","succ":3,"emsg":"busy","fct":0,"spkrPrice":1,"recharge":{"list":[]}})");
    // A reference into the live record, so the checks after the third push read the new values
    // through it.
    const InitSessionRsp& kept = user().initSessionRsp;
    EXPECT_FALSE(user().getInitSession());
    EXPECT_EQ(notified, 1);
    // A refusal still stores its own succ and emsg; the card count, the price and the package list
    // stay from the last accepted answer.
    EXPECT_EQ(kept.succ, 3);
    EXPECT_EQ(kept.emsg, "busy");
    EXPECT_EQ(kept.FengCard, 1);
    EXPECT_EQ(kept.spkrPrice, 500);
    EXPECT_EQ(kept.ybPackages.size(), 1u);

    push(R"({"type":"initSessionRsp","succ":0,"fct":0,"spkrPrice":800})");
    EXPECT_TRUE(user().getInitSession());
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(kept.spkrPrice, 800);
    EXPECT_EQ(kept.FengCard, 0);
}

TEST_F(PushReceiverTest, ARefusedGemCatalogueKeepsTheOneShown) {
    int notified = 0;
    receiver->setGetGemNotify([&] { ++notified; });
    push(R"({"type":"getGemPackageRsp","succ":0,"gem":5,"pack":[{"Name":"六元","ID":1},{"Name":"三十元","ID":2}]})");
    EXPECT_EQ(notified, 1);
    push(R"({"type":"getGemPackageRsp","succ":1,"emsg":"no","gem":0,"pack":[]})");
    EXPECT_EQ(notified, 1);
    const GetGemPackageRsp& kept = user().gemPackageRsp;
    // The refusal's code is stored, but its gem count of 0 and empty pack do not replace the 5
    // gems and two packages.
    EXPECT_EQ(kept.succ, 1);
    EXPECT_EQ(kept.Gem, 5);
    ASSERT_EQ(kept.gemPackages.size(), 2u);
    EXPECT_EQ(kept.gemPackages[1].Name, "三十元");
}

TEST_F(PushReceiverTest, TheDailyRewardFlagAfterTheOtherMessageNotifies) {
    const std::string other = R"({"type":"OtherMessagePush","nvip":4,"festival":1,"head":[{"uid":1},{"uid":2}]})";
    push(other);
    EXPECT_FALSE(user().otherMessagePush.DailyRewardFlag);
    EXPECT_EQ(user().getUserVip(), 4);
    EXPECT_EQ(user().getOldUserVip(), 4);
    EXPECT_EQ(Settings::getInstance()->getShowSpecialView(), 1);
    // The featured players are kept in the settings as text.
    EXPECT_NE(Settings::getInstance()->getHeadOldData().find(R"("uid":2)"), std::string::npos);

    std::vector<bool> seen;
    // With only this notice set, the flag it raises is down again once the push is over. When the
    // table's notice is set as well, both run, this one first, and the flag stays up.
    receiver->setOtherMessageNotify([&](ComMsgReceiver& r) {
        EXPECT_EQ(&r, receiver.get());
        user().otherMessagePush.DailyRewardFlag = true; // the lobby shows the reward and sets it
        seen.push_back(true);
    });
    push(other);
    EXPECT_FALSE(user().otherMessagePush.DailyRewardFlag);
    receiver->setGameOtherMessageNotify([&](ComMsgReceiver&) { seen.push_back(false); });
    push(other);
    EXPECT_TRUE(user().otherMessagePush.DailyRewardFlag);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

TEST_F(PushReceiverTest, FeaturedPlayersWhoLeftHaveTheirPicturesDropped) {
    push(R"({"type":"OtherMessagePush","head":[{"uid":1},{"uid":2},{"uid":3}]})");
    // Drops what the first list caused, so only the second push's picture work is compared.
    events.clear();
    push(R"({"type":"OtherMessagePush","head":[{"uid":2},{"uid":3},{"uid":4}]})");
    // Player 1 is in the old list but not in the new one, so one picture is dropped. The fetch
    // covers all three players of the new list, not just the newcomer 4.
    EXPECT_EQ(events, std::vector<std::string>{"pictures -1 +3"});
    EXPECT_EQ(user().otherMessagePush.deleteImageItems, std::vector<int>{1});
}

TEST_F(PushReceiverTest, AGiftPushSetsOnlyTheGiftFlag) {
    // Set beforehand to show that the push's nvip of 1 is not taken over. Its succ of 2 is ignored
    // too, and the gift flag becomes 1 although the text says hasGifting 0.
    user().otherMessagePush.CurUserVip = 6;
    push(R"({"type":"GiftingPush","nvip":1,"hasGifting":0,"succ":2})");
    EXPECT_EQ(user().otherMessagePush.HasGiftingPush, 1);
    EXPECT_EQ(user().otherMessagePush.CurUserVip, 6);
    EXPECT_EQ(user().otherMessagePush.succ, 0);
}

TEST_F(PushReceiverTest, TheBindingAnswerLogsInAgainOnceATenthOfASecondLater) {
    // The refused answer must schedule nothing: only one login follows the two pushes. It is still
    // pending after 0.05 s, runs by 0.11 s, and does not repeat in the second after that.
    push(R"({"type":"bindingAccountRsp","succ":1,"emsg":"x"})");
    push(R"({"type":"bindingAccountRsp","succ":0})");
    scheduler.update(0.05f);
    EXPECT_TRUE(events.empty());
    scheduler.update(0.06f);
    EXPECT_EQ(events, std::vector<std::string>{"binding login"});
    scheduler.update(1.0f);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(PushReceiverTest, KeySetAndHiddenTaskAreKeptAndOtherTextsIgnored) {
    push(R"({"type":"KeySet","succ":1,"userkey":"k-77"})");
    EXPECT_EQ(user().keySetRsp.UserKey, "k-77");
    push(R"({"type":"HiddenTaskPush1","succ":0})");
    EXPECT_EQ(user().hiddenTaskPush.type, "HiddenTaskPush1");
    // The envelopes are built by hand because push() takes the name from the text. All are named
    // FeeSyncPush, so the body must be rejected on its own: no JSON, no type, a type that is a
    // number, and a type in the wrong letter case. Not even the gem request may go out.
    for (const char* text : {"not json", "{}", R"({"type":5})", R"({"type":"feesyncpush"})"}) {
        std::string body = text;
        hub.dispatchProtocol(
            new CCProtocol(kProtocolTyped, "FeeSyncPush", body.data(), static_cast<std::uint32_t>(body.size())));
        hub.controlDispatcher(0);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(PushReceiverTest, UnregisteredItHearsNothing) {
    receiver->uninitMsgReceiver();
    push(kPaid);
    push(R"({"type":"GiftingPush"})");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(user().otherMessagePush.HasGiftingPush, 0);
}

// Only a format with exactly one %lld followed by one %d is filled in; any other text is returned
// unchanged. Swapped, extra or foreign conversions would not match the two arguments passed. A
// doubled percent sign is allowed and prints as one, so "100%% %lld %d" gives "100% -5 7".
TEST(ChargeText, GoldThenGemsAndNothingElseIsFormatted) {
    struct Case {
        const char* format;
        const char* result;
    };
    for (Case c :
         {Case{"金币%lld，钻石%d。", "金币-5，钻石7。"}, Case{"100%% %lld %d", "100% -5 7"}, Case{"%d %lld", "%d %lld"},
          Case{"%s %lld %d", "%s %lld %d"}, Case{"%lld %d %d", "%lld %d %d"}, Case{"无", "无"}}) {
        EXPECT_EQ(formatChargeText(c.format, -5, 7), c.result) << c.format;
    }
}

} // namespace
} // namespace hall
