// The private-room dialog in its four modes (positions in the 500 x 300 frame), and the creation exchange on a game
// connection of the private-room kind.
#include "lobby/extras/SiRenRoom.h"

#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "java/VelkUtils.h"
#include "lobby/extras/ExtrasSheet.h"
#include "lobby/root/LobbyLayer.h"
#include "net/hub/MsgControl.h"
#include "net/hub/SocketWrapper.h"
#include "utils/text/MYStringUtils.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"

#include <eng/text/Label.h>
#include <eng/ui/CheckBox.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace hall {

namespace {

using anchor::kMiddle;
using anchor::kMiddleBottom;
using anchor::kMiddleLeft;
// Content sits above the two grounds that showBg puts at z 0 and z 1; a lower value could hide
// labels and buttons behind the band.
constexpr int kContentZ = 10;
constexpr int kToastSize = 22;

// The grounds inside the frame, as in the account dialogs: the parchment panel and the band the button stands on.
constexpr eng::Size kPanelSize{474, 276};
constexpr eng::Rect kPanelInsets{50, 50, 16, 16};
constexpr eng::Size kBandSize{474, 98};
constexpr eng::Rect kBandInsets{50, 10, 16, 16};
constexpr float kBandY = 55;
// The lower edge of the button, not its middle, since addFrameButton anchors it at the middle of
// its bottom side.
constexpr float kButtonY = 36;

// The edit fields.
constexpr const char* kFieldGround = "dl_editor_bg.png";
constexpr eng::Rect kFieldInsets{10, 7, 1, 5};
constexpr float kFieldInnerX = 5;
constexpr float kFieldFontSize = 20;
constexpr eng::Color3B kFieldColor{148, 76, 33};
constexpr eng::Color3B kPlaceholderColor{170, 138, 110};

// Mode 0.
constexpr const char* kCreateTitle = "dl_cjfj.png";
constexpr const char* kStakeLabel = "sysx.png";
constexpr eng::Vec2 kStakeLabelAt{50, 240};
constexpr float kStakeFieldGap = 6;
constexpr eng::Size kStakeGround{260, 35};
// Narrower than the ground by twice kFieldInnerX: the field starts 5 in from the left and 250
// wide, leaving 5 of the 260 on the right. Change the three together.
constexpr eng::Size kStakeBox{250, 28};
constexpr const char* kMultipleLabel = "jbfb.png";
constexpr eng::Vec2 kMultipleLabelAt{50, 190};
constexpr const char* kBoxOff = "sz_xy.png";
constexpr const char* kBoxOn = "sz_xy_2.png";
constexpr float kBoxScale = 0.8f;
// The four boxes form a two by two grid: index i takes column i % 2 and row i / 2, so box 2 stands
// at x 180, y 140.
constexpr float kBoxX[2] = {180, 330};
constexpr float kBoxY[2] = {190, 140};
// The left edge of each box's label, 40 to the right of the box's middle in both columns.
constexpr float kBoxLabelX[2] = {220, 370};
constexpr float kBoxFontSize = 20;
constexpr eng::Color3B kBoxOnColor{0, 91, 36};
constexpr eng::Color3B kBoxOffColor{165, 153, 139};

// Modes 1 and 2.
constexpr float kRoomTipY = 220, kRoomTipSize = 18;
constexpr eng::Color3B kRoomTipColor{177, 24, 24};
constexpr float kRoomNumberY = 170, kRoomNumberSize = 22;
constexpr eng::Color3B kRoomNumberColor{132, 96, 77};
constexpr const char* kEnterCaption = "fzjr.png";

// Mode 3.
constexpr const char* kJoinTitle = "dl_jrfj.png";
constexpr eng::Vec2 kJoinFieldAt{20, 200};
constexpr eng::Size kJoinGround{350, 55};
constexpr eng::Size kJoinBox{340, 48};
constexpr const char* kPasteNormal = "hy_tj_bt_03.png";
constexpr const char* kPastePressed = "hy_tj_bt_04.png";
constexpr const char* kPasteCaption = "ztfh-btn.png";
constexpr eng::Vec2 kPasteAt{430, 200};
constexpr const char* kJoinCaption = "jrfj.png";
constexpr float kPasteMargin = 6;
// With the present sizes (500 - 474) / 2 = 13.
constexpr float kPanelRim = (SiRenRoom::kFrameSize.width - kPanelSize.width) / 2; // the panel's edge in the frame

// The player's own texts.
constexpr const char* kStakePlaceholder = "至少输入%lld金额"; // the minimum stake
// The %lld texts need a long long argument, hence the casts at the callers; kRefusedStake below
// takes %d because the server's reply carries a 32-bit amount.
constexpr const char* kStakeNotNumber = "请输入不小于%lld的纯数字";
constexpr const char* kStakeTooLow = "请输入不小于%lld的金额";
constexpr const char* kStakeTooHigh = "请输入不大于%lld的金额";
constexpr const char* kCreatedTip = "房间创建成功";
constexpr const char* kHasRoomTip = "您已创建过房间";
constexpr const char* kRoomNumber = "房号为：%d";
constexpr const char* kJoinPlaceholder = "输入六位房间号码";
constexpr const char* kBadRoomNumber = "请输入6位纯数字房间号";
constexpr const char* kCreateFailed = "创建房间失败";
constexpr const char* kOtherGameOpen = "您的%s游戏未结束，快去看看吧";
constexpr const char* kRefusedStake = "请输入不小于%d的金额";
// These three are handed to the lobby's gold-short dialog as they are, not shown by toast; each
// marks the step at which the gold fell short.
constexpr const char* kGoldShortCreate = "private_room_tips1";
constexpr const char* kGoldShortJoin = "private_room_tips2";
constexpr const char* kGoldShortStake = "private_room_tips3";

void toast(const std::string& text) { ComToastText::getInstance()->display(text, kToastSize); }

std::string grouped(std::int64_t amount) {
    std::string text;
    MYStringUtils::formatNumber(text, amount);
    return text;
}

// Builds a numeric field on its own ground. The field is a child of the ground, so its position
// counts from the ground's corner; without a ground it is added to the frame instead. The caller
// sets the delegate, so text preset before that reaches no handler of the dialog.
eng::RefPtr<eng::EditBox> addField(eng::Node& frame, eng::Vec2 at, eng::Size ground, eng::Size box,
                                   const std::string& placeholder) {
    auto back = MyPixoUtils::add9ImageWithFrameName(&frame, kFieldGround, at, ground, kFieldInsets, kMiddleLeft,
                                                    kContentZ, eng::kInvalidTag);
    auto edit = eng::EditBox::create(box, nullptr);
    edit->setAnchorPoint(kMiddleLeft);
    edit->setPosition(kFieldInnerX, ground.height / 2);
    edit->setInputMode(eng::InputMode::Numeric);
    edit->setFont(MyPixoUtils::kLabelFont, kFieldFontSize);
    edit->setFontColor(kFieldColor);
    edit->setPlaceholderFont(MyPixoUtils::kLabelFont, kFieldFontSize);
    edit->setPlaceholderFontColor(kPlaceholderColor);
    edit->setPlaceholder(placeholder);
    if (back)
        back->addChild(edit);
    else
        frame.addChild(edit, kContentZ);
    return edit;
}

// Returns a copy, so a caller that holds it works with one consistent set of values even if
// GameData changes meanwhile.
SiRenRoomInfo roomInfo() { return GameData::getInstance()->getSiRenRoomInfo(); }

// The creation connection's hook: the navigator calls it when a game connection of the private-room kind is up.
SiRenRoomMsg* liveMsg = nullptr;
// Runs during static initialisation and fills the navigator's table entry once. The hook looks at
// liveMsg instead of calling getInstance, so a connection that comes up while no exchange object
// exists sends nothing and creates none.
const bool kLoginHooked = [] {
    seams().gameLogins[kConnectPrivateRoom] = [] {
        if (liveMsg) liveMsg->sendLoginMsg();
    };
    return true;
}();

} // namespace

