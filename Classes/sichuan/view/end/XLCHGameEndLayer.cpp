// The end-of-hand panel: the veil, the result's sound, the four seats' plates sliding in, the buttons and my list of
// the hand's gold flow, then what each button does.
#include "sichuan/view/end/XLCHGameEndLayer.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/text/AtlasLabel.h>
#include <eng/text/Label.h>
#include <eng/ui/Menu.h>

#include <algorithm>

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/seats/XLCHDeskMenuTis.h"
#include "sichuan/view/seats/XLCHGameUser.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "table/EndPanelParts.h"
#include "table/seats/SeatHead.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kBottomLeft;
using anchor::kMiddle;
using anchor::kMiddleBottom;
using anchor::kMiddleLeft;
using anchor::kTopLeft;

const char* const kOtherPlatePicture = "xlch_game_end_other_bg.png";
const char* const kMyWonPlate = "xlch_game_end_my_win_bg.png";
const char* const kMyLostPlate = "xlch_game_end_my_fail_bg.png";
const char* const kGoldIconPicture = "game_icon_gold.png";
const char* const kTipPicture = "xlch_end_lhf_tip.png";
const char* const kGoldShortTextKey = "game_gold_not_enough";

constexpr float kNameSize = 18;
constexpr eng::Color3B kOtherName{166, 255, 255}, kMyName{255, 255, 255};
const eng::Vec2 kOtherNameAt{120, 80}, kMyNameAt{125, 90}, kOtherIconAt{120, 45};
constexpr float kMyIconGap = 5, kAmountGap = 4, kAmountScale = 0.52f;
// The size of one glyph in the amount fonts' pictures, before kAmountScale shrinks the finished
// label.
constexpr int kAmountCellW = 30, kAmountCellH = 48;
constexpr float kMyHeadX = 60, kOtherHeadX = 48, kMyHeadSide = 84, kOtherHeadSide = 62;
// kButtonInset is measured from the left edge for the wealth button and from the right edge for
// the next-hand button, which keeps the two symmetrical at any screen width.
constexpr float kButtonsBelowMiddle = 175, kButtonInset = 270, kBackX = 8, kBackBelowTop = 6;
constexpr float kTipX = 260, kTipBelowMiddle = 136;
const eng::Vec2 kListAt{115, 14};

// Who sits at a view, as the seats show it, or as the logic knows the player when the panel has no table.
struct SeatShown {
    std::int32_t userId = 0;
    bool female = false;
    std::int32_t faceId = 0;
    std::int64_t gold = 0;
    int frameTag = 0;
    std::string nickname;
};

// The logic is asked only when there is no seat manager at all. If the manager exists but has
// nobody at the view, the defaults come back: user 0, no gold and an empty name.
SeatShown seatAt(const XLCHGameLayer* table, const XLCHGameLogic& logic, int view) {
    SeatShown shown;
    if (XLCHGameUserManage* seats = table ? table->getXLCHGameUserManage() : nullptr) {
        if (const XLCHGameUser* seat = seats->getUserByViewID(view))
            shown = {seat->getUserId(), seat->getGender(),    seat->getFaceId(),
                     seat->getGold(),   seat->getMWUserTag(), seat->getNickname()};
    } else if (const XLCHPlayerInfo* player = logic.getUserInfoByViewId(view)) {
        shown = {player->userId, player->female, player->faceId, player->gold, player->playerFlag, player->nickname};
    }
    return shown;
}

// The width as drawn, with the node's own scale. A missing node counts as 0, so whatever is placed
// after it simply moves up.
float widthOf(const eng::Node* node) { return node ? node->getContentSize().width * node->getScaleX() : 0; }

// A button of the end panel: its picture, pressed picture and caption, fading in after the plates have come.
eng::RefPtr<eng::MenuItemSprite> captionButton(eng::Node* parent, const char* normal, const char* pressed,
                                               const char* caption, eng::Vec2 at, int tag,
                                               std::function<void()> action) {
    eng::RefPtr<eng::MenuItemSprite> item = MyPixoUtils::addSpriteMenu(
        parent, eng::Sprite::createWithSpriteFrameName(normal), eng::Sprite::createWithSpriteFrameName(pressed), at,
        kMiddle, [action = std::move(action)](eng::MenuItem*) { action(); },
        eng::Sprite::createWithSpriteFrameName(caption), XLCHGameEndLayer::kZMenu, tag, {0, 0});
    if (!item) return nullptr;
    // Lets the caption, a separate sprite on the button, fade together with it instead of showing
    // at full strength from the start.
    item->setCascadeOpacityEnabled(true);
    item->setOpacity(0);
    // The plates come to rest after 0.15 + 0.267 = 0.417 s. The button waits 0.567 s and fades for
    // 0.433 s, so it stands complete one second after the panel is made.
    item->runAction(eng::Sequence::create(eng::DelayTime::create(XLCHGameEndLayer::kButtonWait),
                                          eng::FadeIn::create(XLCHGameEndLayer::kButtonFade)));
    return item;
}
} // namespace

