// The Sichuan table's gold shows on a built table with the built pictures: the gold changes of a kind by seat and the
// flight of mine to the score-flow corner, a later kind replacing an earlier one; the flower-pig and not-ready checks
// with their marks, sounds and gold; the wind and rain of the kongs with the moment each shows its gold, a second
// kong cutting the first off; the hand's clear stopping all of them. The last test keeps pictures of each show with
// HALL_TEST_SHOTS naming a folder.
#include <gtest/gtest.h>

#include <eng/particle/ParticleSystem.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>

#include <algorithm>
#include <bit>
#include <functional>

#include "app/data/UserData.h"
#include "hall/sichuan/view/SichuanViewFixture.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/effects/XLCHChangeGoldAnima.h"
#include "sichuan/view/effects/XLCHGameEndAnima.h"
#include "sichuan/view/effects/XLCHGangEffect.h"
#include "sichuan/view/seats/XLCHDeskMenuTis.h"

namespace hall::sichuan {
namespace {

// One step at 30 frames a second. Moments found by stepping like this are only exact to a frame,
// which is why the checks on them allow two.
constexpr float kFrame = 1.0f / 30;

// The shows are started by calls on the table and judged by the nodes they leave under it. Amounts
// are written straight into the logic's gold table, so no gold records have to be sent.
class SichuanGoldShows : public testing::SichuanViewTest {
protected:
    void SetUp() override {
        SichuanViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        UserData::getInstance()->setId(kMe);
        GameData::getInstance()->normalEntrySetting(10);
        table_ = XLCHGameLayer::create();
        scene_->addChild(table_);
        stepUntil([this] { return table_->getInitFinish(); });
        ASSERT_TRUE(table_->getInitFinish());
        table_->loadingDismiss();
        // I sit in chair 1: chair c shows at view (c - 1) & 3.
        data().setMyChairID(1);
        // Sounds played while the table was loading must not count in a test.
        played_.clear();
    }
    void TearDown() override {
        if (table_) table_->removeFromParent();
        table_ = nullptr;
        waitForSoundPreload();
        SichuanViewTest::TearDown();
    }

    XLCHGameLogicData& data() { return table_->getGameLogic()->getGameLogicData(); }
    XLCHChangeGoldAnima& gold() { return *table_->getChangeGoldAnima(); }
    XLCHGameEndAnima& checks() { return *table_->getGameEndAnima(); }
    XLCHGangEffect& kong() { return *table_->getGangEffect(); }
    eng::Size visible() const { return director().getVisibleSize(); }

