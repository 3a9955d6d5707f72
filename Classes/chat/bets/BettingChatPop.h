// The bubbles of the betting tables and their holder. A betting table's bubbles do not stand at the sender's seat:
// a text or voice message shows as the sender's name and words in a frame whose top-left corner is at (30, 330), an
// emoji as the name and its picture in a frame whose top-left corner is at (60, 80), an older raw-voice message as
// the name and a speaking voice icon. One shows at a time; a voice message plays its clip while the room lets clips
// play by themselves (its bubble byte is 1) and the player takes voice. The banker table fades its bubbles in 0.5 s
// and holds an emoji still; the wheel and dice tables fade in 0.4 s and bounce an emoji.
#pragma once

#include <eng/base/Geometry.h>

#include "chat/BubbleHolder.h"
#include "chat/bets/BettingChatStore.h"

namespace hall::chat {

// What differs between the tables' bubbles.
struct BettingBubbleLook {
    float fade = 0.5f;         // a text, voice or held emoji bubble's fade after its hold
    bool emojiBounces = false; // the emoji bounces and fades quickly instead of holding for the text's time
    // The raw-voice bubble's top-left corner: x, and y above the visible middle (or from the bottom when not).
    eng::Vec2 rawVoiceAt{60, 80};
    bool rawVoiceFromMiddle = false;
};
inline constexpr BettingBubbleLook kBankerBubbles{};
inline constexpr BettingBubbleLook kAreaBubbles{
    .fade = 0.4f, .emojiBounces = true, .rawVoiceAt = {68, 84}, .rawVoiceFromMiddle = true};

class BettingChatPop : public BubbleHolder {
public:
    static constexpr const char* kFrame = "ttz_talk_p1.png";
    static constexpr const char* kVoiceIcon = "ttz_talk_bg_6a.png";
    static constexpr const char* kSpeakingAnimation = "mic_playing";
    static constexpr const char* kSheet = "chatEmojiRes.plist";      // the frame and the emoji
    static constexpr const char* kVoiceSheet = "chatPanelRes.plist"; // the voice icon
    static constexpr float kFontSize = 18;
    static constexpr float kWrapWidth = 200;
    static constexpr float kLabelX = 18;
    static constexpr float kEmojiHeight = 30;
    static constexpr float kTextHold = 5;
    static constexpr float kEmojiBounceHold = 1;
    static constexpr float kEmojiBounceFade = 0.25f;
    static constexpr float kRawVoiceHold = 4;
    static constexpr eng::Vec2 kTextAt{30, 330};
    static constexpr eng::Vec2 kEmojiAt{60, 80};

    static eng::RefPtr<BettingChatPop> create(const BettingBubbleLook& look) { return eng::make<BettingChatPop>(look); }
    bool init(const BettingBubbleLook& look);

    // The clips of voice messages play while the store's room lets them.
    void bindRoom(const BettingChatStore& store);
    const BettingBubbleLook& look() const { return look_; }

protected:
    Built build(const ChatItem& item) override;
    float emptySeconds() const override { return kTextHold + look_.fade; }

private:
    Built textBubble(const ChatItem& item) const;
    Built emojiBubble(const ChatItem& item) const;
    Built rawVoiceBubble(const ChatItem& item) const;

    BettingBubbleLook look_;
};

// The banker table's holder (child tag 18), the wheel table's (116) and the dice table's (127).
class TTChatPop : public BettingChatPop {
public:
    static eng::RefPtr<TTChatPop> create() { return eng::make<TTChatPop>(kBankerBubbles); }
};
class BenzChatPop : public BettingChatPop {
public:
    static eng::RefPtr<BenzChatPop> create() { return eng::make<BenzChatPop>(kAreaBubbles); }
};
using YBaoChatPop = BenzChatPop;

} // namespace hall::chat
