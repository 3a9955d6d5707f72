// Every social dialog over the lobby as the player sees it, in the open and the restricted display mode: the friends
// dialog's two tabs, the gold gifts, the chat with a friend (text, emoji and voice, the emoji panel, the talk bar),
// with the help desk and on the loudspeaker channel, the profiles and the editor, the invitation popups, and the
// dialogs no screen opens (the SMS invitations, the loudspeaker strip and the share dialog). Each check reads a
// pixel that the dialog's own content must light. With HALL_TEST_SHOTS naming a folder the frames are kept there.
#include "hall/social/SocialFixture.h"

#include "app/data/UserData.h"
#include "net/records/social/Invitations.h"
#include "social/FriendAddLayer.h"
#include "social/InviteTips.h"
#include "social/ProfileLayer.h"
#include "social/share/ShareLayer.h"
#include "social/speaker/LobbySpeakerLayer.h"
#include "table/TableDialogHooks.h"
#include "utils/text/Printed.h"

namespace hall::testing {
namespace {

// Each test runs once per display mode and drives a real lobby: it opens a dialog, delivers the
// server answer the dialog shows, lets time pass, draws a frame and samples a pixel of it. The
// steps of a test build on one another, because a dialog stays on the shared lobby or scene until
// the test takes it off. A check proves only that the named spot is lit, so its coordinates belong
// to the present layout and must move with it.
class SocialShots : public SocialTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base may skip or fail, but in GoogleTest that only ends the base's own SetUp, so this
    // one has to look before it touches the user data. The mode is set here, before a test opens
    // its first dialog.
    void SetUp() override {
        SocialTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        user().setisCheck(GetParam());
    }
    // The order matters: time passes first, then the frame is drawn, and only then is the pixel
    // read from it. A failed check does not end the test, so the later dialogs are still drawn.
    void shootAndCheck(eng::Vec2 at, float settle = 0.6f) {
        step(settle);
        shoot();
        EXPECT_TRUE(lit(int(at.x), int(at.y)));
    }
    // Only the id, the nickname and the friend flag differ between answers. The nickname is pasted
    // into the JSON without escaping, so it must hold no quote or backslash.
    static std::string profileAnswer(int id, const char* nickname, int isFriend) {
        return R"({"type":"getUserInfoRsp","succ":0,"userId":)" + std::to_string(id) + R"(,"nickname":")" + nickname +
               R"(","gender":1,"faceid":2,"gold":"2350000","gem":36,"underWrite":"今天手气不错，来一局？",)"
               R"("location":"杭州","allCount":27,"winCount":11,"maxFun":24,"clearUser":3,"head":0,"headAward":500,)"
               R"("isFriend":)" +
               std::to_string(isFriend) + R"(,"daoju":{"ts":2,"zd":1}})";
    }
    // Writes the lines straight into the message store, with no push, so it has to run before the
    // chat that should show them is opened. The four lines cover a text from each side, an emoji
    // and a voice message.
    void storeConversation(int partner) {
        const char* lines[][2] = {{"1", "今晚八点老地方？"},
                                  {"0", "好的，不见不散"},
                                  {"1", "/korsa_emoji:03/"},
                                  {"0", "isiOSAudio&http://127.0.0.1/voice/a.wav&语音信息&42"}};
        int second = 1;
        for (auto& [fromPartner, text] : lines) {
            const bool theirs = fromPartner[0] == '1';
            // Each line gets its own second, from 10:00:01 to 10:00:04, so their order by time is
            // never a tie.
            const std::string when = printed("2026-01-01 10:00:%02d", second++);
            // For a line of the partner's the two ids change places, (kMe, partner) instead of
            // (partner, kMe), which lets one builder serve both directions.
            UserMsg msg = social::ownMessage(theirs ? kMe : partner, theirs ? partner : kMe, text, 1, when);
            UserMsgHelper::getInstance()->insertMessage(msg);
        }
    }
};

