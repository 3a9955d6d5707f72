// The table layer's hands area on the built table: the deal in four passes into my hand off the wall and to its end
// through the sequencer, the swap show with its direction tip and the received tiles, and the missing-suit choice
// with its three buttons and my badge after a press. With HALL_TEST_SHOTS naming a folder the frames are kept.
#include <gtest/gtest.h>

#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

#include "app/data/GameData.h"
#include "hall/sichuan/view/SichuanTableFixture.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "sichuan/view/effects/XLCHDingQue.h"
#include "sichuan/view/effects/XLCHGameStartSendCard.h"
#include "sichuan/view/effects/XLCHSwapCardAnima.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"
#include "sichuan/view/hand/XLCHMyCardOprate.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "utils/audio/Audio.h"

namespace hall::sichuan {
namespace {

using testing::d;
using testing::t;
using testing::w;

// Sorted by suit and rank, so the index in this array is also the place in my hand. The swap tests
// count on it: d(1), d(1), d(2) stand at 11, 12 and 13.
constexpr HandTiles kDealt{w(1), w(1), w(2), w(4), w(5), w(6), t(3), t(8), t(8), t(9), t(9), d(1), d(1), d(2)};

class SichuanHandsAreaTest : public testing::SichuanPlayingTable {
protected:
    void SetUp() override {
        SichuanPlayingTable::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NE(table_->getMyCardLayer(), nullptr);
    }
    // The model after the deal record: I am the banker with fourteen tiles.
    void dealt() {
        XLCHGameLogicData& d = model();
        d.phase = HandPhase::kDealt;
        d.bankerView = 0;
        d.hand[0] = kDealt;
        // Fourteen for the banker and thirteen for the others make 53, and with 55 on the wall
        // that is the full set of 108 tiles.
        d.handCount = {14, 13, 13, 13};
        d.wallCount = 55;
    }