// --- the dialog ---

eng::RefPtr<SiRenRoom> SiRenRoom::create(int type) {
    // The adopt tag makes the RefPtr take over the reference that new already holds; if init
    // fails, leaving the function drops it and frees the dialog.
    eng::RefPtr<SiRenRoom> dialog(new (std::nothrow) SiRenRoom(), eng::adopt);
    if (!dialog || !dialog->init(type)) return nullptr;
    return dialog;
}

SiRenRoom::SiRenRoom() : comSubLayer(ViewType::Framed, kFrameSize) {}

// The edit box holds a plain pointer to its delegate and is reference counted, so it can outlive
// the dialog; clearing the pointer keeps later events from reaching a dead object.
SiRenRoom::~SiRenRoom() {
    if (edit_) edit_->setDelegate(nullptr);
}

// The sheet is loaded before anything is drawn, because the sprites are looked up by frame name.
// The type is stored before the content is built, as editingEnded later decides by type_ and not
// by this argument.
bool SiRenRoom::init(int type) {
    loadExtrasSheet();
    if (!comSubLayer::init()) return false;
    setRoomType(type);
    showBg();
    showTitle(type);
    showContent(type);
    return true;
}

void SiRenRoom::showBg() {
    eng::Scale9Sprite* frame = getContextSprite();
    if (!frame) return;
    const eng::Size size = frame->getContentSize();
    MyPixoUtils::add9ImageWithFrameName(frame, kDialogPanel, eng::Vec2(size.width / 2, size.height / 2), kPanelSize,
                                        kPanelInsets, kMiddle, 0, eng::kInvalidTag);
    MyPixoUtils::add9ImageWithFrameName(frame, kDialogBand, eng::Vec2(size.width / 2, kBandY), kBandSize, kBandInsets,
                                        kMiddle, 1, eng::kInvalidTag);
}

