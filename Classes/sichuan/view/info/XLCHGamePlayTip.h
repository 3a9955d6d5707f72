// The full-table tips of a Sichuan hand's end: the shared drawn-hand tip, and the hand-over words that pop with
// their light in the middle of the table.
#pragma once

#include "table/info/PlayTip.h"

namespace hall::sichuan {

class XLCHGamePlayTip : public table::PlayTip {
public:
    static constexpr const char* kEndWords = "xlch_game_dis_text_djjs.png";
    static constexpr const char* kEndLight = "xlch_game_dis_text_djjs_1.png";
    static constexpr float kEndLift = 56;
    inline static const char* const kEndSound = "match_pz_find";

    static eng::RefPtr<XLCHGamePlayTip> create() { return eng::make<XLCHGamePlayTip>(); }

    void gameEndTip();
};

// An empty node that the table and the operations clear: this table shows no discard tip in it.
class XLCHGamePlayOutCardTip : public eng::Node {
public:
    static eng::RefPtr<XLCHGamePlayOutCardTip> create() { return eng::make<XLCHGamePlayOutCardTip>(); }
    void clear() {
        stopAllActions();
        removeAllChildren();
    }
};

} // namespace hall::sichuan
