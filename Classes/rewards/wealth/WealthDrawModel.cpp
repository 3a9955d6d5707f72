// The God-of-Wealth draw's rules.
#include "rewards/wealth/WealthDrawModel.h"

#include <algorithm>
#include <iterator>

namespace hall::rewards {

namespace {

// The looks both draws give the same kinds; the first is a kind a table does not know (gold's look without its name).
constexpr PrizeLook kUnknown{"com_icon_m_gold.png", "", "", "bcs_tb_02_1.png", "com_icon_gold.png", 0};
constexpr PrizeLook kSeeThrough{"com_icon_tsk.png", "bcs_zhang.png",    "lobby_tsk_name",
                                "bcs_tb_02_1.png",  "com_icon_tsk.png", 2};
constexpr PrizeLook kSpeaker{"com_icon_spk.png", "bcs_zhang.png", "", "bcs_tb_02_1.png", "com_icon_spk.png", 3};
constexpr PrizeLook kAllReady{"com_icon_qtk.png", "bcs_ge.png", "", "bcs_tb_02_1.png", "com_icon_qtk.png", 4};
constexpr PrizeLook kGold{"com_icon_m_gold.png", "", "lobby_gold_name", "bcs_tb_02_1.png", "com_icon_gold.png", 0};
constexpr PrizeLook kPhoneCredit{"com_icon_hf.png",   "bcs_yuan.png", "", "bcs_tb_01_1.png", "com_icon_hf.png", 1,
                                 /*phoneCredit=*/true};
// The block and swap cards flash their own pictures in the lobby's draw and the props' one in the tournament's.
constexpr PrizeLook blockCards(const char* flash) {
    return {"com_icon_zdk.png", "bcs_zhang.png", "lobby_zdk_name", flash, "com_icon_zdk.png", 5};
}
constexpr PrizeLook swapCards(const char* flash) {
    return {"com_icon_hpk.png", "bcs_zhang.png", "lobby_hpk_name", flash, "com_icon_hpk.png", 6};
}

// By kind.
constexpr PrizeLook kLobbyKinds[] = {kUnknown,
                                     kSeeThrough,
                                     kSpeaker,
                                     kAllReady,
                                     kGold,
                                     kPhoneCredit,
                                     blockCards("bcs_tb_06_1.png"),
                                     swapCards("bcs_tb_07_1.png")};
// Entries are found by their place, so their order is the lookup. Block and swap cards stand at 4
// and 5 here, where the lobby's table holds gold and phone credit, so a kind number has a meaning
// only together with its draw.
constexpr PrizeLook kMatchKinds[] = {
    kUnknown, kSeeThrough, kSpeaker, kAllReady, blockCards("bcs_tb_02_1.png"), swapCards("bcs_tb_02_1.png")};
constexpr int kMatchGold = 100, kMatchPhoneCredit = 102;

} // namespace

// A kind of 0 or less, or one past the end, takes entry 0: with eight entries, kind 7 gives the
// swap cards and kind 8 gives kUnknown.
PrizeLook lobbyPrizeLook(int kind) { return kLobbyKinds[kind > 0 && kind < int(std::size(kLobbyKinds)) ? kind : 0]; }

// Gold and phone credit have numbers far past the table, so they are matched before the range
// test, which would turn them into kUnknown. That is where 101 ends up.
PrizeLook matchPrizeLook(int kind) {
    if (kind == kMatchGold) return kGold;
    if (kind == kMatchPhoneCredit) return kPhoneCredit;
    return kMatchKinds[kind > 0 && kind < int(std::size(kMatchKinds)) ? kind : 0];
}

bool tierFull(const BCSconfig& tier) { return tier.Curlimit >= tier.Maxlimit; }

// Once tierFull has said no and Curlimit is above 0, Maxlimit is larger still, so the divisor is
// positive.
int tierPercent(const BCSconfig& tier) {
    if (tierFull(tier)) return 100;
    if (tier.Curlimit <= 0) return 0;
    // 199 of 200 is 99.5 and gives 99, which leaves 100 to full tiers. The product is taken in
    // long long, as 30,000,000 * 100 would not fit a 32-bit int.
    return int(std::min<long long>(99, (long long)tier.Curlimit * 100 / tier.Maxlimit));
}

std::vector<int> fullTiers(const GetBCSListInfoRsp* list) {
    std::vector<int> full;
    if (!list) return full;
    for (std::int8_t number : list->tiers) {
        // A number below 1 ends the walk instead of being skipped: in 1, 2, 0, 3 the tier 3 is not
        // looked at, even when full.
        if (number < 1) break;
        auto found = list->configs.find(number);
        if (found == list->configs.end()) break;
        if (tierFull(found->second)) full.push_back(number);
    }
    return full;
}

void WealthPrizes::assign(const std::vector<BCSInfoItem>& items) {
    original_.clear();
    for (const BCSInfoItem& item : items) original_.push_back({item.ID, item.Type, item.Reward});
    // original_ keeps the server's order for placeWon to go back to. Prizes past the fifth stay in
    // both lists, though slots() leaves them out.
    shown_ = original_;
}

// The pointer leads into shown_, so a later placeWon can put another prize behind it and a later
// assign can leave it dangling.
const WealthPrize* WealthPrizes::find(int id) const {
    for (std::size_t i = 0; i < slots(); ++i)
        if (shown_[i].id == id) return &shown_[i];
    return nullptr;
}

bool WealthPrizes::placeWon(std::size_t slot, int wonId) {
    // The reset comes before both tests, so a false return also undoes an earlier swap. With ids
    // 11, 12, 13, placeWon(0, 13) gives 13, 12, 11, and placeWon(1, 13) after it gives 11, 13, 12.
    shown_ = original_;
    if (slot >= slots()) return false;
    for (std::size_t i = 0; i < slots(); ++i) {
        if (shown_[i].id != wonId) continue;
        std::swap(shown_[slot], shown_[i]);
        return true;
    }
    return false;
}

std::optional<std::size_t> autoPickSlot(unsigned random, std::size_t balls) {
    if (balls == 0) return std::nullopt;
    // Balls past the shown slots are not picked: 13 with 8 balls gives 13 % 5 = 3, with 3 balls 13
    // % 3 = 1. No balls would mean a remainder by zero, hence the early return.
    return random % std::min<std::size_t>(balls, kWealthSlots);
}

} // namespace hall::rewards
