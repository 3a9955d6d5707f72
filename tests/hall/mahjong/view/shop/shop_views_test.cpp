// The two-player table's money corner on the offscreen surface with the built pictures: the shop's offer cards and
// tabs and a tap's purchase, a refused purchase that leaves every balance as it was, the relief dialog's two
// layouts and its relief request, the God-of-Wealth counter's progress, the task banner and the private-room panel.
#include <gtest/gtest.h>

#include <eng/text/AtlasLabel.h>
#include <eng/text/Label.h>

#include "app/data/UserData.h"
#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong/view/shop/MJAddCSNum.h"
#include "mahjong/view/shop/MJBankrupt.h"
#include "mahjong/view/shop/MJGameTask.h"
#include "mahjong/view/shop/MJShopLayer.h"
#include "mahjong/view/shop/MJSiRenRoomInfo.h"

namespace hall::mahjong {
namespace {

using Tag = table::TableShopLayer::Tag;

// Each test starts from the same purse and the same five gold offers. The helpers open the shop
// and reach its cards by tag, so a test can tap an offer or check that it isn't shown.
class ShopViewsTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"game_shop.plist", "lobby_menu.plist", "lobby_extras.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        // The purse of 36 gems set below lies between the first two prices, 10 and 50, so one card
        // can be bought with gems and the next can't.
        logic_->gameQuickBuyGoldConfig(R"([{"id":1,"g":9999,"b":10},{"id":2,"g":10000,"b":50},)"
                                       R"({"id":3,"g":300000,"b":100},{"id":4,"g":1,"b":1},{"id":5,"g":2,"b":2}])");
        UserData::getInstance()->setGem(36);
        UserData::getInstance()->setGold(5000);
    }

    // The logic is handed over before initTopMenu, which fills the tab from the logic's offers.
    // The caller's reference keeps the shop alive even if a press takes it out of the scene.
    eng::RefPtr<MJShopLayer> openShop() {
        eng::RefPtr<MJShopLayer> shop = MJShopLayer::create();
        shop->setGameLogic(logic_.get());
        shop->initTopMenu(table::TableShopLayer::kGoldTab);
        scene_->addChild(shop);
        step();
        return shop;
    }
    static eng::Node* list(MJShopLayer& shop) {
        return shop.getContextSprite()->getChildByTag(static_cast<int>(Tag::List));
    }
    // The cards lie two levels down: the list holds menus, and each card is an item inside one of
    // them. Null means that no card has the tag, which the tests use to show that an offer was
    // left out.
    static eng::MenuItem* card(MJShopLayer& shop, int tag) {
        eng::Node* items = list(shop);
        for (const eng::RefPtr<eng::Node>& menu : items->getChildren())
            if (auto* item = menu->getChildByTag<eng::MenuItem>(tag)) return item;
        return nullptr;
    }
    // One finger goes down in the middle of one part and is lifted in the middle of the other. The
    // boxes are in the body's own coordinates, so each point is converted to world space, which
    // the touch events expect.
    void swipe(MJShopLayer& shop, Tag from, Tag to) {
        eng::Node* body = shop.getContextSprite();
        auto middle = [&](Tag tag) {
            const eng::Rect box = body->getChildByTag(static_cast<int>(tag))->getBoundingBox();
            return body->convertToWorldSpace({box.midX(), box.midY()});
        };
        events().touchesBegan(1, middle(from));
        events().touchesEnded(1, middle(to));
        step();
    }
};

TEST_F(ShopViewsTest, TheShopShowsThreeGoldOffersAndBuysWithGemsWhenTheyReachThePrice) {
    eng::RefPtr<MJShopLayer> shop = openShop();
    // Gold cards are tagged from 1011 in the order of the offers, so 1014 would be the fourth.
    EXPECT_NE(card(*shop, 1011), nullptr);
    EXPECT_NE(card(*shop, 1013), nullptr);
    EXPECT_EQ(card(*shop, 1014), nullptr); // five offers, three cards
    EXPECT_EQ(shop->getBuyType(), table::BuyType::Nothing);
    shoot();

    // 36 gems buy the offer of 10 (the request goes, the shop stays); the offer of 50 is not bought.
    tap(*card(*shop, 1011));
    // The count is still 1 after the next tap, because 36 gems don't reach 50 and nothing is sent
    // for it.
    EXPECT_EQ(sentOf(Msg::kBuyGold), 1u);
    EXPECT_EQ(shop->getShopPropID(), 1);
    tap(*card(*shop, 1012));
    EXPECT_EQ(sentOf(Msg::kBuyGold), 1u);
    EXPECT_EQ(shop->getBuyType(), table::BuyType::Gold);
    EXPECT_EQ(shop->getShopPropID(), 2); // kept for a platform payment
    // Sending the request takes no gems by itself, so the balance still reads 36 although the
    // first offer was asked for.
    EXPECT_EQ(UserData::getInstance()->getGem(), 36);
    EXPECT_NE(shop->getParent(), nullptr);
}

