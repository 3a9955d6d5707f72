// The waiting panel of the Sichuan table, over the gaps of a hand: while the table looks for players, the matching
// notice with its countdown, after which the table asks the server to keep waiting; during the swap of three, the
// confirm button with the swap's countdown; when the table was freed, the notice with a start button; between hands,
// the start button with the seats' ready marks. The logic and the sequencer switch it with `initStatus`; my hand
// enables its swap confirm while three tiles are picked.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/MenuItem.h>

#include <functional>
#include <string>

#include "sichuan/logic/XLCHTableView.h"
#include "table/Countdown.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

class XLCHGameWait : public eng::Node {
public:
    enum Tag : int {
        kPanel = 6,
        kMatchingText = 7,
        kTip = 8,
        kSwapConfirm = 9,
        kSwapSeconds = 10,
        kFreedStart = 11,
        kReadyStart = 12,
        kReadyMark = 13, // + view
        kMenu = 20,
    };
    static constexpr int kPanelZ = 6, kTextZ = 1, kMarkZ = 6;
    static constexpr int kMatchingDefault = 30, kSwapDefault = 10; // when the status gives no wait
    static constexpr const char* kGround = "xlch_game_com_di.png";
    static constexpr const char* kSpinner = "xlch_game_mach_loading.png";
    static constexpr const char* kSwapTip = "xlch_game_tis_text_ths.png";
    static constexpr const char* kConfirm = "sz_bt_7.png";
    static constexpr const char* kConfirmPressed = "sz_bt_7_2.png";
    static constexpr const char* kConfirmDisabled = "sz_bt_8.png";
    static constexpr const char* kConfirmCaption = "xlch_game_dis_text_ok.png";
    static constexpr const char* kFreedWords = "xlch_wait_desk_free_text.png";
    static constexpr const char* kStartButton = "xlch_game_start_btn.png";
    static constexpr const char* kReadyMarkPicture = "xlch_game_dis_status_zbz.png";
    static constexpr const char* kMatchingTextKey = "xlch_matching_dis_text";
    static constexpr const char* kGoldShortTextKey = "game_gold_not_enough";
    static constexpr const char* kSwapFormat = " ( %d ) ";
    static constexpr float kSpinnerTurn = 1.5f, kSpinnerScale = 0.78f;
    static constexpr float kMatchingFont = 18, kSwapFont = 28;
    static constexpr float kStartButtonY = 86, kMyReadyMarkY = 88;

    // What the panel asks of the table beyond the logic.
    struct Links {
        // My hand hands on its three picked tiles (out of the hand, the received-tiles animation, the swap request);
        // false when it has not three to give.
        std::function<bool()> confirmSwap;
        std::function<void()> dismissDialog;            // the table's message box
        std::function<void()> clearHand;                // every view of the last hand
        std::function<void(const std::string&)> notice; // not enough gold to start
        std::function<std::string(const std::string&)> text;
    };

    static eng::RefPtr<XLCHGameWait> create() { return eng::make<XLCHGameWait>(); }
    XLCHGameWait() : matching_(*this, "XLCHGameWait.matching"), swap_(*this, "XLCHGameWait.swap") {}
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    // The logic the buttons send through (by default the parent layer's).
    void setGameLogic(XLCHGameLogic* logic) { logic_ = logic; }
    void setLinks(Links links) { links_ = std::move(links); }
    virtual int getcurStatus() const { return status_; }
    virtual void setcurStatus(int status) { status_ = status; }
    virtual int getcurRemainTime() const { return swap_.running() ? swap_.remaining() : matching_.remaining(); }
    virtual void setcurRemainTime(int seconds) { matching_.setRemaining(seconds); }
    virtual int getcurWaitTime() const { return wait_; }
    virtual void setcurWaitTime(int seconds) { wait_ = seconds; }

    // Stores the status and its wait (0: the default) and builds its panel; an unknown status builds nothing.
    void initStatus(int status, int waitTime);
    // Stops both countdowns, removes every panel and closes the table's message box.
    void clear();
    void startTimeToMatchingDesk();
    void startTimeToWaitSwapCard();
    int refreashMatchingTime() const { return wait_ >= 1 ? wait_ : kMatchingDefault; }
    int refreashSwapCardTime() const { return wait_ >= 1 ? wait_ : kSwapDefault; }
    void changeSwapBtnStatus(bool enabled);
    void changePlayerReadyStatus(int view);
    void clickMenuBack(int tag);

    bool isMatchingCounting() const { return matching_.running(); }
    bool isSwapCounting() const { return swap_.running(); }
    eng::Node* panel() const { return getChildByTag(kPanel); }
    eng::MenuItem* button(int tag) const;

private:
    void initWaitTxt();
    void initWaitSelHPTxt();
    void initWaitDeskFreeTxt();
    void initWaitReadyTxt();
    void matchingTick(int remaining);
    void swapTick(int remaining);
    eng::MenuItem* addButton(eng::Node& into, const eng::RefPtr<eng::MenuItem>& item, int tag);
    std::string text(const std::string& key) const { return links_.text ? links_.text(key) : key; }
    std::string matchingText(int seconds) const;
    bool goldAllowsStart() const;
    XLCHGameLogic* logic() const;

    XLCHGameLayer* parent_ = nullptr;
    XLCHGameLogic* logic_ = nullptr;
    Links links_;
    eng::Size visible_;
    int status_ = WaitState::kHidden;
    int wait_ = 0;
    table::Countdown matching_;
    table::Countdown swap_;
};

} // namespace hall::sichuan
