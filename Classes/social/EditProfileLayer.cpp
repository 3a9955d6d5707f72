// The profile editor: its content, the gender marks, the save with its checks and the answer.
#include "social/EditProfileLayer.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/base/LobbyCalls.h"
#include "dialogs/shared/ComToastText.h"
#include "java/VelkUtils.h"
#include "lobby/root/LobbyLayer.h"
#include "lobby/root/LobbyTags.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "social/ProfileLayer.h"
#include "social/SocialArt.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/text/Utf8.h>

namespace hall::social {

namespace {

using anchor::kMiddle;
using anchor::kMiddleLeft;
using anchor::kMiddleRight;
constexpr eng::Color3B kTextColor{148, 76, 33};
constexpr eng::Rect kBoxInsets{20, 20, 1, 5};
// Centre of the left edge, shared by the sunken field and the editor opened over it. With the same
// place, size and anchor, the editor covers the field exactly, so change these for both together.
constexpr eng::Vec2 kSignFieldAt{337, 171};
constexpr eng::Size kSignFieldSize{321, 104};
constexpr eng::Vec2 kSignTextAt{10, 10};
// The field less the margin of kSignTextAt on every side: 321 - 2 * 10 = 301 wide and 104 - 2 * 10
// = 84 high. A change to the field's size or the margin has to be carried over here by hand.
constexpr eng::Size kSignTextSize{301, 84};
constexpr float kSignEditorLinger = 0.1f;
// Names the delayed removal so that signEditBox() can cancel it.
constexpr const char* kCloseSignEditor = "close_sign_editor";

int tagOf(EditProfileLayer::Tag tag) { return static_cast<int>(tag); }

// Finds the label through the tree by its two tags, frame to field to label, and gives null when
// any step is missing. Its callers rely on that null instead of keeping a pointer of their own.
eng::Label* signLabelOf(eng::Node* frame) {
    eng::Node* field = frame ? frame->getChildByTag(tagOf(EditProfileLayer::Tag::SignField)) : nullptr;
    return field ? dynamic_cast<eng::Label*>(field->getChildByTag(tagOf(EditProfileLayer::Tag::Sign))) : nullptr;
}

// Builds both the nickname box and the signature editor, which therefore share one delegate and
// are told apart by tag. The result is null, with nothing added to the parent, when the box can't
// be created.
eng::RefPtr<eng::EditBox> editBox(eng::Node* parent, eng::Size size, eng::Vec2 at, const std::string& text,
                                  const char* placeholder, int tag, eng::EditBoxDelegate* delegate) {
    auto box =
        eng::EditBox::create(size, eng::Scale9Sprite::createWithSpriteFrameName("lobby_profile_bg3.png", kBoxInsets));
    if (!box) return box;
    box->setAnchorPoint(kMiddleLeft);
    box->setPosition(at);
    box->setFont("Arial", 24);
    box->setFontColor(kTextColor);
    box->setPlaceholder(textFor(placeholder));
    box->setReturnType(eng::ReturnType::Done);
    box->setText(text);
    box->setDelegate(delegate);
    parent->addChild(box, 103, tag);
    return box;
}

} // namespace

eng::RefPtr<EditProfileLayer> EditProfileLayer::create(ProfileCard* profile) {
    return eng::make<EditProfileLayer>(profile);
}

// The request was sent with this object as its receiver, so it has to be withdrawn before the
// object goes. An answer still due after a close is heard by ClosedSave instead.
EditProfileLayer::~EditProfileLayer() {
    MsgControl::getInstance()->cancelModifyProfile(this, &EditProfileLayer::editMsgNotice);
}

// Null once the card is gone, since only a weak reference is held. The strong reference taken by
// lock() ends inside this call, so the pointer doesn't keep the card alive: ask again at each use
// and test it, as the callers do.
ProfileCard* EditProfileLayer::profile() const { return profile_.lock().get(); }

bool EditProfileLayer::init(ProfileCard* profile) {
    loadSocialSheets();
    if (!comSubLayer::init()) return false;
    profile_ = eng::WeakRef<ProfileCard>(profile);
    modifyFlag_ = true;
    UserData& user = *UserData::getInstance();
    const GetUserInfoRsp& record = user.userInfoRsp;
    // Taken before changeUserGender() below first writes to the player data, and in full length,
    // not in the shortened form shown in the boxes. A refused save goes back to these values.
    accepted_ = {record.nickName, record.sign, user.getGender()};
    eng::Node* frame = getContextSprite();
    addInnerPanel(*frame, eng::Size(672, 358));
    addProfileColumn(*frame, 254, eng::Size(672, 358));
    for (float y : {76.0f, 203.0f, 326.0f})
        MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_bg4.png", eng::Vec2(253, y), kMiddle, 103, -1);
    setTitleSpriteName("lobby_profile_tt.png");
    userHeadDisp(user.getGender());
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_edit_six.png", eng::Vec2(280, 327), kMiddleLeft, 103, 111);
    changeUserGender(user.getGender());
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_edit_nan.png", eng::Vec2(405, 327), kMiddle, 103, 107);
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_edit_nv.png", eng::Vec2(523, 327), kMiddle, 103, 108);
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_a.png", eng::Vec2(280, 263), kMiddleLeft, 103, -1);
    nickname_ = editBox(frame, eng::Size(321, 42), eng::Vec2(337, 263), shownText(record.nickName, 20),
                        "input_nick_tips", tagOf(Tag::Nickname), this);
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_sign.png", eng::Vec2(280, 205), kMiddleLeft, 103, 113);
    buildSignField(shownText(record.sign, kSignChars));
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_city_icon.png", eng::Vec2(90, 119), kMiddle, 103, 114);
    MyPixoUtils::addLabel(frame, eng::Vec2(105, 119), shownText(record.location, 6), 22, kTextColor, kMiddleLeft, 115,
                          103);
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_uid.png", eng::Vec2(110, 90), kMiddleRight, 103, 119);
    MyPixoUtils::addLabel(frame, eng::Vec2(115, 90), std::to_string(user.getId()), 16, kTextColor, kMiddleLeft, 116,
                          103);
    MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_edit_name.png", eng::Vec2(110, 62), kMiddleRight, 103,
                                       118);
    MyPixoUtils::addLabel(frame, eng::Vec2(115, 62), ownAccount(), 16, kTextColor, kMiddleLeft, 117, 103);
    sizedButton(
        frame, {"hy_tj_bt_03.png", "hy_tj_bt_04.png", "lobby_profile_edit_save.png"}, eng::Vec2(606, 62), kMiddle,
        eng::Size(126, 48), [this](eng::MenuItem*) { sendModifyMsg(); }, tagOf(Tag::Save), 103);
    return true;
}

