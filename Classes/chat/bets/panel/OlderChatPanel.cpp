// The older chat panel: its box and three views, the checks before a quick chat or a typed text goes, the text
// entry and its loudspeaker mode, and the talk button on the phone's recorder.
#include "chat/bets/panel/OlderChatPanel.h"

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "chat/ChatText.h"
#include "dialogs/shared/ComToastText.h"
#include "java/CppCallJava.h"
#include "java/VelkUtils.h"
#include "net/hub/MsgControl.h"
#include "social/SocialArt.h"
#include "utils/text/Printed.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <cmath>

namespace hall::chat {

namespace {

// Runs a chat box whose children are found again by tag through part() instead of being held in
// fields, so code that asks for one must cope with null. Phrases, emojis and typed text pass
// olderChatRefusal, go out through the table_ callbacks and end in afterSending, which closes the
// panel whether the message went or was refused. A press on the talk button leads through
// startRecording and endRecording to sendClip. init loads the sheets and takes rows_ before the
// first view is built, since the views read both. displayType_ decides what the table callbacks
// answer.
constexpr const char* kTimerKey = "older_chat_recording";
// The inner box is centred in the body, which leaves (366 - 342) / 2 = 12 at each side and 13
// above and below. The list starts at y 70 and is 326 high, so it ends at 396, inside the inner
// 406.
constexpr eng::Size kBody{366, 432}, kInner{342, 406}, kList{314, 326}, kEntry{202, 55};
const eng::Rect kBodyInsets{25, 33, 30, 14}, kInnerInsets{20, 20, 1, 1}, kEntryInsets{8, 10, 2, 10};
constexpr eng::Vec2 kPanelAt{10, 10}, kTalkAt{12, 6}, kEntryAt{144, 16};
constexpr float kListY = 70, kButtonGap = 10, kTalkWidth = 56; // the talk button is fitted to its place
constexpr float kPhraseRowHeight = 56, kEmojiRowHeight = 76, kEmojiScale = 0.74f, kEmojiX = 14, kEmojiGap = 24;
constexpr float kRowTextSize = 20, kTitleSize = 16, kHistoryGap = 16, kHistoryX = 10;
constexpr eng::Color3B kTextColor{89, 62, 53}, kTitleColor{150, 88, 63};
constexpr float kSecondsSize = 40, kTipSize = 22, kTipSeconds = 1, kTipFade = 0.1f;
constexpr eng::Vec2 kMicAt{100, 76};
constexpr int kRecordTask = 32; // the task a first recording completes

int tagOf(OlderChatPanel::Tag tag) { return static_cast<int>(tag); }

// Forwards to the platform singletons and keeps no state of its own, so one instance can serve any
// number of panels.
class PlatformRecorder : public RawRecorder {
public:
    bool start() override { return VelkUtils::getInstance()->startRecoder(); }
    bool stop() override { return VelkUtils::getInstance()->stopRecoder(); }
    std::string clip() override { return CppCallJava::getInstance()->getSendAudioData(); }
    void play(const std::string& content) override {
        // The clip is saved first because the play call gets only the time stamp read from the
        // content, not the content itself.
        VelkUtils::getInstance()->saveAudioData(content);
        VelkUtils::getInstance()->playRecoderData(VelkUtils::getAudioTimeStamp(content));
    }
};

} // namespace

RawRecorder& platformRecorder() {
    // Created on the first call and kept until the program ends, so the pointer a panel stores in
    // recorder_ stays valid.
    static PlatformRecorder recorder;
    return recorder;
}

// A missing room counts as a closed chat. Otherwise the kind picks which switch and which pair of
// minimums apply.
std::optional<std::string> olderChatRefusal(OlderChatKind kind, const std::optional<OlderChatRoom>& room,
                                            std::int64_t gold, std::int32_t gems) {
    const bool quick = kind == OlderChatKind::Quick;
    if (!room || !(quick ? room->quickOpen : room->typedOpen)) return textFor("chat_not_open");
    const std::int32_t minGold = quick ? room->quickMinGold : room->typedMinGold;
    const std::int32_t minGems = quick ? room->quickMinGems : room->typedMinGems;
    // Gold and gems must both reach their minimum, and reaching it exactly is enough: with a
    // minimum of 1000, 1000 gold passes and 999 is refused.
    if (gold < minGold || gems < minGems) return printed(textFor("chat_gold_lack_tips").c_str(), minGold);
    return std::nullopt;
}

// Counts UTF-8 characters, not bytes, so a cut never splits one. For "a点b" and 2 characters, `at`
// goes 0, 1, 4 and the first four bytes are returned. A shorter text comes back whole, and a count
// of 0 gives an empty string.
std::string firstCharacters(const std::string& text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < characters; ++count) {
        // Steps over the lead byte, then over the continuation bytes, whose top two bits are 10.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

// The store and the recorder are kept as plain pointers, so both must outlive the panel.
bool OlderChatPanel::init(OlderPanelTable table, PanelChatStore& store, RawRecorder& recorder) {
    if (!eng::Layer::init()) return false;
    table_ = std::move(table);
    store_ = &store;
    recorder_ = &recorder;
    for (const char* sheet : {"chatPanelRes.plist", "com_res.plist", "ttz_game_sub.plist"})
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    social::loadSocialSheets();
    AnimatePacker::getInstance()->loadAnimations("action/chat/chat_fx.xml");
    // Taken before the first view is shown, because buildHistory draws from rows_ and does not ask
    // the store itself.
    rows_ = store_->getRoomChatItems();
    listenToTouches(true);
    build();
    dispChatViewByMode(HistoryView);
    return true;
}

OlderChatPanel::~OlderChatPanel() {
    // A loudspeaker request may still be waiting with this panel as its receiver. The cancel names
    // the same object and method as the send in sendText, so the answer cannot reach a destroyed
    // panel.
    MsgControl::getInstance()->cancelSendSpeakerMsg(this, &OlderChatPanel::speakerSent);
}

// The entry and the recording card hang on the body; the remaining parts looked up here hang on
// the inner box. The result is null when the part, or the box that should hold it, is not there,
// as with the list while the history shows.
eng::Node* OlderChatPanel::part(Tag tag) const {
    eng::Node* body = getChildByTag(tagOf(Tag::Body));
    if (tag == Tag::Body || !body) return body;
    if (tag == Tag::Entry || tag == Tag::Recording) return body->getChildByTag(tagOf(tag));
    eng::Node* inner = body->getChildByTag(tagOf(Tag::Inner));
    return tag == Tag::Inner || !inner ? inner : inner->getChildByTag(tagOf(tag));
}

void OlderChatPanel::build() {
    setContentSize(kBody);
    setPosition(kPanelAt);
    auto body = eng::Scale9Sprite::createWithSpriteFrameName("game_talk_bg2.png", kBodyInsets);
    // Without its picture the box is left out and init still succeeds; later calls then get null
    // from part().
    if (!body) return;
    body->setContentSize(kBody);
    body->setAnchorPoint(eng::Vec2(0, 0));
    addChild(body, 100, tagOf(Tag::Body));
    auto inner = eng::Scale9Sprite::createWithSpriteFrameName("ttz_talk_bg.png", kInnerInsets);
    if (!inner) return;
    inner->setContentSize(kInner);
    inner->setPosition(eng::Vec2(kBody.width / 2, kBody.height / 2));
    body->addChild(inner, 101, tagOf(Tag::Inner));
    // The picture is scaled to a width of 56 whatever its own size: one 112 wide gets a scale of
    // 0.5. The floor of 1 keeps a zero width from dividing.
    if (auto talk = MyPixoUtils::addImageWithFrameName(inner.get(), "ttz_talk_bt_1a.png", kTalkAt, eng::Vec2(0, 0), 102,
                                                       tagOf(Tag::TalkButton)))
        talk->setScale(kTalkWidth / std::max(1.0f, talk->getContentSize().width));
    eng::Node* talk = part(Tag::TalkButton);
    // The mode button follows the talk button's scaled box, at 12 + 56 + 10 = 78. If the talk
    // button is missing, it takes that place at x 12.
    const float modeX = talk ? talk->getBoundingBox().maxX() + kButtonGap : kTalkAt.x;
    MyPixoUtils::addImageWithFrameName(inner.get(), "ttz_talk_bt_2a.png", eng::Vec2(modeX, kTalkAt.y), eng::Vec2(0, 0),
                                       102, tagOf(Tag::ModeButton));
    auto ground = eng::Scale9Sprite::createWithSpriteFrameName("lobby_profile_bg3.png", kEntryInsets);
    auto entry = eng::EditBox::create(kEntry, ground);
    entry->setPlaceholder("点击输入内容");
    entry->setFont("Arial", 22);
    entry->setFontColor(eng::Color3B(255, 255, 255));
    entry->setReturnType(eng::ReturnType::Done);
    entry->setDelegate(this);
    entry->setAnchorPoint(eng::Vec2(0, 0));
    entry->setPosition(kEntryAt);
    body->addChild(entry, 102, tagOf(Tag::Entry));
}

// --- views ---

void OlderChatPanel::select(int type, bool force) {
    // Choosing the view already shown does nothing unless forced, which rebuilds it.
    if (!force && displayType_ == type) return;
    dispChatViewByMode(type);
}

void OlderChatPanel::dispChatViewByMode(int type) {
    eng::Node* inner = part(Tag::Inner);
    if (!inner) return;
    // Set before the table is created and loaded, since the row count, row height and cell
    // contents are all chosen by it.
    displayType_ = type;
    // The old view may be either kind, so both tags are cleared; otherwise the new view would lie
    // over the old one.
    inner->removeChildByTag(tagOf(Tag::List));
    inner->removeChildByTag(tagOf(Tag::History));
    if (type == HistoryView) return buildHistory();
    auto list = eng::TableView::create(this, kList);
    list->setDirection(eng::ScrollView::Direction::Vertical);
    list->setFillOrder(eng::TableView::FillOrder::TopDown);
    list->setTableDelegate(this);
    list->setPosition(eng::Vec2((kInner.width - kList.width) / 2, kListY));
    inner->addChild(list, 101, tagOf(Tag::List));
    list->reloadData();
}

// The history, newest at the bottom: each item's title and under it its emoji, voice button or text.
void OlderChatPanel::buildHistory() {
    // Used without a check because dispChatViewByMode has already made sure the inner box exists.
    eng::Node* inner = part(Tag::Inner);
    auto content = eng::Node::create();
    // Height filled so far, counted upwards from the bottom. Each item puts its body at y and its
    // title above that, so older items end up higher.
    float y = 0;
    // Newest first. A reversed range view of the rows does not build with clang 14's concepts here.
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) { // NOLINT(modernize-loop-convert)
        const ChatRowItem& item = *it;
        eng::RefPtr<eng::Node> body;
        if (item.type == ChatRowItem::Emoji) {
            const std::optional<int> emoji = knownEmoji(item.content);
            // An emoji that is not known, or has no picture, leaves the body null; the item then
            // shows its title alone.
            if (emoji) body = eng::Sprite::createWithSpriteFrameName(emojiPicture(*emoji));
        } else if (item.type == ChatRowItem::Voice || item.type == 4) {
            body = eng::Sprite::createWithSpriteFrameName("chat_spk_btn_1.png");
        } else {
            body = social::textLabel(item.content, kRowTextSize, kTextColor, kList.width - 2 * kHistoryX);
        }
        if (body) {
            body->setAnchorPoint(eng::Vec2(0, 0));
            body->setPosition(eng::Vec2(kHistoryX, y));
            content->addChild(body, 0, body && item.type >= 4 ? tagOf(Tag::VoiceButton) : -1);
            y += body->getContentSize().height * body->getScale();
        }
        auto title = social::textLabel(item.name + "  " + item.time, kTitleSize, kTitleColor);
        title->setAnchorPoint(eng::Vec2(0, 0));
        title->setPosition(eng::Vec2(kHistoryX, y));
        content->addChild(title);
        y += title->getContentSize().height + kHistoryGap;
    }
    auto view = eng::ScrollView::create(kList);
    view->setDirection(eng::ScrollView::Direction::Vertical);
    // Never lower than the list itself, so a short history still fills the view: rows adding up to
    // 120 get a container of 326.
    view->setContainerSize(eng::Size(kList.width, std::max(y, kList.height)));
    view->getContainer()->addChild(content);
    view->setPosition(eng::Vec2((kInner.width - kList.width) / 2, kListY));
    inner->addChild(view, 101, tagOf(Tag::History));
    view->setContentOffset(eng::Vec2(0, 0), false); // the newest, at the bottom
}

void OlderChatPanel::refreshChatHistory() {
    rows_ = store_->getRoomChatItems();
    // The rows are taken afresh in any view but redrawn only while the history shows; the other
    // views pick them up on the next switch to it.
    if (displayType_ == HistoryView) dispChatViewByMode(HistoryView);
}

std::size_t OlderChatPanel::numberOfCellsInTableView(eng::TableView&) {
    return displayType_ == Phrases ? kPhrases : kEmojiRows;
}

eng::Size OlderChatPanel::cellSizeForTable(eng::TableView&) {
    return eng::Size(kInner.width - 12, displayType_ == Phrases ? kPhraseRowHeight : kEmojiRowHeight);
}

eng::RefPtr<eng::TableViewCell> OlderChatPanel::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    eng::RefPtr<eng::TableViewCell> cell = table.dequeueOrCreateCell();
    const int row = static_cast<int>(index);
    if (displayType_ == Emojis) {
        fillEmojiRow(*cell, row);
        return cell;
    }
    const bool female = table_.female && table_.female();
    // Text keys count from 1 while rows count from 0, so row 0 reads game_boy_chat_txt_1. Without
    // a `female` callback the boy's texts are used.
    auto text = social::textLabel(textFor(printed(female ? "game_girl_chat_txt_%d" : "game_boy_chat_txt_%d", row + 1)),
                                  kRowTextSize, kTextColor, kInner.width - 20);
    text->setAnchorPoint(eng::Vec2(0, 0.5f));
    text->setPosition(eng::Vec2(10, kPhraseRowHeight / 2));
    cell->addChild(text);
    MyPixoUtils::addImageWithFrameName(cell.get(), "game_talk_line.png", eng::Vec2((kInner.width - 12) / 2, 0),
                                       eng::Vec2(0.5f, 0), 1, -1);
    return cell;
}

