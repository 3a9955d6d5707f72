// The tournament table's shop on the table: its three modes (the gold-short banner with no tabs, the gold and props
// tabs), a purchase with gems and one that asks to pay, and the payment that completes it by the kept offer's own
// request; a refused purchase moves nothing and says so.
#include <gtest/gtest.h>

#include <eng/text/AtlasLabel.h>
#include <eng/text/Label.h>

#include "app/Texts.h"
#include "hall/tournament/view/MatchTableFixture.h"
#include "tournament/view/shop/MatchShopLayer.h"

namespace hall::tournament::testing {
namespace {

class MatchShopTest : public MatchTableTest {
protected:
    void SetUp() override {
        MatchTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"game_shop.plist", "match_com.plist", "lobby_menu.plist", "lobby_extras.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        MatchShopLayer::hook(matchScreenHooks());
        makeTable();
        seatBoth();
        // Four gold packs (three are shown) and two single props, one of a prop the shop does not sell.
        text(Msg::kGoldOffers, R"([{"id":11,"g":20000,"b":10,"j":"g11"},{"id":12,"g":50000,"b":30,"j":"g12"},)"
                               R"({"id":13,"g":9000,"b":60,"j":"g13"},{"id":14,"g":1,"b":1,"j":"g14"}])");
        text(Msg::kSinglePropOffers, R"([{"id":21,"b":5,"j":"p21","djid":5,"num":2},)"
                                     R"({"id":22,"b":40,"j":"p22","djid":4,"num":3}])");
        UserData::getInstance()->setGem(20);
        UserData::getInstance()->setGold(5000);
        sent.clear();
        requests.clear();
    }
    MatchShopLayer* shop() const { return dynamic_cast<MatchShopLayer*>(table->getShopLayer()); }
    eng::Node* body() const { return shop()->getContextSprite(); }
    eng::MenuItem* card(int tag) const {
        eng::Node* list = body()->getChildByTag(MatchShopLayer::kMatchTags.list);
        if (!list) return nullptr;
        for (const eng::RefPtr<eng::Node>& menu : list->getChildren())
            if (auto* item = menu->getChildByTag<eng::MenuItem>(tag)) return item;
        return nullptr;
    }
    void swipe(eng::Vec2 from, eng::Vec2 to) {
        events().touchesBegan(1, body()->convertToWorldSpace(from));
        events().touchesEnded(1, body()->convertToWorldSpace(to));
        step();
    }
    eng::Vec2 middleOf(int tag) const {
        const eng::Rect box = body()->getChildByTag(tag)->getBoundingBox();
        return {box.midX(), box.midY()};
    }
    static bool shows(const eng::Node& node, const std::string& words) {
        if (const auto* label = dynamic_cast<const eng::Label*>(&node); label && label->getText() == words) return true;
        for (const eng::RefPtr<eng::Node>& child : node.getChildren())
            if (shows(*child, words)) return true;
        return false;
    }
    // The offer id a quick-buy request carries.
    std::int32_t lastOfferId() const {
        const net::Bytes& body = requests.back().body;
        std::int32_t id = 0;
        for (int i = 3; i >= 0; --i) id = id * 256 + body.at(45 + static_cast<std::size_t>(i));
        return id;
    }
};

TEST_F(MatchShopTest, TheGoldShortModeShowsTheGradesLeftAndThePrizeAndNoTabs) {
    // Grade 3 of the eight: five grades above it, and a final prize of 25000 hundredths.
    table->displayMatchGoldShop();
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getMode(), MatchShopLayer::kGoldShort);
    EXPECT_EQ(body()->getChildByTag(MatchShopLayer::kMatchTags.tabBar), nullptr);
    EXPECT_FALSE(body()->getChildByTag(MatchShopLayer::kMatchTags.goldTab)->isVisible());
    EXPECT_FALSE(body()->getChildByTag(MatchShopLayer::kMatchTags.propTab)->isVisible());
    std::vector<std::string> banner;
    for (const eng::RefPtr<eng::Node>& child : body()->getChildren())
        if (frameOf(child.get()) == MatchShopLayer::kBanner)
            for (const eng::RefPtr<eng::Node>& label : child->getChildren())
                if (auto* atlas = dynamic_cast<eng::AtlasLabel*>(label.get())) banner.push_back(atlas->getText());
    const int left = logic->getBMData().getRemainGrade() + 1;
    EXPECT_EQ(banner, (std::vector<std::string>{std::to_string(left), "250"}));
    EXPECT_NE(card(110), nullptr);
    EXPECT_NE(card(112), nullptr);
    EXPECT_EQ(card(113), nullptr) << "four packs, three cards";
    shoot();
    // Where the props half was, a touch switches nothing.
    const eng::Vec2 propHalf = middleOf(MatchShopLayer::kMatchTags.propTab);
    swipe(propHalf, propHalf);
    EXPECT_EQ(shop()->getMode(), MatchShopLayer::kGoldShort);
}

TEST_F(MatchShopTest, TheTabsSwitchBetweenGoldAndPropsAndAnUnknownPropLeavesItsSlotEmpty) {
    table->displayShopLayer(MatchShopLayer::kGoldShortTitle);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getMode(), MatchShopLayer::kGoldMode);
    EXPECT_EQ(shop()->getLocalZOrder(), static_cast<int>(MatchZ::Shop));
    EXPECT_TRUE(body()->getChildByTag(MatchShopLayer::kMatchTags.goldTab)->isVisible());
    shoot();
    const eng::Vec2 propHalf = middleOf(MatchShopLayer::kMatchTags.propTab);
    swipe(propHalf, propHalf);
    ASSERT_EQ(shop()->getMode(), MatchShopLayer::kPropMode);
    EXPECT_EQ(card(100), nullptr) << "prop 5 is not sold";
    ASSERT_NE(card(101), nullptr);
    EXPECT_EQ(card(101)->getPosition().x, 144 + 85);
    shoot();
    swipe(middleOf(MatchShopLayer::kMatchTags.goldTab), middleOf(MatchShopLayer::kMatchTags.goldTab));
    EXPECT_EQ(shop()->getMode(), MatchShopLayer::kGoldMode);

