// The Sichuan table's shop, relief dialog and gold-short panel on the whole table, its logic on a connection that
// keeps the requests: where each opens and how it closes, its purchases by gems and by payment (the table buying
// the kept or held offer when the payment's push comes), the relief's two layouts and its give-up timer, and the
// gold-short panel's one offer, countdown and giving up.
#include <gtest/gtest.h>

#include <eng/text/BitmapLabel.h>
#include <eng/text/Label.h>

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "hall/sichuan/logic/FakeXLCHView.h"
#include "hall/sichuan/view/SichuanTableFixture.h"
#include "net/wire/ByteIo.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/view/shop/XLCHBankrupt.h"
#include "sichuan/view/shop/XLCHGoldEnough.h"
#include "sichuan/view/shop/XLCHShopLayer.h"
#include "utils/text/Printed.h"

namespace hall::sichuan::testing {
namespace {

// Plays the shop, relief and gold-short windows on a whole table, with server messages dispatched
// into its logic and touches made on buttons found by tag. SetUp swaps the table's logic maker
// before the table is built, so every request the logic sends lands in sent_. A purchase is then
// checked by its request id and by the offer id inside the body. Gems in UserData decide whether a
// touch buys at once or goes through a payment, whose push completes the purchase. A window closes
// across a step(), so the tests step before they expect it gone.
constexpr std::int32_t kMe = 8001;
// Byte offsets into a request's body, each the start of a four-byte little-endian number.
constexpr std::size_t kOfferIdAt = 45, kGameKindAt = 49;

class SichuanShopWindows : public SichuanBuiltTable {
protected:
    void SetUp() override {
        // The maker must be in place before the table is made, because the table takes its logic
        // from it. It captures this fixture, so it must not stay set after the test.
        XLCHGameLayer::logicMaker() = [this](XLCHGameLayer& table) {
            XLCHGameLogic::Setup setup;
            setup.view = &table;
            setup.scheduler = &director().getScheduler();
            setup.transport = std::make_unique<KeptTransport>(sent_);
            setup.text = [](const std::string& key) { return textFor(key); };
            setup.myUserId = kMe;
            return std::make_unique<XLCHGameLogic>(std::move(setup));
        };
        SichuanBuiltTable::SetUp();
        // A fatal failure or skip in the base SetUp only leaves that function, so it has to be
        // checked here; going on would use a table that was not built.
        if (IsSkipped() || HasFatalFailure()) return;
        UserData::getInstance()->setisCheck(true); // no first-recharge offer before the shop
        setUpTable();
        if (HasFatalFailure()) return;
        table_->loadingDismiss();
        logic_ = table_->getGameLogic();
        for (int chair = 0; chair < kSeats; ++chair) {
            MSG_GC_XLCHUserBaseInfo seat;
            seat.userId = chair == 0 ? kMe : 9000 + chair;
            seat.chair = chair;
            seat.status = USER_STATUS::Seated;
            // 86401 seconds is one second over a day and counts as 2 days, the number the relief
            // dialog is expected to print.
            seat.weekCardSeconds = 86400 + 1; // two days, a started day counting whole
            top(Msg::kUserEnterDesk, seat.write());
        }
        // Four offers, one more than the shop shows. The first is also the gold-short panel's
        // offer, and its 25000 gold tests the short form of amounts.
        text(Msg::kGoldOffers, R"([{"id":11,"g":25000,"b":10,"j":"g11"},{"id":12,"g":9999,"b":30,"j":"g12"},)"
                               R"({"id":13,"g":300000,"b":60,"j":"g13"},{"id":14,"g":1,"b":1,"j":"g14"}])");
        text(Msg::kSinglePropOffers, R"([{"id":21,"b":5,"djid":5,"num":2},{"id":22,"b":40,"djid":4,"num":3}])");
        // 20 gems pay for offer 11 at 10, but not for offer 12 at 30 or prop offer 22 at 40, so
        // the same balance covers both ways of buying.
        UserData::getInstance()->setGem(20);
        UserData::getInstance()->setGold(5000);
        // Drops whatever was sent while the table was set up, so each test counts from an empty
        // list.
        sent_.clear();
    }
    void TearDown() override {
        UserData::getInstance()->setisCheck(false);
        SichuanBuiltTable::TearDown();
        // Cleared after the base has taken the table down: the maker holds a pointer to this
        // fixture, which is about to go.
        XLCHGameLayer::logicMaker() = nullptr;
    }
    void top(std::uint32_t id, const net::Bytes& payload) { logic_->getGameMsg()->dispatch(id, payload); }
    void text(std::uint32_t id, std::string_view json) { top(id, net::Bytes(json.begin(), json.end())); }
    // Relief is left while taken is below allowed: (1, 3) leaves two, (3, 3) none.
    void bankrupt(std::int32_t taken, std::int32_t allowed) {
        top(Msg::kBankrupt,
            BankruptInfo{.userId = kMe, .reliefGold = 3000, .reliefsTaken = taken, .reliefsAllowed = allowed}.write());
    }
    // The ids sent, an in-game request by its kind.
    std::vector<std::uint32_t> sentIds() const {
        std::vector<std::uint32_t> ids;
        for (const GameRequest& r : sent_)
            ids.push_back(r.id == Msg::kGame && r.body.size() >= kGameKindAt + 4
                              ? net::loadU32le(r.body.data() + kGameKindAt)
                              : r.id);
        return ids;
    }
    // Needs at least one request in sent_, as back() on an empty vector is undefined; the tests
    // assert the list of ids first.
    std::int32_t lastOfferId() const {
        return static_cast<std::int32_t>(net::loadU32le(sent_.back().body.data() + kOfferIdAt));
    }
    XLCHShopLayer* shop() const { return table_->getShopLayer(); }
    eng::MenuItem* card(int tag) const {
        eng::Node* list = shop()->getContextSprite()->getChildByTag(table::TableShopLayer::kTags.list);
        // Each card sits in a menu of its own inside the list, so the search goes one level down.
        // An offer that is not shown gives null.
        for (const eng::RefPtr<eng::Node>& menu : list->getChildren())
            if (auto* item = menu->getChildByTag<eng::MenuItem>(tag)) return item;
        return nullptr;
    }
    template <class T = eng::MenuItem>
    static T* find(eng::Node& node, int tag) {
        // Searches the node first and then its children, depth first. A node with the right tag
        // but another type does not end the search.
        if (node.getTag() == tag)
            if (auto* found = dynamic_cast<T*>(&node)) return found;
        for (const eng::RefPtr<eng::Node>& child : node.getChildren())
            if (T* found = find<T>(*child, tag)) return found;
        return nullptr;
    }
    static bool shows(const eng::Node& node, const std::string& words) {
        // The whole text must match, not a part of it, and both label types are tried since the
        // windows may use either.
        if (const auto* label = dynamic_cast<const eng::Label*>(&node); label && label->getText() == words) return true;
        if (const auto* label = dynamic_cast<const eng::BitmapLabel*>(&node); label && label->getText() == words)
            return true;
        for (const eng::RefPtr<eng::Node>& child : node.getChildren())
            if (shows(*child, words)) return true;
        return false;
    }
    bool stacked(TableTag tag) const { return table_->popups().contains(static_cast<int>(tag)); }
    int zOf(TableTag tag) const { return table_->getChildByTag(static_cast<int>(tag))->getLocalZOrder(); }
    void shortOfGold(bool iHaveWon, std::int32_t turnSeconds) {
        inPlay();
        // The turn time goes in before the message, because the panel takes its wait from it when
        // it opens.
        model().turnTime = turnSeconds;
        model().won[0] = iHaveWon ? 1 : 0;
        top(Msg::kGame, XLCH_MSG_SC_MinGold{.chair = 0}.write());
    }

