// The store's dialogs in a whole lobby: what every pay button hands to the partner SDK, the visitor who must bind
// first, purchases with gems and their refusals, lists of every length, answers that come after their dialog closed,
// the card page that meets a card of an unknown kind, and the offers' lines laid out as the player reads them.
#include "hall/store/StoreFixture.h"

#include "dialogs/shared/WaitingLayer.h"
#include "store/offers/EveryDayDiscount.h"
#include "store/offers/FirstRecharge.h"
#include "store/shop/ShopLayer.h"
#include "store/vip/BuyVipLayer.h"
#include "store/vip/VIPCardLayer.h"
#include "table/TableDialogHooks.h"

#include <gmock/gmock.h>

namespace hall::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Every number here differs from its neighbours, so a swapped field shows. The pay button must
// send price 6 (not oprice 30 or discount 20), propType 44, id 7 and cp "daily", which make the
// payment {0, 6, 44, 7, "daily"}.
const std::string kDaily = R"({"type":"getDailyPreRsp","succ":0,"name":"金币礼包","giftNum":20,"giftType":2,)"
                           R"("goodsNum":100000,"goodsType":1,"cp":"daily","id":7,"propType":44,"isBuy":0,)"
                           R"("oprice":30,"price":6,"discount":20,"surplus":"3600000","leftNumber":3,"mode":1})";

