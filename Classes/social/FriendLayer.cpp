// The friends dialog: its tabs, the friend table with its rows, unread marks and strangers, the recommended grid,
// adding by id, and the ways out to chat, gifts, profiles and game invitations.
#include "social/FriendLayer.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/root/LobbyLayer.h"
#include "lobby/root/LobbyTags.h"
#include "net/http/HttpDownLoad.h"
#include "net/hub/MsgControl.h"
#include "net/store/MsgHelpers.h"
#include "social/ChatLayer.h"
#include "social/FriendAddLayer.h"
#include "social/FriendGiveGold.h"
#include "social/ProfileLayer.h"
#include "social/SocialArt.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

#include <cstdlib>

namespace hall::social {

namespace {

using anchor::kBottomLeft;
using anchor::kMiddle;
using anchor::kMiddleLeft;
using anchor::kMiddleTop;
// Nine-patch insets for the 674 by 261 background that the friend list and the recommended grid
// both use, so the two tabs show the same panel in the same place.
constexpr eng::Rect kListInsets{45, 10, 5, 5};
// A row's parts are tagged by its index plus these, as the row's own children.
constexpr int kRowFrameTag = 500;
// The bases lie 100 apart and a row adds the same index to each of them, so its tags can't meet:
// row 120 uses 620 for the frame, 720 for the head, 820 for the name and 920 for the note. Other
// rows may repeat a number, which is harmless while lookups stay inside one row's node.
constexpr int kRowHeadTag = 600;
constexpr int kRowNameTag = 700;
constexpr int kRowNoteTag = 800;
constexpr eng::Rect kBoxInsets{10, 7, 1, 5};
constexpr eng::Color3B kNameColor{133, 95, 75};
constexpr eng::Color3B kNoteColor{140, 119, 104};
constexpr eng::Color3B kCellNameColor{100, 22, 2};
constexpr eng::Color3B kCityColor{148, 76, 33};
constexpr int kNicknameChars = 7;
constexpr int kCellNameChars = 4;
// The largest scale a pulsing mark reaches before it shrinks back to 1.
constexpr float kMarkScale = 1.2f;
constexpr eng::Size kRowButton{104, 46};
constexpr eng::Size kStripButton{104, 42};
constexpr eng::Size kCellButton{100, 40};
// The horn and the text are children of the speaker strip, while the waves are a child of the
// horn. renewUpSpeaker walks the same nesting to find them.
constexpr int kSpeakerHornTag = 117;
constexpr int kSpeakerWavesTag = 118;
constexpr int kSpeakerTextTag = 113;

int tagOf(FriendLayer::Tag tag) { return static_cast<int>(tag); }
// The bases are a million apart, so kinds don't mix for any index below that: the invite button of
// row 3 gets 2000003, its chat button 1000003.
int buttonTag(FriendLayer::RowButton kind, std::size_t index) { return static_cast<int>(kind) + int(index); }

// One beat lasts up plus down seconds, so pulse(0.6f, 0.4f) beats once a second. The action has no
// end of its own; whoever may start it twice on one node has to stop the old one first, as
// renewUpGiftRed does.
eng::RefPtr<eng::ActionInterval> pulse(float up, float down) {
    return eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(up, kMarkScale), eng::ScaleTo::create(down, 1)}));
}

} // namespace

// The lobby is set once eng::make has returned, so code that runs while the object is being made
// can't count on lobby_. The methods that use the pointer test it for null, and the dialog doesn't
// own it.
eng::RefPtr<FriendLayer> FriendLayer::create(LobbyLayer* lobby) {
    auto layer = eng::make<FriendLayer>();
    if (layer) layer->setLobbyLayer(lobby);
    return layer;
}

// The hub and the downloader are shared instances that were given this object's raw pointer. Each
// kind of request sent from this class is cancelled here, along with the picture callback, because
// a late answer would otherwise call into a destroyed dialog. A new kind of request needs its own
// cancel line.
FriendLayer::~FriendLayer() {
    MsgControl& hub = *MsgControl::getInstance();
    hub.cancelGetFriendList(this, &FriendLayer::friendRspNotify);
    hub.cancelAddFriend(this, &FriendLayer::friendRspNotify);
    hub.cancelGetRecomUsers(this, &FriendLayer::friendRspNotify);
    HttpDownLoad::getInstance()->clearImageCallback(this, &FriendLayer::downUserImgRsp);
}

