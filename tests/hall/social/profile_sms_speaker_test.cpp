// The profiles, the profile editor, the SMS invitations, the loudspeaker strip and the share dialog: a profile answer
// for another player is ignored, a refused save puts back what the server last took, the editor outlives the card
// that opened it, the SMS text takes the share address as plain text and keeps its record when the server refuses,
// the strip shows lines by class and setting, and the share dialog stays until closed.
#include "hall/social/SocialFixture.h"

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "social/EditProfileLayer.h"
#include "social/FriendAddLayer.h"
#include "social/ProfileLayer.h"
#include "social/share/ShareLayer.h"
#include "social/speaker/LobbySpeakerLayer.h"

#include <eng/text/Utf8.h>

namespace hall::testing {
namespace {

using social::EditProfileLayer;
using social::ProfileLayer;

// The nickname is spliced into the JSON as it stands, so it must hold no quote or backslash. Gold
// goes out as a quoted string and gem as a bare number. The old signature is fixed, and the
// signature test below counts on its three characters.
std::string profileOf(int id, const std::string& nickname, long long gold, int gender = 0) {
    return R"({"type":"getUserInfoRsp","succ":0,"userId":)" + std::to_string(id) + R"(,"nickname":")" + nickname +
           R"(","underWrite":"老签名","gender":)" + std::to_string(gender) + R"(,"gold":")" + std::to_string(gold) +
           R"(","gem":7})";
}

class Profiles : public SocialTest {
protected:
    // Opens the card through the lobby and answers its request as the server would, so the
    // player's gold becomes 2350000 and the nickname 我自己 on each call. The result is null when no
    // profile card is up, so callers assert on it before use.
    ProfileLayer* ownProfile() {
        lobby_->enterProfile();
        deliver("getUserInfoRsp", profileOf(kMe, "我自己", 2350000));
        step();
        return dynamic_cast<ProfileLayer*>(dialog(LobbyTag::Profile));
    }
    // Looks the editor up by its tag on each call and gives null once it has left the lobby. A
    // caller that needs it after that has to hold a reference of its own.
    EditProfileLayer* editor() { return dynamic_cast<EditProfileLayer*>(dialog(LobbyTag::EditProfile)); }
};

// The stray answer carries gold 5 and gender 1 against the player's 1280000 and 0, so taking
// either of them would show. The second delivery proves that ignoring a stranger's answer does not
// use up the request: the player's own answer is still drawn and taken.
TEST_F(Profiles, AnAnswerForAnotherPlayerIsNotDrawnNorTaken) {
    lobby_->enterProfile();
    deliver("getUserInfoRsp", profileOf(90005, "别人", 5, 1));
    step();
    EXPECT_EQ(user().getGold(), 1280000);
    EXPECT_EQ(user().getGender(), 0);
    EXPECT_EQ(findShown(dialog(LobbyTag::Profile), "别人"), nullptr);
    deliver("getUserInfoRsp", profileOf(kMe, "我自己", 2350000));
    step();
    EXPECT_EQ(user().getGold(), 2350000);
    EXPECT_NE(findShown(dialog(LobbyTag::Profile), "我自己"), nullptr);
}

