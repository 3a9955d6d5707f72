// The banker table's pop-ups on its real layer and logic: the banker queue's rule and list, the shop's offers and
// purchases, the history's columns, and the relief dialog's offer, request and week-card line.
#include "../scene/BankerLayerFixture.h"

#include <eng/text/AtlasLabel.h>
#include <eng/text/BitmapLabel.h>

#include "banker/view/dialogs/TTBankruptLayer.h"
#include "banker/view/dialogs/TTHistoryLayer.h"
#include "banker/view/dialogs/TTSZLayer.h"
#include "banker/view/dialogs/TTShopLayer.h"
#include "table/bets/protocol/Offers.h"
#include "utils/text/Printed.h"

namespace hall::banker::testing {
namespace {

using hall::testing::findShown;
using hall::testing::findTagged;
using hall::testing::findTouchable;
using Queue = bets::BankerQueueDialog;

class BankerDialogsTest : public BankerLayerTest {
protected:
    TTSZLayer& openQueue() {
        layer()->displaySZLayer();
        TTSZLayer* queue = layer()->getSZLayer();
        EXPECT_NE(queue, nullptr);
        return *queue;
    }
    static bool shows(eng::Node& root, int tag) {
        eng::Node* node = findTagged(&root, tag);
        return node && node->isVisible();
    }
    void queueOf(const std::vector<UserTTZData>& players) {
        net::Bytes payload;
        for (const UserTTZData& p : players) {
            const net::Bytes one = p.write();
            payload.insert(payload.end(), one.begin(), one.end());
        }
        receive(Msg::kSZPlayers, payload);
    }
    void offers(const std::vector<bets::QuickBuyOffer>& list) {
        const std::string json = bets::writeQuickBuyOffers(list, false);
        receive(Msg::kQuickBuyConfig, net::Bytes(json.begin(), json.end()));
    }
};

TEST_F(BankerDialogsTest, ApplyingChecksTheBankerAndMyGoldBeforeItAsks) {
    struct Case {
        const char* name;
        std::int64_t gold;
        bool banker;
        std::size_t applies;
        const char* box; // the key of the message box, or nullptr
        bool goldShort;
    };
    const Case cases[] = {
        {"gold just below the minimum", 199999, false, 0, nullptr, true},
        {"gold at the minimum", 200000, false, 1, nullptr, false},
        {"the round's banker", 5000000, true, 0, "ttz_sz_fail_3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        requests.clear();
        startedTable();
        logIn(c.gold);
        if (c.banker) {
            MSG_SC_TTZ_StartXZ r;
            r.phase = 2;
            r.totalSeconds = r.leftSeconds = 20;
            r.banker = player(kTableMe, c.gold, "我");
            r.tiles = {1, 2, 3, 4, 5, 6, 7, 8};
            send(Msg::kStartXZ, r);
        }
        TTSZLayer& queue = openQueue();
        EXPECT_EQ(sentOf(Msg::kSZPlayers), 1u) << "the dialog asks for the queue";
        EXPECT_TRUE(shows(queue, Queue::kApply));
        EXPECT_FALSE(shows(queue, Queue::kWithdraw));
        tap(*findTouchable(&queue, Queue::kApply));
        EXPECT_EQ(sentOf(Msg::kApplySZ), c.applies);
        if (c.applies) {
            EXPECT_EQ(lastSent(Msg::kApplySZ)->body.at(45), 1);
        }
        if (c.box) {
            EXPECT_TRUE(dialogSays(textFor(c.box)));
        } else if (c.goldShort) {
            EXPECT_TRUE(dialogSays(printed(textFor("ttz_sz_fail_1"), 200000LL)));
        } else {
            EXPECT_EQ(dialog(), nullptr);
        }
    }
}

TEST_F(BankerDialogsTest, TheWithdrawButtonShowsWhileIAmQueuedAndTheListFollowsTheQueue) {
    startedTable();
    logIn(500000);
    TTSZLayer& queue = openQueue();
    EXPECT_EQ(queue.list()->cellCount(), 0u) << "an empty queue, an empty list";
    eng::Node* condition = findShown(&queue, "申请上庄条件：20万金币");
    ASSERT_NE(condition, nullptr);
    // The title ends above the condition line under it.
    eng::Node* title = findShown(&queue, "ttz_ej_sz_sqsz.png");
    ASSERT_NE(title, nullptr);
    EXPECT_GE(hall::testing::worldBox(*title).minY(), hall::testing::worldBox(*condition).maxY());
    // My application is taken as the second in line; the open dialog switches its button.
    send(Msg::kSZResult, MSG_SC_TTZ_SZResult{.userId = kTableMe, .kind = 0, .detail = 2});
    EXPECT_TRUE(dialogSays(printed(textFor("ttz_sz_suc_1"), 1)));
    layer()->dialogDismiss();
    EXPECT_FALSE(shows(queue, Queue::kApply));
    EXPECT_TRUE(shows(queue, Queue::kWithdraw));
    queueOf({player(8001, 1234567, "庄一"), player(kTableMe, 500000, "我"), player(8003, 98765, "庄三")});
    ASSERT_EQ(queue.list()->cellCount(), 3u);
    for (std::size_t row = 0; row < 3; ++row) {
        eng::Node* cell = queue.list()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTag(), Queue::kFirstRow + static_cast<int>(row));
        auto* place = dynamic_cast<eng::AtlasLabel*>(cell->getChildByTag(Queue::kRowPlace));
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->getText(), std::to_string(row + 1));
        EXPECT_EQ(cell->getChildByTag(Queue::kRowMine) != nullptr, row == 1);
    }
    EXPECT_EQ(dynamic_cast<eng::BitmapLabel*>(queue.list()->cellAtIndex(0)->getChildByTag(Queue::kRowGold))->getText(),
              "123w");
    EXPECT_EQ(dynamic_cast<eng::BitmapLabel*>(queue.list()->cellAtIndex(2)->getChildByTag(Queue::kRowGold))->getText(),
              "98,765");
    shoot();
    tap(*findTouchable(&queue, Queue::kWithdraw));
    ASSERT_EQ(sentOf(Msg::kApplySZ), 1u);
    EXPECT_EQ(lastSent(Msg::kApplySZ)->body.at(45), 0);
    // Withdrawn: the apply button again.
    send(Msg::kSZResult, MSG_SC_TTZ_SZResult{.userId = kTableMe, .kind = 2});
    EXPECT_TRUE(shows(queue, Queue::kApply));
    // Withdrawing when not queued sends nothing.
    queue.rule().withdraw();
    EXPECT_EQ(sentOf(Msg::kApplySZ), 1u);
    // A tap inside the frame keeps it, one beside it closes it.
    tap({400, 225});
    EXPECT_NE(layer()->getSZLayer(), nullptr);
    tap({20, 20});
    EXPECT_EQ(layer()->getSZLayer(), nullptr);
}

TEST_F(BankerDialogsTest, TheShopShowsTheFirstThreeOffersAndBuysWithGemsOrAsksToPay) {
    startedTable();
    logIn(50000, 12);
    offers({{0, 50000, 12}, {1, 8000, 13}, {2, 200000, 30}, {3, 400000, 60}, {4, 900000, 120}});
    layer()->displayShopLayer(0);
    TTShopLayer* shop = layer()->getShopLayer();
    ASSERT_NE(shop, nullptr);
    eng::Node* list = shop->list();
    ASSERT_NE(list, nullptr);
    for (int place = 0; place < 5; ++place)
        EXPECT_EQ(findTouchable(list, bets::BettingShop::kFirstOffer + place) != nullptr, place < 3) << place;
    // 50,000 in ten-thousands with the 万 picture; 8,000 in full.
    eng::Node* first = findTouchable(list, bets::BettingShop::kFirstOffer);
    eng::Node* second = findTouchable(list, bets::BettingShop::kFirstOffer + 1);
    EXPECT_NE(findShown(first, "5"), nullptr);
    EXPECT_NE(findShown(first, "game_shop_give_wan.png"), nullptr);
    EXPECT_NE(findShown(first, "game_shop_gold_text.png"), nullptr);
    EXPECT_NE(findShown(second, "8000"), nullptr);
    EXPECT_EQ(findShown(second, "game_shop_give_wan.png"), nullptr);
    EXPECT_NE(findShown(second, "game_shop_gold_text.png"), nullptr);
    shoot();
    // Twelve gems buy the first at once; the second costs thirteen and is asked for.
    tap(*first);
    ASSERT_EQ(sentOf(Msg::kQuickBuy), 1u);
    EXPECT_EQ(lastSent(Msg::kQuickBuy)->body.at(45), 0);
    EXPECT_EQ(dialog(), nullptr);
    tap(*second);
    EXPECT_EQ(sentOf(Msg::kQuickBuy), 1u);
    EXPECT_TRUE(dialogSays(textFor("shop_buy_gold_tip1")));
    EXPECT_EQ(static_cast<GameDialog*>(dialog())->getKeyCanClose(), 0);
    // Closing the shop takes it off the stack.
    shop->dismiss();
    EXPECT_FALSE(layer()->popups().contains(static_cast<int>(Tag::Shop)));
}

TEST_F(BankerDialogsTest, TheShopTitleSaysWhyItOpenedAndAnEmptyAnswerShowsAnEmptyShop) {
    const std::pair<int, const char*> titles[] = {{0, "pcbz_db_4.png"},
                                                  {TTShopLayer::kShortTitle, "pcbz_db_3.png"},
                                                  {TTShopLayer::kBankruptTitle, "pcbz_db_2.png"}};
    for (const auto& [type, picture] : titles) {
        SCOPED_TRACE(type);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        startedTable();
        logIn();
        offers({});
        layer()->displayShopLayer(type);
        TTShopLayer* shop = layer()->getShopLayer();
        ASSERT_NE(shop, nullptr);
        EXPECT_NE(findShown(shop, picture), nullptr);
        EXPECT_EQ(shop->list()->getChildrenCount(), 0u);
        EXPECT_EQ(shop->getBuyType(), table::BuyType::Nothing);
    }
}

TEST_F(BankerDialogsTest, TheHistoryDrawsTheNewestRoundOnTheLeftAndFadesTheOlderOnes) {
    startedTable();
    logIn();
    net::Bytes history(8 * 3, 0);
    // Oldest first: (won, lost, lost), (lost, won, lost), (won, won, won), then empty entries.
    const std::uint8_t rounds[3][3] = {{1, 2, 2}, {2, 1, 2}, {1, 1, 1}};
    for (int r = 0; r < 3; ++r)
        for (int a = 0; a < 3; ++a) history[std::size_t(r) * 3 + std::size_t(a)] = rounds[r][a];
    receive(Msg::kHistory, history);
    layer()->displayHistoryLayer();
    auto* shown = dynamic_cast<TTHistoryLayer*>(child(Tag::History));
    ASSERT_NE(shown, nullptr);
    eng::Node* grid = findTagged(shown, TTHistoryLayer::kGrid);
    ASSERT_NE(grid, nullptr);
    const std::uint8_t opacity[3] = {255, 204, 179};
    for (int age = 0; age < 8; ++age)
        for (int area = 0; area < 3; ++area) {
            eng::Node* mark = grid->getChildByTag(TTHistoryLayer::kFirstMark + 10 * age + area);
            if (age >= 3) {
                EXPECT_EQ(mark, nullptr) << age;
                continue;
            }
            ASSERT_NE(mark, nullptr) << age << " " << area;
            const bool won = rounds[2 - age][area] == 1;
            EXPECT_EQ(mark->describe(), won ? "ttz_ej_lz_sl.png" : "ttz_ej_lz_sb.png") << age << " " << area;
            EXPECT_EQ(mark->getOpacity(), opacity[age]);
            EXPECT_FLOAT_EQ(mark->getPositionX(), 27 + 54.0f * float(age));
            EXPECT_FLOAT_EQ(mark->getPositionY(), 134 - 54.0f * float(area));
        }
    shoot();
    tap({500, 120}); // on the frame
    EXPECT_NE(child(Tag::History), nullptr);
    tap({100, 400});
    EXPECT_EQ(child(Tag::History), nullptr);
}

TEST_F(BankerDialogsTest, TheReliefDialogComesOnlyWithAnOfferAndTakingItAsksAndClearsIt) {
    TTZGameLayer& table = startedTable();
    logIn(800);
    table.checkBankrupt();
    EXPECT_EQ(child(Tag::Bankrupt), nullptr) << "no offer, no dialog";
    send(Msg::kBankrupt,
         MSG_SC_TTZ_Bankrupt{.reliefGold = 3000, .takenToday = 2, .allowed = 3, .weekCardSeconds = 90000});
    table.checkBankrupt();
    auto* relief = dynamic_cast<TTBankruptLayer*>(child(Tag::Bankrupt));
    ASSERT_NE(relief, nullptr);
    EXPECT_EQ(relief->getLocalZOrder(), static_cast<int>(TTZGameLayer::Z::Bankrupt));
    EXPECT_EQ(relief->getOffer().taken, 2);
    EXPECT_EQ(relief->getOffer().allowed, 3);
    EXPECT_NE(findShown(relief, printed(textFor("game_weekcard_dis"), 2)), nullptr);
    shoot();
    tap(*findTouchable(relief, static_cast<int>(table::ReliefDialog::Tag::TakeRelief)));
    EXPECT_EQ(sentOf(Msg::kTakeRelief), 1u);
    EXPECT_EQ(logic().getBankruptInfo().allowed, 0);
    EXPECT_EQ(child(Tag::Bankrupt), nullptr);
    EXPECT_FALSE(table.popups().contains(static_cast<int>(Tag::Bankrupt)));

    // No relief left and no week card: the week card's button, no line of days.
    send(Msg::kBankrupt, MSG_SC_TTZ_Bankrupt{.reliefGold = 3000, .takenToday = 3, .allowed = 3});
    table.checkBankrupt();
    relief = dynamic_cast<TTBankruptLayer*>(child(Tag::Bankrupt));
    ASSERT_NE(relief, nullptr);
    EXPECT_NE(findTagged(relief, static_cast<int>(table::ReliefDialog::Tag::WeekCard)), nullptr);
    EXPECT_EQ(findTagged(relief, static_cast<int>(table::ReliefDialog::Tag::TakeRelief)), nullptr);
    shoot();
    relief->close();
    EXPECT_EQ(logic().getBankruptInfo().allowed, 0) << "all taken: the record goes with the dialog";
}

} // namespace
} // namespace hall::banker::testing
