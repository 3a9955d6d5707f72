// The rank panel: its frame, list and own entry where the table expects them, the slide in and out, the short display
// that ends in the leaving status only, touches inside kept and outside passed on while the panel goes, and rows that
// show each kind's value, rank mark, head frame and cut nickname. Its picture over the lobby is kept with
// HALL_TEST_SHOTS.
#include "DialogFixture.h"

#include "app/data/UserData.h"
#include "dialogs/game/GameRankLayer.h"

#include <eng/action/Ease.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>
#include <eng/text/BitmapLabel.h>
#include <eng/text/Label.h>

namespace hall {
namespace {

using Tag = GameRankLayer::Tag;
using RowTag = GameRankRow::Tag;

// Derives the head and level fields from the index so that neighbouring rows differ; index 2 is
// the one row with a VipType other than 0. The remainders keep the sign of the index in C++, so
// index -1 gives UserID 999 and Gender, FaceID and VipLv of -1.
RankItem rankItem(int index, const std::string& nickname, long long gold, int num = 0) {
    RankItem item;
    item.UserID = 1000 + index;
    item.Index = index;
    item.NickName = nickname;
    item.Gold = gold;
    item.Num = num;
    item.Gender = index % 2;
    item.FaceID = index % 3;
    item.VipType = index == 2 ? 5 : 0;
    item.VipLv = index % 4;
    return item;
}

// Fills the shared list in falling order of gold: 12000000 / i + 31 * i gives 12000031 for row 1,
// 6000062 for row 2 and 1500248 for row 8. The tests call it before open(), so the panel is built
// from the new rows.
void fillTopList(int topId, int rows) {
    static const char* const names[] = {"雀神小白", "东风不败", "清一色达人", "杠上开花王者之风", "海底捞月", "Lucky🀄"};
    GetTopListRsp& list = UserData::getInstance()->topListRsp;
    // Starts from an empty value because SetUp has already put 8 rows in; without this a test
    // asking for 30 would get 38.
    list = {};
    list.TopId = topId;
    for (int i = 1; i <= rows; ++i)
        list.rankList.push_back(rankItem(i, names[(i - 1) % 6], 12000000 / i + 31 * i, 40 - i));
    // Index -1 is one of the two values, with 0, for which the rank test below expects no number.
    list.myInfo = rankItem(-1, "我自己", 86500, 3);
}

class RankPanel : public testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so this one
        // has to ask before it goes on.
        if (IsSkipped() || HasFatalFailure()) return;
        fillTopList(1, 8);
    }
    // The status source is static and may hold a lambda that refers to a local of the finished
    // test, so it is taken away first, before anything can call it again.
    void TearDown() override {
        GameRankLayer::setGameStatusSource(nullptr);
        UserData::desInstance();
        DialogTest::TearDown();
    }
    // The returned pointer is good only while the scene holds the panel, since the local reference
    // ends here. Tests that read a node after the panel has gone keep their own RefPtr.
    GameRankLayer* open() {
        auto panel = GameRankLayer::create();
        EXPECT_NE(panel, nullptr);
        scene_->addChild(panel, 0, GameRankLayer::kTableTag);
        return panel.get();
    }
    // Asks whether the panel is in the scene, not whether it can be seen: a panel that is still
    // sliding out counts as shown.
    bool shown() const { return scene_->getChildByTag(GameRankLayer::kTableTag) != nullptr; }
    static eng::Node* panelOf(GameRankLayer& layer) { return layer.getChildByTag(Tag::Panel); }
    static float right() { return director().getVisibleSize().width; }
};

