// The middle of the Sichuan table: the compass lit toward the seat whose turn it is with its pulsing glow, the turn
// clock in the compass, the room's name and base stake under it, and the count of tiles left in the wall. It decides
// nothing: the logic, the sequencer and the deal tell it what to show; the compass reads the banker from the hand
// model, so the wind it shows is the turn's own.
#pragma once

#include <eng/scene/Node.h>

#include <functional>
#include <optional>
#include <string>

#include "table/info/TurnClock.h"

namespace hall::sichuan {

class XLCHGamePlayInfo : public eng::Node {
public:
    enum class Tag : int {
        Compass = 6,
        Glow = 7,
        ClockGround = 8,
        ClockDigits = 9,
        RoomName = 10,
        Stake = 11,
        StakeCaption = 12,
        Wall = 14,
        WallCount = 15
    };
    enum class Z : int { Panel = 6, Clock = 8 };
    static constexpr float kCompassLift = 65, kDigitsLift = 68, kRoomDrop = 15, kStakeDrop = 45, kWallDrop = 128;
    static constexpr std::uint8_t kGlowOpacity = 153, kDimOpacity = 127;
    static constexpr float kGlowOut = 0.35f, kGlowDark = 0.15f, kGlowIn = 0.317f, kGlowLit = 0.183f;
    static constexpr float kWallPopScale = 1.4f, kWallPop = 0.4f;
    static constexpr int kWarnAt = 3;         // my clock warns when three seconds are left
    static constexpr int kNoRoomStake = 500;  // the base stake shown without a room record
    static constexpr int kSmallWallCount = 9; // from here down the count turns red and pops
    inline static const char* const kWarnSound = "xlch/xlch_game_3s_tis";
    inline static const char* const kWallFont = "fonts/xlch_card_num_none.png";
    inline static const char* const kLowWallFont = "fonts/xlch_card_num_none_1.png";

    static eng::RefPtr<XLCHGamePlayInfo> create() { return eng::make<XLCHGamePlayInfo>(); }
    XLCHGamePlayInfo();
    bool init() override;

    // The banker's view for the compass, from the hand model; without one the banker is view 0.
    void setBankerView(std::function<int()> banker) { banker_ = std::move(banker); }
    // The base stake of the room being played (none without a room record); by default the hall's current room.
    void setRoomStake(std::function<std::optional<int>()> stake) { stake_ = std::move(stake); }

    virtual int getClockRemainTime() const { return clock_.remaining(); }
    virtual void setClockRemainTime(int seconds) { clock_.setRemaining(seconds); }
    virtual int getisPlayAudio() const { return playAudio_; }
    virtual void setisPlayAudio(int on) { playAudio_ = on; }
    int getCurPlayer() const { return view_; }
    int getRemainCardsNum() const { return wall_; }
    bool isClockRunning() const { return clock_.running(); }

    void setRoomInfo();
    void changeRoomInfoStatus(bool dim);
    void setPlayerTime(int view, int seconds);
    void setCurPlayer(int view);
    void setCurTime(int seconds);
    void setRemainCardsNum(int count);
    void reduceCardsNum(int count);
    void clearPlayerTime();
    void clearPlayingInfo();
    void clear();

    // The compass frame of a turn: the wind of the player at the turn (its distance from the banker) and that
    // player's side lit; none for a view or banker outside 0-3.
    static std::optional<std::string> compassFrame(int view, int bankerView);
    static std::optional<std::string> glowFrame(int view);

private:
    void onTick(int remaining);
    int bankerView() const;

    eng::Size size_;
    int wall_ = 0;
    int view_ = 0;
    int playAudio_ = 1;
    std::function<int()> banker_;
    std::function<std::optional<int>()> stake_;
    table::TurnClock clock_;
};

} // namespace hall::sichuan
