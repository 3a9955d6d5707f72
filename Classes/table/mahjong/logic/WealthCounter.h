// The God-of-Wealth side of a mahjong table's logic: the tier list and the last draw's result the server sends, the
// menu flag that keeps the table's buttons as they are while it is 1 (a new player's), and what the table's meter
// and draw button do when each record comes. The logic owns one and passes on the room's flag, whether its login
// finished and its room's level, which differ between the tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "net/records/rewards/WealthDraw.h"

namespace hall::mjtable {

// What the counter asks of the table: its meter (badge) and the desk menu's draw button, and the open draw window.
class WealthView {
public:
    virtual ~WealthView() = default;
    virtual bool wealthButtonsShown() const { return false; } // both the badge and the desk menu exist
    virtual void wealthBadgeSetPressed(bool /*on*/) {}
    virtual void wealthMenuSetEnabled(bool /*on*/) {}
    virtual bool wealthBadgeAdding() const { return false; } // the badge's add effect is owed a refresh
    virtual void wealthBadgeEndAdding() {}
    virtual void wealthBadgeRefresh() {}
    virtual void wealthBadgePlayAdd() {}
    virtual void wealthDrawResult(bool /*won*/) {}
};

// Percent of the meter: 0 when the maximum is not positive, never below 0 nor past 100.
int wealthProgressPercent(std::int64_t current, std::int64_t maximum);

class WealthCounter {
public:
    static constexpr int kNewPlayer = 1; // the menu flag at creation: the buttons are left alone

    explicit WealthCounter(WealthView* view = nullptr) : view_(view) {}
    // The table whose meter and buttons follow the records; without one the records are only kept.
    void setView(WealthView* view) { view_ = view; }

    int getisDisCSMenu() const { return menuFlag_; }
    void setisDisCSMenu(int flag) { menuFlag_ = flag; }
    const GetBCSListInfoRsp& getBCSListInfo() const { return list_; }
    const GetBCSInfoRsp& getBCSResult() const { return result_; }
    GetBCSListInfoRsp& list() { return list_; }
    GetBCSInfoRsp& result() { return result_; }

    // After the room configuration and the menu flag: with a tier list, the buttons take the room's flag.
    void refreshButtons(bool roomOn);
    // The menu flag record, then the refresh.
    void newFlag(int flag, bool roomOn);
    // The tier list; text that is no JSON leaves the kept list. With the room configuration there (`roomOn` set)
    // the buttons take its flag, and the meter redraws or, when an add of mine waits, that wait ends.
    void listArrived(std::string_view text, std::optional<bool> roomOn);
    // The meter went up (a non-zero value): the add effect, and the draw button enabled.
    void added(std::int32_t value);
    void drawFailed(std::int32_t status);
    void drawWon(std::int32_t rewardId);
    // The meter of the tier whose number is `level`, in percent: 0 before the login finished, without a level or
    // without that tier.
    int progress(bool loggedIn, std::optional<int> level) const;

private:
    // The buttons take the room's flag unless the menu flag holds them; answers whether they did.
    bool setButtons(bool roomOn);

    WealthView* view_;
    int menuFlag_ = kNewPlayer;
    GetBCSListInfoRsp list_;
    GetBCSInfoRsp result_;
};

} // namespace hall::mjtable
