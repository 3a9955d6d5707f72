// The chat dialog: input row (text box or hold-to-talk bar), private history and loudspeaker list, sending text,
// emoji and voice, playing voice messages, and the answers.
#include "social/ChatLayer.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/base/LobbyCalls.h"
#include "dialogs/shared/ComToastText.h"
#include "java/VelkUtils.h"
#include "lobby/root/LobbyTags.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "net/store/DBMsgLogic.h"
#include "net/store/MsgHelpers.h"
#include "social/ChatContent.h"
#include "social/SocialArt.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/sprite/SpriteFrame.h>
#include <eng/ui/ScrollView.h>

namespace hall::social {

namespace {

using anchor::kBottomLeft;
using anchor::kBottomRight;
using anchor::kMiddle;
using anchor::kMiddleLeft;
using anchor::kTopLeft;
using anchor::kTopRight;
// Shows one conversation and carries what the player types, picks or speaks to the server. userId_
// chooses between the loudspeaker list and a private history, and either list is rebuilt whole
// from its store. Private content leaves through sendToPartner(), which also queues it in the
// outbox; OutboxListener moves an accepted message into the store, and chatRspNotify() then
// redraws from there. Speech passes through recording, the stop notice and recognition before it
// is sent. touches_, recording_ and playing_ are shared by the touch handlers, the buttons and the
// volume handling.
constexpr eng::Rect kBoxInsets{8, 10, 2, 10};
constexpr eng::Rect kBarInsets{30, 17, 5, 5};
constexpr eng::Rect kBubbleInsets{9, 31, 2, 4};
constexpr eng::Color3B kTextColor{89, 62, 53};
constexpr eng::Color3B kNameColor{40, 91, 59};
constexpr eng::Color3B kSenderColor{150, 88, 63};
constexpr eng::Color3B kTimeColor{187, 158, 137};
constexpr float kTextWrap = 430;
constexpr float kItemGap = 16;
constexpr float kSpeakerGap = 38;
constexpr eng::Size kHistorySize{654, 286};
constexpr eng::Size kScrollSize{646, 278};
constexpr float kEmptyHintSize = 22, kEmptyHintWidth = 460;
constexpr eng::Color3B kEmptyHintColor{140, 119, 104};
constexpr std::size_t kShownChars = 300; // a longer message shows its start
constexpr eng::Vec2 kModeButtonAt{84, 24};
constexpr eng::Vec2 kEmojiButtonAt{30, 24};
constexpr eng::Vec2 kEmojiPanelAt{22, 72};
constexpr eng::Size kEmojiPanelSize{460, 287};
constexpr eng::Rect kEmojiPanelInsets{100, 26, 5, 5};
constexpr float kEmojiGap = 16;

int tagOf(ChatLayer::Tag tag) { return static_cast<int>(tag); }

// Asked before an emoji sprite is made: bubble() falls back to plain text for a missing picture,
// and the emoji panel leaves it out.
bool pictureExists(const std::string& frame) {
    return eng::SpriteFrameCache::instance().getSpriteFrameByName(frame) != nullptr;
}

// Null when the voice platform or its tool manager is not there, so each caller has to check the
// result before using it.
VoiceKit::VKToolManager* kit() {
    VoiceKit::VKPlatform* platform = VoiceKit::VKPlatform::getSingletonPtr();
    return platform ? platform->getToolManager() : nullptr;
}

// Hears every answer to a private message, before the chat dialog does, so that a message the server took reaches
// the store even when its dialog closed first. Each new dialog puts it back on the hub's lists ahead of itself.
class OutboxListener : public eng::Node {
public:
    static void ensure() {
        static eng::RefPtr<OutboxListener> listener = eng::make<OutboxListener>();
        MsgControl& hub = *MsgControl::getInstance();
        for (const char* type : {"sendUserMessageRsp", "sendHelpMessageRsp"}) {
            // Taking the callback off first keeps one registration per type however many dialogs
            // are opened. With two, a single answer would take two messages off the outbox.
            hub.unregMsgCallback(type, listener.get(), &OutboxListener::onAnswer);
            hub.regMsgCallback(type, listener.get(), &OutboxListener::onAnswer);
        }
    }
    void onAnswer(CCProtocol* envelope) {
        json::Owned root = json::parse(answerText(envelope));
        if (!root) return;
        StatusRspMsg answer;
        answer.decode(root.get());
        // Refusals go through answered() as well, because it has to drop the oldest message to
        // stay in step with the answers. Only an accepted message comes back and is stored.
        if (std::optional<UserMsg> taken = ChatOutbox::instance().answered(answer.ok()))
            UserMsgHelper::getInstance()->insertMessage(*taken);
    }
};

} // namespace

eng::RefPtr<ChatLayer> ChatLayer::create(int userId, int gender, int faceId) {
    return eng::make<ChatLayer>(userId, gender, faceId);
}

// The hub and the message logic were given this dialog as a plain pointer, and an answer can
// arrive after the dialog has closed. The registrations are therefore withdrawn before the object
// goes.
ChatLayer::~ChatLayer() {
    MsgControl& hub = *MsgControl::getInstance();
    hub.cancelSendUserMessage(this, &ChatLayer::chatRspNotify);
    hub.cancelSendSpeakerMsg(this, &ChatLayer::chatRspNotify);
    DBMsgLogic::getInstance()->clearObserveUserMsg(this, &ChatLayer::chatUserMsgPush);
}

bool ChatLayer::init(int userId, int gender, int faceId) {
    // The sheets come first because the widgets built below name their pictures by frame.
    loadSocialSheets();
    if (!comSubLayer::init()) return false;
    DBMsgLogic::getInstance()->setObserveUserMsg(this, &ChatLayer::chatUserMsgPush);
    OutboxListener::ensure();
    // These three must be set before initChatLayer(): the id chooses the list, the input row's
    // size and the mode buttons, while gender and face draw the partner's head.
    userId_ = userId;
    gender_ = gender;
    faceId_ = faceId;
    UserMsgHelper::getInstance()->updateMessage(userId_);
    initChatLayer();
    // The player's own volumes, read before anything here lowers them. restoreVolumes() goes back
    // to these values after a recording or a playback.
    savedMusic_ = Audio::getInstance()->getMusicVolume();
    savedEffect_ = Audio::getInstance()->getEffectVolume();
    return true;
}

void ChatLayer::initChatUserName(const std::string& name) {
    eng::Node* frame = getContextSprite();
    const std::string shown = shownText(name, 16);
    // A later call rewrites the label it finds by tag, so a changed name does not lay a second
    // label over the first.
    if (auto* label = dynamic_cast<eng::Label*>(frame->getChildByTag(tagOf(Tag::PartnerName))))
        return label->setText(shown);
    const eng::Size size = frame->getContentSize();
    MyPixoUtils::addLabel(frame, eng::Vec2(size.width / 2, size.height - 24), shown, 24, kNameColor, eng::Vec2(0.5f, 1),
                          tagOf(Tag::PartnerName), 0);
}

void ChatLayer::initChatLayer() {
    eng::Node* frame = getContextSprite();
    addInnerPanel(*frame, eng::Size(677, 393), 0); // under the partner's name, which stands at z 0 too and comes later
    // The two mode buttons share one place, and inputStatusView() shows one of them at a time. For
    // an id of 0 or less, or while getisCheck() is true, neither is made, so no button leads to
    // the talk bar.
    if (userId_ > 0 && !UserData::getInstance()->getisCheck()) {
        MyPixoUtils::addMenu(
            frame, kModeButtonAt, "hy_lt_bt_5a.png", "hy_lt_bt_5b.png", [this](eng::MenuItem*) { switchInput(1); },
            tagOf(Tag::VoiceMode), kBottomLeft, 101);
        MyPixoUtils::addMenu(
            frame, kModeButtonAt, "hy_lt_bt_5a.png", "hy_lt_bt_5b.png", [this](eng::MenuItem*) { switchInput(0); },
            tagOf(Tag::TextMode), kBottomLeft, 101);
    }
    // The emoji panel's button stands left of the input row, where the frame has room for it.
    MyPixoUtils::addMenu(
        frame, kEmojiButtonAt, "hy_lt_bq_bt_a.png", "hy_lt_bq_bt_b.png",
        [this](eng::MenuItem*) {
            // touches_ counts the fingers the layer holds, so the button does nothing while one is
            // still down, for example on the talk bar.
            if (touches_ == 0) initEmojView();
        },
        tagOf(Tag::EmojiButton), kBottomLeft, 101);
    inputStatusView();
    if (userId_ == kSpeakerChannelId)
        initSpeakerScrollView();
    else
        initChatScrollView();
}

// Ids below 1 get no mode button, so their input row starts 44 further left and is 45 wider. The
// right edge stays nearly the same: 88 + 590 = 678 against 132 + 545 = 677.
eng::Vec2 ChatLayer::inputOrigin() const { return userId_ < 1 ? eng::Vec2(88, 26) : eng::Vec2(132, 26); }
eng::Size ChatLayer::inputSize() const { return userId_ < 1 ? eng::Size(590, 44) : eng::Size(545, 44); }

void ChatLayer::switchInput(int mode) {
    // Ignored while a finger is down, so the talk bar is not taken away in the middle of a
    // recording.
    if (touches_ != 0) return;
    // The loudspeaker takes no voice: the player gets a notice and the mode stays as it was.
    if (mode == 1 && userId_ == kSpeakerChannelId)
        return ComToastText::getInstance()->display(textFor("chat_input_tips3"), kToastSize);
    inputMode_ = mode;
    inputStatusView();
}

void ChatLayer::inputStatusView() {
    eng::Node* frame = getContextSprite();
    // The visible button is the one that leads to the other mode, so voice mode shows the text
    // button. Both lookups allow for a missing button.
    const bool voice = inputMode_ == 1;
    if (eng::Node* b = frame->getChildByTag(tagOf(Tag::TextMode))) b->setVisible(voice);
    if (eng::Node* b = frame->getChildByTag(tagOf(Tag::VoiceMode))) b->setVisible(!voice);
    if (voice)
        buildTalkBar(false);
    else
        buildEditBox();
}

void ChatLayer::buildEditBox() {
    eng::Node* frame = getContextSprite();
    frame->removeChildByTag(tagOf(Tag::TalkBar));
    // The box is made once and afterwards only hidden and shown again, so a half-written text
    // outlasts a switch to voice. The talk bar, in contrast, is removed and rebuilt.
    if (box_) return box_->setVisible(true);
    box_ = eng::EditBox::create(inputSize(), eng::Scale9Sprite::createWithSpriteFrameName("hy_lt_azd.png", kBoxInsets));
    if (!box_) return;
    box_->setAnchorPoint(kBottomLeft);
    box_->setPosition(inputOrigin());
    box_->setPlaceholder(textFor("edit_input_tips"));
    box_->setFont("Arial", 24);
    box_->setFontColor(eng::Color3B(18, 45, 31));
    box_->setReturnType(eng::ReturnType::Done);
    box_->setDelegate(this);
    frame->addChild(box_, 102, tagOf(Tag::EditBox));
}

void ChatLayer::buildTalkBar(bool pressed) {
    eng::Node* frame = getContextSprite();
    if (box_) box_->setVisible(false);
    // The pressed and the released bar use different pictures, so the bar is replaced at each
    // change. It keeps its tag, by which onTouchBegan() finds the current one.
    frame->removeChildByTag(tagOf(Tag::TalkBar));
    auto bar =
        MyPixoUtils::add9ImageWithFrameName(frame, pressed ? "hy_lt_bt_3b.png" : "hy_lt_bt_3a.png", inputOrigin(),
                                            inputSize(), kBarInsets, kBottomLeft, 102, tagOf(Tag::TalkBar));
    if (!bar) return;
    const eng::Size s = bar->getContentSize();
    MyPixoUtils::addImageWithFrameName(bar.get(), pressed ? "hy_lt_bt_4b.png" : "hy_lt_bt_4a.png",
                                       eng::Vec2(s.width / 2, s.height / 2), kMiddle, 1, -1);
}

// --- history ---

// The history frame made anew with the items stacked upward from its foot, `gap` apart, each own item on the right;
// it shows its foot, where the newest item stands.
void ChatLayer::showHistory(const std::vector<HistoryItem>& items, float gap) {
    eng::Node* frame = getContextSprite();
    frame->removeChildByTag(tagOf(Tag::History));
    auto history = MyPixoUtils::add9ImageWithFrameName(
        frame, "hy_lt_azd.png", eng::Vec2((frame->getContentSize().width - kHistorySize.width) / 2, 74), kHistorySize,
        kBoxInsets, kBottomLeft, 100, tagOf(Tag::History));
    if (!history) return;
    if (items.empty()) return addEmptyHint(*history);
    auto layer = eng::Node::create();
    // The first item stands at the foot, so the list has to come newest first. Two items 61 high
    // with a gap of 16 stand at 0 and 77 and leave y at 154; the container is then still 278 high,
    // the height of the view.
    float y = 0;
    for (const HistoryItem& item : items) {
        item.node->setAnchorPoint(item.own ? kBottomRight : kBottomLeft);
        item.node->setPosition(eng::Vec2(item.own ? kScrollSize.width : 0, y));
        layer->addChild(item.node);
        y += item.node->getContentSize().height + gap;
    }
    const float height = std::max(y, kScrollSize.height);
    layer->setContentSize(eng::Size(kScrollSize.width, height));
    auto scroll = eng::ScrollView::create(kScrollSize, layer);
    scroll->setDirection(eng::ScrollView::Direction::Vertical);
    scroll->setPosition(eng::Vec2(4, 4));
    scroll->setContainerSize(eng::Size(kScrollSize.width, height));
    scroll->setContentOffset(eng::Vec2(0, 0));
    history->addChild(scroll, 100, tagOf(Tag::HistoryScroll));
}

// An empty history says what writing here does: to the help desk, to the whole lobby, or to a friend.
void ChatLayer::addEmptyHint(eng::Node& history) {
    // The key depends on the partner alone; an id that is neither the loudspeaker nor the help
    // desk counts as a friend.
    const char* key = userId_ == kSpeakerChannelId ? "chat_empty_speaker"
                      : userId_ == kServiceUserId  ? "chat_empty_help"
                                                   : "chat_empty_friend";
    auto hint = textLabel(textFor(key), kEmptyHintSize, kEmptyHintColor, kEmptyHintWidth);
    hint->setHorizontalAlignment(eng::TextHAlignment::Center);
    hint->setAnchorPoint(kMiddle);
    hint->setPosition(eng::Vec2(history.getContentSize().width / 2, history.getContentSize().height / 2));
    history.addChild(hint, 100, tagOf(Tag::EmptyHint));
}

void ChatLayer::initChatScrollView() {
    const int own = int(UserData::getInstance()->getId());
    UserMsgHelper& store = *UserMsgHelper::getInstance();
    store.searchMessage(userId_, false);
    shown_.clear();
    // The search result is filtered once more, skipping null entries and messages of other
    // conversations. The rest is copied into shown_, so the items are built from the dialog's own
    // records and not from the store's pointers.
    for (UserMsg* msg : store.getUserMsgs())
        if (msg && inConversation(*msg, userId_, own)) shown_.push_back(*msg);
    std::vector<HistoryItem> items;
    for (const UserMsg& msg : shown_) {
        const bool mine = msg.getMsgSender() == own;
        items.push_back({chatItem(msg, mine), mine});
    }
    showHistory(items, kItemGap);
}

void ChatLayer::initSpeakerScrollView() {
    SpeakerMsgHelper& store = *SpeakerMsgHelper::getInstance();
    store.searchMessage();
    const int own = int(UserData::getInstance()->getId());
    // Taken once for the whole list, so all lines are compared with the same day even if midnight
    // passes while it is built.
    const std::string now = DecodeJson::timetodate();
    std::vector<HistoryItem> items;
    // Whose line it is comes from getMsgId(), which is compared with the player's id here, unlike
    // private messages, which are judged by their sender field.
    for (const auto& line : store.mSpeakerMsgs)
        if (line) items.push_back({speakerItem(*line, line->getMsgId() == own, now), line->getMsgId() == own});
    showHistory(items, kSpeakerGap);
}

// A loudspeaker line: the head, the sender's name and the time above the bubble.
eng::RefPtr<eng::Node> ChatLayer::speakerItem(const SpeakerMsg& line, bool mine, const std::string& now) {
    // The line's content is wrapped in a chat message so that bubble() can draw it, emojis
    // included, just as in a private chat.
    UserMsg asChat;
    asChat.setMsgContent(line.getMsgContent());
    auto text = bubble(asChat, mine);
    auto name = textLabel(shownText(line.getSenderName(), 16), 20, kSenderColor);
    auto time = textLabel(speakerTime(line.getMsgTimeStamp(), now), 16, kTimeColor);
    const float nameH = name->getContentSize().height;
    const float nameW = name->getContentSize().width;
    // The name line stands above the bubble, and the minimum leaves room for the head. A name 24
    // high over a bubble 44 high would need 68, but the item becomes 24 + 61 = 85 high. The 77
    // added to the width is the head's column.
    const float height = std::max(text->getContentSize().height + nameH, nameH + 61);
    const float width = std::max(text->getContentSize().width, nameW + time->getContentSize().width + 16) + 77;
    auto item = eng::Node::create();
    item->setContentSize(eng::Size(width, height));
    const eng::Vec2 corner = mine ? kTopRight : kTopLeft;
    // Lines of other players all get the head made for the channel id, not one of the particular
    // sender.
    auto head = headFor(mine ? int(UserData::getInstance()->getId()) : kSpeakerChannelId);
    head->setAnchorPoint(corner);
    head->setPosition(eng::Vec2(mine ? width - 2 : 2, height));
    item->addChild(head, 101);
    name->setAnchorPoint(corner);
    name->setPosition(eng::Vec2(mine ? width - 77 : 77, height));
    item->addChild(name);
    time->setAnchorPoint(corner);
    // The time follows the name at a distance of 16, measured from the head's side: to the right
    // of the name for others, to its left for the player's own lines.
    time->setPosition(eng::Vec2(mine ? width - 77 - nameW - 16 : 77 + nameW + 16, height));
    item->addChild(time);
    text->setAnchorPoint(corner);
    text->setPosition(eng::Vec2(mine ? width - 77 : 77, height - nameH));
    item->addChild(text);
    return item;
}

void ChatLayer::renewSpeakerChat() {
    if (userId_ == kSpeakerChannelId) initSpeakerScrollView();
}

eng::RefPtr<eng::Node> ChatLayer::headFor(int userId) {
    auto node = eng::Node::create();
    node->setContentSize(eng::Size(60, 60));
    // The player's head comes from UserData; any other id uses the gender and face given to
    // init(), whichever id it is. When no head sprite is returned, the empty frame still keeps the
    // place.
    if (auto head =
            userId == int(UserData::getInstance()->getId())
                ? headSprite(userId, UserData::getInstance()->getGender() == 1, UserData::getInstance()->getSysFaceID())
                : headSprite(userId, gender_ == 1, faceId_)) {
        fitTo(*head, 60, 60);
        head->setAnchorPoint(kBottomLeft);
        node->addChild(head, 0);
    }
    MyPixoUtils::add9ImageWithFrameName(node.get(), kHeadFrame, eng::Vec2(30, 30), eng::Size(66, 71.5f),
                                        kHeadFrameInsets, kMiddle, 1, -1);
    return node;
}

eng::RefPtr<eng::Node> ChatLayer::chatItem(const UserMsg& msg, bool own) {
    auto content = bubble(msg, own);
    const eng::Size b = content->getContentSize();
    // At least 61 high, so that a one-line bubble does not leave the head sticking out of the
    // item. The width adds 77 for the head's column: a bubble 200 wide makes an item of 277, with
    // the bubble starting 77 from the head's edge.
    const float height = std::max(61.0f, b.height);
    const float width = b.width + 61 + 16;
    auto item = eng::Node::create();
    item->setContentSize(eng::Size(width, height));
    auto head = headFor(own ? int(UserData::getInstance()->getId()) : userId_);
    head->setAnchorPoint(own ? kTopRight : kTopLeft);
    head->setPosition(eng::Vec2(own ? width - 2 : 2, height));
    item->addChild(head, 101, 1500);
    content->setAnchorPoint(own ? kTopRight : kTopLeft);
    content->setPosition(eng::Vec2(own ? width - 2 - 75 : 2 + 75, height));
    item->addChild(content, 100);
    return item;
}

eng::RefPtr<eng::Node> ChatLayer::bubble(const UserMsg& msg, bool own) {
    const char* ground = own ? "hy_lt_dhk2.png" : "hy_lt_dhk.png";
    const float inset = own ? 8 : 18;
    const std::string& content = msg.getMsgContent();
    const std::optional<std::string> emoji = emojiPicture(content);
    // The kind can be Emoji only when the picture name is present and its frame is loaded. The
    // emoji branch relies on this when it reads *emoji without another check.
    const ContentKind kind = contentKind(msg, emoji && pictureExists(*emoji));
    if (kind == ContentKind::Emoji) {
        auto b = MyPixoUtils::add9ImageWithFrameName(nullptr, ground, eng::Vec2(), eng::Size(69, 54), kBubbleInsets,
                                                     kBottomLeft, 0, -1);
        auto picture = eng::Sprite::createWithSpriteFrameName(*emoji);
        fitTo(*picture, 44, 44);
        picture->setAnchorPoint(kMiddleLeft);
        picture->setPosition(eng::Vec2(own ? 10 : 18, 27));
        b->addChild(picture);
        return b;
    }
    if (kind == ContentKind::Voice || kind == ContentKind::StoredAudio) {
        eng::RefPtr<eng::Label> caption;
        if (kind == ContentKind::Voice) caption = textLabel(voiceCaption(content), 20, kTextColor, kTextWrap);
        // Stored audio has no caption, so its bubble stays 69 by 54 with just the button. A
        // caption 100 wide adds 125 and makes the bubble 194 wide; a very short one still adds 54.
        const float textW = caption ? std::max(54.0f, caption->getContentSize().width + 25) : 0;
        const float textH = caption ? std::max(44.0f, caption->getContentSize().height + 10) : 0;
        const eng::Size size(69 + textW, std::max(54.0f, textH));
        auto b =
            MyPixoUtils::add9ImageWithFrameName(nullptr, ground, eng::Vec2(), size, kBubbleInsets, kBottomLeft, 0, -1);
        auto normal = eng::Sprite::createWithSpriteFrameName("chat_spk_btn_1.png");
        auto pressed = eng::Sprite::createWithSpriteFrameName("chat_spk_btn_2.png");
        // The callback keeps its own copy of the message, because the loudspeaker list passes a
        // local one and shown_ is emptied at each rebuild, while the button can be pressed long
        // after.
        auto play = MyPixoUtils::addMenu(
            b.get(), eng::Vec2(own ? size.width - 18 : 18, size.height / 2), normal, pressed,
            [this, msg](eng::MenuItem*) {
                if (touches_ == 0) playVoice(msg);
            },
            tagOf(Tag::Play), kMiddleLeft, 1); // the own button is mirrored about its anchor, into the bubble
        if (play) {
            fitTo(*play, 44, 44);
            // The mirroring comes after fitTo() because it negates the scale that call has set.
            if (own) play->setScaleX(-play->getScaleX());
        }
        if (caption) {
            caption->setAnchorPoint(kMiddleLeft);
            caption->setPosition(eng::Vec2(own ? 18 : 69, size.height / 2));
            b->addChild(caption, 1);
        }
        return b;
    }
    auto label = textLabel(shownText(content, kShownChars), 20, kTextColor, kTextWrap);
    const eng::Size l = label->getContentSize();
    // The bubble grows with the text but has a minimum: text 100 by 24 gives 125 by 44, and text
    // 10 wide gives a width of 54. At a width of 29 both rules agree, since 29 + 25 is 54.
    const eng::Size size(l.width < 29 ? 54 : l.width + 25, l.height < 44 ? 44 : l.height + 10);
    auto b = MyPixoUtils::add9ImageWithFrameName(nullptr, ground, eng::Vec2(), size, kBubbleInsets, kBottomLeft, 0, -1);
    label->setAnchorPoint(kMiddleLeft);
    label->setPosition(eng::Vec2(inset, size.height / 2));
    b->addChild(label, 1);
    return b;
}

// --- the emoji panel ---

void ChatLayer::initEmojView() {
    eng::Node* frame = getContextSprite();
    // The first call builds the panel and later ones only toggle it, so this method both opens and
    // closes it.
    if (eng::Node* panel = frame->getChildByTag(tagOf(Tag::EmojiPanel))) return panel->setVisible(!panel->isVisible());
    auto panel = MyPixoUtils::add9ImageWithFrameName(frame, "hy_lt_bqd.png", kEmojiPanelAt, kEmojiPanelSize,
                                                     kEmojiPanelInsets, kBottomLeft, 102, tagOf(Tag::EmojiPanel));
    if (!panel) return;
    addList(*panel, this, eng::Size(kEmojiPanelSize.width - 28, kEmojiPanelSize.height - 30), eng::Vec2(14, 22), 1,
            tagOf(Tag::EmojiTable));
}

bool ChatLayer::emojiShown() const {
    eng::Node* panel = getContextSprite() ? getContextSprite()->getChildByTag(tagOf(Tag::EmojiPanel)) : nullptr;
    return panel && panel->isVisible();
}

eng::RefPtr<eng::TableViewCell> ChatLayer::tableCellAtIndex(eng::TableView& view, std::size_t row) {
    eng::RefPtr<eng::TableViewCell> cell = view.dequeueOrCreateCell();
    float x = 0;
    for (int k = 0; k < kEmojiPerRow; ++k) {
        // Numbers run on from row to row, so row 0 starts at 0 and row 1 at kEmojiPerRow. A number
        // without a picture is skipped before x moves, so the row closes up and leaves no hole.
        const int number = int(row) * kEmojiPerRow + k;
        const std::string frame = printed("chat_emoji_%02d.png", number);
        if (!pictureExists(frame)) continue;
        auto normal = eng::Sprite::createWithSpriteFrameName(frame);
        auto pressed = eng::Sprite::createWithSpriteFrameName(frame);
        // Both states use the same picture, so the grey tint is the only sign of a press.
        pressed->setColor(eng::Color3B(190, 190, 190));
        const float width = normal->getContentSize().width;
        MyPixoUtils::addMyMenu(
            cell.get(), eng::Vec2(x, (kEmojiCell.height - normal->getContentSize().height) / 2), normal, pressed,
            [this, number](eng::MenuItem*) {
                if (touches_ != 0) return;
                // The panel is open when one of its emojis is pressed, so this toggle closes it
                // before the emoji is sent.
                initEmojView();
                sendEmoji(number);
            },
            tagOf(Tag::Emoji) + number, kBottomLeft, 1, false, nullptr);
        x += width + kEmojiGap;
    }
    return cell;
}

// --- sending ---

void ChatLayer::returnPressed(eng::EditBox* box) {
    // An empty box sends nothing. The box is cleared last, because the text is sent straight from
    // it.
    if (!box || box->getText().empty()) return;
    sendText(box->getText());
    box->setText("");
}

void ChatLayer::sendText(const std::string& text) {
    if (text.empty()) return;
    if (userId_ == kSpeakerChannelId)
        return MsgControl::getInstance()->sendSpeakerMsg(text, false, this, &ChatLayer::chatRspNotify);
    // The word filter is applied to typed text only. Emoji and voice contents go to
    // sendToPartner() directly and keep their exact form, which contentKind() has to recognise
    // again.
    sendToPartner(filteredWords(text));
}

void ChatLayer::sendEmoji(int number) {
    const std::string content = emojiContent(number);
    if (userId_ == kSpeakerChannelId)
        return MsgControl::getInstance()->sendSpeakerMsg(content, false, this, &ChatLayer::chatRspNotify);
    sendToPartner(content);
}

// The message waits in the outbox until the server takes it: a refused one never shows as sent.
void ChatLayer::sendToPartner(const std::string& content) {
    UserData& user = *UserData::getInstance();
    // Queued before the request goes out, so that the answer finds it waiting. Answers are matched
    // by order alone, so each private send needs exactly one push, in the same order.
    ChatOutbox::instance().push(
        ownMessage(userId_, int(user.getId()), content, user.getSysFaceID(), DecodeJson::timetodate()));
    MsgControl::getInstance()->sendUserMessage(userId_, content, this, &ChatLayer::chatRspNotify);
}

void ChatLayer::chatRspNotify(CCProtocol* envelope) {
    json::Owned root = json::parse(answerText(envelope));
    if (!root) return;
    StatusRspMsg answer;
    answer.decode(root.get());
    const std::string type = DecodeJson::jsonGetString(root.get(), "type");
    if (type == "sendUserMessageRsp" || type == "sendHelpMessageRsp") {
        if (!answer.ok()) return ComToastText::getInstance()->display(shownText(answer.emsg, 60), kToastSize);
        // The accepted message is already in the store by now, because OutboxListener was
        // registered ahead of this dialog. Reading the store again is therefore enough to show it.
        if (userId_ != kSpeakerChannelId) initChatScrollView();
    } else if (type == "sendSpeakerMessageRsp") {
        if (!answer.ok()) return ComToastText::getInstance()->display(shownText(answer.emsg, 60), kToastSize);
        // The answer carries the player's gold, which is taken over here. The loudspeaker list is
        // not redrawn at this point; renewSpeakerChat() does that.
        UserData::getInstance()->setGold(DecodeJson::toNumber(DecodeJson::jsonGetString(root.get(), "gold")));
    }
}

void ChatLayer::chatUserMsgPush(CCProtocol*) {
    // The pushed envelope is not read: the history is taken from the store again, which also
    // filters out messages from other partners.
    if (userId_ != kSpeakerChannelId) initChatScrollView();
}

// --- voice ---

void ChatLayer::quieten() {
    Audio::getInstance()->setMusicVolume(kQuietVolume);
    Audio::getInstance()->setEffectsVolume(kQuietVolume);
}

void ChatLayer::restoreVolumes() {
    Audio::getInstance()->setMusicVolume(savedMusic_);
    Audio::getInstance()->setEffectsVolume(savedEffect_);
}

void ChatLayer::playVoice(const UserMsg& msg) {
    if (msg.getMsgIsAudio() != 0) return;
    // Contents that parseVoice() refuses do nothing when pressed, and volumes are lowered only
    // after this check, so a press without effect does not leave the hall quiet.
    const std::optional<VoiceContent> voice = parseVoice(msg.getMsgContent());
    VoiceKit::VKToolManager* tools = kit();
    if (!voice || !tools) return;
    VoiceKit::ClipPtr clip = VoiceKit::makeClip("", voice->url);
    clip->setPathId(voice->pathId);
    quieten();
    // Marks that the volumes are lowered for a playback, so that onExit() knows it has to stop the
    // clip and restore them.
    playing_ = true;
    // Ends a clip that may still be playing, so that pressing another bubble switches to it.
    tools->stopPlay();
    tools->playRecord(clip);
}

void ChatLayer::onFinishPlayListern(VoiceKit::StartPlayVoiceRespond*) {
    playing_ = false;
    restoreVolumes();
}

bool ChatLayer::onTouchBegan(eng::Touch& touch) {
    ++touches_;
    eng::Node* bar = getContextSprite() ? getContextSprite()->getChildByTag(tagOf(Tag::TalkBar)) : nullptr;
    // Only the first finger can start a recording, and only on the talk bar, which exists in voice
    // mode alone. A second finger is counted but starts nothing.
    if (touches_ <= 1 && bar &&
        bar->getBoundingBox().contains(getContextSprite()->convertToNodeSpace(touch.getLocation())))
        startRecording();
    return true;
}

void ChatLayer::onTouchEnded(eng::Touch& touch) {
    // The check keeps the count from falling below zero, which would block the buttons that wait
    // for exactly 0.
    if (touches_ > 0) --touches_;
    if (touches_ != 0) return;
    // The recording ends when the last finger lifts, wherever that happens, so sliding off the bar
    // does not leave it running.
    if (recording_) stopRecording();
    eng::Node* frame = getContextSprite();
    eng::Node* panel = frame ? frame->getChildByTag(tagOf(Tag::EmojiPanel)) : nullptr;
    eng::Node* button = frame ? frame->getChildByTag(tagOf(Tag::EmojiButton)) : nullptr;
    if (!panel || !panel->isVisible()) return;
    const eng::Vec2 at = frame->convertToNodeSpace(touch.getLocation());
    // A touch on the emoji button is left to the button itself: hiding the panel here would make
    // its toggle open the panel again.
    const bool onButton = button && button->getBoundingBox().contains(at);
    if (!panel->getBoundingBox().contains(at) && !onButton) panel->setVisible(false);
}

void ChatLayer::startRecording() {
    VoiceKit::VKToolManager* tools = kit();
    buildTalkBar(true);
    MyPixoUtils::toastBgText(this, textFor("chat_input_tips4"), 24, eng::Vec2(0.5f, 0),
                             eng::Vec2(getWinSize().width / 2, 200), 105, tagOf(Tag::Hint));
    quieten();
    // Set even when the recorder fails to start, so that lifting the finger still runs
    // stopRecording(), which restores the volumes, the bar and the hint.
    recording_ = true;
    // The kit says whether a microphone opened: without one the player is told so.
    recordFailed_ = !tools || !tools->startRecord();
    if (recordFailed_) return ComToastText::getInstance()->display(textFor("recorder_error"), kToastSize);
    // Reached only when the recorder has started, so a failed attempt does not report the task. It
    // is reported at the start and does not wait for the message to be sent.
    MsgControl::getInstance()->submitTaskDoneReq(kVoiceTask);
}

void ChatLayer::stopRecording() {
    VoiceKit::VKToolManager* tools = kit();
    // A failed start is not stopped, and its notice has already been shown. The second notice
    // below is therefore left for a recording that began but could not be stopped properly.
    const bool stopped = !recordFailed_ && tools && tools->stopRecord();
    restoreVolumes();
    recording_ = false;
    buildTalkBar(false);
    removeChildByTag(tagOf(Tag::Hint));
    if (!stopped && !recordFailed_) ComToastText::getInstance()->display(textFor("chat_input_tips5"), kToastSize);
}

void ChatLayer::onStopRecordListern(VoiceKit::RecordStopNotify* notify) {
    // A recording longer than kMaxRecordMs is dropped here without a notice; one of exactly that
    // length still goes on to recognition.
    if (!notify || notify->duration > kMaxRecordMs || !kit()) return;
    kit()->speechVoice(notify->clip);
}

void ChatLayer::onFinishSpeechListern(VoiceKit::SpeechStopRespond* respond) {
    // A message is sent only when recognition gave no error, a URL and a clip. The recognised text
    // may be empty, as voiceContent() puts a standard wording in its place.
    if (!respond || respond->errorId != 0 || respond->url.empty() || !respond->clip) return;
    // The clip's path id travels with the message, and playVoice() sets it on the clip it makes
    // from the URL.
    sendToPartner(voiceContent(respond->url, respond->text, respond->clip->getPathId()));
}

void ChatLayer::listen(bool on) {
    VoiceKit::VKToolManager* tools = kit();
    if (!tools) return;
    // The listeners are removed in either case, so calling listen(true) twice does not register
    // the dialog twice and a recording is not sent double.
    tools->delStopRecordListern(this);
    tools->delFinishSpeechListern(this);
    tools->delFinishPlayListern(this);
    if (!on) return;
    tools->addStopRecordListern(this);
    tools->addFinishSpeechListern(this);
    tools->addFinishPlayListern(this);
}

void ChatLayer::onEnter() {
    comSubLayer::onEnter();
    listen(true);
}

// Leaving in the middle of a recording or a playback stops it and gives the hall its sound back before the
// volumes are kept.
void ChatLayer::onExit() {
    comSubLayer::onExit();
    // The listeners go before the recorder is stopped below. Otherwise the stop notice of a
    // cut-off recording could pass through recognition and be sent as a message.
    listen(false);
    VoiceKit::VKToolManager* tools = kit();
    // recording_ is also true after a failed start, so the kit is asked whether it is really
    // recording before it is stopped.
    if (recording_ && tools && tools->isRecording()) tools->stopRecord();
    if (playing_ && tools) tools->stopPlay();
    if (recording_ || playing_) restoreVolumes();
    recording_ = playing_ = false;
    // Saved only after the volumes have been restored; saved earlier, the lowered volume could be
    // kept as the player's setting.
    Audio::getInstance()->saveMusicVolume();
    Audio::getInstance()->saveEffectVolume();
}

void ChatLayer::dismiss() {
    UserMsgHelper::getInstance()->updateMessage(userId_);
    // The lobby's call may be unset, so it is checked first. The dialog leaves its parent last,
    // because that can release it and no member may be used afterwards.
    if (lobbyCalls().popLayerTag) lobbyCalls().popLayerTag(static_cast<int>(LobbyTag::FriendChat));
    removeFromParent();
}

void ChatLayer::exitCallback(eng::Ref*) { dismiss(); }

} // namespace hall::social
