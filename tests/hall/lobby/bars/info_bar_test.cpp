// The lobby's info bar and hostess: the head's default face, frame and VIP badge by the player's data, a download
// for someone else left alone, the nickname cut to six characters, the back button's part in the back key, and the
// hostess's cover in restricted mode.
#include "BarsFixture.h"

#include "lobby/bars/LobbyBeautyGirl.h"
#include "lobby/bars/LobbyInfoLayer.h"

#include <eng/render/ClippingNode.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/Label.h>

namespace hall::testing {
namespace {

using Info = LobbyInfoLayer;

// The scene owns the bar and info_ only borrows it, so the pointer holds until the scene's
// children are removed in TearDown(). head() looks its node up afresh at each call because
// downUserHeadRsp() can put a new head in place of the old one; a pointer kept from before a
// rebuild must not be used after it.
class InfoBarTest : public BarsTest {
protected:
    // Player data that a test wants on the bar from the start is set before this call. What
    // changes later needs a refresh, such as initUserInfo() for the amounts or downUserHeadRsp()
    // for the head.
    Info& build() {
        info_ = place<Info>(102, 1001);
        return *info_;
    }
    eng::Node* head() const { return info_->getChildByTag(Info::kTagHead); }
    eng::Node* frame() const { return at(info_, Info::kTagHead, Info::kTagFrame); }

