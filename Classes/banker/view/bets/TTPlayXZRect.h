// One betting area of the banker table: the total bet on it (counting up to each new total) and my own bet, and the
// lights that call for bets when betting opens and mark the area when its players win.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>

namespace hall::banker {

class TTPlayXZRect : public eng::Node {
public:
    static constexpr eng::Size kSize{160, 158};
    enum class Tag : int { Light = 5, Total = 6, Mine = 8 };
    // Each kind of part has its own z-order, so that the area manager draws every area's total, then every bet of
    // mine, then every light.
    static constexpr int kTotalZ = 1, kMineZ = 2, kLightZ = 6;
    static constexpr const char* kTotalFont = "fonts/ttz_num_xz_total.fnt";
    static constexpr const char* kMineFont = "fonts/ttz_num_xz_me.fnt";
    static constexpr const char* kTipLight = "ttz_light_xz_win.png";
    static constexpr const char* kWinLight = "ttz_light_xz_win1.png";
    static constexpr float kTotalY = 145, kMineY = 7, kWinLightY = -4;
    // A count-up takes this many ticks of the area manager.
    static constexpr int kCountTicks = 6;

    static eng::RefPtr<TTPlayXZRect> create() { return eng::make<TTPlayXZRect>(); }
    bool init() override;

    void setMyXZ(std::int64_t mine);
    // A total not above the one already aimed at is ignored (a late push with an older total).
    void setTotalXZ(std::int64_t total, bool count);
    void setXZGold(std::int64_t mine, std::int64_t total, bool count);
    std::int64_t getTotalXZGold() const { return target_; }
    std::int64_t shownTotal() const { return shown_; }
    std::int64_t shownMine() const { return mine_; }
    bool isCounting() const { return counting_; }
    // One tick of the count-up.
    void totalGoldRun();
    void xzTip();
    void winLight();
    void clear();

private:
    void showTotal(std::int64_t total);

    std::int64_t mine_ = 0;
    std::int64_t shown_ = 0;
    std::int64_t target_ = 0;
    std::int64_t step_ = 0;
    bool counting_ = false;
};

} // namespace hall::banker
