// The betting tables' chat drawer on a stand-in table: the players tab's requests and rows, the red-packet button,
// touched heads, the history's own refresh, and the voice message a recognition sends.
#include <gtest/gtest.h>

#include "chat/ChatText.h"
#include "chat/VoiceText.h"
#include "chat/bets/panel/BettingChatPanel.h"
#include "hall/chat/ChatFakes.h"
#include "hall/dialogs/DialogFixture.h"

namespace hall::chat::testing {
namespace {

using Tag = ChatPanel::Tag;
constexpr std::int32_t kMe = 6001, kOther = 6002;

// The drawer runs against a table made of callbacks that read the fixture's fields and note what
// they are asked. A test changes players, room or speakerByte and then looks at requests,
// profiles, voiceTexts or speakers.
class Drawer : public hall::testing::DialogTest {
protected:
    void TearDown() override {
        if (drawer) drawer->removeFromParent();
        drawer = nullptr;
        DialogTest::TearDown();
    }
    // The callbacks that capture the fixture read its fields at call time, so a change made after
    // the drawer is built still reaches it. Requests share one vector, which lets a test check
    // their order as well as their number.
    DrawerTable boundTable() {
        DrawerTable table;
        table.myUserId = [] { return kMe; };
        table.ownSeat = [] { return OwnSeat{.faceId = 1, .female = true, .vipLv = 2, .nickname = "我"}; };
        table.players = [this] { return players; };
        table.redPacket = [this] { return room; };
        table.redPacketShare = [this] { return room.perPlayer; };
        // Byte 0 is what sends recognised words to the loudspeaker too; with another value they go
        // as a voice message alone.
        table.voiceToSpeaker = [this] { return speakerByte == 0; };
        table.askOnline = [this] { requests.emplace_back("online"); };
        table.askPlayers = [this] { requests.emplace_back("players"); };
        table.sendRedPacket = [this] { requests.emplace_back("red packet"); };
        // The view does not own its characters, so a string is kept for the checks made after the
        // call.
        table.sendVoiceText = [this](std::string_view text) { voiceTexts.emplace_back(text); };
        table.openProfile = [this](std::int32_t userId) { profiles.push_back(userId); };
        table.sendSpeaker = [this](std::string_view words) { speakers.emplace_back(words); };
        return table;
    }
    BettingChatPanel& make(const DrawerRules& rules) {
        drawer = BettingChatPanel::create(rules, boundTable(), store, device);
        scene_->addChild(drawer, 27, 28);
        step();
        return *drawer;
    }
    void settle() { step(ChatPanel::kSlideSeconds + 0.2f); }
    // Waits out the slide and then one more frame, so the drawer's state and its lists can be
    // checked right after the press.
    void press(Tag tab) {
        drawer->clickMenuBack(tab);
        settle();
        step();
    }
    // Plays the part of the recogniser: builds the finished answer for a clip and hands it to the
    // drawer directly. Earlier voice texts are cleared first, so the result holds just what this
    // answer sent. The answer lives on the stack and is valid for the call alone.
    std::vector<std::string> speech(const std::string& words, const std::string& url, std::uint64_t pathId) {
        voiceTexts.clear();
        VoiceKit::ClipPtr clip = VoiceKit::makeClip("/tmp/c.wav", "");
        clip->setPathId(pathId);
        VoiceKit::SpeechStopRespond respond{.text = words, .clip = clip, .url = url};
        drawer->onFinishSpeechListern(&respond);
        return voiceTexts;
    }