// The cases run in order on one card and one editor, and each starts from what the last one left.
// The first refusal goes back to 我自己 and gender 0, the accepted save moves that base to 新名字 and 1,
// and the second refusal must return to the new base, not to the profile first loaded.
TEST_F(Profiles, ARefusedSavePutsBackWhatTheServerLastTook) {
    struct Case {
        const char* answer;
        const char* typed;
        int chosenGender;
        const char* nickname; // what stands afterwards
        int gender;
    } cases[] = {
        {R"({"type":"modifyProfileRsp","succ":1,"emsg":"昵称含有不允许的词语"})", "又一个", 1, "我自己", 0},
        {R"({"type":"modifyProfileRsp","succ":0})", "新名字", 1, "新名字", 1},
        {R"({"type":"modifyProfileRsp","succ":1,"emsg":"昵称含有不允许的词语"})", "再改", 0, "新名字", 1},
    };
    ProfileLayer* card = ownProfile();
    ASSERT_NE(card, nullptr);
    tapEdit(*card);
    ASSERT_NE(editor(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        editor()->nicknameBox()->setText(c.typed);
        editor()->changeUserGender(c.chosenGender);
        // True means that the local checks passed and the request went out. Without that the
        // refusal below would answer nothing, and the values might stand only because they were
        // never changed.
        ASSERT_TRUE(editor()->sendModifyMsg());
        deliver("modifyProfileRsp", c.answer);
        step();
        EXPECT_EQ(user().getNickname(), c.nickname);
        // The nickname is kept in several places: the player data, the stored profile answer, the
        // edit box and the card's own answer. A save or a refusal has to bring all of them to the
        // same value, or the next screen to open shows a stale name.
        EXPECT_EQ(user().userInfoRsp.nickName, c.nickname);
        EXPECT_EQ(user().getGender(), c.gender);
        EXPECT_EQ(editor()->nicknameBox()->getText(), c.nickname);
        EXPECT_EQ(card->getUserInfoRsp().nickName, c.nickname);
    }
}

// Closing the editor with a changed nickname sends the save, and the answer comes when the editor
// is no longer there. Putting the old name back must therefore work without it. The accepted case
// shows that the name typed before closing really was sent on its way and kept.
TEST_F(Profiles, ASaveSentOnClosingIsPutBackWhenRefused) {
    struct Case {
        const char* answer;
        const char* nickname; // what stands afterwards, in the player data and on the card
    } cases[] = {
        {R"({"type":"modifyProfileRsp","succ":1,"emsg":"昵称含有不允许的词语"})", "我自己"},
        {R"({"type":"modifyProfileRsp","succ":0})", "关时改"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nickname);
        ProfileLayer* card = ownProfile();
        ASSERT_NE(card, nullptr);
        tapEdit(*card);
        ASSERT_NE(editor(), nullptr);
        editor()->nicknameBox()->setText("关时改");
        editor()->exitCallback(nullptr);
        step();
        // The answer has to come after the editor is gone, or this would only repeat the test
        // above.
        ASSERT_EQ(dialog(LobbyTag::EditProfile), nullptr);
        deliver("modifyProfileRsp", c.answer);
        step();
        EXPECT_EQ(user().getNickname(), c.nickname);
        EXPECT_EQ(user().userInfoRsp.nickName, c.nickname);
        EXPECT_NE(findShown(card, c.nickname), nullptr);
        // Takes the card away so that the next case opens a fresh one, whose answer sets the
        // nickname to 我自己 again.
        lobby_->closeProfile();
        step();
    }
}

// The signature is drawn as a label and gets an edit box only while it is being edited. The test
// follows one round: label, touch, box filled with the old text, typing past the limit, label
// again, and then the save that carries the shortened text.
TEST_F(Profiles, TheSignatureIsTextThatATouchOpensForEditing) {
    ProfileLayer* card = ownProfile();
    ASSERT_NE(card, nullptr);
    tapEdit(*card);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->signBox(), nullptr);
    EXPECT_NE(dynamic_cast<eng::Label*>(findShown(editor(), "老签名")), nullptr);
    eng::Node* signField = findTagged(editor(), static_cast<int>(EditProfileLayer::Tag::SignField));
    ASSERT_NE(signField, nullptr);
    tap(*signField);
    eng::EditBox* box = editor()->signBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(box->getText(), "老签名");
    const std::string typed = "一二三四五六七八九十";
    for (int i = 0; i < 5; ++i) box->insertText(typed); // 60 characters with the old ones
    box->endEditing();
    // Three old characters and four runs of ten make 43, already one more than the 42 kept, so the
    // fifth run typed above cannot change the expected text.
    const std::string kept = eng::utf8::prefix("老签名" + typed + typed + typed + typed, 42);
    // The shown signature is right as soon as editing ends, before any frame has run. The box
    // itself is only required to be gone after the step that follows.
    EXPECT_EQ(editor()->shownSign(), kept);
    step(0.2f);
    EXPECT_EQ(editor()->signBox(), nullptr);
    // Drops the requests made while opening the dialogs, so that the single save found below is
    // the one sent here.
    sent_.clear();
    ASSERT_TRUE(editor()->sendModifyMsg());
    const std::vector<std::string> saves = sentOf("modifyProfileReq");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(field(saves[0], "sign"), kept);
}

