// The banker's seat of a betting table: the system banker's picture or the banker player's round head under the
// information board with name and gold, and the entry that greets a new banker: wings that open round the head, a
// light under it and two flashes, the player's head dropping into place (or, for me, flying up from my own panel),
// the banker's voice and the sit-down sound.
#pragma once

#include <eng/scene/Node.h>
#include <eng/text/Label.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "table/bets/seats/SeatPlayer.h"
#include "table/seats/SeatHead.h"

namespace hall::bets {

class BankerSeat : public eng::Node, public SeatOccupant {
public:
    // Children of the seat and of its head node.
    enum class Tag : int { WingLight = 5, Head = 6, Board = 8, Vip = 10 };
    enum class HeadTag : int { Picture = 6, Frame = 8, Decoration = 9, Effect = 20 };
    enum class Z : int {
        Wing = 1,
        Flash2 = 2,
        WingLight = 5,
        Head = 6,
        Board = 8,
        Decoration = 9,
        Vip = 10,
        Effect = 20
    };
    static constexpr const char* kBoard = "ttz_head_zj_bg.png";
    static constexpr const char* kMask = "ttz_head_zj_zz.png";
    static constexpr const char* kSystemPicture = "ttz_zj.jpg";
    static constexpr const char* kWing = "ttz_zj_wing.png";
    static constexpr const char* kWingLight = "ttz_zj_wing_light.png";
    static constexpr const char* kFlash = "ttz_light_xipai.png";
    static constexpr const char* kFont = "Arial";
    static constexpr float kFontSize = 12;
    static constexpr float kNameY = 28, kGoldY = 15, kHeadRise = 62, kVipX = 80;
    static constexpr float kSystemPictureY = -29;
    // The head's drawn width; its frame and decorations are drawn 1.21 times as wide.
    static constexpr float kHeadSide = 56, kFrameScale = 1.21f;
    // The system banker's picture is drawn this wide whatever its file's size; VIP badges at half their size.
    static constexpr float kSystemSide = 72, kVipScale = 0.5f;
    static constexpr eng::Color3B kNameColor{255, 255, 255}, kGoldColor{255, 255, 183};
    static constexpr const char* kSitDownSound = "game_p_sitdown";
    static constexpr std::array<const char*, 3> kVoices{"ttz_player_voice_3", "ttz_player_voice_1",
                                                        "ttz_player_voice_2"}; // by a random number mod 3
    // Where my own panel shows my head: my entry flies from there.
    static constexpr eng::Vec2 kMyHeadPoint{154, 35};

    using Sound = std::function<void(const std::string&)>;
    // The seat list gives the seat point; `random` picks the voice and `sound` plays the effects.
    using eng::Node::init;
    bool init(eng::Vec2 point, std::function<unsigned()> random, Sound sound);

    // A new banker: everything afresh, the frame forced, the seat shown; with the effect, the system banker's
    // sit-down sound or the player's (or my) entry.
    void zjEntry(const SeatPlayer& banker, int vipLevel, bool showEffect, bool isMe);
    // The same banker: any entry still running ends; name, gender, card tag, face and gold.
    void refreashZJInfo(const SeatPlayer& banker);
    void setUserGold(std::int64_t gold, bool force);
    void setUserName(const std::string& name);
    void setUserHead();
    void setVipSign(int level);
    void refreashHeadBox(bool force);
    void setUserHeadBox(const table::HeadFrame& frame);
    eng::Vec2 getHeadMiddlePos() const { return headPoint_; }
    void displayZJInfo(bool show);
    void clearEntryEffect();
    void resetHeadPosition();
    void playerEntryEffectStart();
    void meEntryEffectStart();
    void zjEntrySound();
    void zjSitDownSound();
    void clear();

    bool getSystemZJ() const { return system_; }
    void setSystemZJ(bool system) { system_ = system; }

private:
    eng::Node* headNode() const;
    eng::Node* board() const;

    void startEntry(bool mine);
    void play(const std::string& name) const {
        if (sound_) sound_(name);
    }

    eng::Vec2 point_;
    eng::Vec2 headPoint_;
    eng::Size board_;
    std::function<unsigned()> random_;
    Sound sound_;
    bool system_ = false;
};

} // namespace hall::bets