// The order matters: the frame comes before the strips and tables that are added to it, and those
// come before initTopMenu, which shows or hides them by tag and asks for the friend list.
bool FriendLayer::init() {
    loadSocialSheets();
    if (!comSubLayer::init()) return false;
    // The help desk's record goes in before the table is built, so there is a row to show before
    // the server has answered. friendRow counts on it being row 0.
    friends_.friendInfoItems.push_back(FriendInfoItem::systemEntry());
    setCurTag(0);
    buildFrame();
    buildIdStrip();
    initTableView();
    // No players are known yet, so this adds just an empty, hidden grid background.
    initGiveTableView();
    initTopMenu(getCurTag());
    // Loads the unread senders that setFriendMsgStatus reads on the next line, so the two calls
    // can't be swapped.
    UserMsgHelper::getInstance()->searchUnreadId();
    setFriendMsgStatus();
    HttpDownLoad::getInstance()->regImageCallback(this, &FriendLayer::downUserImgRsp);
    // Stays up until friendRspNotify handles the friend list answer, whether that answer reports
    // success or failure.
    WaitingLayer::getInstance()->display();
    renewUpGiftRed();
    return true;
}

eng::Node* FriendLayer::content() const { return getContextSprite(); }

// The table is found by tag on each call instead of being kept in a field. The result is null
// until initTableView has built the list, so callers test it.
eng::TableView* FriendLayer::table() const {
    eng::Node* frame = content() ? content()->getChildByTag(tagOf(Tag::ListFrame)) : nullptr;
    return frame ? dynamic_cast<eng::TableView*>(frame->getChildByTag(tagOf(Tag::Table))) : nullptr;
}

void FriendLayer::buildFrame() {
    eng::Node* frame = content();
    const eng::Size size = frame->getContentSize();
    addInnerPanel(*frame, eng::Size(674, 342));
    // Its position is also the reference for the two tab plates, which initTopMenu places to the
    // left and right of this point.
    auto strip = MyPixoUtils::addImageWithFrameName(frame, "hy_s_bt_2b.png", eng::Vec2(size.width / 2, 399), kMiddleTop,
                                                    100, tagOf(Tag::TabStrip));
    if (strip) {
        const float h = strip->getContentSize().height;
        // These are the titles in their unselected look; the plate of the open tab covers its
        // title with the selected one. The tag -1 marks parts that aren't looked up later.
        MyPixoUtils::addImageWithFrameName(strip.get(), "wdhy_tt.png", eng::Vec2(120, h / 2), kMiddle, 1, -1);
        MyPixoUtils::addImageWithFrameName(strip.get(), "tjhy_tt.png", eng::Vec2(313, h / 2), kMiddle, 1, -1);
    }
    buildSpeakerStrip();
    auto gift = MyPixoUtils::addMenu(
        frame, eng::Vec2(79, 370), "hy_tj_bt.png", "hy_tj_bt.png", [this](eng::MenuItem*) { giveGoldLayer(); },
        tagOf(Tag::Gift), kMiddle, 1001);
}

// The my-friends tab's strip: the horn with the newest loudspeaker line (a hint when there is none yet) and the way
// into the public chat.
void FriendLayer::buildSpeakerStrip() {
    eng::Node* frame = content();
    auto strip = eng::Node::create();
    strip->setContentSize(eng::Size(674, 72));
    strip->setPosition(eng::Vec2(13, frame->getContentSize().height - 86));
    frame->addChild(strip, 102, tagOf(Tag::Strip0));
    auto horn = eng::Node::create();
    horn->setContentSize(eng::Size(40, 40));
    horn->setPosition(eng::Vec2(30, 16));
    strip->addChild(horn, 1, kSpeakerHornTag);
    MyPixoUtils::addImageWithFrameName(horn.get(), "hy_lb_icon.png", eng::Vec2(20, 20), kMiddle, 1, kSpeakerWavesTag);
    SpeakerMsgHelper& store = *SpeakerMsgHelper::getInstance();
    // Fills mSpeakerMsgs, which the next lines read; the front entry is taken as the newest line.
    store.searchMessage();
    SpeakerMsg newest;
    if (!store.mSpeakerMsgs.empty() && store.mSpeakerMsgs.front()) {
        newest = *store.mSpeakerMsgs.front();
    } else {
        newest.setSenderName(textFor("friend_speaker_name"));
        newest.setMsgContent(textFor("friend_speaker_content"));
    }
    // renewUpSpeaker finds the strip and the horn by their tags, so both must already be attached
    // when it is called.
    renewUpSpeaker(newest);
    // The button's left edge at x 560 is the limit of the speaker text; renewUpSpeaker uses the
    // same number for its width, so move both together.
    sizedButton(
        strip.get(), {"hy_tj_bt_01.png", "hy_tj_bt_02.png", "hy_kq_bt_1a.png", "hy_kq_bt_1b.png"}, eng::Vec2(560, 14),
        kBottomLeft, kRowButton,
        [this](eng::MenuItem*) { addFriendChatLayer(kSpeakerChannelId, 0, textFor("friend_all_talk"), 0); },
        tagOf(Tag::PublicChat));
}

