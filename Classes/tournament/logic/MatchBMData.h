// The tournament's grade ladder as the client keeps it: one record per grade (what it costs to enter, the start
// chips, the revive offer, the awards and the span of grades whose awards the pairing screen shows) and the ladder
// itself with my place on it. The tournament logic fills it from the ladder, the configuration and the grade
// messages; the hall, the pairing and result screens and the table's panels read it.
#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace hall::tournament {

struct GradeRecord;

// The award kinds of the ladder, as the server names them.
namespace AwardType {
inline constexpr int kGold = 100;
inline constexpr int kXRayCards = 1;
inline constexpr int kBlockCards = 4;
inline constexpr int kGems = 101;
inline constexpr int kPhoneCredit = 102; // in hundredths; shown divided by 100
inline constexpr int kPrizeDraw = 103;   // above 0: winning the grade grants a God-of-Wealth prize draw
} // namespace AwardType

// The award fields by index, in the order the screens show them.
namespace AwardIndex {
inline constexpr int kGold = 0;
inline constexpr int kXRayCards = 1;
inline constexpr int kBlockCards = 2;
inline constexpr int kGems = 3;
inline constexpr int kPhoneCredit = 4;
inline constexpr int kPrizeDraw = 5;
inline constexpr int kCount = 6;
} // namespace AwardIndex

// How a revive is paid.
namespace ReviveKind {
inline constexpr int kGold = 1;
inline constexpr int kGems = 2;
} // namespace ReviveKind

// One grade. Its number is its key in the ladder.
class MatchGradeInfo {
public:
    std::int32_t getEntryGold() const { return entryGold_; }
    void setEntryGold(std::int32_t gold) { entryGold_ = gold; }
    std::int32_t getStartChips() const { return startChips_; }
    void setStartChips(std::int32_t chips) { startChips_ = chips; }
    std::int32_t getReviveType() const { return reviveType_; }
    std::int32_t getReviveGold() const { return reviveGold_; }
    std::int32_t getReviveGem() const { return reviveGem_; }
    std::int32_t getReviveThird() const { return reviveThird_; }
    std::int32_t getPZFirst() const { return pzFirst_; }
    std::int32_t getPZLast() const { return pzLast_; }
    void setPZSpan(std::int32_t first, std::int32_t last) {
        pzFirst_ = first;
        pzLast_ = last;
    }

    // The award of a type into its field; another type is ignored, a later pair of a type overwrites an earlier.
    void setGradeAward(int type, std::int32_t value);
    // The award field of an index 0-5; 0 outside.
    std::int32_t getGradeAward(int index) const;
    // How many of the awards 0-4 are above 0 (the prize draw is not counted).
    int getGradeAwardTypeNum() const;
    // The number of grades of the pairing span: last - first + 1 when last is above first, else 1.
    int getPZGradeNum() const;
    // The cost goes to the gold cost for kind 1, to the gem cost for kind 2, nowhere otherwise.
    void setReviveInfo(std::int32_t type, std::int32_t cost, std::int32_t third);

    // A grade as the ladder message gives it.
    static MatchGradeInfo from(const GradeRecord& record);

private:
    std::int32_t entryGold_ = 0;
    std::int32_t startChips_ = 0;
    std::int32_t reviveType_ = 0;
    std::int32_t reviveGold_ = 0;
    std::int32_t reviveGem_ = 0;
    std::int32_t reviveThird_ = 0;
    std::array<std::int32_t, AwardIndex::kCount> awards_{};
    std::int32_t pzFirst_ = 0;
    std::int32_t pzLast_ = 0;
};

// The ladder and my place on it.
class MatchBMData {
public:
    MatchBMData() { clear(); }

    std::int32_t getFinalAwardHuaFeiValue() const { return finalAward_; } // phone credit, in hundredths
    void setFinalAwardHuaFeiValue(std::int32_t value) { finalAward_ = value; }
    std::int32_t getNextGrade() const { return nextGrade_; } // the grade I play next
    void setNextGrade(std::int32_t grade) { nextGrade_ = grade; }
    std::int32_t getMaxGrade() const { return maxGrade_; } // the top grade
    void setMaxGrade(std::int32_t grade) { maxGrade_ = grade; }
    bool getFuHuoStatus() const { return revive_; } // I chose to revive: the next pairing asks for the revive
    void setFuHuoStatus(bool revive) { revive_ = revive; }
    bool getInfoFinish() const { return infoFinish_; } // my grade has come since the ladder was made
    void setInfoFinish(bool finished) { infoFinish_ = finished; }

    // No revive, no grade yet, no final prize, the next grade 1 and no grades.
    void clear();
    void addRoomInfo(std::int32_t grade, const MatchGradeInfo& info) { grades_[grade] = info; }
    // A grade's record; null when the ladder has none.
    const MatchGradeInfo* getGradeInfo(std::int32_t grade) const;
    const MatchGradeInfo* getNextGradeInfo() const { return getGradeInfo(nextGrade_); }
    bool hasGrade(std::int32_t grade) const { return grades_.count(grade) != 0; }
    std::size_t gradeCount() const { return grades_.size(); }
    void matchGradeUp() { ++nextGrade_; }
    // The grades above mine; 0 at the top grade.
    std::int32_t getRemainGrade() const { return maxGrade_ - nextGrade_; }

private:
    std::int32_t finalAward_ = 0;
    std::int32_t nextGrade_ = 1;
    std::int32_t maxGrade_ = 0;
    bool revive_ = false;
    bool infoFinish_ = false;
    std::map<std::int32_t, MatchGradeInfo> grades_;
};

} // namespace hall::tournament
