// The people of the wheel and the dice tables on their cloths as a player sees them, and the dice table's dealer
// with the reveal of a roll from the opening cup to the points over the cloth. With HALL_TEST_SHOTS naming a folder
// every frame is kept to look at; the checks read pixels where the widgets must have drawn.
#include "dice/view/dealer/YBaoHuman.h"
#include "dice/view/dealer/YBaoResultLayer.h"
#include "dice/view/seats/YBaoPlayerLayer.h"
#include "hall/table/bets/SlotSeatFixture.h"
#include "wheel/view/seats/BenzSeatLayer.h"

namespace hall::dice {
namespace {

using bets::testing::betPlayer;

std::vector<bets::BetPlayer> eightPlayers() {
    const char* names[] = {"青龙", "白虎", "朱雀", "玄武", "麒麟", "凤凰", "貔貅", "锦鲤"};
    std::vector<bets::BetPlayer> players;
    for (int k = 0; k < 8; ++k) {
        bets::BetPlayer p = betPlayer(6001 + k, 20'000 + 937'000LL * k * k);
        p.nickname = names[k];
        p.gender = static_cast<std::uint8_t>(k % 2);
        p.faceId = k % 3;
        p.tag = static_cast<std::uint8_t>(k == 2 ? 1 : k == 5 ? 5 : 0);
        p.vipLevel = k;
        players.push_back(p);
    }
    return players;
}

class SeatRevealShots : public bets::testing::SlotSeatTest {
protected:
    static constexpr const char* kHuman = "action/ybaoAction/ybao_human.xml";
    void SetUp() override {
        SlotSeatTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile("com_dialog_new_texture.plist");
        AnimatePacker::getInstance()->loadAnimations(kHuman);
        me = 5003;
    }
    void TearDown() override {
        AnimatePacker::getInstance()->freeAnimations(kHuman);
        SlotSeatTest::TearDown();
    }
    void addCloth(const char* picture) {
        eng::RefPtr<eng::Sprite> cloth = eng::Sprite::create(picture);
        ASSERT_NE(cloth, nullptr) << picture;
        cloth->setAnchorPoint({0, 0});
        scene_->addChild(cloth, -1);
    }
    template <class Layer>
    void fill(Layer& seats) {
        bets::BetPlayer mine = betPlayer(5003, 1'234'567);
        mine.nickname = "我的昵称";
        seats.showMySelf(mine);
        seats.showChairPlayer(eightPlayers());
        step(0.1f);
    }
};

TEST_F(SeatRevealShots, TheDiceTablesPeopleAndTheReveal) {
    addCloth("yb_bj.jpg");
    YBaoPlayerLayer& seats = place(YBaoPlayerLayer::create(hooks(), services()));
    fill(seats);
    bets::BetPlayer dealer = betPlayer(6100, 3'200'000'000LL);
    dealer.nickname = "庄家阿福";
    dealer.vipLevel = 4;
    banker = dealer;
    seats.showZJ();
    step(0.4f);
    shoot(); // the banker's figure with its wings
    step(2);

    const float a = 225;
    eng::RefPtr<eng::Sprite> cup = eng::Sprite::createWithSpriteFrameName("yb_z_3.png");
    ASSERT_NE(cup, nullptr);
    cup->setPosition(416, a + 112);
    scene_->addChild(cup, 1);
    eng::RefPtr<YBaoHuman> human = YBaoHuman::create({cup, {}, {}, {}});
    ASSERT_NE(human, nullptr);
    human->setPosition(416, a + 172);
    scene_->addChild(human, 0);
    human->waitAnimation();
    step(0.3f);
    shoot(); // the table waiting, every seat filled
    EXPECT_TRUE(lit(66, 225 + 135)) << "seat 0's head";
    EXPECT_TRUE(lit(754, 225 - 111)) << "seat 7's head";
    EXPECT_TRUE(lit(73, 32)) << "my corner";

    human->openAnimation();
    ResultHooks quiet;
    std::vector<std::pair<int, int>> blinks;
    quiet.sound = [](const std::string&) {};
    quiet.blink = [&](int result, int total) { blinks.emplace_back(result, total); };
    eng::RefPtr<YBaoResultLayer> reveal = YBaoResultLayer::create(quiet);
    scene_->addChild(reveal, 5);
    ASSERT_TRUE(reveal->showResult({3, 4, 5}));
    step(0.5f);
    shoot(); // the dish and the lid come forward
    step(0.8f);
    shoot(); // the dice out, the points over the cloth
    step(2.8f);
    shoot(); // the dice on the total's area
    step(1.5f);
    EXPECT_EQ(blinks, (std::vector<std::pair<int, int>>{{2, 11}}));

    ASSERT_TRUE(reveal->showResult({4, 4, 4}));
    step(1.5f);
    shoot(); // a triple's flash
    step(5);
    ASSERT_TRUE(reveal->showResult({6, 6, 5}));
    step(1.4f);
    shoot(); // the golden dice
    step(5);

    bets::BetPlayer winner = betPlayer(6004, 8'800'000);
    winner.nickname = "玄武";
    reveal->showBigWin(winner, BigWinVoice{});
    step(0.6f);
    shoot(); // the big winner
    reveal->removeFromParent();
    human->removeFromParent();
    cup->removeFromParent();
}

TEST_F(SeatRevealShots, TheWheelTablesPeople) {
    addCloth("sgj_bc.jpg");
    wheel::BenzSeatLayer& seats = place(wheel::BenzSeatLayer::create(hooks(), services()));
    fill(seats);
    banker = betPlayer(50, 88'000'000);
    banker.nickname = "系统庄家";
    seats.showZJPlayer(false);
    seats.showSZItem(true);
    seats.showSZIngItem();
    step(0.2f);
    shoot();
    EXPECT_TRUE(lit(376, 225 + 118)) << "the house banker's head";
    me = 6100;
    bets::BetPlayer mine = betPlayer(6100, 50'000'000);
    mine.nickname = "我的昵称";
    banker = mine;
    seats.showZJPlayer(false);
    step(0.9f);
    shoot(); // my figure flying to the banker's place
    step(1.5f);
    shoot();
}

} // namespace
} // namespace hall::dice