// Each plate starts at an edge, overshoots with the first move and settles back with the second.
// View 2 goes from h2 + 301 down to h2 + 139 and back up to h2 + 155; view 0 goes from h2 - 292 to
// h2 - 60 and rests at h2 - 75. Both moves are relative, so a changed start shifts the resting
// place by the same amount.
XLCHGameEndLayer::PlateMove XLCHGameEndLayer::plateMove(int view, eng::Size visible) {
    const float w = visible.width, h2 = visible.height / 2;
    switch (view) {
    case 1:
        return {kMiddleLeft, {872, h2 + 40}, {-425, 0}, {33, 0}, kOtherPlate};
    case 2:
        return {kMiddle, {w / 2, h2 + 301}, {0, -162}, {0, 16}, kOppositePlate};
    case 3:
        return {kMiddleLeft, {-272, h2 + 40}, {364, 0}, {-30, 0}, kOtherPlate};
    default:
        return {kMiddle, {w / 2, h2 - 292}, {0, 232}, {0, -15}, kMyPlate};
    }
}

// The styles are built once, on the first call, and handed out by reference. base has to come
// first because the other two copy its columns. Gain, loss and text share one colour here, so only
// the sign in the amount's text tells a gain from a loss in this list.
const FlowRowStyle& XLCHGameEndLayer::rowStyle(bool won) {
    static const FlowRowStyle base{
        .fontSize = 16, .y = 10, .descriptionX = 10, .multiplierX = 205, .amountX = 270, .counterpartX = 378};
    static const FlowRowStyle wonStyle = [] {
        FlowRowStyle s = base;
        s.text = s.gain = s.loss = {255, 238, 196};
        return s;
    }();
    static const FlowRowStyle lostStyle = [] {
        FlowRowStyle s = base;
        s.text = s.gain = s.loss = {206, 206, 206};
        return s;
    }();
    return won ? wonStyle : lostStyle;
}

bool XLCHGameEndLayer::init(XLCHGameLogic* logic, XLCHGameLayer* table) {
    // Refusing to start without an end record is what lets the later steps dereference
    // getGameEndData() unchecked.
    if (!eng::Layer::init() || !logic || !logic->getGameEndData()) return false;
    // Logic, table and size must be set before the build steps below, which all read from them.
    logic_ = logic;
    table_ = table;
    size_ = eng::Director::instance().getVisibleSize();
    listenToTouches(true);
    initBackground();
    setGameEndInfo();
    return true;
}

void XLCHGameEndLayer::initBackground() {
    eng::RefPtr<eng::LayerColor> veil = eng::LayerColor::create({0, 0, 0, 0}, size_.width, size_.height);
    veil->setAnchorPoint(kBottomLeft);
    veil->setPosition(0, 0);
    addChild(veil, kZVeil);
    veil->runAction(eng::FadeTo::create(kVeilFade, kVeilOpacity));
}

void XLCHGameEndLayer::setGameEndInfo() {
    // View 0 is my own seat. A net of exactly 0 counts as not won. This is set before anything
    // else because the sound, my plate's picture, the choice of wealth button and the list's
    // colours all depend on it.
    won_ = logic_->getGameEndData()->net[0] > 0;
    table::EndPanelParts::playResult(won_);
    initPlayerInfo();
    initMenu();
    // Comes after initPlayerInfo, since the list is put inside my plate.
    initChatView();
}

