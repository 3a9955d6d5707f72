// The seat bubbles of the mahjong tables. On the two-player and tournament tables a bubble stands at its sender's
// head: a speech bubble for a text, phrase or voice message (the phrase spoken, the clip played) or a bouncing emoji.
// On the Sichuan table the holder draws its own boxes at fixed places of each seat, with a voice icon for a clip.
#pragma once

#include <eng/base/Color.h>

#include "chat/BubbleHolder.h"

namespace hall::chat {

// An emoji's bounce: down, up past where it began and back, then a hold and a fade; answers its seconds.
float bounceEmoji(eng::Node& face, float hold, float fade);
// The seconds of that bounce, hold and fade.
float bounceSeconds(float hold, float fade);

// One bubble of the two-player and tournament tables, built for the view of its sender's seat and the centre of
// that seat's head picture.
class MJChatAction : public eng::Node {
public:
    static constexpr float kFontSize = 18;
    static constexpr float kWrapAbove = 400; // a text wider than this wraps
    static constexpr float kWrapWidth = 200;
    static constexpr float kLeastWidth = 100;
    static constexpr float kTextHold = 5;
    static constexpr float kTextFade = 0.4f;
    static constexpr float kEmojiHold = 1;
    static constexpr float kEmojiFade = 0.25f;

    // The bubble and its seconds, or null for a kind or seat that draws nothing.
    static eng::RefPtr<MJChatAction> create(const ChatItem& item, int view, std::optional<eng::Vec2> head);
    float seconds() const { return seconds_; }

    bool init() override { return eng::Node::init(); }

private:
    bool buildText(const std::string& content, int view, eng::Vec2 head);
    bool buildEmoji(const std::string& content, eng::Vec2 head);
    float seconds_ = 0;
};
using MatchChatAction = MJChatAction;

// The holder of the two-player table (child tag 29) and of the tournament table.
class MJChatPop : public BubbleHolder {
public:
    static eng::RefPtr<MJChatPop> create() { return eng::make<MJChatPop>(); }

protected:
    Built build(const ChatItem& item) override;
    float emptySeconds(const ChatItem& item) const override;
};
using MatchChatPop = MJChatPop;

// The seats of a table whose logic maps chairs to views and keeps the room's configuration, and whose seats know the
// centres of their heads: `logic` is the table layer's own pointer (read at each bubble, since the logic may come
// after the holder), `seats` finds the layer's seats.
template <class Logic, class FindSeats>
BubbleSeats seatsAtHeads(Logic* const& logic, FindSeats seats) {
    return {.view = [&logic](int chair) { return logic ? logic->getViewIdByChairId(chair) : -1; },
            .headMiddle = [seats](int view) -> std::optional<eng::Vec2> {
                auto* manage = seats();
                auto* seat = manage ? manage->getUserByViewID(view) : nullptr;
                if (!seat) return std::nullopt;
                return seat->getHeadMiddlePos();
            },
            .roomVoiceOn =
                [&logic] { return logic && logic->getGameRoomConfig() && logic->getGameRoomConfig()->voiceEnabled(); }};
}

// The holder of the Sichuan table (child tag 31): one box at a time, at its seat's place, for 5.7 s.
class XLCHChatPop : public BubbleHolder {
public:
    static constexpr float kFontSize = 16;
    static constexpr eng::Color3B kTextColor{18, 68, 69};
    static constexpr float kWidest = 320;
    static constexpr float kNarrowest = 60;
    static constexpr float kVoiceMargin = 22;
    static constexpr float kHold = 5;
    static constexpr float kFade = 0.5f;
    static constexpr float kShown = 5.7f;

    static eng::RefPtr<XLCHChatPop> create() { return eng::make<XLCHChatPop>(); }
    bool getChatDisplay() const { return showing(); }

protected:
    Built build(const ChatItem& item) override;
    float emptySeconds(const ChatItem&) const override { return kShown; }

private:
    eng::RefPtr<eng::Node> addScale9Text(const std::string& content, bool voice, int view) const;
};

} // namespace hall::chat
