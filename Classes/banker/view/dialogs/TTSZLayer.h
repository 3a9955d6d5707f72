// The banker table's banker queue: the betting tables' queue dialog with the banker game's rule. Applying as the
// round's banker is refused at once, applying without the gold the room asks for opens the gold-short dialog, and
// the withdraw button shows while I am queued (withdrawing when I am not only says so).
#pragma once

#include "table/bets/widgets/BankerQueueDialog.h"

namespace hall::banker {

class TTZGameLayer;

class BankerQueueRule : public bets::QueueRule {
public:
    static constexpr const char* kBankerText = "ttz_sz_fail_3";
    static constexpr const char* kGoldShortText = "ttz_sz_fail_1";
    static constexpr const char* kNotQueuedText = "ttz_xz_suc";
    static constexpr int kToastSize = 22;

    explicit BankerQueueRule(TTZGameLayer& layer) : layer_(layer) {}
    std::int64_t leastGold() const override;
    std::vector<bets::QueueEntry> queue() const override;
    std::int32_t myUserId() const override;
    bool showsWithdraw() const override;
    void opened() override;
    void apply() override;
    void withdraw() override;

private:
    TTZGameLayer& layer_;
};

class TTSZLayer : public bets::BankerQueueDialog {
public:
    static eng::RefPtr<TTSZLayer> create(TTZGameLayer& layer);
    using BankerQueueDialog::BankerQueueDialog;
};

} // namespace hall::banker
