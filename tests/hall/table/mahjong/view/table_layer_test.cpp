// The mahjong tables' layer on the offscreen surface with the built pictures, under a table of its own whose logic
// and way out are fakes: the loading waits for every request it made (a picture asked for twice counts twice), the
// child table adds each tag once, the back key's rule, the pop-ups going at once, the ways of leaving with and
// without a bound logic, and the sheets kept for another room of the same game only.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>

#include <algorithm>
#include <vector>

#include "../../../dialogs/DialogFixture.h"
#include "app/data/UserData.h"
#include "table/TableDialogHooks.h"
#include "table/mahjong/view/MahjongTableLayer.h"
#include "utils/audio/Audio.h"

namespace hall::mjtable {
namespace {

enum Tag : int {
    kProfile = 22,
    kLoadEntry = 49,
    kLoading = 48,
    kDialog = 50,
    kShop = 32,
    kQuickBuy = 33,
    kMonthVip = 35
};
enum ChildTag : int { kFirstChild = 8, kSecondChild = 9 };

const char* const kSheet = "game_base.plist";
const char* const kRepeatedPack = "action/gameCpgEffect/game_user_enter";

TableLayerConfig testConfig() {
    TableLayerConfig config;
    config.loadEntryTag = kLoadEntry;
    config.loadEntryZ = 43;
    config.loadingTag = kLoading;
    config.loadingZ = 42;
    config.dialogTag = kDialog;
    config.dialogZ = 44;
    config.shopTag = kShop;
    config.firstRechargeTag = kQuickBuy;
    config.monthVipTag = kMonthVip;
    config.firstRechargeZ = 38;
    config.monthVipZ = 35;
    config.profileTag = kProfile;
    config.profileZ = 1000;
    config.entrySheets = {kSheet, "xlch_game.plist"};
    config.sheets = {"game_base", "xlch_game"};
    config.packs = {kRepeatedPack, "action/gameCpgEffect/game_hu_dian1", kRepeatedPack};
    config.entryBack = {"xlch_game_back_btn.png", 8, 10};
    config.ownGameKind = OtherGameKind::kSichuan;
    return config;
}

// A table whose logic is a flag and whose way out is a list.
class FakeTable : public MahjongTableLayer {
public:
    explicit FakeTable(TableLayerConfig config) : MahjongTableLayer(std::move(config)) {}
    static eng::RefPtr<FakeTable> make(TableLayerConfig config = testConfig()) {
        eng::RefPtr<FakeTable> table(new FakeTable(std::move(config)), eng::adopt);
        return table->init() ? table : nullptr;
    }

    int builds = 0;
    bool bound = false;
    int leaveRequests = 0;
    int connectionCloses = 0;
    UserInOtherGame other;
    std::vector<TableExit> exits;
    std::vector<int> exitKinds;
    std::vector<std::string> cleared;
    std::vector<int> shops; // the shop's title types, as opened

    void displayShopLayer(int type) override { shops.push_back(type); }

protected:
    void buildTable() override {
        ++builds;
        setClears(this, {&FakeTable::clearFirst, &FakeTable::clearSecond}, {&FakeTable::clearSeats});
        buildChildren({{kFirstChild, 1, [] { return eng::Node::create(); }}});
    }
    bool logicBound() const override { return bound; }
    void sendLeaveRequest() override { ++leaveRequests; }
    void closeGameConnection() override { ++connectionCloses; }
    UserInOtherGame otherGameInfo() const override { return other; }
    void buyAfterPayment(int, std::int32_t) override {}
    std::string quitConfirmText() const override { return "quit?"; }
    void navigate(TableExit where, const UserInOtherGame& to) override {
        exits.push_back(where);
        exitKinds.push_back(to.kind);
    }

private:
    void clearFirst() { cleared.emplace_back("first"); }
    void clearSecond() { cleared.emplace_back("second"); }
    void clearSeats() { cleared.emplace_back("seats"); }
};

TEST(LoadCounter, CountsRequestsNotPicturesAndIsReachedOnce) {
    // Twenty requests, one picture among them twice: the nineteenth answer is not yet the end.
    LoadCounter loads;
    loads.start(20);
    int reachedAt = 0;
    for (int answer = 1; answer <= 21; ++answer)
        if (loads.complete()) {
            EXPECT_EQ(reachedAt, 0) << "reached twice";
            reachedAt = answer;
        }
    EXPECT_EQ(reachedAt, 20);
    EXPECT_TRUE(loads.reached());

    loads.start(0);
    EXPECT_TRUE(loads.reached()); // nothing asked for: nothing to wait for
}

class TableLayerTest : public hall::testing::DialogTest {
protected:
    void TearDown() override {
        if (table_) table_->removeFromParent();
        table_ = nullptr;
        waitForSoundPreload();
        DialogTest::TearDown();
    }
    // A table on the scene, set up (its pictures in, its children built).
    FakeTable& setUpTable(TableLayerConfig config = testConfig()) {
        table_ = FakeTable::make(std::move(config));
        scene_->addChild(table_);
        stepUntil([this] { return table_->getInitFinish(); });
        EXPECT_TRUE(table_->getInitFinish());
        return *table_;
    }
    bool shown(int tag) const { return table_->getChildByTag(tag) != nullptr; }

