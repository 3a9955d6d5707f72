// The friends dialog and the private chat over a whole lobby: every row's buttons act on their own row however long
// the list, the history shows only this conversation, a refused message never joins it, it survives a restart, the
// own head is drawn from the own gender and face, and leaving in the middle of a recording or a playback gives the
// hall its sound back.
#include "hall/social/SocialFixture.h"

#include "engine/services/ScriptedHttpPeer.h"
#include "utils/audio/Audio.h"

#include <voice/VoiceKit.h>

#include <chrono>
#include <thread>

namespace hall::testing {
namespace {

using social::ChatLayer;
using social::FriendLayer;

// Drives the dialogs the way a player and a server would: a test opens the friends list with a
// made-up answer, enters a chat from a row, and reads what was sent from the caught requests.
// Server answers and pushed messages go in through deliver(), which also runs the store's notices,
// so the history can be checked right after it. Row 0 of the list is the help desk, so chatWith(2)
// opens the second friend, 90001.
class FriendsAndChat : public SocialTest {
protected:
    // Scrolls the friend table until row `i` shows and gives its row button of that kind.
    eng::Node* rowButton(FriendLayer& friends, std::size_t i, FriendLayer::RowButton kind) {
        eng::TableView* table = friends.table();
        if (!table) return nullptr;
        const float viewHeight = table->getViewSize().height;
        const eng::Vec2 cell = table->offsetOfIndex(i);
        // Puts the row's top edge at the top of the view. With a view 400 high and a row 100 high
        // at y 900, the offset is 400 - 1000 = -600.
        eng::Vec2 offset(0, viewHeight - (cell.y + FriendLayer::kCellSize.height));
        // Rows near either end of the list cannot reach the top of the view, so the offset is held
        // within the table's scroll range.
        offset.y = std::clamp(offset.y, table->minContainerOffset().y, table->maxContainerOffset().y);
        table->setContentOffset(offset);
        step();
        // A row button's tag is its kind plus the row index. A reused cell that still carried
        // another row's tag would therefore not be found here, and the caller's null check would
        // fail.
        return findTagged(table->cellAtIndex(i), static_cast<int>(kind) + int(i));
    }
    // Writes straight into the store, without the hub or the outbox, so the history exists before
    // a chat is opened. ownMessage takes the receiver before the sender, hence the swapped
    // arguments.
    void storeMessage(int from, int to, const std::string& content, const std::string& when) {
        UserMsg msg = social::ownMessage(to, from, content, 0, when);
        ASSERT_TRUE(UserMsgHelper::getInstance()->insertMessage(msg));
    }
    // Keeps the order of the messages, so comparing the result also checks how the history is
    // sorted.
    static std::vector<std::string> contents(const std::vector<UserMsg>& shown) {
        std::vector<std::string> texts;
        texts.reserve(shown.size());
        for (const UserMsg& msg : shown) texts.push_back(msg.getMsgContent());
        return texts;
    }
};

TEST_F(FriendsAndChat, EveryRowsButtonsActOnTheirOwnRowAtAnyLength) {
    FriendLayer* friends = openFriends(1000);
    ASSERT_NE(friends, nullptr);
    ASSERT_EQ(friends->friendList().friendInfoItems.size(), 1001u); // the help desk first
    // Row 1 is the first friend and row 1000 the last; the others lie around one hundred and
    // further down, where cells have to be scrolled into view.
    for (std::size_t row : {1u, 2u, 99u, 100u, 101u, 201u, 1000u}) {
        SCOPED_TRACE(row);
        // The help desk takes row 0, so row 1 is friend 90000 and row 1000 is friend 90999.
        const int id = 90000 + int(row) - 1;
        eng::Node* chatButton = rowButton(*friends, row, FriendLayer::RowButton::Chat);
        ASSERT_NE(chatButton, nullptr);
        press(chatButton);
        ASSERT_NE(chat(), nullptr);
        EXPECT_EQ(chat()->getUserId(), id);
        chat()->dismiss();
        step();

        // Emptied before each press, so that the single request found afterwards must come from
        // this button.
        sent_.clear();
        eng::Node* head = rowButton(*friends, row, FriendLayer::RowButton::Head);
        ASSERT_NE(head, nullptr);
        press(head);
        const std::vector<std::string> asked = sentOf("getUserInfoReq");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(field(asked[0], "friendUserID"), std::to_string(id));
        lobby_->closeProfile();
        step();

        sent_.clear();
        eng::Node* invite = rowButton(*friends, row, FriendLayer::RowButton::Invite);
        ASSERT_NE(invite, nullptr);
        press(invite);
        ASSERT_TRUE(ComDialog::getInstance()->getComDialogStatus());
        // The confirm takes no row, so the dialog must have kept the friend whose invite button
        // was pressed. A wrong row would show up in the "fid" sent.
        friends->inviteFriendToGame(); // the cost box's confirm
        const std::vector<std::string> invites = sentOf("sendGameInviteReq");
        ASSERT_EQ(invites.size(), 1u);
        EXPECT_EQ(field(invites[0], "fid"), std::to_string(id));
    }
}

TEST_F(FriendsAndChat, AStrangerWhoWroteGetsARowWithTheMark) {
    // The message arrives before the friends dialog is opened, so the stranger's row has to be
    // built from what was kept, not from the server's list.
    deliver("UserMessagePush", privateMessage(70001, kMe, "你好呀"));
    step();
    FriendLayer* friends = openFriends(2);
    ASSERT_NE(friends, nullptr);
    const auto& rows = friends->friendList().friendInfoItems;
    // The help desk, two friends and the stranger at the end, which puts the stranger at row 3.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back().userId, 70001);
    EXPECT_TRUE(rows.back().isStranger);
    EXPECT_TRUE(rows.back().hasNewMsg);
    eng::Node* chatButton = rowButton(*friends, 3, FriendLayer::RowButton::Chat);
    ASSERT_NE(chatButton, nullptr);
    press(chatButton);
    ASSERT_NE(chat(), nullptr);
    EXPECT_EQ(chat()->getUserId(), 70001);
    // Opening the chat counts as reading it, so the mark goes out.
    EXPECT_FALSE(friends->friendList().friendInfoItems.back().hasNewMsg);
}

TEST_F(FriendsAndChat, ARefusedMessageNeverJoinsTheHistory) {
    FriendLayer* friends = openFriends(3);
    ASSERT_NE(friends, nullptr);
    friends->chatWith(2);
    ASSERT_NE(chat(), nullptr);
    const int partner = chat()->getUserId();
    // A "succ" of 0 is an acceptance. The expected history builds up over the cases: nothing after
    // the first refusal, one text after the acceptance, and still that one after the second
    // refusal.
    struct Case {
        const char* text;
        const char* answer;
        std::vector<std::string> shown;
    } cases[] = {
        {"第一句", R"({"type":"sendUserMessageRsp","succ":1,"emsg":"消息发送失败"})", {}},
        {"第二句", R"({"type":"sendUserMessageRsp","succ":0})", {"第二句"}},
        {"第三句", R"({"type":"sendUserMessageRsp","succ":1,"emsg":"消息发送失败"})", {"第二句"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        chat()->sendText(c.text);
        deliver("sendUserMessageRsp", c.answer);
        step();
        EXPECT_EQ(contents(chat()->shownMessages()), c.shown);
        // Looks in the store as well as on the screen, since a refused text kept there would come
        // back the next time the chat is opened.
        UserMsgHelper::getInstance()->searchMessage(partner, false);
        EXPECT_EQ(UserMsgHelper::getInstance()->getUserMsgs().size(), c.shown.size());
    }
    // Refusals must take their message out of the outbox too; a leftover would be matched with the
    // answer to a later message.
    EXPECT_EQ(social::ChatOutbox::instance().size(), 0u);
}

TEST_F(FriendsAndChat, TheEmojiPanelHoldsEveryFaceFiveARow) {
    FriendLayer* friends = openFriends(3);
    ASSERT_NE(friends, nullptr);
    friends->chatWith(1);
    ASSERT_NE(chat(), nullptr);
    eng::Node* button = findTagged(chat(), static_cast<int>(ChatLayer::Tag::EmojiButton));
    ASSERT_NE(button, nullptr);
    press(button);
    ASSERT_TRUE(chat()->emojiShown());
    auto* table = dynamic_cast<eng::TableView*>(findTagged(chat(), static_cast<int>(ChatLayer::Tag::EmojiTable)));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(chat()->numberOfCellsInTableView(*table), std::size_t(ChatLayer::kEmojiRows));
    for (int row = 0; row < ChatLayer::kEmojiRows; ++row) {
        // The cell is asked for directly, so rows that are scrolled out of view are checked as
        // well. The RefPtr keeps it alive while its faces are measured.
        eng::RefPtr<eng::TableViewCell> cell = chat()->tableCellAtIndex(*table, std::size_t(row));
        float right = 0;
        for (int k = 0; k < ChatLayer::kEmojiPerRow; ++k) {
            // Faces are numbered row by row: with five in a row, the fourth face of the third row
            // is 2 * 5 + 3 = 13.
            const int number = row * ChatLayer::kEmojiPerRow + k;
            eng::Node* face = findTagged(cell.get(), static_cast<int>(ChatLayer::Tag::Emoji) + number);
            ASSERT_NE(face, nullptr) << "face " << number;
            if (!dynamic_cast<eng::MenuItem*>(face)) face = face->getChildByTag(face->getTag()); // its menu's item
            ASSERT_NE(face, nullptr) << "face " << number;
            const eng::Rect box = face->getBoundingBox();
            // Each face must begin at or after the right edge of the one before it, so faces may
            // touch but not overlap, and a swapped pair fails.
            EXPECT_GE(box.minX(), right) << "face " << number; // side by side, in number order
            right = box.maxX();
        }
        EXPECT_LE(right, ChatLayer::kEmojiCell.width);
    }
    sent_.clear();
    chat()->sendEmoji(24);
    const std::vector<std::string> sent = sentOf("sendUserMessageReq");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0], "content"), "/korsa_emoji:24/");
}

TEST_F(FriendsAndChat, TheHistoryShowsOnlyThisConversation) {
    constexpr int kPartner = 90001;
    // Only the first two messages run between the partner and the own id. Each of the other three
    // shares just one of those ids, so a filter that looks at a single end would let it through.
    storeMessage(kPartner, kMe, "给我的", "2026-01-01 10:00:01");
    storeMessage(kMe, kPartner, "我发的", "2026-01-01 10:00:02");
    storeMessage(kPartner, 12345, "给本机另一个账号的", "2026-01-01 10:00:03");
    storeMessage(12345, kPartner, "另一个账号发的", "2026-01-01 10:00:04");
    storeMessage(777, kMe, "第三个人发的", "2026-01-01 10:00:05");
    FriendLayer* friends = openFriends(3);
    ASSERT_NE(friends, nullptr);
    friends->chatWith(2);
    ASSERT_NE(chat(), nullptr);
    ASSERT_EQ(chat()->getUserId(), kPartner);
    const std::vector<std::string> expected{"我发的", "给我的"}; // newest first
    EXPECT_EQ(contents(chat()->shownMessages()), expected);
    // The message is meant for this account but comes from someone else. It must not slip into the
    // chat that is open at that moment.
    deliver("UserMessagePush", privateMessage(778, kMe, "又一个人发的"));
    step();
    EXPECT_EQ(contents(chat()->shownMessages()), expected);
}

TEST_F(FriendsAndChat, TheHistorySurvivesARestart) {
    FriendLayer* friends = openFriends(3);
    ASSERT_NE(friends, nullptr);
    friends->chatWith(2);
    const int partner = chat()->getUserId();
    chat()->sendText("明天再约");
    // The sent text joins the history with this acceptance, while the friend's message joins as it
    // is pushed; both must be stored by the time the hall closes.
    deliver("sendUserMessageRsp", R"({"type":"sendUserMessageRsp","succ":0})");
    deliver("UserMessagePush", privateMessage(partner, kMe, "好的"));
    step();
    ASSERT_EQ(chat()->shownMessages().size(), 2u);
    // The lobby is taken down before the store is closed, so no dialog is left on screen that
    // could still use it.
    lobby_->removeAllChildren();
    lobby_ = nullptr;
    scene_->removeAllChildren();
    step();

    // Closing also destroys the database helper, so what the reopened store returns has to come
    // from the files in the test's folder.
    closeStore();
    openStore();
    buildLobby();
    friends = openFriends(3);
    ASSERT_NE(friends, nullptr);
    friends->chatWith(2);
    ASSERT_NE(chat(), nullptr);
    std::vector<std::string> shown = contents(chat()->shownMessages());
    // Sorted because the order of the two messages is not the point here. The sort goes by bytes,
    // which puts 好 (E5) before 明 (E6).
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"好的", "明天再约"}));
}