    std::vector<GameRequest> sent_;
};

TEST_F(SichuanShopWindows, TheShopSellsByGemsOrByPaymentAndItsClosingOffersRelief) {
    table_->displayShopLayer(table::TableShopLayer::kBankruptTitle);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(zOf(TableTag::Shop), 37);
    EXPECT_TRUE(stacked(TableTag::Shop));
    EXPECT_NE(card(1013), nullptr);
    EXPECT_EQ(card(1014), nullptr) << "four offers show three";
    XLCHShopLayer* first = shop();
    // Asking again with another title neither replaces nor stacks a shop, so the pointer must stay
    // the same.
    table_->displayShopLayer(0);
    EXPECT_EQ(shop(), first) << "an open shop stays the one";
    shoot();

    tap(*card(1011)); // 10 of my 20 gems
    ASSERT_EQ(sentIds(), (std::vector<std::uint32_t>{Msg::kBuyGold}));
    EXPECT_EQ(lastOfferId(), 11);
    EXPECT_NE(shop(), nullptr) << "the shop stays open";

    // Too few gems: the question, then the payment's push buys the kept offer by its own list's request.
    struct Case {
        int tab;
        int card;
        std::uint32_t request;
        std::int32_t offerId;
        const char* question;
    };
    // Card tags count on from the tab's own base: 1012 is the second gold card, 1002 the second
    // prop card. Each kept offer has to go out under its own list's request, or the id would be
    // looked up among the wrong goods.
    for (const Case& c :
         {Case{table::TableShopLayer::kGoldTab, 1012, Msg::kBuyGold, 12, "shop_buy_gold_tip1"},
          Case{table::TableShopLayer::kPropTab, 1002, Msg::kBuySingleProp, 22, "game_shop_buy_dj_error_pay"}}) {
        SCOPED_TRACE(c.card);
        shop()->initTopMenu(c.tab);
        sent_.clear();
        tap(*card(c.card));
        EXPECT_TRUE(sent_.empty());
        EXPECT_TRUE(shows(*table_, textFor(c.question)));
        // The question is closed before the push comes, so the offer has to outlive the dialog
        // that asked about it.
        table_->dialogDismiss();
        table_->paymentFinished();
        ASSERT_EQ(sentIds(), (std::vector<std::uint32_t>{c.request}));
        EXPECT_EQ(lastOfferId(), c.offerId);
    }
    shop()->initTopMenu(table::TableShopLayer::kPropTab);
    EXPECT_EQ(card(1001), nullptr) << "prop 5 is not sold one by one: its place stays empty";

    // Closing offers the relief of type 0 while the record allows one.
    bankrupt(1, 3);
    shop()->exitCallback(nullptr);
    step();
    EXPECT_EQ(shop(), nullptr);
    EXPECT_FALSE(stacked(TableTag::Shop));
    ASSERT_NE(table_->getBankrupt(), nullptr);
    EXPECT_EQ(table_->getBankrupt()->getBankruptType(), XLCHBankrupt::kAfterShop);
    EXPECT_EQ(zOf(TableTag::Bankrupt), 34);
}

TEST_F(SichuanShopWindows, TheReliefIsTakenWhileLeftAndTheWeekCardOfferedWhenNot) {
    bankrupt(2, 3);
    table_->displayBankrupt(XLCHBankrupt::kAfterShop);
    XLCHBankrupt* relief = table_->getBankrupt();
    ASSERT_NE(relief, nullptr);
    EXPECT_EQ(find(*relief, 1002), nullptr);
    EXPECT_TRUE(shows(*relief, printed(textFor(XLCHBankrupt::kWeekCardFormat), 2)));
    shoot();
    tap(*find(*relief, 1000));
    step();
    EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{Msg::kTakeRelief}));
    // The record is cleared on taking, without waiting for an answer, so the same relief cannot be
    // offered again from old numbers.
    EXPECT_EQ(logic_->getBankruptInfo().reliefsAllowed, 0) << "taking it clears the record";
    EXPECT_EQ(table_->getBankrupt(), nullptr);
    EXPECT_FALSE(stacked(TableTag::Bankrupt));

