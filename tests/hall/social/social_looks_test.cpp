// What the social dialogs show beyond what their buttons do: each row button lights its own caption while it is
// held, the gift row's gold stands on its icon's line, the compact card's id row stays inside its column, and an
// empty conversation says what writing there does.
#include "hall/social/SocialFixture.h"

#include "app/Texts.h"
#include "social/FriendAddLayer.h"
#include "social/FriendGiveGold.h"
#include "social/ProfileLayer.h"
#include "table/TableDialogHooks.h"

namespace hall::testing {
namespace {

using social::FriendLayer;

class SocialLooks : public SocialTest {
protected:
    // The captions on a button's normal and held looks.
    static std::pair<std::string, std::string> captions(eng::Node* button) {
        auto* item = dynamic_cast<eng::MenuItemSprite*>(button);
        // Another kind of node, a missing button or a missing look gives a pair of empty strings,
        // so the comparison fails with a readable message instead of a crash.
        if (!item || !item->getNormalImage() || !item->getSelectedImage()) return {};
        // A caption is the first child laid on the look's picture. A look without one gives an
        // empty string, which tells a caption that is missing from one that is wrong.
        auto first = [](eng::Node* look) {
            return look->getChildren().empty() ? std::string() : look->getChildren().front()->describe();
        };
        return {first(item->getNormalImage()), first(item->getSelectedImage())};
    }
    static std::string profileAnswer(int id) {
        return R"({"type":"getUserInfoRsp","succ":0,"userId":)" + std::to_string(id) +
               R"(,"nickname":"老李头","gender":0,"faceid":1,"gold":"2350000","gem":36,"location":"杭州","isFriend":0})";
    }
};

// The normal and the held look each carry a caption picture of their own, and the pair is checked
// as a whole, so a button that reuses its normal caption while held fails. The dialogs are opened
// one after another on the same lobby.
TEST_F(SocialLooks, EachRowButtonLightsItsOwnCaptionWhileItIsHeld) {
    using Captions = std::pair<std::string, std::string>;
    FriendLayer* friends = openFriends(2);
    ASSERT_NE(friends, nullptr);
    eng::Node* list = friends->table()->cellAtIndex(1);
    // A row button's tag is its kind plus the row number, so the 1 here has to match the cell
    // index above.
    EXPECT_EQ(captions(findTouchable(list, int(FriendLayer::RowButton::Chat) + 1)),
              Captions("hy_yqhy_bt_1b.png", "hy_yqhy_bt_1c.png"));
    eng::Node* idStrip = findTagged(friends, int(FriendLayer::Tag::Strip1));
    EXPECT_EQ(captions(findTouchable(idStrip, int(FriendLayer::Tag::AddById))),
              Captions("hy_tjhs_bt_1b.png", "hy_tjhs_bt_1c.png"));
    EXPECT_EQ(captions(findTouchable(friends, int(FriendLayer::Tag::PublicChat))),
              Captions("hy_kq_bt_1a.png", "hy_kq_bt_1b.png"));

    friends->giveGoldLayer();
    deliver(
        "getGiftingListRsp",
        R"({"type":"getGiftingListRsp","succ":0,"list":[{"userId":80002,"nickname":"阿芳","gold":3000,"giftingStatus":1},)"
        R"({"userId":80003,"nickname":"老李头","gold":1234567,"giftingStatus":2},)"
        R"({"userId":80004,"nickname":"小青","gold":5000,"giftingStatus":3}]})");
    step();
    eng::Node* gifts = dialog(LobbyTag::GoldGift);
    // Listed in the order of the rows delivered above, whose giftingStatus runs 1, 2, 3. Row i
    // therefore has status i + 1 and the button tag kButtonBase + i.
    const Captions byStatus[] = {{"hy_tjls_bt_1b.png", "hy_tjls_bt_1c.png"},
                                 {"hy_zs_bt_1a.png", "hy_zs_bt_1b.png"},
                                 {"hy_lqhz_bt_1a.png", "hy_lqhz_bt_1b.png"}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(captions(findTouchable(gifts, social::FriendGiveGold::kButtonBase + i)), byStatus[i]) << i;
    // Clears the gift dialog away before the next one opens. The gifts pointer is not to be used
    // after this.
    lobby_->removeChildByTag(tagOf(LobbyTag::GoldGift));

    // The SMS dialog needs at least one contact, or there is no row 0 whose invite button could be
    // looked up.
    user().addContacts(std::make_unique<Contact>("妈妈", "13800000001"));
    auto sms = social::FriendAddLayer::create();
    lobby_->addChild(sms, zOf(LobbyZ::Dialog), tagOf(LobbyTag::AddFriend));
    step();
    EXPECT_EQ(captions(findTouchable(sms.get(), social::FriendAddLayer::kInviteBase)),
              Captions("hy_tjls_bt_1a.png", "hy_tjls_bt_1b.png"));
    EXPECT_EQ(captions(findTouchable(sms.get(), int(social::FriendAddLayer::Tag::Add))),
              Captions("hy_tjhs_bt_1a.png", "hy_tjhs_bt_1b.png"));
    lobby_->removeChildByTag(tagOf(LobbyTag::AddFriend));

    lobby_->enterProfile();
    deliver("getUserInfoRsp", profileAnswer(kMe));
    step();
    EXPECT_EQ(captions(findTouchable(dialog(LobbyTag::Profile), int(social::ProfileCard::Tag::Edit))),
              Captions("lobby_profile_modify.png", "lobby_profile_modify_h.png"));
}

TEST_F(SocialLooks, AGiftRowsGoldStandsRightOfItsIconOnItsLine) {
    FriendLayer* friends = openFriends(1);
    ASSERT_NE(friends, nullptr);
    friends->giveGoldLayer();
    deliver(
        "getGiftingListRsp",
        R"({"type":"getGiftingListRsp","succ":0,"list":[{"userId":80003,"nickname":"老李头","gold":1234567,"giftingStatus":2}]})");
    step();
    // The gold is looked up as it is drawn, with commas between the thousands, so this also fails
    // if the grouping is lost.
    eng::Node* gold = findShown(dialog(LobbyTag::GoldGift), "1,234,567");
    ASSERT_NE(gold, nullptr);
    // Searching from the gold's parent finds the icon of the same row and not another gold icon in
    // the dialog. It is also what lets the two boxes be compared below.
    eng::Node* icon = findShown(gold->getParent(), "com_icon_s_gold.png");
    ASSERT_NE(icon, nullptr);
    // 10 right of the icon and 10 below the row's middle, where the figures' foot stands.
    const float middle = social::FriendGiveGold::kCellSize.height / 2;
    EXPECT_FLOAT_EQ(gold->getBoundingBox().minX(), icon->getBoundingBox().maxX() + 10);
    EXPECT_FLOAT_EQ(gold->getBoundingBox().minY(), middle - 10);
    // The two middles may differ by up to 4, since the text is placed by its foot and its height
    // depends on the font.
    EXPECT_NEAR(gold->getBoundingBox().midY(), icon->getBoundingBox().midY(), 4) << "on the icon's line";
}

TEST_F(SocialLooks, TheCompactCardsIdAndAccountRowsStayInsideTheColumn) {
    // Another player's card and the player's own differ in their rows, so both are built. The
    // answer delivered for each must carry the same id as the card.
    for (int id : {90002, int(kMe)}) {
        SCOPED_TRACE(id);
        table::TableDialogHooks::Dialog card = table::tableDialogHooks().profile(id, [] {});
        ASSERT_NE(card, nullptr);
        scene_->addChild(card, 1000);
        deliver("getUserInfoRsp", profileAnswer(id));
        step();
        eng::Node* frame = dynamic_cast<social::ProfileCard*>(card.get())->getContextSprite();
        eng::Node* column = findShown(frame, "lobby_profile_bg2.png");
        ASSERT_NE(column, nullptr);
        constexpr float kRim = 6; // the column's sunken edge
        for (const char* caption : {"lobby_profile_uid.png", "lobby_profile_edit_name.png"}) {
            eng::Node* shown = findShown(frame, caption);
            if (!shown) {
                // Reached when a caption is not on the card. The comparison passes for the account
                // row alone, so a card without its id row fails here and is not silently passed
                // over.
                EXPECT_STREQ(caption, "lobby_profile_edit_name.png") << "only the own card has the account";
                continue;
            }
            EXPECT_GE(shown->getBoundingBox().minX(), column->getBoundingBox().minX() + kRim) << caption;
        }
        // The card is taken off before the next id, so that the next answer meets only its own
        // card.
        scene_->removeChild(card.get());
    }
}

// Row 0 opens the help conversation, row 1 a friend's, and the public button the loudspeaker, each
// with a hint of its own. Every conversation is dismissed before the next one opens.
TEST_F(SocialLooks, AnEmptyConversationSaysWhatWritingThereDoes) {
    FriendLayer* friends = openFriends(2);
    ASSERT_NE(friends, nullptr);
    // Finds the current chat afresh on each call, because each conversation opened below is a new
    // one to look at. An empty string means that no hint is shown.
    auto hint = [this]() -> std::string {
        eng::Node* shown = findTagged(chat(), int(social::ChatLayer::Tag::EmptyHint));
        return shown ? shown->describe() : std::string();
    };
    friends->chatWith(0);
    EXPECT_EQ(hint(), textFor("chat_empty_help"));
    chat()->dismiss();
    press(findTouchable(friends, int(FriendLayer::Tag::PublicChat)));
    EXPECT_EQ(hint(), textFor("chat_empty_speaker"));
    chat()->dismiss();
    friends->chatWith(1);
    EXPECT_EQ(hint(), textFor("chat_empty_friend"));
    // The first message takes the hint's place.
    deliver("UserMessagePush", privateMessage(90000, kMe, "在吗？"));
    step();
    EXPECT_EQ(hint(), "");
    EXPECT_NE(findShown(chat(), "在吗？"), nullptr);
}

} // namespace
} // namespace hall::testing
