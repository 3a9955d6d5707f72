// The registration hall's moving backdrop: clouds drifting in from both sides, two flags waving on their poles, four
// mahjong tiles floating beside the grade panel and lightning over the square, whose flashes light the sky and now
// and then thunder. It loops for as long as the hall is shown.
#pragma once

#include <eng/scene/Node.h>

namespace hall::tournament {

class MatchBMRoomEffect : public eng::Node {
public:
    enum Tag : int { kLeftFlag = 6, kRightFlag = 7, kFlash = 8 };
    enum Z : int { kClouds = 0, kLightning = 5, kFlashZ = 5, kFlags = 6, kTiles = 8 };
    static constexpr const char* kCloudsFromRight = "action/lobParticle/game_dt_yun_you_qian.plist";
    static constexpr const char* kCloudsFromLeft = "action/lobParticle/game_dt_yun_zuo_qian.plist";
    static constexpr const char* kPolePicture = "match_bm_flag_gan.png";
    static constexpr const char* kLeftFlagAnimation = "match_bm_flag_anima_left";
    static constexpr const char* kRightFlagAnimation = "match_bm_flag_anima_right";
    static constexpr const char* kFlashPicture = "match_bm_lightning_white.png";
    static constexpr int kBolts = 4;

    static eng::RefPtr<MatchBMRoomEffect> create();
    bool init() override;

    // The sky lights up white at the point and fades; three flashes in ten thunder.
    void lightningWhite(float x, float y, float scale, std::uint8_t opacity);
    void lightning_0();
    void lightning_1();
    void lightning_2();
    void lightning_3();
    void initMyInfo() {}

    // The thunder a roll of the dice (0 to 9) gives, or null for a silent flash.
    static const char* thunderFor(int roll);

private:
    void addClouds();
    void addFlags();
    void addTiles();
    void addLightning();
    void flash(int bolt);

    eng::Size visible_;
};

} // namespace hall::tournament
