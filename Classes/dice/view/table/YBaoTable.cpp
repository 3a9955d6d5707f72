// The dice table's seventeen areas on the shared cloth and tray, and the settling once the dice have landed.
#include "dice/view/table/YBaoTable.h"

namespace hall::dice {

namespace {

constexpr int kMiddleRow = 3, kBottomRow = 10, kRowStep = 80;
// Small, triple and big across the top.
constexpr bets::AreaGeometry kTopRow[3] = {
    {{133, 19, 184, 86}, {146.5f, 32.5f, 157, 59}, {225, 28}, {225, 97}},
    {{319, 19, 187, 86}, {332.5f, 32.5f, 160, 59}, {412.5f, 28}, {412.5f, 97}},
    {{508, 19, 183, 86}, {521.5f, 32.5f, 156, 59}, {599.5f, 28}, {599.5f, 97}},
};
// The totals 4 to 10 and 11 to 17: the first area of each row, the others 80 apart.
constexpr bets::AreaGeometry kMiddleFirst{{133, -59, 78, 76}, {146.5f, -45.5f, 51, 49}, {172, -50}, {172, 7}};
constexpr bets::AreaGeometry kBottomFirst{{133, -139, 78, 78}, {146.5f, -125.5f, 51, 51}, {172, -130}, {172, -71}};

bets::AreaGeometry moved(bets::AreaGeometry g, float dx, float dy) {
    g.touch.origin += eng::Vec2(dx, dy);
    g.chips.origin += eng::Vec2(dx, dy);
    g.ownLabel += eng::Vec2(dx, dy);
    g.sumLabel += eng::Vec2(dx, dy);
    return g;
}

bets::BlinkLook blinkLook(const char* picture) {
    bets::BlinkLook look;
    look.pictures.assign(kAreas, picture);
    look.insets = {9, 8, 60, 60};
    look.wait = 0.35f;
    for (int k = 0; k < 3; ++k) look.fades.insert(look.fades.end(), {{0.05f, 255}, {0.65f, 60}});
    return look;
}

} // namespace

std::pair<int, int> winningAreas(const Roll& roll) {
    const int sum = roll[0] + roll[1] + roll[2];
    const bool triple = roll[0] == roll[1] && roll[1] == roll[2];
    const int result = triple ? 1 : sum < 11 ? 0 : 2;
    return {result, sum >= 4 && sum <= 17 ? sum - 1 : -1};
}

bets::ClothData clothData(float height) {
    const float a = height / 2;
    bets::ClothData data;
    for (int area = 0; area < static_cast<int>(kAreas); ++area) {
        if (area < kMiddleRow)
            data.areas.push_back(moved(kTopRow[area], 0, a));
        else if (area < kBottomRow)
            data.areas.push_back(moved(kMiddleFirst, static_cast<float>(kRowStep * (area - kMiddleRow)), a));
        else
            data.areas.push_back(moved(kBottomFirst, static_cast<float>(kRowStep * (area - kBottomRow)), a));
    }
    data.startBlink = blinkLook("yb_gx_yzsg_2.png");
    data.winBlink = blinkLook("yb_gx_yzsg.png");
    data.ownFlight = 0.25f;
    data.otherFlight = 0.25f;
    data.otherStagger = 0.1f;
    data.soundsByCount = true;
    data.noSeatSound = true;
    data.ownHome = bets::OwnChipsHome::OwnSeat;
    return data;
}

bets::TrayData trayData() {
    return {.checks = {bets::BetCheck::Multiplier, bets::BetCheck::Cap, bets::BetCheck::Cover,
                       bets::BetCheck::GoldFloor, bets::BetCheck::SeatGold},
            .keepWithoutSet = false};
}

void YBaoChipXZLayer::xzResult(const MSG_SC_YBao_UserXZResult& bet) {
    if (!bet.valid()) return;
    const auto userId = static_cast<std::uint32_t>(bet.userId);
    if (userId == host().myUserId())
        xzByMyself(bet.amount, bet.area);
    else
        xzByChairPlayer(userId, bet.amount, bet.area);
}

void YBaoChipXZLayer::xzByMyself(std::int64_t amount, int area) {
    if (area < 0 || area >= areaCount() || amount <= 0) return;
    betByMe_ = true;
    ownBet(amount, area);
}

void YBaoChipXZLayer::showChairPlayerChip(const MSG_SC_YBao_ChairXZGold& bets) { seatedBetsSoFar(bets::rowsOf(bets)); }

void YBaoChipXZLayer::showNoChairPlayerChip(const MSG_SC_YBao_ChairXZGold& bets, const MSG_SC_YBao_XZData& round) {
    outsiderBetsSoFar(bets::rowsOf(bets), round.areaTotals);
}

std::vector<bool> YBaoChipXZLayer::winningMask(bool winners) const {
    std::vector<bool> mask(kAreas, !winners);
    for (int area : {winners_.first, winners_.second})
        if (area >= 0 && area < static_cast<int>(kAreas)) mask[static_cast<std::size_t>(area)] = winners;
    return mask;
}

void YBaoChipXZLayer::kpTipBlink(int resultArea, int totalArea, const MSG_SC_YBao_KPData& reveal) {
    winners_ = {resultArea, totalArea};
    result_ = reveal.myTotal;
    if (resultArea >= 0) {
        const int areas[] = {resultArea};
        winBlink(areas, false, [this] { zjChipBack(); });
    }
    if (totalArea >= 0) {
        const int areas[] = {totalArea};
        winBlink(areas);
    }
    PerArea<std::int64_t> net{}, stakes{};
    for (std::size_t area = 0; area < kAreas; ++area) {
        net[area] = reveal.myNet[area];
        stakes[area] = reveal.myBets[area];
    }
    showOwnResults(net, stakes);
}

void YBaoChipXZLayer::zjChipBack() {
    chipsToBanker(winningMask(false));
    scheduleOnce([this](float) { playerChipBack(); }, kGiveBackWait, "playerChipBack");
}

void YBaoChipXZLayer::playerChipBack() {
    chipsToOwners(winningMask(true));
    runOwnResults([this] {
        resetSums();
        endOwnResults(ownRoundBets(), result_);
    });
    if (onHome_) onHome_();
}

} // namespace hall::dice