TEST_P(SocialShots, TheFriendsDialogsTwoTabsAndTheGifts) {
    social::FriendLayer* friends = openFriends(6);
    ASSERT_NE(friends, nullptr);
    shootAndCheck({400, 250});
    // The second tab is opened before its answer is delivered, so that the view which fills itself
    // from the answer is there to take it.
    friends->initTopMenu(1);
    deliver(
        "getRecomUserRsp",
        R"({"type":"getRecomUserRsp","succ":0,"list":[{"uid":81001,"name":"张三丰","ged":0,"faceID":0,"isf":0,"lp":"武汉"},)"
        R"({"uid":81002,"name":"小桃红","ged":1,"faceID":2,"isf":1,"lp":"苏州"},)"
        R"({"uid":81003,"name":"杠上开花","ged":0,"faceID":1,"isf":0,"lp":"长沙"},)"
        R"({"uid":81004,"name":"海底捞月","ged":1,"faceID":0,"isf":0,"lp":"重庆"}]})");
    shootAndCheck({150, 200});
    friends->giveGoldLayer();
    // The three rows carry three different gifting states, and one has a seven-digit amount, so
    // one frame draws each of these cases.
    deliver(
        "getGiftingListRsp",
        R"({"type":"getGiftingListRsp","succ":0,"list":[{"userId":80002,"nickname":"牌友小青","gender":1,"faceid":1,"gold":3000,"giftingStatus":2},)"
        R"({"userId":80003,"nickname":"老李头","gender":0,"faceid":2,"gold":1234567,"giftingStatus":3},)"
        R"({"userId":80004,"nickname":"阿芳","gender":1,"faceid":0,"gold":3000,"giftingStatus":1}]})");
    shootAndCheck({400, 250});
}

TEST_P(SocialShots, TheChatWithAFriendTheHelpDeskAndTheLoudspeaker) {
    social::FriendLayer* friends = openFriends(3);
    ASSERT_NE(friends, nullptr);
    // Row 0 of the list is the help desk, so the friends begin at row 1: id 90000 is row 1, and
    // 90001, whose conversation is stored here, is the row 2 opened next.
    storeConversation(90001);
    friends->chatWith(2);
    ASSERT_NE(chat(), nullptr);
    shootAndCheck({400, 300});
    chat()->initEmojView();
    shootAndCheck({150, 250});
    chat()->initEmojView();
    chat()->switchInput(1);
    shootAndCheck({400, 60});
    chat()->dismiss();
    friends->chatWith(0);
    shootAndCheck({400, 60});
    chat()->dismiss();
    // The push arrives before the channel dialog is created, so the dialog has to find these lines
    // already kept. The first one comes from sender 0 and has no sender name.
    deliver(
        "SpeakerMessagePush",
        R"({"type":"SpeakerMessagePush","succ":0,"list":[{"sender":0,"content":"欢迎来到麻将大厅","class":0,"datetime":"2026-01-01 09:00:00"},)"
        R"({"sender":80002,"senderName":"牌友小青","content":"/korsa_emoji:05/","class":2,"datetime":"2026-01-01 09:01:00"},)"
        R"({"sender":80001,"senderName":"我自己","content":"有人一起打牌吗","class":2,"datetime":"2026-01-01 09:02:00"}]})");
    step();
    // The channel is built by hand and put on the lobby under the friend chat's tag, which is free
    // because the help desk's chat was dismissed above.
    auto channel = social::ChatLayer::create(social::kSpeakerChannelId, 0, 0);
    channel->initChatUserName(textFor("friend_all_talk"));
    lobby_->addChild(channel, zOf(LobbyZ::Dialog), tagOf(LobbyTag::FriendChat));
    shootAndCheck({400, 300});
}

TEST_P(SocialShots, TheProfilesAndTheEditor) {
    lobby_->enterProfile();
    deliver("getUserInfoRsp", profileAnswer(kMe, "我自己", 0));
    shootAndCheck({600, 330});
    // The cast gives null for a missing dialog as well as for one of another type, and the
    // assertion stops the test before the card is dereferenced.
    auto* card = dynamic_cast<social::ProfileLayer*>(dialog(LobbyTag::Profile));
    ASSERT_NE(card, nullptr);
    tapEdit(*card);
    ASSERT_NE(dialog(LobbyTag::EditProfile), nullptr);
    shootAndCheck({400, 263});
    lobby_->removeChildByTag(tagOf(LobbyTag::EditProfile));
    lobby_->closeProfile();
    social::FriendLayer* friends = openFriends(3);
    ASSERT_NE(friends, nullptr);
    friends->profileOfRow(1);
    deliver("getUserInfoRsp", profileAnswer(90000, "雀友0", 1));
    shootAndCheck({600, 330});
    lobby_->closeProfile();
    lobby_->closeFriendLayer();
    // The table's small profile comes from the hook and goes on the scene, not on the lobby, so
    // the lobby's own dialogs are closed first. Its twelve-character nickname tries the room left
    // for the name.
    table::TableDialogHooks::Dialog small = table::tableDialogHooks().profile(90002, [] {});
    ASSERT_NE(small, nullptr);
    scene_->addChild(small, 1000);
    deliver("getUserInfoRsp", profileAnswer(90002, "一个很长很长很长的昵称啊", 0));
    shootAndCheck({400, 200});
}

