// The result of a grade, over the tournament table: a lost grade (the gold it cost, the grades left, give up or,
// when the server offers it, revive for gold or gems), a won grade (its awards, maybe the God-of-Wealth draw, then
// close or go on to the next grade) and the champion's screen (the final phone-credit prize, back to the hall).
// Every touch stops here, so the table below cannot be used while it shows.
#pragma once

#include <eng/scene/Scene.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tournament/protocol/TableRecords.h"

namespace hall::tournament {

class MatchGameLogic;

// What the result screen asks of the table it covers.
class MatchResultHost {
public:
    virtual ~MatchResultHost() = default;
    // The ladder, my record and the result; null before the scene has bound its logic.
    virtual MatchGameLogic* resultLogic() const = 0;
    // The desk cleared and the pairing screen shown: it sends the join, or the revive when one was chosen.
    virtual void resultNextPairing() = 0;
    // The tournament's God-of-Wealth draw over the table.
    virtual void resultOpenDraw() = 0;
    virtual void resultGoldShort(const std::string& text) = 0;
    virtual void resultGemShort(const std::string& text) = 0;
    // A plain one-button dialog; the screen stays.
    virtual void resultDialog(const std::string& text) = 0;
    // The hall takes the table's place.
    virtual void resultBackToHall() = 0;
    // Another area's sheet the screen shows, which the table loads with its own and frees with them.
    virtual void resultBorrowSheet(const std::string& sheet) = 0;
};

// What a press of revive or continue comes to, before anything moves.
struct ResultChoice {
    enum class Kind {
        kGo,           // revive, or go on to the next grade
        kNoGold,       // "match_fuhuo_no_gold" with the gold-short dialog
        kNoGem,        // "match_fuhuo_no_gem" with the gem-short dialog
        kGoldForGrade, // the grade's entry gold (`entryGold`) with the gold-short dialog
        kUnknownGrade, // the ladder has no such grade: "match_info_fail_tip", nothing moves
        kNothing,      // no revive is offered
    };
    Kind kind = Kind::kNothing;
    std::int64_t entryGold = 0;
    bool operator==(const ResultChoice&) const = default;
};

class MatchGameResultLayer : public eng::Layer {
public:
    enum Tag : int {
        kLostSeal = 18, // the lost grade's seal, replaced by its broken one
        kLowerBanner = 1,
        kUpperBanner = 2,
        kLowerGlint = 3,
        kUpperGlint = 4,
        kButtons = 30, // the menu of the branch's buttons
        kGiveUp = 31,
        kRevive = 32,
        kClose = 33,
        kContinue = 34,
        kAwards = 40,     // the won grade's awards: the rows themselves, or the scroll view holding them
        kFirstAward = 41, // 41 for the first row, 42 for the next, ...
        kChampionDark = 60,
        kChampionLower = 61,
        kChampionUpper = 62,
        kChampionEmblem = 63,
        kChampionGlow = 64,
        kChampionEcho = 65,
    };
    enum class Branch { kLost, kWon, kChampion };

    static constexpr const char* kBackdrop = "match_js_bg.png";
    static constexpr int kMaxAwardRows = static_cast<int>(MatchResult::kMaxAwards);

    static eng::RefPtr<MatchGameResultLayer> create(std::unique_ptr<MatchResultHost> table);
    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }

    MatchResultHost* getGameLayer() const { return table_.get(); }
    Branch branch() const { return branch_; }
    bool won() const { return won_; }
    int grade() const { return grade_; }

    void setMatchEndInfo();
    void menuLoseGiveUp();
    void menuLoseContinue();
    void menuWinClose();
    void menuWinContinue();
    void menuSucClose();
    void menuSucReJoint();
    void fuHuoMatch();
    void winCheckBCS();
    void winBCS();
    void winMenu();

    // One award row of 280 × 82; none for a type the ladder does not know.
    eng::RefPtr<eng::Node> getWinnerAwardItem(std::int32_t type, std::int32_t value) const;
    // The revive button's cost: the gold or gem icon and the cost, written with its units; empty for another kind.
    eng::RefPtr<eng::Node> getLoseContinueCost(std::int32_t kind, std::int32_t cost) const;
    eng::RefPtr<eng::Node> getConitnueLabel(std::int64_t n) const;

    // The pieces the cost is written with, in order: digits, or the picture of a unit.
    static std::vector<std::string> costPieces(std::int64_t cost);
    // The icon of an award type; none for a type the ladder does not know.
    static std::optional<std::string> awardIcon(std::int32_t type);
    // What a revive comes to: the revive's kind and cost, the entry gold of the result's grade (none when the ladder
    // lacks it), my gold and gems.
    static ResultChoice reviveChoice(std::int32_t kind, std::int32_t cost, std::optional<std::int64_t> entryGold,
                                     std::int64_t gold, std::int32_t gems);
    // What continuing comes to: the next grade's entry gold (none when the ladder lacks it) and my gold.
    static ResultChoice continueChoice(std::optional<std::int64_t> entryGold, std::int64_t gold);

    void winEffectStart();
    void winEffect1();
    void winEffect2();
    void winEffect3();
    void loseEffectStart();
    void loseEffect1();
    void loseEffect2();
    void loseEffect3();
    void successEffectStart();
    void successEffect1();
    void successEffect2();
    void successEffect3();
    void successEffect4();
    void successEffect5();
    void successEffect6();
    void cicleReset(eng::Node* node);
    void nodeClear(eng::Node* node);

private:
    MatchGameLogic* logic() const;
    const MatchResult& result() const { return result_; }
    std::optional<std::int64_t> entryGoldOf(std::int32_t grade) const;
    void tell(const ResultChoice& choice);
    void addGradePlate(eng::Vec2 at, int gradesLeft);
    eng::RefPtr<eng::Node> banner(int tag, bool upper, int z);
    void runSteps(const std::vector<std::pair<float, void (MatchGameResultLayer::*)()>>& steps);
    void leave();

    std::unique_ptr<MatchResultHost> table_;
    eng::Size visible_;
    MatchResult result_;
    int grade_ = 0;
    bool won_ = false;
    Branch branch_ = Branch::kLost;
    bool left_ = false;
};

} // namespace hall::tournament