void FriendLayer::buildIdStrip() {
    eng::Node* frame = content();
    auto strip = eng::Node::create();
    strip->setContentSize(eng::Size(670, 74));
    strip->setAnchorPoint(eng::Vec2(0.5f, 0));
    strip->setPosition(eng::Vec2(frame->getContentSize().width / 2, 290));
    frame->addChild(strip, 101, tagOf(Tag::Strip1));
    auto ground = eng::Scale9Sprite::createWithSpriteFrameName("hy_lt_azd.png", kBoxInsets);
    // Kept in a field because sendAddFriendMsg reads the typed id from it later. The box may be
    // missing, which is why both places test it.
    idBox_ = eng::EditBox::create(eng::Size(540, 40), ground);
    if (idBox_) {
        idBox_->setAnchorPoint(kBottomLeft);
        idBox_->setPosition(eng::Vec2(10, 2));
        idBox_->setInputMode(eng::InputMode::Numeric);
        idBox_->setReturnType(eng::ReturnType::Done);
        idBox_->setPlaceholder(textFor("friend_user_id"));
        idBox_->setPlaceholderFont("Arial", 20);
        idBox_->setPlaceholderFontColor(eng::Color3B(178, 163, 151));
        idBox_->setFont("Arial", 20);
        idBox_->setFontColor(kCityColor);
        idBox_->setMaxLength(10);
        strip->addChild(idBox_, 1, tagOf(Tag::IdBox));
    }
    sizedButton(
        strip.get(), {"hy_tj_bt_01.png", "hy_tj_bt_02.png", "hy_tjhs_bt_1b.png", "hy_tjhs_bt_1c.png"},
        eng::Vec2(560, 0), kBottomLeft, kStripButton, [this](eng::MenuItem*) { sendAddFriendMsg(); },
        tagOf(Tag::AddById));
}

// Values other than 0 and 1 are ignored. Choosing a tab sends its request each time, even if that
// tab is already open, so a tap on the current tab works as a refresh.
void FriendLayer::initTopMenu(int tab) {
    if (tab != 0 && tab != 1) return;
    setCurTag(tab);
    eng::Node* frame = content();
    eng::Node* strip = frame->getChildByTag(tagOf(Tag::TabStrip));
    // Runs on the first call only, since Plate0 exists from then on. Plate0 hangs by its top right
    // corner and Plate1 by its top left, at x + 3.5 and x - 3, so they overlap by 6.5 at the
    // strip's middle.
    if (!frame->getChildByTag(tagOf(Tag::Plate0)) && strip) {
        const eng::Vec2 at = strip->getPosition();
        auto plate0 = MyPixoUtils::addImageWithFrameName(frame, "hy_s_bt_3b.png", eng::Vec2(at.x + 3.5f, at.y),
                                                         eng::Vec2(1, 1), 102, tagOf(Tag::Plate0));
        auto plate1 = MyPixoUtils::addImageWithFrameName(frame, "hy_s_bt_3b.png", eng::Vec2(at.x - 3, at.y),
                                                         eng::Vec2(0, 1), 102, tagOf(Tag::Plate1));
        for (auto [plate, title] : {std::pair{plate0, "wdhy02_tt.png"}, {plate1, "tjhy02_tt.png"}}) {
            if (!plate) continue;
            const eng::Size s = plate->getContentSize();
            MyPixoUtils::addImageWithFrameName(plate.get(), title, eng::Vec2(s.width / 2, s.height / 2), kMiddle, 1,
                                               -1);
        }
    }
    // Plates are hidden rather than removed, because onTouchEnded needs both bounding boxes to
    // tell which tab was tapped.
    if (eng::Node* p = frame->getChildByTag(tagOf(Tag::Plate0))) p->setVisible(tab == 0);
    if (eng::Node* p = frame->getChildByTag(tagOf(Tag::Plate1))) p->setVisible(tab == 1);
    // Switches the view before the request goes out, so the tab opens at once with the data
    // already held and is renewed when the answer comes.
    initViewStatus();
    if (tab == 0)
        MsgControl::getInstance()->getFriendList(this, &FriendLayer::friendRspNotify);
    else
        MsgControl::getInstance()->getRecomUsers(this, &FriendLayer::friendRspNotify);
}

void FriendLayer::initViewStatus() {
    eng::Node* frame = content();
    const bool recommended = getCurTag() == 1;
    for (Tag tag : {Tag::ListFrame, Tag::Strip0})
        if (eng::Node* n = frame->getChildByTag(tagOf(tag))) n->setVisible(!recommended);
    for (Tag tag : {Tag::GridFrame, Tag::Strip1})
        if (eng::Node* n = frame->getChildByTag(tagOf(tag))) n->setVisible(recommended);
    // Reloads on the way back to the friend list, because picture answers that arrive while the
    // other tab is open don't reload the table.
    if (!recommended)
        if (eng::TableView* t = table()) t->reloadData();
}

