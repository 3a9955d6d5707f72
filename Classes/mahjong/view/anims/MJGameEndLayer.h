// The panel that closes a won hand on the two-player table: who won, the fan formula, my gold, the winner's tiles,
// the scoring patterns with their values, a bankruptcy stamp, and the buttons that lead on to the next hand (or
// online, or to the God-of-Wealth offering, or to dissolving a private room), with the continue countdown. It
// reads the end record the game logic keeps and owns nothing but its display nodes.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/ScrollView.h>

#include <cstdint>
#include <string>

#include "mahjong/protocol/GameRecords.h"
#include "mahjong/protocol/HandEnd.h"
#include "mahjong/view/anims/MJGameEndData.h"

namespace eng {
class AtlasLabel;
}

namespace hall::mahjong {

class MJGameLayer;
class MJGameLogic;

class MJGameEndLayer : public eng::Layer, public eng::ScrollViewDelegate {
public:
    enum Tag : int {
        Gold = 6,
        CountUp = 7,
        Tip = 8,
        Menu = 20,
        LeftButton = 21,
        RightButton = 22,
        CloseButton = 23,
        Countdown = 24,
        Blink = 25,
        Rows = 30,
        Scroll = 31,
        Formula = 32,
        Stamp = 33,
        Figure = 34,
        Bankrupt = 35,
        WinnerTiles = 36,
    };
    static constexpr float kTick = 0.1f;   // the count-up's step
    static constexpr float kSecond = 1.0f; // the countdown's step

    // The panel of the logic's kept end record; `table` may be null (the panel then only shows and sends).
    static eng::RefPtr<MJGameEndLayer> create(MJGameLogic* logic, MJGameLayer* table = nullptr) {
        return eng::make<MJGameEndLayer>(logic, table);
    }
    using eng::Layer::init;
    bool init(MJGameLogic* logic, MJGameLayer* table);
    bool onTouchBegan(eng::Touch&) override { return true; }

    virtual MJGameLayer* getGameLayer() const { return table_; }
    virtual void setGameLayer(MJGameLayer* table) { table_ = table; }
    void scrollViewDidScroll(eng::ScrollView&) override {}

    void close();
    void menuClose();
    void menuContinue();
    void menuBaiCaiShen();
    void menuBaiCaiShenNone();
    void menuJieSanRoom();
    void menuGoToOnline();
    // The back key took the panel off the pop-up stack: in a private room the next hand still needs my ready.
    static void closedByBackKey(MJGameLogic& logic);

    bool getWon() const { return won_; }
    int getCountdown() const { return seconds_; }
    const end::EndButtons& getButtons() const { return buttons_; }
    eng::AtlasLabel* getGoldLabel() const;
    eng::AtlasLabel* getCountUpLabel() const;

private:
    const HandEnd& record() const;
    bool offline() const;
    bool privateRoom() const;
    bool bankruptCheck();
    void setGameEndInfo();
    void initBackground();
    void initEffect();
    void initTitle();
    void initBaseInfoBg();
    float initWinnerBeiShu();
    void initMyGold(float formulaEnd);
    void initWinnerCard();
    void initWinnerFan();
    void initPoChanTag();
    void initMenu();
    void initCountdown();
    eng::RefPtr<eng::Node> getWinnerFanItem(int index) const;
    int getBeiShuByFanType(int index) const;
    eng::RefPtr<eng::AtlasLabel> getFanShuNum(int value) const;
    void countUpTick();
    void continueTimeRun();
    void press(end::EndAction action);

    MJGameLogic* logic_ = nullptr;
    MJGameLayer* table_ = nullptr;
    eng::Size visible_;
    end::EndButtons buttons_{};
    bool won_ = false;
    bool closed_ = false;
    int myChair_ = 0;
    int amount_ = 0;
    int countValue_ = 0;
    int countStep_ = 1;
    int seconds_ = 0;
};

} // namespace hall::mahjong