// Only the create and join modes set a title sprite here; the two room number modes leave the
// title as the base class made it.
void SiRenRoom::showTitle(int type) {
    if (type == kSiRenCreate) setTitleSpriteName(kCreateTitle);
    if (type == kSiRenJoin) setTitleSpriteName(kJoinTitle);
}

// An unknown type leaves the frame with its grounds only, and init still succeeds.
void SiRenRoom::showContent(int type) {
    eng::Scale9Sprite* frame = getContextSprite();
    if (!frame) return;
    switch (type) {
    case kSiRenCreate:
        return showCreate(*frame);
    case kSiRenCreated:
    case kSiRenHasRoom:
        return showRoomNumber(*frame, type);
    case kSiRenJoin:
        return showJoin(*frame);
    default:
        return;
    }
}

void SiRenRoom::showCreate(eng::Node& frame) {
    const SiRenRoomInfo room = roomInfo();
    auto label = MyPixoUtils::addImageWithFrameName(&frame, kStakeLabel, kStakeLabelAt, kMiddleLeft, kContentZ,
                                                    eng::kInvalidTag);
    // The field follows the label's real width: a label 100 wide puts it at 50 + 100 + 6 = 156, a
    // missing one at 56.
    const float labelWidth = label ? label->getContentSize().width : 0;
    const eng::Vec2 fieldAt(kStakeLabelAt.x + labelWidth + kStakeFieldGap, kStakeLabelAt.y);
    const std::int64_t minimum = siren::minimumStake(room);
    edit_ =
        addField(frame, fieldAt, kStakeGround, kStakeBox, printed(kStakePlaceholder, static_cast<long long>(minimum)));
    // The preset depends on the player's gold and the room's cap, not on the minimum in the
    // placeholder, so it gets no special treatment: createRoom checks it like a typed stake.
    edit_->setText(grouped(siren::presetStake(room, UserData::getInstance()->getGold())));
    edit_->setDelegate(this);
    MyPixoUtils::addImageWithFrameName(&frame, kMultipleLabel, kMultipleLabelAt, kMiddleLeft, kContentZ,
                                       eng::kInvalidTag);
    addCheckBoxes(frame);
    addFrameButton(frame, kConfirmCaption, kCreateButton);
}