void FriendLayer::onTouchEnded(eng::Touch& touch) {
    eng::Node* frame = content();
    if (!frame) return;
    // The plates are children of the frame, so their boxes can be compared with the touch only in
    // the frame's own coordinates. Hidden plates count too, and a tap on the overlap goes to tab
    // 0, which is tested first.
    const eng::Vec2 at = frame->convertToNodeSpace(touch.getLocation());
    for (auto [tag, tab] : {std::pair{Tag::Plate0, 0}, {Tag::Plate1, 1}})
        if (eng::Node* plate = frame->getChildByTag(tagOf(tag)); plate && plate->getBoundingBox().contains(at))
            return initTopMenu(tab);
}

// --- the friend table ---

void FriendLayer::initTableView() {
    // Also serves as the refresh: once the table exists, a call just reloads it, so
    // friendRspNotify can use the same method for each new list.
    if (eng::TableView* t = table()) return t->reloadData();
    eng::Node* frame = content();
    auto list = MyPixoUtils::add9ImageWithFrameName(
        frame, "hy_db_.png", eng::Vec2((frame->getContentSize().width - 674) / 2, 22), eng::Size(674, 261), kListInsets,
        kBottomLeft, 100, tagOf(Tag::ListFrame));
    if (!list) return;
    // The 670 by 253 table sits at (2, 4) in the 674 by 261 background, which leaves a margin of 2
    // at the sides and 4 above and below.
    addList(*list, this, eng::Size(670, 253), eng::Vec2(2, 4), 101, tagOf(Tag::Table));
}

eng::Size FriendLayer::cellSizeForTable(eng::TableView&) { return kCellSize; }

// Counts all rows, including the help desk and the strangers that setFriendMsgStatus appends.
std::size_t FriendLayer::numberOfCellsInTableView(eng::TableView&) { return friends_.friendInfoItems.size(); }

eng::RefPtr<eng::TableViewCell> FriendLayer::tableCellAtIndex(eng::TableView& view, std::size_t index) {
    eng::RefPtr<eng::TableViewCell> cell = view.dequeueOrCreateCell();
    // An index past the end of the list adds no row content to the cell.
    if (index < friends_.friendInfoItems.size()) cell->addChild(friendRow(index), 0, tagOf(Tag::Cell));
    return cell;
}

// The button callbacks capture the index, not the record, since the list may be replaced while the
// row is on screen. The methods they call check the index again for the same reason.
eng::RefPtr<eng::Node> FriendLayer::friendRow(std::size_t i) {
    const FriendInfoItem& row = friends_.friendInfoItems[i];
    auto node = eng::Node::create();
    node->setContentSize(kCellSize);
    const float middle = kCellSize.height / 2;
    const int tag = int(i);
    // The right edge of the head, from which the gender icon, the name and the note are placed.
    const float right =
        addRowHead(*node, row.userId, row.gender == 1, row.faceid, tag + kRowFrameTag, tag + kRowHeadTag);
    auto gender = MyPixoUtils::addImageWithFrameName(node.get(),
                                                     row.gender == 1 ? "lobby_profile_nv.png" : "lobby_profile_nan.png",
                                                     eng::Vec2(right + 10, 38), kBottomLeft, 101, -1);
    // Leaves 10 before the gender icon and 4 after it. With the head ending at 90 and an icon 20
    // wide the name starts at 124; a missing icon counts as zero width.
    const float nameX = right + 10 + (gender ? gender->getContentSize().width : 0) + 4;
    // The help desk's name and note are stored as text keys, so they are looked up here instead of
    // being shown as they are.
    const bool system = row.userId == kServiceUserId && !row.nicknameKey.empty();
    std::string name = system ? textFor(row.nicknameKey) : row.isStranger ? textFor("friend_stranger") : row.nickname;
    MyPixoUtils::getStringByLength(name, shownText(name), kNicknameChars);
    MyPixoUtils::addLabel(node.get(), eng::Vec2(nameX, 38), name, 22, kNameColor, kBottomLeft, tag + kRowNameTag, 101);
    // Gold is left out for row 0, the help desk, and for strangers, whose records are made locally
    // from nothing but a sender id.
    if (i > 0 && !row.isStranger) {
        auto icon = MyPixoUtils::addImageWithFrameName(node.get(), "com_icon_s_gold.png", eng::Vec2(260, middle),
                                                       kMiddleLeft, 101, -1);
        const float x = 260 + (icon ? icon->getContentSize().width : 0) + 10;
        MyPixoUtils::addLabelBMFont(node.get(), goldWithSuffix(row.gold), "lobFont/com_lobby_font_5.fnt",
                                    eng::Vec2(x, middle), kMiddleLeft, 101, -1);
    }
    // A menu without a picture laid over the head, so that a tap there opens the profile.
    MyPixoUtils::addNullMenu(
        node.get(), eng::Rect(21, 11, 60, 60), [this, i](eng::MenuItem*) { profileOfRow(i); },
        buttonTag(RowButton::Head, i), kBottomLeft, 101);
    std::string note = system ? textFor(row.tipsNoteKey) : row.tipsNote;
    MyPixoUtils::getStringByLength(note, shownText(note), 12);
    MyPixoUtils::addLabel(node.get(), eng::Vec2(right + 16, 12), note, 18, kNoteColor, kBottomLeft, tag + kRowNoteTag,
                          101);
    sizedButton(
        node.get(), {"hy_tj_bt_01.png", "hy_tj_bt_02.png", "hy_yqhy_bt_1b.png", "hy_yqhy_bt_1c.png"},
        eng::Vec2(535, 20), kBottomLeft, kRowButton, [this, i](eng::MenuItem*) { chatWith(i); },
        buttonTag(RowButton::Chat, i));
    const bool invitable = row.canInvite > 0;
    if (invitable)
        sizedButton(
            node.get(), {"hy_tj_bt_03.png", "hy_tj_bt_04.png", "hy_tjhs_bt_2a.png"}, eng::Vec2(424, 20), kBottomLeft,
            kRowButton, [this, i](eng::MenuItem*) { inviteRow(i); }, buttonTag(RowButton::Invite, i));
    if (row.hasNewMsg) {
        // The mark stands just left of the row's leftmost button: at 404 when the invite button at
        // 424 is there, otherwise at 510 beside the chat button at 535.
        auto mark = MyPixoUtils::addImageWithFrameName(node.get(), "lob_hy_ltts.png",
                                                       eng::Vec2(invitable ? 404 : 510, middle), kMiddle, 102, -1);
        if (mark) mark->runAction(pulse(0.5f, 0.5f));
    }
    return node;
}

