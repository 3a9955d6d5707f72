// The chat panel on a table: its tabs and slide, the phrase rules and the request a phrase writes, push to talk
// through a touch held on the talk button, the voice kit's answers, and the panel drawn in both views.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "chat/panel/ChatPanel.h"
#include "hall/chat/ChatViewsFixture.h"
#include "net/hub/MsgControl.h"

namespace hall::chat::testing {
namespace {

using Tag = ChatPanel::Tag;

class Panel : public ChatViewsTest {};

TEST_F(Panel, TheTabOfTheShownViewTogglesThePanelAndTheOtherTabSwitchesWithoutClosing) {
    ChatPanel& p = makePanel();
    const float in = p.root()->getPositionX();
    // At rest only the handle stays on screen. A panel 400 wide with a handle of 40, say, would
    // stand at x = -360.
    EXPECT_FLOAT_EQ(in, -(p.root()->getContentSize().width - ChatPanel::kShownHandle));
    tap(centreOf(Tag::ChatTab));
    settle();
    EXPECT_EQ(p.getOutFlag(), ChatPanel::Out);
    EXPECT_EQ(p.getCurState(), ChatPanel::ChatView);
    EXPECT_FLOAT_EQ(p.root()->getPositionX(), 0);
    // The panel is already out, so the other tab only changes the view; both the flag and the
    // position have to stay as they are.
    tap(centreOf(Tag::PhraseTab));
    settle();
    EXPECT_EQ(p.getOutFlag(), ChatPanel::Out);
    EXPECT_EQ(p.getCurState(), ChatPanel::PhraseView);
    // Each view has its own list, and the other view's list is gone rather than hidden. The talk
    // button is kept and only made invisible, so it can still be asked for.
    EXPECT_NE(p.part(Tag::PhraseList), nullptr);
    EXPECT_EQ(p.part(Tag::ChatList), nullptr);
    EXPECT_FALSE(p.part(Tag::TalkButton)->isVisible());
    tap(centreOf(Tag::PhraseTab));
    settle();
    EXPECT_EQ(p.getOutFlag(), ChatPanel::In);
    EXPECT_FLOAT_EQ(p.root()->getPositionX(), in);
}

TEST_F(Panel, ATouchOutsideThePanelSlidesItInAndTabsAreIgnoredWhileSliding) {
    ChatPanel& p = makePanel();
    p.clickMenuBack(Tag::ChatTab);
    // A single frame is too short for the slide to finish, which leaves the panel in the state
    // where tabs are ignored.
    step();
    EXPECT_EQ(p.getViewState(), ChatPanel::Sliding);
    p.clickMenuBack(Tag::PhraseTab); // ignored mid-slide
    EXPECT_EQ(p.getCurState(), ChatPanel::ChatView);
    settle();
    // The point lies to the right of the panel when it is out, so the touch closes it without
    // meeting a tab or a row.
    tap(eng::Vec2(700, 200));
    settle();
    EXPECT_EQ(p.getOutFlag(), ChatPanel::In);
}

TEST_F(Panel, APhraseGoesOutAsItsQuickChatOrIsRefusedWithTheRoomsReason) {
    struct Case {
        const char* what;
        std::uint8_t chatOn;
        std::int64_t gold;
        std::int32_t gems;
        std::string toast;
        std::vector<std::int32_t> sent;
    } cases[] = {
        {"chat closed", 0, 50000, 10, "本房间暂未开放聊天。", {}},
        {"gold short", 1, 2999, 10, "金币达到3000才能聊天哦。", {}},
        {"gems short", 1, 50000, 1, "金币达到3000才能聊天哦。", {}},
        {"allowed", 1, 3000, 2, "", {55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The toast is shared by the whole program, so the text of the case before would still be
        // there when the allowed case expects none.
        ComToastText::getInstance()->dismiss();
        quickChats.clear();
        // The first entry of the room's lead values is the chat switch; 0 closes chat whatever the
        // player owns.
        room.lead[0] = c.chatOn;
        me.gold = c.gold;
        me.gems = c.gems;
        ChatPanel& p = makePanel();
        p.clickMenuBack(Tag::PhraseTab);
        settle();
        // Rows count from 0 and phrase indexes from 51, so row 4 goes out as 55.
        p.sendPhrase(4);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(quickChats, c.sent);
        settle();
        EXPECT_EQ(p.getOutFlag(), ChatPanel::In) << "the panel slides in either way";
        panel->removeFromParent();
    }
}

TEST_F(Panel, PhrasesAreTheSpeakersGender) {
    for (bool female : {false, true}) {
        // The gender is set before the panel is made, so each round builds its phrases for the new
        // speaker.
        me.female = female;
        ChatPanel& p = makePanel();
        p.clickMenuBack(Tag::PhraseTab);
        settle();
        EXPECT_TRUE(
            showsText(*p.part(Tag::PhraseList), textFor(female ? "game_girl_chat_txt_1" : "game_boy_chat_txt_1")));
        panel->removeFromParent();
    }
}

TEST_F(Panel, HoldingTheTalkButtonRecordsForFiveSecondsAtMost) {
    ChatPanel& p = makePanel();
    p.clickMenuBack(Tag::ChatTab);
    settle();
    const eng::Vec2 button = centreOf(Tag::TalkButton);
    // The touch is begun without being ended, since a tap would lift the finger at once and leave
    // nothing to time.
    events().touchesBegan(1, button);
    step();
    EXPECT_EQ(p.getRecodeState(), int(PushToTalk::State::Recording));
    EXPECT_EQ(device.starts, 1);
    // The music goes down to 0.02 while the microphone is open and has to return to 0.9 when
    // recording ends.
    EXPECT_FLOAT_EQ(device.music, 0.02f);
    ASSERT_NE(p.part(Tag::Recording), nullptr);
    // The card shows whole seconds, so a little over two seconds reads 2''.
    step(2.05f);
    EXPECT_TRUE(showsText(*p.part(Tag::Recording), "2''"));
    // These six seconds carry the recording past its limit of five with the finger still down, so
    // it is the limit and not a release that stops it.
    step(6);
    EXPECT_EQ(p.getRecodeState(), int(PushToTalk::State::Idle));
    EXPECT_EQ(device.stops, 1);
    EXPECT_EQ(p.part(Tag::Recording), nullptr);
    EXPECT_FLOAT_EQ(device.music, 0.9f);
    // Lifting the finger after the limit has already stopped the recording must not stop the
    // device a second time.
    events().touchesEnded(1, button);
    step();
    EXPECT_EQ(device.stops, 1);
}

TEST_F(Panel, GoingToTheBackgroundStopsTheRecordingAtTheNextFrame) {
    ChatPanel& p = makePanel();
    p.clickMenuBack(Tag::ChatTab);
    settle();
    events().touchesBegan(1, centreOf(Tag::TalkButton));
    step();
    ASSERT_EQ(p.getRecodeState(), int(PushToTalk::State::Recording));
    eng::RefPtr<CCProtocol> notice(new CCProtocol(kProtocolTyped, kNoticeEnterBackground, 0u), eng::adopt);
    MsgControl::getInstance()->handoutProtocol(kNoticeEnterBackground, notice.get());
    // The notice only leaves a request behind. The device is stopped in the next frame, so the
    // state is checked once before that frame and once after it.
    EXPECT_EQ(p.getRecodeState(), int(PushToTalk::State::StopRequested));
    step();
    EXPECT_EQ(p.getRecodeState(), int(PushToTalk::State::Idle));
    EXPECT_EQ(device.stops, 1);
    // The finger is still down after the stop, so it is lifted to leave no open touch behind.
    events().touchesEnded(1, centreOf(Tag::TalkButton));
    step();
}

TEST_F(Panel, APressWhileSlidingOrInThePhraseViewStartsNothing) {
    ChatPanel& p = makePanel();
    p.clickMenuBack(Tag::ChatTab);
    step();
    tap(centreOf(Tag::TalkButton)); // sliding
    settle();
    p.clickMenuBack(Tag::PhraseTab);
    settle();
    // The button is hidden in this view, so the touch goes to its place by coordinates; a hidden
    // button must not answer.
    events().touchesBegan(1, eng::Vec2(150, 30)); // where the talk button stands in the chat view
    step();
    events().touchesEnded(1, eng::Vec2(150, 30));
    step();
    EXPECT_EQ(device.starts, 0);
}

TEST_F(Panel, ARecordedClipIsListedUploadedAndSentWithItsThreeParts) {
    ChatPanel& p = makePanel();
    struct Case {
        int ms;
        std::size_t filed;
    } cases[] = {{500, 0}, {3000, 1}, {21000, 1}};
    // The filed count is a running total. 500 ms adds nothing, 3000 ms adds one, and 21000 ms
    // leaves it at one, so clips that are too short and too long are both dropped.
    for (const Case& c : cases) {
        VoiceKit::RecordStopNotify stop{.duration = c.ms, .clip = VoiceKit::makeClip("/tmp/clip.wav", "")};
        p.onStopRecordListern(&stop);
        EXPECT_EQ(store.filed.size(), c.filed) << c.ms << " ms";
    }
    const OwnVoiceItem& own = store.filed.at(0);
    EXPECT_EQ(own.content, ChatPanel::kRecognising);
    EXPECT_EQ(own.userId, kMe);
    EXPECT_EQ(own.chair, 1);
    EXPECT_EQ(own.faceId, 2);
    EXPECT_EQ(own.path, "/tmp/clip.wav");

    VoiceKit::ClipPtr clip = VoiceKit::makeClip("/tmp/clip.wav", "");
    // The path id ties the steps together: it finds the listed item, is sent as the third part,
    // and later tells the own clip from others when playing ends.
    clip->setPathId(77);
    // Nothing was recognised, so the fixed words 语音信息 take the place of the empty text in the list
    // and in the message.
    VoiceKit::SpeechStopRespond speech{.text = "", .clip = clip, .url = "http://pics/voice/a.wav"};
    p.onFinishSpeechListern(&speech);
    EXPECT_EQ(store.freshened, (std::vector<std::string>{"77|http://pics/voice/a.wav|语音信息"}));
    EXPECT_EQ(voiceTexts, (std::vector<std::string>{"http://pics/voice/a.wav&语音信息&77"}));
    EXPECT_EQ(p.getCurPathId(), 77u);
    EXPECT_FLOAT_EQ(device.music, 0.02f) << "the own clip plays back with the sound down";
    VoiceKit::StartPlayVoiceRespond other{.clip = VoiceKit::makeClip("", "x")};
    // Id 5 is not the panel's current 77, so the end of this clip must not bring the music back
    // while the own one is still playing.
    other.clip->setPathId(5);
    p.onFinishPlayListern(&other);
    EXPECT_FLOAT_EQ(device.music, 0.02f) << "a seat's clip ending changes nothing";
    VoiceKit::StartPlayVoiceRespond mine{.clip = clip};
    p.onFinishPlayListern(&mine);
    EXPECT_FLOAT_EQ(device.music, 0.9f);
}

TEST_F(Panel, TheTournamentPanelSendsAShortClipAndLeavesTheVolumesAlone) {
    ChatPanel& p = makePanel(kTournamentPanel);
    // At 300 ms the clip is shorter than the 500 ms one the two-player panel drops, yet the
    // tournament look files it.
    VoiceKit::RecordStopNotify stop{.duration = 300, .clip = VoiceKit::makeClip("/tmp/c.wav", "")};
    p.onStopRecordListern(&stop);
    EXPECT_EQ(store.filed.size(), 1u);
    VoiceKit::SpeechStopRespond speech{.text = "好", .clip = stop.clip, .url = "u"};
    p.onFinishSpeechListern(&speech);
    // The own clip would turn the music down to 0.02 on the two-player panel; with this look it
    // stays at 0.9.
    EXPECT_FLOAT_EQ(device.music, 0.9f);
}

TEST_F(Panel, TheVoiceTextSentKeepsItsThreePartsOrIsNotSentAtAll) {
    ChatPanel& p = makePanel(kTournamentPanel);
    struct Case {
        const char* words;
        const char* url;
        std::uint64_t pathId;
        std::vector<std::string> sent;
    } cases[] = {
        {"  你好  ", "u", 9, {"u&你好&9"}},
        {"A&B", "u", 9, {"u&A＆B&9"}}, // an "&" in the words would make four parts
        {"你好", "", 9, {}},           // nobody could fetch a clip with no address
    };
    for (const Case& c : cases) {
        voiceTexts.clear();
        VoiceKit::ClipPtr clip = VoiceKit::makeClip("/tmp/c.wav", "");
        clip->setPathId(c.pathId);
        VoiceKit::SpeechStopRespond speech{.text = c.words, .clip = clip, .url = c.url};
        p.onFinishSpeechListern(&speech);
        EXPECT_EQ(voiceTexts, c.sent) << c.words;
    }
}

// A text row touched while a clip plays: the tournament and Sichuan panels stop it, the two-player panel lets it play
// (it stops a clip only to start the row's own).
TEST_F(Panel, ATouchedTextRowStopsTheClipPlayingOnTheTournamentAndSichuanPanels) {
    VoiceKit::VKPlatform& kit = *VoiceKit::VKPlatform::getSingletonPtr();
    // The process id in the folder's name keeps test runs going on at the same time out of each
    // other's files.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("panel_voice_" + std::to_string(::getpid()));
    // The folder has to be set before init, which starts the kit with the settings it finds.
    kit.getConfigManager()->setConfig(VoiceKit::kSettingFolder, (folder / "kit").string());
    ASSERT_TRUE(kit.init());
    const std::string clipFile = (folder / "clip.wav").string();
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before the kit opens it.
    std::ofstream(clipFile) << "not a clip the kit can read, but one it starts";
    VoiceKit::VKToolManager& tools = *kit.getToolManager();
    store.items = history("你好", "http://clip&哈哈&9");
    const struct {
        const char* panel;
        bool sichuan;
        const ChatPanelLook* look;
        bool stops;
    } cases[] = {{"two-player", false, &kTwoPlayerPanel, false},
                 {"tournament", false, &kTournamentPanel, true},
                 {"sichuan", true, nullptr, true}};
    for (const auto& c : cases) {
        // The Sichuan case has a null look, which is only dereferenced on the other branch.
        ChatPanel& p = c.sichuan ? makeSichuanPanel() : makePanel(*c.look);
        if (c.sichuan) p.clickMenuBack(Tag::ChatTab); // it opens on its phrases
        settle();
        tools.playRecord(VoiceKit::makeClip(clipFile, ""));
        // Without this check a clip that never started would pass for one the touched row had
        // stopped.
        ASSERT_TRUE(tools.isPlaying()) << c.panel;
        p.playRow(0); // someone's phrase: no clip of its own
        EXPECT_EQ(tools.isPlaying(), !c.stops) << c.panel;
        // On the two-player panel the clip is still playing here and would run on into the next
        // case.
        tools.stopPlay();
        panel->removeFromParent();
        panel = nullptr;
    }
    // The kit is shut down before its folder is deleted, since its settings point inside it.
    kit.destory();
    std::filesystem::remove_all(folder);
}

class PanelShots : public ChatViewsTest {
protected:
    void SetUp() override {
        ChatViewsTest::SetUp();
        // A skip or a failed assertion in the base SetUp only returns from that function, so it
        // has to be checked here before more is built on an unfinished fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        addLobbyGround();
        store.items = history(textFor("game_girl_chat_txt_1"), "好呀，这把我要胡了");
    }
    // The panel slid out in its chat view and drawn: its list.
    eng::TableView* openChatView(ChatPanel& p) {
        p.clickMenuBack(Tag::ChatTab);
        settle();
        step();
        shoot();
        // The result is null when the chat list is missing or is not a table view, so the tests
        // assert on it before reading rows.
        return dynamic_cast<eng::TableView*>(p.part(Tag::ChatList));
    }
};

TEST_F(PanelShots, TheChatViewWithTheHistoryAndTheRecordingCard) {
    ChatPanel& p = makePanel();
    shoot();
    EXPECT_TRUE(lit(10, 225, 60)) << "the handle shows at the left edge";
    eng::TableView* list = openChatView(p);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(p.numberOfCellsInTableView(*list), 3u);
    EXPECT_TRUE(showsText(*list, "好呀，这把我要胡了"));
    events().touchesBegan(1, centreOf(Tag::TalkButton));
    // A step of 1.1 s takes the card's count past its first whole second, so it reads 1''.
    step(1.1f);
    shoot();
    EXPECT_TRUE(showsText(*p.part(Tag::Recording), "1''"));
    // The touch ends the recording before the fixture is taken down.
    events().touchesEnded(1, centreOf(Tag::TalkButton));
    step();
}

TEST_F(PanelShots, AnEmojiIsListedAsItsPictureAndAnUnknownTagAsNothing) {
    // Faces run from 00 to 23, so 05 has a picture and 77 has none. The third item leaves its type
    // at the default and mixes words with an emoji, so its row has to show both.
    store.items = {
        ChatRowItem{.type = ChatRowItem::Emoji, .userId = kOther, .name = "小青", .content = "/korsa_emoji:05"},
        ChatRowItem{.type = ChatRowItem::Emoji, .userId = kOther, .name = "小青", .content = "/korsa_emoji:77"},
        ChatRowItem{.userId = kOther, .name = "小青", .roomName = "大厅", .content = "手气真好/korsa_emoji:07"}};
    eng::TableView* list = openChatView(makePanel());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(showsText(*list, "chat_emoji_05.png"));
    EXPECT_FALSE(showsText(*list, "/korsa_emoji:05"));
    // Neither the raw tag nor a picture name made from it may appear, so an unknown face leaves
    // the row without content.
    EXPECT_FALSE(showsText(*list, "/korsa_emoji:77"));
    EXPECT_FALSE(showsText(*list, "chat_emoji_77.png"));
    EXPECT_TRUE(showsText(*list, "手气真好")) << "a copied hall line keeps its words";
    EXPECT_TRUE(showsText(*list, "chat_emoji_07.png")) << "and shows its emoji after them";
}

TEST_F(PanelShots, ThePhraseView) {
    ChatPanel& p = makePanel();
    p.clickMenuBack(Tag::PhraseTab);
    settle();
    shoot();
    // The gender is left as the fixture sets it, which gives the boy's phrases.
    EXPECT_TRUE(showsText(*p.part(Tag::PhraseList), textFor("game_boy_chat_txt_1")));
}

} // namespace
} // namespace hall::chat::testing
