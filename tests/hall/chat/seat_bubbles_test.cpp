// The seat bubbles on the three mahjong tables, as a player sees them: a bubble at each seat of each table (kept as
// pictures with HALL_TEST_SHOTS), their times, the phrase spoken, the wrapping and widths of their frames, and an
// emoji tag that names no face.
#include <gtest/gtest.h>

#include <eng/sprite/Scale9Sprite.h>
#include <eng/text/Label.h>

#include "app/data/UserData.h"
#include "chat/MahjongChatStores.h"
#include "chat/SeatBubbles.h"
#include "hall/mahjong/view/TableFixture.h"
#include "hall/sichuan/view/SichuanTableFixture.h"
#include "hall/tournament/view/MatchTableFixture.h"
#include "mahjong/view/seats/MJGameUser.h"
#include "mahjong/view/seats/MJGameUserManage.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "tournament/view/seats/MatchUser.h"
#include "tournament/view/seats/MatchUserManage.h"

namespace hall::chat {
namespace {

ChatItem said(ChatKind type, int chair, std::string content, int index = 0, bool female = false) {
    return ChatItem{.type = type,
                    .chairId = chair,
                    .gender = female,
                    .chatIndex = index,
                    .name = "对家",
                    .content = std::move(content)};
}

// The frame a bubble drew, wherever it lies among its pieces.
const eng::Scale9Sprite* bubbleFrame(const eng::Node* node) {
    // Searches depth first and takes the first frame met, the node itself included. A null node or
    // a tree without a frame gives null, so the tests assert on the result before they use it.
    if (!node) return nullptr;
    if (const auto* frame = dynamic_cast<const eng::Scale9Sprite*>(node)) return frame;
    for (const eng::Node* child : node->getChildren())
        if (const eng::Scale9Sprite* frame = bubbleFrame(child)) return frame;
    return nullptr;
}

// The holder's bubble ends by itself after `seconds`, not before.
void expectEndsAfter(BubbleHolder& holder, float seconds, const std::function<void(float)>& step) {
    // Looks on both sides of the end: for 5.4 s the bubble must still run at 5.2 s and be over at
    // 5.6 s. The margin of 0.2 s leaves room for the length of a frame.
    bool ended = false;
    holder.show(said(ChatKind::Text, 0, "x"), [&ended] { ended = true; });
    step(seconds - 0.2f);
    EXPECT_FALSE(ended);
    step(0.4f);
    EXPECT_TRUE(ended);
}

// --- the two-player table ---

class TwoPlayerBubbles : public mahjong::testing::OfflineTableFixture {
protected:
    void SetUp() override {
        OfflineTableFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // An online table has its holder; the offline one built here is given it the same way.
        GameData::getInstance()->setOffLine(false);
        // The flag lives in the shared UserData, so TearDown sets it back to true for the tests
        // that follow.
        UserData::getInstance()->setisCheck(false);
        table_->initChatPop();
        // The online setting is needed just while the holder is made. The table goes on offline,
        // since the opponent to be seated below is the computer.
        GameData::getInstance()->setOffLine(true);
        pop_ = table_->getChatPop();
        ASSERT_NE(pop_, nullptr);
        table_->loadingDismiss();
        step(3); // the computer opponent sits down
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played_.push_back(name); });
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        UserData::getInstance()->setisCheck(true);
        OfflineTableFixture::TearDown();
    }
    // Turns a view back into a chair by trying both chairs, because the logic maps the other way.
    // -1 means that no chair has that view.
    int chairOf(int view) const {
        for (int chair = 0; chair < 2; ++chair)
            if (table_->getGameLogic()->getViewIdByChairId(chair) == view) return chair;
        return -1;
    }
    MJChatPop* pop_ = nullptr;
    std::vector<std::string> played_;
};

TEST_F(TwoPlayerBubbles, ATextStandsAboveMyHeadAndBelowTheOpponents) {
    for (int view : {0, 1}) {
        pop_->show(said(ChatKind::Text, chairOf(view), "快点出牌吧，我等得花儿都谢了。"), [] {});
        step(0.1f);
        shoot();
        const eng::Scale9Sprite* frame = bubbleFrame(pop_->getBubble());
        ASSERT_NE(frame, nullptr) << view;
        const eng::Vec2 head = table_->getMJGameUserManage()->getUserByViewID(view)->getHeadMiddlePos();
        const eng::Rect box = frame->getBoundingBox();
        // My frame has its lower left corner at the head's x and 20 above it; the opponent's has
        // its upper right corner at the head's x and 20 below. Both grow away from the head,
        // whatever the length of the text.
        if (view == 0) {
            EXPECT_FLOAT_EQ(box.origin.y, head.y + 20);
            EXPECT_FLOAT_EQ(box.origin.x, head.x);
        } else {
            EXPECT_FLOAT_EQ(box.origin.y + box.size.height, head.y - 20);
            EXPECT_FLOAT_EQ(box.origin.x + box.size.width, head.x);
        }
        pop_->clear();
    }
}

