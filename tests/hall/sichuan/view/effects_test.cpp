// The Sichuan effects with the built pictures: the win show's step queues and lengths for my win, another seat's and
// several winners', the banners it puts up and when, a non-win left alone; the action tips' pictures and voices by
// seat and gender, actions that show nothing, the kind banners; and the start show, which seats the players at its
// end, and the matching view.
#include <gtest/gtest.h>

#include <eng/sprite/Sprite.h>

#include "hall/sichuan/view/SichuanViewFixture.h"
#include "sichuan/view/effects/XLCHGamePlayOpTipManage.h"
#include "sichuan/view/effects/XLCHGameStartAnima.h"
#include "sichuan/view/effects/XLCHHuAnima.h"

namespace hall::sichuan {
namespace {

using namespace XLCHHuProcess;

class SichuanEffects : public testing::SichuanViewTest {
protected:
    // The flags go into goldKinds as a bit set, so one record can carry a kind of win and a
    // transfer together.
    static XLCH_MSG_SC_OperateResult win(std::uint32_t action, std::uint32_t flags) {
        XLCH_MSG_SC_OperateResult record;
        record.operation = action;
        record.goldKinds = flags;
        return record;
    }
    // Winners are kept in the order given, while the single winner field ends up with the last
    // one: seats(2, {1, 3}) has winners 1 and 3, a count of 2 and winner 3.
    static XLCHHuAnima::Seats seats(int provider, std::initializer_list<int> winners) {
        XLCHHuAnima::Seats s;
        s.provider = provider;
        for (int view : winners) {
            s.winner = view;
            s.winners[static_cast<std::size_t>(s.winnerCount++)] = view;
        }
        return s;
    }
    // Created on first use and then shared by the whole test, so successive starts act on one
    // show, as they would during play. The banner callback only records view and kind; no
    // lettering is drawn.
    XLCHHuAnima& hu() {
        if (!hu_) {
            hu_ = &add(XLCHHuAnima::create());
            hu_->setBanner([this](int view, std::uint32_t kind) { banners_.emplace_back(view, kind); });
        }
        return *hu_;
    }
    // The cast gives null for a null node too, so a missing child reads as "none" and fails the
    // comparison instead of crashing.
    static std::string frameOf(const eng::Node* node) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "none";
    }
    // Voices are matched by the start of the name, so the tests do not depend on how it ends.
    int voices(const std::string& prefix) const {
        return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                              [&](const std::string& name) { return name.rfind(prefix, 0) == 0; }));
    }

    XLCHHuAnima* hu_ = nullptr;
    std::vector<std::pair<int, std::uint32_t>> banners_;
};