// --- unread marks and strangers ---

void FriendLayer::setFriendMsgStatus() {
    // This only sets marks; chatWith clears them. With rows 5 and 8 and unread senders 8 and 13,
    // row 8 is marked and a stranger row for 13 is appended. A later call finds 13 in the list and
    // marks that row again, so no sender gets a second one.
    for (int sender : UserMsgHelper::getInstance()->getUnreadIds()) {
        bool matched = false;
        for (FriendInfoItem& row : friends_.friendInfoItems)
            if (row.userId == sender) row.hasNewMsg = matched = true;
        if (matched) continue;
        FriendInfoItem stranger;
        stranger.userId = sender;
        stranger.nickname = textFor("friend_stranger");
        stranger.gender = 1;
        stranger.hasNewMsg = true;
        stranger.isStranger = true;
        friends_.friendInfoItems.push_back(std::move(stranger));
    }
}

// Works from the unread ids the message store holds at that moment and doesn't search for them
// again.
void FriendLayer::updateFriendMsg() {
    setFriendMsgStatus();
    if (eng::TableView* t = table()) t->reloadData();
}

void FriendLayer::downLoadFriend() {
    // Starts a new count for downUserImgRsp, which must not include pictures of an earlier list.
    pictures_ = 0;
    for (const FriendInfoItem& row : friends_.friendInfoItems)
        if (row.userId > 0) HttpDownLoad::getInstance()->httpUserImageReq(row.userId, true);
}

void FriendLayer::downUserImgRsp(CCProtocol*) {
    // Reloads once for the whole batch instead of once per picture: six rows wait for five
    // answers, the help desk's row being left out. The cast comes before the subtraction, so an
    // empty list gives -1 and not a huge unsigned number. On the other tab the count goes on
    // without a reload.
    if (++pictures_ < int(friends_.friendInfoItems.size()) - 1 || getCurTag() != 0) return;
    pictures_ = 0;
    if (eng::TableView* t = table()) t->reloadData();
}

// --- row actions ---

void FriendLayer::chatWith(std::size_t i) {
    if (i >= friends_.friendInfoItems.size()) return;
    FriendInfoItem& row = friends_.friendInfoItems[i];
    // The help desk's chat is opened with user id 0 instead of the row's own id.
    if (row.userId == kServiceUserId)
        addFriendChatLayer(0, 0, textFor("system_nickname"), 0);
    else
        addFriendChatLayer(row.userId, row.gender, row.isStranger ? textFor("friend_stranger") : row.nickname,
                           row.faceid);
    // The index is tested again because opening the chat runs other code before the list is used
    // once more.
    if (i < friends_.friendInfoItems.size()) friends_.friendInfoItems[i].hasNewMsg = false;
    if (eng::TableView* t = table()) t->reloadData();
}

