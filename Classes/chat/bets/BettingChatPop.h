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
    // The raw-voice bubble: on the banker table the text frame with a speaking mark; on the wheel and dice tables a
    // frame of its own with a tail and waves that change every 0.25 s, its top-left corner 84 above the middle.
    bool rawVoiceWaves = false;
};
inline constexpr BettingBubbleLook kBankerBubbles{};
inline constexpr BettingBubbleLook kAreaBubbles{.fade = 0.4f, .emojiBounces = true, .rawVoiceWaves = true};

class BettingChatPop : public BubbleHolder {
public:
    static constexpr const char* kFrame = "ttz_talk_p1.png";
    static constexpr const char* kSpeakingMark = "ttz_talk_yy_5c.png";
    static constexpr const char* kSpeakingAnimation = "spk_saying";
    static constexpr const char* kWaveFrame = "game_play_talk_bg3a.png";
    static constexpr const char* kWaveTail = "game_play_talk_bg3c.png";
    static constexpr const char* kWaves = "game_chat_vioce_0%d.png"; // 1 to 3
    static constexpr const char* kSheet = "chatEmojiRes.plist";      // the frames, marks and emoji
    static constexpr const char* kAnimationFile = "action/chat/chat_fx.xml";
    static constexpr float kFontSize = 18;
    static constexpr float kWrapWidth = 200;
    static constexpr float kLabelX = 18;
    static constexpr float kEmojiHeight = 30;
    static constexpr float kTextHold = 5;
    static constexpr float kEmojiBounceHold = 1;
    static constexpr float kEmojiBounceFade = 0.25f;
    static constexpr float kRawVoiceHold = 4;
    static constexpr float kWaveSeconds = 0.25f;
    static constexpr eng::Vec2 kTextAt{30, 330};
    static constexpr eng::Vec2 kEmojiAt{60, 80};
    static constexpr eng::Vec2 kWavesAboveMiddle{68, 84};

    static eng::RefPtr<BettingChatPop> create(const BettingBubbleLook& look) { return eng::make<BettingChatPop>(look); }
    using BubbleHolder::init;
    bool init(const BettingBubbleLook& look);

    // The clips of voice messages play while the store's room lets them.
    void bindRoom(const BettingChatStore& store);
    const BettingBubbleLook& look() const { return look_; }

protected:
    Built build(const ChatItem& item) override;
    float emptySeconds(const ChatItem& item) const override;

private:
    Built textBubble(const ChatItem& item) const;
    Built emojiBubble(const ChatItem& item) const;
    Built rawVoiceBubble(const ChatItem& item) const;
    eng::RefPtr<eng::Node> wavesBubble(const std::string& name) const;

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
