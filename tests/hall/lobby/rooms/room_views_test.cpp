// The room grid and the room-level pages as nodes: which buttons show, when they start to answer, what a level card
// carries and how an entry gold reads.
#include "../../dialogs/DialogFixture.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "lobby/rooms/LobbyRoomLayer.h"
#include "lobby/rooms/LobbySubRooms.h"
#include "lobby/rooms/RoomScrollView.h"
#include "lobby/root/LobbyLayer.h"

#include <eng/text/BitmapLabel.h>

namespace hall {
namespace {

class RoomViewsTest : public testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        GameData::desInstance();
        UserData::desInstance();
        // The mode is static and the level pages change it, so it would carry over from one test
        // to the next.
        LobbyLayer::mEntryLobbyMode = kEntryRoomGrid;
    }
    void TearDown() override {
        // The records live in singletons. They are dropped here as well as in SetUp, so that no
        // icon, level or restricted flag reaches another test.
        GameData::desInstance();
        UserData::desInstance();
        DialogTest::TearDown();
    }
    static void addIcon(int sort, int id, bool open = true, bool hot = false) {
        auto icon = std::make_unique<GameRoomIcon>();
        icon->setRoomSort(sort);
        icon->setRoomId(id);
        icon->setRoomIsOpen(open);
        icon->setRoomIsHot(hot);
        // GameData takes over the record, so icon is empty after this call.
        GameData::getInstance()->pushIconItem(std::move(icon));
    }
    static void addLevel(int gameId, int eg, int beilv, int qhf) {
        eng::RefPtr<NormalRoomInfo> room(new NormalRoomInfo(), eng::adopt);
        room->setGameId(gameId);
        room->setEg(eg);
        room->setBeilv(beilv);
        room->setQhf(qhf);
        GameData::getInstance()->addNormalRoom(room.get());
    }
    // Icons and the restricted flag have to be set before this call, because initRoomView lays out
    // the buttons from them.
    eng::RefPtr<LobbyRoomLayer> grid() {
        auto layer = LobbyRoomLayer::create();
        layer->initRoomView();
        scene_->addChild(layer);
        return layer;
    }
    // The numbers laid on a level card, bottom row first.
    static std::vector<std::string> numbersOn(eng::Node& card) {
        std::vector<std::pair<float, std::string>> rows;
        // Direct children of the card that are not bitmap labels are passed over, so pictures on
        // the card do not disturb the list.
        for (const auto& child : card.getChildren())
            if (auto* label = dynamic_cast<eng::BitmapLabel*>(child.get()))
                rows.emplace_back(label->getPositionY(), label->getText());
        // Sorting is by falling y, so the label with the greatest y comes first. For a level card
        // that gives the entry gold, then beilv, then qhf.
        std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first > b.first; });
        std::vector<std::string> out;
        out.reserve(rows.size());
        for (const auto& row : rows) out.push_back(row.second);
        return out;
    }
};

TEST_F(RoomViewsTest, RestrictedModeShowsOnlyTheTwoPlayerButton) {
    for (auto [sort, id] : {std::pair{1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 3}}) addIcon(sort, id);
    // Both modes run over the same records, so the flag alone accounts for the difference.
    for (bool restricted : {true, false}) {
        UserData::getInstance()->setisCheck(restricted);
        auto layer = grid();
        // Grid id 3 is the recommended button, which the sort 5 icon brings in. The other four are
        // the main slots.
        for (int id : {1, 2, 3, 4, 6}) {
            const bool expected = !restricted || id == kGridMahjongLevels;
            EXPECT_EQ(layer->buttonOf(id)->isVisible(), expected) << "grid id " << id << " restricted " << restricted;
        }
        // The old grid has to leave the scene before the next round adds its own.
        layer->removeFromParent();
    }
}