    Info* info_ = nullptr;
};

TEST_F(InfoBarTest, TheDefaultFaceFollowsGenderAndAKnownFaceNumber) {
    struct Case {
        int gender, face;
        const char* picture;
    };
    // Gender 1 picks the women's pictures and 0 the men's. Face 2 keeps its number, while 5 and -1
    // are not known faces and fall back to picture 0 of the same gender.
    for (const Case& c : {Case{1, 5, "lob_women_0.jpg"}, Case{1, 2, "lob_women_2.jpg"}, Case{0, 1, "lob_men_1.jpg"},
                          Case{0, -1, "lob_men_0.jpg"}})
        EXPECT_EQ(Info::defaultFace(c.gender, c.face), c.picture) << c.gender << " " << c.face;
    user().setGender(1);
    user().setSysFaceID(5);
    build();
    // The cast also checks that the picture sits in a clipping node. Face 5 has no picture of its
    // own, so a child in the clip shows that the fallback was really loaded.
    auto* clip = dynamic_cast<eng::ClippingNode*>(at(info_, Info::kTagHead, Info::kTagHeadPicture));
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(head()->getContentSize().width, Info::kHeadSize);
}

TEST_F(InfoBarTest, TheFrameTellsTheCardKindBeforeTheGoldLevel) {
    struct Case {
        int zz, dragon, phoenix;
        long long gold;
        const char* picture;
    };
    // Two gold ranges that meet without a gap: low ends at 99999 and high starts at 100000. A
    // GoldMax of -1 means no upper end, which is why 200000 still falls into high.
    HeadConfigItem low, high;
    low.Level = 2;
    low.GoldMax = 99999;
    high.Level = 6;
    high.GoldMin = 100000;
    high.GoldMax = -1;
    user().otherMessagePush.headConfigs = {low, high};
    // The cases drop one card after another to show the precedence: ZzCard beats LongCard, which
    // beats FengCard. Only with all three at 0 does gold decide: 500 finds level 2 and picture 2,
    // 200000 finds level 6 and picture 4, so the picture's number is not simply the level.
    for (const Case& c : {Case{1, 1, 1, 0, "game_user_head_box_c.png"}, Case{0, 1, 1, 0, "game_user_head_box_a.png"},
                          Case{0, 0, 1, 0, "game_user_head_box_b.png"}, Case{0, 0, 0, 500, "game_user_head_box_2.png"},
                          Case{0, 0, 0, 200000, "game_user_head_box_4.png"}}) {
        user().initSessionRsp.ZzCard = c.zz;
        user().initSessionRsp.LongCard = c.dragon;
        user().initSessionRsp.FengCard = c.phoenix;
        user().setGold(c.gold);
        EXPECT_EQ(Info::framePicture(), c.picture);
    }
    // Before any head configuration, the first frame.
    user().otherMessagePush.headConfigs.clear();
    EXPECT_EQ(Info::framePicture(), "game_user_head_box_1.png");
}

TEST_F(InfoBarTest, TheVipBadgeAndItsRestrictedCoverByLevel) {
    struct Case {
        int vip;
        const char* badge;
        const char* cover;
    };
    // The badge's number is one below the level and stops at 10: level 1 gives v0, level 11 gives
    // v10, and level 14 still gives v10. The cover stops in the same way, at v16.
    for (const Case& c :
         {Case{0, "", ""}, Case{1, "lob_vip_v0.png", "lob_vip_v11.png"}, Case{11, "lob_vip_v10.png", "lob_vip_v16.png"},
          Case{14, "lob_vip_v10.png", "lob_vip_v16.png"}}) {
        EXPECT_EQ(Info::vipBadgePicture(c.vip), c.badge) << c.vip;
        EXPECT_EQ(Info::vipCoverPicture(c.vip), c.cover) << c.vip;
    }
    user().setisCheck(true);
    // A level above the last badge, so the built bar has to cope with the capped picture as well.
    // The cover is a child of the badge and goes away with it.
    user().setUserVip(14);
    build();
    eng::Node* badge = at(info_, Info::kTagHead, Info::kTagFrame, Info::kTagVipBadge);
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(badge->getChildByTag(Info::kTagVipCover), nullptr);
    user().setUserVip(0);
    // A null message rebuilds the head without asking whose picture arrived. The new frame reads
    // the level again, and level 0 gets no badge node at all.
    info_->downUserHeadRsp(nullptr);
    EXPECT_EQ(at(info_, Info::kTagHead, Info::kTagFrame, Info::kTagVipBadge), nullptr);
}

TEST_F(InfoBarTest, ADownloadForAnotherPlayerLeavesTheHeadAndTheOwnOneRebuildsItInPlace) {
    build();
    eng::Node* before = head();
    ASSERT_NE(before, nullptr);
    // Two marks on the old head: the name tells whether the node is still the same one, the
    // position whether a new node takes over the old one's place.
    before->setPosition(eng::Vec2(50, 400));
    before->setName("before");
    // The message carries the id of the player whose picture came; the fixture's player is 80001,
    // so 80002 is someone else. The temporary RefPtr lives to the end of the statement, which
    // keeps the raw pointer valid during the call.
    info_->downUserHeadRsp(
        eng::RefPtr<CCProtocol>(new CCProtocol(kProtocolTyped, "httpImageDownRsp", 80002u), eng::adopt).get());
    ASSERT_NE(head(), nullptr);
    EXPECT_EQ(head()->getName(), "before");
    info_->downUserHeadRsp(
        eng::RefPtr<CCProtocol>(new CCProtocol(kProtocolTyped, "httpImageDownRsp", 80001u), eng::adopt).get());
    ASSERT_NE(head(), nullptr);
    EXPECT_EQ(head()->getName(), "");
    EXPECT_EQ(head()->getPosition(), eng::Vec2(50, 400));
}

TEST_F(InfoBarTest, AHeadRebuiltOnAShownBarKeepsItsLook) {
    build();
    info_->firstInfoIn();
    step(0.2f);
    // Looked up at every use, since each downUserHeadRsp() below replaces the picture.
    auto picture = [this] { return at(info_, Info::kTagHead, Info::kTagHeadPicture); };
    ASSERT_NE(picture(), nullptr);
    EXPECT_EQ(picture()->getOpacity(), 255);
    info_->downUserHeadRsp(nullptr); // the picture arrived after the bar came in
    ASSERT_NE(picture(), nullptr);
    EXPECT_EQ(picture()->getOpacity(), 255);
    // The rebuild has to take over the hidden state too, or a late download would put the head on
    // top of a level page. backMainInfo() must then bring back this new head, not the one that was
    // hidden.
    info_->enterSubInfo();
    step(0.3f);
    info_->downUserHeadRsp(nullptr); // on a level page the head stays hidden
    EXPECT_FALSE(head()->isVisible());
    info_->backMainInfo();
    step(0.4f);
    EXPECT_TRUE(head()->isVisible());
    EXPECT_EQ(picture()->getOpacity(), 255);
}

// In a real window the head's download can answer while the bar's first fades are still running; the new picture
// must not keep the faded opacity it found, which nothing would fade in again.
TEST_F(InfoBarTest, AHeadRebuiltWhileTheBarFadesEndsShown) {
    build();
    // No step between the two calls, so both sets of fades run on the same picture at once.
    info_->firstInfoIn();
    info_->backMainInfo(); // the lobby's grid comes in at once: its picture fades out, then in
    step(0.1f);
    auto picture = [this] { return at(info_, Info::kTagHead, Info::kTagHeadPicture); };
    ASSERT_NE(picture(), nullptr);
    // Guards the test itself: were the picture already at full opacity here, the rebuild would not
    // meet a running fade and the check at the end would prove nothing.
    ASSERT_LT(picture()->getOpacity(), 255);
    info_->downUserHeadRsp(nullptr);
    step(0.5f);
    ASSERT_NE(picture(), nullptr);
    EXPECT_EQ(picture()->getOpacity(), 255);
}

TEST_F(InfoBarTest, TheNicknameShowsItsFirstSixCharactersAndTheAmountsTheirShortDisplay) {
    // Eight characters of three bytes each in UTF-8. The cut has to count characters: six of them
    // are 18 bytes, and a cut by bytes could split one.
    user().setNickname("一二三四五六七八");
    user().setGold(1234567);
    user().setGem(36);
    build();
    auto* name = dynamic_cast<eng::Label*>(at(info_, Info::kTagNamePlate, Info::kTagNickname));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getText(), "一二三四五六");
    auto* gold = dynamic_cast<eng::BitmapLabel*>(at(info_, Info::kTagGoldPlate, Info::kTagGoldText));
    ASSERT_NE(gold, nullptr);
    // The expected text comes from the same formatter, so this pins that the bar uses it with
    // these arguments, not what the short form looks like.
    EXPECT_EQ(gold->getText(), UserData::getFormatDisplayByWanOrYi(1234567, true));
    user().setGem(4200);
    info_->initUserInfo();
    auto* gems = dynamic_cast<eng::BitmapLabel*>(at(info_, Info::kTagGemPlate, Info::kTagGemText));
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->getText(), "4200");
    // The amount stays centred on its plate as its width changes.
    const float plate = at(info_, Info::kTagGemPlate)->getContentSize().width;
    // The label's x is its left edge, so half the width is added to get its centre, which lies 2
    // to the left of the plate's middle.
    EXPECT_NEAR(gems->getPositionX() + gems->getContentSize().width / 2, plate / 2 - 2, 0.5f);
}

