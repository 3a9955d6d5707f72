// The profile cards: the request, the answers (a profile for another id than the one asked for is ignored), the
// card's rows, the head and its frame, and the friend buttons.
#include "social/ProfileLayer.h"

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "java/CppCallJava.h"
#include "java/VelkUtils.h"
#include "lobby/root/LobbyLayer.h"
#include "lobby/root/LobbyTags.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "social/EditProfileLayer.h"
#include "social/FriendLayer.h"
#include "social/SocialArt.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::social {

namespace {

using anchor::kBottomLeft;
using anchor::kMiddle;
using anchor::kMiddleLeft;
using anchor::kMiddleRight;
// Draws a player's card from a layout table and keeps it in step with the server's answers. init
// asks for the record; profileMsgNotice stores the answer in record_ and calls renewProfile, which
// builds the fixed frame once and redraws the changing parts. Buttons report their tag to
// menuCallback, whose friend requests are answered through the same profileMsgNotice. Later draws
// find the earlier parts by their tags, so the tags must stay distinct within the frame.
constexpr eng::Color3B kTextColor{148, 76, 33};
constexpr eng::Rect kFieldInsets{20, 20, 2, 2};
constexpr eng::Size kButtonSize{126, 48};
constexpr const char* kValueFont = "lobFont/com_lobby_font_5.fnt";

int tagOf(ProfileCard::Tag tag) { return static_cast<int>(tag); }

std::string headFrameFor(const GetUserInfoRsp& record) {
    return headFrameName(record.ZzCard, record.LongCard, record.FengCard, record.gold);
}

} // namespace

// The values are matched to the fields of ProfileLayout by position alone, so a field added or
// moved there needs the same change in both tables. The closing false keeps off the edit button,
// upload area and hint.
const ProfileLayout SmallProfileLayer::kLayout{{580, 336},
                                               {558, 314},
                                               161,
                                               {{160, 60}, {160, 166}, {160, 276}},
                                               {{377, 220}, {377, 65}},
                                               {196, 288},
                                               225,
                                               {196, 250},
                                               {90, 248},
                                               0.5f,
                                               {{196, 190}, {196, 147}, {196, 101}, {374, 190}, {374, 147}, {374, 101}},
                                               {214, 422},
                                               {196, 42},
                                               {{258, 42}, {419, 42}},
                                               {40, 119},
                                               // The captions "ID:" and "账号:" end here, clear of the column's rim.
                                               {76, 90},
                                               {76, 62},
                                               {90, 50},
                                               false};

// The head scale of 1.0 shows the mask at its own size, where the compact card halves it. The
// closing true also decides how init starts the card and whether dismiss may go through the lobby.
const ProfileLayout ProfileLayer::kLayout{{694, 386},
                                          {672, 358},
                                          254,
                                          {{253, 76}, {253, 203}, {253, 326}},
                                          {{487, 234}, {487, 79}},
                                          {300, 330},
                                          340,
                                          {300, 280},
                                          {136, 280},
                                          1.0f,
                                          {{300, 200}, {300, 157}, {300, 111}, {485, 200}, {485, 157}, {485, 111}},
                                          {318, 540},
                                          {300, 53},
                                          {{359, 53}, {517, 53}},
                                          {90, 119},
                                          {110, 90},
                                          {110, 62},
                                          {130, 65},
                                          true};

eng::RefPtr<SmallProfileLayer> SmallProfileLayer::create(int userId) { return eng::make<SmallProfileLayer>(userId, 0); }

eng::RefPtr<ProfileLayer> ProfileLayer::create(int userId, int enterType) {
    return eng::make<ProfileLayer>(userId, enterType);
}

// Requests hand the hub this raw pointer with the handler. Each kind is cancelled on its own,
// because an answer arriving later would otherwise be delivered to a destroyed card.
ProfileCard::~ProfileCard() {
    MsgControl& hub = *MsgControl::getInstance();
    hub.cancelGetUserInfo(this, &ProfileCard::profileMsgNotice);
    hub.cancelAddFriend(this, &ProfileCard::profileMsgNotice);
    hub.cancelRemoveFriend(this, &ProfileCard::profileMsgNotice);
    hub.cancelReportUserReq(this, &ProfileCard::profileMsgNotice);
}