TEST_F(TwoPlayerBubbles, AnEmojiBouncesAtTheHeadAndAnUnknownTagDrawsNothing) {
    pop_->show(said(ChatKind::Emoji, chairOf(1), "/korsa_emoji:07"), [] {});
    step(0.1f);
    shoot();
    ASSERT_NE(pop_->getBubble(), nullptr);
    EXPECT_EQ(pop_->getBubble()->getChildrenCount(), 1u);
    pop_->clear();
    // Three ways to name no face: a number without one, something that is not a number, and a text
    // without the tag's beginning. The bubble is still made, with no children, and its callback
    // still comes.
    for (const char* tag : {"/korsa_emoji:24", "/korsa_emoji:../x", "no tag"}) {
        bool ended = false;
        pop_->show(said(ChatKind::Emoji, chairOf(1), tag), [&ended] { ended = true; });
        EXPECT_EQ(pop_->getBubble()->getChildrenCount(), 0u) << tag;
        // The two steps bracket the emoji's 2.2 s: not over at 2.0, over at 2.4.
        step(2.0f); // still keeps an emoji's time, so the queue moves on at the emoji's pace
        EXPECT_FALSE(ended) << tag;
        step(0.4f);
        EXPECT_TRUE(ended) << tag;
    }
}

TEST_F(TwoPlayerBubbles, BubblesKeepTheirTimesAndTheStoreShowsTheNextAtOnce) {
    bool ended = false;
    pop_->show(said(ChatKind::Emoji, chairOf(0), "/korsa_emoji:03"), [&ended] { ended = true; });
    step(2.0f);
    EXPECT_FALSE(ended);
    step(0.4f);
    EXPECT_TRUE(ended);
    // A text stays longer than an emoji, 5.4 s against 2.2 s.
    expectEndsAfter(*pop_, 5.4f, [this](float s) { step(s); });
    // A seat with no view draws nothing but keeps the time.
    eng::RefPtr<MJChatPop> unseated = MJChatPop::create();
    // This holder is told that no chair has a view, so it never gets as far as asking where a head
    // is.
    unseated->setSeats({.view = [](int) { return -1; }});
    scene_->addChild(unseated);
    ended = false;
    unseated->show(said(ChatKind::Text, 1, "无座"), [&ended] { ended = true; });
    EXPECT_EQ(unseated->getBubble()->getChildrenCount(), 0u);
    // The text's 5.4 s have passed by now. The emoji below gets its own shorter time, so the kind
    // sets the time even when nothing is drawn.
    step(5.6f);
    EXPECT_TRUE(ended);
    ended = false;
    unseated->show(said(ChatKind::Emoji, 1, "/korsa_emoji:03"), [&ended] { ended = true; });
    EXPECT_EQ(unseated->getBubble()->getChildrenCount(), 0u);
    step(2.4f);
    EXPECT_TRUE(ended) << "an unseated emoji keeps the emoji's 2.2 s";
    unseated->removeFromParent();
}

TEST_F(TwoPlayerBubbles, APhraseIsSpokenInTheSendersVoice) {
    pop_->show(said(ChatKind::Text, chairOf(1), "和你打牌真开心。", 55, true), [] {});
    ASSERT_FALSE(played_.empty());
    // The name of the sound is not pinned down: it must contain a digit of the index 55, and for
    // the same index it must differ between a female and a male sender.
    EXPECT_NE(played_.back().find('5'), std::string::npos) << played_.back();
    const std::string girl = played_.back();
    pop_->clear();
    pop_->show(said(ChatKind::Text, chairOf(1), "和你合作真是太愉快了。", 55, false), [] {});
    EXPECT_NE(played_.back(), girl);
}

