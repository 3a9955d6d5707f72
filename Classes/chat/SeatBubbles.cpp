// The seat bubbles of the mahjong tables: their frames, texts, emoji, spoken phrases and clips, and their times.
#include "chat/SeatBubbles.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Label.h>

#include "chat/ChatText.h"
#include "chat/QuickChat.h"
#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::chat {

namespace {

// Builds the bubble nodes for two families of tables. Each build() turns the sender's chair into a
// view, makes the node with its own hold and fade actions, starts any sound, and returns the node
// with its seconds to the holder. The holder's timer and the node's fade run separately, so the
// returned seconds and the action times have to be changed together. A null node is a normal
// result: sounds may still have started, and the holder then waits for emptySeconds().
const char* const kFont = "Arial";

// The two-player frames: my seat's grows up and right from its foot, the others' down and left from their top.
struct TextFrame {
    const char* picture;
    eng::Rect capInsets;
    eng::Vec2 labelAt;
    eng::Vec2 anchor;
    float rise; // from the head's centre
};
// Anchored at its bottom left corner, 20 above the head's centre; the other frame hangs by its top
// right corner, 20 below it.
constexpr TextFrame kMyFrame{"game_talk_bg3a.png", {39, 8, 4, 22}, {8, 20}, {0, 0}, 20};
constexpr TextFrame kOtherFrame{"game_talk_bg3b.png", {12, 20, 4, 22}, {8, 8}, {1, 1}, -20};
constexpr float kFrameMargin = 16;
constexpr float kFrameHeightMargin = 28;

struct EmojiStep {
    float seconds;
    float rise;
};
// The moves are relative and add up: -15 + 25 - 8 leaves the face 2 above where it began, after
// 0.95 seconds.
constexpr EmojiStep kEmojiBounce[] = {{0.35f, -15}, {0.35f, 25}, {0.25f, -8}};

// The Sichuan boxes, by view: the frame, its insets and height, how much wider than the text it is, where it
// stands (x from the left or, right-anchored, from the right edge; y from half the visible height) and the label.
struct SichuanBox {
    const char* picture;
    eng::Rect capInsets;
    float height;
    float extra; // the frame is m + extra + w wide
    eng::Vec2 anchor;
    float x;
    bool fromRight;
    float y;
    float labelX;
    float labelY;
};
// Indexed by view; the last row also serves every view above 3.
constexpr SichuanBox kSichuanBoxes[] = {
    {"xlch_chat_pop_0.png", {38, 0, 16, 44}, 44, 16, {0, 0}, 5, false, -82, 8, 27},
    {"xlch_chat_pop_0.png", {13, 0, 10, 44}, 44, 18, {1, 0}, 5, true, 105, 8, 27},
    {"xlch_chat_pop_1.png", {22, 0, 20, 37}, 37, 26, {0, 0.5f}, 246, false, 190, 18, 18.5f},
    {"xlch_chat_pop_0.png", {38, 0, 16, 44}, 44, 16, {0, 0}, 5, false, 108, 8, 27},
};
const char* const kSichuanVoiceIcon = "xlch_chat_voice_03.png";
const char* const kPlayingAnimation = "mic_playing";

eng::Size visibleSize() { return eng::Director::instance().getVisibleSize(); }

} // namespace

// --- the two-player and tournament bubbles ---

eng::RefPtr<MJChatAction> MJChatAction::create(const ChatItem& item, int view, std::optional<eng::Vec2> head) {
    // Comes before the head check, so a phrase is heard even when its sender has no seat to draw
    // at. Typed text carries index 0 and stays silent.
    if (item.type == ChatKind::Text) {
        if (const std::optional<int> phrase = phraseNumber(item.chatIndex))
            Audio::getInstance()->playGameChatEffect(item.gender, *phrase);
    }
    if (!head) return nullptr;
    eng::RefPtr<MJChatAction> bubble = eng::make<MJChatAction>();
    if (!bubble) return nullptr;
    const bool built = item.type == ChatKind::Emoji ? bubble->buildEmoji(item.content, *head)
                       : item.type == ChatKind::Text || item.type == ChatKind::Voice
                           ? bubble->buildText(item.content, view, *head)
                           : false;
    // A failed build yields null and not a half-filled node, which would otherwise be held on
    // screen as a bubble.
    return built ? bubble : nullptr;
}