bool ProfileCard::init(int userId, int enterType) {
    loadSocialSheets();
    if (!comSubLayer::init()) return false;
    userId_ = userId;
    enterType_ = enterType;
    isMe_ = userId == int(UserData::getInstance()->getId());
    MsgControl::getInstance()->getUserInfo(userId, this, &ProfileCard::profileMsgNotice);
    // The full card shows its empty frame at once under the waiting sign, which profileMsgNotice
    // takes away. The compact card stays hidden until buildFrame makes it visible.
    if (layout_.full) {
        buildFrame();
        WaitingLayer::getInstance()->display();
    } else {
        setVisible(false); // the table stays usable until the answer is drawn
    }
    return true;
}

// Touches are claimed only while the card is visible. A fixed true would let the hidden compact
// card block what lies beneath it from the moment of the request.
bool ProfileCard::onTouchBegan(eng::Touch&) { return isVisible(); }

// Called by init for the full card and by every renewProfile, but it works only once. Panel,
// column, plates and rules are added with tag -1, so they could not be found and removed again,
// and a second run would stack copies.
void ProfileCard::buildFrame() {
    if (built_) return;
    built_ = true;
    setVisible(true);
    eng::Node* frame = getContextSprite();
    addInnerPanel(*frame, layout_.panel);
    addProfileColumn(*frame, layout_.columnRight, layout_.panel);
    for (eng::Vec2 at : layout_.plates)
        MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_bg4.png", at, kMiddle, 103, -1);
    setTitleSpriteName("lobby_profile_tt.png");
    for (eng::Vec2 at : layout_.rules)
        if (auto rule = MyPixoUtils::addImageWithFrameName(frame, "sz_fgx.png", at, kMiddle, 101, -1))
            rule->setRotation(90);
}

// Handles the profile, add and remove answers, told apart by the "type" field. Text that does not
// parse and other types are ignored.
void ProfileCard::profileMsgNotice(CCProtocol* envelope) {
    json::Owned root = json::parse(answerText(envelope));
    if (!root) return;
    const std::string type = DecodeJson::jsonGetString(root.get(), "type");
    ComToastText& toast = *ComToastText::getInstance();
    if (type == "getUserInfoRsp") {
        GetUserInfoRsp answer;
        answer.decode(root.get());
        // Every open card hears every profile answer: only the one for the player asked about counts.
        if (answer.ok() && answer.userId != userId_) return;
        // A failed answer also gets here, since its id is not compared, so the waiting sign goes
        // away on failure as well as on success.
        WaitingLayer::getInstance()->dismiss();
        // A succ of 1 carries a message for the player, shown in a box whose button also closes
        // the card. Any other answer that is not ok ends silently at the test below.
        if (answer.succ == 1) {
            ComDialog& box = *ComDialog::getInstance();
            box.display(shownText(answer.emsg, 80), 0);
            // The box is a shared object and may outlast the card, so its button holds the card
            // weakly. The lock keeps a card that still exists alive while it is being dismissed.
            box.setDialogMenu(
                [weak = eng::WeakRef<ProfileCard>(this)](eng::MenuItem*) {
                    ComDialog::getInstance()->dismiss();
                    if (auto live = weak.lock()) live->dismiss();
                },
                tagOf(Tag::ErrorBox), kRightButton, kRightButtonPressed, kConfirmCaption);
            return;
        }
        if (!answer.ok()) return;
        record_ = answer;
        // Only this kind of card copies its record into the shared user data; the others may show
        // somebody else, whose amounts must not replace the user's. Both tests are needed, because
        // SmallProfileLayer::create also passes an enterType of 0.
        if (layout_.full && enterType_ == 0) {
            UserData& user = *UserData::getInstance();
            user.userInfoRsp = record_;
            user.setGem(record_.gem);
            user.setGold(record_.gold);
            user.setTicket(record_.tikt);
            user.setGender(record_.gender);
        }
        renewProfile();
    } else if (type == "addFriendRsp" || type == "removeFriendRsp") {
        StatusRspMsg answer;
        answer.decode(root.get());
        if (answer.succ == 1) return toast.display(shownText(answer.emsg, 60), kToastSize);
        if (!answer.ok()) return;
        const bool added = type == "addFriendRsp";
        toast.display(textFor(added ? "friend_add_succ" : "friend_delete_succ"), kToastSize);
        // The cast gives null when no upper layer is set or when it is of another type, and then
        // no list is reloaded. upLayer_ is a plain pointer, so whoever sets it must reset it
        // before that node goes.
        if (auto* friends = dynamic_cast<FriendLayer*>(upLayer_)) friends->getFriendList();
        // A removed friend's card closes; after adding, the card stays open.
        if (!added) dismiss();
    }
}