void OlderChatPanel::fillEmojiRow(eng::TableViewCell& cell, int row) {
    float x = kEmojiX;
    for (int i = 0; i < kEmojiPerRow; ++i) {
        // Emojis are numbered across the rows: row 2, place 3 is 2 * 4 + 3 = 11 and gets the tag
        // 411, from which clickMenuBack recovers the index.
        const int index = row * kEmojiPerRow + i;
        auto face = eng::Sprite::createWithSpriteFrameName(emojiPicture(index));
        // A missing picture does not advance x, so the rest of the row closes up, but the others
        // keep their own index.
        if (!face) continue;
        face->setScale(kEmojiScale);
        face->setAnchorPoint(eng::Vec2(0, 0.5f));
        face->setPosition(eng::Vec2(x, kEmojiRowHeight / 2));
        cell.addChild(face, 0, tagOf(Tag::Emoji) + index);
        x += face->getContentSize().width * kEmojiScale + kEmojiGap;
    }
}

void OlderChatPanel::tableCellTouched(eng::TableView&, eng::TableViewCell& cell) {
    if (displayType_ == Phrases) return sendPhrase(static_cast<int>(cell.getIndex()));
    // The cell reports only that it was touched, so the emoji is found from where the touch began,
    // converted from screen to cell coordinates. A touch in a gap between emojis sends nothing.
    const eng::Vec2 at = cell.convertToNodeSpace(began_);
    for (const auto& child : cell.getChildren())
        if (child->getTag() >= tagOf(Tag::Emoji) && child->getBoundingBox().contains(at))
            return clickMenuBack(child->getTag());
}