bool MJChatAction::buildText(const std::string& content, int view, eng::Vec2 head) {
    const TextFrame& look = view == 0 ? kMyFrame : kOtherFrame;
    eng::RefPtr<eng::Label> label = eng::Label::create(content, kFont, kFontSize);
    if (!label) return false;
    // The label is measured unwrapped first. A long one gets a fixed width with height 0, which
    // leaves the height to the text, so the size must be read again below.
    if (label->getContentSize().width > kWrapAbove) label->setDimensions({kWrapWidth, 0});
    const eng::Size text = label->getContentSize();
    // The margin is added from kLeastWidth upwards; a narrower text gets exactly kLeastWidth.
    const float width = text.width < kLeastWidth ? kLeastWidth : text.width + kFrameMargin;
    eng::RefPtr<eng::Scale9Sprite> frame = eng::Scale9Sprite::createWithSpriteFrameName(look.picture, look.capInsets);
    if (!frame) return false;
    frame->setContentSize({width, text.height + kFrameHeightMargin});
    frame->setAnchorPoint(look.anchor);
    // Lets the label fade along with the frame, as the fade below runs on the frame alone.
    frame->setCascadeOpacityEnabled(true);
    label->setAnchorPoint({0, 0});
    label->setPosition(look.labelAt);
    frame->addChild(label.get());
    frame->setPosition(head + eng::Vec2(0, look.rise));
    addChild(frame.get());
    frame->runAction(eng::Sequence::create(eng::DelayTime::create(kTextHold), eng::FadeOut::create(kTextFade)));
    // Must equal the length of the sequence above: a smaller value would have the holder remove
    // the bubble before its fade is done.
    seconds_ = kTextHold + kTextFade;
    return true;
}

bool MJChatAction::buildEmoji(const std::string& content, eng::Vec2 head) {
    // The content may come from a peer, so a text without a known tag draws nothing.
    const std::optional<int> emoji = knownEmoji(content);
    if (!emoji) return false;
    eng::RefPtr<eng::Sprite> face = eng::Sprite::createWithSpriteFrameName(emojiPicture(*emoji));
    if (!face) return false;
    face->setPosition(head);
    addChild(face.get());
    seconds_ = bounceEmoji(*face, kEmojiHold, kEmojiFade);
    return true;
}

float bounceSeconds(float hold, float fade) {
    float seconds = hold + fade;
    for (const EmojiStep& step : kEmojiBounce) seconds += step.seconds;
    return seconds;
}

float bounceEmoji(eng::Node& face, float hold, float fade) {
    // The order is bounce, hold, fade. A step added here and not to kEmojiBounce would be missing
    // from bounceSeconds(), and the bubble would be taken down early.
    std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps;
    for (const EmojiStep& step : kEmojiBounce) steps.emplace_back(eng::MoveBy::create(step.seconds, {0, step.rise}));
    steps.emplace_back(eng::DelayTime::create(hold));
    steps.emplace_back(eng::FadeOut::create(fade));
    face.runAction(eng::Sequence::create(steps));
    return bounceSeconds(hold, fade);
}

// An emoji with no seat or no face keeps its bounce's time, anything else a text's.
float MJChatPop::emptySeconds(const ChatItem& item) const {
    if (item.type == ChatKind::Emoji) return bounceSeconds(MJChatAction::kEmojiHold, MJChatAction::kEmojiFade);
    return MJChatAction::kTextHold + MJChatAction::kTextFade;
}

