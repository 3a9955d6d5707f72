// The VIP card dialog: the F and L card packages on their own artwork, with a bar of gold, gems and three prop
// counts. No lobby button opens it; the lobby asks an open one (tag 2006) to reload after a payment. Only the first
// two packages can be bought.
#pragma once

#include "net/hub/Protocol.h"
#include "net/records/shop/VipCards.h"

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>

#include <functional>
#include <memory>

namespace hall {

class VIPCardLayer : public eng::Layer {
public:
    enum Tag : int {
        Frame = 1000,
        Close = 1001,
        GoldPlate = 1002,
        GoldValue = 1003,
        GoldAdd = 1004,
        GemPlate = 1005,
        GemValue = 1006,
        GemAdd = 1007,
        PropPlate = 1008,
        TsCount = 1009,
        ZdCount = 1010,
        HpCount = 1011,
        FirstBuy = 1018,
        LastBuy = 1019,
        FirstPanel = 253,
    };
    struct Links {
        std::function<void()> close;       // pops the dialog's tag and removes it
        std::function<void(int tab)> shop; // opens the shop on a tab
        std::function<void()> gems;        // opens the gem purchase list over this dialog
    };

    static eng::RefPtr<VIPCardLayer> create(Links links);
    explicit VIPCardLayer(Links links) : links_(std::move(links)) {}
    ~VIPCardLayer() override;

    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }

    void reqVipCarInfo();
    void VIPCardMsgNotice(CCProtocol* envelope);
    void updateUserDJInfo(int ts, int zd, int hp);
    void VIPMenuCallback(eng::MenuItem* button);
    void dismiss();
    GetVIPCardRsp& cardInfo() { return *cardInfo_; }

private:
    void initVIPCardLayer();
    void initVIPCardContent();
    void addPanel(eng::Node& frame, const LFCardPackageItem& item, int index);
    eng::MenuItem::Callback call();

    Links links_;
    std::unique_ptr<GetVIPCardRsp> cardInfo_;
};

} // namespace hall
