// A banker table that records every call the banker logic, its sequencer and its heartbeat make on it, one line each
// ("name arg ..."), and a connection that keeps the requests, for tests and the fuzz target that feed records in and
// read the calls out.
#pragma once

#include <string>
#include <vector>

#include "banker/logic/TTZGameLogic.h"
#include "hall/support/CallLog.h"
#include "hall/support/RecordingRoom.h"
#include "hall/support/RecordingTransport.h"

namespace hall::banker::testing {

using hall::testing::CallLog;

// Stands in for the table on the screen and turns what the logic asks of it into lines of text.
// Commands go through log() or say() and leave a line in calls, in the order they arrive, so a
// test can compare a whole sequence. Questions are answered from the public fields or by simple
// arithmetic and leave no line, so asking does not disturb such a comparison. The words recorded
// are this class's own and often differ from the method names; tests must look for the words.
class FakeBankerTable : public hall::testing::RecordingRoomView<BankerTableView> {
public:
    // The answer of isNextNewZJ(); set it before sending the record that makes the logic ask.
    bool nextNewBanker = false;
    // Seconds the logic is told the opening of all hands takes; no real animation stands behind
    // it.
    float openTime = 2.0f;

    // --- the banker table ---
    void clearGamePlayData() override { log("clearGamePlayData"); }
    void checkBankrupt() override { log("checkBankrupt"); }
    void myTableSetMyBaseInfo(const std::string& name, std::int32_t vip, std::int32_t gems, std::int64_t gold,
                              std::uint8_t tag) override {
        // Gems come before gold in the line: name 我, vip 3, gems 20, gold 50000 and tag 2 give
        // "myBaseInfo 我 3 20 50000 2". The tag is a byte but is written as a number.
        say("myBaseInfo", name + " " + std::to_string(vip) + " " + std::to_string(gems) + " " + std::to_string(gold) +
                              " " + std::to_string(tag));
    }
    void myTableSetMyGold(std::int64_t gold) override { log("myGold", gold); }
    void myTableSetMyGem(std::int32_t gems) override { log("myGems", gems); }
    void myTableChangeGoldEffect() override { log("myGoldEffect"); }
    void myTableXZSelectStart() override { log("mySelectStart"); }
    void myTableXZStart() override { log("myBetStart"); }
    void myTableXZStop() override { log("myBetStop"); }
    void chipSelectRefreashChipGold(const std::array<std::uint32_t, 5>& v) override {
        // All five values share one line, so one comparison covers the row: "chips 100 500 1000
        // 5000 10000".
        log("chips", v[0], v[1], v[2], v[3], v[4]);
    }
    void chipSelectCheckCanSelectChip() override { log("chipsCheck"); }
    void roomBoardEnterNewRoom(const std::string& name) override { say("roomBoard", name); }
    void standInitCardStand() override { log("wallInit"); }
    void standShuffleCardStart() override { log("shuffle"); }
    void shaiziStartRock() override { log("dice"); }
    void deskInfoSetGameStatusTime(std::int32_t phase, std::int32_t seconds, bool waiting) override {
        log("clock", phase, seconds, waiting);
    }
    void deskInfoSetEntryMiddleTip() override { log("entryTip"); }
    void deskMenuRefreashSZMenuStatus() override { log("bankerButton"); }
    void statusTipXzStartTip() override { log("betStartTip"); }
    void statusTipXzStopTip() override { log("betStopTip"); }
    // This and the next are opposites with names one letter apart; the recorded words, paysAll and
    // takesAll, keep them distinct in a test.
    void statisticTipZJTP() override { log("paysAll"); }
    void statisticTipZJTS() override { log("takesAll"); }
    void bigWinnerDisplay() override { log("bigWinner"); }
    // Recorded once for each redraw, without saying which seat changed; read the seats from the
    // logic.
    void playerRefreash() override { log("seats"); }
    void zjRefreash(bool withEntryEffect) override { log("bankerSeat", withEntryEffect); }
    bool isNextNewZJ() const override { return nextNewBanker; }
    void seatSetUserGold(int view, std::int64_t gold) override { log("seatGold", view, gold); }
    void seatThrowChipMove(int view, std::size_t area) override { log("seatThrow", view, area); }
    // Each view gets its own x: view 3 gives 30. As xzStackPlayerXZResult records that x, a test
    // can tell which seat the chips came from. The y is the same for all.
    eng::Vec2 seatHeadPoint(int view) const override { return {static_cast<float>(view * 10), 5}; }
    void cardsDisplayAllCard() override { log("handsShown"); }
    void cardsSendCardStart() override { log("deal"); }
    void cardsOpenCardStart() override { log("open"); }
    float cardsGetOpenAllCardTime() const override { return openTime; }
    void cardsCollectMyWLGold() override { log("myWinLoss"); }
    void xzRectGameXZInfoInit() override { log("areasInit"); }
    void xzRectGameXZMenuEnable(bool enable) override { log("areasEnable", enable); }
    void xzRectRefreashXZInfo() override { log("areasRedraw"); }
    void xzRectGameXZStop() override { log("areasStop"); }
    void xzRectGameEndWinLight() override { log("winLight"); }
    void xzStackGameXZStart() override { log("pilesStart"); }
    void xzStackMyXZResult(const BetShown& bet) override { log("myChips", bet.area, bet.amount); }
    void xzStackPlayerXZResult(const BetShown& bet, eng::Vec2 from) override {
        // The last value is the x of the starting point, so chips from view 3 on area 1 with 500
        // read "playerChips 1 500 30".
        log("playerChips", bet.area, bet.amount, from.x);
    }
    // Writes the first three areas by index, in area order.
    void xzStackGamePushData(const std::array<std::int64_t, kAreas>& t) override { log("push", t[0], t[1], t[2]); }
    void xzStackZjCollectChip() override { log("bankerCollects"); }
    void xzStackPlayerCollectChip() override { log("playersCollect"); }
    void szLayerRefreashButton() override { log("queueButton"); }
    void szLayerReloadList() override { log("queueList"); }
};

// A connection that keeps every request.
using FakeTransport = hall::testing::RecordingTransport;

} // namespace hall::banker::testing