TEST_F(ShopViewsTest, ThePropsTabShowsOnlyPropsItKnowsAndATouchMustStayOnItsTab) {
    logic_->gameQuickBuySingleDJConfig(R"([{"id":9,"b":3,"djid":5,"num":1}])");
    eng::RefPtr<MJShopLayer> shop = openShop();
    // Begun on the props half and ended on the gold half: nothing switches.
    swipe(*shop, Tag::PropTab, Tag::GoldTab);
    EXPECT_EQ(shop->getTab(), table::TableShopLayer::kGoldTab);
    // A touch that starts in the middle of the whole bar does switch to the props, unlike the one
    // before it, which crossed from one tab to the other.
    swipe(*shop, Tag::TabBar, Tag::PropTab);
    ASSERT_EQ(shop->getTab(), table::TableShopLayer::kPropTab);
    EXPECT_EQ(card(*shop, 1001), nullptr); // a swap card's offer leaves its place empty

    logic_->gameQuickBuySingleDJConfig(R"([{"id":21,"b":3,"djid":1,"num":1},{"id":22,"b":40,"djid":4,"num":5}])");
    // Opening the tab again builds its cards from the offers just set, now for props 1 and 4, both
    // of which it can show.
    shop->initTopMenu(table::TableShopLayer::kPropTab);
    ASSERT_NE(card(*shop, 1002), nullptr);
    EXPECT_TRUE(shop->getContextSprite()->getChildByTag(static_cast<int>(Tag::PropTab))->isVisible());
    EXPECT_FALSE(shop->getContextSprite()->getChildByTag(static_cast<int>(Tag::GoldTab))->isVisible());
    shoot();
    tap(*card(*shop, 1002)); // 40 gems: not enough
    // This offer costs 3 of the 36 gems, so the single request counted below comes from this tap
    // and not from the one for 40.
    tap(*card(*shop, 1001));
    EXPECT_EQ(sentOf(Msg::kBuySingleProp), 1u);
}

TEST_F(ShopViewsTest, ARefusedPurchaseShowsItsMessageAndChangesNoBalance) {
    eng::RefPtr<MJShopLayer> shop = openShop();
    tap(*card(*shop, 1011));
    ASSERT_EQ(sentOf(Msg::kBuyGold), 1u);
    // Drops what the purchase itself caused, so the list compared below holds the refusal's notice
    // and nothing more.
    view_.calls.clear();
    // The server turns it down: its message, and neither the gold nor the gems move.
    const net::Bytes refused{2, 0, 0, 0};
    // Goes straight to the message handler, as if the server had answered.
    logic_->getGameMsg()->dispatch(Msg::kBuyGoldFailed, refused);
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"notice game_shop_buy_dj_fail_tip_pay"}));
    EXPECT_EQ(UserData::getInstance()->getGem(), 36);
    EXPECT_EQ(UserData::getInstance()->getGold(), 5000);
    // The logic keeps its own gold for the table apart from the UserData balance, so both are
    // checked; this one was never set and stays at 0.
    EXPECT_EQ(logic_->getMyGameInfo().gold, 0);
}