void XLCHGameEndLayer::initPlayerInfo() {
    const XLCH_MSG_SC_GameEnd& end = *logic_->getGameEndData();
    for (int view : kPlateOrder) {
        const PlateMove move = plateMove(view, size_);
        const char* picture = view != 0 ? kOtherPlatePicture : won_ ? kMyWonPlate : kMyLostPlate;
        eng::RefPtr<eng::Sprite> plate = eng::Sprite::createWithSpriteFrameName(picture);
        // A seat whose picture is missing is skipped and its entry in plates_ stays null, which is
        // why the users of plates_ test for that.
        if (!plate) continue;
        plate->setAnchorPoint(move.anchor);
        plate->setPosition(move.start);
        addChild(plate, kZPlate, move.tag);
        // A borrowed pointer, as the plate belongs to the panel as its child. Plates are looked up
        // through this array and not by tag, because views 1 and 3 share one tag, which is also
        // the back button's.
        plates_[view] = plate.get();
        plate->runAction(eng::Sequence::create(eng::MoveBy::create(kFirstMove, move.first),
                                               eng::MoveBy::create(kSecondMove, move.second)));
        setUserHead(*plate, view);
        const SeatShown seat = seatAt(table_, *logic_, view);
        const bool mine = view == 0;
        eng::RefPtr<eng::Label> name =
            MyPixoUtils::addLabel(plate.get(), mine ? kMyNameAt : kOtherNameAt, seat.nickname, kNameSize,
                                  mine ? kMyName : kOtherName, kMiddleLeft, kName, kZPlate);
        // My gold stands on the name's line, right behind it: a name 60 wide puts the icon at 125
        // + 60 + 5 = 190. The other seats have it at a fixed place below the name.
        const eng::Vec2 iconAt =
            mine ? eng::Vec2{kMyNameAt.x + widthOf(name.get()) + kMyIconGap, kMyNameAt.y} : kOtherIconAt;
        eng::RefPtr<eng::Sprite> icon =
            MyPixoUtils::addImageWithFrameName(plate.get(), kGoldIconPicture, iconAt, kMiddleLeft, kZPlate, kGoldIcon);
        const std::int32_t amount = end.net[static_cast<std::size_t>(view)];
        // The font picture's glyphs start at '/', the character just before '0', so its first cell
        // is the sign. An amount of -35 is written as "/35" on the loss font, and 35 as the same
        // text on the gain font.
        if (eng::RefPtr<eng::AtlasLabel> digits = MyPixoUtils::addLabelAtlas(
                plate.get(), flowrow::fontDigits(amount), amountFont(amount), kAmountCellW, kAmountCellH, U'/',
                {iconAt.x + widthOf(icon.get()) + kAmountGap, iconAt.y}, kMiddleLeft, kZPlate, kAmount))
            digits->setScale(kAmountScale);
    }
}

void XLCHGameEndLayer::setUserHead(eng::Node& plate, int view) {
    // The old head goes first, and the old frame further down, so the method can be called again
    // for a plate without stacking pictures.
    plate.removeChildByTag(kHead);
    const eng::Vec2 centre{view == 0 ? kMyHeadX : kOtherHeadX, plate.getContentSize().height / 2};
    const SeatShown seat = seatAt(table_, *logic_, view);
    // The head and its frame are drawn to the plate's size, whatever the size of the shared pictures.
    eng::RefPtr<eng::Sprite> mask = eng::Sprite::createWithSpriteFrameName(table::SeatHead::kMask);
    // The mask is made only to be measured and is never added. If it is 120 wide, my head gets 84
    // / 120 = 0.7 of its size. The lower bound of 1 keeps a missing mask, whose width counts as 0,
    // from causing a division by zero.
    const float scale = (view == 0 ? kMyHeadSide : kOtherHeadSide) / std::max(1.0f, widthOf(mask.get()));
    if (eng::RefPtr<eng::Node> head =
            table::SeatHead::roundHead(table::SeatHead::headPicture(seat.userId, seat.female, seat.faceId))) {
        head->setPosition(centre);
        // Multiplied into the scale the head came with, so a head that was already fitted to the
        // mask keeps that fit.
        head->setScale(head->getScaleX() * scale, head->getScaleY() * scale);
        plate.addChild(head, kZHead, kHead);
    }
    plate.removeChildByTag(kHeadFrame);
    // The gold decides the level, and the level together with the seat's frame tag decides which
    // frame picture is used.
    const int level = UserData::getInstance()->getPlayerHeadLvlByGold(seat.gold);
    if (eng::RefPtr<eng::Sprite> frame = MyPixoUtils::addImageWithFrameName(
            &plate, table::SeatHead::frameFor(seat.frameTag, level).picture, centre, kMiddle, kZHead, kHeadFrame))
        frame->setScale(scale);
}