// All rows run in one lobby with one user, so each must leave both as it found them. A row opens
// its dialog, presses through to the pay button and compares what reached the partner SDK with the
// record behind that button.
TEST_F(StoreTest, EveryPayButtonSendsTheValuesOfTheRecordItShows) {
    json::Owned daily = json::parse(kDaily);
    user().dailyPreRsp.decode(daily.get());
    // The two closures run only in the loop below, not while the table is built. They capture by
    // reference, so each sees the balance and dialogs of the moment it runs. The tag says which
    // lobby child to remove afterwards.
    struct Row {
        const char* button;
        std::function<void()> open;
        std::function<bool()> press;
        LobbyTag tag;
        Payment paid; // kind, amount, goods kind, goods id, code
    };
    const std::vector<Row> rows{
        {"shop: gold package, gems short",
         [&] {
             // The second package costs 20, so 15 gems are too few. Tag 120 then leads to the
             // shortage box, and its button pays for the missing gems instead of spending them.
             user().setGem(15);
             lobby_->enterShopLayer(0);
             deliver("findMallBasicRsp", goldList());
         },
         [&] { return pressTag(dialog(LobbyTag::Shop), 120) && press("dt_bt_01.png"); },
         LobbyTag::Shop,
         {0, 20, 1, 102, "gold-102"}},
        {"shop: prop, gems short, after a gold package",
         [&] {
             user().setGem(15);
             lobby_->enterShopLayer(0);
             deliver("findMallBasicRsp", goldList());
             pressTag(dialog(LobbyTag::Shop), 120); // the gold package is chosen, then given up
             ComDialog::getInstance()->dismiss();
             // The page changes within the same shop dialog, so the gold package chosen a moment
             // ago could still be remembered. The payment has to carry prop 202 and code "0", with
             // nothing left of 102 and "gold-102".
             dynamic_cast<ShopLayer*>(dialog(LobbyTag::Shop))->initTopMenu(ShopLayer::PropPage);
             deliver("findMallPacketRsp", propList());
         },
         [&] { return pressTag(dialog(LobbyTag::Shop), 127) && press("dt_bt_01.png"); },
         LobbyTag::Shop,
         {0, 600, 46, 202, "0"}},
        {"shop: gem package",
         [&] {
             lobby_->enterShopLayer(1);
             // The gem page is filled by the same answer as the gold page. Its second button, 134,
             // pays at once, with no box in between.
             deliver("findMallBasicRsp", goldList());
         },
         [&] { return pressTag(dialog(LobbyTag::Shop), 134); },
         LobbyTag::Shop,
         {0, 30, 0, 0, "gem-30"}},
        {"gem list: package",
         [&] { lobby_->enterBuyYBLayer(); },
         [&] { return pressTag(dialog(LobbyTag::BuyYuanBao), 402); },
         LobbyTag::BuyYuanBao,
         {0, 98, 0, 0, "gem-98"}},
        {"gem list: extra button",
         [&] { lobby_->enterBuyYBLayer(); },
         [&] { return pressTag(dialog(LobbyTag::BuyYuanBao), 103); },
         LobbyTag::BuyYuanBao,
         {0, 6, 0, 0, "0"}},
        {"first recharge",
         [&] { lobby_->enterFristRecharge(); },
         [&] { return pressTag(dialog(LobbyTag::FirstRecharge), 1002); },
         LobbyTag::FirstRecharge,
         {0, 6, 3, 0, "first"}},
        {"daily discount",
         [&] { lobby_->enterEveryDayDiscount(); },
         [&] { return pressTag(dialog(LobbyTag::EveryDayDiscount), 120); },
         LobbyTag::EveryDayDiscount,
         {0, 6, 44, 7, "daily"}},
        {"VIP dialog: card package",
         [&] {
             // The first argument 1 opens the card page, whose buy buttons are tagged by position
             // from 144. Tag 145 is therefore the second card, goods id 302.
             lobby_->enterBuyVipLayer(1, 0);
             deliver("getVipCardRsp", vipAnswer(2, 1));
         },
         [&] { return pressTag(dialog(LobbyTag::BuyVip), 145); },
         LobbyTag::BuyVip,
         {0, 30, 5, 302, "card-302"}},
        {"card-package offer",
         [&] {
             // This offer is handed a decoded record instead of waiting for an answer. The record
             // is local to the closure and is gone by the time the button is pressed, so the press
             // must not depend on it.
             GetVIPCardRsp cards;
             json::Owned json = json::parse(vipAnswer(2, 1));
             cards.decode(json.get());
             lobby_->enterTypeVipLayer(cards);
         },
         [&] { return pressTag(dialog(LobbyTag::MonthVip), 1001); },
         LobbyTag::MonthVip,
         {0, 30, 5, 302, "card-302"}},
        {"VIP card dialog",
         [&] {
             auto cards = store::build<VIPCardLayer>(VIPCardLayer::Links{});
             // The dialog is added by hand, so it needs its lobby tag here: both the press and the
             // removal at the end of the row look it up by that tag.
             lobby_->addChild(cards, 1000, tagOf(LobbyTag::VipCard));
             deliver("getVipCardRsp", vipAnswer(2, 1));
         },
         [&] { return pressTag(dialog(LobbyTag::VipCard), 1019); },
         LobbyTag::VipCard,
         {0, 30, 5, 302, "card-302"}},
        {"table: first recharge",
         [&] { lobby_->addChild(table::tableDialogHooks().firstRecharge([] {}), 1000, 31); },
         [&] { return pressTag(lobby_->getChildByTag(31), 1002); },
         LobbyTag(31),
         {0, 6, 3, 0, "first"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // Cleared for each row, because the check below accepts exactly one payment: a second one,
        // or one left from the row before, would fail it.
        pay_.payments.clear();
        row.open();
        step(0.5f);
        // A missing button ends the whole test here, since the clean-up below would be skipped and
        // later rows would start in a dirty lobby. A wrong payment only marks its own row, and the
        // loop goes on.
        ASSERT_TRUE(row.press()) << "nothing to press";
        step();
        EXPECT_THAT(pay_.payments, ElementsAre(row.paid));
        // The message box and the waiting layer are dismissed through their own classes, apart
        // from the dialog that row.tag removes. Left open, they could be what the next row's press
        // meets.
        ComDialog::getInstance()->dismiss();
        WaitingLayer::dismiss();
        lobby_->removeChildByTag(row.tag);
        // Some rows lower the gems to 15. This restores the 500 the fixture starts with, so that
        // rows don't depend on their order.
        user().setGem(500);
        step();
    }
}

// The same button is pressed twice in one open dialog with only the login type changed. Type 4,
// with the SDK answering 1 to getNeedSdkLogin, leads to the binding call and no payment; type 1
// leads to a payment. The choice is thus made at the press, not when the dialog opens.
TEST_F(StoreTest, AVisitorIsAskedToBindAnAccountInsteadOfPaying) {
    pay_.answers["getNeedSdkLogin"] = 1;
    user().setSdkLoginType(4);
    lobby_->enterBuyYBLayer();
    step();
    ASSERT_TRUE(pressTag(dialog(LobbyTag::BuyYuanBao), 400));
    EXPECT_TRUE(pay_.payments.empty());
    EXPECT_THAT(pay_.calls, Contains("visitorUserLogin"));
    user().setSdkLoginType(1); // an account pays
    ASSERT_TRUE(pressTag(dialog(LobbyTag::BuyYuanBao), 400));
    EXPECT_EQ(pay_.payments.size(), 1u);
}

TEST_F(StoreTest, APurchaseWithGemsAsksFirstAndReportsWhatItGave) {
    lobby_->enterShopLayer(0);
    EXPECT_THAT(sentTypes(), Contains("findMallBasicReq"));
    deliver("findMallBasicRsp", goldList());
    step();
    user().setGem(30); // equal to the third package's price is enough
    ASSERT_TRUE(pressTag(dialog(LobbyTag::Shop), 121));
    ASSERT_TRUE(press(kConfirmCaption));
    EXPECT_THAT(sentTypes(), Contains("buyPropsReq"));
    // The answer carries new totals, not gains. The user starts with 4 in "ts", so a total of 9
    // must be reported as 5 cards won, while unchanged totals are reported as 0.
    deliver("buyPropsRsp", R"({"type":"buyPropsRsp","succ":0,"gold":"128000","gem":0,)"
                           R"("daoju":{"ts":9,"sp":0,"qt":2,"zd":3,"hp":1}})");
    step();
    EXPECT_EQ(user().getGem(), 0);
    EXPECT_EQ(user().getDaoju_ts(), 9);
    EXPECT_NE(findShown(scene_, "购买成功！获得透视卡5张、遮挡卡0张、换牌卡0张。"), nullptr);
    EXPECT_THAT(sentTypes(), Contains("submitTaskDoneReq"));
}

TEST_F(StoreTest, ARefusedPurchaseShowsItsMessageAndChangesNoBalance) {
    lobby_->enterShopLayer(0);
    deliver("findMallBasicRsp", goldList());
    step();
    // The starting 500 gems cover the price, so this press brings the confirm box and not the
    // shortage box. The refusal then comes from the server's answer alone.
    ASSERT_TRUE(pressTag(dialog(LobbyTag::Shop), 119));
    ASSERT_TRUE(press(kConfirmCaption));
    deliver("buyPropsRsp", R"({"type":"buyPropsRsp","succ":1,"emsg":"商品暂时缺货"})");
    step();
    EXPECT_NE(findShown(scene_, "商品暂时缺货"), nullptr);
    // These are the fixture's starting values. A refusal has no totals in it, so copying its
    // absent fields into the user would show up here as changed balances.
    EXPECT_EQ(user().getGem(), 500);
    EXPECT_EQ(user().getGold(), 128000);
    EXPECT_EQ(user().getDaoju_ts(), 4);
    // A refused list keeps what the page showed.
    deliver("findMallBasicRsp", R"({"type":"findMallBasicRsp","succ":1,"emsg":"稍后再试"})");
    step();
    // Tag 124 is the sixth and last gold button (119 + 5), so finding it shows that the page still
    // has its full list.
    EXPECT_NE(findTouchable(dialog(LobbyTag::Shop), 124), nullptr);
}

TEST_F(StoreTest, GemPackagesShowTheAmountThatIsCharged) {
    // The second package charges 30 for 300 gems: its price reads 30, not the gem count.
    lobby_->enterShopLayer(1);
    deliver("findMallBasicRsp", goldList());
    step();
    eng::Node* button = findTouchable(dialog(LobbyTag::Shop), 134);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(findShown(button, "Y30"), nullptr);
    EXPECT_EQ(findShown(button, "Y300"), nullptr);
    lobby_->enterBuyYBLayer();
    step();
    eng::Node* package = findTouchable(dialog(LobbyTag::BuyYuanBao), 401);
    ASSERT_NE(package, nullptr);
    // Here the currency sign is a picture and the amount a separate node beside it, so the amount
    // is searched for under the sign's parent. In the shop both are one text, "Y30".
    eng::Node* sign = findShown(package, "buy_yb_rmb.png");
    ASSERT_NE(sign, nullptr);
    EXPECT_NE(findShown(sign->getParent(), "30"), nullptr);
    EXPECT_EQ(findShown(sign->getParent(), "300"), nullptr);
}

TEST_F(StoreTest, ListsOfEveryLengthDrawSensibly) {
    lobby_->enterShopLayer(0);
    deliver("findMallBasicRsp", goldList(0));
    step();
    EXPECT_EQ(findTouchable(dialog(LobbyTag::Shop), 119), nullptr); // empty: no button, no crash
    // Buttons are tagged by position from 119, so the six slots end at 124 and 125 would be a
    // seventh.
    deliver("findMallBasicRsp", goldList(8));
    step();
    EXPECT_NE(findTouchable(dialog(LobbyTag::Shop), 124), nullptr); // overlong: six shown
    EXPECT_EQ(findTouchable(dialog(LobbyTag::Shop), 125), nullptr);
    // The first of two packages has the unknown kind 99. The second must stay at 120 and not move
    // up to 119, because the tag tells which record a press buys.
    deliver("findMallBasicRsp", goldList(2, 99));
    step();
    EXPECT_EQ(findTouchable(dialog(LobbyTag::Shop), 119), nullptr); // an unknown kind keeps its slot empty
    EXPECT_NE(findTouchable(dialog(LobbyTag::Shop), 120), nullptr);
    lobby_->removeChildByTag(LobbyTag::Shop);

    // The gem list without packages asks for the start-up record and shows them when the lobby passes it on.
    user().initSessionRsp.ybPackages.clear();
    lobby_->enterBuyYBLayer();
    EXPECT_THAT(sentTypes(), Contains("initSessionReq"));
    EXPECT_EQ(findTouchable(dialog(LobbyTag::BuyYuanBao), 400), nullptr);
    // Seven packages, three to a row, make 3 rows: 400 to 402, 403 to 405, and 406 alone. Tag 407
    // must therefore not exist.
    fillSession(user().initSessionRsp, 7);
    lobby_->lobInitSession();
    step(0.5f);
    auto* table = dynamic_cast<eng::TableView*>(findTouchable(dialog(LobbyTag::BuyYuanBao), 300));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getDataSource()->numberOfCellsInTableView(*table), 3u);
    // The offset (0, 0) shows the last two of the three rows: their packages are drawn as buttons.
    for (int tag : {403, 404, 405, 406}) EXPECT_NE(findTouchable(table, tag), nullptr) << tag;
    EXPECT_EQ(findTouchable(table, 407), nullptr);
    // A later answer with fewer packages redraws the list from it.
    fillSession(user().initSessionRsp, 4);
    lobby_->lobInitSession();
    step(0.5f);
    // Four packages need 2 rows: 400 to 402, then 403. The table pointer from before is used
    // again, so the redraw has to keep the same table node and only replace its cells; a button
    // 404 would be left over from the longer list.
    EXPECT_EQ(table->getDataSource()->numberOfCellsInTableView(*table), 2u);
    for (int tag : {400, 403}) EXPECT_NE(findTouchable(table, tag), nullptr) << tag;
    EXPECT_EQ(findTouchable(table, 404), nullptr);

    // A VIP list shorter than four levels draws what it has.
    lobby_->enterBuyVipLayer(0, 1);
    // The second argument is the award's state: 1 lets it be collected, 2 means it has been. Hence
    // the collected picture is expected here, while the award test below passes 1 to get a button.
    deliver("getVipCardRsp", vipAnswer(2, 2, {}, 2));
    step(1);
    auto* vip = dynamic_cast<BuyVipLayer*>(dialog(LobbyTag::BuyVip));
    ASSERT_NE(vip, nullptr);
    EXPECT_NE(findShown(vip, "lob_vip_an_ylq.png"), nullptr);
    EXPECT_NE(findTouchable(vip->contentNode(), BuyVipLayer::BarFill), nullptr);
}

TEST_F(StoreTest, AnswersAfterTheDialogClosedTouchNothing) {
    lobby_->enterShopLayer(0);
    deliver("findMallBasicRsp", goldList());
    step();
    user().setGem(0);
    ASSERT_TRUE(pressTag(dialog(LobbyTag::Shop), 120)); // the shortage box stays when the back key closes the shop
    lobby_->closeShopLayerCallBack();
    lobby_->enterBuyVipLayer(0, 0);
    lobby_->closeBuyVipLayer();
    step();
    // Each of these answers belongs to a dialog that is already closed. The purchase answer offers
    // 3 gems, so a balance still at 0 proves that nobody applied it.
    deliver("findMallBasicRsp", goldList());
    deliver("buyPropsRsp", R"({"type":"buyPropsRsp","succ":0,"gem":3,"gold":"1"})");
    deliver("getVipCardRsp", vipAnswer(2, 1));
    // The box outlives the shop whose purchase it was opened for. Its button can still be pressed,
    // but no payment may follow.
    ASSERT_TRUE(press("dt_bt_01.png"));
    step();
    EXPECT_TRUE(pay_.payments.empty());
    EXPECT_EQ(user().getGem(), 0);
}

TEST_F(StoreTest, ACardOfAnUnknownKindIsNotSoldAndTheCardsAfterItAre) {
    lobby_->enterBuyVipLayer(1, 0);
    // The unknown kind 70 stands between two known ones. Tags and records both go by position, so
    // the third card must keep tag 146 and sell its own record, 303 for 42, not slide into the gap
    // at 145.
    deliver("getVipCardRsp", vipAnswer(2, 1, {61, 70, 62}));
    step();
    eng::Node* vip = dialog(LobbyTag::BuyVip);
    EXPECT_NE(findTouchable(vip, 144), nullptr);
    EXPECT_EQ(findTouchable(vip, 145), nullptr);
    EXPECT_NE(findTouchable(vip, 140), nullptr);
    ASSERT_TRUE(pressTag(vip, 146));
    EXPECT_THAT(pay_.payments, ElementsAre(Payment{0, 42, 5, 303, "card-303"}));
}

TEST_F(StoreTest, TheVipAwardIsCollectedOnceItsButtonPulses) {
    lobby_->enterBuyVipLayer(0, 0);
    deliver("getVipCardRsp", vipAnswer(2, 1));
    step();
    eng::Node* button = findTouchable(dialog(LobbyTag::BuyVip), BuyVipLayer::AwardButton);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->getNumberOfRunningActions(), 0u);
    // Drops the requests sent so far. Opening the dialog has its own traffic, and the checks below
    // must see only what the press and its answer cause.
    sentTypes();
    ASSERT_TRUE(pressTag(dialog(LobbyTag::BuyVip), BuyVipLayer::AwardButton));
    EXPECT_THAT(sentTypes(), Contains("reveivedVipAwardReq"));
    deliver("reveivedVipAwardRsp", R"({"type":"reveivedVipAwardRsp","succ":0,"gold":"131000",)"
                                   R"("daoju":{"ts":5,"sp":0,"qt":2,"zd":3,"hp":1}})");
    // The gold in the answer is again a total and replaces the old balance. The list is then
    // requested anew, so the button's next state comes from the server.
    EXPECT_EQ(user().getGold(), 131000);
    EXPECT_THAT(sentTypes(), Contains("getVipCardReq"));
}

