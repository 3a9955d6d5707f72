// The room-level pages: one layout and life cycle for the three pages, each
// page's pictures, room information and entry rules, and the two spare pages.
#include "lobby/rooms/LobbySubRooms.h"

#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "lobby/common/QuickStartLight.h"
#include "lobby/extras/SiRenRoom.h"
#include "lobby/rooms/RoomArt.h"
#include "lobby/rooms/RoomGridPlan.h"
#include "lobby/root/LobbyLayer.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>

#include <cstdio>

namespace hall {

namespace {

using eng::RefPtr;
using eng::Vec2;

using anchor::kBottomLeft;
using anchor::kMiddle;
using anchor::kMiddleBottom;
using anchor::kMiddleLeft;
using anchor::kMiddleTop;
using anchor::kTopRight;
// These z values order siblings under one parent. The info rows on a card reuse kZTitle, and the
// corner badge of the entertainment page reuses kZQuickStart, so changing either moves those too.
constexpr int kZTitle = 100;
constexpr int kZLevel = 101;
constexpr int kZQuickStart = 1000;
// Measured up from the middle of the visible area to the middle of the title. kQuickStartY is the
// height of the quick start button's foot, and kLevelTitleDrop is how far a card title's top hangs
// below the card's top edge.
constexpr float kTitleRise = 140;
constexpr float kQuickStartY = 10;
constexpr float kLevelTitleDrop = 10;
constexpr std::uint8_t kPressedOpacity = 155;

// The mahjong pages share their level cards: beginners, middle and high stakes.
constexpr std::array<const char*, 3> kMahjongCards = {"lob_room_chu.png", "lob_room_zhong.png", "lob_room_gao.png"};
constexpr std::array<const char*, 3> kMahjongTitles = {"lob_room_title_chu.png", "lob_room_title_zhong.png",
                                                       "lob_room_title_gao.png"};

// Room information rows on a level button.
constexpr float kGoldRowBottom = 78;
// The gold row stands on 78 and the second row hangs from 68, so a gap of 10 separates them, the
// same as kRowGap gives between the second and third rows.
constexpr float kSecondRowTop = 68;
constexpr float kRowGap = 10;
// The middle of the stake row, not its foot or top, since both of its parts are anchored at the
// middle of their left edge.
constexpr float kXlchStakeY = 32;
constexpr const char* kGoldFont = "lobFont/lob_room_font1.fnt";
constexpr const char* kNumberFont = "lobFont/lob_room_font2.fnt";

bool hasTrigger(int trigger) { return UserData::getInstance()->hiddenTaskPush.getEnterTgrFlag(trigger) != 0; }
std::int64_t playerGold() { return UserData::getInstance()->getGold(); }

// A number in a bitmap font and a label picture after it, the pair centred on
// the button; `anchorY` is where on the pair's height `y` falls (0 its bottom,
// 1 its top, 0.5 its middle). Returns the pair's bottom.
float addInfoRow(eng::Node& button, const std::string& number, const char* font, const char* label, float y,
                 float anchorY) {
    // Made without a parent, because the start of the pair is known only after both widths are
    // measured. A part that could not be made counts as width 0, and the other part is then
    // centred alone.
    auto text = MyPixoUtils::addLabelBMFont(nullptr, number, font, {}, {0, anchorY}, kZTitle, eng::kInvalidTag);
    auto picture = eng::Sprite::createWithSpriteFrameName(label);
    const float textWidth = text ? text->getContentSize().width : 0;
    const float pictureWidth = picture ? picture->getContentSize().width : 0;
    const float left = (button.getContentSize().width - textWidth - pictureWidth) / 2;
    float height = 0;
    if (text) {
        text->setPosition(left, y);
        height = text->getContentSize().height;
        button.addChild(text, kZTitle);
    }
    if (picture) {
        picture->setAnchorPoint({0, anchorY});
        picture->setPosition(left + textWidth, y);
        height = std::max(height, picture->getContentSize().height);
        button.addChild(picture, kZTitle);
    }
    // The taller part sets the row's height. A row 24 high hung from y 68 with anchorY 1 returns
    // 44, and with anchorY 0 the result is y itself.
    return y - anchorY * height;
}

} // namespace

// Integer division drops the remainder: 10000 stays "10000", while 20000 and 25000 both give "2w".
std::string roomGoldText(int gold) { return gold <= 10000 ? printed("%d", gold) : printed("%dw", gold / 10000); }

// ---- the shared page -----------------------------------------------------------------------------------------

bool LobbyPage::initPage() {
    // The one setup step shared by the level pages and the spare pages. It has to succeed before
    // anything is laid out, because the layouts read visibleSize_ and ask for pictures by frame
    // name after roomart::ensureLoaded().
    if (!eng::Layer::init()) return false;
    roomart::ensureLoaded();
    eng::Director& director = eng::Director::instance();
    visibleSize_ = director.getVisibleSize();
    visibleOrigin_ = director.getVisibleOrigin();
    listenToTouches(true);
    listenToKeys();
    return true;
}

// The entry mode is static in LobbyLayer, so it outlives this page; closeRoom() sets it back. The
// entrance animation comes last because it runs on the buttons that initRoomView() puts in
// levels_.
bool LobbyLevelPage::init() {
    if (!initPage()) return false;
    LobbyLayer::mEntryLobbyMode = style_.entryMode;
    initRoomView();
    firstInAction();
    return true;
}

// afterLayout() must stay last: the pages' own versions hide, restyle or measure the finished
// buttons in levels_, which layoutLevels() fills.
void LobbyLevelPage::initRoomView() {
    addTitle();
    if (style_.quickStart) addQuickStart();
    layoutLevels();
    afterLayout();
}

void LobbyLevelPage::addTitle() {
    const Vec2 at(visibleSize_.width / 2, visibleSize_.height / 2 + kTitleRise);
    MyPixoUtils::addImageWithFrameName(this, "lob_room_tag_bg.png", at, kMiddle, kZTitle, kTagTitleBg);
    MyPixoUtils::addImageWithFrameName(this, style_.title, at, kMiddle, kZTitle, kTagTitle);
}

// The button sits on the page itself and not in the scroll view's container, so it takes no part
// in the cards' fades and is placed in page coordinates.
void LobbyLevelPage::addQuickStart() {
    auto button = MyPixoUtils::addMenu(
        this, {visibleSize_.width / 2, kQuickStartY}, "lob_ksks_btn_1.png", "lob_ksks_btn_2.png",
        [this](eng::MenuItem* sender) { roomMenuCb(sender); }, kTagQuickStart, kMiddleBottom, kZQuickStart);
    if (button) addQuickStartLight(*button);
}

// Builds the row from left to right inside container_, then wraps it in a scroll view of exactly
// the same size. The index i ties together a card's picture, title, game id, tag and place in
// levels_, so the arrays of a page's style must keep the same order.
void LobbyLevelPage::layoutLevels() {
    container_ = eng::Node::create();
    float width = wideContainer() ? kSpareWidth : 0;
    float height = 0;
    for (int i = 0; i < 3; ++i) {
        auto button = MyPixoUtils::addMenu(
            container_.get(), {}, style_.buttons[i], [this](eng::MenuItem* sender) { roomMenuCb(sender); },
            kTagLevelFirst + i, kMiddle, kZLevel);
        if (!button) continue;
        // firstInAction() and dismiss() change only the button's own opacity; cascading is what
        // makes the title and the info rows fade with it.
        button->setCascadeOpacityEnabled(true);
        const eng::Size size = button->getContentSize();
        // The first card alone sets the height of the container and the line on which the cards
        // are centred.
        if (i == 0) height = size.height;
        width += size.width;
        // Each card starts kButtonGap after the right edge of the one before. With cards 200 wide,
        // the centres fall at 100, 300 + kButtonGap and 500 + 2 * kButtonGap.
        const float x = i == 0 ? size.width / 2
                               : levels_[i - 1]->getPositionX() + levels_[i - 1]->getContentSize().width / 2 +
                                     kButtonGap + size.width / 2;
        button->setPosition(x, height / 2);
        if (style_.titles[i])
            MyPixoUtils::addImageWithFrameName(button.get(), style_.titles[i],
                                               {size.width / 2, size.height - kLevelTitleDrop}, kMiddleTop, kZTitle,
                                               kTagLevelTitle);
        // Called while the card is being built, so a page's addRoomInfo() can use the button's
        // size but should not count on its entry in levels_, which is set just after.
        addRoomInfo(button.get(), style_.gameIds[i]);
        levels_[i] = button;
    }
    container_->setContentSize({width, height});
    auto view = eng::ScrollView::create({width, height}, container_);
    // The view holds the row and serves as its frame; dragging is switched off.
    view->setTouchEnabled(false);
    view->setContentOffset({0, 0});
    view->setAnchorPoint(kBottomLeft);
    // Centres the row and lowers it by the page's viewDrop. With a visible height of 720, cards
    // 400 high and a drop of 20, the view's foot is at 140.
    view->setPosition((visibleSize_.width - width) / 2, (visibleSize_.height - height) / 2 - style_.viewDrop);
    view->setDelegate(this);
    addChild(view, kZLevel);
}

// The cards start transparent at kStartScale and reach full opacity and scale 1 together. The
// final scale is fixed at 1, so a card given another scale during layout would lose it here.
void LobbyLevelPage::firstInAction() {
    for (const RefPtr<eng::MenuItem>& button : levels_) {
        if (!button) continue;
        button->setOpacity(0);
        button->setScale(kStartScale);
        button->runAction(eng::Spawn::create(eng::FadeIn::create(kInSeconds), eng::ScaleTo::create(kInSeconds, 1)));
    }
}

// Plays the entrance backwards. The page's own delay lasts as long as the fades, so closeRoom()
// removes the page only once they have run.
void LobbyLevelPage::dismiss() {
    for (const RefPtr<eng::MenuItem>& button : levels_) {
        if (!button) continue;
        button->runAction(
            eng::Spawn::create(eng::FadeOut::create(kOutSeconds), eng::ScaleTo::create(kOutSeconds, kStartScale)));
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(kOutSeconds),
                                    eng::CallFunc::create(this, [this] { closeRoom(); })));
}