TEST_F(RoomViewsTest, ButtonsAnswerOnlyAfterAFirstTenthOfASecond) {
    auto layer = grid();
    EXPECT_FALSE(layer->getEnableIn());
    // The two steps fall on either side of the tenth of a second: 0.05 s in all is too early, 0.15
    // s is enough. The exact limit is not tested.
    step(0.05f);
    EXPECT_FALSE(layer->getEnableIn());
    step(0.1f);
    EXPECT_TRUE(layer->getEnableIn());
}

TEST_F(RoomViewsTest, AShutRoomIsDisabledAndAHotOneTagged) {
    addIcon(1, 1, true, true);
    addIcon(2, 2, false);
    addIcon(3, 4);
    addIcon(4, 6);
    UserData::getInstance()->setisCheck(false);
    auto layer = grid();
    EXPECT_FALSE(layer->buttonOf(kGridTournament)->isEnabled());
    EXPECT_TRUE(layer->buttonOf(kGridMahjongLevels)->isEnabled());
    // Hot: the tag and three sparkles on top of the button.
    int badges = 0;
    // Each comparison adds 1 for a child at the badge height, so one tag and three sparkles make
    // 4. Other children of the button add 0.
    for (const auto& child : layer->buttonOf(kGridMahjongLevels)->getChildren())
        badges += child->getLocalZOrder() == LobbyRoomLayer::kZBadge;
    EXPECT_EQ(badges, 4);
    // The main slots stand in the server's order: sort 1 on top.
    EXPECT_GT(layer->buttonOf(1)->getPositionY(), layer->buttonOf(2)->getPositionY());
    EXPECT_GT(layer->buttonOf(2)->getPositionY(), layer->buttonOf(4)->getPositionY());
    EXPECT_GT(layer->buttonOf(4)->getPositionY(), layer->buttonOf(6)->getPositionY());
}

TEST(RoomGoldText, WholeAmountsUpToTenThousandThenWan) {
    // 10000 is still written in full and 10001 is the first amount in wan. The rest is cut off,
    // not rounded: 25000 / 10000 gives "2w".
    const std::pair<int, const char*> cases[] = {{0, "0"},      {9999, "9999"}, {10000, "10000"},
                                                 {10001, "1w"}, {25000, "2w"},  {1230000, "123w"}};
    for (auto [gold, text] : cases) EXPECT_EQ(roomGoldText(gold), text) << gold;
}

TEST_F(RoomViewsTest, TwoPlayerPageShowsTwoLevelsWithTheirNumbers) {
    addLevel(40, 1000, 100, 2);
    addLevel(41, 25000, 300, 5);
    auto page = LobbySubSRoom::create();
    scene_->addChild(page);
    // Opening the page is what moves the lobby mode away from the room grid set in SetUp.
    EXPECT_EQ(LobbyLayer::mEntryLobbyMode, kEntryMahjongLevels);
    EXPECT_TRUE(page->levelButton(0)->isVisible());
    EXPECT_TRUE(page->levelButton(1)->isVisible());
    // Two levels were added, so the third button has no record and stays hidden.
    EXPECT_FALSE(page->levelButton(2)->isVisible());
    EXPECT_EQ(numbersOn(*page->levelButton(0)), (std::vector<std::string>{"1000", "100", "2"}));
    EXPECT_EQ(numbersOn(*page->levelButton(1)), (std::vector<std::string>{"2w", "300", "5"}));
    EXPECT_TRUE(numbersOn(*page->levelButton(2)).empty()); // no record, no numbers
}

TEST_F(RoomViewsTest, EntertainmentPageMarksItsGamesFromTheGridRecords) {
    // The page's buttons 0, 1 and 2 stand for the banker, wheel and dice games. They are given a
    // shut record, a hot one and a hidden one in turn.
    addIcon(0, kGridBanker, false);
    addIcon(0, kGridWheel, true, true);
    // The no-show list outranks the record: the dice game is open, yet its button is hidden.
    GameData::getInstance()->addNoshowGameID(kGridDice);
    addIcon(0, kGridDice);
    auto page = LobbySubYRoom::create();
    scene_->addChild(page);
    EXPECT_EQ(LobbyLayer::mEntryLobbyMode, kEntryEntertainment);
    EXPECT_FALSE(page->levelButton(0)->isEnabled());
    EXPECT_TRUE(page->levelButton(1)->isEnabled());
    EXPECT_NE(page->levelButton(1)->getChildByTag(kTagLevelBadge), nullptr);
    EXPECT_FALSE(page->levelButton(2)->isVisible());
}