TEST_F(StoreTest, TheFirstRechargeHeadlineSetsItsAmountsOffAndSinksThemUnderTheTitle) {
    lobby_->enterFristRecharge();
    step();
    eng::Node* ground = findTagged(dialog(LobbyTag::FirstRecharge), FirstRecharge::Background);
    ASSERT_NE(ground, nullptr);
    eng::Node* first = findShown(ground, "sc_yscz2.png");
    ASSERT_NE(first, nullptr);
    eng::Node* row = first->getParent();
    // 仅需 6元 即得价值 30元 豪礼: a gap of 2 before each amount only; the amounts and their 元 3 below the words.
    const std::vector<std::pair<std::string, float>> pieces{{"sc_yscz2.png", 0}, {"6", 2},  {"sc_yb_ansz3.png", 0},
                                                            {"sc_yscz3.png", 0}, {"30", 2}, {"sc_yb_ansz3.png", 0},
                                                            {"sc_yscz4.png", 0}};
    const auto& children = row->getChildren();
    // The loop indexes both lists together, so their sizes must match before it starts.
    ASSERT_EQ(children.size(), pieces.size());
    float end = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const eng::Node& piece = *children[i];
        SCOPED_TRACE(pieces[i].first);
        EXPECT_EQ(piece.describe(), pieces[i].first);
        const bool sunk = pieces[i].first == "6" || pieces[i].first == "30" || pieces[i].first == "sc_yb_ansz3.png";
        // Pieces stand edge to edge, each starting at the previous right edge plus its gap,
        // rounded down to a whole unit. If a piece ended at 40.5, a following amount with gap 2
        // would start at 42, not 42.5. Reading the real right edge back each time keeps rounding
        // from adding up.
        EXPECT_FLOAT_EQ(piece.getBoundingBox().minX(), std::floor(end + pieces[i].second));
        EXPECT_FLOAT_EQ(piece.getBoundingBox().minY(), sunk ? -3.0f : 0.0f);
        end = piece.getBoundingBox().maxX();
    }
    // The row's foot is the title's: it stands inside the title's box, in the room below its lettering.
    eng::Node* title = findShown(ground, "sc_yscz1.png");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(row->getBoundingBox().minY(), title->getBoundingBox().minY());
    EXPECT_FLOAT_EQ(row->getBoundingBox().midX(), title->getBoundingBox().midX());
}