// --- sending ---

void OlderChatPanel::clickMenuBack(int tag) {
    // Switches between emojis and history; from the phrases it goes to the emojis.
    if (tag == tagOf(Tag::ModeButton)) return select(displayType_ == Emojis ? HistoryView : Emojis, false);
    if (tag >= tagOf(Tag::Emoji) && tag < tagOf(Tag::Emoji) + kEmojiRows * kEmojiPerRow) {
        // An emoji is sent only if the last touch began on the list. Otherwise this call just sets
        // the flag again and sends nothing.
        if (!listTouch_) {
            listTouch_ = true;
            return;
        }
        return sendEmoji(tag - tagOf(Tag::Emoji));
    }
    if (tag == tagOf(Tag::VoiceButton) && table_.receiveVoice && table_.receiveVoice())
        for (const ChatRowItem& item : rows_)
            if (item.type >= 4 && !item.content.empty()) return recorder_->play(item.content);
}

void OlderChatPanel::toast(const std::string& text) const { ComToastText::getInstance()->display(text, 22); }

// Phrases and emojis share one number range on the wire: rows 0 to 8 go out as 51 to 59, clear of
// the emojis' 0 to 23.
void OlderChatPanel::sendPhrase(int row) { sendQuick(row + kFirstPhraseIndex); }

