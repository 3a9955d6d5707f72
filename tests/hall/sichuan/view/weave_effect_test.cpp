// The weave-forming effect on the built table: the copy of a new weave lands on the seat's row at the seat's scale,
// with its flash and light; an added kong flashes its peng, or nothing when there is none; operations without a weave
// leave it empty; and no weave stays hidden when a second claim or the clearing of the hand cuts an effect short.
// With HALL_TEST_SHOTS naming a folder the frames are kept.
#include <gtest/gtest.h>

#include <algorithm>

#include <eng/particle/ParticleSystem.h>
#include <eng/sprite/Sprite.h>

#include "hall/sichuan/view/SichuanTableFixture.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "sichuan/view/effects/XLCHGamePlayOpTipManage.h"
#include "sichuan/view/effects/XLCHMyOpAnima.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"
#include "sichuan/view/hand/XLCHMyCardStand.h"

namespace hall::sichuan {
namespace {

// Short names for tile bytes by suit and rank, so w(7) is the seven of characters. They are
// constexpr so that a whole hand such as kMine can be a constant.
constexpr std::uint8_t w(int rank) { return tileOf(Suit::kCharacters, rank); }
constexpr std::uint8_t t(int rank) { return tileOf(Suit::kBamboo, rank); }
constexpr std::uint8_t d(int rank) { return tileOf(Suit::kDots, rank); }

// Starts the effect on a fully built table and looks at both ends of it: the children the effect
// adds to itself, and the weave in the seat's row, which has to become visible when the effect
// ends or is cut.
class SichuanWeaveEffect : public testing::SichuanBuiltTableTest {
protected:
    void SetUp() override {
        SichuanBuiltTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        effect_ = table_->getMyOpAnima();
        ASSERT_NE(effect_, nullptr);
        // The getter and the tag must lead to the same node, since the tests only use the
        // getter's.
        ASSERT_EQ(table_->child<eng::Node>(TableTag::MyOpAnima), effect_);
        EXPECT_EQ(effect_->getLocalZOrder(), static_cast<int>(TableZ::MyOpAnima));
    }
    // My row and the opponents' rows sit in different layers and are handed out as their common
    // base, so the checks can treat the four seats alike.
    mjtable::MeldRow& row(int view) {
        if (view == 0) return *table_->getMyCardLayer()->getMyStandCard();
        return *table_->getOpponentCardLayer(view)->getStandCard();
    }
    // A weave laid in a seat's row as its hand view lays a claim's: hidden.
    void lay(int view, int standType, std::uint8_t tile, bool shown = false) {
        if (view == 0)
            table_->getMyCardLayer()->getMyStandCard()->addStand(standType, tile, shown);
        else
            table_->getOpponentCardLayer(view)->getStandCard()->addStand(standType, tile, shown);
    }
    // Visibility is read from the weave's first tile and not from the weave node. A weave that is
    // missing counts as not shown.
    bool shown(int view, int k) {
        const eng::Node* weave = row(view).meldAt(k);
        const eng::Node* tile = weave ? weave->getChildByTag(XLCHCardStand::kFirstTileTag) : nullptr;
        return tile && tile->isVisible();
    }
    // Builds the record the server would send for one acting chair, with the provider being the
    // chair the tile came from.
    static XLCH_MSG_SC_OperateResult operation(int chair, std::uint32_t op, std::uint8_t tile, int provider = 0) {
        XLCH_MSG_SC_OperateResult record;
        record.acting[static_cast<std::size_t>(chair)] = 1; // I am unseated: chair 0, so chair = view
        record.operation = op;
        record.tile = tile;
        record.provider = provider;
        return record;
    }
    // Finds the flash among the effect's children by its type and picture name; null means that no
    // flash was added.
    const eng::Sprite* flash() const {
        for (const auto& child : effect_->getChildren())
            if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
                sprite && sprite->getResourceName() == XLCHMyOpAnima::kFlashPicture)
                return sprite;
        return nullptr;
    }
    // The light is recognised by its type alone, so this returns the first particle system among
    // the children.
    const eng::ParticleSystem* light() const {
        for (const auto& child : effect_->getChildren())
            if (const auto* system = dynamic_cast<const eng::ParticleSystem*>(child.get())) return system;
        return nullptr;
    }
    // Counts the effect's sound in everything played so far, which is why the tests empty played_
    // before a start they want to count.
    int sounds() const { return static_cast<int>(std::count(played_.begin(), played_.end(), XLCHMyOpAnima::kSound)); }

