// The dice table's main layer: on the many-area tables' room layer it lays the cloth with its multipliers and the
// roll strip, shows the cover of its start and 0.15 s later makes the table's logic, builds the buttons, the working
// layers and the gold rain, opens the game connection and lets the logic's messages through. It hands each call of
// the logic to the child that shows it, tilts the cloth while the cup rolls, opens the table's pop-ups (banker queue,
// rules, history, shop, offers, profiles) and leaves by the rooms' four roads. The logic is the layer's own.
#pragma once

#include "dice/logic/YBaoLogic.h"
#include "dice/scene/YBaoLogicLayer.h"
#include "dice/view/desk/YBaoGround.h"
#include "table/bets/room/AreaRoomDialogs.h"
#include "table/bets/room/AreaRoomLayer.h"

namespace hall::chat {
class YBaoChatLayer;
class BenzChatPop;
class YBaoSpeaker;
} // namespace hall::chat

namespace hall::bets {
class MenuBar;
}

namespace hall::dice {

using YBaoSZLayer = bets::AreaQueueDialog<YBaoLogic>;
using YBaoShopLayer = bets::AreaShop<YBaoLogic>;

class YBaoLayer : public bets::AreaRoomLayer<YBaoLogic> {
public:
    enum class Tag : int {
        Ground = 99,
        Heart = 100, // the heartbeat is the logic's own
        Menu = 119,
        LogicLayer = 120,
        Speaker = 121, // the ticker, the chat panel and its bubbles, which the tables' chat brings
        Queue = 122,
        Help = 123,
        History = 124,
        Shop = 125,
        FirstRecharge = 126,
        ChatPop = 127,
        ChatPanel = 128,
        Profile = 129,
        GoldRain = 130,
        LoadEntry = 131,
        Dialog = 132,
        Loading = 133,
        MonthVip = 134,
    };
    enum class Z : int {
        Ground = 0,
        Menu = 1,
        LogicLayer = 2,
        Speaker = 3,
        Queue = 4,
        Help = 5,
        History = 6,
        Shop = 7,
        FirstRecharge = 8,
        ChatPop = 9,
        ChatPanel = 10,
        Profile = 11,
        GoldRain = 12,
        LoadEntry = 13,
        Loading = 13,
        MonthVip = 13,
        Dialog = 14,
    };
    static constexpr const char* kBackButton = "ttz_bt_back.png";
    static constexpr float kBackLeft = 8, kBackTop = 12;
    static constexpr int kShopTitle = 0, kQuickBuyTitle = 1;

    static eng::RefPtr<YBaoLayer> create();
    YBaoLayer();
    ~YBaoLayer() override;
    bool init() override;

    // --- the children ---
    YBaoGround* getGround() const;
    YBaoLogicLayer* getYBaoLogicLayer() const;
    bets::MenuBar* getMenuLayer() const;
    bets::GoldRain* getTTGoldHB() const;
    YBaoSZLayer* getYBaoSZLayer() const;
    YBaoShopLayer* getShopLayer() const;
    chat::YBaoChatLayer* getYBaoChatLayer() const;
    // The bubble holder (the wheel's, under the dice table's tag) and the ticker.
    chat::BenzChatPop* getYBaoChatPop() const;
    chat::YBaoSpeaker* getYBaoSpeaker() const;

    // --- pop-ups ---
    void showSZLayer() override;
    void showHelpLayer();
    void showHistoryLayer();
    void menuBuyGold() { displayQuickBuy(kShopTitle); }

    // --- what the logic asks of the dice table's own widgets ---
    void initXZRound() override;
    void rollDice() override;
    void startXZ(std::int32_t seconds) override;
    void humanWait() override;
    void showStopXZTip() override;
    void showHistory() override;
    void showZJPlayer(bool waiting) override;
    void showTableAreaBL() override;
    // The count-up's end: my seat shows my real gold, and the round's big winner comes up.
    void countUpEnded(bool counted) override;
    void chatRefreshPlayers() override;

    // The chat's bubble holder and ticker, bound to the logic's chat store; stopped when the table is left.
    void initChatViews();
    void clearChatViews();
    void showSpeaker(bool shown);

protected:
    std::unique_ptr<YBaoLogic> makeLogic() override { return YBaoLogic::create(*this); }
    void buildChildren() override;
    void clearForLeaving() override { clearChatViews(); }
    void tableBuilt() override;
    eng::RefPtr<eng::Node> makeShop(int type) override;

    bets::SlotSeatLayer* seats() const override;
    bets::BettingCloth* cloth() const override;
    bets::ChipTray* tray() const override;
    bets::WaitTip* waitTip() const override;
    bets::BankerQueueDialog* queueDialog() const override { return getYBaoSZLayer(); }
    bets::GoldRain* goldRain() const override { return getTTGoldHB(); }

private:
    eng::RefPtr<eng::Node> makeMenu();
    // The chat drawer at the left edge.
    void showChatLayer();
};

} // namespace hall::dice
