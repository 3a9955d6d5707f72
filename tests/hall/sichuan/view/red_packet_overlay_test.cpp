// The red-packet overlay on the built Sichuan table: nothing opens while the Sichuan loading cover is up, and the
// overlay, once opened, sits above the table's chat panel and seat bubbles under its own tag. A grab goes under the
// Sichuan room's game id.
#include "chat/redpacket/RedPacketLayer.h"
#include "hall/chat/redpacket/RedPacketBytes.h"
#include "hall/sichuan/view/SichuanTableFixture.h"
#include "hall/sichuan/view/SichuanViewFixture.h"
#include "sichuan/view/XLCHTableTags.h"

namespace hall::sichuan {
namespace {

using namespace hall::chat::testing;

class SichuanRedPackets : public testing::SichuanLoadedTable {
protected:
    void hear(const RecordBytes& payload) { logic_->getGameMsg()->receive(kEventChannel, kEventId, payload.span()); }
};

TEST_F(SichuanRedPackets, TheOverlayWaitsForTheLoadingCoverAndSitsAboveTheChat) {
    table_->displayLoading();
    ASSERT_NE(table_->getChildByTag(static_cast<int>(TableTag::Loading)), nullptr);
    hear(eventStart(2, 80000, 500));
    EXPECT_EQ(table_->getQHBLayer(), nullptr);
    EXPECT_EQ(logic_->getXLCHQHBDataMgr().redPacketStore()->getTotalHBGold(), 80000);
    table_->loadingDismiss();
    hear(eventStart(2, 80000, 500));
    chat::RedPacketLayer* overlay = table_->getQHBLayer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getTag(), 38);
    EXPECT_EQ(overlay->getLocalZOrder(), 41);
    EXPECT_GT(overlay->getLocalZOrder(), 32); // the chat panel
    EXPECT_GT(overlay->getLocalZOrder(), 19); // the seat bubbles
    EXPECT_TRUE(table_->popups().contains(38));
}

using SichuanRedPacketGrab = testing::SichuanViewTest;

TEST_F(SichuanRedPacketGrab, GoesUnderTheSichuanRoomsGameId) {
    GameData::getInstance()->setCurXLCHRoomGameId(11);
    logic_->getGameMsg()->reqQHBMsg();
    EXPECT_EQ(sentOf(11), 1u);
}

} // namespace
} // namespace hall::sichuan
