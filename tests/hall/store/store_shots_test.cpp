// Every dialog of the store over the lobby as the player sees it, in the open and the restricted display mode: the
// shop's three pages, the gem list, the offers, the VIP dialog's two pages, and the dialogs no lobby button opens
// (the pay-method choice, the payment display and the VIP card dialog). Each check reads a pixel that the dialog's
// own content must light. With HALL_TEST_SHOTS naming a folder the frames are kept there to look at.
#include "hall/store/StoreFixture.h"

#include "dialogs/shared/WaitingLayer.h"
#include "store/pay/IosPayLayer.h"
#include "store/shop/ShopLayer.h"
#include "store/vip/VIPCardLayer.h"

namespace hall::testing {
namespace {

class StoreShots : public StoreTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        user().setisCheck(GetParam());
        user().setGold(12800000);
        user().setGem(360);
    }
    // Draws the scene and checks that the point is lit.
    void shootAndCheck(eng::Vec2 at) {
        step(0.6f);
        shoot();
        EXPECT_TRUE(lit(int(at.x), int(at.y)));
    }
};

TEST_P(StoreShots, TheShopsPages) {
    lobby_->enterShopLayer(0);
    deliver("findMallBasicRsp", goldList());
    shootAndCheck({130, 300});
    lobby_->enterShopLayer(1);
    shootAndCheck({130, 280});
    dynamic_cast<ShopLayer*>(dialog(LobbyTag::Shop))->initTopMenu(ShopLayer::PropPage);
    deliver("findMallPacketRsp", propList());
    shootAndCheck({150, 200});
}

TEST_P(StoreShots, TheGemListAndTheOffers) {
    fillSession(user().initSessionRsp, 7);
    lobby_->enterBuyYBLayer();
    shootAndCheck({150, 300});
    lobby_->removeChildByTag(LobbyTag::BuyYuanBao);
    lobby_->enterFristRecharge();
    shootAndCheck({460, 140});
    lobby_->removeChildByTag(LobbyTag::FirstRecharge);
    json::Owned daily = json::parse(
        R"({"type":"getDailyPreRsp","succ":0,"giftNum":2,"giftType":43,"goodsNum":50000,"goodsType":1,"cp":"d",)"
        R"("id":7,"propType":1,"oprice":30,"price":6,"discount":20,"leftNumber":3,"mode":1})");
    user().dailyPreRsp.decode(daily.get());
    lobby_->enterEveryDayDiscount();
    shootAndCheck({400, 100});
}

TEST_P(StoreShots, TheVipDialogsPagesAndTheCardOffer) {
    lobby_->enterBuyVipLayer(0, 1);
    deliver("getVipCardRsp", vipAnswer(2, 1));
    shootAndCheck({180, 250});
    step(2);
    shoot();
    lobby_->enterBuyVipLayer(1, 0);
    deliver("getVipCardRsp", vipAnswer(2, 1));
    shootAndCheck({150, 250});
    lobby_->removeChildByTag(LobbyTag::BuyVip);
    GetVIPCardRsp cards;
    json::Owned json = json::parse(vipAnswer(2, 1));
    cards.decode(json.get());
    lobby_->enterTypeVipLayer(cards);
    shootAndCheck({400, 300});
}

TEST_P(StoreShots, TheDialogsNoButtonOpens) {
    VelkUtils::getInstance()->displayIosPaySelect("code", 1, 2, 6, {2, 1}, 0);
    eng::Node* choice = scene_->getChildByTag(VelkUtils::kPaySelectTag);
    ASSERT_NE(choice, nullptr);
    shootAndCheck({300, 240});
    scene_->removeChildByTag(VelkUtils::kPaySelectTag);
    DisplayPaymentLayer::getInstance()->displayPaymentDialog(1, 6, 2, 3, 4);
    shootAndCheck({400, 255});
    DisplayPaymentLayer::getInstance()->dismiss();
    auto cards = store::build<VIPCardLayer>(VIPCardLayer::Links{});
    lobby_->addChild(cards, 1000, tagOf(LobbyTag::VipCard));
    deliver("getVipCardRsp", vipAnswer(2, 1));
    WaitingLayer::dismiss();
    shootAndCheck({100, 412}); // the gold plate of its bar
    // A panel for each package, on the artwork of its kind, with the buy button of the first two.
    eng::Node* frame = cards->getChildByTag(VIPCardLayer::Frame);
    ASSERT_NE(frame, nullptr);
    const char* artwork[] = {"vip_feng_ka_bg.png", "vip_long_ka_bg.png", "vip_long_ka_bg.png"};
    for (int i = 0; i < 3; ++i) {
        eng::Node* panel = frame->getChildByTag(VIPCardLayer::FirstPanel + i);
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_NE(findShown(panel, artwork[i]), nullptr) << i;
        EXPECT_EQ(findTouchable(panel, VIPCardLayer::FirstBuy + i) != nullptr, i < 2) << i;
        // Two panels fit the screen side by side; a third starts past its right edge.
        const eng::Rect box = panel->getBoundingBox();
        const eng::Vec2 middle = frame->convertToWorldSpace({box.midX(), box.midY()});
        if (i < 2)
            EXPECT_TRUE(lit(int(middle.x), int(middle.y))) << i;
        else
            EXPECT_GT(middle.x, 800) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, StoreShots, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "restricted" : "open"; });

TEST_F(StoreTest, ThePayMethodChoiceFollowsItsList) {
    struct Case {
        std::vector<int> methods;
        std::vector<std::pair<int, float>> buttons; // tag and x, in order
        bool marked;
    };
    const std::vector<Case> cases{
        {{2, 1}, {{IosPayLayer::Alipay, 40}, {IosPayLayer::WeChat, 230}}, true},
        {{}, {{IosPayLayer::WeChat, 40}, {IosPayLayer::Alipay, 230}}, false},
        {{1, 1}, {{IosPayLayer::WeChat, -1}}, true},
        {{7}, {{IosPayLayer::WeChat, 40}, {IosPayLayer::Alipay, 230}}, false},
    };
    for (const Case& c : cases) {
        eng::RefPtr<IosPayLayer> choice = IosPayLayer::create();
        ASSERT_NE(choice, nullptr);
        choice->setPayItem(c.methods, 0);
        eng::Node* menu = choice->getContextSprite()->getChildByTag(IosPayLayer::Buttons);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->getChildrenCount(), c.buttons.size());
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            eng::Node* button = menu->getChildren()[i].get();
            EXPECT_EQ(button->getTag(), c.buttons[i].first);
            const float x = c.buttons[i].second < 0 ? 210 - button->getContentSize().width / 2 : c.buttons[i].second;
            EXPECT_FLOAT_EQ(button->getPositionX(), x);
        }
        EXPECT_EQ(findTouchable(menu, IosPayLayer::Mark) != nullptr, c.marked);
    }
    eng::RefPtr<IosPayLayer> choice = IosPayLayer::create();
    EXPECT_FALSE(choice->isCanAddPay(1));
    choice->setPayInfo("12", 3, 4, 6);
    choice->setPayItem({1}, 0);
    scene_->addChild(choice, 1000, VelkUtils::kPaySelectTag);
    ASSERT_TRUE(pressTag(choice.get(), IosPayLayer::WeChat));
    // The common payment: kind 4 for WeChat, the third value as the amount, the code read as the fee.
    EXPECT_EQ(pay_.payments.size(), 1u);
    EXPECT_EQ(scene_->getChildByTag(VelkUtils::kPaySelectTag), nullptr);
}

} // namespace
} // namespace hall::testing