void FriendLayer::inviteRow(std::size_t i) {
    if (i >= friends_.friendInfoItems.size() || !lobby_) return;
    ComDialog& box = *ComDialog::getInstance();
    // While an invitation from this player is pending, the dialog just names the invited player
    // and no new one can be started.
    if (lobby_->isMeInviteOtherStatus()) {
        box.display(fillText(textFor("lobby_gameInvite_1"), shownText(lobby_->getInvitePlayerName(), 16)), 0);
        box.setDialogMenu(nullptr, 0, kRightButton, kRightButtonPressed, kConfirmCaption);
        return;
    }
    const int id = friends_.friendInfoItems[i].userId;
    if (id == kServiceUserId) return;
    // The id is kept rather than the row index, because the list may change while the question is
    // open and the index could then mean someone else.
    invitedId_ = id;
    box.display(textFor("lobby_gameInvite_cost"), 1);
    box.setDialogMenu(
        nullptr,
        [weak = eng::WeakRef<FriendLayer>(this)](eng::MenuItem*) {
            // The dialog box is a shared instance and may outlive this layer, so the callback
            // holds a weak reference and does nothing once the layer is gone.
            if (auto live = weak.lock()) live->inviteFriendToGame();
        },
        0, 1, kCancelCaption, kConfirmCaption);
}

void FriendLayer::inviteFriendToGame() {
    ComDialog::getInstance()->dismiss();
    if (lobby_) lobby_->lobbySendGameInvite(invitedId_, 0);
}

void FriendLayer::profileOfRow(std::size_t i) {
    if (i >= friends_.friendInfoItems.size()) return;
    const FriendInfoItem& row = friends_.friendInfoItems[i];
    // The help desk has no profile to open, so a tap on its head shows a short notice instead.
    if (row.userId == kServiceUserId)
        return ComToastText::getInstance()->display(textFor("friend_sys_info"), kToastSize);
    openProfile(row.userId, row.isStranger);
}

void FriendLayer::openProfile(int userId, bool stranger) {
    if (!lobby_) return;
    auto profile = ProfileLayer::create(userId, 1);
    if (!profile) return;
    profile->setUpLayer(this);
    profile->setisStranger(stranger ? 1 : 0);
    // Removes a profile that is still open, so the tag keeps pointing to a single dialog. The new
    // one becomes a child of the lobby, not of this layer, and its tag goes on the lobby's layer
    // stack after it has been added.
    lobby_->removeChildByTag(tagOf(LobbyTag::OtherProfile));
    lobby_->addChild(profile, zOf(LobbyZ::Dialog), tagOf(LobbyTag::OtherProfile));
    lobby_->pushLayerStack(tagOf(LobbyTag::OtherProfile));
}

void FriendLayer::addFriendChatLayer(int userId, int gender, const std::string& name, int faceId) {
    if (!lobby_) return;
    auto chat = ChatLayer::create(userId, gender, faceId);
    if (!chat) return;
    chat->setUpLayer(this);
    chat->initChatUserName(name);
    // As with profiles, an open chat is replaced. renewUpSpeaker finds the chat on the lobby by
    // this same tag.
    lobby_->removeChildByTag(tagOf(LobbyTag::FriendChat));
    lobby_->addChild(chat, zOf(LobbyZ::Dialog), tagOf(LobbyTag::FriendChat));
    lobby_->pushLayerStack(tagOf(LobbyTag::FriendChat));
}

void FriendLayer::giveGoldLayer() {
    if (!lobby_) return;
    auto gift = FriendGiveGold::create();
    if (!gift) return;
    lobby_->addChild(gift, zOf(LobbyZ::Dialog), tagOf(LobbyTag::GoldGift));
    lobby_->pushLayerStack(tagOf(LobbyTag::GoldGift));
}

void FriendLayer::addFriendLayer() {
    if (!lobby_) return;
    auto add = FriendAddLayer::create();
    if (!add) return;
    add->setUpParent(this);
    lobby_->addChild(add, zOf(LobbyZ::Dialog), tagOf(LobbyTag::AddFriend));
    lobby_->pushLayerStack(tagOf(LobbyTag::AddFriend));
}

void FriendLayer::sendAddFriendMsg() {
    // A missing or empty box and text that doesn't start with a number all give 0, and the request
    // is sent with that id too.
    const int id = idBox_ ? std::atoi(idBox_->getText().c_str()) : 0;
    MsgControl::getInstance()->addFriend(id, this, &FriendLayer::friendRspNotify);
}

void FriendLayer::getFriendList() { MsgControl::getInstance()->getFriendList(this, &FriendLayer::friendRspNotify); }

void FriendLayer::renewUpGiftRed() {
    eng::Node* menu = content() ? content()->getChildByTag(tagOf(Tag::Gift)) : nullptr;
    eng::Node* item = menu ? menu->getChildByTag(tagOf(Tag::Gift)) : nullptr;
    if (!item) return;
    // The pulse runs without end and may be stopped at any size, so it is stopped and the scale
    // put back to 1 before deciding whether to start it again. Repeated calls therefore don't
    // stack pulses.
    item->stopAllActions();
    item->setScale(1);
    if (UserData::getInstance()->getHasGiftReward()) item->runAction(pulse(0.6f, 0.4f));
}

