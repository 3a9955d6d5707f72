// The banker table's bankruptcy dialog: the game tables' relief dialog built from the banker logic's relief offer
// (message 2000). Taking the relief sends 2001 and clears the offer; with none left the week card is offered.
#pragma once

#include "table/shop/ReliefDialog.h"

namespace hall::banker {

class TTZGameLayer;

class TTBankruptLayer : public table::ReliefDialog {
public:
    static constexpr const char* kWeekCardFormat = "game_weekcard_dis";

    static eng::RefPtr<TTBankruptLayer> create(TTZGameLayer& layer);
    TTZGameLayer* getParentLayer() const { return layer_; }
    void setParentLayer(TTZGameLayer* layer) { layer_ = layer; }

protected:
    void takeRelief() override;
    void offerWeekCard(const LFCardPackageItem& item, int seconds) override;
    void weekCardRefused(const std::string& text) override;
    void closing() override;

private:
    TTZGameLayer* layer_ = nullptr;
};

} // namespace hall::banker