TEST_F(ShopViewsTest, ReliefLeftOffersItsGoldAndTakingItAsksAndClearsTheRecord) {
    // Two of three reliefs are taken, so one is left and the dialog offers it instead of the week
    // card.
    logic_->bankruptMsg(BankruptInfo{.userId = 0, .reliefGold = 3000, .reliefsTaken = 2, .reliefsAllowed = 3});
    eng::RefPtr<MJBankrupt> relief = MJBankrupt::create(*logic_, nullptr);
    ASSERT_TRUE(relief);
    scene_->addChild(relief);
    step();
    eng::Node* content = relief->getContextSprite();
    // The button, in its menu (which carries the same tag).
    const int takeTag = eng::toNumber(table::ReliefDialog::Tag::TakeRelief);
    eng::MenuItem* take = nullptr;
    // Looks inside each child, since a search for this tag on the content itself would stop at the
    // menu.
    for (const eng::RefPtr<eng::Node>& child : content->getChildren())
        if (auto* item = child->getChildByTag<eng::MenuItem>(takeTag)) take = item;
    ASSERT_NE(take, nullptr);
    // The button's row over its pictures: the word, "(", 2, "/", 3 and ")".
    const eng::Node* found = nullptr;
    // The row has no tag to look for, so its z-order tells it from the button's pictures, which
    // are children of the same item.
    for (const eng::RefPtr<eng::Node>& child : take->getChildren())
        if (child->getLocalZOrder() == eng::toNumber(table::ReliefDialog::Z::Button)) found = child.get();
    ASSERT_NE(found, nullptr);
    const eng::Node& row = *found;
    ASSERT_EQ(row.getChildrenCount(), 6u);
    // Places 2 and 4 hold the numbers. The cast to a reference throws if the piece there is no
    // AtlasLabel, so a changed row fails the test instead of being read wrongly.
    EXPECT_EQ(dynamic_cast<eng::AtlasLabel&>(*row.getChildren()[2]).getText(), "2");
    EXPECT_EQ(dynamic_cast<eng::AtlasLabel&>(*row.getChildren()[4]).getText(), "3");
    shoot();

    tap(*take);
    EXPECT_EQ(sentOf(Msg::kTakeRelief), 1u);
    // Taking the relief wipes the stored record, so the 3 allowed become 0, and the dialog leaves
    // the scene. The reference held here keeps it valid for the check of its parent.
    EXPECT_EQ(logic_->getBankruptInfo().reliefsAllowed, 0);
    EXPECT_EQ(relief->getParent(), nullptr);

    // All taken: the week card instead.
    logic_->bankruptMsg(BankruptInfo{.reliefGold = 3000, .reliefsTaken = 3, .reliefsAllowed = 3});
    // With 3 of 3 taken nothing is left to offer, and the same create call gives the other layout.
    eng::RefPtr<MJBankrupt> none = MJBankrupt::create(*logic_, nullptr);
    scene_->addChild(none);
    step();
    bool weekCard = false;
    // Or-ing with the earlier result keeps a find from being lost when the children after it lack
    // the tag.
    for (const eng::RefPtr<eng::Node>& child : none->getContextSprite()->getChildren())
        weekCard = weekCard || child->getChildByTag(eng::toNumber(table::ReliefDialog::Tag::WeekCard));
    EXPECT_TRUE(weekCard);
    shoot();
    none->close(); // all used: closing clears the record
    EXPECT_EQ(logic_->getBankruptInfo().reliefsTaken, 0);
}

TEST_F(ShopViewsTest, TheCounterShowsItsProgressOnlyAfterTheLoginAndItsFullStateAtAHundred) {
    eng::RefPtr<MJAddCSNum> counter = MJAddCSNum::create();
    counter->setGameLogic(logic_.get());
    counter->changePressState(true);
    scene_->addChild(counter);
    // Both pointers are used until the end of the test, so updateBCSPress has to change these
    // nodes in place; building new ones would leave the pointers stale.
    auto* percent = counter->getChildByTag<eng::AtlasLabel>(MJAddCSNum::Tag::Percent);
    eng::Node* full = counter->getChildByTag(MJAddCSNum::Tag::Full);
    ASSERT_TRUE(percent && full);

    logic_->BCSListMsg(R"({"type":[1],"limit":{"1":3},"value":{"1":2},"item":{"1":[]}})");
    // The list says 2 of 3, which would read 66, yet the text stays at its starting zero.
    counter->updateBCSPress(); // before the login finished: nothing moves
    EXPECT_EQ(percent->getText(), "0:");

    // adopt takes over the reference that new already counts, so the room isn't counted twice.
    eng::RefPtr<NormalRoomInfo> room(new NormalRoomInfo(), eng::adopt);
    room->setGameId(9911);
    room->setLevel(1);
    // The room goes in first, under the same game id, 9911, that the login message names on the
    // next line.
    GameData::getInstance()->addNormalRoom(room.get());
    logic_->loginFinished(LoginFinished{9911});
    // The percentage is cut, not rounded: 2 of 3 is 66.67 and reads 66. The colon belongs to the
    // label's text and follows the number at zero too.
    const std::pair<int, std::string> progress[] = {{0, "0:"}, {2, "66:"}};
    for (const auto& [value, text] : progress) {
        logic_->BCSListMsg(R"({"type":[1],"limit":{"1":3},"value":{"1":)" + std::to_string(value) +
                           R"(},"item":{"1":[]}})");
        counter->updateBCSPress();
        EXPECT_EQ(percent->getText(), text);
        EXPECT_FALSE(full->isVisible());
    }
    // One below the full state still reads as a number.
    EXPECT_EQ(MJAddCSNum::percentText(99), "99:");
    // 3 of 3 makes a hundred: the full picture takes the place of the number, whose label stays in
    // the tree but hidden.
    logic_->BCSListMsg(R"({"type":[1],"limit":{"1":3},"value":{"1":3},"item":{"1":[]}})");
    counter->updateBCSPress();
    EXPECT_TRUE(full->isVisible());
    EXPECT_FALSE(percent->isVisible());
    // A full second lets the stars that begin later come in before they are checked.
    step(1);
    for (int star = 0; star < 3; ++star) { // each twinkling for ever, the late ones too
        // The three stars have consecutive tags, counted up from FirstStar.
        eng::Node* sprite = counter->getChildByTag(eng::toNumber(MJAddCSNum::Tag::FirstStar) + star);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isVisible()) << star;
        EXPECT_GT(sprite->getNumberOfRunningActions(), 0u) << star;
    }
    shoot();
}