    static std::string frameOf(const eng::Node* node) {
        // A null node gives a null cast and so "none". That lets the tests pass getChildByTag's
        // result straight in, and a missing child becomes a failed comparison instead of a crash.
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "none";
    }
    static int framesNamed(const eng::Node& parent, const std::string& name) {
        return static_cast<int>(std::count_if(parent.getChildren().begin(), parent.getChildren().end(),
                                              [&](const auto& child) { return frameOf(child.get()) == name; }));
    }
    eng::Vec2 headOf(int view) const {
        return table_->getXLCHGameUserManage()->getUserByViewID(view)->getHeadMiddlePos();
    }
    // Counts over the whole test. A test that repeats a sound has to compare with the count it
    // took before.
    int played(const std::string& name) const {
        return static_cast<int>(std::count(played_.begin(), played_.end(), name));
    }
};

TEST_F(SichuanHandsAreaTest, TheChildrenStandUnderTheirTagsAndZOrders) {
    struct Case {
        TableTag tag;
        TableZ z;
    };
    for (const Case c : {Case{TableTag::MyCard, TableZ::MyCard}, Case{TableTag::StartSendCard, TableZ::StartSendCard},
                         Case{TableTag::SwapCard, TableZ::SwapCard}, Case{TableTag::DingQue, TableZ::DingQue}}) {
        const eng::Node* node = table_->child<eng::Node>(c.tag);
        ASSERT_NE(node, nullptr) << static_cast<int>(c.tag);
        EXPECT_EQ(node->getLocalZOrder(), static_cast<int>(c.z));
    }
    XLCHMyCardLayer* mine = table_->getMyCardLayer();
    // The hand layer needs both links: the table it reports to and the logic it reads. The claim
    // panel is a child of the hand layer, not of the table.
    EXPECT_EQ(mine->getParentLayer(), table_.get());
    EXPECT_EQ(mine->getGameLogic(), logic_);
    ASSERT_NE(table_->getMyCardOperate(), nullptr);
    EXPECT_EQ(table_->getMyCardOperate()->getParent(), mine);
    EXPECT_EQ(table_->getMyCardOperate()->getLocalZOrder(), 8);
}

TEST_F(SichuanHandsAreaTest, TheDealFillsMyHandInFourPassesAndEndsItsStepEarly) {
    dealt();
    // The hand must be readied before the sequencer's step starts, as the step begins dealing
    // right away.
    table_->myHandDeal();
    logic_->getGameProgress().gameStartSendCard(); // the step starts the deal
    XLCHGameStartSendCard* deal = table_->getXLCHGameStartSendCard();
    XLCHMyCardLayer* mine = table_->getMyCardLayer();
    step(0.1f);
    EXPECT_EQ(deal->getPass(), 1);
    EXPECT_EQ(mine->getMyCardLogic().getCurCardNum(), 4);
    shoot();
    step(1.0f);
    EXPECT_EQ(deal->getPass(), 3);
    EXPECT_EQ(mine->getMyCardLogic().getCurCardNum(), 12);
    EXPECT_EQ(deal->dealtTo(3), 8); // the pass goes round from me, the banker
    float elapsed = 1.1f;
    // Small steps find the moment the sequencer falls idle to within 0.05 s. The limit of 40 keeps
    // a deal that never ends from hanging the test, and it runs to 3.1 s, past the step's own
    // time, so a deal that leaves the ending to the timer is caught by the elapsed check.
    for (int i = 0; i < 40 && logic_->getGameProgress().getCurProcess() != table::kIdle; ++i) {
        step(0.05f);
        elapsed += 0.05f;
    }
    // The deal ended its step before the step's own 2.6 s were up.
    EXPECT_LT(elapsed, 2.55f);
    EXPECT_EQ(mine->getMyCardLogic().getCurCardNum(), 14);
    EXPECT_TRUE(mine->getHaveCatchCard());
    EXPECT_EQ(deal->dealtTo(1), 13); // the others get 13
    EXPECT_EQ(deal->dealtTo(3), 13);
    EXPECT_EQ(logic_->getGameProgress().getCurProcess(), table::kIdle);
    for (int i = 0; i < 14; ++i) {
        ASSERT_NE(mine->getMyCardByIndx(i), nullptr) << i;
        EXPECT_EQ(mine->getMyCardByIndx(i)->getCardData(), kDealt[i]) << i;
        EXPECT_TRUE(mine->getMyCardByIndx(i)->isVisible()) << i;
    }
    shoot();
}

TEST_F(SichuanHandsAreaTest, TheOtherSeatsBacksStandUpAsTheDealReachesThemAndPlayStartShowsThemAll) {
    dealt();
    model().bankerView = 2; // each pass deals views 2, 3, 0, 1
    model().handCount = {13, 13, 14, 13};
    table_->myHandDeal();
    for (int view = 1; view < 4; ++view) table_->oppSetCount(view, 0); // as the deal record leaves them
    // Counts the backs that really stand in the slots and checks the sum against the hand's own
    // tile list, so nodes and list cannot drift apart unnoticed. Entry 0 is view 1, because view 0
    // is my own hand.
    const auto backs = [&] {
        std::array<int, 3> shown{};
        for (int view = 1; view < 4; ++view) {
            const XLCHOpponentCardLayer* hand = table_->getOpponentCardLayer(view);
            for (int i = 0; i < XLCHOpponentCardLayer::kSlots; ++i) shown[view - 1] += hand->getCardByIndx(i) ? 1 : 0;
            EXPECT_EQ(hand->getPlayerCardLogic().getCurCardNum(), shown[view - 1]) << view;
        }
        return shown;
    };
    EXPECT_EQ(backs(), (std::array<int, 3>{0, 0, 0})) << "nothing stands before the deal";
    logic_->getGameProgress().gameStartSendCard();
    // Within a pass the seats are dealt 0.25 s, then 0.08 s apart; a pass lasts 0.49 s (the first starts a frame in).
    struct Moment {
        float at;
        std::array<int, 3> backs; // views 1, 2, 3
    };
    float now = 0;
    for (const Moment m : {Moment{0.05f, {0, 4, 0}}, Moment{0.3f, {0, 4, 4}}, Moment{0.45f, {4, 4, 4}},
                           Moment{0.65f, {4, 8, 4}}, Moment{1.02f, {8, 8, 8}}}) {
        // The moments are measured from the start of the deal, so each step advances by the
        // difference to the one before. At 0.65 s, for example, the second pass has reached the
        // banker at view 2 but not yet view 3, hence 4, 8, 4.
        step(m.at - now);
        now = m.at;
        EXPECT_EQ(backs(), m.backs) << m.at << " s into the deal";
    }
    shoot();
    table_->dealAnimaClear(); // the deal cut short: the start of play stands every seat's whole hand up
    table_->handsGameStart();
    // Every hand is filled from the model's counts, however far the deal had come. The fourteenth
    // tile belongs to view 2, the banker here.
    EXPECT_EQ(backs(), (std::array<int, 3>{13, 14, 13}));
}

TEST_F(SichuanHandsAreaTest, TheSwapShowTakesMyPicksOutShowsTheDirectionAndBringsTheReceivedTilesIn) {
    dealt();
    XLCHMyCardLayer* mine = table_->getMyCardLayer();
    // No deal runs in this test, so the list is filled by hand, and the nodes are then built from
    // it.
    mine->getMyCardLogic().addCards(kDealt.data(), 14);
    mine->updateAllCard();
    mine->setHaveCatchCard(true); // as the deal left the banker's fourteenth
    model().phase = HandPhase::kSwap;
    // The other seats' hands stand as a reconnect leaves them, with no deal run before the swap.
    const auto backs = [&] {
        std::array<int, 3> shown{};
        for (int view = 1; view < 4; ++view)
            shown[view - 1] = table_->getOpponentCardLayer(view)->getPlayerCardLogic().getCurCardNum();
        return shown;
    };
    for (int view = 1; view < 4; ++view) table_->oppSetCount(view, 13);
    table_->swapChoosing(true);
    XLCHSwapCardAnima* swap = table_->getSwapCardAnima();
    for (int tag = 9; tag <= 11; ++tag) EXPECT_NE(swap->getChildByTag(tag), nullptr) << tag; // the others choose
    table_->myShowDefaultSwap({d(1), d(1), d(2)});
    step(0.3f);
    shoot();
    table_->swapChoosing(false);
    for (int tag = 9; tag <= 11; ++tag) EXPECT_EQ(swap->getChildByTag(tag), nullptr) << tag;
    // The picks are indices into my hand. The two equal d(1) must take two different places, 11
    // and 12, not the first match twice.
    EXPECT_EQ(mine->getSwapPicks(), (std::array<int, 3>{11, 12, 13}));
    // The time ran out: the server swapped for me.
    model().phase = HandPhase::kMissingSuit;
    model().tilesGiven = {d(1), d(1), d(2)};
    model().tilesReceived = {w(3), w(7), w(9)};
    model().swapDirection = 1;
    table_->swapAnimaStart();
    EXPECT_EQ(mine->getMyCardLogic().getCurCardNum(), 11);
    EXPECT_EQ(backs(), (std::array<int, 3>{10, 10, 10})) << "every seat's three are away";
    EXPECT_TRUE(swap->getMyTilesOut());
    ASSERT_NE(swap->getChildByTag(static_cast<int>(XLCHSwapCardAnima::Tag::Tip)), nullptr);
    for (int tag = 1; tag <= 4; ++tag) EXPECT_NE(swap->getChildByTag(tag), nullptr) << tag; // all four to the middle
    // The show has three parts: the four packs travel to the middle, the arrow arts replace them,
    // and the packs return. The checks fall at 0.5 s, 1.1 s and 1.55 s, one in the second part,
    // one in the third and one after the end.
    step(0.5f);
    EXPECT_NE(swap->getChildByTag(static_cast<int>(XLCHSwapCardAnima::Tag::LeftArrow)), nullptr);
    for (int tag = 1; tag <= 4; ++tag) EXPECT_EQ(swap->getChildByTag(tag), nullptr) << tag; // the arts turn alone
    shoot();
    step(0.6f);
    EXPECT_EQ(swap->getChildByTag(static_cast<int>(XLCHSwapCardAnima::Tag::LeftArrow)), nullptr);
    for (int tag = 1; tag <= 4; ++tag) EXPECT_NE(swap->getChildByTag(tag), nullptr) << tag; // and back out
    step(0.45f);                                                                            // past the show's 1.5 s
    EXPECT_EQ(swap->getChildByTag(static_cast<int>(XLCHSwapCardAnima::Tag::Tip)), nullptr);
    EXPECT_EQ(mine->getMyCardLogic().getCurCardNum(), 14);
    // The received tiles are sorted in, not appended: after w(1), w(1), w(2) comes w(3) at index
    // 3, ahead of w(4).
    EXPECT_EQ(mine->getMyCardLogic().getCardData(3), w(3));
    EXPECT_TRUE(mine->getHaveCatchCard()); // the banker's last tile still stands apart
    EXPECT_EQ(backs(), (std::array<int, 3>{13, 13, 13})) << "and theirs came back";
}

TEST_F(SichuanHandsAreaTest, EachSwapDirectionShowsItsTipAndTurnsAndAnyOtherTurnsAcross) {
    dealt();
    XLCHMyCardLayer* mine = table_->getMyCardLayer();
    mine->getMyCardLogic().addCards(kDealt.data(), 14);
    mine->updateAllCard();
    for (int view = 1; view < 4; ++view) table_->oppSetCount(view, 13);
    model().phase = HandPhase::kMissingSuit;
    // Giving and receiving the same three tiles lets one table serve all the cases: each round
    // starts again from 14 tiles in the same order.
    model().tilesGiven = model().tilesReceived = {w(4), w(5), w(6)}; // the hand ends each show as it began
    XLCHSwapCardAnima* swap = table_->getSwapCardAnima();
    struct Case {
        int direction;
        const char* tip;  // nullptr: the heading alone
        const char* left; // the frames the left art turns through
        bool confirmed;   // I gave my tiles before the result
    };
    for (const Case c :
         {Case{1, "xlch_game_swap_type_1.png", "swap_rotate_", false},
          Case{2, "xlch_game_swap_type_2.png", "swap_down_", true},
          Case{3, "xlch_game_swap_type_3.png", "swap_across_", false},
          Case{0, "xlch_game_swap_type_0.png", "swap_across_", false}, Case{4, nullptr, "swap_across_", true}}) {
        model().swapDirection = c.direction;
        const eng::Node* myTiles = nullptr;
        // A confirmed swap sends my tiles to the middle before the result is known. The show must
        // then neither take three more from the hand, which would leave 8, nor build the pack
        // anew; comparing the node's address below proves the second.
        if (c.confirmed) {
            mine->showDefaultSwapCard(model().tilesGiven, 3);
            ASSERT_TRUE(mine->confirmSwap()) << c.direction;
            EXPECT_EQ(mine->getMyCardLogic().getCurCardNum(), 11);
            step(0.3f); // my three have reached the middle
            myTiles = swap->getChildByTag(static_cast<int>(XLCHSwapCardAnima::Tag::MyTiles));
            ASSERT_NE(myTiles, nullptr);
        }
        const int sounds = played("xlch/xlch_swap_card");
        table_->swapAnimaStart();
        EXPECT_EQ(mine->getMyCardLogic().getCurCardNum(), 11) << c.direction << ": my three leave once";
        if (c.confirmed) {
            EXPECT_EQ(swap->getChildByTag(static_cast<int>(XLCHSwapCardAnima::Tag::MyTiles)), myTiles)
                << "my three stay where they are";
        }
        const eng::Node* tip = swap->getChildByTag(static_cast<int>(XLCHSwapCardAnima::Tag::Tip));
        ASSERT_NE(tip, nullptr) << c.direction;
        // The whole child list is compared, so a direction without a picture of its own must show
        // the heading and nothing else.
        std::vector<std::string> shown;
        for (const auto& child : tip->getChildren()) shown.push_back(frameOf(child.get()));
        std::vector<std::string> expected{"xlch_game_swap_card_text.png"};
        if (c.tip) expected.emplace_back(c.tip);
        EXPECT_EQ(shown, expected) << c.direction;
        step(0.4f);
        const eng::Node* left = swap->getChildByTag(static_cast<int>(XLCHSwapCardAnima::Tag::LeftArrow));
        const eng::Node* right = swap->getChildByTag(static_cast<int>(XLCHSwapCardAnima::Tag::RightArrow));
        ASSERT_TRUE(left != nullptr && right != nullptr) << c.direction;
        EXPECT_EQ(played("xlch/xlch_swap_card"), sounds + 1) << c.direction;
        // Just the start of the name is compared, because the frame's number depends on how far
        // the art has turned. Directions 0 and 4 share the across frames with 3 and differ in the
        // tip.
        EXPECT_TRUE(frameOf(left).starts_with(c.left)) << c.direction << ": " << frameOf(left);
        EXPECT_EQ(left->getPosition(), eng::Vec2(223, table_->visibleSize().height / 2 - 95));
        EXPECT_EQ(right->getAnchorPoint(), eng::Vec2(1, 0));
        step(1.2f);
        EXPECT_TRUE(swap->getChildren().empty()) << c.direction;
        EXPECT_EQ(mine->getMyCardLogic().getCurCardNum(), 14) << c.direction;
        for (int view = 1; view < 4; ++view)
            EXPECT_EQ(table_->getOpponentCardLayer(view)->getPlayerCardLogic().getCurCardNum(), 13) << c.direction;
    }
}

TEST_F(SichuanHandsAreaTest, TheMissingSuitChoiceShowsThreeButtonsAndMyPressPutsMyBadgeUp) {
    dealt();
    model().suggestedSuit = Suit::kDots;
    table_->getMyCardLayer()->updateAllCard();
    table_->dingQueStart();
    XLCHDingQue* missing = table_->getDingQue();
    const eng::Node* buttons = missing->getChildByTag(static_cast<int>(XLCHDingQue::Tag::Buttons));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->getChildren().size(), 3u);
    const eng::Node* best = missing->getChildByTag(static_cast<int>(XLCHDingQue::Tag::BestOne));
    ASSERT_NE(best, nullptr);
    const eng::Size size = table_->visibleSize();
    EXPECT_EQ(best->getPosition(), eng::Vec2(size.width / 2 + 150, size.height / 2 - 35)) << "on the dots";
    EXPECT_EQ(best->getChildren().size(), 2u) << "the glow and one ring";
    // Tag 2 + view belongs to the seat's moving sign: first the "choosing" status, later the suit
    // flying to the seat. The landed badge has a tag of its own, 7 + view.
    for (int view = 1; view < 4; ++view)
        EXPECT_EQ(frameOf(missing->getChildByTag(2 + view)), "xlch_game_dis_status_dqz.png") << view;
    step(1.05f);
    EXPECT_EQ(best->getChildren().size(), 3u) << "a second ring a second later";
    shoot();
    tap(eng::Vec2(size.width / 2 + 150, size.height / 2 - 35)); // the dots
    EXPECT_TRUE(missing->getMyResultShown());
    // The choice shows at once from my press; missingSuit is not filled in the model until further
    // down.
    EXPECT_EQ(missing->getSuit(0), Suit::kDots);
    EXPECT_EQ(missing->getChildByTag(static_cast<int>(XLCHDingQue::Tag::Buttons)), nullptr);
    EXPECT_EQ(frameOf(missing->getChildByTag(2)), "xlch_game_color_tong.png") << "my suit flies";
    step(0.25f);
    EXPECT_EQ(played(XLCHDingQue::kEffectSound), 1);
    step(0.5f);
    const eng::Node* mine = missing->getChildByTag(static_cast<int>(XLCHDingQue::Tag::MyBadge));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(frameOf(mine), "xlch_game_user_tong.png");
    EXPECT_EQ(mine->getPosition(), headOf(0) - eng::Vec2(26, 0)) << "left of my head";
    EXPECT_EQ(missing->getChildByTag(2), nullptr);

