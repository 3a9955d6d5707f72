// The SMS invitation dialog: its frame, the add-by-id strip, the contact rows and the share text.
#include "social/FriendAddLayer.h"

#include "app/Texts.h"
#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/base/LobbyCalls.h"
#include "dialogs/shared/ComToastText.h"
#include "java/CppCallJava.h"
#include "lobby/root/LobbyTags.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "social/FriendLayer.h"
#include "social/SocialArt.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/scene/Director.h>

#include <cstdlib>

namespace hall::social {

namespace {
using anchor::kBottomLeft;
using anchor::kMiddle;
using anchor::kMiddleLeft;
using anchor::kTopLeft;
constexpr eng::Color3B kTextColor{148, 76, 33};
// Shared by the id box and the contact list, which both stretch lobby_profile_bg2.png; if that
// picture's border changes, this one value serves both.
constexpr eng::Rect kFieldInsets{10, 7, 1, 5};
} // namespace

// A content without "%s" (the default text) gets the address after it.
std::string smsText(const SmsShareInitRsp& share) {
    // With the address A, the content "Join us" becomes "Join us A", while "Join %s now" becomes
    // "Join A now".
    if (share.smscontent.find("%s") == std::string::npos) return share.smscontent + " " + share.downurl;
    return fillText(share.smscontent, share.downurl);
}

// Cuts the configured upload address after its host and appends kSharePath. The search for the
// path's slash starts three characters past the scheme's end mark, or the slashes of "://"
// themselves would be taken for the path: with a four-letter scheme the mark is found at 4 and the
// search starts at 7. An address without a scheme or without a path is kept whole before the share
// path is added.
std::string FriendAddLayer::shareAddress() {
    const std::string upload = MyGameConfig::getInstance()->getUpPicUrl();
    const std::size_t scheme = upload.find("://");
    const std::size_t path = scheme == std::string::npos ? std::string::npos : upload.find('/', scheme + 3);
    return (path == std::string::npos ? upload : upload.substr(0, path)) + kSharePath;
}

// Takes back the callback registered in init, with the same object and method, so that a late
// answer does not reach a destroyed dialog. The add-friend request needs no cancel here, since its
// answer goes to the friends dialog.
FriendAddLayer::~FriendAddLayer() {
    MsgControl::getInstance()->cancelSmsShareInit(this, &FriendAddLayer::addRspNotify);
}

// Null when no parent was set or the friends dialog is already gone. The strong reference from
// lock() ends with this call, so use the raw pointer at once and do not store it.
FriendLayer* FriendAddLayer::getUpParent() const { return upParent_.lock().get(); }
void FriendAddLayer::setUpParent(FriendLayer* parent) { upParent_ = eng::WeakRef<FriendLayer>(parent); }

// The order matters: the sprite sheets are loaded before the builders ask for frames by name, and
// initAddLayer sets ground_, without which initUpBar and initTableView do nothing. The contacts
// are requested before initTableView, which chooses between the list and the hint from what
// UserData holds at that moment.
bool FriendAddLayer::init() {
    if (!eng::Layer::init()) return false;
    loadSocialSheets();
    coverWithBacking(*this, kBoxBackingAlpha);
    CppCallJava::getInstance()->getPhoneContacts();
    initAddLayer();
    initUpBar();
    initTableView();
    MsgControl::getInstance()->smsShareInitReq(this, &FriendAddLayer::addRspNotify);
    // Stands in share_ until addRspNotify replaces the whole record; smsText joins text and
    // address only when an invitation is sent.
    share_.smscontent = textFor("lobby_content_share");
    share_.downurl = shareAddress();
    return true;
}

void FriendAddLayer::initAddLayer() {
    const eng::Size win = eng::Director::instance().getWinSize();
    auto ground = MyPixoUtils::addHalfImageBg(this, "dialog_bg.png", eng::Vec2(win.width / 2, win.height / 2), kMiddle,
                                              0, int(Tag::Ground), 1, 1);
    // A borrowed pointer: the layer's child tree keeps the node. If it is null, the strip and the
    // list are not built either, yet init still succeeds.
    ground_ = ground.get();
    if (!ground_) return;
    const eng::Size size = ground_->getContentSize();
    MyPixoUtils::addImageWithFrameName(ground_, "hy_tt.png", eng::Vec2(386, 410), eng::Vec2(0.5f, 0), 101, 101);
    MyPixoUtils::addMenu(
        ground_, eng::Vec2(size.width - 8, size.height - 11), "dt_grxx_bt_2a.png", "dt_grxx_bt_2b.png",
        [this](eng::MenuItem*) { dismiss(); }, int(Tag::Close), eng::Vec2(1, 1), 101);
    MyPixoUtils::add9ImageWithFrameName(ground_, "lobby_profile_bg1.png", eng::Vec2((size.width - 720) / 2, 16),
                                        eng::Size(720, 360), eng::Rect(7, 7, 16, 16), kBottomLeft, 100, 103);
}

// Uses the same width of 704 and the same centring as the list, so that their left edges line up.
// The list ends at 24 + 280 = 304, just below the strip's position at 310.
void FriendAddLayer::initUpBar() {
    if (!ground_) return;
    auto strip = eng::Node::create();
    strip->setContentSize(eng::Size(704, 48));
    strip->setPosition(eng::Vec2((ground_->getContentSize().width - 704) / 2, 310));
    ground_->addChild(strip, 101, int(Tag::Strip));
    box_ = eng::EditBox::create(eng::Size(556, 44),
                                eng::Scale9Sprite::createWithSpriteFrameName("lobby_profile_bg2.png", kFieldInsets));
    if (box_) {
        box_->setAnchorPoint(kBottomLeft);
        box_->setPosition(eng::Vec2(2, 2));
        box_->setPlaceholder(textFor("friend_user_id"));
        box_->setPlaceholderFontColor(eng::Color3B(178, 163, 151));
        box_->setFont("Arial", 20);
        box_->setFontColor(kTextColor);
        box_->setInputMode(eng::InputMode::Numeric);
        box_->setReturnType(eng::ReturnType::Done);
        box_->setMaxLength(10);
        strip->addChild(box_, 1, int(Tag::Box));
    }
    captionedButton(
        strip.get(), {"ty_ch_1a.png", "ty_ch_1b.png", "hy_tjhs_bt_1a.png", "hy_tjhs_bt_1b.png"}, eng::Vec2(566, 24),
        kMiddleLeft,
        [this](eng::MenuItem*) {
            const int id = box_ ? std::atoi(box_->getText().c_str()) : 0;
            // The answer is addressed to the friends dialog because this one closes at once.
            // Without a parent nothing is sent, but the dialog still closes. dismiss() stays last,
            // as it may release the layer that this handler belongs to.
            if (FriendLayer* friends = getUpParent())
                MsgControl::getInstance()->addFriend(id, friends, &FriendLayer::friendRspNotify);
            dismiss();
        },
        int(Tag::Add), 1);
}

// Chooses once between two contents: with no contacts a picture with two hint texts, otherwise the
// table of rows.
void FriendAddLayer::initTableView() {
    if (!ground_) return;
    auto list = MyPixoUtils::add9ImageWithFrameName(
        ground_, "lobby_profile_bg2.png", eng::Vec2((ground_->getContentSize().width - 704) / 2, 24),
        eng::Size(704, 280), kFieldInsets, kBottomLeft, 100, int(Tag::List));
    if (!list) return;
    if (UserData::getInstance()->getContacts().empty()) {
        auto picture =
            MyPixoUtils::addImageWithFrameName(list.get(), "hy_jtx.png", eng::Vec2(126, 140), kMiddleLeft, 102, -1);
        // Puts the text right of the picture and level with its top; the picture is anchored at
        // its middle, hence half its height. A picture of 100 by 120 gives x = 126 + 100 + 26 =
        // 252 and top = 140 + 60 = 200; without the picture they are 152 and 140.
        const float x = 126 + (picture ? picture->getContentSize().width : 0) + 26;
        const float top = 140 + (picture ? picture->getContentSize().height / 2 : 0);
        auto first = textLabel("没有读取到手机通讯录的联系人", 30, eng::Color3B(140, 119, 104), 278);
        first->setDimensions(eng::Size(278, 0));
        first->setAnchorPoint(kTopLeft);
        first->setPosition(eng::Vec2(x, top));
        list->addChild(first, 102);
        auto second =
            textLabel("温馨提示：\n如果你还没有插入SIM，请先插入SIM试试。", 22, eng::Color3B(167, 158, 143), 278);
        second->setDimensions(eng::Size(278, 0));
        second->setAnchorPoint(kTopLeft);
        // Hangs below the first text by that label's real height, so the first label's dimensions
        // have to be set before this; 12 is the gap.
        second->setPosition(eng::Vec2(x, top - first->getContentSize().height - 12));
        list->addChild(second, 102);
        return;
    }
    // Leaves a margin of 2 at the sides and 4 above and below inside the frame of 704 by 280, and
    // matches the row width of 700 in kRowSize.
    addList(*list, this, eng::Size(700, 272), eng::Vec2(2, 4), 101, int(Tag::Table));
}

std::size_t FriendAddLayer::numberOfCellsInTableView(eng::TableView&) {
    return UserData::getInstance()->getContacts().size();
}

eng::RefPtr<eng::TableViewCell> FriendAddLayer::tableCellAtIndex(eng::TableView& view, std::size_t i) {
    eng::RefPtr<eng::TableViewCell> cell = view.dequeueOrCreateCell();
    const auto& contacts = UserData::getInstance()->getContacts();
    // The contacts are read afresh from UserData on each call, so an index from an earlier count
    // may no longer exist; such a row is returned without content.
    if (i >= contacts.size()) return cell;
    const float middle = kRowSize.height / 2;
    MyPixoUtils::addImageWithFrameName(cell.get(), "hy_hg.png", eng::Vec2(kRowSize.width / 2, 0), eng::Vec2(0.5f, 0), 0,
                                       -1);
    // Drawn over hy_mrk.png at the same spot by its higher order, 101 against 100, although it is
    // added first.
    auto frame =
        MyPixoUtils::addImageWithFrameName(cell.get(), "hy_txk.png", eng::Vec2(12, middle), kMiddleLeft, 101, -1);
    MyPixoUtils::addImageWithFrameName(cell.get(), "hy_mrk.png", eng::Vec2(12, middle), kMiddleLeft, 100, -1);
    const float x = 12 + (frame ? frame->getContentSize().width : 0) + 16;
    auto name = textLabel(shownText(contacts[i]->getName(), 16), 22, kTextColor);
    name->setAnchorPoint(kMiddleLeft);
    name->setPosition(eng::Vec2(x, middle));
    cell->addChild(name, 1);
    // The handler keeps the row's index and not the contact, so inviteContact looks the contact up
    // again and checks the range when the button is tapped.
    captionedButton(
        cell.get(), {"ty_cl_1a.png", "ty_cl_1b.png", "hy_tjls_bt_1a.png", "hy_tjls_bt_1b.png"}, eng::Vec2(540, middle),
        kMiddleLeft, [this, i](eng::MenuItem*) { inviteContact(i); }, kInviteBase + int(i), 1);
    return cell;
}

// Builds the text at the tap, so an answer that arrived after the row was drawn is already used. A
// row beyond the present contacts is ignored, without toast or SMS.
void FriendAddLayer::inviteContact(std::size_t row) {
    const auto& contacts = UserData::getInstance()->getContacts();
    if (row >= contacts.size()) return;
    ComToastText::getInstance()->display(textFor("invate_send_msg"), kToastSize);
    CppCallJava::getInstance()->sendShareSms(contacts[row]->getPhone(), smsText(share_));
}

// A refused answer keeps the text in force, so that an invitation never goes out empty.
void FriendAddLayer::addRspNotify(CCProtocol* envelope) {
    json::Owned root = json::parse(answerText(envelope));
    if (!root || DecodeJson::jsonGetString(root.get(), "type") != "smsShareInitRsp") return;
    // Decoded into a local record first, so that a refused answer cannot leave share_ partly
    // overwritten.
    SmsShareInitRsp answer;
    answer.decode(root.get());
    if (!answer.ok() || answer.smscontent.empty()) return;
    share_ = answer;
}

// The lobby hook is optional and is called first; removal comes last because it may release this
// object, after which no member may be touched.
void FriendAddLayer::dismiss() {
    if (lobbyCalls().popLayerTag) lobbyCalls().popLayerTag(static_cast<int>(LobbyTag::AddFriend));
    removeFromParent();
}

} // namespace hall::social