    eng::RefPtr<FakeTable> table_;
};

TEST_F(TableLayerTest, TheTableIsBuiltOnceEveryRequestHasAnsweredTheRepeatedPackTwice) {
    table_ = FakeTable::make();
    scene_->addChild(table_);
    EXPECT_TRUE(shown(kLoadEntry));
    EXPECT_TRUE(table_->getLoadingMode());
    step(0.2f); // the entry overlay waits a quarter of a second before it loads
    EXPECT_EQ(table_->builds, 0);
    // The entry's way back offers to leave only once the table is set up.
    auto* entry = table_->getChildByTag<TableLoadingLayer>(kLoadEntry);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->onBack);
    entry->onBack();
    EXPECT_FALSE(shown(kDialog));
    stepUntil([this] { return table_->getInitFinish(); });
    ASSERT_TRUE(table_->getInitFinish());
    EXPECT_EQ(table_->builds, 1);
    EXPECT_EQ(table_->getcurLoadResCount(), 5); // two sheets and three pack requests, one pack twice
    EXPECT_TRUE(eng::SpriteFrameCache::instance().isSheetLoaded("xlch_game.plist"));
    EXPECT_TRUE(shown(kFirstChild));
    entry->onBack();
    EXPECT_TRUE(shown(kDialog));
    table_->dialogDismiss();
    table_->initStart(); // a second start builds nothing again
    step(0.5f);
    EXPECT_EQ(table_->builds, 1);

    table_->loadingDismiss();
    EXPECT_FALSE(shown(kLoadEntry));
    EXPECT_FALSE(table_->getLoadingMode());
    shoot();
}

TEST_F(TableLayerTest, TheChildTableAddsOnlyWhereNoChildHasTheTag) {
    FakeTable& table = setUpTable();
    eng::Node* first = table.getChildByTag(kFirstChild);
    int made = 0;
    auto make = [&made] {
        ++made;
        return eng::Node::create();
    };
    table.buildChildren({{kFirstChild, 1, make}, {kSecondChild, 5, make}, {kSecondChild, 6, make}});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(table.getChildByTag(kFirstChild), first);
    ASSERT_TRUE(shown(kSecondChild));
    EXPECT_EQ(table.getChildByTag(kSecondChild)->getLocalZOrder(), 5);
    table.buildChildren({{kSecondChild, 5, make}});
    EXPECT_EQ(made, 1);
    // A factory that makes nothing adds nothing.
    table.buildChildren({{20, 1, [] { return eng::RefPtr<eng::Node>(); }}});
    EXPECT_FALSE(shown(20));
}

struct BackKeyCase {
    const char* name;
    bool setUp;
    bool exiting;
    int dialog; // -1 none, else whether the key may close it
    bool popups;
    bool dialogAfter;
    bool popupsAfter;
};

TEST_F(TableLayerTest, TheBackKeyFollowsItsRule) {
    const BackKeyCase cases[] = {
        {"before the set-up", false, false, -1, true, false, true},
        {"while leaving", true, true, -1, true, false, true},
        {"a dialog the key may close", true, false, 1, true, false, true},
        {"a dialog the key may not close", true, false, 0, true, true, true},
        {"pop-ups open", true, false, -1, true, false, false},
        {"nothing open: the confirmation", true, false, -1, false, true, false},
    };
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (table_) table_->removeFromParent();
        table_ = FakeTable::make();
        scene_->addChild(table_);
        if (c.setUp) stepUntil([this] { return table_->getInitFinish(); });
        table_->setIsExit(c.exiting);
        if (c.dialog >= 0) table_->displayDialog("a", nullptr, c.dialog == 1);
        if (c.popups)
            for (int tag : {kShop, kMonthVip}) {
                table_->addChild(eng::Node::create(), 30, tag);
                table_->pushGameLayer(tag);
            }
        table_->onKeyReleased(eng::KeyCode::Back);
        EXPECT_EQ(shown(kDialog), c.dialogAfter);
        EXPECT_EQ(shown(kShop), c.popupsAfter);
        EXPECT_EQ(shown(kMonthVip), c.popupsAfter);
        EXPECT_EQ(table_->exits.size(), 0u);
    }
}