    // I chose in time: the others' suits set off half a second into the result, land 1.3 s later with the sound.
    model().missingSuit = {Suit::kDots, Suit::kCharacters, Suit::kBamboo, Suit::kDots};
    table_->dingQueResult();
    step(0.4f);
    EXPECT_EQ(frameOf(missing->getChildByTag(3)), "xlch_game_dis_status_dqz.png") << "still choosing";
    step(0.2f);
    const char* flying[] = {"xlch_game_text_wan.png", "xlch_game_text_tiao.png", "xlch_game_text_tong.png"};
    for (int view = 1; view < 4; ++view) EXPECT_EQ(frameOf(missing->getChildByTag(2 + view)), flying[view - 1]);
    shoot();
    // This brings the time to 1.9 s, just past the landing at 0.5 + 1.3 = 1.8 s. The three land
    // together and share one sound, so the count rises from 1 to 2.
    step(1.3f);
    EXPECT_EQ(played(XLCHDingQue::kEffectSound), 2);
    const char* badges[] = {"xlch_game_user_wan.png", "xlch_game_user_tiao.png", "xlch_game_user_tong.png"};
    for (int view = 1; view < 4; ++view) {
        EXPECT_EQ(missing->getChildByTag(2 + view), nullptr) << view; // landed
        const eng::Node* badge = missing->getChildByTag(7 + view);
        ASSERT_NE(badge, nullptr) << view;
        EXPECT_EQ(frameOf(badge), badges[view - 1]);
        // The badge stands 26 to the left of the head, except at view 3, where it stands to the
        // right.
        EXPECT_EQ(badge->getPosition(), headOf(view) + eng::Vec2(view == 3 ? 26 : -26, 0)) << view;
        EXPECT_EQ(missing->getSuit(view), model().missingSuit[view]);
    }
    EXPECT_EQ(framesNamed(*missing, "xlch_game_color_effect_3.png"), 3) << "a flash where each lands";
    shoot();
    // The badges of the result are still up here. Views 1 and 2 now have no valid suit, so their
    // old badges must go, and mine changes from dots to bamboo.
    table_->dingQueShowAll({Suit::kBamboo, 0, 7, Suit::kDots}); // a reconnect: 0 and out-of-range suits show nothing
    EXPECT_EQ(frameOf(missing->getChildByTag(static_cast<int>(XLCHDingQue::Tag::MyBadge))), "xlch_game_user_tiao.png");
    EXPECT_EQ(missing->getChildByTag(8), nullptr);
    EXPECT_EQ(missing->getChildByTag(9), nullptr);
    EXPECT_NE(missing->getChildByTag(10), nullptr);
    table_->dingQueClean();
    EXPECT_TRUE(missing->getChildren().empty());
}

TEST_F(SichuanHandsAreaTest, WithoutMyChoiceTheServersSuitFliesFirstAndACleanStopsTheResult) {
    dealt();
    model().suggestedSuit = 0;
    table_->dingQueStart();
    XLCHDingQue* missing = table_->getDingQue();
    EXPECT_EQ(missing->getChildByTag(static_cast<int>(XLCHDingQue::Tag::BestOne)), nullptr) << "no suggestion";
    model().missingSuit = {Suit::kCharacters, Suit::kDots, Suit::kDots, Suit::kBamboo};
    table_->dingQueResult();
    EXPECT_EQ(frameOf(missing->getChildByTag(2)), "xlch_game_color_wan.png") << "my suit from the result flies";
    step(0.9f);
    EXPECT_EQ(frameOf(missing->getChildByTag(3)), "xlch_game_dis_status_dqz.png") << "the others wait a second";
    step(0.2f);
    EXPECT_EQ(frameOf(missing->getChildByTag(3)), "xlch_game_text_tong.png");
    table_->dingQueClean(); // the hand is cleared while the suits fly
    // Two seconds is longer than the 1.3 s flight. A landing still scheduled after the clean would
    // run within it and leave a badge or a flash behind.
    step(2.0f);
    EXPECT_TRUE(missing->getChildren().empty()) << "nothing lands on the cleared table";
}

} // namespace
} // namespace hall::sichuan