void XLCHGameEndLayer::initMenu() {
    const float h2 = size_.height / 2;
    MyPixoUtils::addMenu(
        this, {kBackX, size_.height - kBackBelowTop}, "xlch_game_back_btn.png", [this](eng::MenuItem*) { menuClose(); },
        kBack, kTopLeft, kZMenu);
    const eng::Vec2 wealthAt{kButtonInset, h2 - kButtonsBelowMiddle};
    // Both variants share place and tag. The one for a hand not won has the same picture for
    // normal and pressed, and its action only flashes a tip.
    eng::RefPtr<eng::MenuItemSprite> wealth =
        won_ ? captionButton(this, "sz_bt_6.png", "sz_bt_6_2.png", "xlch_game_end_win_hf_text.png", wealthAt, kWealth,
                             [this] { menuBaiCaiShen(); })
             : captionButton(this, "sz_bt_8.png", "sz_bt_8.png", "xlch_game_end_win_hf_text_e.png", wealthAt, kWealth,
                             [this] { menuBaiCaiShenNone(); });
    // Hidden and not left out, so the button can still be found by its tag.
    if (wealth && UserData::getInstance()->getisCheck()) wealth->setVisible(false);
    captionButton(this, "sz_bt_7.png", "sz_bt_7_2.png", "xlch_game_end_next_game.png",
                  {size_.width - kButtonInset, h2 - kButtonsBelowMiddle}, kNext, [this] { menuContinue(); });
}

void XLCHGameEndLayer::initChatView() {
    eng::Node* mine = plates_[0];
    // Without my plate there is no place for the list, and a second call must not put another one
    // on top.
    if (!mine || mine->getChildByTag(kList)) return;
    flowrow::addList(*mine, this, this, {kListWidth, kListHeight}, kListAt, kZList, kList);
}

eng::Node* XLCHGameEndLayer::plate(int view) const { return view >= 0 && view < 4 ? plates_[view] : nullptr; }

eng::TableView* XLCHGameEndLayer::list() const {
    return plates_[0] ? plates_[0]->getChildByTag<eng::TableView>(kList) : nullptr;
}

std::size_t XLCHGameEndLayer::numberOfCellsInTableView(eng::TableView&) { return logic_->getGameFlowList().size(); }

eng::RefPtr<eng::TableViewCell> XLCHGameEndLayer::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    return flowrow::cell(table, index, *logic_, rowStyle(won_));
}

// --- the buttons ---

bool XLCHGameEndLayer::bankruptCheck() { return table::EndPanelParts::bankruptShop(logic_->getBankruptInfo(), table_); }

void XLCHGameEndLayer::menuClose() {
    if (closed_) return;
    // The answer is not used: the panel closes whether or not the shop opened.
    bankruptCheck();
    close();
}

// Without a meter the table keeps, the request goes to the server, which knows the meter.
void XLCHGameEndLayer::menuBaiCaiShen() {
    if (closed_) return;
    const int progress = wealth_.progress ? wealth_.progress() : 0;
    // A meter at 99 still sends the request, while 100 or more opens the draw. Either way the
    // panel closes afterwards.
    if (progress < kWealthFull) {
        if (XLCHDeskMenuTis* badge = table_ ? table_->getDeskMenuTis() : nullptr) badge->setisAddCSnum(true);
        logic_->getGameMsg()->reqAddCSNumMsg();
    } else if (wealth_.openDraw) {
        wealth_.openDraw();
    }
    close();
}

void XLCHGameEndLayer::menuBaiCaiShenNone() {
    if (closed_) return;
    // The panel stays open here, unlike with the other buttons, so the player can read the tip and
    // choose again.
    table::EndPanelParts::flashTip(*this, kTipPicture, {kTipX, size_.height / 2 - kTipBelowMiddle}, kMiddleBottom,
                                   kZPlate, kTip);
}

void XLCHGameEndLayer::menuContinue() {
    if (closed_) return;
    // With enough gold, the table's play data is cleared and one message goes out: a change of
    // desk if the table was freed, otherwise ready for the next hand.
    if (logic_->isMyGoldCanZhunBei()) {
        if (table_) table_->clearGamePlayData();
        if (logic_->getGameLogicData().tableFreed)
            logic_->getGameMsg()->sendChangeDeskMsg();
        else
            logic_->getGameMsg()->sendZhunBeiMsg();
        if (won_)
            if (XLCHDeskMenuTis* badge = table_ ? table_->getDeskMenuTis() : nullptr) badge->addUserGoldAction();
    } else if (!bankruptCheck() && table_) {
        table_->displayGoldNotEnoughDialog(textFor(kGoldShortTextKey));
    }
    close();
}

void XLCHGameEndLayer::close() {
    if (closed_) return;
    // Set before the work below, so a second press, or a call coming back through the table's
    // cleaning, ends at the test above.
    closed_ = true;
    Audio::getInstance()->playMusic(kMusic, true);
    // The table's cleaning may take this panel out of the scene and drop the last reference to it.
    // This one keeps the object alive until removeFromParent has returned.
    eng::RefPtr<eng::Node> keep(this);
    if (table_) table_->cleanGameLayer(static_cast<int>(TableTag::GameEnd));
    removeFromParent();
}

} // namespace hall::sichuan