void OlderChatPanel::sendEmoji(int index) { sendQuick(index); }

void OlderChatPanel::sendQuick(std::int32_t index) {
    // Callbacks the table left unset count as no room, no gold and no gems, so a table without a
    // `room` callback refuses every quick chat as not open.
    const auto refused = olderChatRefusal(OlderChatKind::Quick, table_.room ? table_.room() : std::nullopt,
                                          table_.myGold ? table_.myGold() : 0, table_.myGems ? table_.myGems() : 0);
    if (refused)
        toast(*refused);
    else if (table_.sendQuickChat)
        table_.sendQuickChat(index);
    afterSending();
}

void OlderChatPanel::openBigSpeaker() {
    // Stays set until a text that is not empty is entered, so pressing return on an empty entry
    // does not leave loudspeaker mode.
    editState_ = true;
    if (auto* entry = dynamic_cast<eng::EditBox*>(part(Tag::Entry))) entry->beginEditing();
}

void OlderChatPanel::returnPressed(eng::EditBox* box) {
    if (box) sendText(box->getText());
}

void OlderChatPanel::sendText(const std::string& text) {
    // Nothing entered means nothing to send, and the panel stays open.
    if (text.empty()) return;
    if (editState_) {
        // The mode covers one text only. A loudspeaker line skips the room's checks and the cut to
        // 21 characters, which apply to typed text alone.
        editState_ = false;
        if (table_.sendSpeaker)
            table_.sendSpeaker(text);
        else
            MsgControl::getInstance()->sendSpeakerMsg(text, false, this, &OlderChatPanel::speakerSent);
    } else if (const auto refused =
                   olderChatRefusal(OlderChatKind::Typed, table_.room ? table_.room() : std::nullopt,
                                    table_.myGold ? table_.myGold() : 0, table_.myGems ? table_.myGems() : 0)) {
        toast(*refused);
    } else if (table_.sendTypedText) {
        table_.sendTypedText(firstCharacters(text, kTypedCharacters));
    }
    afterSending();
}