BubbleHolder::Built MJChatPop::build(const ChatItem& item) {
    const int view = viewOf(item.chairId);
    // A negative view gives no head and thus no bubble, but the call is still needed for the
    // phrase's sound.
    eng::RefPtr<MJChatAction> bubble = MJChatAction::create(item, view, headOf(view));
    // Does not depend on the bubble, so a voice with no seat to show at can still be heard.
    if (item.type == ChatKind::Voice) playClip(item);
    // The empty result makes the holder use emptySeconds() in place of these seconds.
    if (!bubble) return {};
    return {bubble, bubble->seconds()};
}

// --- the Sichuan boxes ---

BubbleHolder::Built XLCHChatPop::build(const ChatItem& item) {
    const int view = viewOf(item.chairId);
    eng::RefPtr<eng::Node> box;
    if (item.type == ChatKind::Text) {
        box = addScale9Text(item.content, false, view);
        if (const std::optional<int> phrase = phraseNumber(item.chatIndex))
            Audio::getInstance()->XLCHplayGameChatEffect(item.gender, *phrase);
    } else if (item.type == ChatKind::Voice) {
        box = addScale9Text(item.content, true, view);
        playClip(item);
    }
    // The box stays null for the other kinds and for a sender without a view; the holder then
    // ignores kShown.
    return {box, kShown};
}

eng::RefPtr<eng::Node> XLCHChatPop::addScale9Text(const std::string& content, bool voice, int view) const {
    if (view < 0) return nullptr;
    // Views 0 to 2 take their own row, and 3 or more take row 3, which keeps the index inside the
    // table.
    const SichuanBox& look = kSichuanBoxes[view < 3 ? view : 3];
    eng::RefPtr<eng::Label> label = eng::Label::create(content, kFont, kFontSize);
    if (!label) return nullptr;
    label->setColor(kTextColor);
    float width = label->getContentSize().width;
    if (width > kWidest) {
        // One line high, because the box's height is fixed by its row: a text that is too wide is
        // confined to kWidest and does not grow the box.
        label->setDimensions({kWidest, label->getLineHeight()});
        width = kWidest;
    }
    width = std::max(width, kNarrowest);
    // Room for the voice icon: it widens the frame and moves the label right by the same amount,
    // while the icon takes the label's usual place.
    const float margin = voice ? kVoiceMargin : 0;
    eng::RefPtr<eng::Scale9Sprite> frame = eng::Scale9Sprite::createWithSpriteFrameName(look.picture, look.capInsets);
    if (!frame) return nullptr;
    // A plain text 100 wide, if within the limits above, gives a frame of 0 + 16 + 100 = 116 for
    // view 0.
    frame->setContentSize({margin + look.extra + width, look.height});
    frame->setAnchorPoint(look.anchor);
    frame->setCascadeOpacityEnabled(true);
    const eng::Size screen = visibleSize();
    // On a 1280 by 720 screen, view 1 has its bottom right corner at x 1280 - 5 = 1275 and y 360 +
    // 105 = 465.
    frame->setPosition({look.fromRight ? screen.width - look.x : look.x, screen.height / 2 + look.y});
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({look.labelX + margin, look.labelY});
    frame->addChild(label.get());
    if (voice) {
        // A missing picture or animation costs the icon or its motion; the box with its words is
        // still returned.
        if (eng::RefPtr<eng::Sprite> icon = eng::Sprite::createWithSpriteFrameName(kSichuanVoiceIcon)) {
            icon->setAnchorPoint({0, 0.5f});
            icon->setPosition({look.labelX, look.labelY});
            frame->addChild(icon.get());
            if (eng::RefPtr<eng::Animate> playing = AnimatePacker::getInstance()->getAnimate(kPlayingAnimation))
                icon->runAction(playing);
        }
    }
    frame->runAction(eng::Sequence::create(eng::DelayTime::create(kHold), eng::FadeOut::create(kFade)));
    return frame;
}

} // namespace hall::chat