TEST_F(RankPanel, BuildsItsPartsJustOutsideTheRightEdgeAndSlidesIn218In0_3Seconds) {
    GameRankLayer& layer = *open();
    eng::Node* panel = panelOf(layer);
    ASSERT_NE(panel, nullptr);
    const float middle = director().getVisibleSize().height / 2 - 8;
    EXPECT_EQ(panel->getContentSize(), eng::Size(218, 410));
    EXPECT_EQ(panel->getAnchorPoint(), eng::Vec2(1, 0.5f));
    // The anchor is the middle of the panel's right edge, so with x 218 past the screen's edge its
    // left side just touches that edge. Slid in, x is right() itself.
    EXPECT_EQ(panel->getPosition(), eng::Vec2(right() + 218, middle));
    EXPECT_EQ(panel->getLocalZOrder(), 100);

    eng::Node* ground = at(panel, Tag::ListGround);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getContentSize(), eng::Size(202, 356));
    EXPECT_EQ(ground->getPosition(), eng::Vec2(109, 16));
    ASSERT_NE(at(panel, Tag::Title), nullptr);
    EXPECT_EQ(at(panel, Tag::Title)->getPosition(), eng::Vec2(109, 380));
    auto* list = dynamic_cast<eng::TableView*>(at(ground, Tag::List));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getViewSize(), eng::Size(192, 290));
    EXPECT_EQ(list->getPosition(), eng::Vec2(5, 66));
    EXPECT_EQ(list->cellCount(), 8u);
    // Row 0 at the top of the list.
    EXPECT_EQ(list->offsetOfIndex(0).y + 58, list->getContainer()->getContentSize().height);
    auto* own = dynamic_cast<GameRankRow*>(at(ground, Tag::OwnEntry));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isOwn());
    // The ground is 202 wide and the entry is anchored at its bottom middle, so x 101 centres it.
    EXPECT_EQ(own->getPosition(), eng::Vec2(101, 6));
    EXPECT_EQ(own->getAnchorPoint(), eng::Vec2(0.5f, 0));

    // The slide is fetched by its tag before any time is stepped, while it has yet to run.
    auto* ease = dynamic_cast<eng::Ease*>(panel->getActionByTag(GameRankLayer::ActionTag::Slide));
    ASSERT_NE(ease, nullptr);
    EXPECT_EQ(ease->curve(), eng::EaseCurve::SineInOut);
    EXPECT_FLOAT_EQ(ease->getDuration(), 0.3f);
    // Half of the 0.3 seconds, so the panel must be strictly between both ends. The next step
    // brings the sum to 0.35 and must leave it exactly at the edge.
    step(0.15f);
    EXPECT_LT(panel->getPosition().x, right() + 218);
    EXPECT_GT(panel->getPosition().x, right());
    step(0.2f);
    EXPECT_EQ(panel->getPosition(), eng::Vec2(right(), middle));
}

TEST_F(RankPanel, TheShortDisplayEndsAfter3SecondsAndOnlyTheLeavingStatusSendsThePanelAway) {
    int status = 0;
    // The lambda refers to the local, so a later assignment to status changes the answer without
    // setting the source again.
    GameRankLayer::setGameStatusSource([&status] { return status; });
    GameRankLayer& kept = *open();
    EXPECT_TRUE(kept.getDisplayShortTime());
    // The checks at 2.9 and 3.1 seconds enclose the 3 second limit from both sides.
    step(2.9f);
    EXPECT_TRUE(kept.getDisplayShortTime());
    step(0.2f);
    EXPECT_FALSE(kept.getDisplayShortTime());
    // One second is longer than the 0.3 second slide, so a panel that had started to leave would
    // be gone by now.
    step(1);
    EXPECT_TRUE(shown()); // status 0: the panel stays
    // The first panel has to go before the second opens: both use the same tag, and shown() could
    // not tell them apart.
    kept.dismiss();
    EXPECT_FALSE(shown());

    status = GameRankLayer::kLeavingStatus;
    GameRankLayer& leaving = *open();
    // At 3.1 seconds the short display has been over for about 0.1 second, so the slide out has
    // begun but not ended: the panel is leaving and still in the scene. Another 0.35 seconds
    // finishes it.
    step(3.1f);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(leaving.isLeaving());
    step(0.35f);
    EXPECT_FALSE(shown());
}

TEST_F(RankPanel, WithoutAGameThePanelStaysAfterItsShortDisplay) {
    // No status source is set here, and TearDown clears the one of an earlier test, so the panel
    // has nobody to ask when its 3 seconds are over.
    open();
    step(4);
    EXPECT_TRUE(shown());
}

TEST_F(RankPanel, ATouchOnThePanelIsKeptAndOneOutsideSendsItAwayOnceAndReachesTheTable) {
    GameRankLayer& layer = *open();
    // Waits out the slide in, so that the point computed next is where the panel stays.
    step(0.4f);
    eng::Node* panel = panelOf(layer);
    // Y 400 lies in the top strip of the 410 high panel, above the list's ground, so the touch
    // meets the panel's own frame and not a row.
    const eng::Vec2 onFrame = panel->convertToWorldSpace(eng::Vec2(109, 400));
    tap(onFrame);
    EXPECT_EQ(heardBeneath_, 0);
    EXPECT_FALSE(layer.isLeaving());

    // Far to the left of the panel, which covers only the last 218 units before the right edge.
    tap(eng::Vec2(100, 200));
    EXPECT_EQ(heardBeneath_, 1);
    EXPECT_TRUE(layer.isLeaving());
    tap(eng::Vec2(100, 200)); // a second touch while it goes does not push it further
    EXPECT_EQ(heardBeneath_, 2);
    // The panel leaves the scene at the end of the slide; this reference keeps the node alive for
    // the position check.
    eng::RefPtr<eng::Node> held(panel);
    step(0.35f);
    EXPECT_FALSE(shown());
    EXPECT_EQ(held->getPosition().x, right() + 218);
}