TEST_F(TableLayerTest, ThePopUpsGoAtOnceAndTheirTagsWithThem) {
    FakeTable& table = setUpTable();
    for (int tag : {kShop, kQuickBuy}) {
        table.addChild(eng::Node::create(), 30, tag);
        table.pushGameLayer(tag);
    }
    table.pushGameLayer(kMonthVip); // listed, but already gone
    EXPECT_TRUE(table.cleanGamePopLayer());
    EXPECT_FALSE(shown(kShop));
    EXPECT_FALSE(shown(kQuickBuy));
    EXPECT_TRUE(table.popups().empty());
    // Only tags whose windows are gone: nothing was closed, so the key goes on to the confirmation.
    table.pushGameLayer(kMonthVip);
    EXPECT_FALSE(table.cleanGamePopLayer());
}

struct ExitCase {
    const char* name;
    void (MahjongTableLayer::*exit)();
    TableExit end;
    bool clearsTheDesk;
};

TEST_F(TableLayerTest, LeavingWaitsForTheLeaveRequestOnlyWhenALogicIsBound) {
    const ExitCase cases[] = {
        {"to the lobby", &MahjongTableLayer::exitGame, TableExit::Lobby, true},
        {"out of the hall", &MahjongTableLayer::exitAll, TableExit::QuitApp, true},
        {"to the login", &MahjongTableLayer::exitReEntryLobby, TableExit::Relogin, false},
    };
    for (const ExitCase& c : cases)
        for (bool bound : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (bound ? ", logic bound" : ", no logic"));
            if (table_) table_->removeFromParent();
            FakeTable& table = setUpTable();
            table.bound = bound;
            (table.*c.exit)();
            if (bound) {
                // The request goes first, the cover comes up, and the end waits half a second.
                EXPECT_EQ(table.leaveRequests, 1);
                EXPECT_TRUE(shown(kLoading));
                EXPECT_TRUE(table.getIsExit());
                EXPECT_TRUE(table.exits.empty());
                step(0.4f);
                EXPECT_TRUE(table.exits.empty());
                step(0.2f);
            } else {
                EXPECT_EQ(table.leaveRequests, 0);
                EXPECT_FALSE(shown(kLoading));
            }
            ASSERT_EQ(table.exits.size(), 1u);
            EXPECT_EQ(table.exits[0], c.end);
            EXPECT_EQ(table.connectionCloses, bound ? 1 : 0);
            EXPECT_EQ(table.cleared, c.clearsTheDesk ? (std::vector<std::string>{"first", "second", "seats"})
                                                     : std::vector<std::string>{});
            EXPECT_FALSE(table.resourcesLoaded());
            // While the table is being left the back key and the shakes do nothing.
            if (bound) {
                table.onKeyReleased(eng::KeyCode::Back);
                EXPECT_FALSE(shown(kDialog));
                table.screenShakeOne();
                EXPECT_EQ(table.getNumberOfRunningActions(), 0u);
            }
        }
}

TEST_F(TableLayerTest, AnotherRoomOfTheSameGameKeepsTheSheetsAnyOtherGameFreesThem) {
    struct Case {
        int kind;
        TableExit end;
        bool keeps;
    };
    const Case cases[] = {{OtherGameKind::kSichuan, TableExit::OtherGame, true},
                          {OtherGameKind::kMahjong, TableExit::OtherGame, false},
                          {OtherGameKind::kDice, TableExit::OtherGame, false},
                          {4, TableExit::Lobby, false}}; // a kind the hall has no game for
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        if (table_) table_->removeFromParent();
        FakeTable& table = setUpTable();
        table.bound = true;
        table.other.kind = c.kind;
        table.other.gameId = 11;
        table.exitToOtherGame();
        step(0.6f);
        ASSERT_EQ(table.exits.size(), 1u);
        EXPECT_EQ(table.exits[0], c.end);
        EXPECT_EQ(table.exitKinds[0], c.end == TableExit::Lobby ? 0 : c.kind);
        EXPECT_EQ(eng::SpriteFrameCache::instance().isSheetLoaded("xlch_game.plist"), c.keeps);
        EXPECT_EQ(eng::SpriteFrameCache::instance().isSheetLoaded(kSheet), c.keeps);
        // A table that handed its sheets on does not take them away when it goes.
        table.removeFromParent();
        table_ = nullptr;
        EXPECT_EQ(eng::SpriteFrameCache::instance().isSheetLoaded(kSheet), c.keeps);
    }
    // Without a bound logic there is no other-game record: the way out is the lobby's.
    FakeTable& table = setUpTable();
    table.other.kind = OtherGameKind::kSichuan;
    table.exitToOtherGame();
    step(0.6f);
    ASSERT_EQ(table.exits.size(), 1u);
    EXPECT_EQ(table.exits[0], TableExit::Lobby);
}