    // Taking the relief cleared the record, so a new one is needed; 3 of 3 taken leaves nothing to
    // take and brings the other layout.
    bankrupt(3, 3);
    table_->displayBankrupt(XLCHBankrupt::kAfterShop);
    relief = table_->getBankrupt();
    ASSERT_NE(relief, nullptr);
    EXPECT_EQ(find(*relief, 1000), nullptr);
    EXPECT_NE(find(*relief, 1002), nullptr) << "no relief left: the week card";
    shoot();
    relief->exitCallback(nullptr);
    step();
    // The one request is still the relief taken earlier; sent_ was not cleared in between.
    EXPECT_EQ(sentIds().size(), 1u) << "type 0 closes without giving up";
    EXPECT_EQ(logic_->getBankruptInfo().reliefsAllowed, 0) << "closed with every relief taken: the record goes";
}

// Type 1 gives the hand up when closed or when the turn time runs out (8 s when the table has none); type 0 never.
TEST_F(SichuanShopWindows, TheInHandReliefGivesUpWhenClosedOrWhenTheTurnTimeRunsOut) {
    struct Case {
        int type;
        std::int32_t turnSeconds;
        bool closeByHand;
        float givesUpAfter; // 0: never
    };
    // The in-hand relief with a turn time, without one and closed by hand, then the after-shop
    // relief, which has no timer even though the table has a turn time.
    for (const Case& c : {Case{XLCHBankrupt::kInHand, 5, false, 5}, Case{XLCHBankrupt::kInHand, 0, false, 8},
                          Case{XLCHBankrupt::kInHand, 5, true, 0}, Case{XLCHBankrupt::kAfterShop, 5, false, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.turnSeconds << " " << c.closeByHand);
        sent_.clear();
        bankrupt(0, 3);
        model().turnTime = c.turnSeconds;
        table_->displayBankrupt(c.type);
        ASSERT_NE(table_->getBankrupt(), nullptr);
        if (c.closeByHand) {
            table_->getBankrupt()->exitCallback(nullptr);
            step();
            EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{GameRequestId::kGiveUp}));
            EXPECT_EQ(table_->getBankrupt(), nullptr);
            continue;
        }
        // For the case that never gives up, 10 s goes past both the 5 s and the 8 s limit.
        const float wait = c.givesUpAfter > 0 ? c.givesUpAfter : 10;
        // Quarter steps up to half a second before the limit, then four more to half a second past
        // it. For 5 s, nothing may be sent by 4.5 s and the give-up must be out by 5.5 s.
        for (float t = 0; t < wait - 0.5f; t += 0.25f) step(0.25f);
        EXPECT_TRUE(sent_.empty());
        for (int i = 0; i < 4; ++i) step(0.25f);
        if (c.givesUpAfter > 0) {
            EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{GameRequestId::kGiveUp}));
            EXPECT_EQ(table_->getBankrupt(), nullptr);
        } else {
            EXPECT_TRUE(sent_.empty());
            ASSERT_NE(table_->getBankrupt(), nullptr);
            table_->getBankrupt()->close();
        }
    }
}

