// The tournament table with its loudspeaker ticker and a chat panel bound to its logic: a pushed line scrolling at
// the top, the panel's two views over the table, and a phrase touched going out as the table's quick chat.
#include <gtest/gtest.h>

#include "chat/ChatStore.h"
#include "chat/SeatBubbles.h"
#include "chat/panel/PanelBinding.h"
#include "hall/chat/ChatFakes.h"
#include "hall/tournament/view/MatchTableFixture.h"
#include "net/wire/ByteIo.h"

namespace hall::tournament::testing {
namespace {

// Both players seated and the match begun, with the table's own chat area.
class MatchChatArea : public MatchTableTest {
protected:
    void SetUp() override {
        MatchTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        makeTable();
        seatBoth();
        table->matchEntry();
    }
};

// The table's own chat seam keeps nothing here, so the panel added is the only one.
class MatchChatViews : public MatchChatArea {
protected:
    MatchChatViews() { chatStore = std::make_unique<MatchChatDataMgr>(); }
    void SetUp() override {
        MatchChatArea::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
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

// The table's own chat area: the panel comes once and lists what the store files, and the seat bubbles show it.
TEST_F(MatchChatArea, TheChatAreaBringsThePanelOnce) {
    eng::Node* panel = table->getChatLayer();
    ASSERT_NE(dynamic_cast<chat::MatchChatLayer*>(panel), nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), int(MatchZ::ChatLayer));
    table->matchEntry(); // the next match
    EXPECT_EQ(table->getChatLayer(), panel);
}

TEST_F(MatchChatArea, AnOpponentsPhraseIsListedAndShownAtTheirSeat) {
    chat::PanelChatStore* listing = logic->getChatDataMgr().panelStore();
    ASSERT_NE(listing, nullptr);
    top(Msg::kQuickChat, mjtable::QuickChat{.userId = kOther, .chair = 1, .index = 52}.write());
    const std::vector<chat::ChatRowItem> rows = listing->getRoomChatItems();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].userId, kOther);
    EXPECT_EQ(rows[0].name, "南山竹");
    EXPECT_EQ(rows[0].content, textFor("game_boy_chat_txt_2"));
    ASSERT_NE(table->getChatPop(), nullptr);
    EXPECT_TRUE(table->getChatPop()->showing());

    // The table ends: the bubble goes with it and what waited for its seats is forgotten, the history stays.
    top(Msg::kQuickChat, mjtable::QuickChat{.userId = kOther, .chair = 1, .index = 3}.write());
    chat::ChatStore* store = logic->getChatDataMgr().chatStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->waitingBubbles(), 1u);
    table->clearChatLayer();
    EXPECT_EQ(store->waitingBubbles(), 0u);
    EXPECT_EQ(listing->getRoomChatItems().size(), 2u);
}

// A table whose chat seam keeps no chat has no panel.
class MatchBareChat : public MatchTableTest {
protected:
    MatchBareChat() { chatStore = std::make_unique<MatchChatDataMgr>(); }
};

TEST_F(MatchBareChat, ASeamThatKeepsNoChatBringsNoPanel) {
    makeTable();
    seatBoth();
    table->matchEntry();
    EXPECT_EQ(table->getChatLayer(), nullptr);
    EXPECT_NE(table->getChatPop(), nullptr);
}

} // namespace
} // namespace hall::tournament::testing
