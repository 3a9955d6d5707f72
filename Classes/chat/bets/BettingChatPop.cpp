// Building the betting tables' bubbles: the text frame, the emoji frame and the raw-voice frame, each with its hold
// and fade.
#include "chat/bets/BettingChatPop.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Label.h>

#include <memory>
#include <vector>

#include "chat/ChatText.h"
#include "chat/SeatBubbles.h"
#include "utils/text/Printed.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::chat {

namespace {

const char* const kFont = "Arial";
const eng::Rect kFrameInsets{20, 24, 1, 1};
constexpr float kTextRight = 10;
constexpr float kTextBelow = 10;
constexpr float kEmojiGap = 2;
// Comes to 32 - 18 - 2 = 12, so that the label's left margin, the gap and this right margin add up
// to the 32.
constexpr float kEmojiRight = 32 - BettingChatPop::kLabelX - kEmojiGap; // the frame is picture + label + 32 wide
constexpr float kEmojiBelow = 8;
// Comes to 18, so a raw-voice frame is the mark and the label plus 36 wide.
constexpr float kVoiceRight = 36 - BettingChatPop::kLabelX;
constexpr float kVoiceBelow = 10;
constexpr int kOnTop = 100;
const eng::Rect kWaveInsets{6, 6, 16, 20};
constexpr int kWaveCount = 3;
constexpr eng::Vec2 kWaveLabelAt{4, 4};
constexpr float kWaveGap = 4;
constexpr float kWaveTailBelowTop = 6;

eng::RefPtr<eng::Label> whiteLabel(const std::string& text) {
    eng::RefPtr<eng::Label> label = eng::Label::create(text, kFont, BettingChatPop::kFontSize);
    // Anchored at the middle of its left edge, a label placed at half the frame's height is
    // centred whatever its own height is.
    if (label) label->setAnchorPoint({0, 0.5f});
    return label;
}

// A frame of `size` whose top-left corner is at `corner` of the table, inside a bubble node of the same size.
eng::RefPtr<eng::Node> framed(eng::Size size, eng::Vec2 corner, eng::RefPtr<eng::Scale9Sprite>& frame) {
    // `frame` is filled for the caller, who adds the label and picture to it. When its picture is
    // missing, null is returned and the caller must not touch `frame`.
    frame = eng::Scale9Sprite::createWithSpriteFrameName(BettingChatPop::kFrame, kFrameInsets);
    if (!frame) return nullptr;
    frame->setContentSize(size);
    // The frame keeps its default position at the node's origin and hangs down from there, so the
    // node's position is the frame's top-left corner.
    frame->setAnchorPoint({0, 1});
    // The fade runs on the bubble node. Both the frame and the node pass their opacity down;
    // without either, the label and picture would stay opaque while the bubble fades.
    frame->setCascadeOpacityEnabled(true);
    eng::RefPtr<eng::Node> bubble = eng::Node::create();
    bubble->setContentSize(size);
    bubble->setCascadeOpacityEnabled(true);
    bubble->setPosition(corner);
    bubble->addChild(frame.get(), kOnTop);
    return bubble;
}

// Each caller reports hold + fade as the bubble's seconds, so a change to this sequence has to be
// matched in those sums and in emptySeconds.
void holdAndFade(eng::Node& node, float hold, float fade) {
    node.runAction(eng::Sequence::create(eng::DelayTime::create(hold), eng::FadeOut::create(fade)));
}

} // namespace

bool BettingChatPop::init(const BettingBubbleLook& look) {
    if (!eng::Node::init()) return false;
    look_ = look;
    // The builders look up frames and the speaking animation by name only, so both files are
    // loaded here, before the first bubble is built.
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    AnimatePacker::getInstance()->loadAnimations(kAnimationFile);
    return true;
}

void BettingChatPop::bindRoom(const BettingChatStore& store) {
    // The store is captured by reference and its room bytes are read at each call, so a later
    // change of the setting counts. The store must outlive this holder's use of the callback. The
    // seat lookups stay unset, since these bubbles stand at fixed places.
    setSeats({.roomVoiceOn = [&store] { return store.roomBytes().voicePlays(); }});
}

BubbleHolder::Built BettingChatPop::build(const ChatItem& item) {
    switch (item.type) {
    case ChatKind::Text:
        return textBubble(item);
    case ChatKind::Voice: {
        Built built = textBubble(item);
        // The clip is started whether or not the bubble could be drawn, and the bubble's time does
        // not depend on the clip's length.
        playClip(item);
        return built;
    }
    case ChatKind::Emoji:
        return emojiBubble(item);
    case ChatKind::RawVoice:
        return rawVoiceBubble(item);
    default:
        return {};
    }
}