TEST_F(TwoPlayerBubbles, ALongTextWrapsAndAShortOneGetsTheLeastFrame) {
    // Thirty wide characters are far more than one line holds, and there are no spaces at which to
    // break them.
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "长";
    pop_->show(said(ChatKind::Text, chairOf(1), wide), [] {});
    const eng::Scale9Sprite* frame = bubbleFrame(pop_->getBubble());
    ASSERT_NE(frame, nullptr);
    // The frame adds 16 to the width of the text at most. The height must exceed two lines of the
    // font plus 28, which a text on one or two tight lines would not reach.
    EXPECT_LE(frame->getContentSize().width, MJChatAction::kWrapWidth + 16);
    EXPECT_GT(frame->getContentSize().height, 2 * MJChatAction::kFontSize + 28);
    pop_->clear();
    pop_->show(said(ChatKind::Text, chairOf(1), "好"), [] {});
    // The frame is looked up again because clear() ended the first bubble and the old pointer
    // belongs to it.
    frame = bubbleFrame(pop_->getBubble());
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getContentSize().width, MJChatAction::kLeastWidth);
}

// --- the tournament table ---

class TournamentBubbles : public tournament::testing::MatchTableTest {};

TEST_F(TournamentBubbles, TheHolderComesWithTheRoomAndShowsAtBothSeats) {
    makeTable();
    seatBoth();
    table->matchEntry();
    table->initRoomInfo(); // the holder comes once
    step(1);
    MatchChatPop* pop = table->getChatPop();
    ASSERT_NE(pop, nullptr);
    // The test has a store of its own and binds it to the table's holder, so a message takes the
    // whole way from the store to the drawn bubble. The holder is asked for through a callback,
    // which gives null once the table is gone.
    MatchChatDataMgr store;
    store.bind({.sender =
                    [](int) {
                        return std::optional{ChatSender{"南山竹", false, 1, 3}};
                    },
                .holder = [this]() -> BubbleShow* { return table ? table->getChatPop() : nullptr; }});
    for (int chair : {0, 1}) {
        // The sender's id is the same for both messages; the chair alone decides at which seat the
        // bubble stands.
        store.setUserCommonChat({.userId = tournament::testing::kOther, .chair = chair, .index = 52});
        step(0.1f);
        shoot();
        const int view = logic->getViewIdByChairId(chair);
        const eng::Scale9Sprite* frame = bubbleFrame(pop->getBubble());
        ASSERT_NE(frame, nullptr) << chair;
        const eng::Vec2 head = table->getUserManage()->getUserByViewID(view)->getHeadMiddlePos();
        const eng::Rect box = frame->getBoundingBox();
        // In view 0 the frame's lower edge lies 20 above the head, in the other its upper edge
        // lies 20 below.
        EXPECT_FLOAT_EQ(view == 0 ? box.origin.y : box.origin.y + box.size.height, head.y + (view == 0 ? 20 : -20));
        // With the 0.1 s before it this outlasts the bubble. The store must be idle again, or the
        // second chair's message would wait in the queue and its frame would not be there to
        // measure.
        step(5.5f);
        EXPECT_FALSE(store.getDeskChatOn());
    }
}

// --- the Sichuan table ---

class SichuanBubbles : public sichuan::testing::SichuanLoadedTable {
protected:
    static constexpr std::int32_t kMe = 7001;
    void SetUp() override {
        // The flag is read when the holder is made, so it must be set before the base builds the
        // table; with true the boxes would be invisible. My id is set early as well, so that the
        // record carrying it is taken as mine.
        UserData::getInstance()->setisCheck(false);
        UserData::getInstance()->setId(kMe);
        SichuanLoadedTable::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const char* names[] = {"东风客", "南山竹", "西子湖", "北海"};
        for (int chair : {2, 0, 1, 3}) { // I first, so that the others find their views
            sichuan::MSG_GC_XLCHUserBaseInfo record;
            // Chair 2 is mine. The others get 9000, 9001 and 9003, none of which can be taken for
            // 7001.
            record.userId = chair == 2 ? kMe : 9000 + chair;
            record.chair = chair;
            record.nickname = names[chair];
            record.faceId = chair % 3;
            record.status = mjtable::USER_STATUS::Seated;
            // The record goes in as bytes through the table's own message path, and the logic
            // learns the chair from it. The view can be asked for after that, and a chair without
            // one is not seated.
            logic_->getGameMsg()->dispatch(sichuan::Msg::kUserEnterDesk, record.write());
            // The seats as the player sees them once the table has seated everyone.
            if (const std::optional<int> view = logic_->getViewIdByChairId(chair))
                table_->getXLCHGameUserManage()->playerEntry(*view, record);
        }
        step(0.5f);
    }
    void TearDown() override {
        SichuanLoadedTable::TearDown();
        UserData::getInstance()->setisCheck(true);
    }
    // The same search as at the two-player table, over four chairs.
    int chairOf(int view) const {
        for (int chair = 0; chair < 4; ++chair)
            if (logic_->getViewIdByChairId(chair) == view) return chair;
        return -1;
    }
};

