// The grade records and the ladder.
#include "tournament/logic/MatchBMData.h"

#include <algorithm>

#include "tournament/protocol/Configs.h"

namespace hall::tournament {

namespace {

// The award field of each award type; -1 for a type the ladder does not know.
int awardIndex(int type) {
    // Types and indexes are two separate numberings: gems arrive as type 101 and are kept at index
    // 3, block cards as type 4 at index 2.
    switch (type) {
    case AwardType::kGold:
        return AwardIndex::kGold;
    case AwardType::kXRayCards:
        return AwardIndex::kXRayCards;
    case AwardType::kBlockCards:
        return AwardIndex::kBlockCards;
    case AwardType::kGems:
        return AwardIndex::kGems;
    case AwardType::kPhoneCredit:
        return AwardIndex::kPhoneCredit;
    case AwardType::kPrizeDraw:
        return AwardIndex::kPrizeDraw;
    default:
        return -1;
    }
}

} // namespace

void MatchGradeInfo::setGradeAward(int type, std::int32_t value) {
    const int index = awardIndex(type);
    // The check has to come before the cast, which would turn -1 into a huge index.
    if (index >= 0) awards_[static_cast<std::size_t>(index)] = value;
}

std::int32_t MatchGradeInfo::getGradeAward(int index) const {
    return index >= 0 && index < AwardIndex::kCount ? awards_[static_cast<std::size_t>(index)] : 0;
}

int MatchGradeInfo::getGradeAwardTypeNum() const {
    // The range ends just before the prize draw, so the draw has to stay the last index. Awards of
    // 500, 0, 2, 0, 0, 1 count as 2.
    return static_cast<int>(std::count_if(awards_.begin(), awards_.begin() + AwardIndex::kPrizeDraw,
                                          [](std::int32_t value) { return value > 0; }));
}

// A span from 3 to 5 gives 3; an unset span of 0 to 0 gives 1, as does a reversed one.
int MatchGradeInfo::getPZGradeNum() const { return pzLast_ > pzFirst_ ? pzLast_ - pzFirst_ + 1 : 1; }

void MatchGradeInfo::setReviveInfo(std::int32_t type, std::int32_t cost, std::int32_t third) {
    reviveType_ = type;
    reviveThird_ = third;
    // The other cost field keeps its earlier value; on the fresh record that from() fills, that is
    // 0.
    if (type == ReviveKind::kGold) reviveGold_ = cost;
    if (type == ReviveKind::kGems) reviveGem_ = cost;
}

MatchGradeInfo MatchGradeInfo::from(const GradeRecord& record) {
    MatchGradeInfo info;
    for (const auto& [type, value] : record.award) info.setGradeAward(type, value);
    info.setEntryGold(record.entryGold);
    info.setStartChips(record.startChips);
    if (record.revive) info.setReviveInfo((*record.revive)[0], (*record.revive)[1], (*record.revive)[2]);
    // A record without a span leaves both ends at 0, which getPZGradeNum counts as one grade.
    if (record.pairingSpan) info.setPZSpan((*record.pairingSpan)[0], (*record.pairingSpan)[1]);
    return info;
}

void MatchBMData::clear() {
    // The top grade is not reset here, so it outlives a clear until setMaxGrade changes it.
    revive_ = false;
    infoFinish_ = false;
    finalAward_ = 0;
    nextGrade_ = 1;
    grades_.clear();
}

const MatchGradeInfo* MatchBMData::getGradeInfo(std::int32_t grade) const {
    auto found = grades_.find(grade);
    // The pointer leads into the map: it stays valid while other grades are added, but not past
    // clear().
    return found == grades_.end() ? nullptr : &found->second;
}

} // namespace hall::tournament
