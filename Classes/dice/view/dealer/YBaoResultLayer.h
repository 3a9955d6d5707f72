// The reveal of the dice table: the cup opens, the dice fly onto the winning area, the sum and small, big or triple
// stand over the cloth, the voice reads the roll and the two winning areas go to the cloth, which blinks them and
// settles the chips. A triple and the rare totals (4, 5, 16, 17) have shows of their own. At the end of the
// settling the round's big winner is shown on the betting tables' panel.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "dice/protocol/Records.h"
#include "dice/view/dealer/DiceReveal.h"
#include "table/bets/protocol/PlayerRecord.h"
#include "table/bets/widgets/BigWinnerPanel.h"

namespace hall::dice {

using YBaoBigWin = bets::BigWinnerPanel;

// When the big winner's red-packet voice plays: a win of at least `minWin`, and a random number 0 to 99 below
// `chance` × 100.
struct BigWinVoice {
    double chance = 0;
    std::int64_t minWin = 0;
};
// The voice of the room's configuration: its chance (a share of one) and least win.
inline BigWinVoice bigWinVoiceOf(const MSG_GC_YBao_GameRoomOtherCfg& config) {
    return {static_cast<double>(config.bigWinnerVoiceChance), config.bigWinnerVoiceMinWin};
}

struct ResultHooks {
    // The cloth blinks the two winning areas and settles (the total area is -1 for 3 and 18).
    std::function<void(int resultArea, int totalArea)> blink;
    std::function<void(const std::string&)> sound;
    std::function<unsigned()> random;
};

class YBaoResultLayer : public eng::Node {
public:
    enum class Z : int { Light = 0, Cup = 2, GoldLight = 3, Dice = 4, Lid = 5, Points = 6, BigWin = 10 };
    enum class Tag : int { BigWin = 50 };
    static constexpr const char* kLight = "yb_gx_ht.png";
    static constexpr const char* kCup = "yb_z_1.png";
    static constexpr const char* kLid = "yb_z_2.png";
    static constexpr const char* kLightBar = "yb_gx_hd.png";
    static constexpr const char* kDie = "ttz_sezi_%d.png";
    static constexpr const char* kDieOther = "ttz_sezi_%d_1.png";
    static constexpr const char* kGoldenDie = "yb_sz_j%d.png";
    static constexpr const char* kPointGround = "yb_d_sm.png";
    static constexpr const char* kPointFont = "fonts/yb_sz_ds.fnt";
    static constexpr const char* kPointWord = "yb_wz_d.png";
    static constexpr const char* kTripleWord = "yb_wz_bz.png";
    static constexpr const char* kBigWord = "yb_wz_dd.png";
    static constexpr const char* kSmallWord = "yb_wz_x.png";
    static constexpr const char* kRedPacketVoice = "ybao/bigwin_hongbao%d";

    static eng::RefPtr<YBaoResultLayer> create(ResultHooks hooks) {
        return eng::make<YBaoResultLayer>(std::move(hooks));
    }
    using eng::Node::init;
    bool init(ResultHooks hooks);

    // The reveal of the three dice; nothing (and false) unless every one is 1 to 6.
    bool showResult(const std::array<std::int32_t, 3>& dice);
    const std::optional<DiceOutcome>& outcome() const { return outcome_; }
    int getPointSum() const { return outcome_ ? outcome_->sum : 0; }
    int getResultType() const { return outcome_ ? static_cast<int>(outcome_->kind) : 0; }
    eng::Vec2 getDiceMovePos() const;

    // The round's big winner (his gold is the amount won); none below the first real player's id.
    void showBigWin(const bets::BetPlayer& winner, const BigWinVoice& voice);
    void showBigWin(const bets::BetPlayer& winner, const MSG_GC_YBao_GameRoomOtherCfg& config) {
        showBigWin(winner, bigWinVoiceOf(config));
    }

private:
    void runStep(RevealStepKind kind);
    void openCup();
    void diceOut();
    void goldenDice();
    void showPoint();
    void tripleFlash();
    void normalLight();
    void addDie(int index, const std::string& frame, eng::Vec2 from, float startScale, float endScale, float spread,
                float wait);
    void clearShow();

    ResultHooks hooks_;
    eng::Size visible_;
    std::optional<DiceOutcome> outcome_;
};

} // namespace hall::dice