TEST_F(SichuanShopWindows, TheGoldShortPanelSellsTheFirstOfferOrHasNoBuyButton) {
    shortOfGold(false, 15);
    XLCHGoldEnough* panel = table_->getGoldEnough();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(zOf(TableTag::GoldEnough), 34);
    EXPECT_TRUE(stacked(TableTag::GoldEnough));
    EXPECT_EQ(panel->getWaitTime(), 15);
    EXPECT_TRUE(shows(*panel, "2W")) << "the first offer's 25000 gold";
    ASSERT_NE(find(*panel, XLCHGoldEnough::kBuy), nullptr);
    shoot();
    tap(*find(*panel, XLCHGoldEnough::kBuy)); // 10 of my 20 gems
    step();
    ASSERT_EQ(sentIds(), (std::vector<std::uint32_t>{Msg::kBuyGold}));
    EXPECT_EQ(lastOfferId(), 11);
    EXPECT_EQ(table_->getGoldEnough(), nullptr);
    EXPECT_FALSE(stacked(TableTag::GoldEnough));

    // One gold offer is enough; none leaves the panel without its buy button.
    for (const char* offers : {R"([{"id":31,"g":9999,"b":10}])", "[]"}) {
        SCOPED_TRACE(offers);
        text(Msg::kGoldOffers, offers);
        shortOfGold(true, 15);
        panel = table_->getGoldEnough();
        ASSERT_NE(panel, nullptr);
        const bool offered = logic_->getQuickBuyGoldInfo().size() == 1;
        EXPECT_EQ(find(*panel, XLCHGoldEnough::kBuy) != nullptr, offered);
        EXPECT_EQ(shows(*panel, "9999"), offered);
        shoot();
        panel->close();
    }
}