// The order matters: parent_ is copied before the page leaves the tree, and the entry mode is back
// at the room grid before returnMainRoom() runs, so the lobby does not find this page's mode
// there.
void LobbyLevelPage::closeRoom() {
    RefPtr<LobbyLevelPage> keep(this); // the lobby's removal must not end this call under it
    LobbyLayer* lobby = parent_;
    removeFromParent();
    LobbyLayer::mEntryLobbyMode = kEntryRoomGrid;
    if (lobby) lobby->returnMainRoom();
}

// All buttons of a level page come through here and are told apart by tag. The three tags from
// kTagLevelFirst become level indices 0 to 2, so a new button needs a tag outside that range to
// reach onOtherButton().
void LobbyLevelPage::roomMenuCb(eng::MenuItem* sender) {
    if (!sender) return;
    const int tag = sender->getTag();
    if (tag == kTagQuickStart)
        onQuickStart();
    else if (tag >= kTagLevelFirst && tag < kTagLevelFirst + 3)
        onLevel(tag - kTagLevelFirst);
    else
        onOtherButton(tag);
}

// More than a test: when the player is short, it also hands the needed amount to the lobby. Call
// it only where entry is really being tried. Holding exactly `need` is enough.
bool LobbyLevelPage::hasGold(std::int64_t need) const {
    if (playerGold() >= need) return true;
    if (parent_) parent_->disGoldNotEnough(need);
    return false;
}