// A bubble that drew nothing (an emoji without a known face, a frame missing) keeps the time of its kind.
float BettingChatPop::emptySeconds(const ChatItem& item) const {
    // With the banker look an emoji falls through to the text's time, 5 + 0.5 = 5.5 s. A raw voice
    // takes 4.5 s there and 4.4 s with the wheel and dice look.
    if (item.type == ChatKind::Emoji && look_.emojiBounces) return bounceSeconds(kEmojiBounceHold, kEmojiBounceFade);
    if (item.type == ChatKind::RawVoice) return kRawVoiceHold + look_.fade;
    return kTextHold + look_.fade;
}

BubbleHolder::Built BettingChatPop::textBubble(const ChatItem& item) const {
    eng::RefPtr<eng::Label> label = whiteLabel(item.name + ":" + item.content);
    if (!label) return {};
    // A height of 0 leaves the wrapped label free to grow downwards. The size is read only after
    // this, because wrapping changes it and the frame is built around it.
    if (label->getContentSize().width > kWrapWidth) label->setDimensions({kWrapWidth, 0});
    const eng::Size text = label->getContentSize();
    // A label of 120 by 22 gets a frame of 148 by 32, with the label's middle at height 16.
    const eng::Size size{text.width + kLabelX + kTextRight, text.height + kTextBelow};
    eng::RefPtr<eng::Scale9Sprite> frame;
    eng::RefPtr<eng::Node> bubble = framed(size, kTextAt, frame);
    if (!bubble) return {};
    label->setPosition({kLabelX, size.height / 2});
    frame->addChild(label.get(), 1);
    holdAndFade(*bubble, kTextHold, look_.fade);
    return {bubble, kTextHold + look_.fade};
}

BubbleHolder::Built BettingChatPop::emojiBubble(const ChatItem& item) const {
    // Content without a known emoji builds nothing: the holder still keeps the bubble's time.
    const std::optional<int> emoji = knownEmoji(item.content);
    eng::RefPtr<eng::Label> label = whiteLabel(item.name + " :");
    eng::RefPtr<eng::Sprite> face = emoji ? eng::Sprite::createWithSpriteFrameName(emojiPicture(*emoji)) : nullptr;
    if (!label || !face) return {};
    // Scales the picture to a height of 30 whatever its own size: one of 60 by 60 gets a scale of
    // 0.5.
    face->setScale(kEmojiHeight / face->getContentSize().height);
    // The content size ignores the scale, so the shown width has to be multiplied out.
    const eng::Size shown{face->getContentSize().width * face->getScale(), kEmojiHeight};
    // With a picture 30 wide and a name 50 wide the frame is 30 + 50 + 18 + 2 + 12 = 112 by 38.
    // The picture then runs from 70 to 100, leaving 12 at its right.
    const eng::Size size{shown.width + label->getContentSize().width + kLabelX + kEmojiGap + kEmojiRight,
                         shown.height + kEmojiBelow};
    eng::RefPtr<eng::Scale9Sprite> frame;
    eng::RefPtr<eng::Node> bubble = framed(size, kEmojiAt, frame);
    if (!bubble) return {};
    label->setPosition({kLabelX, size.height / 2});
    face->setAnchorPoint({0, 0.5f});
    face->setPosition({kLabelX + label->getContentSize().width + kEmojiGap, size.height / 2});
    frame->addChild(label.get(), kOnTop);
    frame->addChild(face.get(), kOnTop);
    // The whole bubble bounces, name and frame included, and bounceEmoji itself answers the
    // seconds.
    if (look_.emojiBounces) return {bubble, bounceEmoji(*bubble, kEmojiBounceHold, kEmojiBounceFade)};
    holdAndFade(*bubble, kTextHold, look_.fade);
    return {bubble, kTextHold + look_.fade};
}

BubbleHolder::Built BettingChatPop::rawVoiceBubble(const ChatItem& item) const {
    eng::RefPtr<eng::Node> bubble;
    if (look_.rawVoiceWaves) {
        bubble = wavesBubble(item.name);
    } else {
        eng::RefPtr<eng::Label> label = whiteLabel(item.name + ":");
        eng::RefPtr<eng::Sprite> mark = eng::Sprite::createWithSpriteFrameName(kSpeakingMark);
        if (!label || !mark) return {};
        const eng::Size picture = mark->getContentSize();
        const eng::Size size{picture.width + label->getContentSize().width + kLabelX + kVoiceRight,
                             picture.height + kVoiceBelow};
        eng::RefPtr<eng::Scale9Sprite> frame;
        bubble = framed(size, kEmojiAt, frame);
        if (!bubble) return {};
        label->setPosition({kLabelX, size.height / 2});
        mark->setAnchorPoint({0, 0.5f});
        mark->setPosition({kLabelX + label->getContentSize().width, size.height / 2});
        frame->addChild(label.get(), kOnTop);
        frame->addChild(mark.get(), kOnTop);
        // Without the animation the mark simply stands still; the bubble is shown all the same.
        if (eng::RefPtr<eng::Animate> speaking = AnimatePacker::getInstance()->getAnimate(kSpeakingAnimation))
            mark->runAction(eng::RepeatForever::create(speaking));
    }
    // Only the waves can leave the bubble null here, as the other branch has already returned when
    // something was missing.
    if (!bubble) return {};
    holdAndFade(*bubble, kRawVoiceHold, look_.fade);
    return {bubble, kRawVoiceHold + look_.fade};
}

