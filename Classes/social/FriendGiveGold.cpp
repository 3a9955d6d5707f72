// The gift dialog's list, buttons by status and answers.
#include "social/FriendGiveGold.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/base/LobbyCalls.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/extras/GoldFallLayer.h"
#include "lobby/root/LobbyTags.h"
#include "net/http/HttpDownLoad.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "social/SocialArt.h"
#include "utils/text/MYStringUtils.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::social {

namespace {

using anchor::kBottomLeft;
using anchor::kMiddleLeft;

// The gold's foot stands this far right of its icon and below the row's middle, which centres its figures on the
// icon.
constexpr float kGoldRight = 10, kGoldBelow = 10;

// Pairs a gifting status with the pictures of its button. A status without an entry in kLooks gets
// no button at all.
struct StatusLook {
    int status;
    ButtonArt art;
};
// The send label is "hy_zs_bt": "hy_tt.png" is the SMS invitation's title.
constexpr StatusLook kLooks[] = {{1, {"hy_tj_bt_03.png", "hy_tj_bt_04.png", "hy_tjls_bt_1b.png", "hy_tjls_bt_1c.png"}},
                                 {2, {"hy_tj_bt_01.png", "hy_tj_bt_02.png", "hy_zs_bt_1a.png", "hy_zs_bt_1b.png"}},
                                 {3, {"hy_tj_bt_01.png", "hy_tj_bt_02.png", "hy_lqhz_bt_1a.png", "hy_lqhz_bt_1b.png"}}};

} // namespace

// friendRspNotify is registered for two kinds of request, so both are cancelled, along with the
// picture callback; otherwise a late answer could reach a destroyed dialog.
FriendGiveGold::~FriendGiveGold() {
    MsgControl::getInstance()->cancelGetGiftGivingList(this, &FriendGiveGold::friendRspNotify);
    MsgControl::getInstance()->cancelSendOrAccept(this, &FriendGiveGold::friendRspNotify);
    HttpDownLoad::getInstance()->clearImageCallback(this, &FriendGiveGold::downUserImgRsp);
}

// The base init has to succeed before getContextSprite() is used, since the panel, the tips and
// the list all hang on that frame. The table starts without rows: they come with the list answer
// in friendRspNotify, which also closes the waiting display.
bool FriendGiveGold::init() {
    loadSocialSheets();
    if (!comSubLayer::init()) return false;
    eng::Node* frame = getContextSprite();
    const eng::Size size = frame->getContentSize();
    addInnerPanel(*frame, eng::Size(675, 342));
    MyPixoUtils::addLabel(frame, eng::Vec2(size.width / 2, size.height - 40), textFor("friend_give_gold_tips"), 22,
                          eng::Color3B(100, 22, 2), eng::Vec2(0.5f, 1), -1, 1000);
    setTitleSpriteName("hzjb_tt.png");
    auto listFrame = MyPixoUtils::add9ImageWithFrameName(frame, "hy_db_.png", eng::Vec2((size.width - 674) / 2, 22),
                                                         eng::Size(674, 261), eng::Rect(45, 10, 5, 5), kBottomLeft, 100,
                                                         int(Tag::List));
    if (listFrame) {
        // The table is the frame less a margin of 2 at the sides and 4 above and below: 674 - 4 =
        // 670 and 261 - 8 = 253.
        addList(*listFrame, this, eng::Size(670, 253), eng::Vec2(2, 4), 101, int(Tag::Table));
    }
    MsgControl::getInstance()->getGiftGivingList(this, &FriendGiveGold::friendRspNotify);
    HttpDownLoad::getInstance()->regImageCallback(this, &FriendGiveGold::downUserImgRsp);
    WaitingLayer::getInstance()->display();
    return true;
}

// Finds the table by its tags on each call instead of keeping a pointer. It is null when the frame
// or the list was not built, so callers have to check.
eng::TableView* FriendGiveGold::table() const {
    eng::Node* frame = getContextSprite() ? getContextSprite()->getChildByTag(int(Tag::List)) : nullptr;
    return frame ? dynamic_cast<eng::TableView*>(frame->getChildByTag(int(Tag::Table))) : nullptr;
}