TEST_P(SocialShots, TheInvitationPopups) {
    InvitationPush push;
    push.UserId = 80002;
    push.NickName = "牌友小青";
    auto incoming = social::InviteMeTip::create(push, lobby_.get());
    lobby_->addChild(incoming, zOf(LobbyZ::Dialog), tagOf(LobbyTag::InviteMe));
    shootAndCheck({400, 225});
    lobby_->removeChildByTag(tagOf(LobbyTag::InviteMe));
    // A new frame is needed after the removal, otherwise the reference pixel would still show the
    // first popup.
    step(0.3f);
    shoot();
    // The wait popup has a dark ground at this spot, which a check for a lit pixel could not
    // prove. The colour of the bare lobby is kept instead, and the popup must change it by more
    // than the tolerance of 20.
    const eng::Color4B before = pixel(330, 145);
    auto waiting = social::InvitePlayerTip::create("老李头", 30);
    lobby_->addChild(waiting, zOf(LobbyZ::Dialog), tagOf(LobbyTag::InvitePlayer));
    step(0.3f);
    shoot();
    EXPECT_FALSE(near(pixel(330, 145), before, 20)) << "the wait popup's dark ground";
}

TEST_P(SocialShots, TheDialogsNoScreenOpens) {
    auto sms = social::FriendAddLayer::create();
    lobby_->addChild(sms, zOf(LobbyZ::Dialog), tagOf(LobbyTag::AddFriend));
    shootAndCheck({400, 225});
    lobby_->removeChildByTag(tagOf(LobbyTag::AddFriend));
    // The first dialog was built with no contacts added by the test. These three go into the user
    // data before a second dialog is created, so both the empty and the filled form are drawn.
    for (auto [name, phone] : {std::pair{"妈妈", "13800000001"}, {"老王", "13800000002"}, {"表哥", "13800000003"}})
        user().addContacts(std::make_unique<Contact>(name, phone));
    sms = social::FriendAddLayer::create();
    lobby_->addChild(sms, zOf(LobbyZ::Dialog), tagOf(LobbyTag::AddFriend));
    shootAndCheck({400, 225});
    lobby_->removeChildByTag(tagOf(LobbyTag::AddFriend));

    auto strip = social::LobbySpeakerLayer::create();
    strip->setUpParent(lobby_.get());
    lobby_->addChild(strip, zOf(LobbyZ::Dialog), tagOf(LobbyTag::Speaker));
    deliver(
        "SpeakerMessagePush",
        R"({"type":"SpeakerMessagePush","succ":0,"list":[{"sender":80002,"senderName":"牌友小青","content":"今天谁来陪我打到天亮，输了请吃宵夜，赢了也请吃宵夜，说到做到绝不食言","class":2}]})");
    // The strip is given 2.3 before its frame, against the 0.6 used by default, so this check does
    // not go through shootAndCheck.
    step(2.3f);
    shoot();
    EXPECT_TRUE(lit(400, 430));
    lobby_->removeChildByTag(tagOf(LobbyTag::Speaker));

    step(0.3f);
    shoot();
    // A corner pixel of the scene without the share dialog, kept to measure how far its backing
    // darkens what lies behind.
    const eng::Color4B open = pixel(20, 20);
    auto share = social::ShareLayer::create();
    scene_->addChild(share, 1000);
    shootAndCheck({400, 225});
    const eng::Color4B dimmed = pixel(20, 20);
    // The channels are added up as int, so they cannot overflow. With an open sum of 400 the
    // dimmed one must stay below 300.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (open.r + open.g + open.b) * 3 / 4) << "the share dialog's backing";
}

// The generator turns the flag into the last part of the test's name, so a failure tells its mode.
// GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(Modes, SocialShots, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "restricted" : "open"; });

} // namespace
} // namespace hall::testing