void SiRenRoom::addCheckBoxes(eng::Node& frame) {
    const SiRenRoomInfo room = roomInfo();
    // The index ties everything together: it is the box's tag, its place in boxes_ and the place
    // of its multiplier in room.jb, which createRoom reads back through selected_.
    for (int i = 0; i < kMultipliers; ++i) {
        const float y = kBoxY[i / 2];
        CheckBox& box = boxes_[static_cast<std::size_t>(i)];
        box.box = MyPixoUtils::addCheckBoxWithFrameName(&frame, eng::Vec2(kBoxX[i % 2], y), kBoxOff, kBoxOn, i, kMiddle,
                                                        kContentZ);
        if (box.box) {
            box.box->setScale(kBoxScale);
            // Any touch on a box selects it; touching the selected one keeps it selected.
            box.box->setListener([this, i](eng::CheckBox*, eng::CheckBox::Event) { setCheckBoxSel(i); });
        }
        const std::string text = printed("%d倍", room.jb[static_cast<std::size_t>(i)]);
        const eng::Vec2 at(kBoxLabelX[i % 2], y);
        // Both colours of the label are made at the same spot, and setCheckBoxSel shows one and
        // hides the other. Until it has run, the two would overlap.
        box.on = MyPixoUtils::addLabel(&frame, at, text, kBoxFontSize, kBoxOnColor, kMiddleLeft, eng::kInvalidTag,
                                       kContentZ);
        box.off = MyPixoUtils::addLabel(&frame, at, text, kBoxFontSize, kBoxOffColor, kMiddleLeft, eng::kInvalidTag,
                                        kContentZ);
    }
    // Must come after the loop: it settles the state of all four boxes and their label pairs,
    // which needs them to exist.
    setCheckBoxSel(0);
}

// Makes the boxes behave as one radio group by setting every box anew, not just the old and the
// new one. An index outside 0 to 3 changes nothing, so selected_ stays a valid index for room.jb.
void SiRenRoom::setCheckBoxSel(int index) {
    if (index < 0 || index >= kMultipliers) return;
    selected_ = index;
    for (int i = 0; i < kMultipliers; ++i) {
        CheckBox& box = boxes_[static_cast<std::size_t>(i)];
        const bool on = i == index;
        // Set even on the touched box, because a touch may have switched that box off by itself.
        if (box.box) box.box->setSelected(on);
        if (box.on) box.on->setVisible(on);
        if (box.off) box.off->setVisible(!on);
    }
}

// The number is read from GameData while the dialog is built and is not refreshed afterwards, so
// it has to be stored before the dialog opens, as SiRenRoomMsg::created does.
void SiRenRoom::showRoomNumber(eng::Node& frame, int type) {
    const float middle = frame.getContentSize().width / 2;
    MyPixoUtils::addLabel(&frame, eng::Vec2(middle, kRoomTipY), type == kSiRenCreated ? kCreatedTip : kHasRoomTip,
                          kRoomTipSize, kRoomTipColor, kMiddle, eng::kInvalidTag, kContentZ);
    MyPixoUtils::addLabel(&frame, eng::Vec2(middle, kRoomNumberY),
                          printed(kRoomNumber, GameData::getInstance()->getSiRenRoomId()), kRoomNumberSize,
                          kRoomNumberColor, kMiddle, eng::kInvalidTag, kContentZ);
    // The tags tell the two modes apart, but menuCallback sends both to enterOwnRoom.
    addFrameButton(frame, kEnterCaption, type == kSiRenCreated ? kEnterCreatedButton : kEnterOwnButton);
}

void SiRenRoom::showJoin(eng::Node& frame) {
    edit_ = addField(frame, kJoinFieldAt, kJoinGround, kJoinBox, kJoinPlaceholder);
    edit_->setDelegate(this);
    auto paste = addCaptionButton(
        &frame, kPasteNormal, kPastePressed, kPasteCaption, kPasteAt, kMiddle,
        [this](eng::MenuItem* sender) { menuCallback(sender); }, kContentZ, kPasteButton);
    // The shared wooden button is wider than the room between the field and the panel's edge: it is drawn smaller
    // so that it touches neither.
    if (paste) {
        // The button is centred on kPasteAt, so the narrower side limits half its width. Left: 430
        // - 20 - 350 - 6 = 54. Right, in a frame 500 wide: 500 - 13 - 6 - 430 = 51. The room is
        // therefore 2 * 51 = 102.
        const float room = 2 * std::min(kPasteAt.x - kJoinFieldAt.x - kJoinGround.width - kPasteMargin,
                                        frame.getContentSize().width - kPanelRim - kPasteMargin - kPasteAt.x);
        // A button 170 wide is drawn at 102 / 170 = 0.6; one that already fits keeps its size,
        // since the scale is capped at 1.
        paste->setScale(std::min(1.0f, room / paste->getContentSize().width));
    }
    addFrameButton(frame, kJoinCaption, kJoinButton);
}