TEST_F(TableLayerTest, AHandIsClearedInTheTablesOrderAndTheDeskAfterIt) {
    FakeTable& table = setUpTable();
    table.clearGamePlayData();
    EXPECT_EQ(table.cleared, (std::vector<std::string>{"first", "second"}));
    table.cleared.clear();
    table.clearGameDesk();
    EXPECT_EQ(table.cleared, (std::vector<std::string>{"first", "second", "seats"}));
}

TEST_F(TableLayerTest, APaymentClosesTheOffersThatSoldIt) {
    FakeTable& table = setUpTable();
    for (int tag : {kQuickBuy, kMonthVip}) {
        table.addChild(eng::Node::create(), 30, tag);
        table.pushGameLayer(tag);
    }
    table.paymentFinished();
    EXPECT_FALSE(shown(kQuickBuy));
    EXPECT_FALSE(shown(kMonthVip));
    EXPECT_TRUE(table.popups().empty());
}

TEST_F(TableLayerTest, TheQuickBuyIsTheFirstRechargeOfferWhileThePlayerHasItAndTheProfileIsReplaced) {
    FakeTable& table = setUpTable();
    const table::TableDialogHooks saved = table::tableDialogHooks();
    int offersMade = 0, profilesMade = 0;
    table::TableDialogHooks::Close closeOffer;
    table::tableDialogHooks().firstRecharge = [&](table::TableDialogHooks::Close close) {
        ++offersMade;
        closeOffer = std::move(close);
        return eng::Node::create();
    };
    table::tableDialogHooks().profile = [&](int, const table::TableDialogHooks::Close&) {
        ++profilesMade;
        return eng::Node::create();
    };
    UserData& me = *UserData::getInstance();
    const auto firstRecharge = me.initSessionRsp.FirstRecharge;
    const bool restricted = me.getisCheck();
    me.setisCheck(false);

    me.initSessionRsp.FirstRecharge = 0;
    table.displayQuickBuy(2);
    EXPECT_EQ(table.shops, (std::vector<int>{2}));
    EXPECT_EQ(offersMade, 0);

    me.initSessionRsp.FirstRecharge = 1;
    table.displayQuickBuy(2);
    table.displayQuickBuy(2); // open already
    EXPECT_EQ(offersMade, 1);
    EXPECT_TRUE(shown(kQuickBuy));
    EXPECT_TRUE(table.popups().contains(kQuickBuy));
    closeOffer();
    EXPECT_FALSE(shown(kQuickBuy));
    EXPECT_FALSE(table.popups().contains(kQuickBuy));
    table.addChild(eng::Node::create(), 37, kShop);
    table.displayQuickBuy(2); // the shop is open: nothing more
    EXPECT_EQ(offersMade, 1);
    EXPECT_EQ(table.shops.size(), 1u);

    table.displayPlayerInfo(7);
    eng::RefPtr<eng::Node> first = table.getChildByTag(kProfile); // kept, so that its address is not reused
    table.displayPlayerInfo(8);
    EXPECT_EQ(profilesMade, 2);
    ASSERT_TRUE(shown(kProfile));
    EXPECT_NE(table.getChildByTag(kProfile), first.get());
    EXPECT_EQ(std::count(table.popups().tags().begin(), table.popups().tags().end(), kProfile), 1);

    // In the restricted display mode the offer is not made: the shop opens instead.
    table.removeChildByTag(kShop);
    me.setisCheck(true);
    table.displayQuickBuy(1);
    EXPECT_EQ(offersMade, 1);
    EXPECT_EQ(table.shops, (std::vector<int>{2, 1}));

    me.initSessionRsp.FirstRecharge = firstRecharge;
    me.setisCheck(restricted);
    table::tableDialogHooks() = saved;
}

} // namespace
} // namespace hall::mjtable