// Too few gems: the panel starts the payment and closes; the table holds the offer, and the payment's push buys it
// although no shop is open. The push after it buys nothing more.
TEST_F(SichuanShopWindows, APaymentFromTheGoldShortPanelBuysTheHeldOfferWhenItsPushComes) {
    UserData::getInstance()->setGem(3);
    shortOfGold(false, 15);
    ASSERT_NE(table_->getGoldEnough(), nullptr);
    tap(*find(*table_->getGoldEnough(), XLCHGoldEnough::kBuy));
    step();
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(table_->getGoldEnough(), nullptr);
    // The panel is gone by now, so the offer has to be kept by the table, not by the window that
    // started the payment.
    EXPECT_TRUE(table_->hasHeldPurchase());
    table_->paymentFinished();
    ASSERT_EQ(sentIds(), (std::vector<std::uint32_t>{Msg::kBuyGold}));
    EXPECT_EQ(lastOfferId(), 11);
    // The first push used the held offer up; were it kept, each later payment would buy it again.
    table_->paymentFinished();
    EXPECT_EQ(sent_.size(), 1u);
}

// A wait of N seconds shows N down to 0 and gives up on the N-th tick; a wait of 0 never gives up by itself. Giving
// up by the button offers the relief of type 1 while the record allows one, else gives up at once.
TEST_F(SichuanShopWindows, TheGoldShortCountdownAndItsGiveUp) {
    shortOfGold(false, 3);
    // Two of the three ticks: the wait goes 3, 2, 1 and the panel is still open. The third tick
    // below reaches 0 and gives up.
    for (int tick = 1; tick <= 2; ++tick) step(1.0f);
    ASSERT_NE(table_->getGoldEnough(), nullptr);
    EXPECT_EQ(table_->getGoldEnough()->getWaitTime(), 1);
    EXPECT_TRUE(shows(*table_->getGoldEnough(), printed(textFor(XLCHGoldEnough::kCountdownText), 1)));
    step(1.0f);
    EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{GameRequestId::kGiveUp}));
    EXPECT_EQ(table_->getGoldEnough(), nullptr);

    sent_.clear();
    shortOfGold(false, 0);
    for (int tick = 0; tick < 5; ++tick) step(1.0f);
    ASSERT_NE(table_->getGoldEnough(), nullptr);
    EXPECT_TRUE(sent_.empty());
    table_->getGoldEnough()->close();

    struct Case {
        std::int32_t allowed;
        bool reliefOpens;
    };
    for (const Case& c : {Case{3, true}, Case{0, false}}) {
        SCOPED_TRACE(c.allowed);
        sent_.clear();
        // Without this the record of the round before would still allow relief, and the case with
        // 0 allowed would open the dialog.
        logic_->clearBankruptInfo();
        if (c.allowed) bankrupt(1, c.allowed);
        shortOfGold(false, 15);
        tap(*find(*table_->getGoldEnough(), XLCHGoldEnough::kGiveUp));
        step();
        EXPECT_EQ(table_->getGoldEnough(), nullptr);
        EXPECT_EQ(table_->getBankrupt() != nullptr, c.reliefOpens);
        if (c.reliefOpens) {
            EXPECT_EQ(table_->getBankrupt()->getBankruptType(), XLCHBankrupt::kInHand);
            // With relief on offer the hand is not given up yet; that is left to the relief
            // dialog.
            EXPECT_TRUE(sent_.empty());
            shoot();
            // Closed so that the next round starts without a relief dialog, as that round expects
            // none.
            table_->getBankrupt()->close();
        } else {
            EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{GameRequestId::kGiveUp}));
        }
    }
}

TEST_F(SichuanShopWindows, TheGoldShortPanelVeilsTheTableAndWritesGoldInTenThousands) {
    shortOfGold(false, 15);
    XLCHGoldEnough* panel = table_->getGoldEnough();
    ASSERT_NE(panel, nullptr);
    bool veiled = false;
    for (const eng::RefPtr<eng::Node>& child : panel->getChildren())
        if (auto* veil = dynamic_cast<eng::LayerColor*>(child.get()))
            veiled = veil->getDisplayedOpacity() == XLCHGoldEnough::kVeil &&
                     veil->getContentSize() == director().getVisibleSize();
    EXPECT_TRUE(veiled);
    // The division drops the rest: 25000 / 10000 gives 2, not 2.5. The short form starts at
    // exactly 10000; 9999 is written out.
    EXPECT_EQ(XLCHGoldEnough::goldText(25000), "2W");
    EXPECT_EQ(XLCHGoldEnough::goldText(9999), "9999");
    EXPECT_EQ(XLCHGoldEnough::goldText(10000), "1W");
}

} // namespace
} // namespace hall::sichuan::testing