// True means the tap has been used up by the reward and the caller must not enter a game. That
// holds even when no lobby is set. The trigger's flag is only read here, not cleared.
bool LobbyLevelPage::offersReward(int trigger) const {
    if (!hasTrigger(trigger)) return false;
    if (parent_) parent_->enterGameReward();
    return true;
}

// Gold is checked first, so a player who is short is told so and the reward is not offered. The
// sound plays only when a game is about to be entered. `enter` is the navigator method for the
// page's own game.
void LobbyLevelPage::quickStart(std::int64_t need, void (EventController::*enter)()) {
    if (!hasGold(need) || offersReward(HiddenTaskPush::kQuickStart)) return;
    Audio::getInstance()->playEffect("lob_015");
    (EventController::getInstance()->*enter)();
}

// ---- the two-player mahjong levels ---------------------------------------------------------------------------

const LevelPageStyle LobbySubSRoom::kStyle = {
    .title = "lob_room_tag_name.png",
    .entryMode = kEntryMahjongLevels,
    .quickStart = true,
    .alwaysWide = false,
    .viewDrop = 20,
    .buttons = kMahjongCards,
    .titles = kMahjongTitles,
    .gameIds = {40, 41, 42},
};

namespace {
constexpr int kPrivateRoomGameId = 70;
constexpr float kPrivateButtonGap = 12;
} // namespace