// The starting value of -1 means that no gold was given, so a given 0 is shown as 0. Otherwise a
// record of 5000 with a change of -200 shows 4800.
long long ProfileCard::shownGold() const { return goldNum_ >= 0 ? goldNum_ : record_.gold + changeGold_; }

// Runs for each accepted profile answer. Old parts are removed by tag before new ones are added,
// or they would lie on top of each other; the head, the value rows and the friend button clear
// their own tags in their own methods.
void ProfileCard::renewProfile() {
    buildFrame();
    eng::Node* frame = getContextSprite();
    for (Tag tag : {Tag::Gender, Tag::Nickname, Tag::SignIcon, Tag::Sign, Tag::Edit})
        frame->removeChildByTag(tagOf(tag));
    MyPixoUtils::addImageWithFrameName(frame, record_.gender == 1 ? "lobby_profile_nv.png" : "lobby_profile_nan.png",
                                       layout_.gender, kMiddle, 103, tagOf(Tag::Gender));
    std::string nickname;
    MyPixoUtils::getStringByLength(nickname, shownText(record_.nickName), 9);
    MyPixoUtils::addLabel(frame, eng::Vec2(layout_.textX, layout_.gender.y - 20), nickname, 32, kTextColor, kBottomLeft,
                          tagOf(Tag::Nickname), 103);
    // The x of 608 is fixed here rather than in the layout because only the full card has this
    // button.
    if (layout_.full && enterType_ == 0)
        sizedButton(
            frame, {"hy_tj_bt_03.png", "hy_tj_bt_04.png", "lobby_profile_modify.png", "lobby_profile_modify_h.png"},
            eng::Vec2(608, layout_.gender.y), kMiddle, kButtonSize, [this](eng::MenuItem*) { menuCallback(106); },
            tagOf(Tag::Edit), 103);
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_sign.png", layout_.signIcon, kMiddle, 103,
                                       tagOf(Tag::SignIcon));
    std::string sign;
    MyPixoUtils::getStringByLength(sign, shownText(record_.sign), 22);
    MyPixoUtils::addLabel(frame, eng::Vec2(layout_.textX, layout_.signIcon.y - 12), sign, 20, kTextColor, kBottomLeft,
                          tagOf(Tag::Sign), 103);
    displayUserHead(record_.gender);
    addValueRows();
    if (!isMe_) addFriendButton();
}

