// The lobby's pages that no screen opens, drawn as a player would see them if one did: the room card carousel and
// the two spare room pages (HALL_TEST_SHOTS keeps the pictures).
#include "../../dialogs/DialogFixture.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "lobby/rooms/LobbySubRooms.h"
#include "lobby/rooms/RoomScrollView.h"
#include "lobby/root/LobbyLayer.h"

namespace hall {
namespace {

class UnopenedPagesTest : public testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        LobbyLayer::mEntryLobbyMode = kEntryRoomGrid;
        addLobbyGround();
    }
    void TearDown() override {
        GameData::desInstance();
        UserData::desInstance();
        DialogTest::TearDown();
    }
};

TEST_F(UnopenedPagesTest, TheCarouselShowsThreeCardsWithTheMiddleOneInFront) {
    auto carousel = RoomScrollView::create();
    ASSERT_NE(carousel, nullptr);
    const eng::Size size = carousel->getContentSize();
    carousel->setPosition((800 - size.width) / 2, (450 - size.height) / 2);
    scene_->addChild(carousel);
    step(1);
    shoot();
    EXPECT_TRUE(lit(400, 225));                                             // the middle card
    EXPECT_TRUE(lit(int((800 - size.width) / 2 + size.width * 0.1f), 225)); // the left card
}

TEST_F(UnopenedPagesTest, EachSparePageShowsItsRowOfThreeRoomButtons) {
    for (const auto& page :
         {eng::RefPtr<eng::Layer>(LobbySubFRoom::create()), eng::RefPtr<eng::Layer>(LobbySubTRoom::create())}) {
        ASSERT_NE(page, nullptr);
        scene_->addChild(page);
        step(1);
        shoot();
        EXPECT_TRUE(lit(330, 130)); // the tiles on the middle button of the row, which stands just above y 94
        page->removeFromParent();
        step(0.1f);
    }
}

} // namespace
} // namespace hall