// The room record is used only for its presence: with no record for this id, the container gets
// the extra kSpareWidth.
bool LobbySubSRoom::wideContainer() const {
    return GameData::getInstance()->getNormalRoomInfoByGameId(kPrivateRoomGameId) == nullptr;
}

void LobbySubSRoom::addRoomInfo(eng::Node* button, int gameId) {
    const NormalRoomInfo* room = GameData::getInstance()->getNormalRoomInfoByGameId(gameId);
    if (!button || !room) return;
    // The gold row is placed by its foot and the two below by their tops. The third hangs from the
    // second's returned bottom, so it follows that row's real height: a bottom of 44 puts its top
    // at 34.
    addInfoRow(*button, roomGoldText(room->getEg()), kGoldFont, "lob_txt_2.png", kGoldRowBottom, 0);
    const float bottom =
        addInfoRow(*button, std::to_string(room->getBeilv()), kNumberFont, "lob_txt_3.png", kSecondRowTop, 1);
    addInfoRow(*button, std::to_string(room->getQhf()), kNumberFont, "lob_txt_5.png", bottom - kRowGap, 1);
}

// The third card is hidden, not left out, because addPrivateRoomButtons() takes its position and
// size from it. It stays hidden even when the private room is closed, which leaves that place
// empty.
void LobbySubSRoom::afterLayout() {
    if (levels_[2]) levels_[2]->setVisible(false);
    if (GameData::getInstance()->isSiRenRoomOpen()) addPrivateRoomButtons();
}

// The private room's two buttons stand one above the other where the hidden
// third level would be.
void LobbySubSRoom::addPrivateRoomButtons() {
    eng::MenuItem* third = levels_[2].get();
    if (!third) return;
    const Vec2 centre = third->getPosition();
    // Half the distance between the two centres. It suits two buttons that fill the card's height
    // with kPrivateButtonGap between them: for a card 300 high, each is 144 high and the centres
    // lie 78 above and below the middle, 156 apart.
    const float half = third->getContentSize().height / 4 + kPrivateButtonGap / 4;
    const struct {
        int tag;
        const char* normal;
        const char* pressed;
        float dy;
    } buttons[] = {{kTagCreatePrivate, "lob_room_srf_create_1.png", "lob_room_srf_create_2.png", half},
                   {kTagJoinPrivate, "lob_room_srf_join_1.png", "lob_room_srf_join_2.png", -half}};
    // These buttons go into the same container as the cards but not into levels_, so the loops
    // over levels_ do not touch them. Their tags lead through roomMenuCb() to onOtherButton().
    for (const auto& b : buttons) {
        auto item = MyPixoUtils::addMenu(
            container(), {centre.x, centre.y + b.dy}, b.normal, b.pressed,
            [this](eng::MenuItem* sender) { roomMenuCb(sender); }, b.tag, kMiddle, kZLevel);
        if (item) item->setCascadeOpacityEnabled(true);
    }
}

void LobbySubSRoom::onQuickStart() {
    quickStart(GameData::getInstance()->getLowRoomEntryGold(), &EventController::enterMJGameQuick);
}

void LobbySubSRoom::onLevel(int index) {
    // Here the reward comes before the gold check, the reverse of quickStart(). Adding the index
    // relies on the triggers of the three levels having consecutive values.
    if (offersReward(HiddenTaskPush::kRoomLevel1 + index)) return;
    const int gameId = style().gameIds[index];
    const NormalRoomInfo* room = GameData::getInstance()->getNormalRoomInfoByGameId(gameId);
    // The record must exist before its entry gold can be read; without one the tap does nothing.
    if (!room || !hasGold(room->getEg())) return;
    EventController::getInstance()->enterMJGameByGameId(gameId);
}