    std::vector<DrawerPlayer> players{{.userId = kOther, .name = "小青", .gold = 123456, .female = true},
                                      {.userId = kMe, .name = "我", .gold = 5000}};
    // By default a red packet is allowed: 5 online at 200 each cost 1,000, below the 5,000 that
    // can be spent, and my gold is above the minimum of 1,000.
    RedPacketRoom room{.perPlayer = 200, .minGold = 1000, .online = 5, .myGold = 5000, .spendable = 5000};
    std::uint8_t speakerByte = 0;
    KeptStore store;
    QuietDevice device;
    std::vector<std::string> requests, voiceTexts, speakers;
    std::vector<std::int32_t> profiles;
    eng::RefPtr<BettingChatPanel> drawer;
};

TEST_F(Drawer, ThePlayersTabAsksForTheListOnEveryPressOrOnlyWhenItChangesToIt) {
    // The first press opens the drawer and the second, on the same tab, slides it in. The banker
    // table asks for the online count on both but for the players just on the first, when the tab
    // changes; the other two ask for both each time.
    struct Case {
        const DrawerRules* rules;
        std::vector<std::string> opened, closed;
    } cases[] = {
        {&kBankerDrawer, {"online", "players"}, {"online"}},
        {&kWheelDrawer, {"online", "players"}, {"online", "players"}},
        {&kDiceDrawer, {"online", "players"}, {"online", "players"}},
    };
    for (const Case& c : cases) {
        BettingChatPanel& d = make(*c.rules);
        requests.clear();
        press(Tag::PhraseTab);
        EXPECT_EQ(d.getOutFlag(), ChatPanel::Out);
        EXPECT_EQ(d.getCurState(), ChatPanel::PhraseView);
        EXPECT_EQ(requests, c.opened);
        // Cleared between the presses so that the second comparison sees the closing press alone.
        requests.clear();
        press(Tag::PhraseTab);
        EXPECT_EQ(d.getOutFlag(), ChatPanel::In);
        EXPECT_EQ(requests, c.closed);
        drawer->removeFromParent();
    }
}

TEST_F(Drawer, TheListedPlayersComeWithTheirRowsAndAnArrivedListShowsOnTheNextFrame) {
    BettingChatPanel& d = make(kWheelDrawer);
    press(Tag::PhraseTab);
    ASSERT_EQ(d.listedPlayers().size(), 2u);
    // 123,456 gold is cut to whole ten-thousands, which gives 12.
    EXPECT_TRUE(showsText(*d.part(Tag::PhraseList), "12万"));
    EXPECT_FALSE(d.part(Tag::TalkButton)->isVisible());
    EXPECT_TRUE(showsText(*d.part(Tag::Root), "每人200金币"));
    // Eight here and one below join the two already there, making the 11 expected after the next
    // frame.
    for (int i = 0; i < 8; ++i) players.push_back({.userId = 6010 + i, .name = "路人", .gold = 1000});
    players.push_back({.userId = 6003, .name = "老王", .gold = 99999});
    d.refreshPlayerView();
    step();
    EXPECT_EQ(d.listedPlayers().size(), 11u);
    auto* list = dynamic_cast<eng::TableView*>(d.part(Tag::PhraseList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentOffset(), list->clampedOffset(list->minContainerOffset())); // from the first player
    EXPECT_TRUE(showsText(*list, "小青"));
    press(Tag::ChatTab); // the chat tab: an arriving players list is not listed
    // The fixture now holds 10 players while the drawer goes on listing 11, which shows that the
    // refresh was passed over on the chat tab.
    players.pop_back();
    d.refreshPlayerView();
    step();
    EXPECT_EQ(d.listedPlayers().size(), 11u);
    EXPECT_TRUE(d.part(Tag::TalkButton)->isVisible());
}

TEST_F(Drawer, TheOpenDrawerKeepsTouchesOnItsBodyAndTheClosedOneLetsTheTableHaveThem) {
    make(kBankerDrawer);
    const eng::Vec2 onBody(270, 10), offDrawer(600, 200); // under the list, beside the red-packet button
    tap(onBody);                                          // the closed drawer: that is the table
    EXPECT_EQ(heardBeneath_, 1);
    press(Tag::PhraseTab);
    // heardBeneath_ must stay at the 1 from the first tap: from here on the open drawer swallows
    // touches, on its body and beside it.
    tap(onBody);
    EXPECT_EQ(heardBeneath_, 1);
    tap(offDrawer); // taken too, and the drawer slides in
    settle();
    EXPECT_EQ(heardBeneath_, 1);
    EXPECT_EQ(drawer->getOutFlag(), ChatPanel::In);
}

TEST_F(Drawer, TheRedPacketGoesOrIsRefusedWithItsToast) {
    BettingChatPanel& d = make(kDiceDrawer);
    press(Tag::PhraseTab);
    requests.clear();
    // The cost is online times share, 5 × 200 = 1,000, below the spendable 5,000, so the request
    // goes out. It remains the sole entry in requests, and the size checks below rely on that.
    d.sendRedPacket();
    EXPECT_EQ(requests, std::vector<std::string>{"red packet"});
    room.meBanker = true;
    d.sendRedPacket();
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(toastText(), textFor("ttz_fhb_mezj_tip"));
    // The banker check has to be lifted again, or it would hide the refusal for lack of gold.
    room.meBanker = false;
    // 25 × 200 comes to exactly the gold in hand; the cost must be strictly lower, so equality is
    // refused.
    room.online = 25; // 5,000 gold: not below my 5,000
    d.sendRedPacket();
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(toastText(), "发红包需要5000金币，您的金币不足。");
}

TEST_F(Drawer, AHeadOpensAProfileByTheTablesTestOfTheUserId) {
    store.items = {ChatRowItem{.userId = 0, .name = "系统", .content = "红包"},
                   ChatRowItem{.userId = kOther, .name = "小青", .content = "你好"}};
    // Put in front, the player with id 0 becomes row 0 and kOther row 1, the same ids in the same
    // rows as in the history above.
    players.insert(players.begin(), DrawerPlayer{.userId = 0, .name = "无名"});
    // In the history an id of 0 opens no profile on either table. In the players list the banker
    // table opens it and the dice table does not.
    struct Case {
        const DrawerRules* rules;
        std::vector<std::int32_t> chatHeads, playerHeads;
    } cases[] = {
        {&kBankerDrawer, {kOther}, {0, kOther}},
        {&kDiceDrawer, {kOther}, {kOther}},
    };
    for (const Case& c : cases) {
        BettingChatPanel& d = make(*c.rules);
        press(Tag::ChatTab);
        profiles.clear();
        // Row 7 lies past the end of both lists; a touch there must open nothing.
        for (std::size_t row : {0u, 1u, 7u}) d.clickUserCB(row);
        EXPECT_EQ(profiles, c.chatHeads);
        press(Tag::PhraseTab);
        profiles.clear();
        for (std::size_t row : {0u, 1u, 7u}) d.clickUserCB(row);
        EXPECT_EQ(profiles, c.playerHeads);
        drawer->removeFromParent();
    }
}

TEST_F(Drawer, TheHistoryRefreshesItselfWhileItIsEmptyOrReadAtItsEnd) {
    BettingChatPanel& d = make(kWheelDrawer);
    EXPECT_TRUE(d.autoRefreshing()); // empty
    press(Tag::ChatTab);
    for (int i = 0; i < 12; ++i)
        store.items.push_back(ChatRowItem{.userId = kOther, .name = "小青", .content = std::to_string(i)});
    // Waiting a little over one refresh period lets the drawer pick up the new items by itself;
    // nothing here tells it that the store changed.
    step(BettingChatPanel::kRefreshSeconds + 0.1f);
    auto* list = dynamic_cast<eng::TableView*>(d.part(Tag::ChatList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(d.numberOfCellsInTableView(*list), 12u);
    EXPECT_TRUE(d.autoRefreshing()); // at its end
    // Jumps, without animation, to the far end of the scroll range, where the oldest rows are. The
    // drawer notices on the next frame, hence the step before the check.
    list->setContentOffset(list->clampedOffset(list->minContainerOffset()), false);
    step();
    EXPECT_FALSE(d.autoRefreshing()); // read further back
    store.items.push_back(ChatRowItem{.userId = kOther, .name = "小青", .content = "新的"});
    // A full refresh period passes and the store holds 13 items, yet the list stays at 12, so a
    // reader further back is not disturbed.
    step(BettingChatPanel::kRefreshSeconds + 0.1f);
    EXPECT_EQ(d.numberOfCellsInTableView(*list), 12u);
}

TEST_F(Drawer, AVoiceTextFitsItsTerminatedFieldAndGoesNowhereWithoutAnAddress) {
    make(kBankerDrawer);
    // Words of three-byte characters would fill a 1,024-byte field to its last byte.
    const std::string url = "http://pics/voice/" + std::string(41, 'a') + ".wav";
    std::string words;
    // The address has 63 bytes, the longest path id 20 digits and the two separators 2, together
    // 85. That leaves 1,024 - 85 = 939 bytes, exactly 313 characters of three bytes, with no room
    // for the terminator. At most 312 of them may go, and the 400 built here force the cut.
    for (int i = 0; i < 400; ++i) words += "好&";
    // The id is the largest 64-bit unsigned value, so it takes the most digits an id can.
    std::vector<std::string> sent = speech(words, url, 18446744073709551615ull);
    ASSERT_EQ(sent.size(), 1u);
    // The last byte of the field belongs to the terminator.
    EXPECT_LE(sent[0].size(), kVoiceTextBytes - 1);
    const std::optional<VoiceText> parts = splitVoiceText(sent[0]);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->url, url);
    EXPECT_EQ(parts->pathId, "18446744073709551615");
    // The ampersand separates the parts of the message, so one left in the words would shift the
    // split.
    EXPECT_EQ(parts->words.find('&'), std::string::npos);
    // Trimming to whole characters changes nothing, which proves that the cut did not fall inside
    // a three-byte character.
    EXPECT_EQ(wholeCharacters(parts->words), parts->words);

    // The long message above may have left entries in both, so they are emptied before the failure
    // is checked.
    store.freshened.clear();
    speakers.clear();
    // Without an address nothing is sent, neither as a voice message nor to the loudspeaker;
    // instead the history entry with path id 7 is given the failure text.
    EXPECT_TRUE(speech("你好", "", 7).empty());
    EXPECT_EQ(store.freshened, std::vector<std::string>{"7||语音发送失败"});
    EXPECT_TRUE(speakers.empty());
}

TEST_F(Drawer, ARecordedClipIsListedAsBeingRecognisedAndTheOpenDrawerStaysOut) {
    BettingChatPanel& d = make(kDiceDrawer);
    press(Tag::ChatTab);
    // Durations are in milliseconds. 999 is one too short and 20001 one too long, while exactly
    // 1000 is kept, so the lower limit is inclusive.
    for (int ms : {999, 20001, 1000}) {
        VoiceKit::RecordStopNotify stop{.duration = ms, .clip = VoiceKit::makeClip("/tmp/c.wav", "")};
        d.onStopRecordListern(&stop);
    }
    ASSERT_EQ(store.filed.size(), 1u); // the too short and the too long are dropped
    // The row is filed before any words are known, under my own id and nickname, with a
    // placeholder as its content.
    EXPECT_EQ(store.filed[0].content, ChatPanel::kRecognising);
    EXPECT_EQ(store.filed[0].userId, kMe);
    EXPECT_EQ(store.filed[0].name, "我");
    settle();
    EXPECT_EQ(d.getOutFlag(), ChatPanel::Out);
}

TEST_F(Drawer, RecognisedWordsAlsoGoToTheLoudspeakerWhenTheRoomSays) {
    make(kWheelDrawer);
    // Blank words are still sent as a voice message, as the size of 1 in the loop shows, but are
    // kept off the loudspeaker even when the byte allows them.
    struct Case {
        const char* words;
        std::uint8_t byte;
        std::vector<std::string> speakers;
    } cases[] = {{"大家好", 0, {"大家好"}}, {"大家好", 1, {}}, {"  ", 0, {}}};
    for (const Case& c : cases) {
        // speech empties voiceTexts but not this vector, so the loop has to do it.
        speakers.clear();
        speakerByte = c.byte;
        EXPECT_EQ(speech(c.words, "u", 3).size(), 1u) << c.words;
        EXPECT_EQ(speakers, c.speakers) << c.words << int(c.byte);
    }
}

TEST_F(Drawer, ARecordingRunningWhenTheDrawerLeavesIsStoppedAndEightSecondsEndOne) {
    BettingChatPanel& d = make(kDiceDrawer);
    press(Tag::ChatTab);
    const eng::Node* talk = d.part(Tag::TalkButton);
    // Touches are given in world coordinates, so the middle of the button is converted from its
    // own space.
    const eng::Vec2 button =
        talk->convertToWorldSpace(eng::Vec2(talk->getContentSize().width / 2, talk->getContentSize().height / 2));
    events().touchesBegan(1, button);
    step();
    EXPECT_EQ(device.starts, 1);
    // Just past seven seconds the counter reads 7; the step after it crosses the eighth second and
    // ends the recording with the finger still down.
    step(7.05f);
    EXPECT_TRUE(showsText(*d.part(Tag::Recording), "7''"));
    step(1);
    EXPECT_EQ(device.stops, 1); // the eighth second ends it
    // Lifting the finger after the automatic end must not stop the device again; the count of 2
    // further down would come out as 3.
    events().touchesEnded(1, button);
    step();
    events().touchesBegan(2, button);
    step();
    EXPECT_EQ(device.starts, 2);
    // Leaving the scene has to stop the second recording by itself, as no touch end will come, and
    // must bring the music back to its volume.
    drawer->removeFromParent(); // the table goes with the finger still down
    EXPECT_EQ(device.stops, 2);
    EXPECT_FLOAT_EQ(device.music, 0.9f);
    // Drops the reference so that TearDown does not remove the drawer a second time.
    drawer = nullptr;
}

TEST_F(Drawer, LeavingTheScreenDuringAPlaybackTurnsTheSoundBackUp) {
    BettingChatPanel& d = make(kWheelDrawer);
    // The low volumes are set directly, without a real clip, because the test is about what
    // leaving does: it must restore both music and effects, not music alone.
    device.setVolumes(0.02f, 0.02f); // as a clip the drawer plays leaves them
    d.removeFromParent();
    EXPECT_FLOAT_EQ(device.music, 0.9f);
    EXPECT_FLOAT_EQ(device.effect, 0.7f);
}

} // namespace
} // namespace hall::chat::testing