// Empty, too long and filtered nicknames are stopped before a request is made, each with its own
// toast. The long one has eleven characters. The same editor then takes an allowed name, which
// shows that a local refusal does not block later saves.
TEST_F(Profiles, ANicknameRefusedBeforeSendingSaysWhy) {
    struct Case {
        std::string typed;
        const char* toast;
    } cases[] = {
        {"", "profile_nick_null"},
        {"十一个字的昵称真的太长", "profile_nick_long"},
        {"坏名字", "profile_nick_filtered"}, // the platform's filter leaves nothing of it
    };
    filter_.blanked.insert("坏名字");
    ProfileLayer* card = ownProfile();
    ASSERT_NE(card, nullptr);
    tapEdit(*card);
    ASSERT_NE(editor(), nullptr);
    sent_.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        editor()->nicknameBox()->setText(c.typed);
        EXPECT_FALSE(editor()->sendModifyMsg());
        // Each case looks for its own text, so a toast still standing from the case before cannot
        // satisfy it.
        EXPECT_NE(findShown(scene_, textFor(c.toast)), nullptr);
    }
    EXPECT_TRUE(sentOf("modifyProfileReq").empty());
    editor()->nicknameBox()->setText("十个字的昵称刚刚好");
    EXPECT_TRUE(editor()->sendModifyMsg());
    EXPECT_EQ(sentOf("modifyProfileReq").size(), 1u);
}

TEST_F(Profiles, TheEditorOutlivesTheCardThatOpenedIt) {
    ProfileLayer* card = ownProfile();
    ASSERT_NE(card, nullptr);
    tapEdit(*card);
    // The reference keeps the editor alive whatever the lobby does with it, so the calls below
    // test its handling of a missing card and not its own lifetime. From closeProfile on, the card
    // pointer must not be used.
    eng::RefPtr<EditProfileLayer> kept(editor());
    ASSERT_NE(kept, nullptr);
    lobby_->closeProfile(); // the back key's way: the card goes first
    step();
    ASSERT_EQ(dialog(LobbyTag::Profile), nullptr);
    kept->nicknameBox()->setText("新名字");
    ASSERT_TRUE(kept->sendModifyMsg());
    deliver("modifyProfileRsp", R"({"type":"modifyProfileRsp","succ":0})");
    // Nothing is expected of this call except that it runs with the card gone. The same holds for
    // the save's answer before it, which would otherwise update the card's nickname.
    kept->userHeadDisp(1);
    kept->exitCallback(nullptr);
    step();
    EXPECT_EQ(user().getNickname(), "新名字");
    EXPECT_EQ(dialog(LobbyTag::EditProfile), nullptr);
}

// The first %s is replaced and nothing else is treated as a format: other percent signs stay, a
// second %s stays, and a %s inside the address is not filled in again. Text without %s gets a
// space and the address at its end. Passing server text to a printf-style call would break the
// second case.
TEST(SmsText, TheAddressGoesInAsPlainTextAndNothingElseIsRead) {
    struct Case {
        const char* content;
        const char* url;
        const char* expected;
    } cases[] = {
        {"快来玩吧：%s", "http://a.b/s", "快来玩吧：http://a.b/s"},
        {"%d%n%x 地址%s 再%s", "http://a.b/%s%n", "%d%n%x 地址http://a.b/%s%n 再%s"},
        {"快来玩吧", "http://a.b/s", "快来玩吧 http://a.b/s"},
        {"%", "u", "% u"},
    };
    for (const Case& c : cases) {
        SmsShareInitRsp share;
        share.smscontent = c.content;
        share.downurl = c.url;
        EXPECT_EQ(social::smsText(share), c.expected) << c.content;
    }
}

class SmsInvitations : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before anything it prepares is used.
        if (IsSkipped() || HasFatalFailure()) return;
        setJavaSide(&java_);
        // The contacts go in before the dialog is created, and their order gives the row numbers:
        // row 0 is 妈妈 and row 2 is 表哥.
        for (auto [name, phone] : {std::pair{"妈妈", "13800000001"}, {"老王", "13800000002"}, {"表哥", "13800000003"}})
            user().addContacts(std::make_unique<Contact>(name, phone));
        sms_ = social::FriendAddLayer::create();
        lobby_->addChild(sms_, zOf(LobbyZ::Dialog), tagOf(LobbyTag::AddFriend));
        step();
    }
    std::vector<std::string> smsCalls() const {
        std::vector<std::string> found;
        // Keeps the calls that begin with sendSmsTo, in the order they were made. Calls of other
        // kinds are left out, so they cannot upset the comparison.
        for (const std::string& call : java_.calls)
            if (call.rfind("sendSmsTo", 0) == 0) found.push_back(call);
        return found;
    }
    eng::RefPtr<social::FriendAddLayer> sms_;
};

