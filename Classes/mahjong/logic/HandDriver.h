// The hand of a two-player-style mahjong table, record by record: each handler first updates the hand model and
// tells the game its new state, then (when the table's views are built) calls on the views and asks the game to
// queue what must wait for an animation. One implementation for every such table: what differs between games is
// data (`HandRules`) or a hook (`HandHooks`), which each game's logic implements.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "mahjong/logic/HandTableView.h"
#include "mahjong/logic/MJGameLogicData.h"
#include "mahjong/protocol/HandEnd.h"
#include "mahjong/protocol/TableRecords.h"

namespace hall::mahjong {

// What differs between the tables as plain values; the defaults are the two-player table's.
struct HandRules {
    const char* tingMusic = "game_ting.mp3"; // loops from the first ting of a hand
    bool stopMusicBeforeTing = false;        // the table's music stops before the ting music starts
    const char* drawnMusic = "gamebg.mp3";   // starts again after a drawn hand; null: the music stays off
    bool swapProp = true;                    // my draw, my discard and my ting re-check the swap prop
    bool hideSpeakerOnMyTing = false;        // my ting hides the loudspeaker ticker
    bool seatsToPlayAtDeal = true;           // the deal moves the seats to their playing places
    bool trustSoundForAnyUser = false;       // auto-play turned on sounds even for a user not at the desk
    int wallAtDeal = 72;                     // the wall's count shown when the tiles are dealt
    int propToastFont = 20;                  // the font size of a failed prop's toast
    int doubleBanner = 144;                  // the banner of a double, beside the operation codes
};

// What each game does at the points where the tables differ. The state hooks run whether or not the views are built;
// the rest only with views.
class HandHooks {
public:
    virtual ~HandHooks() = default;

    // --- the game's state ---
    virtual void setGameStatus(int status) = 0; // MJGameStatus
    virtual void setTrustStatus(bool on) = 0;
    // The view of a user id at the desk, -1 for one not at the desk.
    virtual int getViewIdByUserId(std::int32_t userId) const = 0;
    virtual std::string text(const std::string& key) const = 0; // a text key's text
    virtual void dealTaken(const MSG_S_SendHandCard& /*record*/) {}
    virtual void snapshotTaken(const MSG_GS_PLAY& /*record*/) {}
    virtual void endTaken(const HandEnd& /*end*/) {}

    // --- the views' extras of a game ---
    virtual void dealClearing() {}                                    // before the deal clears the hand's views
    virtual void dealLaidOut(const MSG_S_SendHandCard& /*record*/) {} // the hand cleared, the seats placed
    virtual void snapshotLaidOut(const MSG_GS_PLAY& /*record*/) {}    // the seats in their playing places
    virtual void snapshotSeat(int /*view*/) {}                        // after each seat's badges and hand
    virtual void snapshotShown(const MSG_GS_PLAY& /*record*/) {}      // after the whole snapshot
    virtual void freeShown(const MSG_GS_FREE& /*record*/) {}
    virtual void endShown(const HandEnd& /*end*/) {} // after the end's views and steps

    // --- the sequencer's steps ---
    virtual void queueDeal() = 0;            // the deal (and whatever the game shows before it)
    virtual void queueFlowers(int view) = 0; // a seat's flowers replaced
    virtual void clearStepsAtStart() = 0;    // play begins: the sequencer and the deal are cut short
    virtual void queueWon(int winnerView, const HandEnd& end) = 0;
    virtual void queueDrawn() = 0;
};

class HandDriver {
public:
    HandDriver(MJGameLogicData& data, HandHooks& hooks, HandRules rules = {})
        : data_(data), hooks_(hooks), rules_(rules) {}

    // The table's views; null while they are not built, when only the model and the game's state follow.
    void setView(HandTableView* view) { view_ = view; }
    HandTableView* getView() const { return view_; }
    const HandRules& rules() const { return rules_; }

    // --- the hand's records ---
    void gameSceneFreeMsg(const MSG_GS_FREE& record);
    void gameScenePlayingMsg(const MSG_GS_PLAY& record);
    void gamePlayStartCard(const MSG_S_SendHandCard& record);
    void gamePlayBuhua(const MSG_S_UserBuHua& record);
    void gamePlayStart(const MSG_S_GameStart& record);
    void gamePlaySendCard(const MSG_S_SendCard& record);
    void gamePlayOutCardResult(const MSG_S_OutCardResult& record);
    void gamePlayOperateResult(const MSG_S_OperateResult& record);
    void gamePlayTingCardResult(const MSG_S_TingCardResult& record);
    void gamePlayDoubleResult(const MSG_S_Double& record);
    void gamePlayerSelectCardMsg(const MSG_S_SelCardResult& record);
    void gamePlayEndMsg(const HandEnd& end);
    void gamePlayDJTouShi(const MSG_S_DJ_TouShi& record);
    void gamePlayDJSuanPai(const MSG_S_DJ_SuanPai& record);
    void gamePlayDJZheDang(const MSG_S_DJ_ZheDang& record);

    // --- the table's records of auto-play and props ---
    void gameTrustMsg(const TrustResult& record);
    void gameDJListData(std::string_view json); // my prop counts
    void gameDJFail(const PropFailed& record);
    void gameDJResult(const PropUsed& record);

private:
    int viewOf(int chair) const { return data_.getViewIdByChairId(chair); }
    void switchToTingMusic();

    MJGameLogicData& data_;
    HandHooks& hooks_;
    HandRules rules_;
    HandTableView* view_ = nullptr;
};

} // namespace hall::mahjong