TEST_F(FriendsAndChat, TheOwnHeadIsDrawnFromTheOwnGenderAndFace) {
    constexpr int kPartner = 90001;
    // Both values differ from the fixture's gender 0 and face 1, so a head drawn from defaults is
    // noticed. The partner has gender 1 as well, which leaves the face number to tell the two
    // heads apart.
    user().setGender(1);
    user().setSysFaceID(2);
    // One message from each side, so that both heads appear in the history.
    storeMessage(kPartner, kMe, "你好", "2026-01-01 10:00:01");
    storeMessage(kMe, kPartner, "你好呀", "2026-01-01 10:00:02");
    FriendLayer* friends = openFriends(3);
    ASSERT_NE(friends, nullptr);
    friends->chatWith(2); // 雀友1: gender 1, face 1
    ASSERT_NE(chat(), nullptr);
    EXPECT_NE(findShown(chat(), "lob_women_2.jpg"), nullptr) << "the own head";
    EXPECT_NE(findShown(chat(), "lob_women_1.jpg"), nullptr) << "the partner's head";
}

// The voice kit of the process, pointed at a peer that keeps what goes up and serves it back.
class VoiceChat : public FriendsAndChat {
protected:
    // The folder and both addresses are set before init(), so the kit starts with this test's own.
    // The two volumes differ from each other, so restoring them the wrong way round would be
    // noticed.
    void SetUp() override {
        FriendsAndChat::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        VoiceKit::VKConfigManager& config = *kit().getConfigManager();
        config.setConfig(VoiceKit::kSettingFolder, folder_.path() + "/voice");
        config.setConfig(VoiceKit::kSettingUploadUrl, peer_.url("/up/"));
        config.setConfig(VoiceKit::kSettingDownloadUrl, peer_.url("/down/"));
        ASSERT_TRUE(kit().init());
        Audio::getInstance()->setMusicVolume(0.8f);
        Audio::getInstance()->setEffectsVolume(0.6f);
    }
    void TearDown() override {
        // The same check as in the base fixture's TearDown. The kit is shut down first, while the
        // lobby and the folder are still there.
        if (!res_.empty()) kit().destory();
        FriendsAndChat::TearDown();
    }
    static VoiceKit::VKPlatform& kit() { return *VoiceKit::VKPlatform::getSingletonPtr(); }
    // Frames with the kit pumped, as the shell pumps it, until `done` or two seconds have passed.
    template <class Done>
    bool pumpUntil(Done done) {
        // At most 400 rounds with 5 ms of sleep each, about two seconds plus the time of the
        // frames. The sleep gives the network and audio work real time to proceed, which simulated
        // frames alone would not.
        for (int i = 0; i < 400 && !done(); ++i) {
            kit().updateSdk(1.0f / 30);
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more, so that something completed in the last round still counts.
        return done();
    }
    ChatLayer* openVoiceChat() {
        FriendLayer* friends = openFriends(3);
        if (!friends) return nullptr;
        friends->chatWith(2);
        // Input 1 is the voice input, which has the talk bar that the tests press.
        if (chat()) chat()->switchInput(1);
        step();
        return chat();
    }
    // World coordinates, as touches need them. Without a talk bar the result is the origin, and a
    // touch there starts no recording, so the test fails at its own check.
    eng::Vec2 barCentre() {
        eng::Node* bar = findTagged(chat(), static_cast<int>(ChatLayer::Tag::TalkBar));
        const eng::Size s = bar ? bar->getContentSize() : eng::Size();
        return bar ? bar->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2)) : eng::Vec2();
    }
    static bool volumesAre(float music, float effect) {
        return std::abs(Audio::getInstance()->getMusicVolume() - music) < 1e-3f &&
               std::abs(Audio::getInstance()->getEffectVolume() - effect) < 1e-3f;
    }

    // Declared before the peer, so it is built first and destroyed last: the peer's handler writes
    // to it for as long as the peer lives.
    std::string uploaded_;
    eng::testing::ScriptedHttpPeer peer_{[this](const eng::testing::ReceivedRequest& request) {
        // Matches requests that begin with this path; the configured address ends at "/up/" and
        // the kit adds the rest. Any other request is answered with the last uploaded body, which
        // is empty before the first upload.
        if (request.head.rfind("POST /up/voice/", 0) == 0) {
            uploaded_ = request.body;
            return std::string("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        }
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(uploaded_.size()) + "\r\n\r\n" + uploaded_;
    }};
};

TEST_F(VoiceChat, AVoiceMessageIsRecordedUploadedSentFetchedAndPlayed) {
    ASSERT_NE(openVoiceChat(), nullptr);
    const int partner = chat()->getUserId();
    events().touchesBegan(1, barCentre());
    step();
    ASSERT_TRUE(chat()->getRecording());
    ASSERT_TRUE(kit().getToolManager()->isRecording()) << "the capture device of the test audio driver did not open";
    // The hall is turned down while the microphone is open and gets its volumes back as soon as
    // the finger lifts, before the upload has finished.
    EXPECT_TRUE(volumesAre(ChatLayer::kQuietVolume, ChatLayer::kQuietVolume));
    // Holds the bar in real time, so that the clip has some sound in it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    events().touchesEnded(1, barCentre());
    EXPECT_TRUE(volumesAre(0.8f, 0.6f));
    // Lifting the finger only starts the upload. The chat message follows once that is done, so
    // the kit has to be pumped until the request appears.
    ASSERT_TRUE(pumpUntil([&] { return !sentOf("sendUserMessageReq").empty(); })) << "nothing was sent";

    const std::string request = sentOf("sendUserMessageReq")[0];
    EXPECT_EQ(field(request, "friendUserId"), std::to_string(partner));
    const std::string content = field(request, "content");
    const std::optional<social::VoiceContent> voice = social::parseVoice(content);
    ASSERT_TRUE(voice) << content;
    // The message must carry the download address, since that is where the friend fetches the
    // clip, not the one it was uploaded to.
    EXPECT_EQ(voice->url.rfind(peer_.url("/down/voice/"), 0), 0u) << voice->url;
    // No words were recognised, so the text field holds the placeholder instead of being empty.
    EXPECT_EQ(voice->text, social::kVoiceNoWords);
    EXPECT_FALSE(uploaded_.empty());

    deliver("sendUserMessageRsp", R"({"type":"sendUserMessageRsp","succ":0})");
    deliver("UserMessagePush", privateMessage(partner, kMe, content)); // the friend sends the clip back
    step();
    // One message is the own clip, added by the acceptance, and the other is the friend's copy.
    ASSERT_EQ(chat()->shownMessages().size(), 2u);
    eng::Node* history = findTagged(chat(), static_cast<int>(ChatLayer::Tag::HistoryScroll));
    eng::Node* play = findTagged(history, static_cast<int>(ChatLayer::Tag::Play));
    ASSERT_NE(play, nullptr);
    chat()->playVoice(chat()->shownMessages().front());
    EXPECT_TRUE(volumesAre(ChatLayer::kQuietVolume, ChatLayer::kQuietVolume));
    // The volumes return when the playback ends, which makes them the sign that the clip was
    // fetched and played through.
    ASSERT_TRUE(pumpUntil([&] { return volumesAre(0.8f, 0.6f); })) << "the playback never finished";
}

TEST_F(VoiceChat, LeavingMidRecordingOrPlaybackStopsItAndRestoresTheVolumes) {
    for (bool recording : {true, false}) {
        SCOPED_TRACE(recording ? "recording" : "playing");
        ASSERT_NE(openVoiceChat(), nullptr);
        if (recording) {
            events().touchesBegan(1, barCentre());
            step();
            ASSERT_TRUE(kit().getToolManager()->isRecording());
        } else {
            UserMsg msg;
            // Nothing was uploaded in this test, so the peer would serve an empty body. That does
            // not matter: the volumes drop with the call itself and the chat is left before any
            // playback is waited for.
            msg.setMsgContent(social::voiceContent(peer_.url("/down/voice/none.wav"), "", 7));
            chat()->playVoice(msg);
        }
        EXPECT_TRUE(volumesAre(ChatLayer::kQuietVolume, ChatLayer::kQuietVolume));
        lobby_->closeFriendLayer();
        // The chat is removed from the lobby by its tag, without its own dismiss(), so stopping
        // the voice work has to happen on plain removal too.
        lobby_->removeChildByTag(tagOf(LobbyTag::FriendChat));
        step();
        EXPECT_TRUE(volumesAre(0.8f, 0.6f));
        EXPECT_FALSE(kit().getToolManager()->isRecording());
        EXPECT_FALSE(kit().getToolManager()->isPlaying());
        // The finger is still down from before the chat went away. Lifting it must not reach the
        // removed chat, and it frees touch 1 for later use.
        if (recording) events().touchesEnded(1, eng::Vec2(10, 10));
        step();
    }
}

TEST_F(VoiceChat, WithoutAMicrophoneRecordingSaysSo) {
    ASSERT_NE(openVoiceChat(), nullptr);
    kit().destory(); // the kit opens no device any more, as on a phone without a microphone
    events().touchesBegan(1, barCentre());
    step();
    // The failure has to be told to the player while the finger is still on the bar.
    EXPECT_NE(findShown(scene_, textFor("recorder_error")), nullptr);
    events().touchesEnded(1, barCentre());
    step();
    // Lifting the finger after a failed start must leave nothing behind: no recording state, no
    // lowered volumes and no message sent.
    EXPECT_FALSE(chat()->getRecording());
    EXPECT_TRUE(volumesAre(0.8f, 0.6f));
    EXPECT_TRUE(sentOf("sendUserMessageReq").empty());
}

} // namespace
} // namespace hall::testing