    // Closed, the tag is free and the shop opens again.
    shop()->dismiss();
    EXPECT_EQ(table->getShopLayer(), nullptr);
    EXPECT_TRUE(table->popups().tags().empty());
    table->displayShopLayer(MatchShopLayer::kGoldShortTitle);
    EXPECT_NE(shop(), nullptr);
}

// Enough gems buy at once with the offer's own request; too few ask to pay, and the finished payment buys the kept
// offer by the request of its list with its id, never the prop packs' request.
TEST_F(MatchShopTest, APurchaseGoesByGemsOrByPaymentWithTheRequestOfTheOffersList) {
    table->displayShopLayer(MatchShopLayer::kGoldShortTitle);
    ASSERT_NE(shop(), nullptr);
    tap(*card(110)); // 10 gems of my 20
    ASSERT_EQ(sent, (std::vector<std::uint32_t>{Msg::kBuyGold}));
    EXPECT_EQ(lastOfferId(), 11);
    EXPECT_NE(table->getShopLayer(), nullptr) << "the shop stays open";

    struct Case {
        int tab;
        int card;
        std::uint32_t request;
        std::int32_t offerId;
        std::string question;
    };
    for (const Case& c :
         {Case{MatchShopLayer::kGoldMode, 111, Msg::kBuyGold, 12, "shop_buy_gold_tip1"},
          Case{MatchShopLayer::kPropMode, 101, Msg::kBuySingleProp, 22, "game_shop_buy_dj_error_pay"}}) {
        SCOPED_TRACE(c.card);
        shop()->initTopMenu(c.tab);
        sent.clear();
        tap(*card(c.card));
        EXPECT_TRUE(sent.empty()) << "too few gems send nothing";
        EXPECT_TRUE(shows(*table, textFor(c.question))) << "the question to pay";
        shoot();
        EXPECT_EQ(shop()->getShopPropID(), c.offerId);
        table->dialogDismiss();
        table->paymentFinished();
        ASSERT_EQ(sent, (std::vector<std::uint32_t>{c.request}));
        EXPECT_EQ(lastOfferId(), c.offerId);
    }
    EXPECT_EQ(sentOf(Msg::kBuyPropPack), 0u);
}

TEST_F(MatchShopTest, ARefusedPurchaseLeavesTheGoldAndTheOfferAndSaysSo) {
    table->displayShopLayer(MatchShopLayer::kGoldShortTitle);
    tap(*card(110));
    const std::int64_t gold = logic->getMyGameInfo().gold;
    scene.calls.clear();
    top(Msg::kBuyGoldFailed, net::Bytes{2, 0, 0, 0});
    top(Msg::kBuySinglePropFailed, net::Bytes{0, 0, 0, 0, 7});
    EXPECT_EQ(scene.calls.size(), 2u) << "each refusal says so, one of an unknown reason too";
    EXPECT_EQ(logic->getMyGameInfo().gold, gold);
    EXPECT_EQ(UserData::getInstance()->getGem(), 20);
    EXPECT_EQ(shop()->getShopPropID(), 11);
}

// A purchase with no answer says after a while that nothing was bought, whether it went with gems or after a
// payment; an answer in time ends the wait.
TEST_F(MatchShopTest, ASilentPurchaseSaysThatNothingWasBoughtAndAnAnswerEndsTheWait) {
    table->displayShopLayer(MatchShopLayer::kGoldShortTitle);
    ASSERT_NE(shop(), nullptr);
    const std::string silence = "toast shop_buy_no_answer 20";
    for (bool answered : {false, true})
        for (bool paid : {false, true}) {
            SCOPED_TRACE(std::string(answered ? "answered" : "silent") + (paid ? ", paid" : ", by gems"));
            scene.calls.clear();
            if (paid) {
                tap(*card(111)); // dearer than my gems
                table->dialogDismiss();
                table->paymentFinished();
            } else {
                tap(*card(110));
            }
            ASSERT_EQ(sent.back(), Msg::kBuyGold);
            step(MatchGameLogic::kPurchaseWait - 1);
            EXPECT_FALSE(scene.called(silence));
            if (answered) top(Msg::kBuyGoldFailed, net::Bytes{0, 0, 0, 0});
            step(2);
            EXPECT_EQ(scene.called(silence), !answered);
            EXPECT_EQ(UserData::getInstance()->getGem(), 20);
        }
}

} // namespace
} // namespace hall::tournament::testing
