// The tile list of my hand at the Sichuan table: the tables' own-hand list sorted with the tiles of my missing suit
// at the right end, with the lookups of the ready-hand table and the tiles a meld or a win takes out of the hand.
// The hand layer keeps it in line with the hand model.
#pragma once

#include <cstdint>

#include "sichuan/logic/XLCHGameLogicData.h"
#include "table/mahjong/hand/HandList.h"

namespace hall::sichuan {

class XLCHMyCardLogic : public mjtable::HandList<kHandSlots> {
public:
    // Sorts with the missing suit I chose (0 before the choice) last.
    void sortCardData(int missingSuit);
    void sortCardData(const XLCHGameLogicData& data) { sortCardData(data.getMyDQResult()); }
    // My hand and its count from the model.
    void updateHandCardData(const XLCHGameLogicData& data);
    bool isHandCardCorrect(const XLCHGameLogicData& data) { return sameTilesAs(data.hand[0], data.handCount[0]); }
    // Removes the tiles a meld or a win takes from my hand (a peng 2, an added kong 1, a direct kong 3, a concealed
    // kong 4, a self-drawn win 1, a win on another's tile none), then sorts.
    void deleteOpEndHandCard(std::uint32_t operation, std::uint8_t tile, int missingSuit);
    bool isTingCardIndx(int index, const XLCHGameLogicData& data) const {
        return HandList::isTingCardIndx(index, data.tingTable);
    }
    // The ready-hand entry of the candidate at the index, kept; a zeroed entry when it is none.
    const XLCH_tagTingHuCard& getSelectTingHuCardData(int index, const XLCHGameLogicData& data) {
        selectedTing_ = tingEntryOf(index, data.tingTable);
        return selectedTing_;
    }
    // The three tiles given away in the swap are gone already.
    bool isDelSwapCard() const { return getCurCardNum() < 12; }
    void clear() { *this = XLCHMyCardLogic(); }

private:
    XLCH_tagTingHuCard selectedTing_;
};

} // namespace hall::sichuan
