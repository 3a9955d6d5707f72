// The tournament table's banners over the middle of the table: the match-start banner with the grade about to be
// played, which flies into the grade panel when it ends; the fan summary of a won hand with its headline and the
// fan's picture; and the drawn-hand tip every table shares. Every step is an action of this node, so clearing or
// removing it cuts a banner off.
#pragma once

#include <eng/action/Action.h>

#include <functional>
#include <string>

#include "table/info/PlayTip.h"
#include "tournament/protocol/GameRecords.h"

namespace hall::tournament {

class MatchGameLayer;
class MatchGameLogic;

class MatchPlayTip : public table::PlayTip {
public:
    static constexpr const char* kBandPicture = "game_com_tip_bg.png";
    static constexpr float kBandWidth = 800, kBandHeight = 125, kBandStartScaleY = 0.2f, kBandOpen = 0.2f;
    static constexpr const char* kGradeBadge = "match_ts_2.png";
    static constexpr const char* kGradeCaption = "match_ts_1.png";
    static constexpr const char* kGradeFont = "fonts/match_ts_3.png";
    static constexpr int kGradeCellW = 37, kGradeCellH = 40;
    static constexpr float kGradeScale = 0.8f;
    static constexpr float kPanelWidth = 240, kPanelHeight = 125, kPanelIn = 0.25f;
    static constexpr float kStartHold = 1.5f, kStartFold = 0.4f, kStartEnd = 0.5f;
    static constexpr float kBandClose = 0.2f, kPanelPop = 1.1f, kPanelPopSeconds = 0.1f, kPanelFly = 0.3f,
                           kPanelFlyRate = 2, kPanelEndScale = 0.2f;
    // Where the grade flies to: the grade on the grade panel, this far right of the table's left edge and above
    // its middle.
    static constexpr float kGradeSpotX = 128, kGradeSpotLift = 118;
    static constexpr const char* kGradeSpark = "action/gameCpgEffect/game_op_light.plist";
    static constexpr float kSparkScale = 0.6f;
    inline static const char* const kStartSound = "match_start_1";
    inline static const char* const kFoldSound = "match_start_2";

    static constexpr std::uint8_t kVeilOpacity = 150;
    static constexpr float kVeilIn = 0.35f;
    static constexpr float kSummaryWidth = 644, kSummaryHeight = 366, kSummaryStartScale = 2, kSummaryIn = 0.15f;
    static constexpr const char* kWonHeadline = "match_js_hd.png";
    static constexpr const char* kLostHeadline = "match_js_shd.png";
    static constexpr const char* kFanPicture = "match_js_fx_%d.png";
    static constexpr float kFanY = 195;
    static constexpr std::uint8_t kFanStartOpacity = 60;
    static constexpr const char* kGlow = "match_js_hd67.png";
    static constexpr const char* kRingSmall = "match_js_hd3.png";
    static constexpr const char* kRingLarge = "match_js_hd5.png";
    static constexpr float kGlowScale = 2, kGlowFade = 0.25f, kRingX = 133, kRingY = 278, kRingGrow = 2,
                           kRingSmallSeconds = 0.3f, kRingLargeSeconds = 0.5f;
    static constexpr float kSummaryFirst = 0.15f, kSummaryHold = 2.35f;
    inline static const char* const kSummarySound = "match_end_type";
    // The fan types the summary may have a picture for (the scoring patterns); any other, or one whose picture the
    // sheets lack, shows the headline alone.
    static constexpr int kFirstFanPicture = 0, kLastFanPicture = kMaxFanType;

    static eng::RefPtr<MatchPlayTip> create() { return eng::make<MatchPlayTip>(); }

    virtual MatchGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(MatchGameLayer* layer) { parent_ = layer; }
    void setGameLogic(const MatchGameLogic* logic) { logic_ = logic; }

    // The match-start banner (2.5 s) and its two closing steps, run by the banner itself.
    void matchStartTip();
    void matchStartTipOver1();
    void matchStartTipOver2();
    // The fan summary (2.5 s) and its lights, run by the summary itself.
    void gameEndFanTypeTip();
    void gameEndFanTypeTip2();

    // The fan's picture, or none for a fan type the pictures do not have.
    static std::string fanPicture(int fanType);

private:
    void addGradePanel();
    // A symmetric picture from its left half: the half standing left of the point and its mirror right of it,
    // each running its own copy of the show.
    void addHalves(eng::Node& panel, const char* picture, float scale,
                   const std::function<eng::RefPtr<eng::FiniteTimeAction>()>& show);

    MatchGameLayer* parent_ = nullptr;
    const MatchGameLogic* logic_ = nullptr;
};

} // namespace hall::tournament
