// The red-packet overlay on the built pictures over the two-player table's felt: the envelope's drop and where it
// rests, the counters' figures, the grab's pace, the answers shown as they come, the winners' ticker and the final
// list. With HALL_TEST_SHOTS naming a folder the stages are kept as pictures.
#include <eng/sprite/Sprite.h>
#include <eng/text/BitmapLabel.h>
#include <eng/text/Label.h>

#include "../../dialogs/DialogFixture.h"
#include "chat/redpacket/RedPacketLayer.h"
#include "mahjong_protocol/RecordBytes.h"
#include "utils/audio/Audio.h"

namespace hall::chat {
namespace {

using Layer = RedPacketLayer;

// Both limits are strict. 100000 still shows in full, while 100001 divided by 10000 with the rest
// dropped gives 10w. 100000000 is still 10000w, and one more makes 1y.
TEST(RedPacketFigures, TheUpperCounterShortensLargeFigures) {
    struct Case {
        long long n;
        const char* shown;
    };
    for (Case c : {Case{0, "0"}, Case{99999, "99999"}, Case{100000, "100000"}, Case{100001, "10w"},
                   Case{100000000, "10000w"}, Case{100000001, "1y"}, Case{300000000, "3y"}})
        EXPECT_EQ(Layer::packetFigure(c.n), c.shown) << c.n;
}

// Puts an overlay over the table's felt and hands it this fixture's own store, so a test fills
// store_ first and then calls the overlay method that reads it. The overlay's requests to the
// table end in the counters grabs_ and closes_, and the sounds in played_.
class RedPacketOverlay : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so it has
        // to be asked for here before the scene is used.
        if (IsSkipped() || HasFatalFailure()) return;
        auto felt = eng::Sprite::create("game_bg.png");
        ASSERT_NE(felt, nullptr);
        felt->setAnchorPoint({0, 0});
        scene_->addChild(felt, -1);
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played_.push_back(name); });
        // The overlay reaches the store and the table through these callbacks. The random source
        // counts 0, 1, 2 and so on, which makes whatever the overlay draws by chance the same on
        // each run.
        overlay_ = Layer::create({.store = [this] { return &store_; },
                                  .grab = [this] { ++grabs_; },
                                  .close = [this] { ++closes_; },
                                  .random = [this] { return draws_++; }});
        ASSERT_NE(overlay_, nullptr);
        scene_->addChild(overlay_);
    }
    void TearDown() override {
        // The hook holds this fixture's address and sits in the shared Audio instance, so it must
        // go before the fixture does.
        Audio::getInstance()->setPlayHookForTests(nullptr);
        // overlay_ is still null when SetUp left early. Otherwise it leaves the scene and drops
        // its last reference here, before the base takes the rest down.
        if (overlay_) overlay_->removeFromParent();
        overlay_ = nullptr;
        DialogTest::TearDown();
    }

    eng::Node* panel() { return overlay_->getChildByTag(Layer::kPanelTag); }
    std::string labelText(eng::Node* parent, int tag) {
        auto* label = parent ? dynamic_cast<eng::BitmapLabel*>(parent->getChildByTag(tag)) : nullptr;
        return label ? label->getText() : "<none>";
    }
    // The floating win and miss pictures: the overlay's untagged children at the top z-order.
    int floating() {
        int n = 0;
        for (const auto& child : overlay_->getChildren())
            if (child->getLocalZOrder() == 1000 && child->getTag() == eng::kInvalidTag) ++n;
        return n;
    }
    void begin() {
        // The interval of 500 is in milliseconds and sets the pace that the grab test measures.
        // The event and its counts are in the store before the overlay begins, so the counters are
        // right from the first frame.
        store_.setRedPacketEvent({.packetKind = 1, .totalGold = 500000, .fallTime = 30, .sendTime = 500});
        store_.setRedPacketCounts({.packetsLeft = 300000000, .grabbers = 12});
        overlay_->beginQHBAction();
    }
    // Long enough for the envelope to finish its drop, after which the phase is Idle and the close
    // button exists.
    void landed() { step(2.4f); }
    int played(const std::string& name) { return int(std::count(played_.begin(), played_.end(), name)); }
    // Builds the record as bytes: the name from offset 0, the kind at 32 and the amount at 36, 40
    // bytes in total. The copy needs an Item with room for them.
    static mjtable::RedPacketGrabbers::Item winner(const std::string& name, std::uint8_t kind, std::int32_t amount) {
        auto bytes = mahjong::test::RecordBytes(40).text(0, name).u8(32, kind).i32(36, amount);
        mjtable::RedPacketGrabbers::Item item{};
        std::copy(bytes.span().begin(), bytes.span().end(), item.begin());
        return item;
    }

    RedPacketStore store_;
    eng::RefPtr<Layer> overlay_;
    int grabs_ = 0, closes_ = 0;
    std::uint32_t draws_ = 0;
    std::vector<std::string> played_;
};