// Can be called again and again: the picture under tag 101 is replaced each time because it
// depends on the gender, while the surrounding frame, camera area and photo mark are added only if
// their tags aren't there yet.
void EditProfileLayer::userHeadDisp(int gender) {
    eng::Node* frame = getContextSprite();
    frame->removeChildByTag(101);
    UserData& user = *UserData::getInstance();
    auto stencil = eng::Sprite::createWithSpriteFrameName("lobby_profile_head_zz.png");
    auto picture = headSprite(int(user.getId()), gender != 0, user.getSysFaceID());
    // The old picture is already removed here, so if either sprite is missing the head stays empty
    // inside its frame.
    if (stencil && picture) {
        fitTo(*picture, stencil->getContentSize().width, stencil->getContentSize().height);
        MyPixoUtils::addCliperSprite(frame, picture, stencil, eng::Vec2(136, 280), kMiddle, 101, 101);
    }
    // Chosen once per dialog: a change of cards or gold while the editor is open doesn't alter the
    // head's frame.
    if (!frame->getChildByTag(100)) {
        const InitSessionRsp& session = user.initSessionRsp; // the cards the lobby learnt at its start
        MyPixoUtils::addImageWithFrameName(
            frame, headFrameName(session.ZzCard, session.LongCard, session.FengCard, user.getGold()),
            eng::Vec2(136, 280), kMiddle, 102, 100);
    }
    // The touch area is centred on the head: 76 + 120 / 2 = 136 and 220 + 120 / 2 = 280. It is
    // added only while ishead is 0.
    if (user.userInfoRsp.ishead == 0 && !frame->getChildByTag(124))
        MyPixoUtils::addNullMenu(
            frame, eng::Rect(76, 220, 120, 120), [](eng::MenuItem*) { VelkUtils::getInstance()->openNativeCamera(); },
            124, eng::Vec2(0, 0), 102);
    if (!frame->getChildByTag(127))
        MyPixoUtils::addImageWithFrameName(frame, "lobby_profile_photo.png", eng::Vec2(136, 220), kMiddle, 102, 127);
    showUploadHint(*frame, eng::Vec2(136, 175), user.userInfoRsp.ishead != 0, user.userInfoRsp.headGold, 125, 126);
}