// Lays a row out from left to right, each part starting where the one before it ends: head, gender
// sign, name, then gold and button at fixed places. An index beyond the present list gives a cell
// without content.
eng::RefPtr<eng::TableViewCell> FriendGiveGold::tableCellAtIndex(eng::TableView& view, std::size_t i) {
    eng::RefPtr<eng::TableViewCell> cell = view.dequeueOrCreateCell();
    if (i >= list_.giftGivingInfoItems.size()) return cell;
    const giftGivingInfoItem& row = list_.giftGivingInfoItems[i];
    auto node = eng::Node::create();
    node->setContentSize(kCellSize);
    cell->addChild(node, 0, int(Tag::Cell));
    const float middle = kCellSize.height / 2;
    const float right = addRowHead(*node, row.userId, row.gender == 1, row.faceid, int(i) + 203, int(i) + 202);
    // Gender 1 takes one picture and any other value the other; addRowHead gets the same test, so
    // head and sign agree.
    auto gender = MyPixoUtils::addImageWithFrameName(node.get(),
                                                     row.gender == 1 ? "lobby_profile_nv.png" : "lobby_profile_nan.png",
                                                     eng::Vec2(right + 10, middle), kMiddleLeft, 101, -1);
    // A missing sign counts as width 0. With right = 80 and a sign 20 wide the name starts at 80 +
    // 10 + 20 + 4 = 114 and is clipped at 246, short of the gold icon at 280.
    const float nameX = right + 10 + (gender ? gender->getContentSize().width : 0) + 4;
    MyPixoUtils::addCliperLabel(node.get(), shownText(row.nickname, 40), "Arial", 22, eng::Color3B(148, 76, 33),
                                eng::Rect(nameX, middle - 11, 132, 22), kMiddleLeft, 101, int(i) + 201);
    // Rows of status 1 show no gold; every other status does, even one that has no button.
    if (row.giftingStatus != 1) {
        auto icon = MyPixoUtils::addImageWithFrameName(node.get(), "com_icon_s_gold.png", eng::Vec2(280, middle),
                                                       kMiddleLeft, 101, -1);
        const float x = 280 + (icon ? icon->getContentSize().width : 0) + kGoldRight;
        MyPixoUtils::addLabelBMFont(node.get(), StringFormat::intsert(row.gold, 3, ","), "lobFont/hy_jbgs_font.fnt",
                                    eng::Vec2(x, middle - kGoldBelow), kBottomLeft, 101, -1);
    }
    // Each status stands once in kLooks, so a row gets at most one button. The handler keeps the
    // index, and sendOrAccept checks it against the list in force at the tap.
    for (const StatusLook& look : kLooks)
        if (look.status == row.giftingStatus)
            sizedButton(
                node.get(), look.art, eng::Vec2(530, middle), kMiddleLeft, eng::Size(126, 48),
                [this, i](eng::MenuItem*) { sendOrAccept(i); }, kButtonBase + int(i));
    return cell;
}

// Sending and accepting are the same request with only the other player's id; which of them took
// place shows later, in the gold of the answer.
void FriendGiveGold::sendOrAccept(std::size_t row) {
    if (row >= list_.giftGivingInfoItems.size()) return;
    MsgControl::getInstance()->getSendOrAccept(list_.giftGivingInfoItems[row].userId, this,
                                               &FriendGiveGold::friendRspNotify);
}

// Takes the answers of both requests and tells them apart by "type"; unreadable or other answers
// are dropped. A successful gift asks for the list again, so the new statuses arrive through the
// first branch.
void FriendGiveGold::friendRspNotify(CCProtocol* envelope) {
    json::Owned root = json::parse(answerText(envelope));
    if (!root) return;
    const std::string type = DecodeJson::jsonGetString(root.get(), "type");
    ComToastText& toast = *ComToastText::getInstance();
    if (type == "getGiftingListRsp") {
        // Taken before decode overwrites list_, as the old length decides below whether the scroll
        // position is kept.
        const std::size_t rows = list_.giftGivingInfoItems.size();
        list_.decode(root.get());
        // Closed before the result is checked, so that a refusal does not leave the waiting
        // display up.
        WaitingLayer::getInstance()->dismiss();
        if (!list_.ok()) return toast.display(shownText(list_.emsg, 60), kToastSize);
        eng::TableView* t = table();
        if (!t) return;
        t->reloadData();
        // A list of another length starts at its top; the same list after a gift stays where the player was.
        if (rows != list_.giftGivingInfoItems.size()) t->setContentOffset(t->minContainerOffset());
        return;
    } else if (type == "sendOrAcceptRsp") {
        SendOrAcceptRsp answer;
        answer.decode(root.get());
        if (!answer.ok()) {
            WaitingLayer::getInstance()->dismiss();
            toast.display(shownText(answer.emsg, 60), kToastSize);
        } else {
            UserData& user = *UserData::getInstance();
            // The answer carries the new total, not the amount, so the difference must be taken
            // before setGold. From 5000 to 5800 the gain is 800: gold was received and falls on
            // the screen. From 5000 to 4800 it is -200, and the toast reports a gift sent.
            const long long gain = answer.gold - user.getGold();
            user.setGold(answer.gold);
            if (gain >= 1) {
                user.otherMessagePush.HasGiftingPush = 0;
                GoldFallLayer::getInstance()->display(gain);
            } else {
                toast.display("赠送成功！", kToastSize);
            }
            MsgControl::getInstance()->getGiftGivingList(this, &FriendGiveGold::friendRspNotify);
        }
    } else {
        return;
    }
    // Reached only after a gift answer, refused or not; it redraws the rows held now, while a
    // newly requested list redraws them again when it comes.
    if (eng::TableView* t = table()) t->reloadData();
}

// Counts the pictures and redraws only once there are as many as rows, to spare a reload for each:
// with 5 rows the first four return here and the fifth reloads. The count is not set back here, so
// further pictures reload as well.
void FriendGiveGold::downUserImgRsp(CCProtocol*) {
    if (++pictures_ < int(list_.giftGivingInfoItems.size())) return;
    if (eng::TableView* t = table()) t->reloadData();
}

// Tells the lobby first, if its hook is set; removal may release the dialog and so has to come
// last.
void FriendGiveGold::dismiss() {
    if (lobbyCalls().popLayerTag) lobbyCalls().popLayerTag(static_cast<int>(LobbyTag::GoldGift));
    removeFromParent();
}

// Leads the base class's exit through dismiss(), so that the lobby hook is called on this way out
// too.
void FriendGiveGold::exitCallback(eng::Ref*) { dismiss(); }

} // namespace hall::social