TEST_F(InfoBarTest, TheBackKeyIsTakenOnlyWhileALevelPageShowsItsBackButton) {
    build();
    EXPECT_FALSE(info_->isCanBackMenu()); // on the grid the key goes on to the exit dialog
    EXPECT_TRUE(info_->getHeadMenuVisible());
    info_->enterSubInfo();
    step(0.3f);
    // More than a question: in a whole lobby this call also leads to the level page being closed.
    // No lobby surrounds the bar here, so the test calls backMainInfo() itself.
    EXPECT_TRUE(info_->isCanBackMenu());
    EXPECT_FALSE(info_->getHeadMenuVisible());
    EXPECT_FALSE(info_->getChildByTag(Info::kTagNamePlate)->isVisible());
    info_->backMainInfo();
    step(0.3f);
    EXPECT_FALSE(info_->isCanBackMenu());
    EXPECT_TRUE(info_->getHeadMenuVisible());
    EXPECT_TRUE(info_->getChildByTag(Info::kTagNamePlate)->isVisible());
}

TEST_F(InfoBarTest, TheHostessFadesWithTheGridAndWearsHerCoverInRestrictedMode) {
    for (bool restricted : {false, true}) {
        // Set before create(), because the cover is checked on the freshly made figure. The first
        // round must have no cover and the second must have one.
        user().setisCheck(restricted);
        auto girl = LobbyBeautyGirl::create();
        ASSERT_NE(girl, nullptr);
        scene_->addChild(girl, 101, 1004);
        eng::Node* figure = girl->getChildByTag(LobbyBeautyGirl::kTagFigure);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getChildByTag(LobbyBeautyGirl::kTagCover) != nullptr, restricted);
        // She starts hidden and appears only through girlInAction(); girlOutAction() ends by
        // hiding her again, not just by fading her.
        EXPECT_FALSE(girl->isVisible());
        girl->girlInAction();
        step(0.3f);
        EXPECT_TRUE(girl->isVisible());
        EXPECT_EQ(girl->getOpacity(), 255);
        girl->girlOutAction();
        step(0.3f);
        EXPECT_FALSE(girl->isVisible());
        scene_->removeChild(girl.get());
    }
}

} // namespace
} // namespace hall::testing