// Every button made here reports to menuCallback, which goes by the tag alone: a new tag needs its
// own case there or the button does nothing.
void SiRenRoom::addFrameButton(eng::Node& frame, const char* caption, int tag) {
    addCaptionButton(
        &frame, kRightButton, kRightButtonPressed, caption, eng::Vec2(frame.getContentSize().width / 2, kButtonY),
        kMiddleBottom, [this](eng::MenuItem* sender) { menuCallback(sender); }, kContentZ, tag);
}

void SiRenRoom::editingEnded(eng::EditBox* box) {
    // Room numbers in join mode are left alone, since grouping would put separators into the six
    // digits. A stake that does not parse also stays as typed, for createRoom to report.
    if (type_ != kSiRenCreate || !box) return;
    // Read in 64 bits, so that re-formatting never changes the amount the player typed.
    if (std::optional<std::int64_t> stake = siren::parseAmount(box->getText())) box->setText(grouped(*stake));
}

// A sender that is null or not a node is ignored, because the tag is all that selects the action.
void SiRenRoom::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    case kCreateButton:
        return createRoom();
    case kEnterCreatedButton:
    case kEnterOwnButton:
        return enterOwnRoom();
    case kJoinButton:
        return joinRoom();
    case kPasteButton:
        // The pasted text replaces what was typed and is not checked here; joinRoom checks it like
        // typed input.
        if (edit_) edit_->setText(VelkUtils::getInstance()->getCopyRoomNum());
        return;
    default:
        return;
    }
}

void SiRenRoom::createRoom() {
    // Worked out again at the press instead of kept from showCreate, so the check uses the room
    // data of this moment. The typed text may hold the separators that editingEnded put in.
    const std::int64_t minimum = siren::minimumStake(roomInfo());
    std::int64_t stake = 0;
    const std::string typed = edit_ ? edit_->getText() : std::string();
    const long long shownMinimum = minimum;
    switch (siren::checkStake(typed, minimum, UserData::getInstance()->getGold(), &stake)) {
    case siren::StakeCheck::NotNumber:
        return toast(printed(kStakeNotNumber, shownMinimum));
    case siren::StakeCheck::BelowMinimum:
        return toast(printed(kStakeTooLow, shownMinimum));
    // The limit named is the 32-bit maximum, 2147483647, because connect and the request carry the
    // stake as an int. This case is what lets the Ok branch narrow the 64-bit stake without loss.
    case siren::StakeCheck::TooLarge:
        return toast(printed(kStakeTooHigh, static_cast<long long>(std::numeric_limits<std::int32_t>::max())));
    case siren::StakeCheck::GoldShort:
        // The lobby shows what is missing, then this dialog closes. The wrong-input cases above
        // leave it open so that the player can correct the stake.
        if (LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer())
            lobby->disGoldNotEnough(stake, kGoldShortStake);
        return dismiss();
    // Room number 0 goes into the request, as the new room's number only arrives with the server's
    // reply.
    case siren::StakeCheck::Ok:
        // The dialog stays open behind the spinner until the server answers.
        SiRenRoomMsg::getInstance()->connect(0, static_cast<int>(stake), roomInfo().jb[selected_]);
        return;
    }
}

void SiRenRoom::enterOwnRoom() {
    // Taken into a local first: dismiss can release the last reference to this dialog, so after it
    // only locals and singletons may be used.
    const int room = GameData::getInstance()->getSiRenRoomId();
    VelkUtils::getInstance()->copyRoomNum(room);
    dismiss();
    EventController::getInstance()->enterSiRenRoom(room);
}

