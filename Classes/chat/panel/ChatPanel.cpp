// The chat panel: its layout, the tabs and the slide, the two lists and their rows, the phrase rules, push to talk
// and the voice kit's answers.
#include "chat/panel/ChatPanel.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "chat/ChatText.h"
#include "chat/VoiceText.h"
#include "dialogs/shared/ComToastText.h"
#include "net/hub/MsgControl.h"
#include "social/SocialArt.h"
#include "utils/text/Printed.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/render/ClippingNode.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <charconv>

namespace hall::chat {

namespace {

// The one-second recording timer is scheduled and unscheduled under this key, so starting it,
// stopping it and leaving the screen all have to use the same one.
constexpr const char* kTimerKey = "chat_panel_recording";
constexpr const char* kPanelSheet = "chatPanelRes.plist";
constexpr const char* kAnimationFile = "action/chat/chat_fx.xml";
constexpr const char* kRecordingAnimation = "mic_recoding";
constexpr const char* kPlayingAnimation = "mic_playing";

constexpr eng::Size kBodySize{280, 444};
const eng::Rect kBodyInsets{0, 0, 1, 444};
const eng::Rect kListInsets{16, 16, 1, 1};
constexpr eng::Vec2 kListAt{4, 8}; // from the root's top-left
constexpr float kListWidth = 294;
constexpr float kChatListHeight = 334;
// Both tab areas are in the handle's own coordinates. Chat takes y 235 to 334 and phrases y 127 to
// 226, which leaves a strip 9 high between them that belongs to neither tab.
constexpr eng::Rect kChatTabArea{25, 235, 32, 99};
constexpr eng::Rect kPhraseTabArea{25, 127, 32, 99};
constexpr eng::Size kTabLabels{24, 214};
constexpr float kTabLabelsRight = 8, kTabLabelsY = 118;
constexpr float kChatLabelDown = 36;
constexpr float kTalkButtonY = 20;

constexpr eng::Vec2 kRecordingMicAt{34, 76}, kRecordingLevelAt{100, 76};
constexpr float kRecordingSecondsY = 22, kRecordingSecondsSize = 40;
constexpr eng::Color3B kRecordingSecondsColor{160, 255, 183};

// The frame is scaled to 48 × 1.12 = 53.76 wide, so it overlaps the edge of the head a little on
// both sides.
constexpr float kHeadSize = 48, kFrameOverHead = 1.12f, kBadgeWidth = 20;
constexpr int kTopVipBadge = 10;
constexpr eng::Vec2 kVipBadgeAt{20, -3};
// The own values are right edges and the others' are left edges, because the two kinds of row hang
// by opposite corners. An own head fills x 230 to 278 with its title ending at 218; another
// player's head fills 10 to 58 with its title starting at 70. Both leave 12 between head and
// title.
constexpr float kOwnHeadX = 278, kOwnTitleX = 218, kOtherHeadX = 10, kOtherTitleX = 70, kHeadGap = 8;
constexpr float kTitleSize = 16;
constexpr eng::Color3B kRoomColor{255, 237, 88}, kOwnTitleColor{75, 179, 115}, kOtherTitleColor{181, 181, 181};
constexpr eng::Size kBubble{196, 62};
const eng::Rect kOtherBubbleInsets{12, 30, 1, 1}, kOwnBubbleInsets{6, 30, 1, 1};
// The two icon places mirror each other in the bubble: 196 − 14 = 182, the own one being the
// icon's right edge.
constexpr eng::Vec2 kOtherIconAt{14, 52}, kOwnIconAt{182, 52};
constexpr float kBubbleTextSize = 14, kBubbleWrap = 150, kTextAfterIcon = 10;
constexpr float kEmojiRowHeight = 40; // an emoji in a history bubble, at most this high
constexpr eng::Vec2 kOwnTextAt{10, 58};
constexpr eng::Color3B kOtherTextColor{0, 36, 19}, kOwnTextColor{37, 37, 37};
constexpr float kPhraseTextX = 10, kPhraseTextSize = 18, kPhraseMargin = 20;

int tagOf(ChatPanel::Tag tag) { return static_cast<int>(tag); }

// A null parent gives a null child, so lookups can be nested through several levels and tested
// once at the end.
eng::Node* childOf(eng::Node* node, ChatPanel::Tag tag) { return node ? node->getChildByTag(tagOf(tag)) : nullptr; }

// Reads the leading decimal digits without throwing. Text that is empty, starts with something
// else or is too large for 64 bits gives 0, as from_chars leaves the number untouched when it
// fails.
std::uint64_t pathIdOf(const std::string& text) {
    std::uint64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

} // namespace

ChatPanel::~ChatPanel() {
    // The pause callback was registered with this object's address, so it has to go before the
    // object does.
    MsgControl::getInstance()->unregPauseCallBack(this, &ChatPanel::appPause);
    // The volumes taken at creation come back; a panel that takes them at each press leaves them alone.
    if (talk_ && !look_.talk.volumesAtPress) talk_->restore();
}

// The look, the table, the store and the talk state are all set before the layout is built,
// because building it already fills the first list from them. The store is kept as a pointer and
// must outlive the panel. The overridable layout methods run from here and not from a constructor,
// so a derived panel's versions are the ones called.
bool ChatPanel::init(const ChatPanelLook& look, PanelTable table, PanelChatStore& store, TalkDevice& device) {
    if (!eng::Layer::init()) return false;
    look_ = look;
    table_ = std::move(table);
    store_ = &store;
    visible_ = eng::Director::instance().getVisibleSize();
    // Sprites are made by frame name further down, so the sheets holding those frames must be
    // loaded first.
    for (const char* sheet : {kPanelSheet, "com_res.plist", "com_dialog_new_texture.plist"})
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    social::loadSocialSheets();
    AnimatePacker::getInstance()->loadAnimations(kAnimationFile);
    // From here on talk_ holds a value. The frame update and the touch handlers use it without
    // testing, so it must exist before either can run.
    talk_.emplace(look_.talk, device);
    outFlag_ = In;
    // The look's 0 or 1 is taken directly as a CurState value, ChatView or PhraseView.
    curState_ = look_.firstView;
    listenToTouches(true);
    MsgControl::getInstance()->regPauseCallBack(this, &ChatPanel::appPause);
    initChatLayer();
    // Hiding works on parts found by tag, so it comes after the layout has made them. It matches
    // the panel's starting state, In.
    setTucked(true);
    scheduleUpdate();
    return true;
}

// Finds a part by walking down from the sliding node along the path where the layout put it. A
// missing node anywhere on that path gives null, and so does a tag without a case here, such as
// VoiceIcon. Callers therefore test the result.
eng::Node* ChatPanel::part(Tag tag) const {
    eng::Node* top = root();
    switch (tag) {
    case Tag::Root:
        return top;
    case Tag::Body:
    case Tag::Handle:
    case Tag::ListFrame:
    case Tag::TalkButton:
    case Tag::Recording:
        return childOf(top, tag);
    case Tag::ChatList:
    case Tag::PhraseList:
        return childOf(childOf(top, Tag::ListFrame), tag);
    case Tag::TabLabels:
    case Tag::ChatTab:
    case Tag::PhraseTab:
        return childOf(childOf(top, Tag::Handle), tag);
    case Tag::ChatLabel:
    case Tag::ChatArrow:
    case Tag::PhraseLabel:
    case Tag::PhraseArrow:
        return childOf(childOf(childOf(top, Tag::Handle), Tag::TabLabels), tag);
    case Tag::RecordingSeconds:
        return childOf(childOf(top, Tag::Recording), tag);
    default:
        return nullptr;
    }
}

// --- layout ---

eng::RefPtr<eng::Node> chatHead(const ChatRowItem& item, bool restrictedBadge, const std::string& framePicture) {
    auto head = eng::Node::create();
    head->setContentSize(eng::Size(kHeadSize, kHeadSize));
    // The downloaded picture of the player when there is one (dropped from the cache first, so that a newer file
    // shows), else the stock face of the gender and face id.
    eng::RefPtr<eng::Sprite> picture = social::headSprite(item.userId, item.female, item.faceId);
    const eng::Vec2 middle(kHeadSize / 2, kHeadSize / 2);
    // A picture without width is skipped, since the scale divides by that width; the head then
    // shows its frame and badge alone.
    if (picture && picture->getContentSize().width > 0) {
        picture->setScale(kHeadSize / picture->getContentSize().width);
        auto mask = eng::Sprite::createWithSpriteFrameName("game_user_head_zz.png");
        // The floor of 1 keeps the division valid if the mask reports no width. The frame and the
        // badge below use the same guard.
        if (mask) mask->setScale(kHeadSize / std::max(1.0f, mask->getContentSize().width));
        MyPixoUtils::addCliperSprite(head.get(), picture, mask, middle, eng::Vec2(0.5f, 0.5f), 0, -1);
    }
    // The frame and the badge are drawn for the lobby's larger heads: they are fitted to this one.
    if (auto frame = MyPixoUtils::addImageWithFrameName(head.get(), framePicture, middle, eng::Vec2(0.5f, 0.5f), 1, -1))
        frame->setScale(kHeadSize * kFrameOverHead / std::max(1.0f, frame->getContentSize().width));
    if (item.vipLv <= 0) return head;
    // Pictures are numbered from 0 while levels start at 1: level 1 takes lob_vip_v0.png, level 11
    // takes v10, and higher levels stay at v10.
    const int badge = std::min(item.vipLv - 1, kTopVipBadge);
    auto vip = MyPixoUtils::addImageWithFrameName(head.get(), printed("lob_vip_v%d.png", badge), kVipBadgeAt,
                                                  eng::Vec2(0, 0), 2, -1);
    if (vip) vip->setScale(kBadgeWidth / std::max(1.0f, vip->getContentSize().width));
    // The second badge is a child of the first and so shrinks with it. Its number rises by one for
    // two levels: badge 0 gives 11, badges 1 and 2 give 12, and badge 10 gives (11 >> 1) + 11 =
    // 16.
    if (vip && restrictedBadge && UserData::getInstance()->getisCheck())
        MyPixoUtils::addImageWithFrameName(vip.get(), printed("lob_vip_v%d.png", ((badge + 1) >> 1) + 11),
                                           eng::Vec2(0, 0), eng::Vec2(0, 0), 1, -1);
    return head;
}

namespace {

// "[room] name time": the room in its own colour, the rest in the own or the others' colour.
eng::RefPtr<eng::Node> titleOf(const ChatRowItem& item, bool own) {
    auto title = eng::Node::create();
    float x = 0, height = 0;
    // Puts one more label at the right end of the line and moves x past it, so the calls must come
    // in reading order.
    auto add = [&](const std::string& text, eng::Color3B color) {
        auto label = social::textLabel(text, kTitleSize, color);
        label->setAnchorPoint(eng::Vec2(0, 0));
        label->setPosition(eng::Vec2(x, 0));
        x += label->getContentSize().width;
        height = std::max(height, label->getContentSize().height);
        title->addChild(label);
    };
    if (!item.roomName.empty()) add("[" + item.roomName + "] ", kRoomColor);
    add(item.name + " " + item.time, own ? kOwnTitleColor : kOtherTitleColor);
    // The node gets the measured size of its labels. Own titles hang by their right corner, which
    // would land in the wrong place without the true width, and the bubble below is placed by this
    // height.
    title->setContentSize(eng::Size(x, height));
    return title;
}

} // namespace

void ChatPanel::initChatLayer() {
    auto top = eng::Node::create();
    auto handle = eng::Sprite::createWithSpriteFrameName("ttz_talk_bg_2.png");
    // Without the handle's picture a size of 60 × 444 stands in, so the panel still has a width to
    // be placed and slid by.
    const eng::Size handleSize = handle ? handle->getContentSize() : eng::Size(60, kBodySize.height);
    const eng::Size size(kBodySize.width + handleSize.width, handleSize.height);
    top->setContentSize(size);
    top->setAnchorPoint(eng::Vec2(0, 0.5f));
    // Leaves a strip of 34 on the screen. With a handle 60 wide the panel is 340 wide and starts
    // at x = −306. slideDistance() gives the same 306, so sliding out ends at x = 0; the two
    // formulas must change together.
    top->setPosition(eng::Vec2(-(size.width - kShownHandle), visible_.height / 2));
    addChild(top, 100, tagOf(Tag::Root));
    if (auto body = eng::Scale9Sprite::createWithSpriteFrameName("ttz_talk_bg_2a.png", kBodyInsets)) {
        body->setContentSize(kBodySize);
        body->setAnchorPoint(eng::Vec2(0, 1));
        body->setPosition(eng::Vec2(0, size.height));
        top->addChild(body, 100, tagOf(Tag::Body));
    }
    // The handle begins where the body ends, at x = 280, which makes it the part still in sight
    // when the panel is in.
    if (handle) {
        handle->setAnchorPoint(eng::Vec2(0, 1));
        handle->setPosition(eng::Vec2(kBodySize.width, size.height));
        top->addChild(handle, 100, tagOf(Tag::Handle));
        buildHandle(*handle);
    }
    if (auto frame = eng::Scale9Sprite::createWithSpriteFrameName("ttz_talk_bg_3.png", kListInsets)) {
        frame->setAnchorPoint(eng::Vec2(0, 1));
        frame->setPosition(eng::Vec2(kListAt.x, size.height - kListAt.y));
        top->addChild(frame, 101, tagOf(Tag::ListFrame));
    }
    // This first call makes the talk button. It has to precede showView(), which gives the button
    // its position and hides it in the phrase view.
    setTalkPicture(false);
    setLayerTitle();
    showView();
}

void ChatPanel::buildHandle(eng::Node& handle) {
    const eng::Size s = handle.getContentSize();
    // These nodes carry no picture; they exist as touch areas that hits() finds by tag.
    for (auto [tag, area] : {std::pair{Tag::ChatTab, kChatTabArea}, std::pair{Tag::PhraseTab, kPhraseTabArea}}) {
        auto touch = eng::Node::create();
        touch->setContentSize(area.size);
        touch->setPosition(area.origin);
        handle.addChild(touch, 0, tagOf(tag));
    }
    auto labels = eng::Node::create();
    labels->setContentSize(kTabLabels);
    labels->setAnchorPoint(eng::Vec2(1, 0));
    labels->setPosition(eng::Vec2(s.width - kTabLabelsRight, kTabLabelsY));
    handle.addChild(labels, 1, tagOf(Tag::TabLabels));
    const float middle = kTabLabels.width / 2;
    for (auto [labelTag, arrowTag, picture, down] :
         {std::tuple{Tag::ChatLabel, Tag::ChatArrow, "ttz_talk_txt_01.png", kChatLabelDown},
          std::tuple{Tag::PhraseLabel, Tag::PhraseArrow, look_.secondCaption, look_.secondCaptionDown}}) {
        // The distance is measured down from the top of the caption node, 214 high: the chat
        // caption is centred at y = 178 and, with the default look, the phrase caption at y = 88.
        auto label =
            MyPixoUtils::addImageWithFrameName(labels.get(), picture, eng::Vec2(middle, kTabLabels.height - down),
                                               eng::Vec2(0.5f, 0.5f), 0, tagOf(labelTag));
        // The arrow hangs by its top edge from the caption's lower edge. If the caption's picture
        // is missing, it hangs from the bottom of the caption node.
        const float below = label ? label->getPositionY() - label->getContentSize().height / 2 : 0;
        MyPixoUtils::addImageWithFrameName(labels.get(), "ttz_talk_j1.png", eng::Vec2(middle, below),
                                           eng::Vec2(0.5f, 1), 0, tagOf(arrowTag));
    }
}

void ChatPanel::setLayerTitle() {
    // The arrow's picture depends on whether the panel is out. A slide changes outFlag_ at its
    // start but comes back here at its end, so the arrow turns once the movement is over.
    const char* arrow = outFlag_ == Out ? "ttz_talk_j1.png" : "ttz_talk_j2.png";
    for (auto [tag, shown] :
         {std::pair{Tag::ChatArrow, curState_ == ChatView}, std::pair{Tag::PhraseArrow, curState_ == PhraseView}}) {
        // A part that is missing or is not a sprite is passed over, so a layout without arrows
        // still works.
        auto* picture = dynamic_cast<eng::Sprite*>(part(tag));
        if (!picture) continue;
        picture->setSpriteFrame(arrow);
        picture->setVisible(shown);
    }
    if (auto* handle = dynamic_cast<eng::Sprite*>(part(Tag::Handle)))
        handle->setSpriteFrame(curState_ == ChatView ? "ttz_talk_bg_2.png" : "ttz_talk_bg_1.png");
}

// The other list goes and the frame takes the view's height.
void ChatPanel::showView() {
    auto* frame = dynamic_cast<eng::Scale9Sprite*>(part(Tag::ListFrame));
    if (!frame) return;
    const bool chat = curState_ == ChatView;
    // The two views share one frame and one list at a time. The list being left is destroyed, and
    // coming back to its tab makes a new one.
    frame->removeChildByTag(tagOf(chat ? Tag::PhraseList : Tag::ChatList));
    frame->setContentSize(eng::Size(kListWidth, chat ? kChatListHeight : look_.secondListHeight));
    const eng::Size s = frame->getContentSize();
    // Hiding the button also turns off its touch area, because hits() ignores a hidden node. Its x
    // follows the middle of the list frame.
    if (eng::Node* talk = part(Tag::TalkButton)) {
        talk->setVisible(chat);
        talk->setPosition(eng::Vec2(frame->getPositionX() + s.width / 2, kTalkButtonY));
    }
    // The list sits inside the frame's border: the chat list is 284 × 324 in a frame of 294 × 334,
    // and the phrase list is 281 × 380 in the default frame of 294 × 400.
    if (chat)
        showList(*frame, Tag::ChatList, tagOf(Tag::ChatList), eng::Size(s.width - 10, s.height - 10), eng::Vec2(5, 5),
                 101);
    else
        showList(*frame, Tag::PhraseList, tagOf(Tag::PhraseList), eng::Size(s.width - 13, s.height - 20),
                 eng::Vec2(6, 10), 101);
}

// Reuses the list already under the tag, or makes it on first use, then reloads it. This panel is
// the data source and the delegate of both lists.
eng::TableView& ChatPanel::showList(eng::Node& parent, Tag which, int nodeTag, eng::Size size, eng::Vec2 at, int z) {
    auto* list = dynamic_cast<eng::TableView*>(parent.getChildByTag(nodeTag));
    if (!list) {
        auto made = eng::TableView::create(this, size);
        made->setDirection(eng::ScrollView::Direction::Vertical);
        made->setFillOrder(eng::TableView::FillOrder::TopDown);
        made->setTableDelegate(this);
        made->setPosition(at);
        // The list must be in the tree under its tag before it reloads, because isPhraseList()
        // tells the lists apart by looking the phrase list up there. Reloaded too early, a phrase
        // list would be given chat rows.
        parent.addChild(made, z, nodeTag);
        list = made.get();
    }
    const bool chat = which == Tag::ChatList;
    // The history is copied here, and both cell filling and row touches read that copy, so a row
    // number keeps its meaning until the next reload, whatever reaches the store meanwhile. The
    // icons of the former rows are dropped with it.
    if (chat) {
        rows_ = store_->getRoomChatItems();
        rowIcons_.assign(rows_.size(), nullptr);
    }
    list->reloadData();
    if (chat) list->setContentOffset(list->clampedOffset(list->maxContainerOffset()), false);
    return *list;
}

eng::Node& ChatPanel::addHeadAndTitle(eng::TableViewCell& cell, const ChatRowItem& item, float headX, float titleX) {
    const bool own = isOwn(item);
    // A cell that has no height yet is treated as a full chat row, 94 high, so its contents still
    // hang from the top.
    const float top = cell.getContentSize().height > 0 ? cell.getContentSize().height : kChatRow.height;
    const eng::Vec2 corner = own ? eng::Vec2(1, 1) : eng::Vec2(0, 1);
    auto head = chatHead(item, look_.restrictedBadge);
    head->setAnchorPoint(corner);
    head->setPosition(eng::Vec2(headX, top));
    cell.addChild(head);
    auto title = titleOf(item, own);
    title->setAnchorPoint(corner);
    title->setPosition(eng::Vec2(titleX, top));
    cell.addChild(title);
    // The cell holds the title as its child, so the reference stays good after the local pointer
    // is gone.
    return *title;
}

bool ChatPanel::isOwn(const ChatRowItem& item) const { return item.userId == myUserId(); }

// Makes the button on the first call and changes its picture on later ones, so it can be called
// whether or not the button exists.
void ChatPanel::setTalkPicture(bool pressed) {
    eng::Node* top = root();
    if (!top) return;
    const char* picture = pressed ? "ttz_talk_bt_1a.png" : "ttz_talk_bt_1.png";
    if (auto* button = dynamic_cast<eng::Sprite*>(part(Tag::TalkButton))) {
        button->setSpriteFrame(picture);
        return;
    }
    // The button stands on its bottom centre, the point that showView() places.
    if (auto button = eng::Sprite::createWithSpriteFrameName(picture)) {
        button->setAnchorPoint(eng::Vec2(0.5f, 0));
        top->addChild(button, 100, tagOf(Tag::TalkButton));
    }
}

// --- tabs and the slide ---

void ChatPanel::clickMenuBack(Tag tab) {
    // A slide must finish first: a request written now would replace the Sliding state while the
    // movement is still running.
    if (sliding()) return;
    tabPressed(tab);
    const int wanted = tab == Tag::ChatTab ? ChatView : PhraseView;
    // The tab of the current view works as a switch, sliding the panel out when it is in and in
    // when it is out.
    if (curState_ == wanted) {
        viewState_ = SlideAsked;
    } else {
        // The other tab changes the view at once. A panel that is out stays where it is; one that
        // is in also gets a slide from the last line of this method.
        curState_ = wanted;
        setLayerTitle();
        showView();
    }
    if (outFlag_ == In && !sliding()) viewState_ = SlideAsked;
}

void ChatPanel::refreshChatView() {
    // The panel must be idle, so a pending slide is not replaced by a reload. Nothing is lost when
    // the request is dropped: the list is read again when the chat view next finishes sliding out.
    if (curState_ == ChatView && outFlag_ == Out && viewState_ == Idle) viewState_ = ReloadAsked;
}

void ChatPanel::display() {
    // A request for a panel that is already out does nothing, so the table's button opens but does
    // not close.
    if (outFlag_ == In && !sliding()) viewState_ = SlideAsked;
}

float ChatPanel::slideDistance() const {
    eng::Node* top = root();
    return top ? top->getContentSize().width - kShownHandle : 0;
}

void ChatPanel::askSlideIn() {
    // May replace a pending reload. That is harmless, as the list is out of sight once in and is
    // read again after the next slide out.
    if (outFlag_ == Out && !sliding()) viewState_ = SlideAsked;
}

void ChatPanel::startSlide() {
    eng::Node* top = root();
    // Without a sliding node the request stays pending and is tried again on the next frame.
    if (!top) return;
    // Tabs, display() and reload requests are held off in this state, and slideEnded() is what
    // leaves it. Stopping the action before its callback would leave the panel deaf to them.
    viewState_ = Sliding;
    const float distance = slideDistance();
    const bool out = outFlag_ == In;
    // The flag names the destination from the first moment of the slide, so code that cares about
    // the movement has to ask sliding() as well.
    outFlag_ = out ? Out : In;
    // The body is shown before it moves into sight, while hiding it waits for slideEnded(), so it
    // is visible in both directions.
    if (out) setTucked(false);
    auto move = eng::MoveBy::create(kSlideSeconds, eng::Vec2(out ? distance : -distance, 0));
    top->runAction(
        eng::Sequence::create({eng::EaseSineInOut::create(move), eng::CallFunc::create([this] { slideEnded(); })}));
}

void ChatPanel::slideEnded() {
    if (outFlag_ == In) setTucked(true);
    setLayerTitle();
    // Messages may have come while the panel was in or moving, so a chat view that has just opened
    // is listed again on the next frame.
    viewState_ = curState_ == ChatView && outFlag_ == Out ? ReloadAsked : Idle;
}

void ChatPanel::setTucked(bool tucked) {
    for (Tag tag : {Tag::Body, Tag::ListFrame})
        if (eng::Node* node = part(tag)) node->setVisible(!tucked);
}

void ChatPanel::update(float) {
    // Slides and reloads are asked for by setting viewState_ and carried out here, one per frame.
    // Several requests in the same frame thus end in one action, and a list is not rebuilt from
    // inside its own touch callback.
    if (viewState_ == SlideAsked) {
        startSlide();
    } else if (viewState_ == ReloadAsked) {
        showView();
        viewState_ = Idle;
    }
    // The talk state reports a start or a stop as a change, and the card and its timer follow that
    // report, not the finger. The picture of the button is changed by the touch handlers instead.
    switch (talk_->frame()) {
    case PushToTalk::Change::Started:
        showRecording();
        schedule([this](float dt) { recodingTimer(dt); }, 1, kTimerKey);
        break;
    case PushToTalk::Change::Stopped:
        removeRecording();
        unschedule(kTimerKey);
        break;
    default:
        break;
    }
}

// --- touches ---

bool ChatPanel::hits(Tag tag, const eng::Touch& touch) const {
    eng::Node* node = part(tag);
    if (!node || !node->isVisible() || !node->getParent()) return false;
    // A bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the node's own.
    return node->getBoundingBox().contains(node->getParent()->convertToNodeSpace(touch.getLocation()));
}

bool ChatPanel::onTouchBegan(eng::Touch& touch) {
    // The tabs are tested before anything else because they have to work while the panel is in,
    // when the rest of this method does not apply.
    if (hits(Tag::ChatTab, touch)) {
        clickMenuBack(Tag::ChatTab);
        return true;
    }
    if (hits(Tag::PhraseTab, touch)) {
        clickMenuBack(Tag::PhraseTab);
        return true;
    }
    // A panel that is in or moving leaves other touches to whatever lies below it.
    if (outFlag_ == In || sliding()) return false;
    if (talk_->release()) setTalkPicture(false); // a second finger ends the recording
    // press() comes last in the condition because it acts: it is asked only when the chat view
    // shows and the finger is on the button. If it refuses, the touch is treated like any other.
    if (curState_ == ChatView && hits(Tag::TalkButton, touch) && talk_->press()) {
        setTalkPicture(true);
        return true;
    }
    eng::Node* top = root();
    // A touch beside the open panel closes it and is claimed, so it does not also act on the
    // table. One inside the panel is not claimed here.
    if (top && !top->getBoundingBox().contains(convertToNodeSpace(touch.getLocation()))) {
        askSlideIn();
        return true;
    }
    return false;
}

void ChatPanel::onTouchEnded(eng::Touch&) {
    // The touch itself is not examined; release() says whether a hold has ended, and the picture
    // changes back on that answer.
    if (talk_->release()) setTalkPicture(false);
}

void ChatPanel::appPause(CCProtocol*) {
    // Ends a held recording as lifting the finger does, without waiting for a touch end while the
    // app is paused.
    if (talk_->release()) setTalkPicture(false);
}

// --- the lists ---

std::size_t ChatPanel::numberOfCellsInTableView(eng::TableView& table) {
    // Rows of the chat list are counted in the copied history, not in the store, which may have
    // grown since the last reload.
    return isPhraseList(table) ? secondRows() : rows_.size();
}

eng::Size ChatPanel::cellSizeForTable(eng::TableView& table) {
    return isPhraseList(table) ? secondRowSize() : kChatRow;
}

eng::RefPtr<eng::TableViewCell> ChatPanel::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    eng::RefPtr<eng::TableViewCell> cell = table.dequeueOrCreateCell();
    if (isPhraseList(table)) {
        fillPhraseRow(*cell, static_cast<int>(index));
    } else if (index < rows_.size()) {
        // The icon list is brought to the length of the rows before it is written by index. An
        // entry is replaced when its row is filled again, so it refers to the icon in the cell
        // filled last.
        rowIcons_.resize(rows_.size());
        rowIcons_[index] = fillChatRow(*cell, rows_[index]);
    }
    return cell;
}

void ChatPanel::tableCellTouched(eng::TableView& table, eng::TableViewCell& cell) {
    if (isPhraseList(table)) return secondRowTouched(cell.getIndex());
    playRow(cell.getIndex());
}

std::string ChatPanel::phraseText(int number) const {
    // Without a source for the player's record the male texts are used. The number starts at 1 and
    // goes into the look's key pattern.
    const bool female = table_.myGameInfo && table_.myGameInfo().female;
    return textFor(printed(female ? look_.femalePhrases : look_.malePhrases, number));
}

void ChatPanel::fillPhraseRow(eng::TableViewCell& cell, int row) {
    const eng::Size area(kListWidth - kPhraseMargin, kPhraseRow.height);
    const eng::Vec2 middle(area.width / 2, area.height / 2);
    if (auto button = eng::Sprite::createWithSpriteFrameName("ttz_talk_bg_9.png")) {
        button->setPosition(middle);
        // The row is part of the tag, so row 0 is found under 200 and row 8 under 208.
        cell.addChild(button, 0, tagOf(Tag::PhraseButton) + row);
    }
    MyPixoUtils::addImageWithFrameName(&cell, "ttz_talk_bg_8.png", eng::Vec2(area.width / 2, 0), eng::Vec2(0.5f, 0), 1,
                                       -1);
    // Rows count from 0 and phrase texts from 1, so row 0 shows phrase 1.
    auto text = eng::Label::create(phraseText(row + 1), "Arial", kPhraseTextSize);
    text->setColor(eng::Color3B(255, 255, 255));
    // The room for the text is 294 − 20 − 10 = 264. A wider phrase is held to that width with its
    // height left open, so it wraps instead of running out of the row.
    if (text->getContentSize().width > area.width - kPhraseTextX)
        text->setDimensions(eng::Size(area.width - kPhraseTextX, 0));
    text->setAnchorPoint(eng::Vec2(0, 0.5f));
    text->setPosition(eng::Vec2(kPhraseTextX, area.height / 2));
    cell.addChild(text, 2);
}

eng::RefPtr<eng::Node> ChatPanel::fillChatRow(eng::TableViewCell& cell, const ChatRowItem& item) {
    const bool own = isOwn(item);
    const float top = kChatRow.height;
    eng::Node& title = addHeadAndTitle(cell, item, own ? kOwnHeadX : kOtherHeadX, own ? kOwnTitleX : kOtherTitleX);

    auto bubble = eng::Scale9Sprite::createWithSpriteFrameName(own ? "ttz_talk_bg_5.png" : "ttz_talk_bg_4.png",
                                                               own ? kOwnBubbleInsets : kOtherBubbleInsets);
    // Without the bubble's picture the row keeps its head and title, and null tells the caller
    // that there is no icon to animate.
    if (!bubble) return nullptr;
    bubble->setContentSize(kBubble);
    // The bubble starts right under the title, so a taller title pushes it down.
    const float bubbleTop = top - title.getContentSize().height;
    bubble->setAnchorPoint(own ? eng::Vec2(1, 1) : eng::Vec2(0, 1));
    // Own bubbles end at x = 278 − 48 − 8 = 222, and the others begin at 10 + 48 + 8 = 66.
    bubble->setPosition(
        eng::Vec2(own ? kOwnHeadX - kHeadSize - kHeadGap : kOtherHeadX + kHeadSize + kHeadGap, bubbleTop));
    cell.addChild(bubble);
    const bool voice = item.type == ChatRowItem::Voice;
    auto icon = eng::Sprite::createWithSpriteFrameName("ttz_talk_bg_6a.png");
    if (icon) {
        icon->setAnchorPoint(own ? eng::Vec2(1, 1) : eng::Vec2(0, 1));
        icon->setPosition(own ? kOwnIconAt : kOtherIconAt);
        icon->setFlippedX(own);
        // The icon is made for text rows as well but kept hidden; visibility and the returned
        // value both depend on the item being a voice message.
        icon->setVisible(voice);
        bubble->addChild(icon, 1, tagOf(Tag::VoiceIcon));
    }
    // This matters for other players' rows: their text starts at 14 + 10 = 24, or further right by
    // the icon's width for a voice message. Own text starts at x = 10 in both cases, since its
    // icon sits at the right edge.
    const float iconRight = icon && voice ? kOtherIconAt.x + icon->getContentSize().width : kOtherIconAt.x;
    const eng::Vec2 textAt = own ? kOwnTextAt : eng::Vec2(iconRight + kTextAfterIcon, kOtherIconAt.y);
    // An emoji shows its picture where the text would start. A text that carries an emoji tag (a hall line copied
    // from the loudspeaker) shows its words before the tag and then the picture; a tag naming no picture shows
    // nothing.
    const std::optional<int> emoji = knownEmoji(item.content);
    auto addFace = [&](eng::Vec2 at) {
        auto face = emoji ? eng::Sprite::createWithSpriteFrameName(emojiPicture(*emoji)) : nullptr;
        if (!face) return;
        const float height = face->getContentSize().height;
        // Tall pictures are reduced and small ones keep their size: one 80 high is drawn at half
        // scale, one 30 high as it is.
        if (height > kEmojiRowHeight) face->setScale(kEmojiRowHeight / height);
        face->setAnchorPoint(eng::Vec2(0, 1));
        face->setPosition(at);
        bubble->addChild(face, 2);
    };
    if (item.type == ChatRowItem::Emoji) {
        addFace(textAt);
        return nullptr;
    }
    // When there is no tag, find() gives npos and substr() takes the whole text. The lengths
    // compared below are then equal and no picture is added. With a tag at position 5, the words
    // are the first 5 bytes and the picture follows them.
    const std::string words = item.content.substr(0, item.content.find(kEmojiTag));
    auto text = social::textLabel(words, kBubbleTextSize, own ? kOwnTextColor : kOtherTextColor, kBubbleWrap);
    text->setAnchorPoint(eng::Vec2(0, 1));
    text->setPosition(textAt);
    bubble->addChild(text, 2);
    if (words.size() != item.content.size())
        addFace(textAt + eng::Vec2(text->getContentSize().width + kTextAfterIcon, 0));
    return voice ? icon : nullptr;
}

void ChatPanel::sendPhrase(int row) {
    // The room's settings and the player's record are asked for at each press, so the checks use
    // current values. A table that supplies no room settings is treated like one with chat closed.
    const std::optional<mjtable::RoomConfig> room = table_.roomConfig ? table_.roomConfig() : std::nullopt;
    const mjtable::LoginSuccess me = table_.myGameInfo ? table_.myGameInfo() : mjtable::LoginSuccess{};
    if (!room || !room->chatEnabled()) {
        ComToastText::getInstance()->display(textFor("chat_not_open"), kToastSize);
    } else if (me.gold < room->chatMinGold() ||
               static_cast<std::uint32_t>(me.gems) < static_cast<std::uint32_t>(room->chatMinGems())) {
        ComToastText::getInstance()->display(printed(textFor("chat_gold_lack_tips").c_str(), room->chatMinGold()),
                                             kToastSize);
    } else if (table_.sendQuickChat) {
        // Quick chats are numbered from 51 on the wire: row 0 sends 51 and row 8, the last, sends
        // 59.
        table_.sendQuickChat(row + kFirstPhraseIndex);
    }
    // The panel slides in after a refusal too, not just after a phrase was sent.
    askSlideIn();
}

void ChatPanel::playRow(std::size_t row) {
    // The row is checked against the listed copy, so a number from outside the list does nothing.
    if (row >= rows_.size()) return;
    const ChatRowItem& item = rows_[row];
    // The icon is animated before the address is looked at, so a voice row reacts to the touch
    // even if it has no clip to fetch.
    if (row < rowIcons_.size() && rowIcons_[row])
        if (auto playing = AnimatePacker::getInstance()->getAnimate(kPlayingAnimation))
            rowIcons_[row]->runAction(playing);
    // This stands before the address test so that, with this look, touching a plain text row
    // silences a running clip.
    if (look_.everyRowStopsPlay)
        if (VoiceKit::VKToolManager* tools = voiceTools()) tools->stopPlay();
    if (item.url.empty()) return;
    playClip(item.path, item.url, pathIdOf(item.timeStamp));
}

void ChatPanel::playClip(const std::string& path, const std::string& url, std::uint64_t pathId) {
    VoiceKit::VKToolManager* tools = voiceTools();
    if (!tools) return;
    // The clip before is stopped first, so two do not play over each other.
    tools->stopPlay();
    VoiceKit::ClipPtr clip(new VoiceKit::_VKFilePath(path, url));
    clip->setPathId(pathId);
    // The talk state is told before playback begins, and with ducking the clip's id is noted then
    // too. A finish notice can therefore be matched however soon it comes.
    talk_->playing();
    if (look_.talk.duckOwnPlayback) curPathId_ = pathId;
    tools->playRecord(clip);
}

// --- recording ---

void ChatPanel::showRecording() {
    eng::Node* top = root();
    if (!top) return;
    // A card left from an earlier recording is removed, so that one card at most carries this tag
    // and the seconds are written to the right label.
    top->removeChildByTag(tagOf(Tag::Recording));
    auto ground = eng::Sprite::createWithSpriteFrameName("ttz_talk_yy_1.png");
    if (!ground) return;
    const eng::Size s = ground->getContentSize();
    ground->setPosition(eng::Vec2(top->getContentSize().width / 2, top->getContentSize().height / 2));
    top->addChild(ground, 1000, tagOf(Tag::Recording));
    MyPixoUtils::addImageWithFrameName(ground.get(), "ttz_talk_yy_2.png", kRecordingMicAt, eng::Vec2(0, 0), 0,
                                       tagOf(Tag::RecordingMic));
    // The level picture needs both its animation and its first frame. Without them the card
    // appears with the microphone and the seconds alone.
    if (auto level = AnimatePacker::getInstance()->getAnimate(kRecordingAnimation)) {
        auto sprite = eng::Sprite::createWithSpriteFrameName("mic_recoding_01.png");
        if (sprite) {
            sprite->setAnchorPoint(eng::Vec2(0, 0));
            sprite->setPosition(kRecordingLevelAt);
            sprite->runAction(eng::RepeatForever::create(level));
            ground->addChild(sprite, 0, tagOf(Tag::RecordingLevel));
        }
    }
    auto seconds = eng::Label::create("0''", "Arial", kRecordingSecondsSize);
    seconds->setColor(kRecordingSecondsColor);
    seconds->setAnchorPoint(eng::Vec2(0.5f, 0));
    seconds->setPosition(eng::Vec2(s.width / 2, kRecordingSecondsY));
    ground->addChild(seconds, 1, tagOf(Tag::RecordingSeconds));
}

// A missing card is no error. That is needed because the timer may have taken the card away before
// the stop is reported.
void ChatPanel::removeRecording() {
    if (eng::Node* card = part(Tag::Recording)) card->removeFromParent();
}

void ChatPanel::recodingTimer(float) {
    // second() is called before the label is written, so the label shows the count after this
    // tick. The first tick comes a second after the start and replaces the 0 the card began with.
    const PushToTalk::Change change = talk_->second();
    // The label is looked up on each tick because the card can be gone while the timer still runs.
    if (auto* seconds = dynamic_cast<eng::Label*>(part(Tag::RecordingSeconds)))
        seconds->setText(printed("%d''", talk_->seconds()));
    if (change == PushToTalk::Change::IndicatorGone) removeRecording();
    // The limit can be reached with the finger still down, so the button is let up here and not
    // left to the touch end.
    if (change == PushToTalk::Change::LimitReached) setTalkPicture(false);
}

void ChatPanel::onStopRecordListern(VoiceKit::RecordStopNotify* notify) {
    // The talk state decides by duration whether the clip counts; a refused one is neither listed
    // nor sent for recognition.
    if (!notify || !notify->clip || !talk_->accepts(notify->duration)) return;
    const VoiceKit::ClipPtr& clip = notify->clip;
    const OwnSeat seat = table_.ownSeat ? table_.ownSeat() : OwnSeat{};
    OwnVoiceItem item;
    item.userId = myUserId();
    item.chair = table_.myChair ? table_.myChair() : -1;
    item.faceId = seat.faceId;
    item.female = seat.female;
    item.vipLv = seat.vipLv;
    item.name = seat.nickname;
    item.content = kRecognising;
    // The clip's path id is the item's key: the recognition answer brings the same id, by which
    // the store finds this item and replaces its placeholder text.
    item.timeStamp = std::to_string(clip->getPathId());
    item.url = clip->getUrlPath();
    item.path = clip->getLocalPath();
    store_->setVKMsgLayer(item);
    if (look_.slideInAfterClip)
        askSlideIn();
    else
        refreshChatView();
    // Recognition is asked for after the item is filed, so even an immediate answer finds an item
    // to update.
    if (VoiceKit::VKToolManager* tools = voiceTools()) tools->speechVoice(clip);
}

void ChatPanel::onFinishSpeechListern(VoiceKit::SpeechStopRespond* respond) {
    if (!respond || !respond->clip) return;
    const std::string text = spokenWords(respond->text);
    const std::string pathId = std::to_string(respond->clip->getPathId());
    // The sender hears the clip from the local file, hence the empty address.
    playClip(respond->clip->getLocalPath(), "", respond->clip->getPathId());
    // A clip with no address or id could not be played by anyone: it stays listed here and is not sent.
    std::optional<std::string> voiceText = joinVoiceText(respond->url, text, pathId, look_.voiceTextField);
    // The history is updated whether or not the message can go. An unsendable clip shows its
    // words, or the unsent notice where the look asks for it.
    store_->freshRoomChatData(pathId, respond->url, voiceText || !look_.markUnsentVoice ? text : kVoiceUnsent);
    if (voiceText && table_.sendVoiceText) table_.sendVoiceText(*voiceText);
    // The raw answer is tested here, not the text prepared from it, so an answer of nothing but
    // blanks does not go out as a loudspeaker line.
    const bool heard = respond->text.find_first_not_of(" \t\r\n") != std::string::npos;
    if (voiceText && heard && table_.sendSpeaker) table_.sendSpeaker(text);
    if (curState_ == ChatView && outFlag_ == Out && !sliding()) viewState_ = ReloadAsked;
}

void ChatPanel::onFinishPlayListern(VoiceKit::StartPlayVoiceRespond* respond) {
    if (!look_.talk.duckOwnPlayback || !respond || !respond->clip) return;
    // The id is compared because starting a clip stops the one before. If clip A gives way to B, a
    // late notice for A does not match and the sound stays lowered for B.
    if (respond->clip->getPathId() == curPathId_) talk_->playEnded();
}

void ChatPanel::onUpLoadFileListern(VoiceKit::UpLoadFileRespond*) {}
void ChatPanel::onDownLoadFileListern(VoiceKit::DownLoadFileRespond*) {}
void ChatPanel::onRecordVoiceListern(VoiceKit::RecordVoiceNotify*) {}

// --- the voice kit's listeners ---

void ChatPanel::addVoiceListern() {
    // Without a voice kit there is nothing to register with, and the panel still works as a text
    // and phrase panel.
    VoiceKit::VKToolManager* tools = voiceTools();
    if (!tools) return;
    tools->addStopRecordListern(this); // each add removes the listener first
    tools->addFinishSpeechListern(this);
    tools->addFinishPlayListern(this);
    tools->addUpLoadFileListern(this);
    tools->addDownLoadFileListern(this);
    tools->addRecordVoiceListern(this);
}

// Mirrors addVoiceListern() entry for entry. The kit was given this object's address, so a
// listener added there needs its removal here.
void ChatPanel::delVoiceListern() {
    VoiceKit::VKToolManager* tools = voiceTools();
    if (!tools) return;
    tools->delStopRecordListern(this);
    tools->delFinishSpeechListern(this);
    tools->delFinishPlayListern(this);
    tools->delUpLoadFileListern(this);
    tools->delDownLoadFileListern(this);
    tools->delRecordVoiceListern(this);
}

void ChatPanel::onEnter() {
    eng::Layer::onEnter();
    addVoiceListern();
}

void ChatPanel::onExit() {
    if (look_.endTalkOnExit) {
        if (talk_->release()) {
            // Frame updates may not come after leaving, so the pending change is taken by hand and
            // the card and button are reset here, as update() and the touch end would have done.
            talk_->frame();
            removeRecording();
            setTalkPicture(false);
        }
        // Done even when no recording was held, since playing a clip can also have lowered the
        // sound.
        talk_->restore();
    }
    // Stops the seconds even with a look that leaves the talk state alone on exit.
    unschedule(kTimerKey);
    delVoiceListern();
    eng::Layer::onExit();
}

void ChatPanel::clear() {
    unscheduleAllCallbacks();
    // With the frame update gone, slides and reloads asked for later are recorded but not carried
    // out.
    unscheduleUpdate();
    delVoiceListern();
}

} // namespace hall::chat
