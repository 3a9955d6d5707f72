// The tournament table's grade panel, on the left of the table: the grade being played, the number of grades still
// to play, the final prize, and the gold at stake in this hand once the starting chips have reached it; with the
// blinking prize tip beside my hand. The start banner builds it when it ends, the starting chips fill its stake, and
// a re-entered hand builds both at once.
#pragma once

#include <eng/scene/Node.h>

namespace hall::tournament {

class MatchGameLayer;
class MatchGameLogic;

class MatchDeskInfo : public eng::Node {
public:
    enum Tag : int { kPanel = 6, kStake = 8, kGrade = 10, kGradesLeft = 11, kPrize = 12 };
    static constexpr int kPanelZ = 6;
    static constexpr const char* kPanelPicture = "match_cc1.png";
    static constexpr const char* kGradeBadge = "match_cc2.png";
    static constexpr const char* kGradeFont = "fonts/match_pz_qzw_10.png";
    static constexpr int kGradeCellW = 25, kGradeCellH = 27;
    static constexpr const char* kSmallFont = "fonts/match_txt_5.png";
    static constexpr int kSmallCellW = 10, kSmallCellH = 14;
    static constexpr const char* kTipGround = "match_ts_5.png";
    static constexpr const char* kTipLight = "match_ts_4.png";
    // The panel stands this far left and above the middle of the table; the stake sits this high on it.
    static constexpr float kPanelX = 42, kPanelLift = 30, kStakeX = 126, kStakeY = 48, kGoldPointX = 138;
    static constexpr float kGradeScale = 0.78f, kGradePop = 1.7f, kGradePopSeconds = 0.15f, kGradeSettle = 0.25f;
    static constexpr float kTipX = 572, kTipY = 96;
    static constexpr float kBlinkIn = 0.15f, kBlinkHold = 0.3f, kBlinkOut = 0.55f;

    static eng::RefPtr<MatchDeskInfo> create() { return eng::make<MatchDeskInfo>(); }
    bool init() override;

    virtual MatchGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(MatchGameLayer* layer) { parent_ = layer; }
    // The ladder and the stake it shows.
    void setGameLogic(const MatchGameLogic* logic) { logic_ = logic; }

    void displayMatchInfo();
    void displayWinGold();
    // Where the starting chips fly to: the stake's place on the panel.
    eng::Vec2 getMatchInfoGoldPoint() const;
    // A hand running when I came back: the panel and its stake at once.
    void gamePlayingScene();
    void clear() { removeAllChildren(); }

    // The one digit a grade is drawn with: its own for 0 to 9, 0 for a grade past the digits.
    static int gradeDigit(int grade) { return grade >= 0 && grade <= 9 ? grade : 0; }

private:
    void addTip();

    MatchGameLayer* parent_ = nullptr;
    const MatchGameLogic* logic_ = nullptr;
    eng::Size visible_;
};

} // namespace hall::tournament