TEST_F(SichuanEffects, EachKindOfWinQueuesItsStepsAndTheSequencerHoldsForTheirSum) {
    struct Case {
        const char* what;
        std::uint32_t action, flags;
        XLCHHuAnima::Seats seats;
        std::deque<int> steps;
        float total;
        std::uint32_t goldKind;
    };
    // Of several flags one becomes the gold kind: 0x1000 with 0x8 gives 4096, 0x200 with 0x100
    // gives 512. The transfer flag 0x400 is not reported as the kind but adds steps 12 and 13. The
    // totals are sums over the steps: the second case is the last one with step 4 in front, and
    // 3.85 - 2.85 makes that step 1 s long.
    const Case cases[] = {
        {"my self-drawn win", Op::kSelfDrawn, 0x10, seats(0, {0}), {1, 2, 3, 11, 14}, 2.65f, 16},
        {"another's win on the discard after a kong",
         Op::kWinOnDiscard,
         0x1000 | 0x8,
         seats(2, {1}),
         {4, 7, 8, 9, 10, 11, 14},
         3.85f,
         4096},
        {"another's self-drawn win with a transfer",
         Op::kSelfDrawn,
         0x10 | 0x400,
         seats(3, {3}),
         {6, 8, 9, 10, 11, 12, 13, 14},
         3.85f,
         16},
        {"two winners with a transfer",
         Op::kWinOnDiscard,
         0x800 | 0x400,
         seats(2, {1, 3}),
         {5, 7, 8, 9, 10, 11, 12, 13, 14},
         4.85f,
         2048},
        {"my win by robbing a kong on a kong flower",
         Op::kRobKong,
         0x200 | 0x100,
         seats(1, {0}),
         {1, 2, 3, 11, 14},
         2.65f,
         512},
        {"flags without a kind", Op::kWinOnDiscard, 0, seats(1, {2}), {7, 8, 9, 10, 11, 14}, 2.85f, 0},
    };
    for (const Case& c : cases) {
        hu().start(win(c.action, c.flags), c.seats);
        // The first step has already left the queue when start returns, so it is put back in front
        // to compare the whole sequence.
        std::deque<int> queued{hu().getCurProcess()};
        queued.insert(queued.end(), hu().queue().begin(), hu().queue().end());
        EXPECT_EQ(queued, c.steps) << c.what;
        EXPECT_NEAR(hu().getTotalTime(), c.total, 1e-4) << c.what;
        EXPECT_EQ(hu().getGoldKind(), c.goldKind) << c.what;
    }
    for (std::uint32_t notWin : {Op::kPeng, Op::kDirectKong, Op::kTing, 0u, 96u}) {
        hu().start(win(notWin, 0x8), seats(1, {2}));
        EXPECT_NEAR(hu().getTotalTime(), 2.85f, 1e-4) << "a non-win leaves the running show alone: " << notWin;
    }
    // Views run from 0 to 3. The bad seat is in turn the provider, above and below the range, the
    // second of two winners and the only winner; one bad winner is enough to refuse the record
    // even when the other is valid.
    for (const XLCHHuAnima::Seats& bad : {seats(4, {2}), seats(-1, {2}), seats(1, {2, 7}), seats(1, {9})}) {
        hu().start(win(Op::kWinOnDiscard, 0x800), bad);
        EXPECT_NEAR(hu().getTotalTime(), 2.85f, 1e-4) << "so does a win with a seat that is no view";
    }
    // Steps are numbered 1 to 14, and a number on either side of them takes no time.
    EXPECT_EQ(XLCHHuAnima::getProcessTime(0), 0);
    EXPECT_EQ(XLCHHuAnima::getProcessTime(15), 0);
}

TEST_F(SichuanEffects, TheShowPutsUpItsBannersInTurnAndClearsItselfAtTheEnd) {
    hu().start(win(Op::kWinOnDiscard, 0x1000 | 0x8), seats(2, {1}));
    EXPECT_EQ(banners_, (std::vector<std::pair<int, std::uint32_t>>{{2, 4096}})) << "the discarder's banner first";
    // The discarder's step lasts 1 s, so 1.1 s lands just after the winner's banner has gone up.
    step(1.1f);
    EXPECT_EQ(banners_.back(), (std::pair<int, std::uint32_t>{1, 8})) << "then the winner's, of a plain win";
    // 1.1 + 3.0 = 4.1 s is past the 3.85 s of this show, so it must have reset its mode, time and
    // queue by itself.
    step(3.0f);
    EXPECT_EQ(hu().getCurHuMode(), XLCHHuMode::kNone);
    EXPECT_EQ(hu().getTotalTime(), 0);
    EXPECT_TRUE(hu().queue().empty());

    // The callback only appends, so the record is emptied before each show that is compared as a
    // whole.
    banners_.clear();
    hu().start(win(Op::kWinOnDiscard, 0x800), seats(2, {1, 3}));
    step(1.1f);
    // The special kind goes to the discarder alone; each of the two winners gets the plain 8, in
    // the order of the winner list.
    EXPECT_EQ(banners_, (std::vector<std::pair<int, std::uint32_t>>{{2, 2048}, {1, 8}, {3, 8}}));

    banners_.clear();
    played_.clear();
    hu().start(win(Op::kSelfDrawn, 0x10), seats(0, {0}));
    step(0.4f);
    EXPECT_EQ(banners_, (std::vector<std::pair<int, std::uint32_t>>{{0, 16}}));
    EXPECT_EQ(playedCount(XLCHHuAnima::kOtherSelfDrawnSound), 0) << "that sound is for the others' self-drawn wins";
    EXPECT_EQ(playedCount(XLCHHuAnima::kLightningSound), 1);
    shoot();
    // This start interrupts a show that is still running. The sound is counted without a step in
    // between, so it has to be played by start itself.
    hu().start(win(Op::kSelfDrawn, 0x10), seats(2, {2}));
    EXPECT_EQ(playedCount(XLCHHuAnima::kOtherSelfDrawnSound), 1);
    hu().clear();
    EXPECT_TRUE(hu().getChildren().empty());
}

