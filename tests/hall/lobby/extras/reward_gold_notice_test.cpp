// The game-entry reward, the falling gold and the notice board as the player sees them, with what their touches and
// timers do. With HALL_TEST_SHOTS naming a folder the frames are kept to look at.
#include "ExtrasFixture.h"

#include "lobby/extras/GameEnterReward.h"
#include "lobby/extras/GoldFallLayer.h"
#include "lobby/extras/NoticeLayer.h"
#include "net/records/lobby/SystemPost.h"

#include <eng/text/AtlasLabel.h>
#include <eng/ui/ScrollView.h>

#include <cjson/cJSON.h>

#include <filesystem>

#include <unistd.h>

namespace hall {
namespace {

class Extras : public testing::ExtrasTest {
protected:
    void TearDown() override {
        if (!res_.empty()) GoldFallLayer::desInstance();
        ExtrasTest::TearDown();
    }
    static void offer(int cmd, int gold) {
        const std::string text = R"({"type":"HiddenTaskPush1","task":{"tgrs":"104","cmd":)" + std::to_string(cmd) +
                                 R"(,"gold":)" + std::to_string(gold) + R"(,"tik":0,"id":9}})";
        cJSON* json = cJSON_Parse(text.c_str());
        UserData::getInstance()->hiddenTaskPush.decode(json);
        cJSON_Delete(json);
    }
    GameEnterReward* openReward() {
        auto popup = GameEnterReward::create();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        scene_->addChild(popup, 1000, 1505);
        step(0.5f);
        return popup.get();
    }
};

TEST_F(Extras, TheRewardPopupShowsTheGoldAndIsShownOnce) {
    offer(103, 2000);
    EXPECT_EQ(UserData::getInstance()->hiddenTaskPush.getEnterTgrFlag(104), 1);
    GameEnterReward* popup = openReward();
    ASSERT_NE(popup, nullptr);
    eng::Node* body = popup->getChildByTag(GameEnterReward::kBody);
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->getChildByTag(GameEnterReward::kAmount), nullptr);
    EXPECT_NE(at(body, GameEnterReward::kClaim, GameEnterReward::kClaim), nullptr);
    // Once built, the offer no longer stops a room entry.
    EXPECT_EQ(UserData::getInstance()->hiddenTaskPush.getEnterTgrFlag(104), 0);
    shoot();
    EXPECT_TRUE(lit(400, 225 - 170 + 190));     // the gold
    EXPECT_TRUE(lit(400 - 70, 225 - 170 + 55)); // the claim button, beside its caption
    EXPECT_FALSE(lit(30, 30));                  // the backing
    EXPECT_TRUE(lit(600, 300));                 // the popup's own panel, right of the gold, hides the page under it
    // No touch reaches the lobby under it; the claim closes it.
    tap(eng::Vec2(30, 30));
    EXPECT_EQ(heardBeneath_, 0);
    tap(*at(body, GameEnterReward::kClaim, GameEnterReward::kClaim));
    EXPECT_EQ(scene_->getChildByTag(1505), nullptr);
}

TEST_F(Extras, TheMiddleRoomsOfferHasAThreePartTitle) {
    for (int cmd : {103, GameEnterReward::kDoubleTitleCmd}) {
        offer(cmd, 5000);
        GameEnterReward* popup = openReward();
        ASSERT_NE(popup, nullptr);
        eng::Node* body = popup->getChildByTag(GameEnterReward::kBody);
        // The title stands at (W / 2 - 160, 310); the middle room's pictures are chained to its right.
        eng::Node* title = nullptr;
        for (const auto& child : body->getChildren())
            if (child->getPosition() == eng::Vec2(532.0f / 2 - 160, 310)) title = child.get();
        ASSERT_NE(title, nullptr);
        int pictures = 1;
        for (eng::Node* link = title; !link->getChildren().empty(); link = link->getChildren()[0].get()) ++pictures;
        EXPECT_EQ(pictures, cmd == GameEnterReward::kDoubleTitleCmd ? 3 : 1) << cmd;
        shoot();
        scene_->removeChildByTag(1505);
    }
}

TEST_F(Extras, FallingGoldShowsTheBannerAndFortyCoinsThatLeaveByTheBottom) {
    GoldFallLayer& gold = *GoldFallLayer::getInstance();
    gold.display(12800);
    eng::Node* layer = scene_->getChildByTag(GoldFallLayer::kLayerTag);
    ASSERT_NE(layer, nullptr);
    int coins = 0;
    for (int tag = GoldFallLayer::kFirstCoinTag; tag < GoldFallLayer::kFirstCoinTag + GoldFallLayer::kCoins; ++tag)
        coins += layer->getChildByTag(tag) != nullptr;
    EXPECT_EQ(coins, 40);
    EXPECT_NE(findText(layer, "12800"), nullptr);
    step(0.5f);
    shoot();
    EXPECT_TRUE(lit(400, 225)); // the banner's lettering
    // Every coin is below the bottom edge by 1.1 s; the showing ends at 1.6 s.
    step(0.65f);
    for (int tag = GoldFallLayer::kFirstCoinTag; tag < GoldFallLayer::kFirstCoinTag + GoldFallLayer::kCoins; ++tag) {
        eng::Node* coin = layer->getChildByTag(tag);
        ASSERT_NE(coin, nullptr);
        EXPECT_LT(coin->getPositionY() + coin->getContentSize().height / 2, 0.5f) << "coin " << tag;
    }
    EXPECT_TRUE(gold.isShowing());
    step(0.5f);
    EXPECT_FALSE(gold.isShowing());
}

TEST_F(Extras, ASecondShowingReplacesTheFirstAndATapEndsIt) {
    GoldFallLayer& gold = *GoldFallLayer::getInstance();
    gold.display(0);
    step(0.3f);
    gold.display(500);
    int layers = 0;
    for (const auto& child : scene_->getChildren()) layers += child->getTag() == GoldFallLayer::kLayerTag;
    EXPECT_EQ(layers, 1);
    eng::Node* layer = scene_->getChildByTag(GoldFallLayer::kLayerTag);
    EXPECT_NE(findText(layer, "500"), nullptr);
    EXPECT_EQ(findText(layer, "0"), nullptr);
    // The showing's own timer: the first one's would have ended it by now.
    step(1.4f);
    EXPECT_TRUE(gold.isShowing());
    tap(eng::Vec2(30, 30));
    EXPECT_EQ(heardBeneath_, 0);
    EXPECT_FALSE(gold.isShowing());
    EXPECT_EQ(gold.soundId(), -1); // the sound was stopped
}

TEST_F(Extras, TheAmountZeroShowsAZero) {
    GoldFallLayer::getInstance()->display(0);
    EXPECT_NE(findText(scene_->getChildByTag(GoldFallLayer::kLayerTag), "0"), nullptr);
}

SystemPostPush post(int festival, std::string info) {
    SystemPostPush push;
    push.Info = std::move(info);
    push.Tips = "点击确定前往商城";
    push.ActionId = 12345;
    push.Festival = festival;
    push.FontColor = {120, 30, 20};
    push.FontColor1 = {160, 90, 10};
    return push;
}

constexpr const char* kLongText =
    "亲爱的玩家：本周末全场对局金币奖励翻倍，私人房开放更多倍数选择；每日登录即可领取幸运抽签一次，"
    "连续登录七天更有神秘大礼相送。祝您游戏愉快，好运连连！";

TEST_F(Extras, ThePlainBoardScrollsALongTextFromItsTop) {
    SystemPostPush push = post(0, kLongText);
    auto board = NoticeLayer::create(&push);
    ASSERT_NE(board, nullptr);
    scene_->addChild(board, 1000, NoticeLayer::kLobbyTag);
    step(0.2f);
    EXPECT_FALSE(board->isFestival());
    auto* scroll =
        dynamic_cast<eng::ScrollView*>(at(board->getContextSprite(), NoticeLayer::kTextPanel, NoticeLayer::kScroll));
    ASSERT_NE(scroll, nullptr);
    const float textHeight = scroll->getContainerSize().height;
    EXPECT_GT(textHeight, 112); // longer than the view
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 112 - textHeight);
    EXPECT_NE(findText(board.get(), "点击确定前往商城"), nullptr);
    shoot();
    EXPECT_TRUE(lit(400, 225 - 15 + 60));
    // A code outside the table only closes the board.
    tap(*at(board->getContextSprite(), NoticeLayer::kJumpButton, NoticeLayer::kJumpButton));
    EXPECT_EQ(scene_->getChildByTag(NoticeLayer::kLobbyTag), nullptr);
}