// Joining checks the gold here and not through hasGold(), because the lobby's message takes its
// own text key. Creating has no gold check at this point; a room id other than 0 means the player
// already has a room, and the dialog opens in that state instead.
void LobbySubSRoom::onOtherButton(int tag) {
    if (!parent_) return;
    GameData& rooms = *GameData::getInstance();
    if (tag == kTagJoinPrivate) {
        const int need = rooms.getSiRenRoomInfo().eg;
        if (playerGold() < need) {
            parent_->disGoldNotEnough(need, "private_room_tips2");
            return;
        }
        parent_->enterSiRenRoomDlg(kSiRenJoin);
    } else if (tag == kTagCreatePrivate) {
        parent_->enterSiRenRoomDlg(rooms.getSiRenRoomId() != 0 ? kSiRenHasRoom : kSiRenCreate);
    }
}

// ---- the Sichuan mahjong levels ------------------------------------------------------------------------------

const LevelPageStyle LobbySubXlchRoom::kStyle = {
    .title = "lob_room_xlch_name.png",
    .entryMode = kEntryXlchLevels,
    .quickStart = true,
    .alwaysWide = true,
    .viewDrop = 20,
    .buttons = kMahjongCards,
    .titles = kMahjongTitles,
    .gameIds = {10, 11, 12},
};

// This page reads its own kind of room record, with the entry gold in getDg(). The stake row is
// built by hand because addInfoRow() puts the number first.
void LobbySubXlchRoom::addRoomInfo(eng::Node* button, int gameId) {
    const HlchRoomInfo* room = GameData::getInstance()->getNormalXLCHRoomInfoByGameId(gameId);
    if (!button || !room) return;
    addInfoRow(*button, roomGoldText(room->getDg()), kGoldFont, "lob_txt_2.png", kGoldRowBottom, 0);
    // The stake: its label picture first, then the number.
    auto label = eng::Sprite::createWithSpriteFrameName("lob_room_difen.png");
    auto number = MyPixoUtils::addLabelBMFont(nullptr, std::to_string(room->getBeilv()), kNumberFont, {}, kMiddleLeft,
                                              kZTitle, eng::kInvalidTag);
    const float labelWidth = label ? label->getContentSize().width : 0;
    const float numberWidth = number ? number->getContentSize().width : 0;
    // Centres label and number as one piece. On a card 220 wide, a label of 60 and a number of 40
    // start at 60 and 120.
    const float left = (button->getContentSize().width - labelWidth - numberWidth) / 2;
    if (label) {
        label->setAnchorPoint(kMiddleLeft);
        label->setPosition(left, kXlchStakeY);
        button->addChild(label, kZTitle);
    }
    if (number) {
        number->setPosition(left + labelWidth, kXlchStakeY);
        button->addChild(number, kZTitle);
    }
}

void LobbySubXlchRoom::onQuickStart() {
    quickStart(GameData::getInstance()->getLowXLCHRoomEntryGold(), &EventController::enterXLCHGameQuick);
}

void LobbySubXlchRoom::onLevel(int index) {
    const int gameId = style().gameIds[index];
    const HlchRoomInfo* room = GameData::getInstance()->getNormalXLCHRoomInfoByGameId(gameId);
    if (room && !hasGold(room->getDg())) return;
    EventController::getInstance()->enterXlchGame(gameId);
}

// ---- the entertainment games ---------------------------------------------------------------------------------

const LevelPageStyle LobbySubYRoom::kStyle = {
    .title = "lob_room_tag_name_1.png",
    .entryMode = kEntryEntertainment,
    .quickStart = false,
    .alwaysWide = true,
    .viewDrop = 32,
    .buttons = {"lob_room_ttz.png", "lob_room_xrdb.png", "lob_room_bzw.png"},
    .titles = {nullptr, nullptr, nullptr},
    .gameIds = {kGridBanker, kGridWheel, kGridDice},
};