// Writes the choice into the player data at once, before any save, which is why accepted_ keeps
// the earlier gender. sendModifyMsg() later reads the choice from there.
void EditProfileLayer::changeUserGender(int gender) {
    UserData::getInstance()->setGender(gender);
    eng::Node* frame = getContextSprite();
    // 0 selects the male mark and any other value the female one. With gender 1, Male gets
    // "sz_xy.png" and Female "sz_xy_2.png". Both marks are rebuilt, so exactly one is ever shown
    // as selected.
    for (auto [tag, selected] : {std::pair{Tag::Male, gender == 0}, {Tag::Female, gender != 0}}) {
        frame->removeChildByTag(tagOf(tag));
        const eng::Vec2 at = tag == Tag::Male ? eng::Vec2(358, 327) : eng::Vec2(488, 327);
        MyPixoUtils::addImageWithFrameName(frame, selected ? "sz_xy_2.png" : "sz_xy.png", at, kMiddle, 103, tagOf(tag));
    }
    userHeadDisp(gender);
}

// The signature shows in a label on its sunken field; a touch on the field opens an editor over it.
void EditProfileLayer::buildSignField(const std::string& sign) {
    eng::Node* frame = getContextSprite();
    auto field = MyPixoUtils::add9ImageWithFrameName(frame, "lobby_profile_bg3.png", kSignFieldAt, kSignFieldSize,
                                                     kBoxInsets, anchor::kMiddleLeft, 103, tagOf(Tag::SignField));
    // Without the field there is no label either; shownSign() then gives an empty text and
    // setShownSign() does nothing.
    if (!field) return;
    auto label =
        eng::Label::create("", "Arial", 20, kSignTextSize, eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    label->setColor(kTextColor);
    label->setAnchorPoint(anchor::kBottomLeft);
    label->setPosition(kSignTextAt);
    field->addChild(label, 1, tagOf(Tag::Sign));
    // Has to follow both addChild steps, because setShownSign() finds the label through the frame
    // by tag.
    setShownSign(sign);
}

// The label is the only place where the edited signature is kept between edits; an open editor's
// text counts only once it has been copied here.
std::string EditProfileLayer::shownSign() const {
    eng::Label* label = signLabelOf(getContextSprite());
    return label ? label->getText() : std::string();
}

// Every text for the label passes through here, so it never holds more than kSignChars.
void EditProfileLayer::setShownSign(const std::string& sign) {
    if (eng::Label* label = signLabelOf(getContextSprite())) label->setText(eng::utf8::prefix(sign, kSignChars));
}

// Null means no editor is up, so this doubles as the test for an open one.
eng::EditBox* EditProfileLayer::signBox() const {
    return dynamic_cast<eng::EditBox*>(getContextSprite()->getChildByTag(tagOf(Tag::SignEditor)));
}

void EditProfileLayer::signEditBox() {
    eng::Node* frame = getContextSprite();
    // A removal still pending from an earlier editor works by tag and would take the new one away
    // within a tenth of a second, so it is cancelled before the tag is used again.
    unschedule(kCloseSignEditor);
    frame->removeChildByTag(tagOf(Tag::SignEditor));
    auto box =
        editBox(frame, kSignFieldSize, kSignFieldAt, shownSign(), "input_sign_tips", tagOf(Tag::SignEditor), this);
    if (box) box->beginEditing();
}

void EditProfileLayer::onTouchEnded(eng::Touch& touch) {
    eng::Node* frame = getContextSprite();
    // Bounding boxes of the frame's children are in the frame's own coordinates, so the touch is
    // converted once for all the tests below.
    const eng::Vec2 at = frame->convertToNodeSpace(touch.getLocation());
    for (auto [tag, gender] : {std::pair{Tag::Male, 0}, {Tag::Female, 1}})
        if (eng::Node* mark = frame->getChildByTag(tagOf(tag)); mark && mark->getBoundingBox().contains(at))
            return changeUserGender(gender);
    eng::Node* field = frame->getChildByTag(tagOf(Tag::SignField));
    // The signBox() test also covers the short time an ended editor lingers, so the touch that
    // closed it doesn't open the next one.
    if (field && !signBox() && field->getBoundingBox().contains(at)) signEditBox();
}

// The signature's editor hands its text to the label and goes a moment later, once its own touch has passed.
void EditProfileLayer::editingEnded(eng::EditBox* box) {
    // The nickname box reports here too; its text is read only when saving.
    if (!box || box->getTag() != tagOf(Tag::SignEditor)) return;
    setShownSign(box->getText());
    scheduleOnce([this](float) { getContextSprite()->removeChildByTag(tagOf(Tag::SignEditor)); }, kSignEditorLinger,
                 kCloseSignEditor);
}

// Returns false when a check on the nickname stops the save, with nothing sent or changed.
// Otherwise the request goes out and the new values are put into the player data and the card's
// record without waiting for the answer; editMsgNotice() confirms them or takes them back.
bool EditProfileLayer::sendModifyMsg() {
    const std::string nickname = nickname_ ? nickname_->getText() : std::string();
    ComToastText& toast = *ComToastText::getInstance();
    if (nickname.empty()) return toast.display(textFor("profile_nick_null"), kToastSize), false;
    // A nickname of exactly kNicknameChars still passes.
    if (MyPixoUtils::getStringLength(nickname) > kNicknameChars)
        return toast.display(textFor("profile_nick_long"), kToastSize), false;
    // The request sends the nickname through the platform's word filter: one it blanks would go out empty.
    if (VelkUtils::getInstance()->getFilterWords(nickname).empty())
        return toast.display(textFor("profile_nick_filtered"), kToastSize), false;
    if (eng::EditBox* open = signBox()) setShownSign(open->getText()); // typed, its editor still up
    const std::string sign = eng::utf8::prefix(shownSign(), kSignChars);
    UserData& user = *UserData::getInstance();
    MsgControl::getInstance()->modifyProfile(user.getGender(), nickname, sign, "", user.getSysFaceID(), this,
                                             &EditProfileLayer::editMsgNotice);
    modifyFlag_ = true;
    // Stays set until a readable answer comes; dismiss() looks at it to decide whether someone
    // else must wait for that answer.
    saving_ = true;
    GetUserInfoRsp& record = user.userInfoRsp;
    // accepted_ is deliberately left alone here. If "A" was accepted and "B" is being saved, the
    // record says "B" and accepted_ still "A"; a refusal brings "A" back, a success moves
    // accepted_ to "B".
    record.nickName = filteredWords(nickname);
    record.sign = sign.empty() ? sign : filteredWords(sign);
    record.gender = user.getGender();
    user.setNickname(record.nickName);
    // nickname_ needs no test: without the box the nickname would have been empty and the method
    // already left.
    nickname_->setText(record.nickName);
    setShownSign(record.sign);
    // Only the card's data changes here; it is redrawn by the answer or by exitCallback().
    if (ProfileCard* card = profile()) card->getUserInfoRsp() = record;
    return true;
}

namespace {

// What the server last took goes back into the player data and onto the profile card, when one is open.
void putBack(const EditProfileLayer::Accepted& values, ProfileCard* card) {
    // Nickname and gender are held twice, in the record and in the player data's own fields, and
    // both must be set or they would disagree.
    UserData& user = *UserData::getInstance();
    GetUserInfoRsp& record = user.userInfoRsp;
    record.nickName = values.nickname;
    record.sign = values.sign;
    record.gender = values.gender;
    user.setNickname(values.nickname);
    user.setGender(values.gender);
    // The player data is already restored at this point, so a missing card only skips the
    // redrawing.
    if (!card) return;
    card->getUserInfoRsp() = record;
    card->refreshProfile();
    card->displayUserHead(values.gender);
}

// Hears the answer to the save an editor sent as it closed, which the editor itself no longer can: a refusal puts
// back what the server last took, on the own profile card too.
class ClosedSave : public eng::Node {
public:
    // One keeper serves all closes and lives until the program ends, so the registered receiver
    // outlasts every editor. A second call replaces the values of the first.
    static void watch(const EditProfileLayer::Accepted& values) {
        static eng::RefPtr<ClosedSave> keeper = eng::make<ClosedSave>();
        keeper->values_ = values;
        keeper->armed_ = true;
        MsgControl& hub = *MsgControl::getInstance();
        // Taken off first so that repeated closes don't leave the keeper registered more than
        // once.
        hub.unregMsgCallback("modifyProfileRsp", keeper.get(), &ClosedSave::onAnswer);
        hub.regMsgCallback("modifyProfileRsp", keeper.get(), &ClosedSave::onAnswer);
    }
    void onAnswer(CCProtocol* envelope) {
        // The registration stays after an answer, so this flag keeps answers to later saves, sent
        // by an editor that is still open, from putting old values back.
        if (!armed_) return;
        // Cleared before parsing: even an unreadable answer ends the wait.
        armed_ = false;
        json::Owned root = json::parse(answerText(envelope));
        if (!root) return;
        StatusRspMsg answer;
        answer.decode(root.get());
        if (answer.ok()) return;
        LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer();
        // The card is looked up when the answer arrives, since it may have been closed or reopened
        // since the editor went. With no lobby or no such dialog, only the player data is put
        // back.
        putBack(values_, lobby ? dynamic_cast<ProfileCard*>(lobby->dialogAt(LobbyTag::Profile)) : nullptr);
        ComToastText::getInstance()->display(shownText(answer.emsg, 60), kToastSize);
    }

private:
    EditProfileLayer::Accepted values_;
    bool armed_ = false;
};

} // namespace

// A refused save puts back what the server last took, here, in the player data and on the open card.
void EditProfileLayer::restore(const Accepted& values) {
    // The data goes first, then the boxes. changeUserGender() comes last and redraws the marks and
    // the head.
    putBack(values, profile());
    if (nickname_) nickname_->setText(values.nickname);
    setShownSign(values.sign);
    changeUserGender(values.gender);
}

void EditProfileLayer::editMsgNotice(CCProtocol* envelope) {
    if (!modifyFlag_) return;
    json::Owned root = json::parse(answerText(envelope));
    // An unreadable answer changes nothing, and saving_ stays set.
    if (!root) return;
    saving_ = false;
    StatusRspMsg answer;
    answer.decode(root.get());
    if (!answer.ok()) {
        restore(accepted_);
        return ComToastText::getInstance()->display(shownText(answer.emsg, 60), kToastSize);
    }
    UserData& user = *UserData::getInstance();
    user.setNickname(user.userInfoRsp.nickName);
    user.setGender(user.userInfoRsp.gender);
    // From now on a refusal returns to these values; sendModifyMsg() had already put them in the
    // record.
    accepted_ = {user.userInfoRsp.nickName, user.userInfoRsp.sign, user.userInfoRsp.gender};
    if (ProfileCard* card = profile()) card->refreshProfile();
    ComToastText::getInstance()->display(textFor("profile_modify_succ"), kToastSize);
}

void EditProfileLayer::dismiss() {
    // Must come before the removal: the editor's destructor cancels its own callback, and the
    // keeper needs accepted_ while it still exists.
    if (saving_) ClosedSave::watch(accepted_);
    if (ProfileCard* card = profile()) card->displayUserHead(UserData::getInstance()->getGender());
    if (lobbyCalls().popLayerTag) lobbyCalls().popLayerTag(static_cast<int>(LobbyTag::EditProfile));
    // Kept last, as leaving the parent may release this object.
    removeFromParent();
}

// Closing saves first; a refused nickname still closes.
void EditProfileLayer::exitCallback(eng::Ref*) {
    // Sends even if nothing was edited, and sets saving_, so dismiss() below then hands the
    // pending answer to ClosedSave.
    sendModifyMsg();
    if (ProfileCard* card = profile()) card->refreshProfile();
    dismiss();
}

} // namespace hall::social
