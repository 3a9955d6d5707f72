// The win show on the built table, fed by operate results through the game logic: each kind of win drops its won
// tiles in at their places (hidden until then), lays its winners' hands down, lights and takes the won discard, and
// shows the gold of its kind and of a transfer; a show cut short by a later win lays out everything it hid. With
// HALL_TEST_SHOTS naming a folder the frames are kept.
#include <gtest/gtest.h>

#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

#include "app/data/UserData.h"
#include "hall/sichuan/view/SichuanTableFixture.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/desk/XLCHGameThrowCard.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "sichuan/view/effects/XLCHHuAnima.h"
#include "sichuan/view/hand/XLCHMyCardHu.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"

namespace hall::sichuan {
namespace {

using testing::d;
using testing::t;
using testing::w;

constexpr HandTiles kMine{w(1), w(1), w(2), w(3), w(4), w(5), w(6), t(3), t(3), t(4), t(5), t(6), d(7), d(7)};
constexpr std::uint8_t kWonDiscard = t(9);

class SichuanWinShow : public testing::SichuanPlayingTable {
protected:
    void SetUp() override {
        SichuanPlayingTable::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int chair = 0; chair < kSeats; ++chair) {
            MSG_GC_XLCHUserBaseInfo seat;
            seat.userId = chair == 0 ? static_cast<std::int32_t>(UserData::getInstance()->getId()) : 9000 + chair;
            seat.chair = chair;
            seat.female = chair % 2 != 0;
            seat.status = USER_STATUS::Seated;
            logic_->getGameMsg()->dispatch(Msg::kUserEnterDesk, seat.write());
        }
        ASSERT_EQ(logic_->getMyChairID(), 0);
        playing();
        hu_ = table_->getHuAnima();
        ASSERT_NE(hu_, nullptr);
        hu_->setGoldChange([this](std::uint32_t kind) { gold_.push_back(kind); });
    }
    // Play under way, nobody has won yet: my fourteen tiles, thirteen for each other seat, and two discards of the
    // opposite seat, the last of them the tile that is won on a discard.
    void playing() {
        XLCHGameLogicData& m = model();
        m.phase = HandPhase::kPlay;
        m.won = m.viewMode = m.wonCount = m.weaveCount = m.discardCount = {};
        m.hand[0] = kMine;
        m.handCount = {14, 13, 13, 13};
        m.wallCount = 50;
        m.discardCount[2] = 2;
        m.discards[2][0] = {.tile = d(1)};
        m.discards[2][1] = {.tile = kWonDiscard};
        m.providerView = 2;
        for (int view = 0; view < kSeats; ++view) table_->handSnapshot(view);
        table_->discardsSnapshot();
        step(0.1f);
    }
    // A win of the chairs (chair = view, I sit in chair 0) on a tile from the provider, with its flags.
    void win(std::initializer_list<int> chairs, int provider, std::uint32_t action, std::uint32_t flags,
             std::uint8_t tile) {
        XLCH_MSG_SC_OperateResult record{.provider = provider, .operation = action, .tile = tile};
        for (int chair : chairs) record.acting[static_cast<std::size_t>(chair)] = 1;
        record.goldKinds = flags;
        logic_->getGameMsg()->dispatch(Msg::kGame, record.write());
    }
    // The won tile k of a view's row, and where it lies when it has landed.
    eng::Node* wonTile(int view, int k) const {
        if (view == 0) return table_->getMyCardLayer()->getMyHuCard()->getChildByTag(20 + k);
        return table_->getOpponentCardLayer(view)->getHuCard()->getChildByTag(20 + k);
    }
    eng::Vec2 wonPlace(int view, int k) const {
        if (view == 0) return table_->getMyCardLayer()->getMyHuCard()->huCardPoint(k);
        return table_->getOpponentCardLayer(view)->getHuCard()->look().place(k);
    }
    bool winMarkShown(int view, int k) const {
        eng::Node* row = view == 0 ? static_cast<eng::Node*>(table_->getMyCardLayer()->getMyHuCard())
                                   : table_->getOpponentCardLayer(view)->getHuCard();
        eng::Node* mark = row->getChildByTag(60 + k);
        return mark && mark->isVisible();
    }
    // Whether won tile k lies shown in its place.
    bool landed(int view, int k) const {
        const eng::Node* tile = wonTile(view, k);
        return tile && tile->isVisible() && tile->getPosition().distance(wonPlace(view, k)) < 0.01f;
    }
    bool hidden(int view, int k) const {
        const eng::Node* tile = wonTile(view, k);
        return tile && !tile->isVisible();
    }
    bool laidDown(int view) const {
        return view == 0 ? table_->getMyCardLayer()->getPushDown() : table_->getOpponentCardLayer(view)->isLaidDown();
    }
    static std::string frameOf(const eng::Node& node) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(&node);
        return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "";
    }
    template <class Pred>
    static int countOf(const eng::Node& parent, Pred pred) {
        return static_cast<int>(std::count_if(parent.getChildren().begin(), parent.getChildren().end(),
                                              [&](const auto& child) { return pred(*child); }));
    }
    int discardsShown(int view) const { return table_->getThrowCardOnDesk()->getDisplayCardNum(view); }

