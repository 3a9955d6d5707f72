// Where the game tables get the dialogs of the store, social and reward areas: one factory for each kind, filled by
// the area that builds that dialog (a static registrar in its own source will do). The table adds what a factory
// returns under its own tag and puts the tag on its pop-up stack; the dialog calls `close` when it goes, and the
// table takes the tag off its stack then. While a factory is empty the table shows the shared toast
// kComingSoonText and opens nothing.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <functional>

namespace hall {

struct GetBCSListInfoRsp;
struct GetBCSInfoRsp;
struct LFCardPackageItem;

namespace table {

struct TableDialogHooks {
    using Dialog = eng::RefPtr<eng::Node>;
    using Close = std::function<void()>;

    // Store: the first-recharge offer, and the card-package offer of one package with the table's flag.
    std::function<Dialog(Close close)> firstRecharge;
    std::function<Dialog(const LFCardPackageItem& item, int flag, Close close)> monthVip;
    // The lobby's shop on a page (0 gold, 1 gems), for a game's own hall: it calls `close` when it goes and
    // `bought` after each purchase; on an open shop only the page changes.
    std::function<Dialog(int page, Close close, Close bought)> lobbyShop;
    std::function<void(eng::Node& shop, int page)> lobbyShopPage;

    // Social: another player's profile (information, friend add and remove, report); on an open profile the gold
    // it shows in place of the player's record, and the gold change of the round it adds to my own.
    std::function<Dialog(int userId, Close close)> profile;
    std::function<void(eng::Node& profile, std::int64_t gold)> profileGold;
    std::function<void(eng::Node& profile, std::int64_t change)> profileGoldChange;

    // Rewards: the God-of-Wealth draw of one tier (1 to 3), reading the table logic's kept list and result (not
    // owned); `forDraw` opens it for a draw. The window hands the drawn prize type to `draw`, which sends it.
    std::function<Dialog(GetBCSListInfoRsp& tiers, GetBCSInfoRsp& result, int tier, bool forDraw, Close close,
                         std::function<void(int prize)> draw)>
        wealthDraw;
    // The draw's answer came (whether it was won) to an open draw window.
    std::function<void(eng::Node& draw, bool won)> wealthDrawResult;
};

// The process's hooks, shared by every table.
TableDialogHooks& tableDialogHooks();

} // namespace table
} // namespace hall
