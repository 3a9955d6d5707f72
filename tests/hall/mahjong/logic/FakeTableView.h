// A table that records every call the game logic makes on it, one line each ("name arg arg"), for tests that feed a
// stream of records in and read the calls out.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/protocol/MessageIds.h"

namespace hall::mahjong::testing {

// Game logic under test drives this object as if it were the real table, and a test then checks
// `calls` for what happened and in which order. Overrides with numeric arguments write their line
// through log(), those with text join it on themselves, and large records are cut down to one or
// two telling fields. Queries that return a plain yes or no leave no line; they answer from public
// fields the test sets beforehand. No override changes those fields, so the table's answers stay
// put until the test alters them.
class FakeTableView : public MJTableView {
public:
    // Oldest call first. Nothing in the class empties it, so a test that wants only the calls of a
    // later step clears it before that step.
    std::vector<std::string> calls;
    bool loading = false;
    // Both deal methods return this whatever count they are asked for: a request for 4 logs
    // "myDealTiles 4" and still returns 2.
    int dealtPerCall = 2;

    // Compares the whole line, arguments included: "waitInitStatus 2" does not find
    // "waitInitStatus 2 1".
    bool called(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
    // Matches the name with any arguments. rfind with position 0 tests only the start of the line,
    // and the added space keeps "waitClear" from matching "waitClearReadyHint".
    bool calledName(const std::string& name) const {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& line) { return line == name || line.rfind(name + " ", 0) == 0; });
    }
    // Uses the same match as calledName(), so calls with different arguments are counted together.
    std::size_t count(const std::string& name) const {
        return std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& line) { return line == name || line.rfind(name + " ", 0) == 0; });
    }

    // The unary plus turns small integers into int before printing, so a std::uint8_t tile of 17
    // is written as "17" and not as a character, and a bool as 1 or 0. std::string has no unary
    // plus, which is why the methods that take text push their line directly.
    template <class... Args>
    void log(const char* name, const Args&... args) {
        std::ostringstream line;
        line << name;
        ((line << ' ' << +args), ...);
        calls.push_back(line.str());
    }

    // Not logged, so however often the logic asks, the recorded sequence stays the same.
    bool getLoadingMode() const override { return loading; }
    void loadingDismiss() override { log("loadingDismiss"); }
    // The dialogs are logged under shorter names than their methods, and a test has to search for
    // those: "backDialog", "reEntryDialog", "exitDialog", "otherGameDialog".
    void displayGameBackDialog(const std::string& t) override { calls.push_back("backDialog " + t); }
    void displayReEntryLobbyDialog(const std::string& t) override { calls.push_back("reEntryDialog " + t); }
    void displayExitAllDialog(const std::string& t) override { calls.push_back("exitDialog " + t); }
    void displayInOtherGameDialog(const std::string& t) override { calls.push_back("otherGameDialog " + t); }
    void displayFdGoldNotEnough() override { log("fdGoldNotEnough"); }
    void toast(const std::string& t) override { calls.push_back("toast " + t); }
    void clearGameDesk() override { log("clearGameDesk"); }
    void clearGamePlayData() override { log("clearGamePlayData"); }
    void clearGameEndLayer() override { log("clearGameEndLayer"); }
    void clearRankLayer() override { log("clearRankLayer"); }
    void displayGameEnd() override { log("displayGameEnd"); }
    void playMusic(const std::string& name) override { calls.push_back("playMusic " + name); }
    void stopMusic() override { log("stopMusic"); }
    void playEffect(const std::string& name) override { calls.push_back("playEffect " + name); }
    void hideSpeaker() override { log("hideSpeaker"); }

    // Only the user id and the chair are kept, in that order; the rest of the record cannot be
    // checked through `calls`.
    void seatPlayerEntry(const MSG_GC_UserBaseInfo& p) override { log("seatPlayerEntry", p.userId, p.chair); }
    // The status is written as its number, so expected lines carry the enum's value rather than
    // its name.
    void seatChangeStatus(int chair, USER_STATUS s) override { log("seatChangeStatus", chair, static_cast<int>(s)); }
    // The order in the line is id, gold, gems, wins; all four are plain numbers, so a swapped pair
    // in an expected line is easy to miss.
    void seatShowGold(std::int32_t id, std::int64_t gold, std::int32_t gems, std::int32_t wins) override {
        log("seatShowGold", id, gold, gems, wins);
    }
    void seatSetBanker(int chair) override { log("seatSetBanker", chair); }
    void seatsGameStart() override { log("seatsGameStart"); }
    void seatsGameEnd() override { log("seatsGameEnd"); }
    void provideUserDataStart() override { log("provideStart"); }
    void provideUserDataItem(const UserProvideInfo& p) override { log("provideItem", p.userId); }
    void provideUserDataEnd() override { log("provideEnd"); }

    // A ready flag of true prints as 1: state 2 and ready gives "waitInitStatus 2 1".
    void waitInitStatus(int state, bool ready) override { log("waitInitStatus", state, ready); }
    void waitInitMenu() override { log("waitInitMenu"); }
    void waitRefreshChangeTime() override { log("waitRefreshChangeTime"); }
    void waitStartChangeCountdown() override { log("waitStartChangeCountdown"); }
    void waitShowReadyHint() override { log("waitShowReadyHint"); }
    void waitClearReadyHint() override { log("waitClearReadyHint"); }
    void waitClear() override { log("waitClear"); }

    void infoSetRoomInfo(int level) override { log("infoSetRoomInfo", level); }
    void infoClearRoomFan() override { log("infoClearRoomFan"); }
    void infoSetFanGold(std::int32_t gold) override { log("infoSetFanGold", gold); }
    void infoSetPlayerTime(int view, int seconds) override { log("infoSetPlayerTime", view, seconds); }
    void infoClearPlayerTime() override { log("infoClearPlayerTime"); }
    void infoSetRemainCards(int count) override { log("infoSetRemainCards", count); }
    void infoReduceCards(int count) override { log("infoReduceCards", count); }
    void infoChangePos() override { log("infoChangePos"); }
    void statusSetDouble(int view, std::int32_t m) override { log("statusSetDouble", view, m); }
    void statusSetFlowers(int view) override { log("statusSetFlowers", view); }
    void statusDisplayStreak() override { log("statusDisplayStreak"); }
    void tingSetStatus(int view) override { log("tingSetStatus", view); }
    void tingClear() override { log("tingClear"); }
    void taskSetInfo(const MSG_S_TempTask& task) override { log("taskSetInfo", task.kind); }
    void taskSetFinished(int view) override { log("taskSetFinished", view); }
    void roomSetId(std::int32_t id) override { log("roomSetId", id); }
    void roomSetWinLoss(std::int64_t gold) override { log("roomSetWinLoss", gold); }
    void roomSetCap(std::int64_t gold) override { log("roomSetCap", gold); }
    void roomSetDissolveEnabled(bool on) override { log("roomSetDissolveEnabled", on); }

    // Logs how many tiles came, not which. A span does not own its data, so a test that needs the
    // tiles themselves must copy them here during the call.
    void myAddDealtTiles(std::span<const std::uint8_t> tiles) override { log("myAddDealtTiles", tiles.size()); }
    void myAddFlowers(const FlowerDraw& f) override { log("myAddFlowers", f.count); }
    void myLayOutFlowers() override { log("myLayOutFlowers"); }
    // The float is ignored, so no time passes in a deal; the count asked for is logged and the
    // fixed dealtPerCall is returned.
    int myDealTiles(int count, float) override {
        log("myDealTiles", count);
        return dealtPerCall;
    }
    void myScenePlaying(const MSG_GS_PLAY&) override { log("myScenePlaying"); }
    void myGameStart() override { log("myGameStart"); }
    void mySendCard(const MSG_S_SendCard& r) override { log("mySendCard", r.tile); }
    void myOutCardResult(const MSG_S_OutCardResult& r) override { log("myOutCardResult", r.tile); }
    void myOtherOutCardResult(const MSG_S_OutCardResult& r) override { log("myOtherOutCardResult", r.tile); }
    void myOpResult(const MSG_S_OperateResult& r) override { log("myOpResult", r.operation); }
    void myTingResult(const MSG_S_TingCardResult& r) override { log("myTingResult", r.tile); }
    void myOtherTingResult(const MSG_S_TingCardResult& r) override { log("myOtherTingResult", r.tile); }
    void myDoubleResult(const MSG_S_Double& r) override { log("myDoubleResult", r.chair); }
    void myGameEnd() override { log("myGameEnd"); }
    void myEndDisplayCard() override { log("myEndDisplayCard"); }
    void myTrustResult(bool on, std::uint8_t flag) override { log("myTrustResult", on, flag); }
    // Only the covered value is logged; the record that comes with it is ignored.
    void myCoverTiles(const MSG_S_DJ_ZheDang&, std::uint8_t covered) override { log("myCoverTiles", covered); }

    void oppSetDealtCount(int count) override { log("oppSetDealtCount", count); }
    void oppAddFlowers(const FlowerDraw& f) override { log("oppAddFlowers", f.count); }
    void oppLayOutFlowers() override { log("oppLayOutFlowers"); }
    // Shares dealtPerCall with myDealTiles(), so a test cannot make the two sides deal at
    // different rates without changing the field between calls.
    int oppDealTiles(int count, float) override {
        log("oppDealTiles", count);
        return dealtPerCall;
    }
    void oppScenePlaying() override { log("oppScenePlaying"); }
    void oppGameStart() override { log("oppGameStart"); }
    void oppSendCard(const MSG_S_SendCard& r) override { log("oppSendCard", r.tile); }
    void oppThrowOutCard(std::uint8_t tile) override { log("oppThrowOutCard", tile); }
    void oppOpResult(const MSG_S_OperateResult& r) override { log("oppOpResult", r.operation); }
    void oppTingResult(const MSG_S_TingCardResult& r) override { log("oppTingResult", r.tile); }
    // As with myAddDealtTiles(), the line holds the number of tiles, not their values.
    void oppDisplayCard(std::span<const std::uint8_t> tiles) override { log("oppDisplayCard", tiles.size()); }
    void oppXRayResult(const MSG_S_DJ_TouShi& r) override { log("oppXRayResult", r.count); }
    // A fixed, recognisable point. If the logic passes it on to blockEffectStart(), it appears
    // there as "300 380" after the view.
    TablePoint oppBlockTarget(const MSG_S_DJ_ZheDang&) override {
        log("oppBlockTarget");
        return {300, 380};
    }
    void oppSelectCard(std::uint8_t index) override { log("oppSelectCard", index); }
    void oppClear() override { log("oppClear"); }
    void oppEndDisplayCard() override { log("oppEndDisplayCard"); }

    void throwScenePlaying(const MSG_GS_PLAY&) override { log("throwScenePlaying"); }
    void throwDeleteOperateCard(int view, int op) override { log("throwDeleteOperateCard", view, op); }
    void throwClearArrow() override { log("throwClearArrow"); }
    void outTipDisplay(int view, std::uint8_t tile, bool offered) override {
        log("outTipDisplay", view, tile, offered);
    }
    void outTipClear() override { log("outTipClear"); }
    void opTipStart(int view, int op, std::int32_t value) override { log("opTipStart", view, op, value); }
    void myOpAnimStart(const MSG_S_OperateResult& r) override { log("myOpAnimStart", r.operation); }
    void myOpAnimWin() override { log("myOpAnimWin"); }
    void myOpAnimClear() override { log("myOpAnimClear"); }
    void huAnimStart(int view) override { log("huAnimStart", view); }
    void playTipDrawnHand() override { log("playTipDrawnHand"); }

    void propsScenePlaying(const MSG_GS_PLAY&) override { log("propsScenePlaying"); }
    void propsDisplayMenu(bool shown) override { log("propsDisplayMenu", shown); }
    void propsCheck(int prop) override { log("propsCheck", prop); }
    void propsAddUsed(int prop) override { log("propsAddUsed", prop); }
    void propsCountingRefresh(int draws) override { log("propsCountingRefresh", draws); }
    void propsCountingResult(const MSG_S_DJ_SuanPai& r) override { log("propsCountingResult", r.drawsToTile); }
    // Two numbers follow the name: the count from the winning-tile record, then the second
    // argument.
    void propsShowOpponentWinning(const tagTingHuCard& w, int s) override {
        log("propsShowOpponentWinning", w.count, s);
    }
    void propsClear() override { log("propsClear"); }
    void xRayEffectStart(int view, int seconds) override { log("xRayEffectStart", view, seconds); }
    void blockEffectStart(int view, TablePoint p) override { log("blockEffectStart", view, p.x, p.y); }

    // The shop, props bar, God-of-Wealth and red-packet calls; the answers the table gives are set by the test.
    bool usable = true;
    // By default the wealth buttons are there and no adding is under way; a test flips these
    // fields to reach the other branches.
    bool wealthShown = true;
    bool wealthAdding = false;
    void displayNotice(const std::string& t) override { calls.push_back("notice " + t); }
    // The size is joined to the name, so size 30 gives "toast30 text". calledName("toast") does
    // not match it, because the name must be followed by a space.
    void toastSized(const std::string& t, int size) override {
        calls.push_back("toast" + std::to_string(size) + " " + t);
    }
    void displayGoldFall(std::int32_t gold) override { log("goldFall", gold); }
    // The id comes first, then the number of cards in the config.
    void propsAddConfig(const GameDJConfig& p) override { log("propsAddConfig", p.id, p.cards.size()); }
    void propsClearCounts() override { log("propsClearCounts"); }
    void propsSetCount(int prop, int count) override { log("propsSetCount", prop, count); }
    // One answer serves all props, as the prop's number is ignored.
    bool propsUsable(int) const override { return usable; }
    void propsXRayCooldownStart() override { log("propsXRayCooldownStart"); }
    void propsBlockCooldownCheck() override { log("propsBlockCooldownCheck"); }
    bool wealthButtonsShown() const override { return wealthShown; }
    void wealthBadgeSetPressed(bool on) override { log("wealthBadgeSetPressed", on); }
    void wealthMenuSetEnabled(bool on) override { log("wealthMenuSetEnabled", on); }
    bool wealthBadgeAdding() const override { return wealthAdding; }
    // Only logged: wealthAdding keeps its value, so wealthBadgeAdding() goes on giving the same
    // answer until the test resets the field.
    void wealthBadgeEndAdding() override { log("wealthBadgeEndAdding"); }
    void wealthBadgeRefresh() override { log("wealthBadgeRefresh"); }
    void wealthBadgePlayAdd() override { log("wealthBadgePlayAdd"); }
    void wealthDrawResult(bool won) override { log("wealthDrawResult", won); }
    void redPacketRainStart() override { log("redPacketRainStart"); }
    void redPacketCountsChanged() override { log("redPacketCountsChanged"); }
    void redPacketShowResult() override { log("redPacketShowResult"); }
};

// A game connection that keeps what it was asked to send.
class FakeTransport : public MJGameTransport {
public:
    // Holds a reference to the test's own list, which must outlive the transport. The test can
    // thus still read what was sent after handing the transport over.
    explicit FakeTransport(std::vector<std::uint32_t>& sent) : sent_(sent) {}
    // Opens nothing and reports nothing back, so a test has to bring about any connection event
    // itself.
    void connect() override {}
    void close() override {}
    // Game requests all travel under the one id Msg::kGame, so for these the id inside the body is
    // recorded, which tells them apart. Any other request is recorded by its own id. The rest of
    // the request is not kept.
    bool send(const GameRequest& request) override {
        sent_.push_back(request.id == Msg::kGame ? static_cast<std::uint32_t>(*gameRequestId(request.body))
                                                 : request.id);
        // Sending always succeeds here, so the caller's path for a failed send is not exercised
        // with this transport.
        return true;
    }

private:
    std::vector<std::uint32_t>& sent_;
};

} // namespace hall::mahjong::testing
