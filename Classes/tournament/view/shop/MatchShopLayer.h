// The tournament table's in-table shop: the shared shop dialog with the offers the tournament server sent (gold
// packs, message 6013; single props, 6015), bought with the tournament's requests (7201 gold, 7221 a single prop).
// Besides its gold and props tabs it has a gold-short mode: the tabs give way to a banner with the grades still to
// play and the final prize, over the gold packs, and no touch switches the page.
#pragma once

#include "table/shop/TableShopLayer.h"

namespace hall::tournament {

class MatchGameLayer;
class MatchGameLogic;
struct MatchScreenHooks;

class MatchShopLayer : public table::TableShopLayer {
public:
    enum Mode : int { kGoldShort = 0, kGoldMode = 1, kPropMode = 2, kNoMode = 3 };
    // Title types: out of gold (a wide title), short of gold for the next grade, the shop's own title.
    enum MatchTitleType : int { kOutOfGoldTitle = 1, kGoldShortTitle = 2, kShopTitle = 3 };
    static constexpr int kBannerZ = 1;

    static constexpr Tags kMatchTags{100, 106, 107, 108, 109, 110, 5000};
    inline static const char* const kGoldShortTitlePicture = "pcbz_db_3.png";
    inline static const char* const kBanner = "match_gy_1.png";
    inline static const char* const kBannerSheet = "match_com.plist";
    inline static const table::DigitFont kBannerFont{"fonts/match_cg_8.png", 26, 31, U'0'};
    static constexpr eng::Vec2 kBannerAt{301, 282}, kGradesAt{56, 14}, kPrizeAt{195, 13};
    static constexpr float kGradesScale = 0.6f, kPrizeScale = 0.65f;
    // The final prize is phone credit in hundredths; the banner shows whole units.
    static constexpr std::int32_t kPrizeUnit = 100;

    static eng::RefPtr<MatchShopLayer> create(MatchGameLayer& table);
    // Gives the table's screen hooks the shop on a tab and the gold-short offer.
    static void hook(MatchScreenHooks& hooks);

    MatchShopLayer() : TableShopLayer(kMatchTags) {}

    void initTopMenu(int mode);
    void changeTitleType(int type);
    // The tab a touch opened counts as its mode.
    int getMode() const { return mode_ == kGoldShort || mode_ == kNoMode ? mode_ : getTab() + kGoldMode; }
    // What closing the shop runs: the table's closing of it.
    void setSelector(std::function<void()> close) { close_ = std::move(close); }

protected:
    std::vector<table::ShopOffer> goldOffers() const override;
    std::vector<table::ShopOffer> propOffers() const override;
    std::optional<PropArt> propArt(std::int32_t propId) const override;
    void buy(table::BuyType type, std::int32_t offerId) override;
    void askToPay(table::BuyType type, std::function<void()> pay) override;
    void closing() override;
    bool tabsOpen() const override { return mode_ != kGoldShort; }

private:
    MatchGameLogic* logic() const;
    void disMatchAwardTip();

    eng::WeakRef<MatchGameLayer> table_;
    std::function<void()> close_;
    int mode_ = kNoMode;
};

} // namespace hall::tournament