    XLCHHuAnima* hu_ = nullptr;
    std::vector<std::uint32_t> gold_;
};

TEST_F(SichuanWinShow, EachWinDropsItsTilesInLaysItsWinnersDownAndShowsItsGold) {
    struct Case {
        const char* what;
        std::initializer_list<int> winners;
        int provider;
        std::uint32_t action, flags;
        std::uint8_t tile;
        float dropsAt; // when the won tiles start to fall in
        std::vector<std::uint32_t> gold;
        bool discardTaken;
        bool looked; // a frame kept of it, its tiles just landed
    };
    const Case cases[] = {
        {"my self-drawn win", {0}, 0, Op::kSelfDrawn, 0x10, d(7), 0, {16}, false, true},
        {"the right seat's win on the discard after a kong",
         {1},
         2,
         Op::kWinOnDiscard,
         0x1000 | 0x8,
         kWonDiscard,
         2.0f,
         {4096},
         true,
         false},
        {"the left seat's self-drawn win with a transfer",
         {3},
         3,
         Op::kSelfDrawn,
         0x10 | 0x400,
         d(3),
         1.0f,
         {16, 1024},
         false,
         true},
        {"two winners on one discard with a transfer",
         {1, 3},
         2,
         Op::kWinOnDiscard,
         0x800 | 0x400 | 0x8,
         kWonDiscard,
         2.0f,
         {2048, 1024},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table_->clearGamePlayData();
        playing();
        gold_.clear();
        played_.clear();
        win(c.winners, c.provider, c.action, c.flags, c.tile);
        ASSERT_GT(hu_->getTotalTime(), 0);
        EXPECT_EQ(logic_->getGameProgress().getCurProcess(), XLCHGameProcess::kWin);
        EXPECT_EQ(discardsShown(2), 2) << "the won discard stays on the desk for its light";
        if (c.dropsAt > 0) {
            step(c.dropsAt - 0.1f);
            for (int view : c.winners) EXPECT_TRUE(hidden(view, 0)) << "hidden until it drops in, view " << view;
            for (int view : c.winners) EXPECT_FALSE(laidDown(view)) << view;
            step(0.1f);
        }
        step(c.winners.size() > 1 || c.winners.begin()[0] != 0 ? 0.6f : 0.7f);
        if (c.looked) shoot();
        for (int view : c.winners) {
            EXPECT_TRUE(landed(view, 0)) << view;
            EXPECT_TRUE(laidDown(view)) << view;
        }
        // Lightning over each laid-down hand: mine one bolt per pair of tiles (an odd tile has its own), another's
        // one light along the row.
        const bool mine = c.winners.begin()[0] == 0;
        const int myBolts = (model().handCount[0] + 1) / 2;
        EXPECT_EQ(countOf(*hu_, [](const eng::Node& n) { return frameOf(n) == "shandiany_00000.png"; }),
                  mine ? myBolts : 0);
        EXPECT_EQ(countOf(*hu_, [](const eng::Node& n) { return n.getContentSize() == eng::Size(240, 52); }),
                  mine ? 0 : static_cast<int>(c.winners.size()));
        int nth = 0;
        for (int view : c.winners)
            EXPECT_EQ(winMarkShown(view, 0), nth++ > 0) << "only a later winner of one discard has the mark: " << view;
        EXPECT_EQ(discardsShown(2), c.discardTaken ? 1 : 2);
        step(hu_->getTotalTime() + 0.1f);
        EXPECT_EQ(gold_, c.gold);
        EXPECT_EQ(hu_->getCurHuMode(), XLCHHuMode::kNone) << "the show ends itself";
        EXPECT_TRUE(hu_->getChildren().empty()) << "and takes its lights with it";
        for (int view : c.winners) EXPECT_TRUE(landed(view, 0)) << view;
    }
}

TEST_F(SichuanWinShow, AShowCutShortByANewWinLaysOutEverythingItHid) {
    struct Win {
        std::initializer_list<int> winners;
        int provider;
        std::uint32_t action, flags;
        std::uint8_t tile;
    };
    struct Case {
        const char* what;
        Win first;
        float cutAt;
        Win second;
        int secondView; // the second show's winner, and its won tile's place in its row
        int secondTile;
    };
    const Win rightOnDiscard{{1}, 2, Op::kWinOnDiscard, 0x8, kWonDiscard};
    const Win twoOnDiscard{{1, 3}, 2, Op::kWinOnDiscard, 0x800 | 0x8, kWonDiscard};
    const Win mineSelfDrawn{{0}, 0, Op::kSelfDrawn, 0x10, d(7)};
    const Win leftSelfDrawn{{3}, 3, Op::kSelfDrawn, 0x10, d(4)};
    const Win oppositeSelfDrawn{{2}, 2, Op::kSelfDrawn, 0x10, d(5)};
    const Case cases[] = {
        {"another seat's win cut before its tile fell", rightOnDiscard, 0.5f, leftSelfDrawn, 3, 0},
        {"two winners cut before their tiles fell", twoOnDiscard, 1.2f, oppositeSelfDrawn, 2, 0},
        {"my win cut while my tile was falling", mineSelfDrawn, 0.2f, leftSelfDrawn, 3, 0},
        {"a seat's win cut by its own next win", oppositeSelfDrawn, 0.5f, oppositeSelfDrawn, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table_->clearGamePlayData();
        playing();
        win(c.first.winners, c.first.provider, c.first.action, c.first.flags, c.first.tile);
        step(c.cutAt);
        win(c.second.winners, c.second.provider, c.second.action, c.second.flags, c.second.tile);
        int k = 0;
        for (int view : c.first.winners) {
            EXPECT_TRUE(landed(view, 0)) << "the cut show's tile lies in place, view " << view;
            EXPECT_EQ(winMarkShown(view, 0), k++ > 0) << view;
            EXPECT_TRUE(laidDown(view)) << view;
        }
        if (c.first.action == Op::kWinOnDiscard) {
            EXPECT_EQ(discardsShown(2), 1) << "the won discard is off the desk";
        }
        EXPECT_TRUE(hidden(c.secondView, c.secondTile)) << "the new show's tile waits for its drop";
        step(hu_->getTotalTime() + 0.1f);
        EXPECT_TRUE(landed(c.secondView, c.secondTile));
        for (int view : c.first.winners) EXPECT_TRUE(landed(view, 0)) << view;
    }
}

} // namespace
} // namespace hall::sichuan
