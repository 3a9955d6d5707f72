// The Sichuan desk on the whole table: the room's God-of-Wealth flag, the menu flag and the tier list bring up the
// draw button and the meter of the room's level; the draw opens on that level's tier to pick by itself, hears its
// answer and closes off the pop-up stack; the hand task and its done marks reach the banner.
#include <gtest/gtest.h>

#include <eng/text/AtlasLabel.h>

#include "app/data/GameData.h"
#include "app/data/RoomInfo.h"
#include "app/data/UserData.h"
#include "hall/sichuan/view/SichuanTableFixture.h"
#include "rewards/wealth/WealthDrawLayer.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/view/info/XLCHGameTask.h"
#include "sichuan/view/seats/XLCHDeskMenu.h"
#include "sichuan/view/seats/XLCHDeskMenuTis.h"

namespace hall::sichuan {
namespace {

// The room registered in SetUp, the login message and the current-room setting all carry this id,
// so they name the same room, the one of level 2.
constexpr int kRoomGameId = 7702;

class SichuanDeskTable : public testing::SichuanLoadedTable {
protected:
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // tested here before the rest goes on. The display flag sits in a singleton and is set
    // explicitly, since an earlier test may have left it on.
    void SetUp() override {
        SichuanLoadedTable::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        UserData::getInstance()->setisCheck(false);
        eng::RefPtr<HlchRoomInfo> room(new HlchRoomInfo(), eng::adopt);
        room->setGameId(kRoomGameId);
        room->setLevel(2);
        GameData::getInstance()->addXLCHRoom(room.get());
    }
    void top(std::uint32_t id, const net::Bytes& payload) { logic_->getGameMsg()->dispatch(id, payload); }
    // The tier list travels as plain JSON text, so its bytes are the payload as they stand.
    void list(const std::string& text) { top(Msg::kWealthList, net::Bytes(text.begin(), text.end())); }
};

TEST_F(SichuanDeskTable, TheRoomsFlagBringsUpTheDrawButtonAndTheMeterOfItsLevel) {
    top(Msg::kLoginFinished, LoginFinished{kRoomGameId}.write());
    top(Msg::kRoomConfig, RoomConfig{.inWealthDraw = true}.write());
    // Tier 1 is full at 5 of 5 while tier 2 stands at 3 of 7, so a meter reading the wrong tier
    // would show. 3 * 100 / 7 is 42.86, expected cut down to 42.
    const std::string tiers = R"({"type":[1,2],"limit":{"1":5,"2":7},"value":{"1":5,"2":3},"item":{"1":[],"2":[]}})";
    list(tiers);
    eng::MenuItem* button = table_->getXLCHDeskMenu()->getItem(XLCHDeskMenu::kWealth);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible()) << "a new player's menu flag holds the button";
    top(Msg::kNewPlayerFlag, NewPlayerFlag{0}.write());
    // The list goes out a second time after the flag, and the button is checked only after both
    // messages.
    list(tiers);
    EXPECT_TRUE(button->isVisible() && button->isEnabled());
    auto* percent = table_->getDeskMenuTis()->getChildByTag<eng::AtlasLabel>(table::WealthMeter::Tag::Percent);
    ASSERT_NE(percent, nullptr);
    EXPECT_TRUE(percent->isVisible());
    EXPECT_EQ(percent->getText(), "42:") << "3 of the second tier's 7";
    step(0.5f);
    shoot();
}

TEST_F(SichuanDeskTable, TheDrawOpensOnTheRoomsTierPicksByItselfAndHearsItsAnswer) {
    GameData::getInstance()->setCurXLCHRoomGameId(kRoomGameId);
    // Both tiers are full, so picking tier 2 has to come from the room's level and not from its
    // being the only one ready.
    list(R"({"type":[1,2],"limit":{"1":5,"2":7},"value":{"1":5,"2":7},"item":{"1":[],"2":[]}})");
    table_->displayBCSLayer();
    table_->displayBCSLayer();
    auto* draw = dynamic_cast<rewards::BCSLayer*>(table_->getChildByTag(static_cast<int>(TableTag::WealthDraw)));
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->getLocalZOrder(), static_cast<int>(TableZ::WealthDraw));
    EXPECT_EQ(draw->currentTier(), 2);
    EXPECT_TRUE(draw->state().autoPick);
    std::size_t draws = 0;
    // Counted by type over all children, because a lookup by tag returns a single node and would
    // hide a second draw.
    for (const auto& child : table_->getChildren()) draws += dynamic_cast<rewards::BCSLayer*>(child.get()) != nullptr;
    EXPECT_EQ(draws, 1u) << "an open draw is not opened twice";
    // One answer has to arrive in two places: the open draw's own flags and the result kept by the
    // logic.
    top(Msg::kWealthDrawDone, WealthDrawDone{5}.write());
    EXPECT_TRUE(draw->getBCSInfoOK());
    EXPECT_TRUE(draw->getBCSResult());
    EXPECT_EQ(logic_->getBCSResult().rewardID, 5);
    step(0.3f);
    shoot();
    table_->closeBCSLayer();
    EXPECT_EQ(table_->getChildByTag(static_cast<int>(TableTag::WealthDraw)), nullptr);
}

TEST_F(SichuanDeskTable, TheHandTaskShowsOnTheTableAndGoesWithTheHand) {
    constexpr std::int32_t kMe = 8001;
    top(Msg::kLoginSuccess, LoginSuccess{.userId = kMe}.write());
    // My user id sits on chair 0, so chairs and views coincide, which the check on chair 2 below
    // confirms. The finish message names a chair, while the mark is placed by view.
    for (int chair = 0; chair < kSeats; ++chair) {
        MSG_GC_XLCHUserBaseInfo seat;
        seat.userId = chair == 0 ? kMe : 9100 + chair;
        seat.chair = chair;
        seat.status = USER_STATUS::Seated;
        top(Msg::kUserEnterDesk, seat.write());
    }
    top(Msg::kGame, MSG_S_TempTask{.kind = 3, .number = 2, .rewardLevel = 3}.write());
    XLCHGameTask* task = table_->getXLCHGameTask();
    ASSERT_NE(task, nullptr);
    ASSERT_NE(task->getBanner(), nullptr);
    ASSERT_EQ(logic_->getViewIdByChairId(2), 2);
    top(Msg::kGame, XLCH_MSG_SC_TaskFinish{.chair = 2}.write());
    EXPECT_EQ(task->getBanner()->getChildrenCount(), 4u) << "words, reward, level and the other seat's mark";
    step(0.2f);
    shoot();
    // Clearing the hand takes down the banner only; the task node stays on the table and is still
    // queried afterwards.
    table_->clearGamePlayData();
    EXPECT_EQ(task->getBanner(), nullptr);
}

} // namespace
} // namespace hall::sichuan
