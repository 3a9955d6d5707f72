// The loudspeaker ticker of the betting tables: a line every 6.5 s, shown for 6 s. The hall's lines (classes 0 and 1)
// run through the bar unless the room's loudspeaker byte is 2; the players' loudspeaker messages (any other class)
// never show in the bar but are copied into the table's chat history under "大厅", unless the message is my own or
// the byte is 1. The banker table's bar is 520 wide and hangs centred 6 points below the top; the wheel and dice
// tables' is 450 wide with its top-left corner at (188, 162 above the middle), and the dice table drops a line that
// finds 21 waiting.
#pragma once

#include <eng/base/Color.h>

#include <functional>

#include "chat/bets/BettingChatStore.h"
#include "chat/speaker/TableSpeaker.h"

namespace hall::chat {

inline constexpr float kBettingSpeakerTimer = 6.5f;
inline constexpr float kBettingSpeakerShow = 6;
inline constexpr SpeakerBarLook kBankerSpeakerBar{.bar = {520, 28},
                                                  .belowTop = {0, 6},
                                                  .widthLimit = 476,
                                                  .timerSeconds = kBettingSpeakerTimer,
                                                  .showSeconds = kBettingSpeakerShow,
                                                  .centred = true};
inline constexpr SpeakerBarLook kWheelSpeakerBar{.bar = {450, 28},
                                                 .belowTop = {188, 162},
                                                 .widthLimit = 406,
                                                 .timerSeconds = kBettingSpeakerTimer,
                                                 .showSeconds = kBettingSpeakerShow,
                                                 .aboveMiddle = true};
inline constexpr SpeakerBarLook kDiceSpeakerBar = [] {
    SpeakerBarLook look = kWheelSpeakerBar;
    look.queueLimit = 21;
    return look;
}();

// What the ticker reads of its table: the chat store it copies into (none once the table is gone) and my user id.
struct BettingSpeakerTable {
    std::function<BettingChatStore*()> store;
    std::function<std::int32_t()> myUserId;
};

class BettingSpeaker : public TableSpeaker {
public:
    static eng::RefPtr<BettingSpeaker> create(const SpeakerBarLook& look, BettingSpeakerTable table) {
        return eng::make<BettingSpeaker>(look, std::move(table));
    }
    bool init(const SpeakerBarLook& look, BettingSpeakerTable table);

protected:
    void takeLine(const SpeakerMsg& line) override;

private:
    BettingSpeakerTable table_;
};

// The banker table's ticker (child tag 2), the wheel table's (118) and the dice table's (121).
class TTSpeaker : public BettingSpeaker {
public:
    static eng::RefPtr<TTSpeaker> create(BettingSpeakerTable table) {
        return eng::make<TTSpeaker>(kBankerSpeakerBar, std::move(table));
    }
};
class BenzSpeaker : public BettingSpeaker {
public:
    static eng::RefPtr<BenzSpeaker> create(BettingSpeakerTable table) {
        return eng::make<BenzSpeaker>(kWheelSpeakerBar, std::move(table));
    }
};
class YBaoSpeaker : public BettingSpeaker {
public:
    static eng::RefPtr<YBaoSpeaker> create(BettingSpeakerTable table) {
        return eng::make<YBaoSpeaker>(kDiceSpeakerBar, std::move(table));
    }
};

} // namespace hall::chat
