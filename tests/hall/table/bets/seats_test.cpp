// The betting tables' seats: the short gold text, the one-at-a-time head queue, a seat list that mirrors the seats
// its game's logic gives, the frame of a card holder, the hop towards an area, and the banker's seat with its entry.
#include <eng/sprite/SpriteFrame.h>
#include <gtest/gtest.h>

#include <map>

#include "../../dialogs/DialogFixture.h"
#include "table/bets/seats/BetSeatList.h"
#include "table/bets/seats/HeadQueue.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::bets {
namespace {

// The amounts lie on both sides of each change of form: 99'999 is written out and 100'000 becomes
// 10万, 99'999'999 is still 9999万 and one more makes 1亿. Digits are cut, not rounded, so
// 1'209'999'999 gives 12.09亿 and not 12.10亿. Decimals appear only with 亿 and only when there are
// some: 1'200'000'000 is plain 12亿. A negative amount keeps its full digits.
TEST(ShortGold, ShortFormsOfAGoldAmount) {
    const struct {
        std::int64_t gold;
        const char* text;
    } cases[] = {{0, "0"},
                 {99'999, "99999"},
                 {100'000, "10万"},
                 {123'456, "12万"},
                 {99'999'999, "9999万"},
                 {100'000'000, "1亿"},
                 {1'200'000'000, "12亿"},
                 {1'234'567'890, "12.34亿"},
                 {1'209'999'999, "12.09亿"},
                 {9'000'000'000'000LL, "90000亿"},
                 {-123'456, "-123456"}};
    for (const auto& c : cases) EXPECT_EQ(shortGold(c.gold), c.text) << c.gold;
}

// The callback only notes the id, so a download here lasts until the test calls finished().
TEST(HeadQueue, OneDownloadAtATime) {
    std::vector<std::int32_t> asked;
    HeadQueue queue([&](std::int32_t id) { asked.push_back(id); });
    // 5001 starts at once, 5002 waits, the second 5001 is dropped because it is running, 0 and -3
    // are nobody, and 5003 waits. That leaves one asked and two waiting.
    for (std::int32_t id : {5001, 5002, 5001, 0, -3, 5003}) queue.enqueue(id);
    EXPECT_EQ(asked, std::vector<std::int32_t>{5001}) << "the others wait";
    EXPECT_EQ(queue.waiting(), 2u) << "a player already waiting or running is not queued again";
    // 5003 is still waiting at this point. If its end moved the queue, 5002 would start beside
    // 5001.
    queue.finished(5003);
    EXPECT_EQ(asked.size(), 1u) << "only the running download's end moves the queue";
    // The order of arrival holds: the end of 5001 asks for 5002, and the end of 5002 asks for
    // 5003.
    queue.finished(5001);
    queue.finished(5002);
    EXPECT_EQ(asked, (std::vector<std::int32_t>{5001, 5002, 5003}));
}

// One fetch serves the whole group of system users, not just the id that was asked for: after 7 is
// done, 42 and 100 are not fetched although they were never requested before. 101 is the first id
// past the group and is fetched as usual.
TEST(HeadQueue, TheSystemsUsersAreFetchedOnce) {
    std::vector<std::int32_t> asked;
    HeadQueue queue([&](std::int32_t id) { asked.push_back(id); });
    queue.enqueue(7);
    queue.finished(7);
    queue.enqueue(7);
    queue.enqueue(42);
    queue.enqueue(100);
    queue.enqueue(101);
    EXPECT_EQ(asked, (std::vector<std::int32_t>{7, 101}));
}

TEST(HeadQueue, ADownloadThatEndsWithoutNoticeIsFoundByTheLook) {
    std::vector<std::int32_t> asked;
    // Captured by reference, so the test can let the downloader fall idle between two looks.
    bool idle = false;
    HeadQueue queue([&](std::int32_t id) { asked.push_back(id); }, [&] { return idle; });
    queue.enqueue(5001);
    queue.enqueue(5002);
    queue.tick();
    EXPECT_EQ(asked.size(), 1u) << "still running";
    idle = true; // nothing new on the server: no picture, no notice
    // This one look does two things: it ends 5001 and asks for 5002, then finds the downloader
    // idle again and ends 5002 as well. Without the look 5002 would wait for good, since
    // finished() is not called in this test.
    queue.tick();
    EXPECT_EQ(asked, (std::vector<std::int32_t>{5001, 5002}));
    EXPECT_FALSE(queue.running()) << "the downloader answered at once";
}

// A seat list over a table of players by view, as a game's logic would seat them.
class FakeSeats : public BetSeatList {
public:
    // A view without an entry is an empty seat. Nothing watches the map, so a test changes it and
    // then calls playerRefreash().
    std::map<int, SeatPlayer> atView;
    SeatPlayer banker;
    // The banker's level travels beside the player record, through roundBanker's out parameter, so
    // a test sets it here and not in banker.vipLevel.
    int bankerVip = 0;
    std::int32_t me = 0;
    std::vector<std::int32_t> profiles;
    std::vector<std::string> toasts;

protected:
    std::optional<SeatPlayer> playerAtView(int view) const override {
        auto found = atView.find(view);
        return found == atView.end() ? std::nullopt : std::optional{found->second};
    }
    // The check for ids above 0 matters because me starts at 0: without it, an id of 0 would count
    // as me in the tests that set no own user.
    bool isMe(std::int32_t userId) const override { return userId > 0 && userId == me; }
    SeatPlayer roundBanker(int& vipLevel) const override {
        vipLevel = bankerVip;
        return banker;
    }
    void openProfile(std::int32_t userId) override { profiles.push_back(userId); }
    // Only the key is kept; the number that comes with it is not checked by these tests.
    void showToast(const std::string& key, int) override { toasts.push_back(key); }
};

// A missing child reads as an empty string, so a comparison with it fails with a readable message
// instead of crashing on a null pointer.
std::string shown(const eng::Node* node) { return node ? node->describe() : std::string(); }

// The braces fill the record by position, so a change in the order of SeatPlayer's fields has to
// be followed here. A tag of 0 stands for a player without a card.
SeatPlayer player(std::int32_t id, std::int64_t gold = 123'456, std::uint8_t tag = 0) {
    return {id, "玩家" + std::to_string(id), false, tag, 2, 1, gold};
}

// Every test gets a fresh list whose services record instead of act: sounds and head requests land
// in the two vectors, and a picture arrives only when a test calls headDownloaded().
class SeatListTest : public hall::testing::DialogTest {
protected:
    static constexpr const char* kFrameLights = "action/game_seats/game_seats.xml";
    void SetUp() override {
        DialogTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked for here before the stage is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // Pictures are found by frame name in the shared cache, so the sheets are loaded before
        // the seats are built.
        for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist", "com_res.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        AnimatePacker::getInstance()->loadAnimations(kFrameLights);
        seats = eng::make<FakeSeats>();
        SeatServices services;
        // A constant keeps whatever is picked at random the same from run to run, so the tests can
        // name the exact voice.
        services.random = [] { return 1u; };
        services.sound = [this](const std::string& name) { sounds.push_back(name); };
        services.headRequest = [this](std::int32_t id) { heads.push_back(id); };
        // The downloader never looks idle, so a look at the queue cannot end a download behind the
        // test's back and the requests stay in a known order.
        services.headIdle = [] { return false; };
        services.listenForHeads = false;
        ASSERT_TRUE(seats->initSeats(kBankerSeats, services));
        scene_->addChild(seats);
    }
    // This runs even when SetUp stopped early, hence the null check. The list leaves the scene and
    // is released before the animations are freed and before the base takes the stage down.
    void TearDown() override {
        if (seats) seats->removeFromParent();
        seats = nullptr;
        AnimatePacker::getInstance()->freeAnimations(kFrameLights);
        DialogTest::TearDown();
    }
    // The place in the result is the view, so seated()[3] is whoever sits at view 3.
    std::vector<std::int32_t> seated() const {
        std::vector<std::int32_t> ids;
        ids.reserve(static_cast<std::size_t>(seats->views()));
        for (int view = 0; view < seats->views(); ++view) ids.push_back(seats->seatByView(view)->getUserId());
        return ids;
    }
    // Holds its own reference, so the list outlives its removal from the scene until TearDown lets
    // it go.
    eng::RefPtr<FakeSeats> seats;
    std::vector<std::string> sounds;
    std::vector<std::int32_t> heads;
};

TEST_F(SeatListTest, SeatsFollowTheViewsTheLogicGives) {
    seats->me = 5002;
    // View n gets player 5001 + n, which puts me, 5002, at view 1 and the last player, 5012, at
    // view 11.
    for (int view = 0; view < 12; ++view) seats->atView[view] = player(5001 + view);
    seats->playerRefreash();
    EXPECT_EQ(seated()[0], 5001);
    EXPECT_EQ(seated()[11], 5012);
    EXPECT_TRUE(seats->seatByView(1)->getIsMe());
    EXPECT_NE(seats->seatByView(1)->getChildByTag(BetSeat::Tag::MyMark), nullptr);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "game_p_sitdown"), 1) << "my own seat only";
    EXPECT_EQ(heads, std::vector<std::int32_t>{5001}) << "one download at a time";
    // Twelve heads were wanted: 5001 is running and the other eleven wait.
    EXPECT_EQ(seats->heads().waiting(), 11u);

    // The player of view 3 leaves and a newcomer takes the view; the others keep their seats and are not
    // fetched again.
    seats->atView[3] = player(6000, 50'000);
    // The end of 5001 starts 5002, the next in line. The refresh that follows must not ask for any
    // seated player a second time, so the requests stop at these two.
    seats->headDownloaded(5001);
    seats->playerRefreash();
    EXPECT_EQ(seated()[3], 6000);
    // 5004 sat at view 3 and must no longer be found by id once the view has a new player.
    EXPECT_EQ(seats->seatByUser(5004), nullptr);
    EXPECT_EQ(seats->seatByView(3)->getGold(), 50'000);
    EXPECT_EQ(heads, (std::vector<std::int32_t>{5001, 5002}));
    seats->atView.erase(5);
    seats->playerRefreash();
    EXPECT_FALSE(seats->seatByView(5)->isVisible());
    // View 5 is the only one without a player, so it is both hidden and the next to be filled.
    EXPECT_EQ(seats->getNextEmptySeat(), 5);

    seats->requestPlayerInfo(5);
    seats->requestPlayerInfo(3);
    EXPECT_EQ(seats->profiles, std::vector<std::int32_t>{6000}) << "an empty seat opens nothing";
}

TEST_F(SeatListTest, TheSeatShowsItsPlayer) {
    seats->atView[0] = player(5001, 1'234'567'890);
    // The badge shows one less than the level and stops at 10, so 15 gives v10. The banker's entry
    // test below has the plain case, where level 4 gives v3.
    seats->atView[0].vipLevel = 15;
    seats->playerRefreash();
    BetSeat* seat = seats->seatByView(0);
    EXPECT_EQ(shown(seat->getChildByTag(BetSeat::Tag::Gold)), "12.34亿");
    EXPECT_EQ(shown(seat->getChildByTag(BetSeat::Tag::Name)), "玩家5001");
    EXPECT_EQ(shown(seat->getChildByTag(BetSeat::Tag::Vip)), "lob_vip_v10.png");
    EXPECT_NE(seat->getChildByTag(BetSeat::Tag::Head), nullptr);
    EXPECT_FLOAT_EQ(seat->getHeadMiddlePos().x, 104);
}

// The frame follows the card tag, here 1, and a later change of gold must not choose a new one.
TEST_F(SeatListTest, ACardHolderKeepsTheCardsFrameWhateverTheGold) {
    seats->atView[2] = player(5003, 1000, 1);
    seats->playerRefreash();
    BetSeat* seat = seats->seatByView(2);
    EXPECT_EQ(seat->shownFrame().picture, "game_user_head_box_b.png");
    EXPECT_EQ(seat->shownFrame().light, table::FrameLight::Phoenix);
    // The amounts lie far apart and include nothing at all, so a frame picked by wealth would
    // change at least once.
    for (std::int64_t gold : {5'000'000'000LL, 0LL, 700'000LL}) {
        seat->setUserGold(gold, false);
        EXPECT_EQ(seat->shownFrame().picture, "game_user_head_box_b.png") << gold;
    }
    EXPECT_NE(seat->getChildByTag(BetSeat::Tag::Decoration), nullptr);
}

TEST_F(SeatListTest, AHopDuringAHopDoesNothingAndTheSeatComesBack) {
    seats->atView[4] = player(5005);
    seats->playerRefreash();
    BetSeat* seat = seats->seatByView(4);
    // Taken before the first hop, because both a finished and a cut-off hop have to end exactly
    // here.
    const eng::Vec2 home = seat->getPosition();
    seat->throwChipMove(2); // area 2 lies to the right of view 4
    EXPECT_TRUE(seat->isHopping());
    step(0.05f);
    EXPECT_GT(seat->getPositionX(), home.x + 1);
    seat->throwChipMove(0); // to the left: ignored while the first hop runs
    seat->throwChipMove(7); // no such area
    // The position is checked frame by frame, since a hop to the left that came back in time would
    // go unnoticed at the end. Ten frames are enough for the first hop to finish.
    for (int frame = 0; frame < 10; ++frame) {
        step();
        EXPECT_GE(seat->getPositionX(), home.x - 0.01f) << "never towards area 0";
    }
    EXPECT_FALSE(seat->isHopping());
    EXPECT_EQ(seat->getPosition(), home);
    seat->throwChipMove(1);
    seat->clear();
    EXPECT_EQ(seat->getPosition(), home) << "a cleared seat ends its hop at home";
}

// Banker 1 wears a built-in picture, has no frame and asks for no download. Banker 50 also belongs
// to the system but does have its head requested.
TEST_F(SeatListTest, TheSystemBankerWithoutPictureRequestAndFrame) {
    seats->banker = player(1, 80'000'000);
    seats->zjRefreash(true);
    BankerSeat* banker = seats->getZJ();
    EXPECT_TRUE(banker->isVisible());
    EXPECT_TRUE(banker->getSystemZJ());
    EXPECT_TRUE(heads.empty()) << "banker 1 is never fetched";
    EXPECT_EQ(sounds, std::vector<std::string>{"game_p_sitdown"});
    eng::Node* head = banker->getChildByTag(BankerSeat::Tag::Head);
    EXPECT_EQ(shown(head->getChildByTag(BankerSeat::HeadTag::Picture)), "ttz_zj.jpg");
    EXPECT_EQ(head->getChildByTag(BankerSeat::HeadTag::Frame), nullptr);
    EXPECT_FALSE(seats->isNextNewZJ());

    seats->banker = player(50, 90'000'000);
    // The game's banker is compared with the one now seated, so this must be asked before
    // zjRefreash seats the new one. Just after a refresh, as above, the answer is no.
    EXPECT_TRUE(seats->isNextNewZJ());
    seats->zjRefreash(false);
    EXPECT_EQ(heads, std::vector<std::int32_t>{50}) << "another system banker is";
}

// The entry runs in time: the head starts 20 above its place with the effect on, the voice comes
// in the first frame, the sitting sound within the next 0.8 seconds, and 0.6 seconds later the
// head is at rest, the effect is gone and the board shows.
TEST_F(SeatListTest, APlayerBankersEntry) {
    seats->banker = player(5009, 3'000'000'000LL, 5);
    seats->bankerVip = 4;
    seats->zjRefreash(true);
    BankerSeat* banker = seats->getZJ();
    eng::Node* board = banker->getChildByTag(BankerSeat::Tag::Board);
    eng::Node* head = banker->getChildByTag(BankerSeat::Tag::Head);
    EXPECT_FALSE(board->isVisible()) << "the board waits for the entry";
    EXPECT_NE(head->getChildByTag(BankerSeat::HeadTag::Effect), nullptr);
    EXPECT_NE(banker->getChildByTag(BankerSeat::Tag::WingLight), nullptr);
    EXPECT_FLOAT_EQ(head->getPositionY(), banker->getHeadMiddlePos().y + 20);
    step();
    EXPECT_EQ(sounds, std::vector<std::string>{"ttz_player_voice_1"}) << "the voice at once";
    EXPECT_EQ(banker->shownFrame().picture, "game_user_head_box_c.png");
    EXPECT_EQ(shown(banker->getChildByTag(BankerSeat::Tag::Vip)), "lob_vip_v3.png");
    step(0.8f);
    EXPECT_EQ(sounds.back(), "game_p_sitdown");
    step(0.6f);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(head->getChildByTag(BankerSeat::HeadTag::Effect), nullptr);
    EXPECT_EQ(head->getPosition(), banker->getHeadMiddlePos());
    // 3'000'000'000 is thirty times 100'000'000, so no decimals are shown.
    EXPECT_EQ(shown(board->getChildByTag(2)), "30亿");

    // The same banker again: no entry, the gold follows.
    seats->banker.gold = 2'900'000'000LL;
    // The id decides whether there is an entry. With the same banker only the gold text changes,
    // from 30亿 to 29亿.
    seats->zjRefreash(true);
    EXPECT_EQ(head->getChildByTag(BankerSeat::HeadTag::Effect), nullptr);
    EXPECT_EQ(shown(board->getChildByTag(2)), "29亿");
}

TEST_F(SeatListTest, MyOwnEntryAsBanker) {
    // Set before the refresh, because isMe() is what turns the banker's entry into my own.
    seats->me = 5001;
    seats->banker = player(5001);
    seats->zjRefreash(true);
    EXPECT_EQ(seats->toasts, std::vector<std::string>{"ttz_sz_suc_2"});
    eng::Node* head = seats->getZJ()->getChildByTag(BankerSeat::Tag::Head);
    EXPECT_EQ(head->getPosition(), BankerSeat::kMyHeadPoint) << "from my own panel";
    EXPECT_TRUE(sounds.empty()) << "my voice comes as the head flies";
    step(0.7f);
    EXPECT_EQ(sounds, std::vector<std::string>{"ttz_player_voice_1"});
    // My entry takes longer than another player's: it gets 2.1 seconds in all, against about 1.4
    // in the test above, because the head first has to fly over from my panel.
    step(1.4f);
    EXPECT_EQ(head->getPosition(), seats->getZJ()->getHeadMiddlePos());
    EXPECT_EQ(sounds.back(), "game_p_sitdown");
}

} // namespace
} // namespace hall::bets