    // A kind is a single bit and its position is the row of the table: 8 is binary 1000, so row 3,
    // and 4096 is row 12, the last of the thirteen. The kind must not be 0, for which
    // std::countr_zero gives 32, far past the rows.
    void setGold(std::uint32_t kind, PerView<std::int32_t> amounts) {
        data().goldTable[static_cast<std::size_t>(std::countr_zero(kind))] = amounts;
    }
    // Each amount is tagged with its view, 0 to 3, and a seat without a change has no label, so
    // null means that nothing is shown there.
    const eng::AtlasLabel* label(int view) { return gold().getChildByTag<eng::AtlasLabel>(view); }
    int labels() {
        int n = 0;
        for (int view = 0; view < kSeats; ++view) n += label(view) ? 1 : 0;
        return n;
    }
    // The picture flying from my amount, by its file; null when none flies.
    const eng::Sprite* flight() {
        // The amounts are labels and the flying picture is a sprite, so the first sprite found is
        // the flight.
        for (const auto& child : gold().getChildren())
            if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get())) return sprite;
        return nullptr;
    }
    // The gold plate is there only once the running gold has been refreshed; changeGameFlowGold(0,
    // false) takes it away again between cases.
    bool totalRefreshed() { return table_->getDeskMenuTis()->getChildByTag(XLCHDeskMenuTis::kGoldPlate) != nullptr; }
    // The end checks' children showing a picture (or, for the pig, any frame of its hop), with where they stand.
    std::vector<eng::Vec2> marks(const std::string& picture) {
        const std::string hop = "chahuazhu_";
        const bool pig = picture == XLCHGameEndAnima::kPig;
        std::vector<eng::Vec2> at;
        for (const auto& child : checks().getChildren())
            if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get())) {
                // The pig changes its frame while it hops, so its resource name changes too.
                // rfind(hop, 0) == 0 is a test for the prefix, which accepts any of those frames.
                const std::string& name = sprite->getResourceName();
                if (name == picture || (pig && name.rfind(hop, 0) == 0)) at.push_back(sprite->getPosition());
            }
        return at;
    }
    // Steps frame by frame until the gold change shows something; the seconds that took, or -1 within `limit`.
    float secondsUntilGoldShows(float limit) {
        // The look comes before the step, so gold that is already showing gives 0. When the limit
        // runs out the -1 is far enough from every expected moment to fail the check on it.
        for (float t = 0; t <= limit; t += kFrame) {
            if (labels() > 0) return t;
            step(kFrame);
        }
        return -1;
    }

    // Four players at the table, I in chair 1, with a hand under way: my thirteen tiles and the others' backs.
    void dressTable() {
        const char* names[] = {"东风客", "南山竹", "西子湖", "北海"};
        for (int chair = 0; chair < kSeats; ++chair)
            table_->getGameLogic()->getGameMsg()->dispatch(
                Msg::kUserEnterDesk, player(chair == 1 ? kMe : 9000 + chair, chair, names[chair], chair % 2).write());
        table_->getGameLogic()->showAllPlayerEnter();
        const std::uint8_t mine[] = {0x01, 0x02, 0x03, 0x05, 0x05, 0x07, 0x13, 0x14, 0x15, 0x18, 0x18, 0x19, 0x19};
        data().setHandCardData(0, mine);
        // The state of a running hand is written straight into the logic's data first; the
        // snapshots after it take only a view number and so have to find the rest there.
        data().phase = HandPhase::kPlayFrom;
        data().currentView = 1;
        data().handCount = {13, 13, 13, 13};
        for (int view = 0; view < kSeats; ++view) table_->handSnapshot(view);
        table_->handsGameStart();
    }
    // The part of the last frame drawn that differs from `before` by more than a glint, as a share of its pixels.
    double changedShare(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after) {
        std::size_t changed = 0;
        // Stops at the end of the shorter buffer, so two areas of different size cannot make it
        // read past either.
        for (std::size_t i = 0; i + 3 < before.size() && i + 3 < after.size(); i += 4) {
            int off = 0;
            // Only the first three bytes of a pixel are compared; the fourth is left out.
            // Differences of 20, 20 and 8 add up to 48 and do not count, while 17, 16 and 16 make
            // 49 and do.
            for (std::size_t k = 0; k < 3; ++k) off += std::abs(int(before[i + k]) - int(after[i + k]));
            changed += off > 48 ? 1 : 0;
        }
        const std::size_t pixels = before.size() / 4; // four bytes to a pixel
        // An empty buffer has no pixels to divide by, so it gives 0, which also fails the check
        // that a show has drawn something.
        return before.empty() ? 0 : double(changed) / double(pixels);
    }
    std::vector<std::uint8_t> pixelsIn(const eng::Rect& area) {
        catchUpPixels();
        return renderer().readPixels(static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                                     static_cast<int>(area.size.width), static_cast<int>(area.size.height));
    }

    eng::RefPtr<XLCHGameLayer> table_;
};

