// A table's props bar: a row of prop buttons built from the slots the table gives, fed by the server's prop
// configurations, my owned counts and this hand's uses; it decides when a button may be pressed, follows the
// finger (press, slide off, lift), checks the use limit, the cool-down and the cost, and sends the use. A table
// subclasses it for what it alone knows: whether a prop may be used now, my gems, the use request, the toast and
// the gem dialog.
#pragma once

#include <eng/scene/Scene.h>

#include <string>

#include "table/props/PropButton.h"
#include "table/props/PropRules.h"

namespace hall::table {

class PropsBar : public eng::Layer {
public:
    static constexpr int kButtonTagBase = 10;
    static constexpr int kButtonZ = 6;
    static constexpr int kToastFontSize = 20;

    PropsBar(PropSlots slots, std::vector<eng::Rect> rects, const PropButtonLook& look);
    bool init() override;

    bool getCanUse() const { return canUse_; }
    void setCanUse(bool on) { canUse_ = on; }
    int getPressDJIndx() const { return press_.pressed(); }

    // --- fed by the table's logic ---
    void addDJInfo(const GameDJInfo::Fields& fields);
    // A configuration as a table's protocol reads it (the same members by name).
    template <class Config>
    void addDJConfig(const Config& prop) {
        addDJInfo({.id = prop.id,
                   .enabled = prop.enabled,
                   .bc = prop.bc,
                   .price = prop.price,
                   .cards = prop.cards,
                   .value = prop.value,
                   .cc = prop.cc,
                   .tt = prop.tt});
    }
    void clearDJConfig() { ledger_.clearConfigs(); }
    void setDJNum(int id, int count);
    void clearDJNum();
    void addDJUsedTime(int id);
    void clearDJUsedTime() { ledger_.clearUses(); }
    void setDJUsedTime(int slot, int uses) { ledger_.setUses(slot, uses); } // a running hand's, after a reconnection
    // The enable rule: the button may be pressed when the prop is enabled, may be used now and has uses left.
    bool checkDJMenu(int id);
    void displayDJMenu(bool shown);
    // After a use of mine: a cool-down of "tt" seconds (tsMenuSpaceStart), or one after every "cc" uses.
    void tsMenuSpaceStart(int id);
    void zdMenuSpaceCheck(int id);
    virtual void clear();

    // --- reads ---
    const PropLedger& ledger() const { return ledger_; }
    const GameDJInfo* getDJInfo(int id) const { return ledger_.getDJInfo(id); }
    int getDJNum(int id) const { return ledger_.getOwned(id); }
    int getDJUserdTime(int id) const { return ledger_.getUses(id); }
    int getCurTimeUseCards(int id) const { return ledger_.cardsForNextUse(id); }
    int getLastUseCards(int id) const { return ledger_.cardsForLastUse(id); }
    bool isDJEnable(int id) const { return ledger_.isEnabled(id); }
    bool isDJUsedTimeOut(int id) const { return ledger_.isUsedTimeOut(id); }
    int getDJIdByIndx(int index) const { return ledger_.slots().idOf(index); }
    int getDJIndxById(int id) const { return ledger_.slots().slotOf(id); }
    bool isDJExist(int id) const { return ledger_.slots().exists(id); }
    PropButton* getDJMenuByIndx(int index) const;
    eng::Rect getDJRectByIndx(int index) const;

    // --- the finger ---
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void onTouchCancelled(eng::Touch& touch) override; // a taken-away finger uses nothing
    void pressDJCB(int index);

protected:
    // What the table decides: whether the prop may be used at this moment of the hand, my gem count, sending the
    // use (auto-play off first where the table plays for me), a toast of a text key and the gem dialog's text.
    virtual bool isDJCurCanUse(int id) const = 0;
    virtual std::int64_t myGems() const = 0;
    virtual void sendUse(int id) = 0;
    virtual void showToast(const std::string& key) = 0;
    virtual void showGemDialog(int id, int price) = 0;
    // Whether a press asks isDJCurCanUse again; a bar that leaves it to the enable rule alone answers false.
    virtual bool pressChecksCurCanUse() const { return true; }

private:
    void pressDJOn(int index);
    void pressDJOff(int index);

    PropLedger ledger_;
    PressTracker press_;
    PropButtonLook look_;
    bool canUse_ = false;
};

} // namespace hall::table
