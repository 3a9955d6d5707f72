// The Sichuan table with its loudspeaker ticker and a chat panel bound to its logic: a pushed line scrolling in the
// narrower bar, and the desk menu's chat button opening the table's panel in its phrase view.
#include <gtest/gtest.h>

#include "chat/panel/XLCHChatLayer.h"
#include "hall/chat/ChatFakes.h"
#include "hall/sichuan/view/SichuanTableFixture.h"
#include "sichuan/view/XLCHTableTags.h"

namespace hall::sichuan::testing {
namespace {

class SichuanChatViews : public SichuanLoadedTable {};

TEST_F(SichuanChatViews, ALoudspeakerLineScrollsInTheNarrowerBar) {
    auto* ticker = dynamic_cast<chat::TableSpeaker*>(table_->getChildByTag(int(TableTag::Speaker)));
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(ticker->look().widthLimit, chat::kSichuanSpeakerBar.widthLimit);
    chat::testing::speak(*ticker, 0, "系统", "血战到底周末赛开赛，胡牌就送话费，快来参加吧！");
    step(chat::TableSpeaker::kTimerSeconds + chat::TableSpeaker::kScrollDelay + 1);
    shoot();
    EXPECT_TRUE(lit(int(ticker->getPositionX()) + 15, int(ticker->getPositionY()) - 14, 120)) << "the horn";
}

TEST_F(SichuanChatViews, TheChatButtonOpensTheTablesPanelInItsPhraseView) {
    chat::ChatPanel* panel = table_->getChatLayer();
    ASSERT_NE(dynamic_cast<chat::XLCHChatLayer*>(panel), nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), int(TableZ::ChatLayer));
    table_->displayChatLayer();
    step(1);
    shoot();
    EXPECT_EQ(panel->getOutFlag(), chat::ChatPanel::Out);
    EXPECT_EQ(panel->getCurState(), chat::ChatPanel::PhraseView);
}

} // namespace
} // namespace hall::sichuan::testing
