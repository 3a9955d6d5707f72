// A tournament scene and table that record every call the tournament logic and its sequencer make on them, one line
// each ("name arg"), and a connection that keeps the requests, for tests that feed records in and read the calls out.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "hall/support/CallLog.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/protocol/MessageIds.h"

namespace hall::tournament::testing {

using hall::testing::CallLog;

// Stands in for the screen and the network around the tournament logic. The scene hands out its
// table only while it is in table mode with the table built, and from then on calls go straight to
// that table. Scene and table each have a CallLog of their own, so the order of calls between the
// two cannot be read from either log alone. Most methods only write a line; the few that must
// answer do so from public fields a test can set, or with a fixed value. The transport writes into
// vectors that belong to the test.
class FakeMatchTable : public MatchTableView, public CallLog {
public:
    // Tiles handed out so far. No method sets the two dealt counts back, not even the clearing
    // ones, so a test that deals a second hand on the same table must zero them itself.
    int myDealt = 0;
    int oppDealt = 0;
    // The size each hand is dealt up to, set by myAddDealtTiles and oppSetDealtCount. It must not
    // be below the dealt count when dealing goes on, or the deal methods would return a negative
    // number.
    int myTarget = 0;
    int oppTarget = 0;
    // The answer propsUsable gives for every prop.
    bool usable = true;

    // --- the tournament's own ---
    void clearGameDesk() override { log("clearGameDesk"); }
    void displayMatchResult() override { log("matchResult"); }
    void baiCSResult(bool success, std::int32_t kind, std::int32_t amount) override {
        log("prizeDraw", success, kind, amount);
    }
    // Only the view and the user id are recorded; a change in the player's other fields does not
    // show in the log.
    void seatPlayerEntry(const MatchPlayerInfo& player) override { log("seatEntry", player.view, player.userId); }
    // The number here is a chair, while seatEntry and seatGold write a view, so the same player
    // may appear under different numbers in these lines.
    void seatChangeStatus(int chair, USER_STATUS status) override {
        log("seatStatus", chair, static_cast<int>(status));
    }
    void seatShowGold(int view, std::int64_t gold, std::int32_t gems) override { log("seatGold", view, gold, gems); }
    void seatsRefreshGold() override { log("seatsGold"); }
    void pairingFoundOpponent() override { log("pairingFound"); }
    void tipMatchStart() override { log("matchStartTip"); }
    void tipFanSummary() override { log("fanSummary"); }
    void startChipsShow() override { log("startChips"); }
    void myClear() override { log("myClear"); }
    void huAnimClear() override { log("huClear"); }

