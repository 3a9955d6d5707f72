// The card-package offer: one package's card face in a small dialog with a buy button. The four payment values are
// copied when the offer is filled, so a later change of the card information does not reach an open offer. Its
// close button calls the opener's close operation, and the opener removes it.
#pragma once

#include "dialogs/base/comSubLayer.h"

#include <functional>
#include <string>

namespace hall {

struct LFCardPackageItem;

class MonthVipLayer : public comSubLayer {
public:
    enum Tag : int { Base = 1, Buy = 1001 };
    static constexpr eng::Size kFrameSize{324, 362};

    static eng::RefPtr<MonthVipLayer> create();
    MonthVipLayer() : comSubLayer(ViewType::Framed, kFrameSize) {}
    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }
    void exitCallback(eng::Ref*) override { dismiss(); }

    // Copies the package's payment values and draws its face; the integer is not read.
    void initContent(const LFCardPackageItem& item, int unused);
    void setSelector(std::function<void()> close) { close_ = std::move(close); }
    void dismiss();
    void menuCallback(eng::MenuItem* button);

    int getVipAmount() const { return vipAmount_; }
    void setVipAmount(int amount) { vipAmount_ = amount; }
    int getVipType() const { return vipType_; }
    void setVipType(int type) { vipType_ = type; }
    int getVipId() const { return vipId_; }
    void setVipId(int id) { vipId_ = id; }
    const std::string& getFeedId() const { return feedId_; }
    void setFeedId(std::string code) { feedId_ = std::move(code); }

private:
    std::function<void()> close_;
    int vipAmount_ = 0;
    int vipType_ = 0;
    int vipId_ = 0;
    std::string feedId_;
};

} // namespace hall