// Runs after the shared layout has made the cards with a single picture each, and adds the held
// and shut looks, the visibility and the badge. The icon list is fetched once, so all three cards
// are judged by the same list.
void LobbySubYRoom::afterLayout() {
    const IconList icons = GameData::getInstance()->getIconList();
    for (int i = 0; i < 3; ++i) {
        auto* button = dynamic_cast<eng::MenuItemSprite*>(levels_[i].get());
        if (!button) continue;
        // The same picture, dimmed, while held and while shut.
        for (auto setImage : {&eng::MenuItemSprite::setSelectedImage, &eng::MenuItemSprite::setDisabledImage}) {
            // A new sprite is made for each state, so the two states do not share one node.
            auto dim = eng::Sprite::createWithSpriteFrameName(style().buttons[i]);
            if (dim) dim->setOpacity(kPressedOpacity);
            (button->*setImage)(dim);
        }
        // The icon list and the no-show test together decide whether the card is shown, whether it
        // answers and which badge it carries. The game id comes from the style at the same index
        // as the button.
        const PageButtonLook look = pageButtonLook(icons, style().gameIds[i],
                                                   [](int id) { return GameData::getInstance()->isNoshowGameID(id); });
        button->setVisible(look.shown);
        button->setEnabled(look.enabled);
        const char* tag = look.badge == PageBadge::Hot   ? "lob_room_rm_tag_2.png"
                          : look.badge == PageBadge::New ? "lob_room_new_tag_2.png"
                                                         : nullptr;
        if (tag) {
            const eng::Size size = button->getContentSize();
            MyPixoUtils::addImageWithFrameName(button, tag, {size.width, size.height}, kTopRight, kZQuickStart,
                                               kTagLevelBadge);
        }
    }
}

// The cases follow the order of the style's buttons. Each game asks its own open check at the
// moment of the tap, apart from the enabled state set during layout. Only the first has a reward
// trigger, and that is tested before the open check.
void LobbySubYRoom::onLevel(int index) {
    GameData& rooms = *GameData::getInstance();
    EventController& navigator = *EventController::getInstance();
    switch (index) {
    case 0:
        if (!offersReward(HiddenTaskPush::kBankerGame) && rooms.isTTZRoomOpen()) navigator.enterTTZ();
        break;
    case 1:
        if (rooms.isBenzRoomOpen()) navigator.enterBenz();
        break;
    case 2:
        if (rooms.isYBaoRoomOpen()) navigator.enterYBao();
        break;
    default:
        break;
    }
}

// ---- the spare pages -----------------------------------------------------------------------------------------

bool LobbySparePage::init() {
    if (!initPage()) return false;
    initRoomView();
    return true;
}

// One picture serves all three buttons. They are anchored at their bottom left, so x is the left
// edge of the next button and not a centre as in layoutLevels().
void LobbySparePage::initRoomView() {
    auto row = eng::Layer::create();
    float x = 0, height = 0;
    for (int i = 0; i < 3; ++i) {
        auto button = MyPixoUtils::addMenu(
            row.get(), {x, 0}, picture_, [this](eng::MenuItem* sender) { roomMenuCb(sender); }, kTagFirst + i,
            kBottomLeft, kZLevel);
        if (!button) continue;
        button->setCascadeOpacityEnabled(true);
        x += button->getContentSize().width + kButtonGap;
        height = button->getContentSize().height;
        buttons_[i] = button;
    }
    // The loop adds a gap after every button, and the last one is taken off again: three buttons
    // 200 wide give 600 + 2 * kButtonGap.
    const float width = x - kButtonGap;
    row->setContentSize({width, height});
    auto view = eng::ScrollView::create({width, height}, row);
    view->setDirection(eng::ScrollView::Direction::Horizontal);
    view->setTouchEnabled(false);
    view->setDelegate(this);
    // A layer's anchor does not move it: the row's foot stands at that height.
    view->setPosition((visibleSize_.width - width) / 2, kRowTop);
    addChild(view, kZLevel);
}

// Only the first button acts, and what it does is close the page; taps on the other two are
// ignored.
void LobbySparePage::roomMenuCb(eng::MenuItem* sender) {
    if (sender && sender->getTag() == kTagFirst) dismiss();
}

void LobbySparePage::dismiss() {
    for (const RefPtr<eng::MenuItem>& button : buttons_)
        if (button) button->runAction(eng::FadeOut::create(kOutSeconds));
    runAction(eng::Sequence::create(eng::DelayTime::create(kOutSeconds),
                                    eng::CallFunc::create(this, [this] { closeRoom(); })));
}

void LobbySparePage::closeRoom() {
    // The reference keeps the page alive after removeFromParent(), which may drop the last other
    // one, until this call returns. The lobby pointer is copied out first, and the main room is
    // built only after the page has gone.
    RefPtr<LobbySparePage> keep(this);
    LobbyLayer* lobby = parent_;
    removeFromParent();
    if (lobby) lobby->initMainRoom();
}

} // namespace hall