TEST_F(StoreTest, TheDailyDiscountsCounterCrossesNeitherTile) {
    // Mode 1 shows how many are left and mode 2 how many were bought, each with its own picture
    // and number. Both layouts are checked, as their pieces may differ in width.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        json::Owned daily = json::parse(kDaily);
        user().dailyPreRsp.decode(daily.get());
        // Set after decoding, which fills in the record's own mode 1, and before the dialog opens
        // and reads it.
        user().dailyPreRsp.dailyMode = mode;
        lobby_->enterEveryDayDiscount();
        step();
        eng::Node* ground = findTagged(dialog(LobbyTag::EveryDayDiscount), EveryDayDiscount::Background);
        ASSERT_NE(ground, nullptr);
        const int counter[] = {mode == 1 ? EveryDayDiscount::LeftPicture : EveryDayDiscount::BoughtPicture,
                               mode == 1 ? EveryDayDiscount::LeftNumber : EveryDayDiscount::BoughtNumber,
                               EveryDayDiscount::CounterEnd};
        for (int tag : counter) {
            eng::Node* piece = ground->getChildByTag(tag);
            ASSERT_NE(piece, nullptr) << tag;
            for (int other : {EveryDayDiscount::GoodsTile, EveryDayDiscount::GiftTile, EveryDayDiscount::Buy})
                EXPECT_FALSE(piece->getBoundingBox().intersects(findTouchable(ground, other)->getBoundingBox()))
                    << tag << " over " << other;
            // Plates share one tag, and a lookup by tag would return only the first, so all
            // children are walked to test each plate.
            for (const auto& child : ground->getChildren()) {
                if (child->getTag() != EveryDayDiscount::Plate) continue;
                EXPECT_FALSE(piece->getBoundingBox().intersects(child->getBoundingBox())) << tag;
            }
        }
        // Closed before the next mode, so that the lookup by tag finds the new dialog and not this
        // one.
        lobby_->closeEveryDayDiscount();
        step();
    }
}

} // namespace
} // namespace hall::testing
