// The tournament table with its loudspeaker ticker and a chat panel bound to its logic: a pushed line scrolling at
// the top, the panel's two views over the table, and a phrase touched going out as the table's quick chat.
#include <gtest/gtest.h>

#include "chat/panel/PanelBinding.h"
#include "hall/chat/ChatFakes.h"
#include "hall/tournament/view/MatchTableFixture.h"
#include "net/wire/ByteIo.h"

namespace hall::tournament::testing {
namespace {

class MatchChatViews : public MatchTableTest {
protected:
    void SetUp() override {
        MatchTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        makeTable();
        seatBoth();
        table->matchEntry();
        step(0.5f);
        mjtable::RoomConfig room;
        room.lead[0] = 1;
        top(Msg::kRoomConfig, room.write());
    }
    chat::ChatPanel& addPanel() {
        auto panel = chat::MatchChatLayer::create(
            chat::panelTableOf(
                *logic, [this](std::int32_t index) { logic->getGameMsg()->sendGameChatEmojAndMsgIndex(index); },
                [this](std::string_view text) { logic->getGameMsg()->sendVKVoiceMsg(text); }),
            store);
        table->addChild(panel, int(MatchZ::ChatLayer), int(MatchTag::ChatLayer));
        step();
        return *panel;
    }
    chat::testing::KeptStore store;
};

TEST_F(MatchChatViews, ALoudspeakerLineScrollsAtTheTopOfTheTable) {
    auto* ticker = dynamic_cast<chat::TableSpeaker*>(table->getSpeaker());
    ASSERT_NE(ticker, nullptr);
    chat::testing::speak(*ticker, 101, "牌友小青",
                         "今晚八点比赛场开赛，冠军奖励十万金币，快来报名参加吧！不见不散哦～");
    step(chat::TableSpeaker::kTimerSeconds + chat::TableSpeaker::kScrollDelay + 1);
    shoot();
    EXPECT_TRUE(lit(int(ticker->getPositionX()) + 15, int(ticker->getPositionY()) - 14, 120)) << "the horn";
    table->clearSpeaker(false);
    EXPECT_FALSE(ticker->getChildByTag(int(chat::TableSpeaker::Tag::Bar))->isVisible());
}

TEST_F(MatchChatViews, APhraseTouchedGoesOutAsTheTablesQuickChat) {
    chat::ChatPanel& panel = addPanel();
    panel.clickMenuBack(chat::ChatPanel::Tag::PhraseTab);
    step(1);
    shoot();
    requests.clear();
    panel.sendPhrase(2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, Msg::kQuickChat);
    ASSERT_EQ(requests[0].body.size(), 49u);
    EXPECT_EQ(net::loadU32le(requests[0].body.data() + 45), 53u);
    step(1);
    store.items = chat::testing::sampleHistory(kMe, kOther, textFor("game_boy_chat_txt_2"), "你好");
    panel.clickMenuBack(chat::ChatPanel::Tag::ChatTab);
    step(1);
    shoot();
    EXPECT_EQ(panel.getOutFlag(), chat::ChatPanel::Out);
}

// A chat store that can also list a history: the table then gets its panel, once.
class ListingStore : public MatchChatDataMgr, public chat::testing::KeptStore {};

class MatchChatStore : public MatchTableTest {
protected:
    MatchChatStore() { chatStore = std::make_unique<ListingStore>(); }
};

TEST_F(MatchChatStore, AStoreThatListsAHistoryBringsThePanelOnce) {
    makeTable();
    seatBoth();
    table->matchEntry();
    eng::Node* panel = table->getChatLayer();
    ASSERT_NE(dynamic_cast<chat::MatchChatLayer*>(panel), nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), int(MatchZ::ChatLayer));
    table->matchEntry(); // the next match
    EXPECT_EQ(table->getChatLayer(), panel);
}

TEST_F(MatchChatViews, AStoreThatListsNothingBringsNoPanel) { EXPECT_EQ(table->getChatLayer(), nullptr); }

} // namespace
} // namespace hall::tournament::testing
