// The Sichuan chat panel's layout: its body and tabs, the two lists and the hint, the talk button and the recording
// card, and its rows.
#include "chat/panel/XLCHChatLayer.h"

#include "social/SocialArt.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/text/Label.h>

namespace hall::chat {

namespace {

using XTag = XLCHChatLayer::XTag;

int tagOf(XTag tag) { return static_cast<int>(tag); }

const eng::Rect kBodyInsets{12, 12, 26, 19};
constexpr eng::Vec2 kLightAt{48, 443};
// The two tab areas are stacked without a gap: the phrase tab runs from y 6 to 6 + 219 = 225,
// where the chat tab begins.
constexpr eng::Rect kChatTabArea{0, 225, 50, 219};
constexpr eng::Rect kPhraseTabArea{0, 6, 50, 219};
constexpr eng::Vec2 kDividerAt{192, 99}, kTalkAt{192, 52}, kHintAt{192, 272};
constexpr eng::Size kChatListSize{280, 338}, kPhraseListSize{260, 432};
// The chat list starts at y 100, just above the divider at 99, and leaves the space below for the
// talk button. The phrase list starts at 10 and takes that space too, since divider and button are
// hidden in its view.
constexpr eng::Vec2 kChatListAt{50, 100}, kPhraseListAt{58, 10};
constexpr float kHintSize = 16;
constexpr eng::Color3B kHintColor{14, 61, 61};

const eng::Rect kRecordingInsets{12, 12, 20, 20};
constexpr eng::Size kRecordingSize{146, 146};
constexpr eng::Vec2 kRecordingAt{118, 114}, kRecordingMicAt{46, 62}, kRecordingLevelAt{88, 62};
// 73 is half the card's width of 146, which centres the seconds together with their 0.5 anchor.
constexpr eng::Vec2 kRecordingSecondsAt{73, 13};
constexpr float kRecordingSecondsSize = 40;
constexpr eng::Color3B kRecordingSecondsColor{203, 254, 254};

// Own rows are laid out from the right and others' from the left. kOwnBubbleX is the bubble's
// right edge and kOtherBubbleX its left edge, as fillChatRow sets the anchors.
constexpr float kOwnHeadX = 274, kOwnTitleX = 204, kOwnBubbleX = 214;
constexpr float kOtherHeadX = 6, kOtherTitleX = 76, kOtherBubbleX = 66, kBubbleTop = 72;
const eng::Rect kOwnBubbleInsets{8, 22, 24, 10}, kOtherBubbleInsets{22, 16, 24, 10};
constexpr float kBubbleTextSize = 16, kBubbleMargin = 16, kVoiceMargin = 22, kBubbleTail = 8, kIconInset = 14;
constexpr eng::Color3B kOwnTextColor{37, 37, 37}, kOtherTextColor{0, 36, 19};

constexpr float kPhraseTextX = 2, kPhraseWrap = 256, kPhraseTextSize = 18;
constexpr eng::Color3B kPhraseColor{221, 244, 244};

} // namespace

// Finds a part by tag among the body's direct children. The seconds label is the exception, as it
// sits inside the recording card, so it is null whenever the card is not up. A null body makes
// each lookup null.
eng::Node* XLCHChatLayer::own(XTag tag) const {
    eng::Node* body = root();
    if (!body) return nullptr;
    if (tag == XTag::Body) return body;
    if (tag == XTag::RecordingSeconds) {
        eng::Node* card = body->getChildByTag(tagOf(XTag::Recording));
        return card ? card->getChildByTag(tagOf(tag)) : nullptr;
    }
    return body->getChildByTag(tagOf(tag));
}

// Translates the shared panel's tags to this layout's own. Root, Body and ListFrame are one node
// here, so a change made to one of them changes all three. A tag this layout has no part for gives
// null.
eng::Node* XLCHChatLayer::part(Tag tag) const {
    switch (tag) {
    case Tag::Root:
    case Tag::Body:
    case Tag::ListFrame:
        return own(XTag::Body);
    case Tag::ChatTab:
        return own(XTag::ChatTab);
    case Tag::PhraseTab:
        return own(XTag::PhraseTab);
    case Tag::TalkButton:
        return own(XTag::TalkButton);
    case Tag::ChatList:
        return own(XTag::ChatList);
    case Tag::PhraseList:
        return own(XTag::PhraseList);
    case Tag::Recording:
        return own(XTag::Recording);
    case Tag::RecordingSeconds:
        return own(XTag::RecordingSeconds);
    default:
        return nullptr;
    }
}

eng::Size XLCHChatLayer::cellSizeForTable(eng::TableView& table) { return isPhraseList(table) ? kPhraseRow : kChatRow; }

void XLCHChatLayer::initChatLayer() {
    auto body = eng::Scale9Sprite::createWithSpriteFrameName("xlch_chat_bg.png", kBodyInsets);
    // Without the background picture nothing is built, and the methods that look parts up must
    // cope with null.
    if (!body) return;
    body->setContentSize(kBodySize);
    body->setAnchorPoint(eng::Vec2(0, 0.5f));
    // The anchor is the left edge, so x at minus the width puts the whole body just left of the
    // layer's origin: the panel starts slid out, centred in height.
    body->setPosition(eng::Vec2(-kBodySize.width, visibleSize().height / 2));
    addChild(body, 0, tagOf(XTag::Body));
    MyPixoUtils::addImageWithFrameName(body.get(), "xlch_chat_bg_light.png", kLightAt, eng::Vec2(0, 1), 1, -1);
    // The tab areas are nodes without a picture. The pictures have tags of their own, so
    // setLayerTitle can swap a frame and leave the area alone.
    for (auto [tag, area] : {std::pair{XTag::ChatTab, kChatTabArea}, std::pair{XTag::PhraseTab, kPhraseTabArea}}) {
        auto touch = eng::Node::create();
        touch->setContentSize(area.size);
        touch->setPosition(area.origin);
        body->addChild(touch, 1, tagOf(tag));
    }
    MyPixoUtils::addImageWithFrameName(body.get(), "xlch_chat_bt_11.png", kChatTabArea.origin, eng::Vec2(0, 0), 1,
                                       tagOf(XTag::ChatTabPicture));
    MyPixoUtils::addImageWithFrameName(body.get(), "xlch_chat_bt_20.png", kPhraseTabArea.origin, eng::Vec2(0, 0), 1,
                                       tagOf(XTag::PhraseTabPicture));
    MyPixoUtils::addImageWithFrameName(body.get(), "xlch_chat_line.png", kDividerAt, eng::Vec2(0.5f, 0.5f), 1,
                                       tagOf(XTag::Divider));
    MyPixoUtils::addImageWithFrameName(body.get(), "xlch_chat_bt_press.png", kTalkAt, eng::Vec2(0.5f, 0.5f), 1,
                                       tagOf(XTag::TalkButton));
    auto hint = eng::Label::create(kEmptyHint, "Arial", kHintSize);
    hint->setColor(kHintColor);
    hint->setPosition(kHintAt);
    body->addChild(hint, 9, tagOf(XTag::EmptyHint));
    // Runs after the parts are added, because it finds them by tag and silently skips those it
    // does not find.
    setLayerTitle();
    showView();
}

// In the frame names the first digit is the tab and the second is 1 for the open one: the chat
// view shows 11 and 20, the phrase view 10 and 21. Divider and talk button belong to the chat view
// only.
void XLCHChatLayer::setLayerTitle() {
    const bool chat = getCurState() == ChatView;
    if (auto* picture = dynamic_cast<eng::Sprite*>(own(XTag::ChatTabPicture)))
        picture->setSpriteFrame(chat ? "xlch_chat_bt_11.png" : "xlch_chat_bt_10.png");
    if (auto* picture = dynamic_cast<eng::Sprite*>(own(XTag::PhraseTabPicture)))
        picture->setSpriteFrame(chat ? "xlch_chat_bt_20.png" : "xlch_chat_bt_21.png");
    for (XTag tag : {XTag::Divider, XTag::TalkButton})
        if (eng::Node* node = own(tag)) node->setVisible(chat);
}

void XLCHChatLayer::showView() {
    eng::Node* body = root();
    if (!body) return;
    const bool chat = getCurState() == ChatView;
    // The other view's list is taken away first, so the two lists, which cover much the same area,
    // are not up together.
    body->removeChildByTag(tagOf(chat ? XTag::PhraseList : XTag::ChatList));
    if (chat) {
        eng::TableView& list = showList(*body, Tag::ChatList, tagOf(XTag::ChatList), kChatListSize, kChatListAt, 2);
        list.setAnchorPoint(eng::Vec2(0, 0));
    } else {
        showList(*body, Tag::PhraseList, tagOf(XTag::PhraseList), kPhraseListSize, kPhraseListAt, 2);
    }
    // The hint shows only in the chat view and only while no rows are listed, so this has to run
    // again when the first message arrives.
    if (eng::Node* hint = own(XTag::EmptyHint)) hint->setVisible(chat && listedRows().empty());
    setLayerTitle();
}

void XLCHChatLayer::setTalkPicture(bool pressed) {
    if (auto* button = dynamic_cast<eng::Sprite*>(own(XTag::TalkButton)))
        button->setSpriteFrame(pressed ? "xlch_chat_bt_press_1.png" : "xlch_chat_bt_press.png");
}

void XLCHChatLayer::showRecording() {
    eng::Node* body = root();
    if (!body) return;
    // An earlier card goes first; otherwise two would share the tag and a lookup could find the
    // old one's seconds.
    body->removeChildByTag(tagOf(XTag::Recording));
    auto card = eng::Scale9Sprite::createWithSpriteFrameName("xlch_chat_rec_bg.png", kRecordingInsets);
    if (!card) return;
    card->setContentSize(kRecordingSize);
    card->setAnchorPoint(eng::Vec2(0, 0));
    card->setPosition(kRecordingAt);
    body->addChild(card, 3, tagOf(XTag::Recording));
    MyPixoUtils::addImageWithFrameName(card.get(), "xlch_chat_rec.png", kRecordingMicAt, eng::Vec2(0.5f, 0), 0, -1);
    if (auto level = MyPixoUtils::addImageWithFrameName(card.get(), "xlch_chat_rec_1.png", kRecordingLevelAt,
                                                        eng::Vec2(0, 0), 0, -1))
        if (auto animation = AnimatePacker::getInstance()->getAnimate("mic_recoding"))
            level->runAction(eng::RepeatForever::create(animation));
    auto seconds = eng::Label::create("0''", "Arial", kRecordingSecondsSize);
    seconds->setColor(kRecordingSecondsColor);
    seconds->setAnchorPoint(eng::Vec2(0.5f, 0));
    seconds->setPosition(kRecordingSecondsAt);
    card->addChild(seconds, 1, tagOf(XTag::RecordingSeconds));
}

// Chooses the bubble from the text's unwrapped width. A width of 20 counts as 45, 100 stays 100,
// both 40 high; 200 is cut to 160, wrapped, in a bubble 60 high.
XLCHChatLayer::BubbleFit XLCHChatLayer::fitBubble(float width) {
    if (width < 30) return {45, 40, false};
    if (width <= 160) return {width, 40, false};
    return {160, 60, true};
}

// Returns the voice icon of a voice row and null for other rows, so null is an ordinary result.
// Head and title are added before the bubble, and they stay even if its picture is missing.
eng::RefPtr<eng::Node> XLCHChatLayer::fillChatRow(eng::TableViewCell& cell, const ChatRowItem& item) {
    const bool mine = isOwn(item);
    addHeadAndTitle(cell, item, mine ? kOwnHeadX : kOtherHeadX, mine ? kOwnTitleX : kOtherTitleX);

    auto text = social::textLabel(item.content, kBubbleTextSize, mine ? kOwnTextColor : kOtherTextColor);
    const BubbleFit fit = fitBubble(text->getContentSize().width);
    // Must follow fitBubble, which needs the width of the text on one line.
    if (fit.wraps) text->setDimensions(eng::Size(fit.counted, 0));
    const bool voice = item.type == ChatRowItem::Voice;
    const float margin = kBubbleMargin + (voice ? kVoiceMargin : 0);
    // A voice text 100 wide has a margin of 16 + 22 = 38, giving a bubble of 38 + 100 + 8 = 146.
    // The other player's text then runs from 38 to 138, and mine from 8 to 108, with the icon in
    // the wide margin.
    const eng::Size size(margin + fit.counted + kBubbleTail, fit.height);
    auto bubble = eng::Scale9Sprite::createWithSpriteFrameName(mine ? "xlch_chat_box_1.png" : "xlch_chat_box_0.png",
                                                               mine ? kOwnBubbleInsets : kOtherBubbleInsets);
    if (!bubble) return nullptr;
    bubble->setContentSize(size);
    // Anchored at the top, a taller bubble grows downwards from kBubbleTop; mine widens to the
    // left and the others' to the right.
    bubble->setAnchorPoint(mine ? eng::Vec2(1, 1) : eng::Vec2(0, 1));
    bubble->setPosition(eng::Vec2(mine ? kOwnBubbleX : kOtherBubbleX, kBubbleTop));
    cell.addChild(bubble);
    text->setAnchorPoint(mine ? eng::Vec2(1, 0.5f) : eng::Vec2(0, 0.5f));
    text->setPosition(eng::Vec2(mine ? size.width - margin : margin, size.height / 2));
    bubble->addChild(text, 2);
    if (!voice) return nullptr;
    auto icon = eng::Sprite::createWithSpriteFrameName("xlch_chat_voice_03.png");
    if (!icon) return nullptr;
    // The one picture serves both sides: mine is mirrored and sits at the right end.
    icon->setFlippedX(mine);
    icon->setAnchorPoint(mine ? eng::Vec2(1, 0.5f) : eng::Vec2(0, 0.5f));
    icon->setPosition(eng::Vec2(mine ? size.width - kIconInset : kIconInset, size.height / 2));
    bubble->addChild(icon, mine ? 100 : 1, tagOf(XTag::VoiceIcon));
    return icon;
}

void XLCHChatLayer::tableCellHighlight(eng::TableView& table, eng::TableViewCell& cell) {
    // Only phrase rows are given a pressed picture, in fillPhraseRow; chat rows do not react to
    // the touch.
    if (!isPhraseList(table)) return;
    if (eng::Node* pressed = cell.getChildByTag(tagOf(XTag::PhrasePressed))) pressed->setVisible(true);
}

void XLCHChatLayer::tableCellUnhighlight(eng::TableView& table, eng::TableViewCell& cell) {
    if (!isPhraseList(table)) return;
    if (eng::Node* pressed = cell.getChildByTag(tagOf(XTag::PhrasePressed))) pressed->setVisible(false);
}

void XLCHChatLayer::fillPhraseRow(eng::TableViewCell& cell, int row) {
    // The pressed picture is made hidden with the row and only shown or hidden by the highlight
    // calls. At order 100 it lies under the text, which is at 101.
    if (auto pressed = MyPixoUtils::addImageWithFrameName(&cell, "ttz_talk_bg_9.png",
                                                          eng::Vec2(kPhraseRow.width / 2, kPhraseRow.height / 2),
                                                          eng::Vec2(0.5f, 0.5f), 100, tagOf(XTag::PhrasePressed)))
        pressed->setVisible(false);
    MyPixoUtils::addImageWithFrameName(&cell, "xlch_chat_line.png", eng::Vec2(kPhraseRow.width / 2, 0),
                                       eng::Vec2(0.5f, 0), 100, -1);
    // Rows count from 0 and phrases from 1, so row 0 shows phrase 1.
    auto text = eng::Label::create(phraseText(row + 1), "Arial", kPhraseTextSize);
    text->setColor(kPhraseColor);
    // Only a text wider than 256 is given a fixed width to wrap in; a shorter one keeps its own.
    // Starting at x 2, a wrapped text ends at 258, inside the list's 260.
    if (text->getContentSize().width > kPhraseWrap) text->setDimensions(eng::Size(kPhraseWrap, 0));
    text->setAnchorPoint(eng::Vec2(0, 0.5f));
    text->setPosition(eng::Vec2(kPhraseTextX, kPhraseRow.height / 2));
    cell.addChild(text, 101);
}

} // namespace hall::chat