TEST_F(RankPanel, ATouchOutsideWhileItSlidesInBringsItBackToWhereItStarted) {
    GameRankLayer& layer = *open();
    // Stops the slide part way. After 0.1 of 0.3 seconds the sine curve has covered a quarter of
    // the way, about 54.5, so x is near right() + 163.5. Leaving by a full 218 from there would
    // end near right() + 381.5, which the last check rules out.
    step(0.1f);
    eng::RefPtr<eng::Node> held(panelOf(layer));
    tap(eng::Vec2(100, 200));
    step(0.5f);
    EXPECT_FALSE(shown());
    // A small tolerance, because the way back starts from a position worked out in the middle of
    // the curve.
    EXPECT_NEAR(held->getPosition().x, right() + 218, 0.01f);
}

TEST_F(RankPanel, ADragInTheListScrollsItAndKeepsThePanel) {
    // The view is 290 high and a row takes 58, so five rows fill it and 30 leave plenty to scroll.
    fillTopList(3, 30);
    GameRankLayer& layer = *open();
    step(0.4f);
    auto* list = dynamic_cast<eng::TableView*>(at(panelOf(layer), Tag::ListGround, Tag::List));
    ASSERT_NE(list, nullptr);
    // Starts 60 above the bottom of the list, so the finger's way of 200 ends at 260 and stays
    // inside the 290 high view.
    const eng::Vec2 from = list->convertToWorldSpace(eng::Vec2(96, 60));
    const float before = list->getContentOffset().y;
    events().touchesBegan(1, from);
    // Ten moves of 20 with a frame after each, so the list sees a drag and not one jump.
    for (int i = 1; i <= 10; ++i) {
        events().touchesMoved(1, from + eng::Vec2(0, 20.0f * i));
        step();
    }
    events().touchesEnded(1, from + eng::Vec2(0, 200));
    step(1);
    // Asks for half of the finger's 200, so the check does not hang on the exact distance
    // scrolled.
    EXPECT_GT(list->getContentOffset().y, before + 100);
    EXPECT_LT(list->shownCellCount() + list->spareCellCount(), 12u); // rows are reused, not made for all 30
    EXPECT_FALSE(layer.isLeaving());
    EXPECT_EQ(heardBeneath_, 0);
}

TEST_F(RankPanel, DismissTakesThePanelAwayAtOnceAndItsTimerWithIt) {
    GameRankLayer::setGameStatusSource([] { return GameRankLayer::kLeavingStatus; });
    // Keeps the layer alive after dismiss, because its flag is read once it is out of the scene.
    eng::RefPtr<GameRankLayer> layer(open());
    layer->dismiss();
    EXPECT_FALSE(shown());
    step(3.5f);
    EXPECT_TRUE(layer->getDisplayShortTime()); // its timer never ran
}

// A row's parts, read back from the row itself.
struct RowView {
    // Only a reference: the row must outlive the view, which is why each test keeps the created
    // row in a variable of its own.
    GameRankRow& row;
    template <class T>
    T* part(RowTag tag) const {
        // Gives null both when the tag is absent and when the child is of another type, so one
        // call serves to check for presence and for absence.
        return dynamic_cast<T*>(row.getChildByTag(tag));
    }
    // A missing label reads "(none)", which no expected value equals, so it cannot pass for an
    // empty text.
    std::string value() const {
        auto* label = part<eng::BitmapLabel>(RowTag::Value);
        return label ? label->getText() : "(none)";
    }
    std::string nickname() const {
        auto* label = part<eng::Label>(RowTag::Nickname);
        return label ? label->getText() : "(none)";
    }
    // Here a missing label reads as empty, because rows with a medal or the plate are expected to
    // have no number.
    std::string number() const {
        auto* label = part<eng::AtlasLabel>(RowTag::RankNumber);
        return label ? label->getText() : "";
    }
};

