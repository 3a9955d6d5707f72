// Two small dialogs that let the player pick a payment channel before a payment starts: the pay-method choice (the
// offered methods as buttons, the first one marked as recommended) and the payment display (two channel buttons
// that start nothing). No screen of the hall opens either; the purchases go straight to the payment bridge.
#pragma once

#include "dialogs/base/comSubLayer.h"
#include "java/VelkUtils.h"

#include <string>
#include <vector>

namespace hall {

class IosPayLayer : public comSubLayer, public PaySelectLayer {
public:
    enum Tag : int { Buttons = 9, WeChat = 10, Alipay = 11, Mark = 12 };
    enum Method : int { kWeChat = 1, kAlipay = 2 };
    // The payment kinds the two buttons pay with.
    static constexpr int kWeChatKind = 4, kAlipayKind = 3;
    static constexpr eng::Size kFrameSize{498, 256};

    static eng::RefPtr<IosPayLayer> create();
    IosPayLayer() : comSubLayer(ViewType::Framed, kFrameSize) {}
    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }

    eng::Node* node() override { return this; }
    void setPayInfo(const std::string& code, int a, int b, int c) override;
    void setPayItem(const std::vector<int>& methods, int extra) override;
    bool isCanAddPay(int method) const;
    void Pay(eng::MenuItem* button);
    void close() { removeFromParent(); }

private:
    void initContent();

    std::string code_;
    int a_ = 0, b_ = 0, c_ = 0;
    std::vector<int> methods_;
};

class DisplayPaymentLayer : public eng::Node {
public:
    enum Tag : int { Layer = 2025, Frame = 100, Close = 101, WeChat = 102, Other = 103 };

    static DisplayPaymentLayer* getInstance();
    static void desInstance();

    void displayPaymentDialog(int payType, int payAmount, int proType, int payId, int feedId);
    void dismiss();
    void close() { dismiss(); }
    void onPayBtnClicked(eng::MenuItem* button);

    int getPayType() const { return payType_; }
    void setPayType(int v) { payType_ = v; }
    int getPayAmount() const { return payAmount_; }
    void setPayAmount(int v) { payAmount_ = v; }
    int getProType() const { return proType_; }
    void setProType(int v) { proType_ = v; }
    int getPayId() const { return payId_; }
    void setPayId(int v) { payId_ = v; }
    int getFeedId() const { return feedId_; }
    void setFeedId(int v) { feedId_ = v; }
    int lastClicked() const { return lastClicked_; }

private:
    void initPaymentLayerBg(eng::Node& layer);
    void setThirdSdkDialogMenu(eng::Node& frame);

    int payType_ = 0, payAmount_ = 0, proType_ = 0, payId_ = 0, feedId_ = 0;
    int lastClicked_ = 0;
};

} // namespace hall