TEST_F(RoomViewsTest, CarouselTurnsWhenACardIsDraggedFarEnough) {
    auto carousel = RoomScrollView::create();
    ASSERT_NE(carousel, nullptr);
    scene_->addChild(carousel);
    // The card pointers are kept from before the drags, so the checks can follow a card as it
    // changes slots.
    eng::Node* middle = carousel->cardAt(1);
    eng::Node* right = carousel->cardAt(2);
    // Touches are given in world coordinates, so the middle slot's position has to be converted
    // first.
    const eng::Vec2 start = carousel->convertToWorldSpace(carousel->slotPosition(1));
    auto drag = [&](float dx) {
        events().touchesBegan(1, start);
        events().touchesMoved(1, start + eng::Vec2(dx / 2, 0));
        events().touchesMoved(1, start + eng::Vec2(dx, 0));
        events().touchesEnded(1, start + eng::Vec2(dx, 0));
        // Half a second lets the cards come to rest before their slots and positions are compared.
        step(0.5f);
    };
    drag(-15); // not far enough: back into the slots
    EXPECT_EQ(carousel->cardAt(1), middle);
    EXPECT_EQ(middle->getPosition(), carousel->slotPosition(1));
    // Dragging left moves the cards one slot down: the card from slot 2 goes to slot 1 and the one
    // from slot 1 to slot 0.
    drag(-60); // the right card comes to the middle
    EXPECT_EQ(carousel->cardAt(1), right);
    EXPECT_EQ(carousel->cardAt(0), middle);
    EXPECT_EQ(right->getScale(), 1.0f);
    step(0.3f); // at rest the light plays over the middle card
    EXPECT_NE(carousel->getContainer()->getChildByTag(RoomScrollView::kTagLight), nullptr);
}

// The grid and the two-player page as the player sees them over the lobby (HALL_TEST_SHOTS keeps the pictures).
TEST_F(RoomViewsTest, GridAndTwoPlayerPageAreDrawn) {
    // Game 1 is the hot one, so its button carries a badge that the pixel check below has to keep
    // clear of.
    for (auto [sort, id] : {std::pair{1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 5}}) addIcon(sort, id, true, id == 1);
    addLevel(40, 1000, 100, 2);
    addLevel(41, 25000, 300, 5);
    UserData::getInstance()->setisCheck(false);
    addLobbyGround();
    auto layer = grid();
    // Position and opacity are set by hand so that the picture shows the whole grid at full
    // strength.
    layer->setPosition(0, 0);
    layer->setOpacity(255);
    step(1);
    shoot();
    // The gold name, left of the corner where a badge may hang: some of its row is lit.
    bool named = false;
    // The search tries up to 33 points, from x 96 to 160 in steps of 2 on the button's own row y
    // 44, and stops at the first lit one. A single fixed point could fall between two strokes of
    // the name.
    for (float x = 96; x <= 160 && !named; x += 2) {
        const eng::Vec2 at = layer->buttonOf(1)->convertToWorldSpace({x, 44});
        named = lit(int(at.x), int(at.y));
    }
    EXPECT_TRUE(named);
    // The grid has to go first, or its pixels could pass for those of the level card checked
    // below.
    layer->removeFromParent();
    scene_->addChild(LobbySubSRoom::create());
    step(1);
    shoot();
    EXPECT_TRUE(lit(176, 205)); // the first level card
}

} // namespace
} // namespace hall
