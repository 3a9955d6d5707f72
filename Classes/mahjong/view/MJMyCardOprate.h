// The two-player claim panel above my hand: one button for each action the server offers me (pass, chi, peng,
// gang, ting, win and double), filled from the panel's right edge leftwards, with a choice among the chi variants
// or the gang tiles when there are several. A pressed button sends its request, or switches the hand into the ting
// choice. The row, the chooser and the touches are the tables' claim panel; this is its two-player data and steps.
#pragma once

#include "table/mahjong/view/ClaimPanel.h"

namespace hall::mahjong {

class MJMyCardLayer;

// One button, with the win button's least fans or the double button's factor as its number.
class MJMyCardOpItem : public mjtable::ClaimButton {
public:
    static constexpr int kGlowTag = mjtable::ClaimButton::kGlowTag;
    static constexpr int kDouble = 144; // the double button's code beside the operation codes

    static eng::RefPtr<MJMyCardOpItem> create(int operation, bool enabled, int number) {
        return eng::make<MJMyCardOpItem>(operation, enabled, number);
    }
    using mjtable::ClaimButton::init;
    bool init(int operation, bool enabled, int number);
    // The picture of an operation's button.
    static const char* pictureOf(int operation, bool enabled);

private:
    void addNumber();
};

// What differs between the tables' claim panels, as data; the defaults are the two-player table's.
struct ClaimPanelRules {
    bool doubleBesideWin = true;  // a win offer shows the double button (code 144) beside the win
    bool refuseUnderTrust = true; // in a private room a press under auto-play is refused with a reminder
};

class MJMyCardOprate : public mjtable::ClaimPanel {
public:
    static constexpr int kMaxButtons = mjtable::kClaimButtons;
    static constexpr float kWidth = 580, kHeight = 110, kBottom = 86;

    static eng::RefPtr<MJMyCardOprate> create() { return eng::make<MJMyCardOprate>(); }
    MJMyCardOprate();

    MJMyCardLayer* getMyCardLayer() const { return hand_; }
    void setMyCardLayer(MJMyCardLayer* hand) { hand_ = hand; }
    int getCGChooseTag() const { return chooseKind_; }
    const ClaimPanelRules& getRules() const { return rules_; }
    void setRules(const ClaimPanelRules& rules) { rules_ = rules; }

    void setOpAction(int mask) { mjtable::ClaimPanel::setOpAction(static_cast<std::uint32_t>(mask)); }
    // The code of the one claim offered beside pass, else 0.
    int getCurActionOnly() const { return getClaimCount() == 1 ? getOpCode(1) : 0; }

    // The choice among the chi variants (kind 0) or the gang tiles (kind 1).
    void initCGChooseMode(int kind);
    int getCGChooseNum(int kind) const;

protected:
    eng::Vec2 placeOn(eng::Size visible) const override;
    void fillButtons(std::uint32_t mask) override;
    mjtable::PassRule passRule() const override { return mjtable::PassRule::WithAnyBit; }
    void onOffered(std::uint32_t mask) override;
    eng::RefPtr<mjtable::ClaimButton> makeButton(int operation, bool enabled, int number) override;
    bool mayAct() override;
    bool act(int operation) override;
    eng::RefPtr<eng::Node> makeChoice(const mjtable::ClaimChoice& choice) override;
    void sendChoice(const mjtable::ClaimChoice& choice) override;

private:
    void addWinButtons(std::uint32_t mask);

    MJMyCardLayer* hand_ = nullptr;
    ClaimPanelRules rules_;
    int chooseKind_ = 0; // 0 chi, 1 gang
};

} // namespace hall::mahjong