// Row 2 is invited before any answer and gets the built-in text, row 0 gets the server's text, and
// row 1 still gets that text after the refusal. The order of the calls is part of the test, since
// each one uses the text in force at that moment.
TEST_F(SmsInvitations, EachRowSendsToItsContactAndARefusalKeepsTheTextInForce) {
    // Read before the first answer arrives, because a successful answer replaces the record this
    // text is built from.
    const std::string fallback = social::smsText(sms_->share());
    ASSERT_FALSE(fallback.empty());
    sms_->inviteContact(2);
    deliver("smsShareInitRsp",
            R"({"type":"smsShareInitRsp","succ":0,"smscontent":"一起打牌：%s","downurl":"http://x/s"})");
    sms_->inviteContact(0);
    deliver("smsShareInitRsp", R"({"type":"smsShareInitRsp","succ":1,"emsg":"稍后再试"})");
    sms_->inviteContact(1);
    const std::vector<std::string> expected{"sendSmsTo \"13800000003\" \"" + fallback + "\"",
                                            "sendSmsTo \"13800000001\" \"一起打牌：http://x/s\"",
                                            "sendSmsTo \"13800000002\" \"一起打牌：http://x/s\""};
    EXPECT_EQ(smsCalls(), expected);
    EXPECT_NE(findTagged(sms_.get(), social::FriendAddLayer::kInviteBase + 2), nullptr);
}

class SpeakerStrip : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        strip_ = social::LobbySpeakerLayer::create();
        strip_->setUpParent(lobby_.get());
        lobby_->addChild(strip_, zOf(LobbyZ::Dialog), tagOf(LobbyTag::Speaker));
        step();
    }
    void TearDown() override {
        // Settings is shared by the whole process and one test here switches the speaker off, so
        // it is switched back on even if that test stopped early.
        if (!res_.empty()) Settings::getInstance()->setReceiveSpeaker(true);
        SocialTest::TearDown();
    }
    // Pushes a list with a single line from sender 80002. The name goes out without a colon, which
    // the strip adds itself where it is due.
    static void speak(int msgClass, const std::string& name, const std::string& content) {
        deliver("SpeakerMessagePush",
                R"({"type":"SpeakerMessagePush","succ":0,"list":[{"sender":80002,"senderName":")" + name +
                    R"(","content":")" + content + R"(","class":)" + std::to_string(msgClass) + "}]}");
    }
    // The line the strip shows now: its name label's text and colour, or nothing.
    eng::Label* shownName() {
        eng::Node* line = at(strip_.get(), {static_cast<int>(social::LobbySpeakerLayer::Tag::Strip),
                                            static_cast<int>(social::LobbySpeakerLayer::Tag::Text)});
        // Gives null both when there is no line node and when the line is empty. The name is taken
        // to be the line's first child, so a change in the order of its parts would break the
        // callers.
        return line && !line->getChildren().empty() ? dynamic_cast<eng::Label*>(line->getChildren().front().get())
                                                    : nullptr;
    }
    eng::RefPtr<social::LobbySpeakerLayer> strip_;
};

TEST_F(SpeakerStrip, LinesShowByClassOneEveryTwoSeconds) {
    struct Case {
        int msgClass;
        const char* name;
        eng::Color3B color;
    } cases[] = {
        {0, "系统", {255, 254, 162}},
        {1, "系统", {157, 255, 127}},
        {2, "牌友小青:", {154, 243, 254}},
        {101, "活动:", {102, 166, 255}}, // classes from 2 on are said by someone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msgClass);
        // The table holds the name as shown, so for classes from 2 on its last byte, the colon, is
        // cut off before sending: 活动: is pushed as 活动.
        speak(c.msgClass, c.msgClass >= 2 ? std::string(c.name).substr(0, std::string(c.name).size() - 1) : c.name,
              "一起来打牌");
        // Just past one timer period, enough for the waiting line to be taken and shown.
        step(social::LobbySpeakerLayer::kTimerSeconds + 0.1f);
        eng::Label* name = shownName();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getText(), c.name);
        EXPECT_EQ(name->getColor(), c.color);
    }
}

