// The chat on each built betting table: the bubble holder and the ticker under the table's tags and z-orders, the
// room's chat showing one bubble at a time at the table's places for the table's time, a voice message or red-packet
// notice kept to the history while no drawer is in, the dice table's ticker out of the way while the cup rolls, and
// the ticker stopped when the table is left. Each table is looked at with a bubble up.
#include "app/config/Settings.h"
#include "banker/scene/TTZGameLayer.h"
#include "chat/bets/BettingChatPop.h"
#include "chat/bets/BettingSpeaker.h"
#include "dice/scene/YBaoScene.h"
#include "engine/services/TempFolder.h"
#include "hall/banker/scene/BankerLayerFixture.h"
#include "hall/chat/ChatFakes.h"
#include "hall/support/AreaLayerFixture.h"
#include "wheel/scene/BenzScene.h"

#include <voice/VoiceKit.h>

#include <chrono>
#include <thread>

namespace hall::chat {
namespace {

constexpr std::int32_t kTalker = 6001;

// What every table shows alike: a typed text at (30, 330) for its time, then the emoji that waited at (60, 80).
template <class Step>
void expectTextThenEmoji(BettingChatStore& store, BettingChatPop& pop, float textSeconds, Step step) {
    store.setUserInputChat({.userId = kTalker, .nickname = "青龙", .text = "这把开大，跟我押！"});
    store.setUserCommonChat({.userId = kTalker, .nickname = "青龙", .index = 5});
    ASSERT_TRUE(pop.showing());
    EXPECT_EQ(store.waitingBubbles(), 1u) << "the emoji waits for the text";
    eng::WeakRef<eng::Node> text(pop.getBubble());
    EXPECT_EQ(pop.getBubble()->getPosition(), BettingChatPop::kTextAt);
    step(textSeconds - 0.1f);
    EXPECT_EQ(pop.getBubble(), text.get()) << "the text keeps the place for its time";
    step(0.2f);
    ASSERT_TRUE(pop.showing());
    ASSERT_NE(pop.getBubble()->getPosition(), BettingChatPop::kTextAt) << "the emoji's turn";
    // A bouncing emoji has moved a little since it came: no more than its first drop.
    const eng::Vec2 emoji = pop.getBubble()->getPosition();
    EXPECT_EQ(emoji.x, BettingChatPop::kEmojiAt.x);
    EXPECT_NEAR(emoji.y, BettingChatPop::kEmojiAt.y, 15);
    EXPECT_EQ(store.waitingBubbles(), 0u);
}

// The ticker takes its lines until the table is left, then forgets them.
void expectTickerStopsOnLeaving(TableSpeaker& ticker, const std::function<void()>& leave) {
    testing::speak(ticker, 0, "系统", "欢迎光临");
    EXPECT_EQ(ticker.waiting(), 1u);
    leave();
    EXPECT_EQ(ticker.waiting(), 0u);
    testing::speak(ticker, 0, "系统", "离桌之后");
    EXPECT_EQ(ticker.waiting(), 1u) << "a direct hand-over still queues; the message store no longer calls";
}

// --- the banker table ---

class BankerTableChat : public banker::testing::BankerLayerTest {
protected:
    BettingChatStore& store() { return *logic().getChatDataMgr().chatStore(); }
    template <class T>
    T* at(Tag tag) const {
        return dynamic_cast<T*>(layer()->getChildByTag(static_cast<int>(tag)));
    }
};

TEST_F(BankerTableChat, BubblesShowOneAtATimeAtTheTablesPlacesOverTheTable) {
    startedTable();
    logIn();
    TTChatPop* pop = at<TTChatPop>(Tag::ChatPop);
    TTSpeaker* ticker = at<TTSpeaker>(Tag::Speaker);
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(pop->getLocalZOrder(), 18);
    EXPECT_EQ(ticker->getLocalZOrder(), 11);

    // The room's records reach the store through the table's logic.
    logic().userInputChatMsg({.userId = kTalker, .nickname = "白虎", .text = "庄家手气好"});
    ASSERT_TRUE(pop->showing());
    step(1);
    shoot();
    EXPECT_TRUE(lit(40, 320, 60)) << "the bubble's frame";
    step(5);
    EXPECT_FALSE(pop->showing());
    expectTextThenEmoji(store(), *pop, 5.5f, [this](float s) { step(s); });
    step(1);
    shoot();

    // A text wider than 200 wraps; the frame grows down from the same corner.
    step(10);
    logic().userInputChatMsg(
        {.userId = kTalker, .nickname = "白虎", .text = "今天手气真不错，连赢了五把，庄家快顶不住了，大家一起上！"});
    ASSERT_TRUE(pop->showing());
    const eng::Node* frame = pop->getBubble()->getChildren().front().get();
    EXPECT_FLOAT_EQ(frame->getContentSize().width, BettingChatPop::kWrapWidth + BettingChatPop::kLabelX + 10);
    EXPECT_GT(frame->getContentSize().height, 3 * BettingChatPop::kFontSize);
    EXPECT_EQ(pop->getBubble()->getPosition(), BettingChatPop::kTextAt);
    step(1);
    shoot();

    banker::MSG_SC_TTZ_FHBSucc packet;
    packet.userId = kTalker;
    packet.gold = 500;
    packet.notice = "白虎发了一个红包";
    packet.nickname = "白虎";
    step(10);
    logic().userFHBSucc(packet);
    EXPECT_EQ(store().getRoomChatItems().back()->roomName, "系统");
    EXPECT_TRUE(pop->showing()) << "the table's drawer is in: the notice shows over the table";
    expectTickerStopsOnLeaving(*ticker, [this] { layer()->exitGameEnd(); });
}

// A voice message's bubble fetches and plays its clip only while the room's bubble byte (232) is 1 and the player
// takes voice; the clip here lies nowhere, so its fetch reports a failure, which is enough to see it was asked for.
class BankerVoiceBubble : public BankerTableChat, public VoiceKit::VKListern::VKDownLoadFileListern {
protected:
    void SetUp() override {
        BankerTableChat::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        VoiceKit::VKConfigManager& config = *kit().getConfigManager();
        config.setConfig(VoiceKit::kSettingFolder, folder_.path() + "/voice");
        ASSERT_TRUE(kit().init());
        kit().getToolManager()->addDownLoadFileListern(this);
    }
    void TearDown() override {
        if (!res_.empty()) {
            kit().getToolManager()->delDownLoadFileListern(this);
            kit().destory();
            Settings::getInstance()->setReceiveVoice(true);
        }
        BankerTableChat::TearDown();
    }
    void onDownLoadFileListern(VoiceKit::DownLoadFileRespond*) override { ++fetches; }
    static VoiceKit::VKPlatform& kit() { return *VoiceKit::VKPlatform::getSingletonPtr(); }
    // A voice message's bubble, then the kit pumped for a while as the shell pumps it.
    void voiceBubble(std::uint8_t bubbleByte) {
        banker::MSG_SC_TTZ_RoomConfig config;
        config.bubbleMode = bubbleByte;
        logic().gameRoomConfigData(config);
        store().setVKMsgDesk({.clipAddress = "http://127.0.0.1:9/voice/none.wav",
                              .recognisedText = "押天门",
                              .clipId = "77",
                              .userId = kTalker,
                              .nickname = "白虎"});
        for (int i = 0; i < 100 && fetches == 0; ++i) {
            kit().updateSdk(1.0f / 30);
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        step(6);
    }
    eng::testing::TempFolder folder_;
    int fetches = 0;
};

TEST_F(BankerVoiceBubble, PlaysOnlyWhileTheRoomAndThePlayerTakeVoice) {
    startedTable();
    logIn();
    Settings::getInstance()->setReceiveVoice(true);
    voiceBubble(0);
    EXPECT_EQ(fetches, 0) << "byte 232 is not 1";
    Settings::getInstance()->setReceiveVoice(false);
    voiceBubble(1);
    EXPECT_EQ(fetches, 0) << "the player takes no voice";
    Settings::getInstance()->setReceiveVoice(true);
    voiceBubble(1);
    EXPECT_EQ(fetches, 1);
}

// --- the wheel and dice tables ---

class WheelTableChat : public hall::testing::AreaLayerTest<wheel::BenzScene, wheel::BenzLayer, GameScreen::Wheel> {
protected:
    std::unique_ptr<wheel::BenzLogic> makeLogic(wheel::WheelTableView& view, bets::RoomSetup setup) override {
        setup.chat.reset(); // the hall's own chat store, not the recorder
        return std::make_unique<wheel::BenzLogic>(view, std::move(setup));
    }
};

TEST_F(WheelTableChat, BubblesShowOneAtATimeAtTheTablesPlacesOverTheTable) {
    using Tag = wheel::BenzLayer::Tag;
    startedTable();
    layer()->loadingDismiss(); // as after the login: the table in full view
    auto* pop = dynamic_cast<BenzChatPop*>(child(Tag::ChatPop));
    auto* ticker = dynamic_cast<BenzSpeaker*>(child(Tag::Speaker));
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(ticker, nullptr);
    const auto& children = layer()->getChildren();
    auto place = [&](eng::Node* node) {
        return std::find_if(children.begin(), children.end(), [node](const auto& c) { return c.get() == node; });
    };
    EXPECT_LT(place(pop), place(child(Tag::GoldRain))) << "drawn beneath the gold rain";
    BettingChatStore& store = *logic().getChatDataMgr().chatStore();

    // Another player's voice message goes to the history, and with the table's drawer in, to a bubble too.
    logic().gameVKMsg({.userId = kTalker, .nickname = "朱雀", .text = "http://clip/1.amr&押奔驰&4242"});
    ASSERT_EQ(store.getRoomChatItems().size(), 1u);
    EXPECT_EQ(store.getRoomChatItems()[0]->timeStamp, "4242");
    EXPECT_TRUE(pop->showing());
    for (int i = 0; i < 200 && pop->showing(); ++i) step(0.1f);
    ASSERT_FALSE(pop->showing()) << "the voice bubble ends";

    expectTextThenEmoji(store, *pop, 5.4f, [this](float s) { step(s); });
    step(0.3f);
    shoot();
    step(2);
    EXPECT_FALSE(pop->showing()) << "the bouncing emoji is gone after 2.2 s";
    // An emoji naming no face draws nothing and still keeps the bounce's time, not a text's.
    bool ended = false;
    pop->show({.type = ChatKind::Emoji, .name = "朱雀", .content = "/korsa_emoji:99"}, [&ended] { ended = true; });
    EXPECT_EQ(pop->getBubble()->getChildrenCount(), 0u);
    step(2.4f);
    EXPECT_TRUE(ended);
    store.setUserInputChat({.userId = kTalker, .nickname = "朱雀", .text = "这圈转到大奖就发了"});
    testing::speak(*ticker, 1, "系统", "今晚八点大奖池开启，快来下注！");
    step(kBettingSpeakerTimer + 0.2f);
    shoot();
    EXPECT_TRUE(at(ticker, TableSpeaker::Tag::Bar)->isVisible());
    expectTickerStopsOnLeaving(*ticker, [this] { layer()->exitGameEnd(); });
}

// An older raw-voice message (no message of the rooms brings one today) speaks for 4 s: on the wheel table its waves
// take turns, and its frame's top-left corner stands 84 above the middle.
TEST_F(WheelTableChat, AnOlderRawVoiceMessageShowsItsWavesInTurn) {
    startedTable();
    layer()->loadingDismiss();
    auto* pop = dynamic_cast<BenzChatPop*>(child(wheel::BenzLayer::Tag::ChatPop));
    ASSERT_NE(pop, nullptr);
    logic().getChatDataMgr().chatStore()->setVoiceChatMsg("clip", kTalker, "朱雀");
    ASSERT_TRUE(pop->showing());
    const float middle = director().getVisibleSize().height / 2;
    EXPECT_EQ(pop->getBubble()->getPosition(), eng::Vec2(68, middle + 84));
    const eng::Node* frame = pop->getBubble()->getChildren().front().get();
    auto shownWave = [frame] {
        int shown = -1, count = 0;
        for (const auto& c : frame->getChildren())
            if (auto* wave = dynamic_cast<eng::Sprite*>(c.get()); wave && wave->isFlippedX()) {
                if (wave->isVisible()) shown = count;
                ++count;
            }
        return shown;
    };
    EXPECT_EQ(shownWave(), 0);
    step(0.3f);
    EXPECT_EQ(shownWave(), 1);
    shoot();
    step(4.2f);
    EXPECT_FALSE(pop->showing()) << "gone after 4.4 s";
}

class DiceTableChat : public hall::testing::AreaLayerTest<dice::YBaoScene, dice::YBaoLayer, GameScreen::Dice> {
protected:
    std::unique_ptr<dice::YBaoLogic> makeLogic(dice::DiceTableView& view, bets::RoomSetup setup) override {
        setup.chat.reset();
        return std::make_unique<dice::YBaoLogic>(view, std::move(setup), [](std::uint32_t) { return 0u; });
    }
};

TEST_F(DiceTableChat, BubblesShowOneAtATimeAndTheTickerStepsAsideForTheCup) {
    using Tag = dice::YBaoLayer::Tag;
    startedTable();
    layer()->loadingDismiss();
    auto* pop = dynamic_cast<YBaoChatPop*>(child(Tag::ChatPop));
    auto* ticker = dynamic_cast<YBaoSpeaker*>(child(Tag::Speaker));
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(pop->getLocalZOrder(), 9);
    EXPECT_EQ(ticker->getLocalZOrder(), 3);
    BettingChatStore& store = *logic().getChatDataMgr().chatStore();

    expectTextThenEmoji(store, *pop, 5.4f, [this](float s) { step(s); });
    step(3);
    store.setUserInputChat({.userId = kTalker, .nickname = "玄武", .text = "三个六，豹子！"});
    step(1);
    shoot();

    layer()->rollDice();
    EXPECT_FALSE(ticker->isVisible()) << "out of the way while the cup rolls";
    step(5);
    EXPECT_TRUE(ticker->isVisible());
    expectTickerStopsOnLeaving(*ticker, [this] { layer()->exitGameEnd(); });
}

} // namespace
} // namespace hall::chat
