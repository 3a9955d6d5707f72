// A Sichuan table that records every call the game logic and its sequencer make on it, one line each ("name arg"),
// and a connection that keeps the requests, for tests that feed records in and read the calls out.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/protocol/MessageIds.h"

namespace hall::sichuan::testing {

// Stands in for the table the logic draws on: each command appends its line to calls in the order
// made and returns at once, with no animation or timing of its own. The methods that return a
// value answer from a public field or a constant, so a test steers the logic through those fields.
// Tests usually clear calls after their set-up, then look for whole lines or count names. Some
// lines leave out part of the call's data, so check the method before taking a line as proof of an
// argument.
class FakeXLCHView : public XLCHTableView {
public:
    std::vector<std::string> calls;
    // Seconds that huAnimaTotalTime() reports. Set it before feeding the win record: with 3.0 the
    // end tip is still absent after 2.9 seconds and present after 3.1.
    float winAnimation = 1.5f;
    XLCHGameLogic* logic = nullptr; // set to let the deal animation end its step

    // Matches the whole line, arguments included: after "remain 108", called("remain") is false.
    bool called(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
    // Counts by name whatever the arguments. The space added to the prefix keeps longer names out:
    // count("clock") takes "clock 0 15" but not "clockClear" or "clockAudio 1".
    std::size_t count(const std::string& name) const {
        return std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& line) { return line == name || line.rfind(name + " ", 0) == 0; });
    }
    // Takes numbers and bools; a std::string has no unary plus, so the methods with text build
    // their line themselves.
    template <class... Args>
    void log(const char* name, const Args&... args) {
        std::ostringstream line;
        // The unary plus promotes small integers to int. Without it a std::uint8_t tile would be
        // written as a character instead of its number; a bool comes out as 0 or 1.
        line << name;
        ((line << ' ' << +args), ...);
        calls.push_back(line.str());
    }

    void loadingDismiss() override { log("loadingDismiss"); }
    // The text follows the name unquoted, spaces and all, so an empty text leaves a line ending in
    // a space.
    void displayGameBackDialog(const std::string& text) override { calls.push_back("backDialog " + text); }
    void displayReEntryLobbyDialog(const std::string& text) override { calls.push_back("lobbyDialog " + text); }
    void displayExitAllDialog(const std::string& text) override { calls.push_back("exitAllDialog " + text); }
    void displayInOtherGameDialog(const std::string& text) override { calls.push_back("otherGameDialog " + text); }
    void displayInMatchingTimeOutDialog(bool change) override { log("matchingTimeOut", change); }
    void toast(const std::string& text, int size) override {
        calls.push_back("toast " + text + " " + std::to_string(size));
    }
    void clearGamePlayData() override { log("clearGamePlayData"); }
    void clearGameDesk() override { log("clearGameDesk"); }
    void clearGameEndLayer() override { log("clearGameEndLayer"); }
    void displayGameEnd() override { log("displayGameEnd"); }
    void displayGoldNotEnoughLayer(bool won) override { log("goldNotEnough", won); }
    void playMusic(const std::string& name) override { calls.push_back("playMusic " + name); }
    void stopMusic() override { log("stopMusic"); }
    void showFallingGold(std::int32_t amount) override { log("fallingGold", amount); }

    // The first number is a view here and a chair in seatStatus, while seatGold starts with a user
    // id; the same player can therefore appear under three different numbers.
    void seatPlayerEntry(int view, const XLCH_SaveUserBaseInfo& seat) override {
        log("seatEntry", view, seat.seat.userId);
    }
    void seatChangeStatus(int chair, USER_STATUS status) override {
        // The cast puts the status into the line as its number, which is what a test has to
        // compare with.
        log("seatStatus", chair, static_cast<int>(status));
    }
    void seatShowGold(std::int32_t user, std::int64_t gold, std::int32_t gems, std::int32_t streak) override {
        log("seatGold", user, gold, gems, streak);
    }
    void seatStartTurn(int view) override { log("seatTurn", view); }
    void seatsClearOthers() override { log("seatsClearOthers"); }
    void seatClearMine() override { log("seatClearMine"); }
    void waitInitStatus(int state, int seconds) override { log("wait", state, seconds); }
    void waitPlayerReady(int view) override { log("waitReady", view); }
    void waitClear() override { log("waitClear"); }
    void matchingStart() override { log("matchingStart"); }
    void startAnimaStart() override { log("startAnima"); }
    void startAnimaClear() override { log("startAnimaClear"); }

