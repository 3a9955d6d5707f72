// The pairing screen, over the tournament table while the server looks for my opponent: the grade in the title,
// the winner's awards of the grades I may be paired across (cycling through them each second), "VS" with sparks
// flying into its glow, a row of flames, my head and a searching animation where the opponent will sit. When the
// opponent sits down it shows the opponent's head, settles on the awards of the opponent's grade, clears itself in
// a short burst, flies both heads to their seats and hands the table over.
#pragma once

#include <eng/scene/Scene.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "utils/ui/SheetLease.h"

namespace hall::tournament {

class MatchGameLogic;
class MatchGradeInfo;
struct MatchPlayerInfo;

// What the pairing screen asks of the table it covers.
class MatchPairingHost {
public:
    virtual ~MatchPairingHost() = default;
    // The ladder and the players at the desk; null before the scene has bound its logic.
    virtual const MatchGameLogic* pairingLogic() const = 0;
    // The table's views are built: only then may the player leave from here.
    virtual bool pairingViewsBuilt() const = 0;
    // The middle of a seat's head picture (view 0 mine, 1 the opponent's), in the table's space.
    virtual eng::Vec2 pairingSeatHead(int view) const = 0;
    // The screen's last step: the table fills its room, seats the players and shakes.
    virtual void matchEntry() = 0;
    // The table's leave question with this text.
    virtual void pairingConfirmLeave(const std::string& text) = 0;
    // Another area's sheet the screen shows, which the table loads with its own and frees with them.
    virtual void pairingBorrowSheet(const std::string& sheet) = 0;
};

class MatchBMPZLayer : public eng::Layer {
public:
    enum Tag : int {
        kBackdrop = 6,
        kTitle = 8,
        kGlow = 9,
        kEmblem = 10,
        kSearching = 11,
        kAwards = 40,
        kFirstRow = 50, // the award rows: 50 for the first grade of the span, 51 for the next, ...
        kFlames = 60,
        kMyHead = 100,
        kOpponent = 110,
        kOpponentHead = 111, // in the opponent's place: the searching animation, then the head
        kOpponentFrame = 112,
        kFirstSpark = 120, // the sparks, 120 to 125
    };
    enum Z : int {
        kBackdropZ = 0,
        kFlamesZ = 1,
        kAwardsZ = 3,
        kRowZ = 4,
        kTitleZ = 5,
        kGlowZ = 6,
        kEmblemZ = 7,
        kHeadsZ = 8,
        kBackZ = 12,
    };
    static constexpr int kSparks = 6, kSparkPoints = 12;
    static constexpr float kSparkRadius = 155;
    static constexpr float kSparkStep = 0.506145f; // 29 degrees, in radians
    static constexpr float kSparkDegrees = 29;
    static constexpr float kRevealSeconds = 2.25f;
    static constexpr const char* kSheet = "match_pz.plist";
    static constexpr const char* kHeadAnimations = "action/match_play/match_pz_head.xml";
    static constexpr const char* kMusic = "match_play.mp3";

    static eng::RefPtr<MatchBMPZLayer> create(MatchPairingHost* table);
    // A screen that keeps its own way to the table.
    static eng::RefPtr<MatchBMPZLayer> create(std::unique_ptr<MatchPairingHost> table);
    ~MatchBMPZLayer() override;
    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }

    MatchPairingHost* getGameLayer() const { return table_; }
    void setGameLayer(MatchPairingHost* table) { table_ = table; }

    // The opponent has sat down: the reveal begins (once).
    void findUserHe();
    void menuBack();

    // One award row of a grade: each award above 0 as its icon and its number (the gold with the start chips
    // added), in the order of the ladder's award fields; the node is as wide as its awards.
    eng::RefPtr<eng::Node> getAwardContent(const MatchGradeInfo& grade) const;
    void awardContentChange(eng::Node* awards);
    void awardContentStop(int grade);
    void vsStarRefreash(eng::Node* spark);
    void nodeClear(eng::Node* node);
    void close();
    void findUserEffect1();
    void findUserEffect2();
    void findUserEffect3();
    void findUserEffect4();
    void findUserEffect5();
    void findUserEffectSound();

    // The grade as the title and the boards write it: one digit, a grade of 10 or more as "0".
    static std::string gradeDigit(int grade);
    // Spark point k (0 to 11) on the circle round the glow's middle, and the time a spark from it takes to fly in.
    static eng::Vec2 sparkPoint(eng::Vec2 centre, int k);
    static float sparkSeconds(int k);

    // The rows of the span, in cycling order, and the one shown.
    struct Row {
        int grade;
        int tag;
    };
    const std::vector<Row>& rows() const { return rows_; }
    int shownRow() const { return shown_; }
    bool revealing() const { return revealing_; }

private:
    const MatchGameLogic* logic() const;
    const MatchPlayerInfo* player(int view) const;
    void addBackdrop();
    void addTitle(int grade);
    void addFlames();
    void addAwards(int grade);
    void addVersus();
    void addSparks(eng::Node& glow);
    void flySpark(eng::Node& spark, int k);
    void addMyHead();
    void addOpponentPlace();
    void addBackButton();
    eng::RefPtr<eng::Node> headOf(const MatchPlayerInfo& player) const;
    std::string frameOf(const MatchPlayerInfo& player) const;
    int remainingGrades() const;
    int finalPrize() const;

    MatchPairingHost* table_ = nullptr;
    std::unique_ptr<MatchPairingHost> ownedTable_;
    eng::Size visible_;
    eng::Vec2 sparkTarget_;
    std::int32_t goldAddition_ = 0;
    std::vector<Row> rows_;
    int shown_ = 0;
    bool revealing_ = false;
    SheetLease sheet_;
};

} // namespace hall::tournament
