// The betting tables' chat drawer: the players tab with its rows and red-packet button, the history's refresh while
// it is read at its end, touched heads, and the table's requests.
#include "chat/bets/panel/BettingChatPanel.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/shared/ComToastText.h"
#include "net/hub/MsgControl.h"
#include "social/SocialArt.h"
#include "utils/text/MYStringUtils.h"
#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/sprite/Sprite.h>
#include <eng/ui/TableView.h>

#include <cmath>

namespace hall::chat {

namespace {

// The timer's name, by which `autoRefresh` can tell whether it is running and stop it.
constexpr const char* kRefreshKey = "drawer_history_refresh";
constexpr float kRedPacketAbove = 20, kNoteBelow = 6, kNoteSize = 14;
constexpr eng::Color3B kNoteColor{158, 255, 204};
constexpr float kHeadSize = 48, kHeadX = 10;
constexpr float kOwnHeadRight = 278; // a chat row of my own hangs its head from here
constexpr float kNameX = 68, kRowTextSize = 16, kGoldIconHeight = 17;
constexpr eng::Color3B kNameColor{186, 110, 68}, kGoldColor{148, 45, 4};
constexpr int kTopHeadFrame = 4;
constexpr std::int64_t kWan = 10000, kYi = 100000000, kFullBelow = 100000;

int tagOf(BettingChatPanel::DrawerTag tag) { return static_cast<int>(tag); }

// `NotZero` lets negative ids through, `Positive` does not, and `Any` accepts even 0.
bool passes(ProfileIds test, std::int32_t userId) {
    switch (test) {
    case ProfileIds::Any:
        return true;
    case ProfileIds::Positive:
        return userId >= 1;
    case ProfileIds::NotZero:
        return userId != 0;
    }
    return false;
}

ChatRowItem rowOf(const DrawerPlayer& player) {
    return {.userId = player.userId,
            .faceId = player.faceId,
            .female = player.female,
            .vipLv = player.vipLv,
            .name = player.name};
}

// The frame of a player's head by the gold level, the richest one for every level above the top.
std::string headFrameOf(std::int64_t gold) {
    // The cap keeps the name within the frames up to 4: a level of 6 gives
    // game_user_head_box_4.png.
    const int level = UserData::getInstance()->getPlayerHeadLvlByGold(gold);
    return printed("game_user_head_box_%d.png", std::min(level, kTopHeadFrame));
}

} // namespace

// Division drops the remainder, so amounts are rounded down: 99999 shows as 99,999, 123456 as 12万,
// 99999999 as 9,999万 and 250000000 as 2亿. The smaller bound must be tested first; negative amounts
// also take that branch and keep all their digits.
std::string drawerAmount(std::int64_t amount) {
    if (amount < kFullBelow) return StringFormat::intsert(amount, 3, ",");
    if (amount < kYi) return StringFormat::intsert(amount / kWan, 3, ",") + "万";
    return StringFormat::intsert(amount / kYi, 3, ",") + "亿";
}

// Gives the base panel the part of the binding it needs. The chair is fixed at -1, so no chair is
// ever reported as mine; `sendSpeaker` is added in `init`, because it needs the drawer itself.
PanelTable BettingChatPanel::panelTableOf(const DrawerTable& drawer) {
    PanelTable table;
    table.myChair = [] { return -1; };
    table.ownSeat = drawer.ownSeat;
    table.sendVoiceText = drawer.sendVoiceText;
    return table;
}

bool BettingChatPanel::init(const DrawerRules& rules, DrawerTable table, PanelChatStore& store, TalkDevice& device) {
    rules_ = rules;
    // `table` is moved from here, so everything below reads `drawer_`. The callbacks look into
    // `drawer_` when they run, which lets the room's setting change while the drawer lives.
    drawer_ = std::move(table);
    PanelTable panel = panelTableOf(drawer_);
    // Recognised words go out as a loudspeaker line too when the room asks for it; nobody waits for the answer.
    panel.sendSpeaker = [this](std::string_view words) {
        if (!drawer_.voiceToSpeaker || !drawer_.voiceToSpeaker()) return;
        if (drawer_.sendSpeaker) return drawer_.sendSpeaker(words);
        // The request is given a bare pointer to this drawer, which is why the destructor has to
        // cancel it.
        MsgControl::getInstance()->sendSpeakerMsg(std::string(words), false, this, &BettingChatPanel::speakerSent);
    };
    return ChatPanel::init(kBettingDrawerLook, std::move(panel), store, device);
}

BettingChatPanel::~BettingChatPanel() {
    // An answer arriving after the drawer is gone would otherwise be delivered to a destroyed
    // object.
    MsgControl::getInstance()->cancelSendSpeakerMsg(this, &BettingChatPanel::speakerSent);
}

eng::Node* BettingChatPanel::drawerPart(DrawerTag tag) const {
    eng::Node* top = root();
    return top ? top->getChildByTag(tagOf(tag)) : nullptr;
}

// --- layout ---

void BettingChatPanel::initChatLayer() {
    // The base comes first because it builds the root and the talk button that the red-packet
    // button is placed by; the title step then gives the new note its text and hides or shows
    // both.
    ChatPanel::initChatLayer();
    buildRedPacket();
    setLayerTitle();
}

// The button stands above the talk button's place, its note under it.
void BettingChatPanel::buildRedPacket() {
    eng::Node* top = root();
    eng::Node* talk = part(Tag::TalkButton);
    if (!top || !talk) return;
    const eng::Vec2 at(talk->getPositionX(), talk->getPositionY() + kRedPacketAbove);
    auto button = MyPixoUtils::addImageWithFrameName(top, "ttz_talk_bt_hb.png", at, eng::Vec2(0.5f, 0), 100,
                                                     tagOf(DrawerTag::RedPacket));
    // The button stands on its bottom edge and the note hangs from its top edge: with the talk
    // button at y 40, the button's foot is at 60 and the note's top at 54.
    const float noteTop = at.y - kNoteBelow;
    auto note = social::textLabel("", kNoteSize, kNoteColor);
    note->setAnchorPoint(eng::Vec2(0.5f, 1));
    note->setPosition(eng::Vec2(at.x, noteTop));
    top->addChild(note, 100, tagOf(DrawerTag::RedPacketNote));
}

void BettingChatPanel::setLayerTitle() {
    ChatPanel::setLayerTitle();
    // `PhraseView` is the players tab in this drawer. The talk button and the red-packet button
    // share one place, so exactly one of them is visible at a time.
    const bool players = getCurState() == PhraseView;
    if (auto* note = dynamic_cast<eng::Label*>(drawerPart(DrawerTag::RedPacketNote))) {
        const std::int32_t share = drawer_.redPacketShare ? drawer_.redPacketShare() : 0;
        note->setText(printed(textFor("ttz_fhb_note_tip").c_str(), share));
        note->setVisible(players);
    }
    if (eng::Node* button = drawerPart(DrawerTag::RedPacket)) button->setVisible(players);
    if (eng::Node* talk = part(Tag::TalkButton)) talk->setVisible(!players);
}

void BettingChatPanel::showView() {
    // The copy is taken before the base lays out the lists, since `secondRows` and `fillPhraseRow`
    // read it. It changes nowhere else, so row numbers keep meaning the same players between two
    // showings, whatever the table's logic receives meanwhile.
    if (getCurState() == PhraseView) players_ = drawer_.players ? drawer_.players() : std::vector<DrawerPlayer>{};
    ChatPanel::showView();
    // The base lays the talk button out under the list; the red packet follows it.
    eng::Node* talk = part(Tag::TalkButton);
    eng::Node* button = drawerPart(DrawerTag::RedPacket);
    eng::Node* note = drawerPart(DrawerTag::RedPacketNote);
    if (talk && button) button->setPositionX(talk->getPositionX());
    if (talk && note) note->setPositionX(talk->getPositionX());
    // The players list starts at its first player.
    if (auto* list = dynamic_cast<eng::TableView*>(part(Tag::PhraseList)); list && getCurState() == PhraseView)
        list->setContentOffset(list->clampedOffset(list->minContainerOffset()), false);
    setLayerTitle();
}

// --- the players tab ---

void BettingChatPanel::tabPressed(Tag tab) {
    if (tab != Tag::PhraseTab) return;
    if (drawer_.askOnline) drawer_.askOnline();
    // With `playersListEveryPress` off, pressing the players tab while it already shows calls
    // `askOnline` but not `askPlayers`.
    if ((rules_.playersListEveryPress || getCurState() != PhraseView) && drawer_.askPlayers) drawer_.askPlayers();
}

void BettingChatPanel::refreshPlayerView() {
    // With another tab open or the drawer in, nothing needs doing: `showView` fetches the players
    // again when it next runs on this tab.
    if (getCurState() == PhraseView && getOutFlag() == Out) askReload();
}

void BettingChatPanel::fillPhraseRow(eng::TableViewCell& cell, int row) {
    // A row outside the current copy is left blank rather than read past the end of `players_`.
    if (row < 0 || static_cast<std::size_t>(row) >= players_.size()) return;
    const DrawerPlayer& player = players_[row];
    const bool own = player.userId == myUserId();
    auto ground = MyPixoUtils::addImageWithFrameName(&cell, own ? "ttz_wzwj_2.png" : "ttz_wzwj_1.png", eng::Vec2(0, 0),
                                                     eng::Vec2(0, 0), 100, row);
    // Head, name and gold are all placed from the row's middle; without the ground picture that is
    // 31, half of the 62-point row.
    const float half = ground ? ground->getContentSize().height / 2 : kPlayerRow.height / 2;
    auto head = chatHead(rowOf(player), false, headFrameOf(player.gold));
    head->setAnchorPoint(eng::Vec2(0, 0.5f));
    head->setPosition(eng::Vec2(kHeadX, half));
    // The tag carries the row: the head in row 3 gets 403.
    cell.addChild(head, 101, tagOf(DrawerTag::HeadArea) + row);
    auto name = social::textLabel(player.name, kRowTextSize, kNameColor);
    name->setAnchorPoint(eng::Vec2(0, 0));
    name->setPosition(eng::Vec2(kNameX, half + 2));
    cell.addChild(name, 101);
    float goldX = kNameX;
    if (auto icon = MyPixoUtils::addImageWithFrameName(&cell, "game_icon_gold.png", eng::Vec2(kNameX, half - 10),
                                                       eng::Vec2(0, 0.5f), 101, -1)) {
        // The icon is scaled to 17 points high, and the floor of 1 prevents a division by zero. A
        // picture 40 wide and 34 high is halved to 20 wide, so the amount starts at 68 + 20 + 2 =
        // 90; without an icon it starts at 70.
        const float height = std::max(1.0f, icon->getContentSize().height);
        icon->setScale(kGoldIconHeight / height);
        goldX += icon->getContentSize().width * icon->getScale();
    }
    auto gold = social::textLabel(drawerAmount(player.gold), kRowTextSize, kGoldColor);
    gold->setAnchorPoint(eng::Vec2(0, 0.5f));
    gold->setPosition(eng::Vec2(goldX + 2, half - 10));
    cell.addChild(gold, 101);
}

void BettingChatPanel::secondRowTouched(std::size_t row) {
    // This is the touch beside the head. It does not go by `playerHeads`, so any id is passed on,
    // even at a table whose heads refuse 0.
    if (row < players_.size()) openProfile(players_[row].userId, ProfileIds::Any);
}

void BettingChatPanel::sendRedPacket() {
    const RedPacketRoom room = drawer_.redPacket ? drawer_.redPacket() : RedPacketRoom{};
    // The check runs before anything is sent, and a refusal ends here with a toast. Its value is
    // printed into the text only when it is not 0; otherwise the text is shown as it stands. With
    // no `redPacket` callback, a default room is what gets checked.
    if (const std::optional<RedPacketRefusal> refused = redPacketRefusal(room, rules_.zeroAmountRefused)) {
        const std::string text = refused->value
                                     ? printed(textFor(refused->key).c_str(), static_cast<long long>(refused->value))
                                     : textFor(refused->key);
        ComToastText::getInstance()->display(text, kToastSize);
        return;
    }
    if (drawer_.sendRedPacket) drawer_.sendRedPacket();
}

// --- heads and profiles ---

void BettingChatPanel::openProfile(std::int32_t userId, ProfileIds test) const {
    if (passes(test, userId) && drawer_.openProfile) drawer_.openProfile(userId);
}

void BettingChatPanel::clickUserCB(std::size_t row) {
    // The row number counts in the list of the open tab, so the tab decides both which list is
    // read and which id rule applies. A row past that list's end is ignored.
    if (getCurState() == PhraseView) {
        if (row < players_.size()) openProfile(players_[row].userId, rules_.playerHeads);
        return;
    }
    if (row < listedRows().size()) openProfile(listedRows()[row].userId, rules_.chatHeads);
}

// The head of a row: at its left, or at its right on my own chat rows.
bool BettingChatPanel::onHead(eng::TableViewCell& cell, bool chatRow) const {
    // The touch was stored in world coordinates by `onTouchBegan`, because the table reports only
    // the cell.
    const eng::Vec2 at = cell.convertToNodeSpace(lastTouch_);
    const std::size_t row = cell.getIndex();
    if (chatRow) {
        const bool own = row < listedRows().size() && listedRows()[row].userId == myUserId();
        // My own head covers x from 230 to 278, another player's from 10 to 58. On chat rows it
        // occupies the top 48 points of the cell.
        const float left = own ? kOwnHeadRight - kHeadSize : kHeadX;
        return at.x >= left && at.x <= left + kHeadSize && at.y >= kChatRow.height - kHeadSize &&
               at.y <= kChatRow.height;
    }
    // On a player row the head is centred, so it covers y from 7 to 55.
    const float middle = kPlayerRow.height / 2;
    return at.x >= kHeadX && at.x <= kHeadX + kHeadSize && std::abs(at.y - middle) <= kHeadSize / 2;
}

void BettingChatPanel::tableCellTouched(eng::TableView& table, eng::TableViewCell& cell) {
    const bool chat = !isPhraseList(table);
    // A touch on a head stops here, so the base's row handling does not run for it as well.
    if (onHead(cell, chat)) return clickUserCB(cell.getIndex());
    ChatPanel::tableCellTouched(table, cell);
}

// --- touches and the frame ---

bool BettingChatPanel::onTouchBegan(eng::Touch& touch) {
    // Stored before any early return, since `onHead` needs the point of the latest touch.
    lastTouch_ = touch.getLocation();
    eng::Node* button = drawerPart(DrawerTag::RedPacket);
    // The button answers only while it can be seen and the drawer rests fully out; during a slide
    // its place is still changing.
    if (button && button->isVisible() && getOutFlag() == Out && !sliding() && button->getParent() &&
        button->getBoundingBox().contains(button->getParent()->convertToNodeSpace(touch.getLocation()))) {
        sendRedPacket();
        return true;
    }
    if (ChatPanel::onTouchBegan(touch)) return true;
    // The open drawer keeps the touches on its body, so that none reaches the betting cloth under it.
    eng::Node* top = root();
    return getOutFlag() == Out && !sliding() && top &&
           top->getBoundingBox().contains(convertToNodeSpace(touch.getLocation()));
}

bool BettingChatPanel::autoRefreshing() const { return isScheduled(kRefreshKey); }

// The history lists itself again every 2 s while it is empty or read at its end.
void BettingChatPanel::autoRefresh() {
    const auto* list = dynamic_cast<const eng::TableView*>(part(Tag::ChatList));
    bool wanted = chatStore().getRoomChatItems().empty();
    if (!wanted && list) {
        const eng::Vec2 end = list->clampedOffset(list->maxContainerOffset());
        // Measured against the 90-point margin: a reader 50 points from the end keeps getting
        // refreshes, one 90 or more away does not, so older lines are not relisted under them.
        wanted = std::abs(list->getContentOffset().y - end.y) < kNearEnd;
    }
    // `update` leads here again and again, so the timer is touched only when the wish changes; a
    // running one is left to finish its 2 s.
    if (wanted && !autoRefreshing()) {
        schedule(
            [this](float) {
                // The timer can fire while the drawer is sliding or otherwise busy; that turn is
                // skipped and the next one tries again.
                if (getViewState() == Idle) showView();
            },
            kRefreshSeconds, kRefreshKey);
    } else if (!wanted && autoRefreshing()) {
        unschedule(kRefreshKey);
    }
}

void BettingChatPanel::update(float dt) {
    ChatPanel::update(dt);
    // In other view states the timer is neither started nor stopped, and its own check for `Idle`
    // keeps it from relisting.
    if (getViewState() == Idle || getViewState() == Sliding) autoRefresh();
}

} // namespace hall::chat
