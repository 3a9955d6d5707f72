// The Sichuan table's chat panel: opened by the table's chat button in the phrase view, its tabs inside the body,
// its phrases the same for both genders, any short clip sent, bubbles fitted to their text, the empty history's
// hint, and both views drawn.
#include <gtest/gtest.h>

#include "hall/chat/ChatViewsFixture.h"

namespace hall::chat::testing {
namespace {

using Tag = ChatPanel::Tag;
using XTag = XLCHChatLayer::XTag;

class SichuanPanel : public ChatViewsTest {};

TEST_F(SichuanPanel, OpensInThePhraseViewWhoseTabThenClosesItAndTheChatTabSwitches) {
    XLCHChatLayer& p = makeSichuanPanel();
    // The root waits one body width to the left until display() brings it to x 0.
    EXPECT_FLOAT_EQ(p.root()->getPositionX(), -XLCHChatLayer::kBodySize.width) << "wholly off the screen";
    p.display();
    settle();
    EXPECT_EQ(p.getOutFlag(), ChatPanel::Out);
    EXPECT_EQ(p.getCurState(), ChatPanel::PhraseView);
    EXPECT_FLOAT_EQ(p.root()->getPositionX(), 0);
    EXPECT_FALSE(p.own(XTag::TalkButton)->isVisible());
    tap(centreOf(Tag::ChatTab));
    settle();
    EXPECT_EQ(p.getCurState(), ChatPanel::ChatView);
    EXPECT_EQ(p.getOutFlag(), ChatPanel::Out);
    EXPECT_TRUE(p.own(XTag::TalkButton)->isVisible());
    EXPECT_TRUE(p.own(XTag::EmptyHint)->isVisible()) << "nothing said yet";
    // The same tap as before now hits the tab of the view already on show, so it closes the panel
    // instead of switching.
    tap(centreOf(Tag::ChatTab));
    settle();
    EXPECT_EQ(p.getOutFlag(), ChatPanel::In);
}

TEST_F(SichuanPanel, PhrasesAreTheTablesOwnForBothGendersAndGoOutAsTheirIndex) {
    for (bool female : {false, true}) {
        me.female = female;
        // Built anew in each round, after the gender is set, so a list chosen by gender at
        // construction would show up here.
        XLCHChatLayer& p = makeSichuanPanel();
        p.display();
        settle();
        EXPECT_TRUE(showsText(*p.part(Tag::PhraseList), textFor("xlch_com_chat_txt_1")));
        auto* list = dynamic_cast<eng::TableView*>(p.part(Tag::PhraseList));
        eng::TableViewCell* row = list->cellAtIndex(0);
        ASSERT_NE(row, nullptr);
        // The first row, through the list's own touch handling.
        tap(row->convertToWorldSpace(
            eng::Vec2(XLCHChatLayer::kPhraseRow.width / 2, XLCHChatLayer::kPhraseRow.height / 2)));
        // tap() presses, releases and steps one frame, so this reads the row just after the
        // release, before settle() runs the closing.
        EXPECT_FALSE(row->getChildByTag(int(XTag::PhrasePressed))->isVisible()) << "pressed only while held";
        settle();
        EXPECT_EQ(p.getOutFlag(), ChatPanel::In);
        panel->removeFromParent();
    }
    // One entry per round: row 0 goes out as 51 for either gender.
    EXPECT_EQ(quickChats, (std::vector<std::int32_t>{51, 51}));
}

TEST_F(SichuanPanel, ATapOfUnderASecondStillSendsAVoiceMessage) {
    XLCHChatLayer& p = makeSichuanPanel();
    p.display();
    settle();
    tap(centreOf(Tag::ChatTab));
    settle();
    const eng::Vec2 button = centreOf(Tag::TalkButton);
    // Press and release are sent apart because tap() puts both before its single frame, and the
    // recording must be seen while the button is held.
    events().touchesBegan(1, button);
    step();
    EXPECT_EQ(device.starts, 1);
    EXPECT_FLOAT_EQ(device.music, 0.05f);
    ASSERT_NE(p.own(XTag::Recording), nullptr);
    events().touchesEnded(1, button);
    step();
    EXPECT_EQ(device.stops, 1);
    EXPECT_EQ(p.own(XTag::Recording), nullptr);
    EXPECT_FLOAT_EQ(device.music, 0.9f);
    // The recorder's notice is handed in by the test; its short duration of 400 must not keep the
    // clip from being filed.
    VoiceKit::RecordStopNotify stop{.duration = 400, .clip = VoiceKit::makeClip("/tmp/s.wav", "")};
    p.onStopRecordListern(&stop);
    EXPECT_EQ(store.filed.size(), 1u);
}

TEST_F(SichuanPanel, BubblesFitTheirText) {
    struct Case {
        float width;
        XLCHChatLayer::BubbleFit fit;
    } cases[] = {
        {20, {45, 40, false}},  {30, {30, 40, false}},  {160, {160, 40, false}},
        {161, {160, 60, true}}, {400, {160, 60, true}},
    };
    // A width of 20 counts as 45 but 30 stays 30, so narrow text gets a substitute width, not a
    // floor of 45. At 160 the text still fits one line of height 40; 161 wraps, counts as 160 and
    // gets height 60, and 400 gets no more than that.
    for (const Case& c : cases) {
        const XLCHChatLayer::BubbleFit fit = XLCHChatLayer::fitBubble(c.width);
        EXPECT_EQ(fit.counted, c.fit.counted) << c.width;
        EXPECT_EQ(fit.height, c.fit.height) << c.width;
        EXPECT_EQ(fit.wraps, c.fit.wraps) << c.width;
    }
}

TEST_F(SichuanPanel, BothViewsDrawn) {
    addLobbyGround();
    store.items = history(textFor("xlch_com_chat_txt_2"), "这把牌好得很，我要胡清一色了哦，你们小心点");
    XLCHChatLayer& p = makeSichuanPanel();
    p.display();
    settle();
    shoot();
    tap(centreOf(Tag::ChatTab));
    settle();
    step();
    shoot();
    EXPECT_FALSE(p.own(XTag::EmptyHint)->isVisible());
    // The hour has no leading zero, while the minutes and seconds do.
    EXPECT_TRUE(showsText(*p.part(Tag::ChatList), "小青 9:06:02"));
}

} // namespace
} // namespace hall::chat::testing
