// The red-packet overlay on the built two-player table: an event heard while the table's loading cover is up only
// fills the store; once the cover is gone the event opens the overlay over the table as a pop-up, the counts,
// answers and final list reach it, and the back key takes it away with the other pop-ups. A grab goes under the
// room's game id.
#include "chat/redpacket/RedPacketLayer.h"
#include "hall/chat/redpacket/RedPacketBytes.h"
#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/logic/MJGameMsg.h"

namespace hall::mahjong::testing {
namespace {

using namespace hall::chat::testing;
using chat::RedPacketLayer;

class RedPacketOnTheTable : public OfflineTableFixture {
protected:
    void hear(std::uint32_t channel, std::uint32_t id, const RecordBytes& payload) {
        table_->getGameLogic()->getGameMsg()->receive(channel, id, payload.span());
    }
    chat::RedPacketStore& store() { return *table_->getGameLogic()->getMJChatDataMgr().redPacketStore(); }
};

TEST_F(RedPacketOnTheTable, AnEventOpensThePopUpUnlessTheTableIsLoading) {
    table_->displayLoading();
    hear(kEventChannel, kEventId, eventStart(4, 500000, 700));
    EXPECT_EQ(table_->getQHBLayer(), nullptr);
    EXPECT_EQ(store().getHBTag(), 4);
    EXPECT_EQ(store().getSendQHBTime(), 700);

    table_->loadingDismiss();
    hear(kEventChannel, kEventId, eventStart(1, 500000, 500));
    RedPacketLayer* overlay = table_->getQHBLayer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getTag(), static_cast<int>(TableTag::RedPacket));
    EXPECT_EQ(overlay->getLocalZOrder(), 36);
    EXPECT_TRUE(table_->popups().contains(static_cast<int>(TableTag::RedPacket)));
    EXPECT_EQ(overlay->phase(), RedPacketLayer::Phase::Running);
    step(2.4f);

    hear(kEventChannel, kEventId, eventCounts(100001, 3));
    EXPECT_EQ(store().getQHBPeople(), 3);
    hear(kAnswerChannel, kAnswerId, grabAnswer(0, 1, 300));
    EXPECT_EQ(overlay->phase(), RedPacketLayer::Phase::ShowingWin);
    EXPECT_TRUE(store().getReceivedItems().empty());
    hear(kAnswerChannel, kAnswerId, finalList(300, 0));
    EXPECT_EQ(overlay->phase(), RedPacketLayer::Phase::Finished);
    EXPECT_EQ(store().getTotalUserGold(), 300);
    // A second event reuses the open overlay.
    hear(kEventChannel, kEventId, eventStart(1, 500000, 500));
    EXPECT_EQ(table_->getQHBLayer(), overlay);
    EXPECT_EQ(overlay->phase(), RedPacketLayer::Phase::Running);

    table_->onKeyReleased(eng::KeyCode::Back);
    step();
    EXPECT_EQ(table_->getQHBLayer(), nullptr);
    EXPECT_FALSE(table_->popups().contains(static_cast<int>(TableTag::RedPacket)));
}

using RedPacketGrab = TableFixture;

TEST_F(RedPacketGrab, GoesUnderTheRoomsGameId) {
    GameData::getInstance()->setCurRoomGameId(41);
    logic_->getGameMsg()->reqQHBMsg();
    EXPECT_EQ(sent_, std::vector<std::uint32_t>{41});
}

} // namespace
} // namespace hall::mahjong::testing
