// The two-player table's bankruptcy relief dialog: the shared relief dialog built from the logic's bankruptcy record
// (message 5300) and my seat's card times. Taking the relief sends 5301 and clears the record; the week-card button
// asks the lobby server for the card packages and opens the week card's offer.
#pragma once

#include "table/shop/ReliefDialog.h"

namespace hall::mahjong {

class MJGameLayer;
class MJGameLogic;

class MJBankrupt : public table::ReliefDialog {
public:
    inline static const char* const kWeekCardFormat = "game_weekcard_dis";

    // The dialog for the logic's record as it is now (and my seat's cards).
    static eng::RefPtr<MJBankrupt> create(MJGameLogic& logic, MJGameLayer* parent);

    MJGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(MJGameLayer* parent) { parent_ = parent; }

    static table::ReliefOffer offerOf(const MJGameLogic& logic);

protected:
    void takeRelief() override;
    void offerWeekCard(const LFCardPackageItem& item, int seconds) override;
    void weekCardRefused(const std::string& text) override;
    void closing() override;

private:
    MJGameLayer* parent_ = nullptr;
    MJGameLogic* logic_ = nullptr;
};

} // namespace hall::mahjong
