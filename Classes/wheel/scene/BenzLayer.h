// The wheel table's main layer: on the many-area tables' room layer it lays the room's backdrop, shows the cover of
// its start and 0.15 s later makes the table's logic, builds the ring, the clock, the betting table, the seats, the
// result shows, the buttons, the banners, the wait and the gold rain under their tags in that order and opens the
// game connection. It hands each call of the logic to the child that shows it, plays the round's result on the
// table, opens the table's pop-ups (banker queue, help, history, shop, offers, profiles) and leaves by the rooms'
// four roads. The logic is the layer's own and goes with it.
#pragma once

#include "table/bets/room/AreaRoomLayer.h"
#include "table/bets/widgets/PhaseClock.h"
#include "wheel/logic/BenzLogic.h"
#include "wheel/view/dialogs/BenzDialogs.h"
#include "wheel/view/effects/BenzResultEffect.h"
#include "wheel/view/table/BenzTableLayer.h"

namespace hall::chat {
class BettingChatPanel;
class BenzChatPop;
class BenzSpeaker;
} // namespace hall::chat

namespace hall::bets {
class MenuBar;
}

namespace hall::wheel {

class BenzCarLayer;
class BenzTableLayer;
class BenzSeatLayer;
class BenzTimeLayer;
class BenzTipLayer;

class BenzLayer : public bets::AreaRoomLayer<BenzLogic>, public BenzResultHost {
public:
    // The table's children and pop-ups by tag; all at z-order 0 but those of Z.
    enum class Tag : int {
        Heart = 100, // the heartbeat is the logic's own
        Background = 101,
        Cars = 102,
        Menu = 103,
        Table = 104,
        LoadEntry = 105,
        Loading = 106,
        Tip = 107,
        Time = 108,
        WaitTip = 109,
        Queue = 110,
        Help = 111,
        History = 112,
        Shop = 113,
        FirstRecharge = 114,
        ChatPanel = 115, // the chat panel, its bubbles and the ticker, which the tables' chat brings
        ChatPop = 116,
        GoldRain = 117,
        Speaker = 118,
        Seats = 119,
        Result = 120,
        MonthVip = 121,
        Dialog = 1000,
        Profile = 1001,
    };
    enum class Z : int {
        Table = 0,
        LoadEntry = 100,
        Loading = 100,
        FirstRecharge = 100,
        MonthVip = 100,
        Shop = 0,
        Dialog = 1000,
        Profile = 0,
    };
    static constexpr const char* kBackButton = "ttz_bt_back.png";
    static constexpr float kBackLeft = 8, kBackTop = 12;
    // The shop's title types: from the gold button, and from the gold-short dialog.
    static constexpr int kShopTitle = 0, kQuickBuyTitle = 1;

    static eng::RefPtr<BenzLayer> create();
    BenzLayer();
    ~BenzLayer() override;
    bool init() override;

    // --- the children ---
    BenzCarLayer* getCarLayer() const;
    BenzTableLayer* getTableLayer() const;
    BenzSeatLayer* getSeatLayer() const;
    BenzTimeLayer* getTimeLayer() const;
    BenzTipLayer* getTipLayer() const;
    bets::WaitTip* getWaitTipLayer() const;
    bets::MenuBar* getMenuLayer() const;
    bets::GoldRain* getGoldHB() const;
    BenzResultEffect* getResultEffect() const;
    BenzSZLayer* getSZLayer() const;
    BenzShopLayer* getShopLayer() const;
    chat::BettingChatPanel* getChatLayer() const;
    chat::BenzChatPop* getChatPop() const;
    chat::BenzSpeaker* getSpeaker() const;

    // --- pop-ups ---
    void showSZLayer() override;
    void showHelpLayer();
    void showHistoryLayer();
    void menuBuyGold() { displayQuickBuy(kShopTitle); }

    // --- what the logic asks of the wheel's own widgets ---
    void showCars() override;
    void runLightCars(int winSlot) override;
    std::int32_t getZJCardType() const override;
    void showResultEffect(std::int32_t carType) override;
    void showXZTip() override;
    void showKPTip() override;
    void setXYState() override;
    void xzBlinkTip() override;
    std::int64_t getOwnGold() const override;
    void showOwnXZSYGold(std::int32_t userId, std::int64_t gold) override;
    void showSZItem() override;
    void showSZIngItem() override;
    void showZJPlayer(bool waiting) override;
    void showTableAreaBL() override;

    // --- what the result shows ask of the table ---
    const MSG_SC_BZBM_KPData& revealData() const override;
    bool isMeZJ() const override;
    bool hasOwnBets() const override;
    std::optional<eng::Rect> tileArea(CAR_TYPE type) const override;
    void settle(CAR_TYPE type) override;
    float resetAt(CAR_TYPE type, bool ownBets) const override;
    int bombSeats() override;
    eng::Node* shakeTarget() override { return this; }
    void chatRefreshPlayers() override;

    // The chat's bubble holder and ticker, bound to the logic's chat store; stopped when the table is left.
    void initChatViews();
    void clearChatViews();

protected:
    std::unique_ptr<BenzLogic> makeLogic() override { return BenzLogic::create(*this); }
    void clearForLeaving() override { clearChatViews(); }
    void buildChildren() override;
    eng::RefPtr<eng::Node> makeShop(int type) override;
    std::optional<std::int64_t> myProfileChange() const override;

    bets::SlotSeatLayer* seats() const override;
    bets::BettingCloth* cloth() const override;
    bets::ChipTray* tray() const override;
    bets::WaitTip* waitTip() const override { return getWaitTipLayer(); }
    bets::BankerQueueDialog* queueDialog() const override;
    bets::GoldRain* goldRain() const override { return getGoldHB(); }

private:
    eng::RefPtr<eng::Node> makeMenu();
    RoundResult roundResult() const;
    void tipClosed(bets::PhaseKind kind);
    // The chat drawer at the left edge.
    void initChatLayer();
};

} // namespace hall::wheel