TEST_F(SichuanEffects, ATipShowsItsActionAtItsSeatWithAVoiceOfThePlayersGender) {
    XLCHGamePlayOpTipManage& tips = add(XLCHGamePlayOpTipManage::create());
    tips.initPlayerTip();
    const eng::Size v = director().getVisibleSize();
    struct Case {
        int view;
        eng::Vec2 point;
        float scale;
    };
    for (const Case& c :
         {Case{0, {v.width / 2, v.height / 2 - 65}, 1.0f}, Case{1, {v.width - 170, v.height / 2 + 65}, 0.75f},
          Case{2, {v.width / 2, v.height / 2 + 175}, 0.68f}, Case{3, {170, v.height / 2 + 65}, 0.75f}}) {
        const auto seat = XLCHGamePlayOpTipManage::seatOf(c.view, v);
        EXPECT_EQ(seat.point, c.point);
        EXPECT_FLOAT_EQ(seat.scale, c.scale);
        ASSERT_NE(tips.getTipByViewId(c.view), nullptr);
        EXPECT_TRUE(tips.getTipByViewId(c.view)->isFemale()) << "a seat never given a gender speaks as a woman";
    }
    EXPECT_EQ(tips.getTipByViewId(4), nullptr);

    // None of these calls may leave a node or a sound behind, so they are all sent to one seat and
    // checked together.
    for (std::uint32_t nothing : {Op::kPass, Op::kChow, Op::kTing, 3u}) tips.startTip(1, nothing);
    for (std::uint32_t wins : {Op::kWinOnDiscard, Op::kSelfDrawn, Op::kRobKong}) tips.startTip(1, wins);
    EXPECT_TRUE(tips.getTipByViewId(1)->getChildren().empty()) << "no tip for those; the win show has the wins";
    EXPECT_TRUE(played_.empty());

    // The array is indexed by view and true means female: view 0 gets the boy's voice and view 3
    // the other one.
    tips.setPlayerGender({false, true, false, true});
    tips.startTip(0, Op::kPeng);
    tips.startTip(3, Op::kConcealedKong);
    EXPECT_EQ(frameOf(tips.getTipByViewId(0)->getChildByTag(XLCHGamePlayOpTip::kArt)), "xlch_op_peng_2.png");
    EXPECT_EQ(frameOf(tips.getTipByViewId(0)->getChildByTag(XLCHGamePlayOpTip::kBurst)), "xlch_op_peng_3.png");
    EXPECT_EQ(frameOf(tips.getTipByViewId(3)->getChildByTag(XLCHGamePlayOpTip::kArt)), "xlch_op_gang_2.png");
    EXPECT_EQ(voices("xlch/xlch_boy_peng_"), 1);
    EXPECT_EQ(voices("xlch/xlch_gril_gang_an_"), 1);
    step(0.5f);
    shoot();
    // 0.5 + 1.05 = 1.55 s, just past the tip's life.
    step(1.05f);
    EXPECT_TRUE(tips.getTipByViewId(0)->getChildren().empty()) << "a tip clears itself after 1.5 s";
}