void ProfileCard::addValueRows() {
    eng::Node* frame = getContextSprite();
    // The range covers what this method adds. Row i takes 111 + 3i for the icon, 112 + 3i for the
    // field and 113 + 3i for the value, so row 1 has 114 to 116 and row 5 ends at 128; props,
    // city, id and account follow up to 142. The friend buttons at 143 and 144 are outside it and
    // must stay so.
    for (int tag = 111; tag <= 142; ++tag) frame->removeChildByTag(tag);
    // Multiplying before the whole-number division keeps the percentage: 7 wins in 9 games give
    // 700 / 9 = 77. Without any games the rate is 0, which also avoids dividing by zero.
    const int rate = record_.allCount >= 1 ? record_.winCount * 100 / record_.allCount : 0;
    struct Row {
        const char* icon;
        std::string value;
        bool shown;
    } rows[] = {{"com_icon_s_gold.png", goldWithSuffix(shownGold()), true},
                {"com_icon_s_gem.png", std::to_string(record_.gem), true},
                {"com_icon_s_hf.png", "", false},
                {"lobby_profile_rate_won.png", std::to_string(rate) + "%", true},
                {"lobby_profile_max_fan.png", std::to_string(record_.maxFun), true},
                {"lobby_profile_clean_player.png", std::to_string(record_.clearUser), true}};
    for (int i = 0; i < 6; ++i) {
        // Rows 0 to 2 use the left column and rows 3 to 5 the right one, through i / 3.
        const eng::Vec2 at = layout_.valueIcons[i];
        auto icon = MyPixoUtils::addImageWithFrameName(frame, rows[i].icon, at, kMiddle, 103, 111 + i * 3);
        auto field =
            MyPixoUtils::add9ImageWithFrameName(frame, "lobby_profile_bg3.png", eng::Vec2(layout_.fieldX[i / 3], at.y),
                                                eng::Size(125, 36), kFieldInsets, kMiddleLeft, 102, 112 + i * 3);
        // The hidden row keeps its place in the array, so the positions and tags of the rows after
        // it do not shift.
        if (!rows[i].shown) {
            if (icon) icon->setVisible(false);
            if (field) field->setVisible(false);
            continue;
        }
        MyPixoUtils::addLabelBMFont(frame, rows[i].value, kValueFont, eng::Vec2(layout_.fieldX[i / 3] + 5, at.y),
                                    kMiddleLeft, 103, 113 + i * 3);
    }
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_dj.png", layout_.props, kMiddle, 103, 129);
    const int counts[2] = {record_.props.DJ_TS, record_.props.DJ_ZD};
    const char* icons[2] = {"game_dj_bt_1.png", "game_dj_bt_4.png"};
    for (int i = 0; i < 2; ++i) {
        auto icon = MyPixoUtils::addImageWithFrameName(frame, icons[i], layout_.propIcons[i], kMiddle, 102, 130 + i);
        if (icon) icon->setScale(0.7f);
        // This is the width before scaling. An icon 60 wide is drawn 42 wide and ends 21 right of
        // its centre, while the count starts 15 + 17 = 32 right of it.
        const float w = icon ? icon->getContentSize().width : 0;
        MyPixoUtils::addLabel(frame, eng::Vec2(layout_.propIcons[i].x + w * 0.25f + 17, layout_.propIcons[i].y),
                              std::to_string(counts[i]) + ":", 20, kTextColor, kMiddleLeft, 134 + i, 102);
    }
    auto city =
        MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_city_icon.png", layout_.city, kMiddle, 101, 137);
    std::string location;
    MyPixoUtils::getStringByLength(location, shownText(record_.location), 6);
    MyPixoUtils::addLabel(frame,
                          eng::Vec2(layout_.city.x + (city ? city->getContentSize().width / 2 : 0) + 3, layout_.city.y),
                          location, 22, kTextColor, kMiddleLeft, 138, 101);
    // A full card opened with another enterType for somebody else ends here, without an id. The
    // compact card shows the id for everyone.
    if (layout_.full && enterType_ != 0 && !isMe_) return;
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_uid.png", layout_.uid, kMiddleRight, 101, 139);
    MyPixoUtils::addLabel(frame, eng::Vec2(layout_.uid.x + 5, layout_.uid.y), std::to_string(record_.userId), 16,
                          kTextColor, kMiddleLeft, 140, 101);
    // The account is read from this device's own login data, not from the record, so it belongs on
    // the user's own card only.
    if (!isMe_) return;
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_edit_name.png", layout_.account, kMiddleRight, 101, 141);
    MyPixoUtils::addLabel(frame, eng::Vec2(layout_.account.x + 5, layout_.account.y), ownAccount(), 16, kTextColor,
                          kMiddleLeft, tagOf(Tag::Account), 101);
}

// Both tags are cleared because the friendship may have changed since the last draw, and only one
// of the two buttons may remain.
void ProfileCard::addFriendButton() {
    eng::Node* frame = getContextSprite();
    frame->removeChildByTag(tagOf(Tag::AddFriend));
    frame->removeChildByTag(tagOf(Tag::RemoveFriend));
    const bool add = record_.isFriend == 0;
    const Tag tag = add ? Tag::AddFriend : Tag::RemoveFriend;
    // The tag is captured by value and is also the case number in menuCallback, 143 to add and 144
    // to remove, so the button keeps the action it was drawn with.
    sizedButton(
        frame,
        {add ? "hy_tj_bt_01.png" : "hy_tj_bt_03.png", add ? "hy_tj_bt_02.png" : "hy_tj_bt_04.png",
         add ? "lobby_profile_add_friend_btn.png" : "lobby_profile_del_friend_btn.png"},
        layout_.friendButton, kMiddle, kButtonSize, [this, tag](eng::MenuItem*) { menuCallback(tagOf(tag)); },
        tagOf(tag), 102);
}

