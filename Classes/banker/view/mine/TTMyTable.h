// My own panel along the bottom of the banker table, whether or not I also hold a seat: my head with its frame,
// name, VIP badge, gems and gold; the gold counting up or down after each round with the difference floating over
// it; the button that bets again what I bet last round; and the touch on my head that opens my profile. My chip
// selector sits in it.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/MenuItem.h>

#include <cstdint>
#include <string>

#include "banker/view/mine/TTMyChipSelect.h"
#include "table/seats/SeatHead.h"

namespace hall::banker {

struct BankerTable;

class TTMyTable : public eng::Node {
public:
    enum class Tag : int {
        Gem = 6,
        GoldIcon = 7,
        Gold = 8,
        Name = 10,
        Menu = 11,
        Float = 12,
        Head = 15,
        Frame = 16,
        Decoration = 17,
        Vip = 18,
        ChipSelect = 5
    };
    enum class Z : int {
        ChipSelect = 5,
        Background = 6,
        Text = 8,
        Menu = 10,
        Float = 12,
        Head = 15,
        Frame = 16,
        Decoration = 17,
        Vip = 18
    };
    static constexpr const char* kBackground = "ttz_board_1.png";
    static constexpr const char* kMask = "game_user_head_zz.png";
    static constexpr const char* kGemIcon = "game_icon_gem.png";
    static constexpr const char* kGoldIcon = "game_icon_gold.png";
    static constexpr const char* kNumberFont = "fonts/ttz_num_my_gold.fnt";
    static constexpr const char* kRepeatNormal = "ttz_bt_xy_1.png";
    static constexpr const char* kRepeatPressed = "ttz_bt_xy_2.png";
    static constexpr const char* kGoldSound = "ttz_my_gold";
    static constexpr const char* kBoardSound = "ttz_my_board";
    static constexpr const char* kFont = "Arial";
    static constexpr float kNameFontSize = 16, kNameWidth = 102;
    static constexpr eng::Color3B kNameColor{100, 22, 9};
    static constexpr float kHeadScale = 0.85f;
    // My head's drawn width (0.85 of a seat's larger head) and its frame's.
    static constexpr float kHeadSide = 46, kFrameSide = 51;
    // The hall's VIP badges are drawn for the lobby: the panel shows them at half their size.
    static constexpr float kVipScale = 0.5f;
    static constexpr eng::Vec2 kPanelPoint{126, 0}, kHeadPoint{28, 27}, kNamePoint{66, 18}, kVipPoint{70, 2},
        kGemIconPoint{207, 18}, kGemPoint{300, 16}, kGoldIconPoint{338, 18}, kGoldPoint{516, 16}, kRepeatPoint{470, 36},
        kChipSelectPoint{46, 32};
    static constexpr eng::Size kHeadTouch{64, 50};
    static constexpr float kEntryDrop = 60, kEntryTime = 0.25f;
    // The gold's count-up: at once within this much, else in eight ticks.
    static constexpr std::int64_t kQuietChange = 100;
    static constexpr int kCountTicks = 8;
    static constexpr float kCountTick = 0.1f;
    static constexpr int kToastSize = 22;
    static constexpr const char* kFullTip = "ttz_gold_xz_full_tip";
    static constexpr const char* kShortTip = "ttz_gold_xz_limit_tip";
    // The chip selector's round moves.
    static constexpr float kSelectorRise = 37, kSelectorSettle = 5, kSelectorRiseTime = 0.3f,
                           kSelectorSettleTime = 0.08f, kSelectorDownX = 38, kSelectorDownTime = 0.3f;
    // Where my bets' chips leave from on the screen, by selector slot.
    static constexpr float kChipFromX = 216, kChipFromStep = 70, kChipFromY = 75;

    static eng::RefPtr<TTMyTable> create(BankerTable& table) { return eng::make<TTMyTable>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);

    void setMyBaseInfo(const std::string& name, int vipLevel, std::int32_t gems, std::int64_t gold, std::uint8_t mwTag);
    void setMyName(const std::string& name);
    void setMyGem(std::int32_t gems);
    void setMyGold(std::int64_t gold);
    void setMyVipLv(int level);
    std::uint8_t getMWUserTag() const { return mwTag_; }
    void setMWUserTag(std::uint8_t tag) { mwTag_ = tag; }
    void refreashMyHeadBox(bool force = true);
    // My gold as the logic holds it now, counted to from the gold shown.
    void changeGoldEffect();
    void setCanXYMode(bool on);
    bool isCanXYMode() const;
    void XZSelectStart();
    void XZStart();
    void XZStop();
    TTMyChipSelect* getChipSelect() const { return select_; }
    eng::Vec2 getChipSelectPoint(std::int64_t gold) const;
    // Points in world coordinates.
    void onTouchBegan(eng::Vec2 world);
    void onTouchMoved(eng::Vec2 world);
    void onTouchEnded(eng::Vec2 world);
    void menuXuYa();
    void menuMyHead();

    std::int64_t shownGold() const { return gold_; }
    std::int64_t countValue() const { return countValue_; }
    std::int64_t countStep() const { return countStep_; }
    int countTicks() const { return countTick_; }
    // One tick of the count-up.
    void goldTick();

private:
    void addHead();
    void addTexts();
    void addButtons();
    void floatDifference(std::int64_t difference);

    BankerTable* table_ = nullptr;
    TTMyChipSelect* select_ = nullptr;
    eng::MenuItem* repeat_ = nullptr;
    std::uint8_t mwTag_ = 0;
    std::int64_t gold_ = 0;
    std::int64_t countValue_ = 0;
    std::int64_t countStep_ = 0;
    int countTick_ = 0;
    std::int64_t countTarget_ = 0;
    table::HeadFrame frame_;
};

} // namespace hall::banker