    XLCHMyOpAnima* effect_ = nullptr;
};

// What the light's emitter is sized to: position variance, start size and variance, end size and variance.
struct Emitter {
    eng::Vec2 posVar;
    float start, startVar, end, endVar;
};
// Compares with a tolerance because the expected values are products of floats; the text names the
// case in a failure.
void expectEmitter(const eng::ParticleSystem& light, const Emitter& e, const char* what) {
    EXPECT_NEAR(light.getPosVar().x, e.posVar.x, 1e-3) << what;
    EXPECT_NEAR(light.getPosVar().y, e.posVar.y, 1e-3) << what;
    EXPECT_NEAR(light.getStartSize(), e.start, 1e-3) << what;
    EXPECT_NEAR(light.getStartSizeVar(), e.startVar, 1e-3) << what;
    EXPECT_NEAR(light.getEndSize(), e.end, 1e-3) << what;
    EXPECT_NEAR(light.getEndSizeVar(), e.endVar, 1e-3) << what;
}
// Reads the values the particle file itself holds, which are expected unchanged at my seat. The
// pointer keeps the system alive while its configuration is copied into the result.
Emitter fileEmitter() {
    eng::RefPtr<eng::ParticleSystem> file = eng::ParticleSystem::create(XLCHMyOpAnima::kParticleFile);
    const eng::ParticleConfig& c = file->getConfig();
    return {c.posVar, c.startSize, c.startSizeVar, c.endSize, c.endSizeVar};
}

// Runs one new weave for each seat and follows it from the start, through the growing flash, to
// the moment the row takes over. The expected places are written out as sums so that the steps of
// each row stay visible.
TEST_F(SichuanWeaveEffect, TheCopyOfANewWeaveLandsOnItsSeatsRowAtTheSeatsScale) {
    // The height from which the cases' y values are measured: my row stands at 225 - 219 = 6 and
    // the opposite one at 225 + 188 = 413.
    const float half = 225;
    // In the side seats every further weave is 0.07 smaller, so the second is drawn at 0.93 and
    // the third at 0.86.
    const float k3 = 1 - 2 * 0.07f, k2 = 0.93f;
    const Emitter opposite{{10, 6}, 15, 20, 73.75f, 12.5f};
    // The side seats' light shrinks with the weave: every value is multiplied by the scale, so a
    // start size of 24 becomes 22.32 at 0.93.
    auto sided = [](float k) { return Emitter{{6 * k, 20 * k}, 24 * k, 32 * k, 118 * k, 20 * k}; };
    struct Case {
        const char* what;
        int view;
        std::uint32_t op;
        int before; // weaves already in the row
        eng::Vec2 at, anchor;
        float scale;
        eng::Size size;      // the copy's own box
        float inset;         // the flash's shift from the box's middle towards the seat
        int standType, slot; // the copy as the row would draw it
        Emitter light;
    };
    // The side rows advance by the size of the weaves before them. For the right seat's third, x
    // is 736 - 21 - 19.53 = 695.47 and y is 173 + 67 + 62.31 = 302.31. The left seat's copy is
    // anchored at its right edge, so its x of 85 is that edge.
    const Case cases[] = {
        {"my second peng",
         0,
         Op::kPeng,
         1,
         {100 + 111.5f, half - 219},
         {0, 0},
         1,
         {108, 52},
         0,
         StandType::kPeng,
         1,
         fileEmitter()},
        {"the right seat's third peng",
         1,
         Op::kPeng,
         2,
         {736 - 21 - 21 * 0.93f, half - 52 + 67 + 67 * 0.93f},
         {0, 0},
         k3,
         {46, 75},
         9 * k3,
         StandType::kPeng,
         2,
         sided(k3)},
        {"the opposite seat's first kong on a discard",
         2,
         Op::kDirectKong,
         0,
         {506, half + 188},
         {0, 0},
         1,
         {70, 29},
         0,
         StandType::kExposedKong,
         0,
         opposite},
        {"the left seat's second, concealed kong",
         3,
         Op::kConcealedKong,
         1,
         {64 + 21, half - 52 + 67},
         {1, 0},
         k2,
         {46, 75},
         -9 * k2,
         StandType::kConcealedKong,
         1,
         sided(k2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the rows between cases, so that the number of weaves laid next is also the slot
        // of the new one.
        table_->clearGamePlayData();
        for (int i = 0; i < c.before; ++i) lay(c.view, StandType::kPeng, t(i + 1), true);
        // The hidden weave has to be in the row before the start, as it is after a real claim; it
        // is the one the end of the effect must show.
        lay(c.view, c.standType, d(5));
        played_.clear();
        effect_->start(operation(c.view, c.op, d(5)), c.view);

        const auto* copy = effect_->getChildByTag<XLCHCardStand>(XLCHMyOpAnima::kCopyTag);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getLocalZOrder(), XLCHMyOpAnima::kCopyZ);
        EXPECT_EQ(copy->getStandType(), c.standType);
        EXPECT_EQ(copy->getSlot(), c.slot);
        EXPECT_EQ(copy->getBaseCardData(), d(5));
        EXPECT_NEAR(copy->getPositionX(), c.at.x, 1e-3);
        EXPECT_NEAR(copy->getPositionY(), c.at.y, 1e-3);
        EXPECT_EQ(copy->getAnchorPoint(), c.anchor);
        EXPECT_NEAR(copy->getScaleX(), c.scale, 1e-5);
        EXPECT_EQ(copy->getContentSize(), c.size);
        // Copy and flash are added at once but stay hidden until their short delay is over.
        EXPECT_FALSE(copy->isVisible());

        const eng::Sprite* f = flash();
        ASSERT_NE(f, nullptr);
        // The copy's box lies to the right of its position, except with the anchor at the right
        // edge, where it lies to the left.
        const float towards = c.anchor.x > 0 ? -1.f : 1.f;
        // For the right seat this is 695.47 + 23 - 7.74 = 710.73. The side boxes are halved
        // unscaled and only the inset carries the scale.
        EXPECT_NEAR(f->getPositionX(), c.at.x + towards * c.size.width / 2 - c.inset, 1e-3);
        EXPECT_NEAR(f->getPositionY(), c.at.y + c.size.height / 2, 1e-3);
        // The flash starts at 0.67 of the weave's scale; for the right seat's third weave that is
        // 0.67 * 0.86 = 0.5762.
        EXPECT_NEAR(f->getScale(), 0.67f * c.scale, 1e-5);
        EXPECT_FALSE(f->isVisible());
        ASSERT_NE(light(), nullptr);
        EXPECT_EQ(light()->getPosition(), f->getPosition());
        expectEmitter(*light(), c.light, c.what);
        EXPECT_EQ(sounds(), 1);

        step(0.25f);
        shoot();
        EXPECT_TRUE(copy->isVisible()) << "shown after 0.06 s";
        EXPECT_TRUE(flash()->isVisible());
        EXPECT_FALSE(shown(c.view, c.before)) << "the row still hides its new weave";
        // Reaches 0.9 s in all, when the flash has grown to full size; the step after it ends at
        // 1.6 s, past the 1.5 s after which the row shows its weave.
        step(0.65f);
        EXPECT_NEAR(flash()->getScale(), c.scale, 1e-3) << "grown to the weave's scale";
        step(0.7f);
        EXPECT_TRUE(shown(c.view, c.before)) << "after 1.5 s the row shows it";
        shoot();
        EXPECT_EQ(effect_->getChildByTag(XLCHMyOpAnima::kCopyTag), nullptr);
        EXPECT_FALSE(effect_->isRunning());
    }
}

// An added kong uses the peng already lying in the row, so the effect places its flash there and
// makes no copy.
TEST_F(SichuanWeaveEffect, AnAddedKongFlashesItsPengAndWithoutOneShowsNothing) {
    struct Case {
        int view;
        float startScale, inset;
        eng::Size size;
    };
    // Side seats use a fixed 0.9 here and not the slot's 0.93: the start scale is 0.67 * 0.9 =
    // 0.603, the inset 9 * 0.9 = 8.1 and the light's start size 24 * 0.9 = 21.6.
    for (const Case& c : {Case{0, 0.67f, 0, {108, 52}}, Case{1, 0.603f, 8.1f, {46, 75}}, Case{2, 0.67f, 0, {70, 29}},
                          Case{3, 0.603f, -8.1f, {46, 75}}}) {
        SCOPED_TRACE(c.view);
        table_->clearGamePlayData();
        lay(c.view, StandType::kPeng, t(2), true);
        // The matching peng is laid second, so an effect that simply took the first weave of the
        // row would put its flash in the wrong place.
        lay(c.view, StandType::kPeng, w(7), true);
        played_.clear();
        const auto* peng = dynamic_cast<const XLCHCardStand*>(row(c.view).meldAt(1));
        effect_->start(operation(c.view, Op::kAddedKong, w(7)), c.view);
        EXPECT_EQ(effect_->getChildByTag(XLCHMyOpAnima::kCopyTag), nullptr) << "no copy of an added kong";
        const eng::Sprite* f = flash();
        ASSERT_NE(f, nullptr);
        const float towards = c.view == 3 ? -1.f : 1.f;
        EXPECT_NEAR(f->getPositionX(), peng->getPositionX() + towards * c.size.width / 2 - c.inset, 1e-3);
        EXPECT_NEAR(f->getPositionY(), peng->getPositionY() + c.size.height / 2, 1e-3);
        EXPECT_NEAR(f->getScale(), c.startScale, 1e-5);
        if (c.view == 1 || c.view == 3) expectEmitter(*light(), {{5.4f, 18}, 21.6f, 28.8f, 106.2f, 18}, "a side seat");
        EXPECT_EQ(sounds(), 1);
        step(0.3f);
        shoot();
        // Together with the step before it this makes 1.6 s, just past the end of the effect.
        step(1.3f);
        EXPECT_TRUE(effect_->getChildren().empty());
    }

    // A seat whose row holds no peng of the tile: no flash, no sound, and no end that would show the row.
    table_->clearGamePlayData();
    played_.clear();
    // Laid hidden on purpose: if the effect ran to an end by mistake, it would show this weave and
    // the last check would fail.
    lay(2, StandType::kPeng, t(3));
    effect_->start(operation(2, Op::kAddedKong, t(4)), 2);
    EXPECT_TRUE(effect_->getChildren().empty());
    EXPECT_FALSE(effect_->isRunning());
    step(1.6f);
    EXPECT_EQ(sounds(), 0);
    EXPECT_FALSE(shown(2, 0)) << "the row is not shown by an effect that never ran";
}

// A hidden weave lies in the row during these calls, and each start must return without adding a
// child or beginning to run.
TEST_F(SichuanWeaveEffect, OperationsWithoutAWeaveLeaveItEmpty) {
    lay(1, StandType::kPeng, t(3));
    for (std::uint32_t op : {Op::kPass, Op::kChow, Op::kTing, Op::kWinOnDiscard, 6u}) {
        effect_->start(operation(1, op, t(3)), 1);
        EXPECT_TRUE(effect_->getChildren().empty()) << op;
        EXPECT_FALSE(effect_->isRunning()) << op;
    }
    // The operation does form a weave, but the views go from 0 to 3, so the view alone has to stop
    // it.
    effect_->start(operation(1, Op::kPeng, t(3)), 7); // no such view
    EXPECT_TRUE(effect_->getChildren().empty());
    // Waits longer than an effect lasts, so a sound played late would be counted too.
    step(1.6f);
    EXPECT_EQ(sounds(), 0);
}

// While an effect runs, its weave is hidden in the row. Whatever cuts the effect short must
// therefore show that weave, or it would stay hidden for the rest of the hand.
TEST_F(SichuanWeaveEffect, TwoClaimsWithinTheEffectsTimeLeaveBothWeavesVisible) {
    // Through the game logic, as the server's operation results come: the right seat pengs my discard, and half a
    // second later the left seat kongs its own tiles.
    inPlay();
    // The model and the drawn hands are both given 13 tiles, so the logic and the views agree
    // before the claims arrive.
    model().handCount = {13, 13, 13, 13};
    for (int view = 1; view <= 3; ++view) table_->oppSetCount(view, 13);
    logic_->gamePlayOperateResult(operation(1, Op::kPeng, d(4)));
    ASSERT_EQ(row(1).getCurStandNum(), 1);
    EXPECT_FALSE(shown(1, 0));
    EXPECT_TRUE(effect_->isRunning());
    const auto* tips = table_->getXLCHGamePlayOpTipManage();
    EXPECT_NE(tips->getTipByViewId(1)->getChildByTag(XLCHGamePlayOpTip::kArt), nullptr) << "the banner at its seat";
    step(0.3f);
    shoot();

    step(0.2f);
    // Comes 0.5 s into an effect of 1.5 s. The first weave must be visible right after this call,
    // without any further step.
    logic_->gamePlayOperateResult(operation(3, Op::kConcealedKong, w(9)));
    EXPECT_TRUE(shown(1, 0)) << "the cut effect showed its weave";
    EXPECT_FALSE(shown(3, 0));
    EXPECT_EQ(effect_->getView(), 3);
    step(1.6f);
    EXPECT_TRUE(shown(1, 0));
    EXPECT_TRUE(shown(3, 0));

    // The clearing of the hand shows every row, whatever effect it cuts.
    lay(2, StandType::kPeng, t(6));
    // My weave does not belong to the effect started next at view 2, so its becoming visible shows
    // that clear goes through all the rows.
    lay(0, StandType::kPeng, t(7));
    effect_->start(operation(2, Op::kPeng, t(6)), 2);
    effect_->clear();
    EXPECT_TRUE(effect_->getChildren().empty());
    EXPECT_TRUE(shown(2, 0));
    EXPECT_TRUE(shown(0, 0));
}

// Takes my own claim the whole way through the logic, with real tiles in the hand, and checks that
// the copy lies exactly over the hidden weave.
TEST_F(SichuanWeaveEffect, MyPengFormsWithItsBannerAndBurst) {
    // Thirteen tiles and a closing 0 for the empty place. The two t(8) are the pair that forms the
    // peng with the tile discarded by chair 2.
    constexpr HandTiles kMine{w(1), w(1), w(2), w(4), w(5), w(6), t(3), t(8), t(8), t(9), t(9), d(1), d(1), 0};
    inPlay();
    model().hand[0] = kMine;
    model().handCount = {13, 13, 13, 13};
    XLCHMyCardLayer* mine = table_->getMyCardLayer();
    // The hand layer keeps its tiles in a logic of its own, so they are added there besides the
    // model and then redrawn.
    mine->getMyCardLogic().addCards(kMine.data(), 13);
    mine->updateAllCard();
    for (int view = 1; view <= 3; ++view) table_->oppSetCount(view, 13);
    logic_->gamePlayOperateResult(operation(0, Op::kPeng, t(8), 2));
    ASSERT_EQ(row(0).getCurStandNum(), 1);
    EXPECT_FALSE(shown(0, 0));
    const auto* copy = effect_->getChildByTag<XLCHCardStand>(XLCHMyOpAnima::kCopyTag);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPosition(), row(0).getLastStandPos());
    step(0.35f);
    shoot();
    // Brings the time to 1.65 s, past the 1.5 s after which the row shows the weave itself.
    step(1.3f);
    EXPECT_TRUE(shown(0, 0));
    shoot();
}

} // namespace
} // namespace hall::sichuan