// Each case is followed for 2.4 s: the amounts are there at 1.9 s and gone at 2.1 s, when my own
// change, if there is one, is in flight. At 2.4 s nothing is left, and my running gold is
// refreshed only if something flew.
TEST_F(SichuanGoldShows, AKindShowsEachSeatsAmountAndOnlyMyOwnChangeFliesToTheCorner) {
    const float w = visible().width, h = visible().height;
    struct Case {
        const char* what;
        std::uint32_t kind;
        PerView<std::int32_t> table; // what the table holds for the kind
        std::uint32_t shown;         // the kind asked for
        std::vector<int> views;      // the views that show an amount
        const char* flies;           // the picture that flies, or null
    };
    // The last three cases ask for something that is not one kind of the table: two bits at once,
    // no bit, and 8192, which is bit 13 where the rows end at 12. All must show nothing. A zero
    // amount gets no label, so my loss of 500 with {-500, 0, 500, 0} shows at views 0 and 2 only.
    const Case cases[] = {
        {"a kind all zero", 8, {0, 0, 0, 0}, 8, {}, nullptr},
        {"my amount 0, the others changing", 16, {0, 600, -300, -300}, 16, {1, 2, 3}, nullptr},
        {"my gain", 4, {1200, -400, -400, -400}, 4, {0, 1, 2, 3}, XLCHChangeGoldAnima::kGainFlight},
        {"my loss", 64, {-500, 0, 500, 0}, 64, {0, 2}, XLCHChangeGoldAnima::kLossFlight},
        {"two kinds at once", 32, {100, -100, 0, 0}, 32 | 64, {}, nullptr},
        {"no kind", 32, {100, -100, 0, 0}, 0, {}, nullptr},
        {"past the thirteen kinds", 4096, {100, -100, 0, 0}, 8192, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole table is emptied first, so that a row filled by an earlier case cannot be
        // shown by this one.
        data().goldTable = {};
        setGold(c.kind, c.table);
        // Removes the gold plate a former case may have left; without this totalRefreshed() would
        // stay true after the first gain.
        table_->getDeskMenuTis()->changeGameFlowGold(0, false);
        gold().showPlayerChangeGoldAnima(c.shown);
        EXPECT_EQ(labels(), static_cast<int>(c.views.size()));
        for (int view : c.views) {
            const eng::AtlasLabel* shown = label(view);
            ASSERT_NE(shown, nullptr) << view;
            const std::int32_t amount = c.table[static_cast<std::size_t>(view)];
            EXPECT_EQ(shown->getText(), "/" + std::to_string(std::abs(amount)));
            EXPECT_EQ(shown->getAtlasFile(),
                      amount > 0 ? XLCHChangeGoldAnima::kGainFont : XLCHChangeGoldAnima::kLossFont);
        }
        step(1.9f);
        EXPECT_EQ(labels(), static_cast<int>(c.views.size())) << "the amounts stay for 2 s";
        step(0.2f);
        const eng::Sprite* flying = flight();
        EXPECT_EQ(labels(), 0);
        if (c.flies) {
            ASSERT_NE(flying, nullptr);
            EXPECT_EQ(flying->getResourceName(), c.flies);
        } else {
            EXPECT_EQ(flying, nullptr);
        }
        step(0.3f);
        EXPECT_EQ(gold().getChildrenCount(), 0u);
        EXPECT_EQ(totalRefreshed(), c.flies != nullptr) << "my running gold is refreshed after my own flight only";
    }
    // The opposite seat's loss is drawn 25 left of its place and slides there.
    data().goldTable = {};
    // The kind 1024 is bit 10. My gain and the opposite seat's loss are both in it, so that the
    // sliding label and one that stands at its place are checked from the same show.
    setGold(1024, {3000, 0, -3000, 0});
    gold().showPlayerChangeGoldAnima(1024);
    ASSERT_NE(label(2), nullptr);
    EXPECT_EQ(label(2)->getText(), "/3000");
    EXPECT_EQ(label(2)->getAtlasFile(), XLCHChangeGoldAnima::kLossFont);
    EXPECT_EQ(label(2)->getPosition(), eng::Vec2(w * 0.5f - 25, h - 34));
    step(0.1f);
    EXPECT_EQ(label(2)->getPosition(), eng::Vec2(w * 0.5f, h - 34));
    EXPECT_EQ(label(0)->getPosition(), eng::Vec2(w * 0.5f, 96));
}

// The second kind starts at 1 s, and the look at 2.5 s is past the 2 s at which the first kind's
// flight would begin. My amount in the second kind is 0, so any flight or refresh seen here could
// only be left over from the first.
TEST_F(SichuanGoldShows, ASecondKindWithinTheShowReplacesTheFirstWithoutItsFlight) {
    setGold(8, {900, -900, 0, 0});  // a kong I made
    setGold(64, {0, 0, 300, -300}); // a win I had no part in
    gold().showPlayerChangeGoldAnima(8);
    step(1);
    gold().showPlayerChangeGoldAnima(64);
    EXPECT_EQ(label(0), nullptr);
    EXPECT_NE(label(2), nullptr);
    step(1.5f); // past where the first kind's flight was due
    EXPECT_EQ(flight(), nullptr);
    step(1.5f);
    EXPECT_EQ(gold().getChildrenCount(), 0u);
    EXPECT_FALSE(totalRefreshed());
}

TEST_F(SichuanGoldShows, TheEndChecksMarkTheSeatsTheyCatchThenShowTheirGold) {
    struct Case {
        const char* what;
        bool notReady;
        PerChair<std::int32_t> flowerPig, ready;
        std::int32_t mine; // my amount of the check's kind
        std::vector<int> views;
        const char* resultSound;
        int stampSounds;
    };
    // The records go by chair and the marks by view, with me in chair 1. Chair 3 is a flower pig
    // in the first case and shows at view (3 - 1) & 3 = 2. In the third, chairs 0 and 3 are not
    // ready and show at views 3 and 2. A nonzero value marks a flower pig, but a zero marks a hand
    // that is not ready.
    const Case cases[] = {
        {"a flower pig opposite, I gain", false, {0, 0, 0, 7}, {1, 1, 1, 1}, 400, {2}, XLCHGameEndAnima::kGainSound, 0},
        {"I am the flower pig", false, {0, 5, 0, 0}, {1, 1, 1, 1}, -400, {0}, XLCHGameEndAnima::kLossSound, 0},
        {"two not ready, I lose", true, {}, {0, 1, 1, 0}, -800, {3, 2}, XLCHGameEndAnima::kLossSound, 2},
        {"every chair ready", true, {}, {1, 1, 1, 1}, 0, {}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint32_t kind = c.notReady ? XLCHGameEndAnima::kNotReadyKind : XLCHGameEndAnima::kFlowerPigKind;
        XLCH_MSG_SC_GameEnd end;
        end.flowerPig = c.flowerPig;
        end.ready = c.ready;
        // Set before the check starts, because the check takes the seats to mark from this kept
        // record.
        data().endRecord = end;
        data().goldTable = {};
        setGold(kind, {c.mine, -c.mine, 250, -250});
        // The case before ends with its amounts still on show, and they would break the
        // expectation that no label is there at the start.
        gold().clear();
        played_.clear();
        if (c.notReady)
            table_->endAnimaNotReady();
        else
            table_->endAnimaFlowerPig();
        const auto* caption = checks().getChildByTag<eng::Sprite>(XLCHGameEndAnima::kCaptionTag);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getResourceName(),
                  c.notReady ? XLCHGameEndAnima::kNotReadyCaption : XLCHGameEndAnima::kFlowerPigCaption);
        EXPECT_EQ(caption->getPosition(), eng::Vec2(visible().width / 2, visible().height / 2 + 56));
        std::vector<eng::Vec2> expected;
        for (int view : c.views) expected.push_back(checks().getPigPosition(view));
        // The marks come in no promised order, so both lists are sorted by x and then by y before
        // they are compared.
        const auto sorted = [](std::vector<eng::Vec2> v) {
            std::sort(v.begin(), v.end(),
                      [](eng::Vec2 a, eng::Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
            return v;
        };
        if (c.notReady) {
            EXPECT_EQ(sorted(marks(XLCHGameEndAnima::kNotReadyStamp)), sorted(expected));
            EXPECT_TRUE(marks(XLCHGameEndAnima::kPig).empty());
        } else {
            EXPECT_EQ(sorted(marks(XLCHGameEndAnima::kPig)), sorted(expected));
            EXPECT_EQ(sorted(marks(XLCHGameEndAnima::kPigStamp)), sorted(expected));
        }
        EXPECT_EQ(playedCount(XLCHGameEndAnima::kCheckSound), 1);
        EXPECT_EQ(playedCount(XLCHGameEndAnima::kGainSound), c.resultSound == XLCHGameEndAnima::kGainSound ? 1 : 0);
        EXPECT_EQ(playedCount(XLCHGameEndAnima::kLossSound), c.resultSound == XLCHGameEndAnima::kLossSound ? 1 : 0);
        EXPECT_EQ(labels(), 0) << "the check's gold waits a second";
        // At 0.9 s the stamps have sounded, one for each seat that is not ready and none for
        // flower pigs, while the gold is still to come. The next step, to 1.1 s, crosses the
        // moment at which it shows.
        step(0.9f);
        EXPECT_EQ(playedCount(XLCHGameEndAnima::kStampSound), c.stampSounds);
        EXPECT_EQ(labels(), 0);
        step(0.2f);
        // The row is {mine, -mine, 250, -250}. When my amount is 0, views 0 and 1 are both zero
        // and get no label, which leaves 2.
        EXPECT_EQ(labels(), c.mine != 0 ? 4 : 2) << "the check's own kind, " << kind;
        EXPECT_EQ(checks().getChildByTag(XLCHGameEndAnima::kCaptionTag), nullptr) << "the caption is gone by now";
        EXPECT_EQ(marks(c.notReady ? XLCHGameEndAnima::kNotReadyStamp : XLCHGameEndAnima::kPig).size(), c.views.size())
            << "the marks stay";
    }
    // Without a kept hand-end record a check marks no one.
    data().endRecord.reset();
    // Without the record the check still runs and puts up its caption; it only has no seats to
    // mark.
    table_->endAnimaFlowerPig();
    EXPECT_TRUE(marks(XLCHGameEndAnima::kPig).empty());
    EXPECT_NE(checks().getChildByTag(XLCHGameEndAnima::kCaptionTag), nullptr);
}

// Every kong is followed to its end: the sound at once, the weather and the centre when the gold
// appears, and then the moment at which the effect has removed all its nodes.
TEST_F(SichuanGoldShows, EachKongPlaysItsWeatherAtItsSeatAndShowsItsGoldPartWay) {
    const float w = visible().width, h = visible().height;
    struct Case {
        const char* what;
        std::uint32_t operation;
        int view;
        const char* sound;
        int weatherTag; // what the effect is built round once under way
        eng::Vec2 centre;
        float goldAt, length;
    };
    // The times run from the start of the effect. Wind at my own seat takes longer than at
    // another's, 3.85 s against 2.35 s, and shows its gold later; rain takes 2.55 s with its gold
    // at 1.25 s at either seat.
    const Case cases[] = {
        {"my added kong",
         Op::kAddedKong,
         0,
         XLCHGangEffect::kMyWindSound,
         XLCHGangEffect::kWindTag,
         {w / 2, h / 2 - 106},
         1.85f,
         3.85f},
        {"an exposed kong on my right",
         Op::kDirectKong,
         1,
         XLCHGangEffect::kOtherWindSound,
         XLCHGangEffect::kWindTag,
         {558, h / 2},
         1.35f,
         2.35f},
        {"an added kong opposite",
         Op::kAddedKong,
         2,
         XLCHGangEffect::kOtherWindSound,
         XLCHGangEffect::kWindTag,
         {w / 2, h / 2 + 88},
         1.35f,
         2.35f},
        {"my concealed kong",
         Op::kConcealedKong,
         0,
         XLCHGangEffect::kMyRainSound,
         XLCHGangEffect::kRainTag,
         {w / 2, h / 2 - 50},
         1.25f,
         2.55f},
        {"a concealed kong on my left",
         Op::kConcealedKong,
         3,
         XLCHGangEffect::kOtherRainSound,
         XLCHGangEffect::kRainTag,
         {211, h / 2},
         1.25f,
         2.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().goldTable = {};
        // A concealed kong has its gold under kind 16 and the other kongs theirs under 8, so the
        // row filled here must be the one passed to kongEffect() below.
        setGold(c.operation == Op::kConcealedKong ? 16 : 8, {300, -100, -100, -100});
        played_.clear();
        table_->kongEffect(c.view, c.operation, c.operation == Op::kConcealedKong ? 16 : 8);
        EXPECT_EQ(played_, std::vector<std::string>{c.sound});
        const bool rain = c.operation == Op::kConcealedKong;
        EXPECT_EQ(kong().getChildByTag(XLCHGangEffect::kCloudTags[0]) != nullptr, rain) << "clouds gather at once";
        // Measured and not just waited for, so gold that shows too early fails as well as gold
        // that is late.
        const float shown = secondsUntilGoldShows(5);
        EXPECT_NEAR(shown, c.goldAt, 2 * kFrame);
        EXPECT_EQ(labels(), 4);
        EXPECT_EQ(kong().getEffectCentre(), c.centre);
        EXPECT_NE(kong().getChildByTag(c.weatherTag), nullptr);
        // Goes to 0.1 s before the end, and the next step to 0.05 s after it. For my added kong
        // that is 3.75 s, with the effect still there, and 3.90 s, with it gone.
        step(c.length - c.goldAt - 0.1f);
        EXPECT_GT(kong().getChildrenCount(), 0u);
        step(0.15f);
        EXPECT_EQ(kong().getChildrenCount(), 0u) << "the effect clears itself at its end";
        // The amounts stay for 2 s and the flight follows. If the next case began sooner,
        // secondsUntilGoldShows() would find these labels and return 0.
        step(2.5f); // the gold change's own flight and refresh
    }
    // A peng has no weather, nor has a view that is no seat.
    played_.clear();
    // The running actions are checked along with the children, since an effect might draw nothing
    // yet and still have something scheduled.
    for (auto [view, operation] : {std::pair{1, Op::kPeng}, {4, Op::kDirectKong}, {-1, Op::kConcealedKong}}) {
        table_->kongEffect(view, operation, 8);
        EXPECT_EQ(kong().getChildrenCount(), 0u) << view;
        EXPECT_EQ(kong().getNumberOfRunningActions(), 0u) << view;
    }
    EXPECT_TRUE(played_.empty());
}

// The first kong's gold would be due at 1.35 s, which is 0.35 s after the second kong starts. The
// rows are chosen to tell the two apart: view 0 has an amount only in kind 16 and view 3 only in
// kind 8.
TEST_F(SichuanGoldShows, ASecondKongClearsTheFirstWithTheGoldItHadStillToShow) {
    setGold(8, {0, 900, -300, -600});
    setGold(16, {-200, -200, 400, 0});
    table_->kongEffect(1, Op::kDirectKong, 8);
    step(1);
    ASSERT_NE(kong().getChildByTag(XLCHGangEffect::kWindTag), nullptr);
    table_->kongEffect(2, Op::kConcealedKong, 16);
    // The wind has to be gone and the clouds there within the same call, with no frame stepped
    // between.
    EXPECT_EQ(kong().getChildByTag(XLCHGangEffect::kWindTag), nullptr);
    EXPECT_NE(kong().getChildByTag(XLCHGangEffect::kCloudTags[1]), nullptr);
    const float shown = secondsUntilGoldShows(3);
    EXPECT_NEAR(shown, 1.25f, 2 * kFrame) << "nothing shows at the first kong's moment";
    ASSERT_NE(label(0), nullptr) << "the second kong's kind, in which I lose";
    EXPECT_EQ(label(0)->getAtlasFile(), XLCHChangeGoldAnima::kLossFont);
    EXPECT_EQ(label(3), nullptr);
}

// All three shows are under way when the clear comes, each with something still to do: the kong
// and the check have gold to show and the gold change has my flight to make.
TEST_F(SichuanGoldShows, TheHandsClearStopsEveryShowWithWhatItHadPending) {
    setGold(8, {900, -900, 0, 0});
    XLCH_MSG_SC_GameEnd end;
    end.flowerPig = {0, 0, 3, 0};
    data().endRecord = end;
    table_->kongEffect(0, Op::kDirectKong, 8);
    table_->endAnimaFlowerPig();
    step(0.5f);
    gold().showPlayerChangeGoldAnima(8);
    table_->clearGamePlayData();
    EXPECT_EQ(kong().getChildrenCount(), 0u);
    EXPECT_EQ(checks().getChildrenCount(), 0u);
    EXPECT_EQ(gold().getChildrenCount(), 0u);
    // Four seconds is longer than any of these shows takes to reach its pending part, so a step
    // that survived the clear would have left its nodes or refreshed my gold by now.
    step(4);
    EXPECT_EQ(kong().getChildrenCount() + checks().getChildrenCount() + gold().getChildrenCount(), 0u);
    EXPECT_FALSE(totalRefreshed());
}

// Pictures of each show over a table in play, for looking at; each must draw over a good part of the place where
// it plays.
TEST_F(SichuanGoldShows, TheShowsAsAPlayerSeesThem) {
    dressTable();
    step(0.5f);
    // The field at is the number of seconds into the show when its picture is taken, and where is
    // the area that must look different by then.
    struct Show {
        const char* what;
        std::function<void()> start;
        float at;
        eng::Rect where; // in the frame's pixels, from the lower left
    };
    XLCH_MSG_SC_GameEnd end;
    end.flowerPig = {0, 4, 0, 2}; // chairs 1 (me) and 3 (opposite)
    end.ready = {1, 0, 1, 1};     // my hand is not ready
    // The record and the gold rows stay as they are for the whole loop, since clearing the effects
    // between shows is expected to touch only what is drawn.
    data().endRecord = end;
    setGold(8, {1800, -600, -600, -600});
    setGold(16, {-400, -400, 1200, -400});
    setGold(32, {-3000, 1000, -3000, 5000});
    setGold(64, {-1600, 800, 0, 800});
    setGold(128, {2400, -800, -800, -800});
    // The area for the flower pigs is the one at my own seat, as chair 1 is among them. Its second
    // entry looks at 1.95 s, when the stamps have left and the pig itself has to fill enough of
    // the area.
    const Show shows[] = {
        {"my wind", [this] { table_->kongEffect(0, Op::kDirectKong, 8); }, 1.2f, {300, 100, 200, 200}},
        {"another's wind", [this] { table_->kongEffect(1, Op::kAddedKong, 8); }, 1.0f, {500, 240, 120, 140}},
        {"my rain", [this] { table_->kongEffect(0, Op::kConcealedKong, 16); }, 0.9f, {250, 120, 300, 120}},
        {"another's rain", [this] { table_->kongEffect(2, Op::kConcealedKong, 16); }, 0.9f, {340, 330, 120, 110}},
        {"gains and losses", [this] { gold().showPlayerChangeGoldAnima(128); }, 0.5f, {340, 75, 120, 40}},
        {"the flower pig check", [this] { table_->endAnimaFlowerPig(); }, 0.5f, {360, 50, 80, 60}},
        {"the flower pigs once their stamps are gone",
         [this] { table_->endAnimaFlowerPig(); },
         1.95f,
         {360, 50, 80, 60}},
        {"the not-ready check", [this] { table_->endAnimaNotReady(); }, 0.3f, {300, 260, 200, 40}},
    };
    for (const Show& s : shows) {
        SCOPED_TRACE(s.what);
        // The table is cleared and redrawn before the first pixels are read; with a former show
        // still in the area, the comparison would not measure this show alone.
        table_->clearEffectViews();
        step(0.1f);
        shoot();
        const std::vector<std::uint8_t> before = pixelsIn(s.where);
        s.start();
        step(s.at);
        shoot();
        // More than a fifth of the area must have changed. The amounts' area of 120 by 40 has 4800
        // pixels, so over 960 of them have to differ.
        EXPECT_GT(changedShare(before, pixelsIn(s.where)), 0.2) << "the show draws over its place";
        // Lets the show run out, with the gold change it may have started, before the next one
        // begins.
        step(4);
    }
}

} // namespace
} // namespace hall::sichuan