    // --- the hand ---
    void clearGamePlayData() override { log("clearGamePlayData"); }
    void clearGameEndLayer() override { log("clearResult"); }
    void clearRankLayer() override { log("clearPrizeDraw"); }
    // Calls that carry text go through say, those with numbers or no argument through log.
    void playMusic(const std::string& name) override { say("playMusic", name); }
    void stopMusic() override { log("stopMusic"); }
    void playEffect(const std::string& name) override { say("effect", name); }
    void hideSpeaker() override { log("hideSpeaker"); }
    void toast(const std::string& text) override { say("tableToast", text); }
    // Shares its name with toast, and the size follows the text: "abc" at size 30 is recorded as
    // "abc 30".
    void toastSized(const std::string& text, int size) override {
        say("tableToast", text + " " + std::to_string(size));
    }
    void seatSetBanker(int chair) override { log("banker", chair); }
    void seatsGameStart() override { log("seatsPlaying"); }
    void infoSetPlayerTime(int view, int seconds) override { log("clock", view, seconds); }
    void infoClearPlayerTime() override { log("clockClear"); }
    void infoSetRemainCards(int count) override { log("remain", count); }
    void infoReduceCards(int count) override { log("reduce", count); }
    void infoChangePos() override { log("infoPos"); }
    void statusSetDouble(int view, std::int32_t doubles) override { log("doubleBadge", view, doubles); }
    void statusSetFlowers(int view) override { log("flowerBadge", view); }
    void statusDisplayStreak() override { log("streak"); }
    void tingSetStatus(int view) override { log("tingMark", view); }
    void tingClear() override { log("tingClear"); }
    // A zero entry is not a tile and is not counted: {0x05, 0, 0x06} makes a target of 2.
    void myAddDealtTiles(std::span<const std::uint8_t> tiles) override {
        myTarget = static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](std::uint8_t t) { return t != 0; }));
        log("myDealt", myTarget);
    }
    void myAddFlowers(const FlowerDraw& flowers) override { log("myFlowers", flowers.count); }
    void myLayOutFlowers() override { log("myLayOutFlowers"); }
    // Deals no more than is left and returns how many were dealt. With a target of 13 and batches
    // of 4 it returns 4, 4, 4, 1 and then 0, so a caller can see the end of the deal. It writes no
    // line; a test reads myDealt instead.
    int myDealTiles(int count, float) override {
        const int dealt = std::min(count, myTarget - myDealt);
        myDealt += dealt;
        return dealt;
    }
    void myScenePlaying(const MSG_GS_PLAY&) override { log("myScene"); }
    void myGameStart() override { log("myStart"); }
    void mySendCard(const MSG_S_SendCard& r) override { log("myDraw", r.tile); }
    void myOutCardResult(const MSG_S_OutCardResult& r) override { log("myDiscard", r.tile); }
    void myOtherOutCardResult(const MSG_S_OutCardResult& r) override { log("myOffer", r.tile, r.mask); }
    void myOpResult(const MSG_S_OperateResult& r) override { log("myClaim", r.operation); }
    void myTingResult(const MSG_S_TingCardResult& r) override { log("myTing", r.tile); }
    void myOtherTingResult(const MSG_S_TingCardResult& r) override { log("myTingOffer", r.mask); }
    // Leaves the record out; the number of doubles can be read from the doubleBadge line.
    void myDoubleResult(const MSG_S_Double&) override { log("myDouble"); }
    void myGameEnd() override { log("myEnd"); }
    void myEndDisplayCard() override { log("myLayDown"); }
    void myTrustResult(bool on, std::uint8_t flag) override { log("myTrust", on, flag); }
    void myCoverTiles(const MSG_S_DJ_ZheDang&, std::uint8_t covered) override { log("myCovered", covered); }
    // The opponent's hand comes as a bare count, so unlike myAddDealtTiles there are no zero
    // entries to leave out.
    void oppSetDealtCount(int count) override {
        oppTarget = count;
        log("oppDealt", count);
    }
    void oppAddFlowers(const FlowerDraw& flowers) override { log("oppFlowers", flowers.count); }
    void oppLayOutFlowers() override { log("oppLayOutFlowers"); }
    // The same sum as myDealTiles on counters of its own, so the two hands can be of different
    // sizes and finish in different batches.
    int oppDealTiles(int count, float) override {
        const int dealt = std::min(count, oppTarget - oppDealt);
        oppDealt += dealt;
        return dealt;
    }
    void oppScenePlaying() override { log("oppScene"); }
    void oppGameStart() override { log("oppStart"); }
    // The tile is not recorded, so a test cannot check from this line which one the opponent drew.
    void oppSendCard(const MSG_S_SendCard&) override { log("oppDraw"); }
    void oppThrowOutCard(std::uint8_t tile) override { log("oppDiscard", tile); }
    void oppOpResult(const MSG_S_OperateResult& r) override { log("oppClaim", r.operation); }
    void oppTingResult(const MSG_S_TingCardResult&) override { log("oppTing"); }
    // Writes the length of the span, zero entries included, and not the tiles.
    void oppDisplayCard(std::span<const std::uint8_t> tiles) override { log("oppShown", tiles.size()); }
    void oppXRayResult(const MSG_S_DJ_TouShi& r) override { log("oppXRay", r.count); }
    // A fixed point, easy to recognise: a blockEffect line ending in 300 and 400 shows that this
    // answer was passed on to blockEffectStart.
    TablePoint oppBlockTarget(const MSG_S_DJ_ZheDang&) override {
        log("oppCovered");
        return {300, 400};
    }
    void oppSelectCard(std::uint8_t index) override { log("oppSelect", index); }
    void oppClear() override { log("oppClear"); }
    void oppEndDisplayCard() override { log("oppLayDown"); }
    void throwScenePlaying(const MSG_GS_PLAY&) override { log("discardsScene"); }
    void throwDeleteOperateCard(int view, int operation) override { log("discardTaken", view, operation); }
    void throwClearArrow() override { log("arrowClear"); }
    void outTipDisplay(int view, std::uint8_t tile, bool offered) override { log("outTip", view, tile, offered); }
    void outTipClear() override { log("outTipClear"); }
    void opTipStart(int view, int operation, std::int32_t value) override { log("opTip", view, operation, value); }
    void myOpAnimStart(const MSG_S_OperateResult& r) override { log("myOpAnim", r.operation); }
    void myOpAnimWin() override { log("myOpAnimWin"); }
    void myOpAnimClear() override { log("myOpAnimClear"); }
    void huAnimStart(int view) override { log("huAnim", view); }
    void playTipDrawnHand() override { log("drawnTip"); }
    void propsScenePlaying(const MSG_GS_PLAY&) override { log("propsScene"); }
    void propsDisplayMenu(bool shown) override { log("propsMenu", shown); }
    void propsCheck(int prop) override { log("propsCheck", prop); }
    void propsAddUsed(int prop) override { log("propsUsed", prop); }
    void propsCountingRefresh(int draws) override { log("propsCounting", draws); }
    void propsCountingResult(const MSG_S_DJ_SuanPai& r) override { log("propsCount", r.drawsToTile); }
    // Of the winning tiles only their count is written, followed by the seconds.
    void propsShowOpponentWinning(const mahjong::tagTingHuCard& w, int seconds) override {
        log("propsOppWinning", w.count, seconds);
    }
    void propsClear() override { log("propsClear"); }
    void propsClearCounts() override { log("propsClearCounts"); }
    void propsSetCount(int prop, int count) override { log("propsSetCount", prop, count); }
    // A question leaves no line, so the logic may ask as often as it likes without changing the
    // log a test compares.
    bool propsUsable(int) const override { return usable; }
    void propsXRayCooldownStart() override { log("xRayCooldown"); }
    void propsBlockCooldownCheck() override { log("blockCooldown"); }
    void xRayEffectStart(int view, int seconds) override { log("xRayEffect", view, seconds); }
    void blockEffectStart(int view, TablePoint point) override { log("blockEffect", view, point.x, point.y); }
};