void SiRenRoom::joinRoom() {
    // The entry gold serves both the check and the gold-short dialog, so it is read once to keep
    // the two in agreement.
    const int entryGold = roomInfo().eg;
    int room = 0;
    const std::string typed = edit_ ? edit_->getText() : std::string();
    switch (siren::checkJoin(typed, entryGold, UserData::getInstance()->getGold(), &room)) {
    case siren::JoinCheck::BadNumber:
        return toast(kBadRoomNumber);
    case siren::JoinCheck::GoldShort:
        if (LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer())
            lobby->disGoldNotEnough(entryGold, kGoldShortJoin);
        return dismiss();
    case siren::JoinCheck::Ok:
        // The dialog goes before the navigator starts the move to the room; room is a local and
        // survives the dialog.
        dismiss();
        EventController::getInstance()->enterSiRenRoom(room);
        return;
    }
}

void SiRenRoom::exitCallback(eng::Ref*) { dismiss(); }

// The delegate is cleared first, so that an edit ending while the dialog is taken down does not
// call back into it. The lobby does the closing when there is one; without it the dialog just
// leaves its parent. In the room number modes edit_ is null.
void SiRenRoom::dismiss() {
    if (edit_) edit_->setDelegate(nullptr);
    if (LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer())
        lobby->closeSiRenRoomDlg();
    else
        removeFromParent();
}

// --- the creation exchange ---

namespace {

// The constructor and destructor both walk this list, so each registration has its matching
// removal. A number added here also needs a case in msgReceiver, or it falls to the default and is
// ignored.
constexpr std::array<std::uint32_t, 7> kSiRenCommonGameMsg{kSiRenConnectFail, kSiRenOtherGame,  kSiRenUnused3003,
                                                           kSiRenCreateFail,  kSiRenUnused3005, kSiRenCreated3017,
                                                           kSiRenRefused};
constexpr unsigned kLoginChannel = 0;

// A static inside a function is built on first use, so the slot does not depend on the order in
// which source files are initialised.
eng::RefPtr<SiRenRoomMsg>& msgSlot() {
    static eng::RefPtr<SiRenRoomMsg> instance;
    return instance;
}

} // namespace

SiRenRoomMsg* SiRenRoomMsg::getInstance() {
    if (!msgSlot()) msgSlot() = eng::RefPtr<SiRenRoomMsg>(new SiRenRoomMsg(), eng::adopt);
    return msgSlot().get();
}

// Drops the slot's reference; when it is the last, the destructor takes the callbacks and the
// login hook away. The next getInstance starts a new object with an empty request.
void SiRenRoomMsg::desInstance() { msgSlot().reset(); }

SiRenRoomMsg::SiRenRoomMsg() {
    (void)kLoginHooked;
    // From here on the login hook reaches this object. The message callbacks are registered with a
    // plain pointer to it, so they have to be removed before it dies.
    liveMsg = this;
    for (std::uint32_t number : kSiRenCommonGameMsg)
        MsgControl::getInstance()->regMsgCallback(number, this, &SiRenRoomMsg::msgReceiver);
}

SiRenRoomMsg::~SiRenRoomMsg() {
    // Cleared only if it still points here, so that the end of an older object does not unhook a
    // newer one.
    if (liveMsg == this) liveMsg = nullptr;
    for (std::uint32_t number : kSiRenCommonGameMsg)
        MsgControl::getInstance()->unregMsgCallback(number, this, &SiRenRoomMsg::msgReceiver);
}

// The request is stored before the connection is opened, because sendLoginMsg reads these fields
// when the hook reports the connection up. A second call overwrites the first request.
void SiRenRoomMsg::connect(int room, int stake, int multiple) {
    room_ = room;
    stake_ = stake;
    multiple_ = multiple;
    EventController::getInstance()->SiRenRoomConnect();
    WaitingLayer::getInstance()->display();
}

void SiRenRoomMsg::sendLoginMsg() {
    GameData* data = GameData::getInstance();
    // The game id and session text are read at sending time, while room, stake and multiplier are
    // those kept by connect.
    const std::vector<std::uint8_t> request =
        siren::createRequest(data->getSiRenRoomInfo().gameId, data->getSessionText(), room_, stake_, multiple_);
    SocketWrapper::getInstance()->gameSendMsg(kLoginChannel, kSiRenCreateReq,
                                              reinterpret_cast<const char*>(request.data()),
                                              static_cast<unsigned>(request.size()));
}