TEST_F(RedPacketOverlay, TheEnvelopeDropsInAndRestsAtTheFootWithItsCounters) {
    begin();
    EXPECT_EQ(played(Layer::kBeginSound), 1);
    EXPECT_EQ(overlay_->phase(), Layer::Phase::Running);
    ASSERT_NE(panel(), nullptr);
    const float height = panel()->getContentSize().height;
    // Half the height is added at both ends of the drop, so the panel's lower edge starts at 450
    // and comes to rest at 10.
    EXPECT_FLOAT_EQ(panel()->getPositionY(), 450 + height / 2);
    EXPECT_EQ(labelText(panel(), Layer::kFigureTag), "3y");
    EXPECT_EQ(labelText(panel(), Layer::kGrabbersTag), "12");
    // While the envelope is falling there is no close button; it is looked for again after the
    // landing.
    EXPECT_EQ(overlay_->getChildByTag(Layer::kCloseTag), nullptr);
    step(0.6f);
    shoot();
    landed();
    EXPECT_EQ(overlay_->phase(), Layer::Phase::Idle);
    EXPECT_NEAR(panel()->getPositionX(), 400, 0.01);
    EXPECT_NEAR(panel()->getPositionY(), height / 2 + 10, 0.01);
    ASSERT_NE(overlay_->getChildByTag(Layer::kCloseTag), nullptr);
    eng::Node* light = overlay_->getChildByTag(Layer::kLightTag);
    ASSERT_NE(light, nullptr);
    EXPECT_NEAR(light->getPositionY(), panel()->getPositionY(), 0.01);

    // The counters change their texts and keep their nodes.
    eng::Node* figure = panel()->getChildByTag(Layer::kFigureTag);
    store_.setRedPacketCounts({.packetsLeft = 100001, .grabbers = 30});
    // Changing the store alone is not enough: this call makes the overlay read the counts again.
    // The unchanged node pointer shows that the label was updated and not built anew.
    overlay_->setReceivedPlayerNum();
    EXPECT_EQ(panel()->getChildByTag(Layer::kFigureTag), figure);
    EXPECT_EQ(labelText(panel(), Layer::kFigureTag), "10w");
    EXPECT_EQ(labelText(panel(), Layer::kGrabbersTag), "30");
    shoot();
    EXPECT_TRUE(lit(400, 122 + 10));
}

TEST_F(RedPacketOverlay, AGrabLeavesAtMostOncePerIntervalAndTheCloseButtonAsksTheTable) {
    begin();
    landed();
    eng::Node* button = at(panel(), Layer::kGrabTag, Layer::kGrabTag);
    ASSERT_NE(button, nullptr);
    // The three taps fall well within the 500 ms interval, so one request goes out, yet the sound
    // answers every tap. The further 0.5 s puts the next tap at least 0.65 s after the first, and
    // it counts again.
    for (int i = 0; i < 3; ++i) {
        tap(*button);
        step(0.05f);
    }
    EXPECT_EQ(grabs_, 1);
    EXPECT_EQ(played(Layer::kGrabSound), 3);
    step(0.5f);
    tap(*button);
    EXPECT_EQ(grabs_, 2);
    // The table under the overlay hears nothing.
    const int beneath = heardBeneath_;
    tap(eng::Vec2{40, 40});
    EXPECT_EQ(heardBeneath_, beneath);
    eng::Node* close = at(overlay_.get(), Layer::kCloseTag, Layer::kCloseTag);
    ASSERT_NE(close, nullptr);
    tap(*close);
    EXPECT_EQ(closes_, 1);
}