TEST_F(SichuanBubbles, EachSeatHasItsBoxAndAVoiceBoxItsMark) {
    XLCHChatPop* pop = table_->getChatPop();
    ASSERT_NE(pop, nullptr);
    const eng::Size screen = director().getVisibleSize();
    const struct {
        int view;
        eng::Vec2 corner; // of the box, by its anchor
        eng::Vec2 anchor;
    } seats[] = {{0, {5, screen.height / 2 - 82}, {0, 0}},
                 {1, {screen.width - 5, screen.height / 2 + 105}, {1, 0}},
                 {2, {246, screen.height / 2 + 190}, {0, 0.5f}},
                 {3, {5, screen.height / 2 + 108}, {0, 0}}};
    for (const auto& seat : seats) {
        // The view 2 box is a voice message, which has one child more in its frame than a text
        // has: its mark.
        const ChatKind type = seat.view == 2 ? ChatKind::Voice : ChatKind::Text;
        pop->show(said(type, chairOf(seat.view), "血战到底，哪个怕哪个！", 55), [] {});
        step(0.1f);
        shoot();
        const eng::Scale9Sprite* frame = bubbleFrame(pop->getBubble());
        ASSERT_NE(frame, nullptr) << seat.view;
        EXPECT_EQ(frame->getPosition(), seat.corner) << seat.view;
        EXPECT_EQ(frame->getAnchorPoint(), seat.anchor) << seat.view;
        EXPECT_EQ(frame->getChildrenCount(), type == ChatKind::Voice ? 2u : 1u) << seat.view;
        pop->clear();
    }
}

TEST_F(SichuanBubbles, BoxWidthsAreBoundedAndTheQueueDrainsEveryFivePointSevenSeconds) {
    XLCHChatPop* pop = table_->getChatPop();
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "长";
    pop->show(said(ChatKind::Text, chairOf(0), wide), [] {});
    EXPECT_FLOAT_EQ(bubbleFrame(pop->getBubble())->getContentSize().width, XLCHChatPop::kWidest + 16);
    // Shown without a clear() in between: the new bubble takes the place of the wide one, and the
    // lookup below must find the new frame.
    pop->show(said(ChatKind::Text, chairOf(0), "嗯"), [] {});
    // The text's width is held between the two limits, and the frame adds 16 to it, so a single
    // character still gets the narrowest box.
    EXPECT_FLOAT_EQ(bubbleFrame(pop->getBubble())->getContentSize().width, XLCHChatPop::kNarrowest + 16);
    pop->clear();
    expectEndsAfter(*pop, XLCHChatPop::kShown, [this](float s) { step(s); });
}

TEST_F(SichuanBubbles, InTheRestrictedModeTheBoxesAreUnseenButStillPaced) {
    XLCHChatDataMgr store;
    store.bind({.sender =
                    [](int) {
                        return std::optional{ChatSender{"对家", true, 1, 0}};
                    },
                .holder = [this]() -> BubbleShow* { return table_->getChatPop(); }});
    UserData::getInstance()->setisCheck(true);
    // A holder settles its visibility when it is made, so the old one goes and a new one is built
    // after the flag has changed.
    table_->getChatPop()->removeFromParent();
    table_->initChatPop();
    EXPECT_FALSE(table_->getChatPop()->isVisible());
    // The first message is shown at once, which leaves two of the three waiting. Being invisible
    // does not let them through any faster.
    for (int i = 0; i < 3; ++i) store.setUserCommonChat({.userId = 9, .chair = chairOf(1), .index = 51 + i});
    EXPECT_EQ(store.waitingBubbles(), 2u);
    // Just over the 5.7 s of one box, so each step ends one and starts the next.
    step(5.8f);
    EXPECT_EQ(store.waitingBubbles(), 1u);
    step(5.8f);
    EXPECT_EQ(store.waitingBubbles(), 0u);
    // After 11.6 s the queue is empty, but the third box runs until about 17.1 s, so the store
    // still counts as showing.
    EXPECT_TRUE(store.getDeskChatOn());
}

} // namespace
} // namespace hall::chat