void SiRenRoomMsg::close() {
    SocketWrapper::getInstance()->gameClose();
    WaitingLayer::dismiss();
}

void SiRenRoomMsg::msgReceiver(CCProtocol* node) {
    if (!node || !node->data() || node->dataLen() == 0) return;
    const auto* data = reinterpret_cast<const std::uint8_t*>(node->data());
    const std::size_t size = node->dataLen();
    // A reply that cannot be read is treated as a failed creation, so the connection is closed and
    // the spinner removed instead of leaving the player waiting.
    switch (node->w1()) {
    case kSiRenConnectFail:
    case kSiRenCreateFail:
        return createFailed();
    case kSiRenOtherGame:
        if (auto reply = siren::readOtherGame(data, size)) return otherGame(*reply);
        return createFailed();
    case kSiRenCreated3017:
        if (auto reply = siren::readCreated(data, size)) return created(reply->roomId);
        return createFailed();
    case kSiRenRefused:
        if (auto reply = siren::readRefused(data, size)) return refused(*reply);
        return createFailed();
    default:
        return; // registered, not acted on
    }
}

void SiRenRoomMsg::createFailed() {
    close();
    toast(kCreateFailed);
}

void SiRenRoomMsg::created(int roomId) {
    // Stored before the dialog opens, since showRoomNumber reads the number from GameData. It is
    // kept even when there is no lobby to show it.
    GameData::getInstance()->setSiRenRoomId(roomId);
    if (LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer()) {
        // The create dialog still stands behind the spinner; it is closed first so that the lobby
        // has one private-room dialog at a time.
        lobby->closeSiRenRoomDlg();
        lobby->enterSiRenRoomDlg(kSiRenCreated);
    }
    close();
}

void SiRenRoomMsg::refused(const siren::RefusedReply& reply) {
    close();
    // Missing gold takes precedence: a reply with goldNeeded 500 and minimumStake 1000 opens only
    // the gold dialog. With both zero the server gave no reason, and the general failure text is
    // shown.
    if (reply.goldNeeded != 0) {
        if (LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer())
            lobby->disGoldNotEnough(reply.goldNeeded, kGoldShortCreate);
    } else if (reply.minimumStake != 0) {
        toast(printed(kRefusedStake, reply.minimumStake));
    } else {
        toast(kCreateFailed);
    }
}

void SiRenRoomMsg::otherGame(const siren::OtherGameReply& reply) {
    close();
    // Copied into members because the reply is a local of msgReceiver and is gone by the time the
    // player presses the box's button.
    otherKind_ = reply.kind;
    otherGameId_ = reply.gameId;
    ComDialog& box = *ComDialog::getInstance();
    box.display(printed(kOtherGameOpen, reply.name.c_str()), ComDialog::kText);
    box.setDialogMenu([this](eng::MenuItem* sender) { toOtherGame(sender); }, 0, kRightButton, kRightButtonPressed,
                      kConfirmCaption);
}

// Closes the box, then picks the entry by the stored kind: kind 6 with game id 12 calls
// enterXlchGame(12). Some kinds have a single entry and do not use the id. Kinds not listed, such
// as 2 or 4, only close the box.
void SiRenRoomMsg::toOtherGame(eng::Ref*) {
    ComDialog::getInstance()->dismiss();
    // The kinds of the login's room records.
    enum OtherKind { kMahjong = 0, kTournament = 1, kBanker = 3, kWheel = 5, kSichuan = 6, kDice = 7, kPrivate = 8 };
    EventController& nav = *EventController::getInstance();
    switch (otherKind_) {
    case kMahjong:
        return nav.enterMJGameByGameId(otherGameId_);
    case kTournament:
        return nav.enterMatchBM();
    case kBanker:
        return nav.enterTTZ();
    case kWheel:
        return nav.enterBenz();
    case kSichuan:
        return nav.enterXlchGame(otherGameId_);
    case kDice:
        return nav.enterYBao();
    case kPrivate:
        return nav.enterSiRenRoom(otherGameId_);
    default:
        return;
    }
}

} // namespace hall