TEST_F(RedPacketOverlay, AnswersAreShownAsTheyArriveAndTheTickerKeepsTwoLines) {
    begin();
    landed();
    store_.setReceivedItem({.bigType = 2, .rewardType = 1, .amount = 800});
    overlay_->checkReceivedAction();
    // A reward type of 0 is a miss, whatever the amount says. It does not wait for the win before
    // it: both pictures float together and the phase follows the later answer.
    store_.setReceivedItem({.bigType = 0, .rewardType = 0, .amount = 999});
    overlay_->checkReceivedAction();
    EXPECT_EQ(floating(), 2);
    EXPECT_EQ(overlay_->phase(), Layer::Phase::ShowingMiss);
    EXPECT_EQ(played(Layer::kWinSound), 1);
    // The winners run from A with 0 to J with 900, so the last line on the ticker must be J's.
    for (int i = 0; i < 10; ++i) store_.setReceivedPlayer(winner(std::string("玩家") + char('A' + i), 1, 100 * i));
    step(0.4f);
    shoot();
    step(0.7f);
    EXPECT_EQ(overlay_->phase(), Layer::Phase::Idle);
    step(4.0f);
    EXPECT_EQ(store_.receivedPlayerCount(), 0u);
    EXPECT_EQ(floating(), 0);
    auto* newest = overlay_->getChildByTag(Layer::kNewestLineTag);
    auto* previous = overlay_->getChildByTag(Layer::kPreviousLineTag);
    ASSERT_NE(newest, nullptr);
    ASSERT_NE(previous, nullptr);
    // The third line exists while the ticker moves. At rest two are left, the newest at 390 and
    // the one before it 30 higher.
    EXPECT_EQ(overlay_->getChildByTag(Layer::kLeavingLineTag), nullptr);
    EXPECT_NEAR(newest->getPositionY(), 390, 0.01);
    EXPECT_NEAR(previous->getPositionY(), 420, 0.01);
    EXPECT_TRUE(showsText(*newest, "恭喜玩家玩家J抽中"));
    EXPECT_TRUE(showsText(*newest, "900金币"));
}

TEST_F(RedPacketOverlay, TheFinalListShowsMyHaulAndEveryWinner) {
    begin();
    landed();
    store_.setUserResult({.gold = 500, .gems = 3, .phoneCredit = 0});
    const char* names[] = {"杠上开花好手", "小桃红", "老李头", "阿芳"};
    // Kinds 1 to 4 come with 2500, 5000, 7500 and 10000, so the second row reads 5千宝石 and the
    // fourth 1万道具.
    for (int i = 0; i < 4; ++i)
        store_.setResultItem({.userId = 0,
                              .name = names[i],
                              .female = i % 2 == 1,
                              .faceId = i,
                              .rewardType = std::uint8_t(i + 1),
                              .amount = 2500 * (i + 1)});
    // One winner is still waiting when the final list comes, to show that the list empties the
    // ticker's queue.
    store_.pushReceivedPlayer({"恭喜玩家某抽中", "1金币"});
    overlay_->resultQHBAction();
    EXPECT_EQ(overlay_->phase(), Layer::Phase::Finished);
    EXPECT_EQ(played(Layer::kFinalSound), 1);
    EXPECT_EQ(store_.receivedPlayerCount(), 0u);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(at(panel(), Layer::kGrabTag), nullptr);
    EXPECT_TRUE(showsText(*panel(), "杠上开花"));
    EXPECT_TRUE(showsText(*panel(), "5千宝石"));
    EXPECT_TRUE(showsText(*panel(), "1万道具"));
    EXPECT_TRUE(showsText(*panel(), "500j"));
    EXPECT_FALSE(showsText(*panel(), "0h"));
    // With no phone credit the gold is the one line, 4 below the heading, both from (60, 310) in the panel.
    const eng::Node* haul = nullptr;
    // The haul's node is found by its content: two children, one of them showing 500j. A line for
    // the phone credit would make it three and the search would fail.
    for (const auto& child : panel()->getChildren())
        if (child->getChildren().size() == 2 && showsText(*child, "500j")) haul = child.get();
    ASSERT_NE(haul, nullptr);
    EXPECT_EQ(haul->getPosition(), (eng::Vec2{60, 310}));
    const eng::Node& heading = *haul->getChildren()[0];
    const eng::Node& gold = *haul->getChildren()[1];
    EXPECT_FLOAT_EQ(heading.getPositionY() - heading.getContentSize().height - 4, gold.getPositionY());
    EXPECT_FLOAT_EQ(gold.getPositionX(), 0);
    // An answer after the end is taken and not shown.
    store_.setReceivedItem({.rewardType = 1, .amount = 5});
    overlay_->checkReceivedAction();
    EXPECT_EQ(floating(), 0);
    EXPECT_TRUE(store_.getReceivedItems().empty());
    step(0.5f);
    shoot();
}

} // namespace
} // namespace hall::chat