class FakeMatchScene : public MatchSceneView, public CallLog {
public:
    // The scene starts in the hall, so builtTable returns null until a test switches the mode.
    MatchSceneMode mode = MatchSceneMode::Hall;
    // Set to false in table mode, it plays the moment when the scene has already changed but its
    // table does not exist yet.
    bool tableBuilt = true;
    // Held by value: the pointer from builtTable lives as long as the scene, and the table keeps
    // its log and counts while it is not handed out.
    FakeMatchTable table;

    MatchSceneMode getSceneMode() const override { return mode; }
    // Both conditions must hold. The caller gets a pointer into the scene and must not delete it.
    MatchTableView* builtTable() override { return mode == MatchSceneMode::Table && tableBuilt ? &table : nullptr; }
    void displayLoading() override { log("loading"); }
    void loadingDismiss() override { log("loadingDismiss"); }
    void dialogDismiss() override { log("dialogDismiss"); }
    void displayDialog(const std::string& text) override { say("dialog", text); }
    // Each kind of dialog has a name of its own, so a test can tell which one was chosen even when
    // the texts are equal.
    void displayGoldNotEnoughDialog(const std::string& text) override { say("goldShortDialog", text); }
    void displayGemNotEnoghDialog(const std::string& text) override { say("gemShortDialog", text); }
    void displayInOtherGameDialog(const std::string& text) override { say("otherGameDialog", text); }
    void displayGameBackDialog(const std::string& text) override { say("backDialog", text); }
    void displayReEntryLobbyDialog(const std::string& text) override { say("lobbyDialog", text); }
    void displayExitAllDialog(const std::string& text) override { say("exitAllDialog", text); }
    // Recorded as "toast", apart from the table's "tableToast", with the font size after the text.
    void toast(const std::string& text, int fontSize) override { say("toast", text + " " + std::to_string(fontSize)); }
    void displayGoldFall(std::int32_t gold) override { log("goldFall", gold); }
    void hallDisplayGamePlayingDialog() override { log("hallGamePlaying"); }
    void hallDisplayRoomNum() override { log("hallRoomNum"); }
};

// The connection: the id of each request (a game request by its kind inside 7003) and its bytes.
class FakeTransport : public mjtable::GameTransport {
public:
    // Keeps references only, so both vectors must outlive the transport; in return a test can
    // still read them after the transport is gone.
    FakeTransport(std::vector<std::uint32_t>& sent, std::vector<mjtable::GameRequest>& requests)
        : sent_(sent), requests_(requests) {}
    // There is no connection state: send works before connect and after close.
    void connect() override {}
    void close() override {}
    // Reports success every time, so the caller's path for a failed send is not reached through
    // this class.
    bool send(const mjtable::GameRequest& request) override {
        // Game requests all share the outer id kGame, so the id inside the body is kept to tell
        // them apart. The result is dereferenced at once, so a game request must have a body that
        // gameRequestId can read.
        sent_.push_back(request.id == Msg::kGame ? *mjtable::gameRequestId(request.body) : request.id);
        // Both vectors grow by one on each send, so the entry at an index in one belongs to the
        // same index in the other, provided both start at equal length and nothing else adds to
        // them.
        requests_.push_back(request);
        return true;
    }

private:
    std::vector<std::uint32_t>& sent_;
    std::vector<mjtable::GameRequest>& requests_;
};

} // namespace hall::tournament::testing