    void infoSetRoomInfo() override { log("roomInfo"); }
    void infoDimRoomInfo() override { log("roomInfoDim"); }
    void infoSetRemainCards(int count) override { log("remain", count); }
    void infoReduceCards(int count) override { log("reduce", count); }
    void infoSetPlayerTime(int view, int seconds) override { log("clock", view, seconds); }
    void infoClearPlayerTime() override { log("clockClear"); }
    void infoSetCurTime(int seconds) override { log("curTime", seconds); }
    void infoSetPlayAudio(bool on) override { log("clockAudio", on); }
    void directionTurnTo(int view) override { log("direction", view); }
    // The flags are dropped, so a line shows that the genders were set but not to what. The
    // default swap, the win animation and the four missing suits are logged by name alone in the
    // same way.
    void tipsSetGenders(const std::array<bool, kSeats>&) override { log("genders"); }
    void tipsStart(int view, std::uint32_t op) override { log("tip", view, op); }
    void outCardTipClear() override { log("outTipClear"); }
    void playTipEnd() override { log("endTip"); }
    void statusBadge(int view, int badge) override { log("badge", view, badge); }
    void goldBadge(std::int64_t gold, bool shown) override { log("goldBadge", gold, shown); }
    void wealthBadgeRefresh() override { log("wealthBadge"); }
    void chatButton(bool on) override { log("chatButton", on); }
    void taskSetInfo(const MSG_S_TempTask& task) override { log("task", task.kind, task.rewardLevel); }
    void taskSetFinished(int view) override { log("taskDone", view); }
    // A const method cannot append to calls, so this query leaves no line, and neither do
    // wealthBadgeAdding() and huAnimaTotalTime().
    bool wealthButtonsShown() const override { return true; }
    void wealthBadgeSetPressed(bool on) override { log("wealthPressed", on); }
    void wealthMenuSetEnabled(bool on) override { log("wealthMenu", on); }
    bool wealthBadgeAdding() const override { return wealthAdding; }
    void wealthBadgeEndAdding() override { log("wealthEndAdding"); }
    void wealthBadgePlayAdd() override { log("wealthAdd"); }
    void wealthDrawResult(bool won) override { log("wealthDraw", won); }
    // Stays as the test set it: the calls that play or end the adding are logged without changing
    // it.
    bool wealthAdding = false;

    void myHandDeal() override { log("myDeal"); }
    void oppSetCount(int view, int count) override { log("oppCount", view, count); }
    void mySetCanTouch(bool on) override { log("touch", on); }
    void handDraw(int view, const XLCH_MSG_SC_SendCard& r) override { log("draw", view, r.tile); }
    void myOutCardResult() override { log("myOut"); }
    void oppThrowOutCard(int view, std::uint8_t tile) override { log("oppOut", view, tile); }
    void oppRefreshWinningMarks() override { log("oppMarks"); }
    // Logs the seconds but not the chair that used the prop.
    void oppSeeThrough(const XLCH_MSG_SC_LookCard& r) override { log("oppSeeThrough", r.seconds); }
    void myOfferClaim(const XLCH_MSG_SC_OutCardResult& r) override { log("offer", r.mask); }
    void handOperation(int view, const XLCH_MSG_SC_OperateResult& r) override { log("op", view, r.operation); }
    void handDelRobbedKong(int view, std::uint8_t tile) override { log("robbed", view, tile); }
    void myTrustResult(bool on, std::uint8_t flag) override { log("trust", on, flag); }
    void myShowDefaultSwap(const std::array<std::uint8_t, 3>&) override { log("defaultSwap"); }
    void mySortAndGreyMissing() override { log("sortGrey"); }
    void handsGameStart() override { log("handsStart"); }
    void myHandGameEnd() override { log("myEnd"); }
    void handsEndDisplay() override { log("handsEnd"); }
    void handSnapshot(int view) override { log("handSnapshot", view); }
    void claimClear() override { log("claimClear"); }
    void claimOffer(std::uint32_t op) override { log("claimOffer", op); }

    void discardsRemoveClaimed(int view, std::uint32_t op) override { log("discardTaken", view, op); }
    void discardsClearArrow() override { log("discardArrowClear"); }
    void discardsSnapshot() override { log("discardSnapshot"); }