// The entry empties and the panel closes a moment later.
void OlderChatPanel::afterSending() {
    if (auto* entry = dynamic_cast<eng::EditBox*>(part(Tag::Entry))) entry->setText("");
    // The short delay also lets the call that triggered the sending finish before the panel is
    // taken down.
    runAction(
        eng::Sequence::create({eng::DelayTime::create(kCloseDelay), eng::CallFunc::create([this] { dismiss(); })}));
}

void OlderChatPanel::dismiss() {
    // `forget` and removeFromParent may each drop a reference to the panel; this one keeps it
    // alive until the function ends.
    eng::RefPtr<OlderChatPanel> keep(this);
    if (table_.forget) table_.forget();
    removeFromParent();
}

// --- the talk button ---

bool OlderChatPanel::insideBody(const eng::Touch& touch) const {
    eng::Node* body = part(Tag::Body);
    // The body is a direct child, so its bounding box is in the panel's coordinates and the touch
    // must be converted to them first.
    return body && body->getBoundingBox().contains(convertToNodeSpace(touch.getLocation()));
}

bool OlderChatPanel::onTouchBegan(eng::Touch& touch) {
    ++touches_;
    began_ = touch.getLocation();
    moved_ = false;
    eng::Node* list = part(displayType_ == HistoryView ? Tag::History : Tag::List);
    // The box is given in the parent's coordinates, so the touch is converted through the parent,
    // not the list itself.
    listTouch_ = list && list->getBoundingBox().contains(list->getParent()->convertToNodeSpace(began_));
    eng::Node* talk = part(Tag::TalkButton);
    // Only the first finger down can start a recording; a second one landing on the button does
    // not start another.
    if (touches_ == 1 && talk && talk->getBoundingBox().contains(talk->getParent()->convertToNodeSpace(began_)))
        startRecording();
    eng::Node* mode = part(Tag::ModeButton);
    if (mode && mode->getBoundingBox().contains(mode->getParent()->convertToNodeSpace(began_)))
        clickMenuBack(tagOf(Tag::ModeButton));
    return true;
}

