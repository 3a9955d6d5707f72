// The Sichuan table's bankruptcy relief dialog: the shared relief dialog built from the logic's bankruptcy record
// (message 4061) and my seat's card times, with its buttons under 1000 (take the relief, request 4062) and 1002 (the
// week card). It opens as type 0 after the in-table shop closed, and as type 1 when I declined to buy in the middle
// of a hand: type 1 gives the hand up when it is closed, or when the turn time runs out (8 s when the table has
// none).
#pragma once

#include "table/shop/ReliefDialog.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

class XLCHBankrupt : public table::ReliefDialog {
public:
    enum Type : int { kAfterShop = 0, kInHand = 1 };
    static constexpr Tags kXLCHTags{1000, 1002};
    static constexpr float kDefaultGiveUpSeconds = 8;
    inline static const char* const kWeekCardFormat = "game_weekcard_dis";
    inline static const char* const kGiveUpTimer = "relief-give-up";

    XLCHBankrupt() : ReliefDialog(kXLCHTags) {}
    // The dialog of that type for the logic's record as it is now (and my seat's cards).
    static eng::RefPtr<XLCHBankrupt> create(int type, XLCHGameLayer& parent);
    static table::ReliefOffer offerOf(const XLCHGameLogic& logic);
    // The wait of type 1 before the hand is given up: the table's turn time, or the default when it has none.
    static float giveUpSeconds(const XLCHGameLogic& logic);

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }
    int getBankruptType() const { return type_; }
    void setBankruptType(int type) { type_ = type; }

    // The frame's close button: type 1 gives the hand up first.
    void exitCallback(eng::Ref* sender) override;
    // Type 1's timer: the hand is given up and the dialog closes.
    void delayTimeGiveUp();

protected:
    void takeRelief() override;
    void offerWeekCard(const LFCardPackageItem& item, int seconds) override;
    void weekCardRefused(const std::string& text) override;
    void closing() override;

private:
    XLCHGameLogic* logic() const;
    void giveUp();

    XLCHGameLayer* parent_ = nullptr;
    int type_ = kAfterShop;
};

} // namespace hall::sichuan
