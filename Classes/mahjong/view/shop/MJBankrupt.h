// The two-player table's bankruptcy relief dialog: the shared relief dialog built from the logic's bankruptcy record
// (message 5300) and my seat's card times. Taking the relief sends 5301 and clears the record; the week-card button
// asks the lobby server for the card packages and opens the week card's offer.
#pragma once

#include "table/shop/ReliefDialog.h"

namespace hall {
class CCProtocol;
}

namespace hall::mahjong {

class MJGameLayer;
class MJGameLogic;

class MJBankrupt : public table::ReliefDialog {
public:
    static constexpr int kWeekCardPropsType = 61;
    inline static const char* const kWeekCardFormat = "game_weekcard_dis";

    // The dialog for the logic's record as it is now (and my seat's cards).
    static eng::RefPtr<MJBankrupt> create(MJGameLogic& logic, MJGameLayer* parent);
    ~MJBankrupt() override;

    MJGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(MJGameLayer* parent) { parent_ = parent; }

    // The lobby server's answer to the week-card question.
    void msgNotice(CCProtocol* answer);

    static table::ReliefOffer offerOf(const MJGameLogic& logic);

protected:
    void takeRelief() override;
    void askWeekCard() override;
    void closing() override;

private:
    MJGameLayer* parent_ = nullptr;
    MJGameLogic* logic_ = nullptr;
    bool asked_ = false;
};

} // namespace hall::mahjong