void OlderChatPanel::onTouchMoved(eng::Touch& touch) {
    // Only vertical movement counts, and it must exceed 50: from y 100, reaching 150 is still a
    // tap and 151 is a drag.
    if (std::abs(touch.getLocation().y - began_.y) > kMoveLimit) moved_ = true;
}

void OlderChatPanel::onTouchEnded(eng::Touch& touch) {
    touches_ = std::max(0, touches_ - 1);
    // A recording ends when the last finger lifts, wherever that happens, and that touch never
    // goes on to close the panel.
    if (recording_ && touches_ == 0) return endRecording();
    if (insideBody(touch)) return;
    // A drag released outside the box only clears the flag; a tap there closes the panel.
    if (moved_)
        moved_ = false;
    else
        dismiss();
}

void OlderChatPanel::startRecording() {
    if (auto* talk = dynamic_cast<eng::Sprite*>(part(Tag::TalkButton))) talk->setSpriteFrame("ttz_talk_bt_1b.png");
    eng::Node* body = part(Tag::Body);
    if (auto card = body ? eng::Sprite::createWithSpriteFrameName("ttz_talk_yy_1.png") : nullptr) {
        card->setPosition(eng::Vec2(kBody.width / 2, kBody.height / 2));
        // Drawn at 1000, above the inner box at 101 and the entry at 102.
        body->addChild(card, 1000, tagOf(Tag::Recording));
        MyPixoUtils::addImageWithFrameName(card.get(), "ttz_talk_yy_2.png", eng::Vec2(34, 76), eng::Vec2(0, 0), 0, -1);
        if (auto level = AnimatePacker::getInstance()->getAnimate("mic_recoding"))
            if (auto mic = eng::Sprite::createWithSpriteFrameName("mic_recoding_01.png")) {
                mic->setAnchorPoint(eng::Vec2(0, 0));
                mic->setPosition(kMicAt);
                mic->runAction(eng::RepeatForever::create(level));
                card->addChild(mic);
            }
        auto seconds = eng::Label::create("0''", "Arial", kSecondsSize);
        seconds->setColor(eng::Color3B(160, 255, 183));
        seconds->setPosition(eng::Vec2(card->getContentSize().width / 2, 40));
        card->addChild(seconds, 1, 1);
    }
    seconds_ = 0;
    // Set even if the recorder then fails to start, so that lifting the finger still runs
    // endRecording, which stops the timer and removes the card. recordFailed_ carries the failure
    // there.
    recording_ = true;
    recordFailed_ = !recorder_->start();
    if (recordFailed_) toast(textFor("recorder_error"));
    MsgControl::getInstance()->submitTaskDoneReq(kRecordTask);
    schedule(
        [this](float) {
            // Counts whole seconds and only shows them; passing the limit does not stop the
            // recording, and the length is judged on release.
            ++seconds_;
            if (eng::Node* card = part(Tag::Recording))
                if (auto* label = dynamic_cast<eng::Label*>(card->getChildByTag(1)))
                    label->setText(printed("%d''", seconds_));
        },
        1, kTimerKey);
}