TEST_F(RankPanel, EachKindShowsItsValue) {
    struct Case {
        RankKind kind;
        long long gold;
        int num;
        const char* shown;
        bool goldIcon;
    };
    // Wins show Gold: grouped by commas up to 99,999, then in whole ten thousands with w, then
    // from 100000000 in whole hundred millions with y. Fractions are cut, not rounded: 99999999 /
    // 10000 gives 9999w. Negative gold stays plain. The other two kinds show Num and ignore the
    // gold, so 500000 with 648 reads 648y.
    const Case cases[] = {
        {RankKind::Wins, 99999, 0, "99,999", true},         {RankKind::Wins, 100000, 0, "10w", true},
        {RankKind::Wins, 99999999, 0, "9999w", true},       {RankKind::Wins, 100000000, 0, "1y", true},
        {RankKind::Wins, 123456789012, 0, "1234y", true},   {RankKind::Wins, 0, 0, "0", true},
        {RankKind::Wins, -99999, 0, "-99999", true},        {RankKind::TopUps, 500000, 648, "648y", false},
        {RankKind::WinningHands, 500000, 37, "37f", false}, {RankKind::WinningHands, 500000, 0, "0f", false},
    };
    for (const Case& c : cases) {
        auto row = GameRankRow::create(rankItem(5, "玩家", c.gold, c.num), c.kind, false);
        const RowView view{*row};
        EXPECT_EQ(view.value(), c.shown) << c.gold << " " << c.num;
        EXPECT_EQ(view.part<eng::Sprite>(RowTag::GoldIcon) != nullptr, c.goldIcon) << c.shown;
        EXPECT_EQ(row->getContentSize(), eng::Size(193, 60));
        const eng::Node* value = view.part<eng::Node>(RowTag::Value);
        ASSERT_NE(value, nullptr);
        EXPECT_LE(value->getBoundingBox().maxX(), 193 - 12) << c.shown; // on the row's ground
    }
    EXPECT_EQ(GameRankLayer::typeWinItem(rankItem(1, "a", 1), false)->getKind(), RankKind::Wins);
    EXPECT_EQ(GameRankLayer::typeChargeItem(rankItem(1, "a", 1), false)->getKind(), RankKind::TopUps);
    EXPECT_EQ(GameRankLayer::typeHuItem(rankItem(1, "a", 1), false)->getKind(), RankKind::WinningHands);
    // Ids 1 and 2 have kinds of their own; 0 and 7 both give WinningHands, which is thus the kind
    // for ids that are not known.
    EXPECT_EQ(rankKindOf(1), RankKind::Wins);
    EXPECT_EQ(rankKindOf(2), RankKind::TopUps);
    EXPECT_EQ(rankKindOf(0), RankKind::WinningHands);
    EXPECT_EQ(rankKindOf(7), RankKind::WinningHands);
}

TEST_F(RankPanel, RanksShowMedalsNumbersOrTheUnrankedPlateAndNicknamesAreCutToFiveCharacters) {
    struct Case {
        int index;
        const char* number; // empty: a medal or the plate, no number
    };
    // The cases lie on both sides of each border: 3 still has a medal, 4 is the first with digits,
    // and 0 and -1 both count as unranked.
    for (const Case c : {Case{1, ""}, Case{3, ""}, Case{4, "4"}, Case{128, "128"}, Case{-1, ""}, Case{0, ""}}) {
        auto row = GameRankRow::create(rankItem(c.index, "杠上开花王者之风", 1), RankKind::Wins, false);
        const RowView view{*row};
        // The Rank sprite is expected for every index, so a numbered row has it as well as its
        // digits.
        EXPECT_NE(view.part<eng::Sprite>(RowTag::Rank), nullptr) << c.index;
        EXPECT_EQ(view.number(), c.number) << c.index;
    }
    struct Name {
        const char* full;
        const char* shown;
    };
    // The cut counts whole characters, not bytes or UTF-16 units. The tile sign takes four bytes
    // in UTF-8, so in "ab🀄cd🀄" a cut after five bytes would split it; counted as one, a, b, the
    // tile, c and d make five and the last tile goes.
    for (const Name n : {Name{"杠上开花王者之风", "杠上开花王"}, Name{"海底捞月", "海底捞月"}, Name{"Lucky🀄🀄", "Lucky"},
                         Name{"ab🀄cd🀄", "ab🀄cd"}, Name{"", ""}}) {
        auto row = GameRankRow::create(rankItem(4, n.full, 1), RankKind::Wins, true);
        EXPECT_EQ(RowView{*row}.nickname(), n.shown);
    }
}