TEST_F(Extras, TheFestivalLookNeedsItsSheet) {
    SystemPostPush push = post(1, "新春佳节，登录即送好礼！");
    auto board = NoticeLayer::create(&push);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isFestival()); // the built resources hold the sheet
    EXPECT_EQ(at(board->getContextSprite(), NoticeLayer::kTextPanel), nullptr);
    scene_->addChild(board, 1000, NoticeLayer::kLobbyTag);
    step(0.2f);
    shoot();
    EXPECT_TRUE(lit(400, 225 - 15 + 100, 100)); // the festive head's vermilion
    scene_->removeChildByTag(NoticeLayer::kLobbyTag);

    // Without the sheet the same post is shown plainly.
    // Without the sheet the same post is shown plainly: the built resources seen through links to all but it.
    namespace fs = std::filesystem;
    const fs::path without = fs::temp_directory_path() / ("extras-no-festival-" + std::to_string(::getpid()));
    fs::create_directories(without);
    for (const fs::directory_entry& entry : fs::directory_iterator(res_))
        if (entry.path().filename() != NoticeLayer::kFestivalSheet)
            fs::create_symlink(entry.path(), without / entry.path().filename());
    {
        testing::ResourceRoots roots({without.string()});
        auto plain = NoticeLayer::create(&push);
        ASSERT_NE(plain, nullptr);
        EXPECT_FALSE(plain->isFestival());
        EXPECT_NE(at(plain->getContextSprite(), NoticeLayer::kTextPanel), nullptr);
    }
    fs::remove_all(without);
}

} // namespace
} // namespace hall
