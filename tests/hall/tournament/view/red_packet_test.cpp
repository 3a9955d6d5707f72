// The tournament table has no red packets: an event on the side channel opens nothing over it.
#include "chat/redpacket/RedPacketLayer.h"
#include "hall/chat/redpacket/RedPacketBytes.h"
#include "hall/tournament/view/MatchTableFixture.h"
#include "tournament/view/MatchTableTags.h"

namespace hall::tournament::testing {
namespace {

using namespace hall::chat::testing;

TEST_F(MatchTableTest, ARedPacketEventOpensNothing) {
    makeTable();
    logic->getGameMsg()->receive(kEventChannel, kEventId, eventStart(1, 500000, 500).span());
    step();
    EXPECT_EQ(table->getQHBLayer(), nullptr);
    EXPECT_EQ(table->getChildByTag(static_cast<int>(MatchTag::RedPacket)), nullptr);
    EXPECT_TRUE(table->popups().empty());
}

} // namespace
} // namespace hall::tournament::testing