TEST_F(SichuanEffects, WinBannersShowTheSeatsPictureOfTheWinKind) {
    XLCHGamePlayOpTipManage& tips = add(XLCHGamePlayOpTipManage::create());
    tips.initPlayerTip();
    tips.startHuTip(0, 16);
    // The same kind has a different picture by seat: "hu" for my own view and "zimo" for
    // another's. The voice does not differ, and with no genders set both are female, hence the
    // count of two.
    tips.startHuTip(2, 16);
    EXPECT_EQ(frameOf(tips.getTipByViewId(0)->getChildByTag(XLCHGamePlayOpTip::kArt)), "xlch_op_hu_2.png");
    EXPECT_EQ(frameOf(tips.getTipByViewId(2)->getChildByTag(XLCHGamePlayOpTip::kArt)), "xlch_op_zimo_2.png");
    EXPECT_EQ(voices("xlch/xlch_gril_hu_zimo_"), 2);

    played_.clear();
    // A transfer has its own lettering and neither glow nor burst. The sounds were cleared just
    // before, so silence here is the transfer's own, and the single voice counted further down
    // belongs to kind 512 alone.
    tips.startHuTip(1, 1024);
    XLCHGamePlayOpTip* transfer = tips.getTipByViewId(1);
    ASSERT_NE(transfer->getChildByTag(XLCHGamePlayOpTip::kArt), nullptr);
    EXPECT_EQ(frameOf(transfer->getChildByTag(XLCHGamePlayOpTip::kArt)), "xlch_game_dis_text_hjzy.png");
    EXPECT_FLOAT_EQ(transfer->getChildByTag(XLCHGamePlayOpTip::kArt)->getScale(), 0.75f);
    EXPECT_EQ(transfer->getChildByTag(XLCHGamePlayOpTip::kGlow), nullptr);
    EXPECT_EQ(transfer->getChildByTag(XLCHGamePlayOpTip::kBurst), nullptr);
    EXPECT_TRUE(played_.empty()) << "a call transfer is silent";

    tips.startHuTip(3, 512);
    XLCHGamePlayOpTip* flower = tips.getTipByViewId(3);
    EXPECT_EQ(frameOf(flower->getChildByTag(XLCHGamePlayOpTip::kBurst)), "xlch_game_dis_text_gskh_1.png");
    EXPECT_EQ(flower->getChildren().size(), 3u + 7u) << "art, glow, light and seven flowers";
    EXPECT_EQ(voices("xlch/xlch_gril_hu_zimo_"), 1);
    // Seat 2 still wears its earlier banner, as no time has passed since. A kind without a picture
    // therefore has to empty the seat, not merely add nothing.
    tips.startHuTip(2, 0);
    tips.startHuTip(2, 6);
    EXPECT_TRUE(tips.getTipByViewId(2)->getChildren().empty()) << "a kind without lettering shows nothing";
    step(0.3f);
    shoot();
}

TEST_F(SichuanEffects, TheStartShowEndsBySeatingThePlayersAndTheMatchingViewNeedsMe) {
    XLCHGameStartAnima& show = add(XLCHGameStartAnima::create());
    show.setGameLogic(logic_.get());
    show.pzStart();
    EXPECT_TRUE(show.getChildren().empty()) << "nothing before I am seated";
    seatAll(2);
    show.pzStart();
    const eng::Node* mine = show.getChildByTag(XLCHGameStartAnima::kCard);
    ASSERT_NE(mine, nullptr);
    // A lambda cannot name itself, so it is handed to itself as the last argument. It searches the
    // node and then its children depth first and stops at the first match, so the test need not
    // know how deep the frame sits in the card.
    const auto wears = [](const eng::Node* node, const std::string& frame, const auto& self) -> bool {
        if (frameOf(node) == frame) return true;
        for (const auto& child : node->getChildren())
            if (self(child.get(), frame, self)) return true;
        return false;
    };
    EXPECT_TRUE(wears(mine, "lobby_user_head_0.png", wears)) << "no card, the frame of gold level 0";
    // The cards have consecutive tags by view, with mine at offset 0.
    for (int view = 1; view < 4; ++view)
        EXPECT_NE(show.getChildByTag(XLCHGameStartAnima::kCard + view), nullptr) << "a searching figure " << view;
    step(0.3f);
    shoot();

    // Calls made while the players were being seated are dropped, so the four counted at the end
    // come from the show.
    view_.calls.clear();
    show.start();
    EXPECT_EQ(playedCount(XLCHGameStartAnima::kStartSound), 1);
    step(1.2f);
    EXPECT_NE(show.getChildByTag(XLCHGameStartAnima::kPlate + 1), nullptr) << "the plates meet in the middle";
    shoot();
    EXPECT_EQ(view_.count("seatEntry"), 0u);
    // 1.2 + 1.05 = 2.25 s, just past the 2.2 s at which the show seats the players; at 1.2 s none
    // may be seated yet.
    step(1.05f);
    EXPECT_EQ(view_.count("seatEntry"), 4u) << "all four seated 2.2 s after the start";
    EXPECT_TRUE(show.getChildren().empty());
}

} // namespace
} // namespace hall::sichuan