// The clipped head is replaced on every call, while the ring, the upload area and the photo mark
// are added only if their tags are missing. Until a record has arrived its user id is 0, and the
// requested id is used to find the picture.
void ProfileCard::displayUserHead(int gender) {
    eng::Node* frame = getContextSprite();
    if (!frame) return;
    frame->removeChildByTag(tagOf(Tag::Head));
    auto stencil = eng::Sprite::createWithSpriteFrameName("lobby_profile_head_zz.png");
    auto picture = headSprite(record_.userId > 0 ? record_.userId : userId_, gender != 0, record_.faceID);
    if (stencil && picture) {
        stencil->setScale(layout_.headScale);
        const eng::Size s = stencil->getContentSize();
        // The picture is fitted to the mask's size as drawn: a mask of 120 by 120 at a scale of
        // 0.5 needs a picture of 60 by 60.
        fitTo(*picture, s.width * layout_.headScale, s.height * layout_.headScale);
        MyPixoUtils::addCliperSprite(frame, picture, stencil, layout_.head, kMiddle, tagOf(Tag::Head), 101);
    }
    if (!frame->getChildByTag(tagOf(Tag::HeadFrame)))
        if (auto ring = MyPixoUtils::addImageWithFrameName(frame, headFrameFor(record_), layout_.head, kMiddle, 102,
                                                           tagOf(Tag::HeadFrame)))
            ring->setScale(layout_.headScale);
    if (!layout_.full) return;
    // The touch area is a square of 120 around the head's centre; for a head at (136, 280) it runs
    // from (76, 220) to (196, 340).
    if (enterType_ == 0 && !frame->getChildByTag(tagOf(Tag::Upload)))
        MyPixoUtils::addNullMenu(
            frame, eng::Rect(layout_.head.x - 60, layout_.head.y - 60, 120, 120),
            [this](eng::MenuItem*) { menuCallback(102); }, tagOf(Tag::Upload), kBottomLeft, 102);
    if (isMe_ && !frame->getChildByTag(tagOf(Tag::Photo)))
        MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_photo.png", eng::Vec2(layout_.head.x, 220), kMiddle,
                                           102, tagOf(Tag::Photo));
    if (enterType_ != 0) return;
    showUploadHint(*frame, eng::Vec2(layout_.head.x, 175), record_.ishead != 0, record_.headGold, tagOf(Tag::Hint),
                   tagOf(Tag::HintText));
}

// Brings nickname, signature and gender up to date in place, for a caller that has changed the
// record through getUserInfoRsp(). Parts not yet drawn are skipped, so a call before the first
// answer changes nothing.
void ProfileCard::refreshProfile() {
    eng::Node* frame = getContextSprite();
    if (!frame) return;
    if (auto* label = dynamic_cast<eng::Label*>(frame->getChildByTag(tagOf(Tag::Nickname)))) {
        std::string nickname;
        MyPixoUtils::getStringByLength(nickname, shownText(record_.nickName), 9);
        label->setText(nickname);
    }
    if (auto* label = dynamic_cast<eng::Label*>(frame->getChildByTag(tagOf(Tag::Sign)))) {
        std::string sign;
        MyPixoUtils::getStringByLength(sign, shownText(record_.sign), 20);
        label->setText(sign);
    }
    // The gender is a picture of its own, so it is swapped for a new node under the same tag; the
    // test keeps it off a card that has none yet.
    if (frame->getChildByTag(tagOf(Tag::Gender))) {
        frame->removeChildByTag(tagOf(Tag::Gender));
        MyPixoUtils::addImageWithFrameName(frame,
                                           record_.gender == 1 ? "lobby_profile_nv.png" : "lobby_profile_nan.png",
                                           layout_.gender, kMiddle, 103, tagOf(Tag::Gender));
    }
}

// The case numbers are values of Tag written out: 106 is Edit, 102 Upload, 143 AddFriend and 144
// RemoveFriend. A change in the enum has to be made here and in the buttons' callbacks too.
void ProfileCard::menuCallback(int tag) {
    MsgControl& hub = *MsgControl::getInstance();
    switch (tag) {
    case 106: {
        LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer();
        auto editor = EditProfileLayer::create(this);
        if (!lobby || !editor) return;
        // The same tag names the editor among the lobby's children and on its layer stack.
        lobby->addChild(editor, zOf(LobbyZ::Dialog), static_cast<int>(LobbyTag::EditProfile));
        lobby->pushLayerStack(static_cast<int>(LobbyTag::EditProfile));
        return;
    }
    case 102:
        return VelkUtils::getInstance()->openNativeCamera();
    case 143:
        return hub.addFriend(record_.userId, this, &ProfileCard::profileMsgNotice);
    case 144:
        return hub.removeFriend(record_.userId, this, &ProfileCard::profileMsgNotice);
    default:
        return;
    }
}

// Tries three ways in order: the owner's callback, the lobby's closeProfile, and plain removal
// from the parent.
void ProfileCard::dismiss() {
    if (close_) {
        // The owner's close takes the card off, and the stored function goes with it: the call runs on a copy.
        const std::function<void()> close = close_;
        return close();
    }
    LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer();
    // The lobby closes only a full card that is its direct child; a card placed anywhere else
    // takes itself off.
    if (layout_.full && lobby && getParent() == lobby) return lobby->closeProfile();
    removeFromParent();
}

void ProfileCard::exitCallback(eng::Ref*) { dismiss(); }

} // namespace hall::social