// The wheel and dice tables' raw-voice bubble: the name, then three mirrored waves shown one at a time, in a frame
// whose tail juts out at its left.
eng::RefPtr<eng::Node> BettingChatPop::wavesBubble(const std::string& name) const {
    eng::RefPtr<eng::Label> label = whiteLabel(name + ":");
    eng::RefPtr<eng::Scale9Sprite> frame = eng::Scale9Sprite::createWithSpriteFrameName(kWaveFrame, kWaveInsets);
    eng::RefPtr<eng::Sprite> tail = eng::Sprite::createWithSpriteFrameName(kWaveTail);
    if (!label || !frame || !tail) return nullptr;
    std::vector<eng::RefPtr<eng::Sprite>> waves;
    // The pictures are numbered from 1, while the indices into `waves` below start at 0.
    for (int k = 1; k <= kWaveCount; ++k)
        if (eng::RefPtr<eng::Sprite> wave = eng::Sprite::createWithSpriteFrameName(printed(kWaves, k)))
            waves.push_back(wave);
    // One missing wave drops the whole bubble. From here on `waves` is known not to be empty,
    // which front() and the modulo below rely on.
    if (waves.size() != kWaveCount) return nullptr;
    const eng::Size text = label->getContentSize();
    const eng::Size wave = waves.front()->getContentSize();
    // A name of 60 by 22 and a wave of 20 by 24 give 4 + 60 + 4 + 20 + 4 = 92 by 24 + 8 = 32.
    const eng::Size size{kWaveLabelAt.x + text.width + kWaveGap + wave.width + kWaveLabelAt.x,
                         std::max(text.height, wave.height) + 2 * kWaveLabelAt.y};
    frame->setContentSize(size);
    frame->setAnchorPoint({0, 1});
    frame->setCascadeOpacityEnabled(true);
    // Replaces whiteLabel's left-middle anchor, because this label is placed by its bottom-left
    // corner.
    label->setAnchorPoint({0, 0});
    label->setPosition(kWaveLabelAt);
    frame->addChild(label.get(), kOnTop);
    for (std::size_t k = 0; k < waves.size(); ++k) {
        waves[k]->setFlippedX(true);
        waves[k]->setAnchorPoint({0, 0.5f});
        waves[k]->setPosition({kWaveLabelAt.x + text.width + kWaveGap, size.height / 2});
        // The waves share one place, so just the first starts visible, in step with `turn`
        // starting at 0.
        waves[k]->setVisible(k == 0);
        frame->addChild(waves[k].get(), kOnTop);
    }
    tail->setAnchorPoint({1, 1});
    // The tail's top-right corner lies 1 inside the frame's left edge, so the two overlap by 1 and
    // the rest juts out.
    tail->setPosition({1, size.height - kWaveTailBelowTop});
    frame->addChild(tail.get());
    // One wave at a time, the next every quarter second.
    std::vector<eng::Sprite*> shown;
    // Plain pointers are enough: the frame keeps the waves as its children, and the action that
    // uses them runs on that same frame.
    shown.reserve(waves.size());
    for (const eng::RefPtr<eng::Sprite>& w : waves) shown.push_back(w.get());
    // The index must last from one call to the next, and a lambda's own copies cannot be changed
    // in its body, so it lives on the heap and is shared by every copy of the callback.
    auto turn = std::make_shared<std::size_t>(0);
    frame->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(kWaveSeconds), eng::CallFunc::create(frame.get(), [shown, turn] {
                                  shown[*turn]->setVisible(false);
                                  *turn = (*turn + 1) % shown.size();
                                  shown[*turn]->setVisible(true);
                              }))));
    eng::RefPtr<eng::Node> bubble = eng::Node::create();
    bubble->setContentSize(size);
    bubble->setCascadeOpacityEnabled(true);
    // Measured when the bubble is built: a visible height of 720 puts the top-left corner at 360 +
    // 84 = 444.
    const float middle = eng::Director::instance().getVisibleSize().height / 2;
    bubble->setPosition({kWavesAboveMiddle.x, middle + kWavesAboveMiddle.y});
    bubble->addChild(frame.get(), kOnTop);
    return bubble;
}

} // namespace hall::chat