void FriendLayer::renewUpSpeaker(const SpeakerMsg& line) {
    eng::Node* strip = content() ? content()->getChildByTag(tagOf(Tag::Strip0)) : nullptr;
    if (!strip) return;
    // The waves play their animation once per new line, after a delay of 0.1 seconds; if a part or
    // the animation is missing, the text is still renewed.
    if (eng::Node* horn = strip->getChildByTag(kSpeakerHornTag))
        if (eng::Node* waves = horn->getChildByTag(kSpeakerWavesTag))
            if (auto animation = AnimatePacker::getInstance()->getAnimate("friend_spk_action"))
                waves->runAction(eng::Sequence::create({eng::DelayTime::create(0.1f), animation}));
    // The old line has to go first, or the new text would be drawn on top of it.
    strip->removeChildByTag(kSpeakerTextTag);
    SpeakerLineStyle style;
    style.nameColor = style.emojiNameColor;
    style.textColor = eng::Color3B(94, 154, 62);
    style.characters = 22;
    // The text starts at 84 and keeps a gap of 8 before the button, which leaves 468.
    style.maxWidth = 560 - 84 - 8; // up to the public chat's button
    style.emojiAloneAtStart = false;
    auto text = speakerLine(line.getSenderName() + ":", line.getMsgContent(), style);
    text->setAnchorPoint(kBottomLeft);
    text->setPosition(eng::Vec2(84, 6));
    strip->addChild(text, 100, kSpeakerTextTag);
    if (lobby_)
        if (auto* chat = dynamic_cast<ChatLayer*>(lobby_->getChildByTag(tagOf(LobbyTag::FriendChat))))
            chat->renewSpeakerChat();
}

// --- the recommended grid ---

void FriendLayer::initGiveTableView() {
    eng::Node* frame = content();
    // The grid is plain nodes, not a table, so a change is shown by removing the whole frame and
    // building it again.
    frame->removeChildByTag(tagOf(Tag::GridFrame));
    auto grid = MyPixoUtils::add9ImageWithFrameName(
        frame, "hy_db_.png", eng::Vec2((frame->getContentSize().width - 674) / 2, 22), eng::Size(674, 261), kListInsets,
        kBottomLeft, 100, tagOf(Tag::GridFrame));
    if (!grid) return;
    grid->setVisible(getCurTag() == 1);
    const std::size_t n = std::min<std::size_t>(recommended_.recomUserItems.size(), kRecommendedShown);
    if (n == 0) return;
    // Runs one step past the players on purpose: cell n is the refresh button. Five players and
    // the button fill the six places, and with two players the button takes the third place. With
    // no players nothing is drawn, not even the button.
    for (std::size_t i = 0; i <= n; ++i) addRecommendedCell(*grid, i);
}