    // Carries the same two values as the "op" line of handOperation(), under another name, so a
    // test can tell the animation from the change to the hand.
    void claimAnima(const XLCH_MSG_SC_OperateResult& r, int view) override { log("claimAnima", view, r.operation); }
    void kongEffect(int view, std::uint32_t op, std::uint32_t kinds) override { log("kongEffect", view, op, kinds); }
    void huAnimaStart(const XLCH_MSG_SC_OperateResult&) override { log("huAnima"); }
    float huAnimaTotalTime() const override { return winAnimation; }
    void diceThrow(std::int32_t a, std::int32_t b) override { log("dice", a, b); }
    // Does not advance the sequencer. A test plays the animation's end by calling nextProcess() on
    // the logic's progress, or lets the scheduler run on.
    void dealAnimaStart() override { log("dealAnima"); }
    void dealAnimaClear() override { log("dealAnimaClear"); }
    void swapChoosing(bool on) override { log("swapChoosing", on); }
    void swapAnimaStart() override { log("swapAnima"); }
    void dingQueStart() override { log("dqStart"); }
    void dingQueResult() override { log("dqResult"); }
    void dingQueShowAll(const PerChair<std::int32_t>&) override { log("dqAll"); }
    void dingQueClean() override { log("dqClean"); }
    void endAnimaFlowerPig() override { log("flowerPig"); }
    void endAnimaNotReady() override { log("notReady"); }
    void propsShow(bool on) override { log("props", on); }
    void propsClear() override { log("propsClear"); }
    void propsSnapshot() override { log("propsSnapshot"); }
    void reliefClose() override { log("reliefClose"); }
    void redPacketRainStart() override { log("redPacketRainStart"); }
    void redPacketCountsChanged() override { log("redPacketCounts"); }
    void redPacketShowResult() override { log("redPacketResult"); }
    // Logs how many cards the prop has, not which ones.
    void propsAddConfig(const GameDJConfig& p) override { log("propConfig", p.id, p.cards.size()); }
    void propsClearCounts() override { log("propCountsClear"); }
    void propsSetCount(int id, int count) override { log("propCount", id, count); }
    // Logged before answering, so a refused check leaves its line too. The answer is the same for
    // every id.
    bool propsCheck(int id) override {
        log("propCheck", id);
        return propsUsable;
    }
    void propsAddUsed(int id) override { log("propUsed", id); }
    void propsCooldownStart() override { log("propCooldown"); }
    void propsSeeThroughEffect(int view, int seconds) override { log("seeThroughEffect", view, seconds); }
    void propsCostRise() override { log("propCost"); }
    void hideSpeaker() override { log("hideSpeaker"); }
    bool propsUsable = true; // what the bar's enable rule answers
    void displayNotice(const std::string& text) override { calls.push_back("notice " + text); }
};

// Keeps the id of every request sent; an in-game request is kept as the kind at its byte 49.
class FakeTransport : public mjtable::GameTransport {
public:
    // The kind takes four bytes, 49 to 52, so a body needs at least 53 to be read. A shorter
    // in-game request is kept under Msg::kGame itself.
    static constexpr std::size_t kGameKindAt = 49;
    // Holds a reference, so the vector must outlive the transport, and with it the logic that owns
    // the transport.
    explicit FakeTransport(std::vector<std::uint32_t>& sent) : sent_(sent) {}
    // Reports nothing back; tests feed the login and connection records themselves.
    void connect() override {}
    void close() override {}
    bool send(const GameRequest& request) override {
        if (request.id == Msg::kGame && request.body.size() >= kGameKindAt + 4)
            sent_.push_back(net::loadU32le(request.body.data() + kGameKindAt));
        else
            sent_.push_back(request.id);
        // Every send counts as a success, so the logic's handling of a refused send is not reached
        // through this class.
        return true;
    }

private:
    std::vector<std::uint32_t>& sent_;
};

// A logic on the fake table and connection, on a scheduler of the test's, with text keys for texts.
inline std::unique_ptr<XLCHGameLogic> fakeLogic(FakeXLCHView& view, eng::Scheduler& scheduler,
                                                std::vector<std::uint32_t>& sent, std::int32_t myUserId) {
    // view, scheduler and sent are held by pointer or reference, so the caller must keep them
    // alive longer than the returned logic; the fixture does so by declaring them before it. No
    // chat store is set here, so a test that needs one fills its own Setup.
    XLCHGameLogic::Setup setup;
    setup.view = &view;
    setup.scheduler = &scheduler;
    setup.transport = std::make_unique<FakeTransport>(sent);
    // Returning the key makes dialog lines independent of language: a timeout reads "backDialog
    // game_timeout_tips".
    setup.text = [](const std::string& key) { return key; };
    setup.myUserId = static_cast<std::uint32_t>(myUserId);
    // A fixed wait, so the line after a finished login can be checked exactly as "wait 2 30".
    setup.matchingSeconds = [] { return 30; };
    // Setup owns the transport through a unique_ptr, so it has to be moved in.
    return std::make_unique<XLCHGameLogic>(std::move(setup));
}
// A connection that keeps every request whole.
class KeptTransport : public mjtable::GameTransport {
public:
    // The same lifetime rule as FakeTransport: the vector belongs to the test and must outlast the
    // logic.
    explicit KeptTransport(std::vector<GameRequest>& sent) : sent_(sent) {}
    void connect() override {}
    void close() override {}
    bool send(const GameRequest& request) override {
        // Copies the request, so its body can still be checked byte by byte after send() has
        // returned.
        sent_.push_back(request);
        return true;
    }

private:
    std::vector<GameRequest>& sent_;
};

} // namespace hall::sichuan::testing
