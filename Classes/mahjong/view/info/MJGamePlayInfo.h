// The middle of the two-player table: the turn pointer and the turn clock counting down the seconds left to the
// player who must act, the room panel (the room's level, or the offline mark), the gold one fan is worth here, and
// the tiles left in the wall. It decides nothing: the logic, the sequencer and the deal tell it what to show.
#pragma once

#include <eng/scene/Node.h>

#include "table/info/TurnClock.h"

namespace hall::mahjong {

class HandGame;

class MJGamePlayInfo : public eng::Node {
public:
    enum class Tag : int { Pointer = 6, Digits = 8, Room = 10, FanGold = 15, Wall = 25, WallCount = 30 };
    enum class Z : int { Panel = 6, Digits = 8 };
    static constexpr float kPointerTurn = 0.15f;
    static constexpr int kWarnFrom = 4; // my clock warns on each tick from 04 down to 00
    static constexpr float kClockLift = 15, kWallX = 30, kWallCountX = 66, kWallLift = 12;
    static constexpr float kPlayingShift = 38, kFanGap = 2, kFanDrop = 5;
    static constexpr int kOfflineRoom = 4;
    inline static const char* const kWarnSound = "game_effect_22";

    // What a table draws its panel with; the defaults are this table's.
    struct Look {
        const char* roomPanel = "game_desk_info_c%d.png"; // by the room's level
        const char* wallPicture = "game_desk_info_remain.png";
        const char* wallFont = "fonts/game_hp_txt_07.png";
        float playingShift = kPlayingShift; // how far left of the middle the room panel stands while a hand runs
        float panelLift = kClockLift;       // how high above the middle the room panel stands
    };

    static eng::RefPtr<MJGamePlayInfo> create() { return eng::make<MJGamePlayInfo>(); }
    MJGamePlayInfo();
    bool init() override { return init(Look{}); }
    bool init(const Look& look);

    // The game status the panels follow; without a logic the table counts as waiting.
    void setGameLogic(const HandGame* logic) { logic_ = logic; }

    virtual int getClockRemainTime() const { return clock_.remaining(); }
    virtual void setClockRemainTime(int seconds) { clock_.setRemaining(seconds); }
    int getCurPlayer() const { return view_; }
    int getRemainCardsNum() const { return wall_; }

    void setPlayerTime(int view, int seconds);
    void setCurPlayer(int view);
    void setCurTime(int seconds);
    void setRoomInfo(int level);
    void setFanGold(int gold);
    void setRemainCardsNum(int count);
    void reduceCardsNum(int count);
    void changePlayInfoPos();
    void clearRoomInfoFan();
    void clearPlayerTime();
    void clearPlayingInfo();
    void clear();

    // The angle the pointer turns to from its current rotation: half a turn, always the same way.
    static int pointerTarget(int view, int rotation);

protected:
    // A hand runs: the room panel makes room for the wall.
    virtual bool playing() const;
    float panelX(const eng::Node& panel) const;
    eng::Size visibleSize() const { return size_; }

private:
    void onTick(int remaining);

    Look look_;
    eng::Size size_;
    int wall_ = 0;
    int view_ = 0;
    const HandGame* logic_ = nullptr;
    table::TurnClock clock_;
};

} // namespace hall::mahjong