void FriendLayer::addRecommendedCell(eng::Node& grid, std::size_t i) {
    const std::size_t n = std::min<std::size_t>(recommended_.recomUserItems.size(), kRecommendedShown);
    const std::size_t column = i % 3, row = i / 3; // three columns, two rows
    // Cell 4 is in column 1 of row 1 and lands at (232, 5). Rows go downwards, so y falls as the
    // row number grows.
    const eng::Vec2 at(10 + float(column) * 222, 136 - float(row) * 131);
    auto cell = MyPixoUtils::add9ImageWithFrameName(&grid, "hy_lb_db.png", at, eng::Size(206, 116),
                                                    eng::Rect(60, 20, 1, 1), kBottomLeft, 1, -1);
    if (!cell) return;
    if (i == n) {
        MyPixoUtils::addMenu(
            cell.get(), eng::Vec2(103, 58), "hy_tj_bt_03-(2).png", "hy_tj_bt_03-(2).png",
            [this](eng::MenuItem*) { MsgControl::getInstance()->getRecomUsers(this, &FriendLayer::friendRspNotify); },
            tagOf(Tag::Refresh), kMiddle, 1);
        return;
    }
    const HeadImageItem& player = recommended_.recomUserItems[i];
    if (auto head = headSprite(player.Uid, player.Gender == 1, player.FaceId)) {
        fitTo(*head, 90, 90);
        head->setAnchorPoint(kBottomLeft);
        head->setPosition(eng::Vec2(8, 15));
        cell->addChild(head, 100);
    }
    MyPixoUtils::add9ImageWithFrameName(cell.get(), kHeadFrame, eng::Vec2(6.5f, 8), eng::Size(95.2f, 102),
                                        kHeadFrameInsets, kBottomLeft, 101, -1);
    // The id and the friend state are copied for the callbacks, because a later answer or refresh
    // replaces the records that player refers to.
    const int uid = player.Uid;
    const bool stranger = player.Isfriend == 0;
    MyPixoUtils::addNullMenu(
        cell.get(), eng::Rect(8, 15, 90, 90), [this, uid, stranger](eng::MenuItem*) { openProfile(uid, stranger); },
        buttonTag(RowButton::CellHead, i), kBottomLeft, 101);
    auto info = eng::Node::create();
    info->setContentSize(eng::Size(98, 98));
    info->setPosition(eng::Vec2(106, 15));
    cell->addChild(info, 101);
    auto gender = MyPixoUtils::addImageWithFrameName(
        info.get(), player.Gender == 1 ? "lobby_profile_edit_nv.png" : "lobby_profile_edit_nan.png", eng::Vec2(10, 80),
        kMiddle, 1, -1);
    if (gender) gender->setScale(0.8f);
    std::string name;
    MyPixoUtils::getStringByLength(name, shownText(player.Name), kCellNameChars);
    MyPixoUtils::addLabel(info.get(), eng::Vec2(24, 80), name, 18, kCellNameColor, kMiddleLeft, -1, 1);
    auto city = MyPixoUtils::addImageWithFrameName(info.get(), "lobby_profile_city_icon.png", eng::Vec2(10, 54),
                                                   kMiddle, 1, -1);
    if (city) city->setScale(0.9f);
    std::string location;
    MyPixoUtils::getStringByLength(location, shownText(player.Location), 4);
    MyPixoUtils::addLabel(info.get(), eng::Vec2(24, 54), location, 16, kCityColor, kMiddleLeft, -1, 1);
    // Someone who is already a friend gets a badge in place of the add button.
    if (player.Isfriend != 0) {
        MyPixoUtils::addImageWithFrameName(info.get(), "hy_ytj.png", eng::Vec2(0, 0), kBottomLeft, 1, -1);
        return;
    }
    sizedButton(
        info.get(), {"hy_tj_bt_03.png", "hy_tj_bt_04.png", "hy_tjhs_bt_1a.png"}, eng::Vec2(-6, -8), kBottomLeft,
        kCellButton,
        [uid, this](eng::MenuItem*) { MsgControl::getInstance()->addFriend(uid, this, &FriendLayer::friendRspNotify); },
        buttonTag(RowButton::AddCell, i));
}

// Marks the player as a friend after a successful request, so the rebuilt cell shows the badge. On
// the other tab the rebuild is skipped, since opening the recommended tab asks the server again
// and a good answer draws the grid anew.
void FriendLayer::renewRecomUser(int userId) {
    for (HeadImageItem& player : recommended_.recomUserItems)
        if (player.Uid == userId) player.Isfriend = 1;
    if (getCurTag() == 1) initGiveTableView();
}

// --- answers ---

void FriendLayer::friendRspNotify(CCProtocol* envelope) {
    // The answers to all three requests of this class arrive here and are told apart by their type
    // field. Text that can't be parsed and unknown types are ignored.
    json::Owned root = json::parse(answerText(envelope));
    if (!root) return;
    const std::string type = DecodeJson::jsonGetString(root.get(), "type");
    ComToastText& toast = *ComToastText::getInstance();
    if (type == "getFriendListRsp") {
        friends_.decode(root.get());
        // Comes before the status check, so that a failed answer takes down the waiting display as
        // well.
        WaitingLayer::getInstance()->dismiss();
        if (!friends_.ok()) return toast.display(shownText(friends_.emsg, 60), kToastSize);
        // Puts the unread marks and stranger rows into the new list before initTableView reloads
        // it; the pictures are requested last, when the list is complete.
        setFriendMsgStatus();
        initTableView();
        if (eng::TableView* t = table()) t->setContentOffset(t->minContainerOffset()); // a new list shows its top
        downLoadFriend();
    } else if (type == "addFriendRsp") {
        StatusRspMsg answer;
        answer.decode(root.get());
        if (!answer.ok()) return toast.display(shownText(answer.emsg, 60), kToastSize);
        toast.display(textFor("friend_add_succ"), kToastSize);
        renewRecomUser(DecodeJson::jsonGetInt(root.get(), "friendUserId"));
    } else if (type == "getRecomUserRsp") {
        recommended_.decode(root.get());
        // The players are stored on either tab, but the grid is drawn only while it is open. A
        // failed answer leaves the grid on screen as it was.
        if (recommended_.ok() && getCurTag() == 1) initGiveTableView();
    }
}

void FriendLayer::dismiss() {
    // The lobby closes the dialog itself when there is one; without a lobby the layer just leaves
    // its parent.
    if (lobby_)
        lobby_->closeFriendLayer();
    else
        removeFromParent();
}

void FriendLayer::exitCallback(eng::Ref*) { dismiss(); }

} // namespace hall::social