// The button, timer and card are put back before any check, so a refused clip leaves nothing of
// the recording on screen.
void OlderChatPanel::endRecording() {
    recording_ = false;
    unschedule(kTimerKey);
    const bool stopped = recorder_->stop();
    if (auto* talk = dynamic_cast<eng::Sprite*>(part(Tag::TalkButton))) talk->setSpriteFrame("ttz_talk_bt_1a.png");
    if (eng::Node* card = part(Tag::Recording)) card->removeFromParent();
    if (!stopped || recordFailed_) return showTip("录音时间太短");
    // Five counted seconds pass and six are refused. The count moves in whole ticks, so a release
    // between the fifth and sixth tick still passes.
    if (seconds_ > kLongestSeconds) return showTip("录音时间不能超过5秒");
    // The clip is fetched 0.2 seconds after the stop, not at once.
    runAction(
        eng::Sequence::create({eng::DelayTime::create(kSendDelay), eng::CallFunc::create([this] { sendClip(); })}));
}

void OlderChatPanel::sendClip() {
    const bool stopped = recorder_->stop();
    const std::string clip = stopped ? recorder_->clip() : std::string();
    // An empty clip, or a stop that reports failure, ends in a tip with the panel left open for
    // another try; only a clip that gets past this closes it.
    if (clip.empty()) return showTip("录音时间太短");
    if (table_.sendRawVoice) table_.sendRawVoice(clip);
    runAction(
        eng::Sequence::create({eng::DelayTime::create(kCloseDelay), eng::CallFunc::create([this] { dismiss(); })}));
}

// Shows a card that removes itself after 1 second and a 0.1 second fade, without closing the
// panel.
void OlderChatPanel::showTip(const std::string& text) {
    auto tip = eng::Sprite::createWithSpriteFrameName("ttz_talk_yy_1.png");
    if (!tip) return;
    tip->setPosition(eng::Vec2(kBody.width / 2, kBody.height / 2));
    MyPixoUtils::addImageWithFrameName(tip.get(), "ttz_talk_yy_3.png",
                                       eng::Vec2(tip->getContentSize().width / 2, tip->getContentSize().height * 0.6f),
                                       eng::Vec2(0.5f, 0.5f), 0, -1);
    auto label = social::textLabel(text, kTipSize, eng::Color3B(255, 255, 255), tip->getContentSize().width - 16);
    label->setPosition(eng::Vec2(tip->getContentSize().width / 2, 30));
    tip->addChild(label, 1);
    tip->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kTipSeconds), eng::FadeOut::create(kTipFade), eng::RemoveSelf::create()}));
    addChild(tip, 1001);
}

} // namespace hall::chat