TEST_F(RankPanel, HeadsTakeTheirPictureFrameAndBadge) {
    EXPECT_EQ(GameRankRow::headPicture(0, 2), "lob_men_2.jpg");
    EXPECT_EQ(GameRankRow::headPicture(1, 1), "lob_women_1.jpg");
    // Faces outside the known pictures, 7 and -3 here, fall back to picture 0 of the same gender.
    EXPECT_EQ(GameRankRow::headPicture(0, 7), "lob_men_0.jpg");
    EXPECT_EQ(GameRankRow::headPicture(1, -3), "lob_women_0.jpg");
    struct Frame {
        int kind, level;
        const char* frame;
        const char* badge;
    };
    // For kind 0 the level picks the frame and stops at box 4; the other known kinds have a fixed
    // frame whatever the level, as {4, 2} shows. An unknown kind such as 9 gets box 1. The badge
    // depends on the level alone: none at 0, otherwise level - 1 and at most v10, so level 3 gives
    // v2 and level 20 gives v10.
    const Frame frames[] = {
        {0, 0, "game_user_head_box_1.png", ""},
        {0, 1, "game_user_head_box_1.png", "lob_vip_v0.png"},
        {0, 3, "game_user_head_box_3.png", "lob_vip_v2.png"},
        {0, 9, "game_user_head_box_4.png", "lob_vip_v8.png"},
        {0, 20, "game_user_head_box_4.png", "lob_vip_v10.png"},
        {2, 0, "game_user_head_box_a.png", ""},
        {4, 2, "game_user_head_box_a.png", "lob_vip_v1.png"},
        {1, 0, "game_user_head_box_b.png", ""},
        {3, 0, "game_user_head_box_b.png", ""},
        {5, 0, "game_user_head_box_c.png", ""},
        {9, 0, "game_user_head_box_1.png", ""},
    };
    for (const Frame& f : frames) {
        EXPECT_EQ(GameRankRow::headFrame(f.kind, f.level), f.frame) << f.kind << " " << f.level;
        EXPECT_EQ(GameRankRow::vipBadge(f.level), f.badge) << f.level;
    }
    // Every picture a row names is in the built sheets.
    RankItem item = rankItem(2, "玩家", 1);
    // Index 2 already brings VipType 5; a level above 0 is needed as well, or the row would have
    // no badge to look for.
    item.VipLv = 5;
    auto row = GameRankRow::create(item, RankKind::Wins, false);
    eng::Node* head = row->getChildByTag(RowTag::Head);
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head->getChildByTag(RowTag::HeadFrame), nullptr);
    EXPECT_NE(head->getChildByTag(RowTag::VipBadge), nullptr);
    EXPECT_NE(row->getChildByTag(RowTag::Ground), nullptr);
}

// The panel as the player sees it, over the lobby's ground, once it has slid in.
class RankPanelShots : public RankPanel {
protected:
    void SetUp() override {
        RankPanel::SetUp();
        // The skip has to be asked for again here: the parent's SetUp returns normally after
        // seeing it.
        if (IsSkipped() || HasFatalFailure()) return;
        addLobbyGround();
    }
    // The panel's grounds are darker than a dialog's.
    ::testing::AssertionResult lit(int x, int y) { return DialogTest::lit(x, y, 120); }
};

TEST_F(RankPanelShots, WinsTopUpsAndWinningHands) {
    for (int topId : {1, 2, 3}) {
        fillTopList(topId, 8);
        GameRankLayer& layer = *open();
        // Long enough for the slide to be over and well short of the 3 seconds of the short
        // display, so the picture is of a panel at rest.
        step(0.5f);
        shoot();
        // The panel's lower left corner on the screen; the points below are offsets from it in the
        // panel's own units.
        const eng::Vec2 corner = panelOf(layer)->convertToWorldSpace({0, 0});
        const int left = int(corner.x), bottom = int(corner.y);
        EXPECT_TRUE(lit(left + 109, bottom + 394)) << topId;                // the title
        // The sum follows the layout: the list's ground starts at 16, the entry 6 above that, and
        // 30 is half of a 60 high row. The next point is the list's top edge, 16 + 66 + 290, less
        // half of a 58 high cell.
        EXPECT_TRUE(lit(left + 109, bottom + 16 + 6 + 30)) << topId;        // the own entry's ground
        EXPECT_TRUE(lit(left + 109, bottom + 16 + 66 + 290 - 29)) << topId; // the first row's ground
        // Takes this panel away so that the next kind is drawn alone.
        layer.dismiss();
    }
}

} // namespace
} // namespace hall