// The two hold lines back at different points. With the setting off, a line is dropped on arrival
// and does not return when the setting comes back on, so the count is 1 afterwards and not 2. In
// restricted mode the line is queued, and the timer then takes it off without showing it.
TEST_F(SpeakerStrip, TheSettingAndTheRestrictedModeHoldLinesBack) {
    Settings::getInstance()->setReceiveSpeaker(false);
    speak(2, "牌友小青", "一起来打牌");
    EXPECT_EQ(strip_->waiting(), 0u);
    Settings::getInstance()->setReceiveSpeaker(true);
    user().setisCheck(true);
    speak(2, "牌友小青", "送你话费券");
    EXPECT_EQ(strip_->waiting(), 1u);
    step(social::LobbySpeakerLayer::kTimerSeconds + 0.1f);
    EXPECT_EQ(strip_->waiting(), 0u);
    EXPECT_EQ(shownName(), nullptr);
}

TEST_F(SpeakerStrip, TheLobbyHidesItInASubRoomAndShowsItBackInTheMainRoom) {
    ASSERT_TRUE(strip_->isVisible());
    lobby_->enterSubRoom();
    step(0.1f);
    EXPECT_TRUE(strip_->isVisible()); // it goes after the pages' own 0.3 s
    // Together with the step before, 0.4 s have passed, which is beyond the 0.3 s.
    step(0.3f);
    EXPECT_FALSE(strip_->isVisible());
    lobby_->returnMainRoom();
    step();
    EXPECT_TRUE(strip_->isVisible());
}

// The strip listens to touches and keys; its line stands at the strip's left, the name and the text on its foot.
TEST_F(SpeakerStrip, ItListensToKeysAndItsLineStandsAtTheLeft) {
    // Counted with the fixture's strip already there, so the two added are those of the second
    // strip, which registers them on creation without being put in the scene.
    const std::size_t before = events().listenerCount();
    auto another = social::LobbySpeakerLayer::create();
    EXPECT_EQ(events().listenerCount(), before + 2);
    speak(2, "牌友小青", "一起来打牌");
    step(social::LobbySpeakerLayer::kTimerSeconds + 0.1f);
    eng::Node* ground = at(strip_.get(), {static_cast<int>(social::LobbySpeakerLayer::Tag::Strip)});
    eng::Node* line = at(ground, {static_cast<int>(social::LobbySpeakerLayer::Tag::Text)});
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getAnchorPoint(), eng::Vec2(0, 0.5f));
    // With the anchor at the left edge's middle, the line begins 52 from the strip's left and is
    // centred on its height, however long the text is.
    EXPECT_EQ(line->getPosition(), eng::Vec2(52, ground->getContentSize().height / 2));
    ASSERT_EQ(line->getChildren().size(), 2u);
    for (eng::Node* part : line->getChildren()) {
        EXPECT_EQ(part->getAnchorPoint(), eng::Vec2(0, 0));
        EXPECT_EQ(part->getPositionY(), 0);
    }
}

TEST_F(SpeakerStrip, ALongLineStaysInsideTheStrip) {
    speak(2, "牌友小青", std::string(40, 'W') + "/korsa_emoji:9");
    step(social::LobbySpeakerLayer::kTimerSeconds + 0.1f);
    eng::Node* ground = at(strip_.get(), {static_cast<int>(social::LobbySpeakerLayer::Tag::Strip)});
    eng::Node* line = at(ground, {static_cast<int>(social::LobbySpeakerLayer::Tag::Text)});
    ASSERT_NE(line, nullptr);
    // The line's box is measured in its parent's space, which is the strip's, so its right edge
    // can be compared directly with the strip's width.
    EXPECT_LE(line->getBoundingBox().maxX(), ground->getContentSize().width);
}

TEST_F(SocialTest, TheShareDialogStaysUntilClosedAndSwallowsTouches) {
    auto share = social::ShareLayer::create();
    scene_->addChild(share, 1000);
    step();
    eng::Node* button = findTagged(share.get(), static_cast<int>(social::ShareLayer::Tag::Share));
    ASSERT_NE(button, nullptr);
    press(button);
    EXPECT_NE(share->getParent(), nullptr);
    EXPECT_TRUE(sent_.empty());
    // Taken after the button press, so only the tap in the corner is measured. An unchanged count
    // means the dialog kept that touch from what lies beneath.
    const int heard = heardBeneath_;
    tap(eng::Vec2(5, 5));
    EXPECT_EQ(heardBeneath_, heard);
    eng::Node* close = findTagged(share.get(), static_cast<int>(social::ShareLayer::Tag::Close));
    ASSERT_NE(close, nullptr);
    press(close);
    EXPECT_EQ(share->getParent(), nullptr);
}

} // namespace
} // namespace hall::testing
