// The dice table's working layers, between the ground and the buttons: the cup on the table, the small dealer who
// waits and opens it and the big dealer who shakes it, then the chip tray, the seats, the cloth with its chips, the
// wait tip, the banner, the clock and the reveal, each later one drawn over the earlier ones. It starts the betting
// clock and the reveal when their banners have gone.
#pragma once

#include <eng/scene/Scene.h>

#include "dice/view/dealer/YBaoHuman.h"
#include "dice/view/dealer/YBaoResultLayer.h"
#include "dice/view/desk/YBaoPhaseLayers.h"
#include "dice/view/seats/YBaoPlayerLayer.h"
#include "dice/view/table/YBaoTable.h"

namespace hall::dice {

class YBaoLayer;

class YBaoLogicLayer : public eng::Layer {
public:
    enum class Tag : int {
        Cup = 1,
        Human = 2,
        HumanBig = 3,
        Chips = 4,
        Seats = 5,
        Cloth = 6,
        WaitTip = 7,
        Tip = 8,
        Time = 9,
        Result = 10,
    };
    static constexpr const char* kCup = "yb_z_3.png";
    static constexpr float kDealerX = 416, kCupLift = 112, kDealerLift = 172;
    static constexpr int kDealersZ = -1; // behind the cup, which the other layers cover

    static eng::RefPtr<YBaoLogicLayer> create(YBaoLayer& layer) { return eng::make<YBaoLogicLayer>(layer); }
    using eng::Layer::init;
    bool init(YBaoLayer& layer);

    YBaoLayer* getYBaoLayer() const { return layer_; }
    YBaoChipLayer* getYBaoChipLayer() const { return get<YBaoChipLayer>(Tag::Chips); }
    YBaoChipXZLayer* getYBaoChipXZLayer() const { return get<YBaoChipXZLayer>(Tag::Cloth); }
    YBaoPlayerLayer* getYBaoPlayerLayer() const { return get<YBaoPlayerLayer>(Tag::Seats); }
    YBaoWaitTipLayer* getYBaoWaitTipLayer() const { return get<YBaoWaitTipLayer>(Tag::WaitTip); }
    YBaoTipLayer* getYBaoTipLayer() const { return get<YBaoTipLayer>(Tag::Tip); }
    YBaoTimeLayer* getYBaoTimeLayer() const { return get<YBaoTimeLayer>(Tag::Time); }
    YBaoHuman* getYBaoHuman() const { return get<YBaoHuman>(Tag::Human); }
    YBaoHumanBig* getYBaoHumanBig() const { return get<YBaoHumanBig>(Tag::HumanBig); }
    YBaoResultLayer* getYBaoResultLayer() const { return get<YBaoResultLayer>(Tag::Result); }

    // The betting clock: the chips open unless I am banker, the count, and the areas blink once.
    void startXZ(int seconds);
    // The reveal: the count, the small dealer opens the cup and the dice show and settle.
    void startKP(int seconds);

private:
    template <class T>
    T* get(Tag tag) const {
        return getChildByTag<T>(static_cast<int>(tag));
    }
    void addDealers();
    void tipClosed(bets::PhaseKind kind);
    void dealerReaction(const MSG_SC_YBao_KPData& reveal, const MSG_GC_YBao_GameRoomOtherCfg& config);

    YBaoLayer* layer_ = nullptr;
};

} // namespace hall::dice