TEST_F(ShopViewsTest, TheTaskBannerShowsItsKindItsLevelAndWhoDidIt) {
    eng::RefPtr<MJGameTask> task = MJGameTask::create();
    scene_->addChild(task);
    // kind, level: the banner's pieces (description, tile, reward, level picture)
    const std::tuple<int, int, std::size_t> cases[] = {{1, 5, 4}, {2, 1, 2}, {3, 6, 2}, {4, 3, 2}};
    for (const auto& [kind, level, pieces] : cases) {
        // The same object takes every case, so the counts hold only if each new task replaces the
        // banner: the second has 2 pieces, not 2 on top of the first one's 4.
        task->setTaskInfo(MSG_S_TempTask{.kind = kind, .number = 0, .tile = 0x05, .rewardLevel = level});
        ASSERT_NE(task->getBanner(), nullptr);
        EXPECT_EQ(task->getBanner()->getChildrenCount(), pieces) << kind << " " << level;
    }
    task->setTaskInfo(MSG_S_TempTask{.kind = 1, .tile = 0x05, .rewardLevel = 5});
    // Naming the player who did it adds one piece to the 4 of this task.
    task->setFinishPlayer(1);
    EXPECT_EQ(task->getBanner()->getChildrenCount(), 5u);
    step();
    shoot();

    GameData::getInstance()->setIsSiRenRoom(true);
    // A second call in a private room still gives 5 pieces and not 6, so the earlier player's
    // piece is replaced.
    task->setFinishPlayer(0);
    EXPECT_EQ(task->getBanner()->getChildrenCount(), 5u);
    // GameData is shared by all the tests, so the flag is put back before the next one runs.
    GameData::getInstance()->setIsSiRenRoom(false);
    // Drops the stored task along with the banner, so its kind reads 0 again.
    task->clear();
    EXPECT_EQ(task->getBanner(), nullptr);
    EXPECT_EQ(task->getTask().kind, 0);
}

TEST_F(ShopViewsTest, ThePrivateRoomPanelSignsTheWinLossAndShowsATotalBackAtZero) {
    // The amount is formatted without its sign, which is then put in front. Zero gets none, and
    // with false as the second argument a gain gets no plus.
    EXPECT_EQ(MJSiRenRoomInfo::signedText(-30000, true), "-" + UserData::getStringDisplayByWanOrYi(30000));
    EXPECT_EQ(MJSiRenRoomInfo::signedText(0, true), UserData::getStringDisplayByWanOrYi(0));
    EXPECT_EQ(MJSiRenRoomInfo::signedText(12000, true), "+" + UserData::getStringDisplayByWanOrYi(12000));
    EXPECT_EQ(MJSiRenRoomInfo::signedText(5000, false), UserData::getStringDisplayByWanOrYi(5000));

    GameData::getInstance()->setIsSiRenRoom(true);
    // The same id as the room's ownerId below, which makes me the owner and gives the panel its
    // dissolve button.
    UserData::getInstance()->setId(7001);
    logic_->setPrivateGameData(PrivateRoomData{.ownerId = 7001, .roomId = 123456, .winLossCap = 50000});
    eng::RefPtr<MJSiRenRoomInfo> room = MJSiRenRoomInfo::create();
    room->setGameLogic(logic_.get());
    scene_->addChild(room);
    room->setSiRenRoomInfoId(123456);
    room->setSiRenRoomInfoLWSXGold(50000);
    room->setSiRenRoomInfoLWGold(-30000);
    auto* winLoss = room->getChildByTag<eng::Label>(MJSiRenRoomInfo::Tag::WinLoss);
    ASSERT_NE(winLoss, nullptr);
    EXPECT_EQ(winLoss->getText(), "-" + UserData::getStringDisplayByWanOrYi(30000));
    // Zero is a total like any other: if it were skipped as nothing to show, the label would keep
    // the 30000 loss.
    room->setSiRenRoomInfoLWGold(0); // a game end that brings me back to even
    EXPECT_EQ(room->getLWGold(), 0);
    EXPECT_EQ(winLoss->getText(), UserData::getStringDisplayByWanOrYi(0));
    EXPECT_NE(room->getChildByTag(MJSiRenRoomInfo::Tag::Dissolve), nullptr); // the owner's button
    room->setSiRenRoomInfoJieSanMenuEnable(false);
    step();
    shoot();
    GameData::getInstance()->setIsSiRenRoom(false);
}

} // namespace
} // namespace hall::mahjong
