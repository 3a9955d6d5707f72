// My row of five chips on the banker table, from which I pick the chip every bet uses: the chosen chip stands out
// with a light under it and the others step aside; chips the room for bets cannot take carry a grey cover, and the
// choice drops to the highest chip that still fits.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include <array>
#include <cstdint>

namespace hall::banker {

struct BankerTable;

class TTMyChipSelect : public eng::Node {
public:
    static constexpr int kSlots = 5, kFirstSelected = 2;
    enum class Tag : int { Chip = 10, Light = 50, Cover = 55, Menu = 60, Item = 100 }; // chip, item: + slot
    enum class Z : int { Background = 0, Chip = 6, Menu = 7, Light = 8 };
    static constexpr const char* kBackground = "ttz_board_2.png";
    static constexpr const char* kLight = "ttz_chip_d_light.png";
    static constexpr const char* kCover = "ttz_chip_d_11.png";
    static constexpr const char* kSelectSound = "game_p_select_card";
    static constexpr float kSlotX = 45, kSlotStep = 70, kSlotY = 4, kItemW = 70, kItemH = 90, kItemRise = 30;
    static constexpr float kAside = 9, kMoveTime = 0.2f, kSelectedScale = 1.3f, kLightScale = 1.3f, kLightDrop = 22;

    static eng::RefPtr<TTMyChipSelect> create(BankerTable& table) { return eng::make<TTMyChipSelect>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);

    void refreashChipGold(const std::array<std::uint32_t, kSlots>& values);
    void checkCanSelectChip();
    // A slot past the row or the one already chosen is ignored.
    void selectChipIndx(int slot, bool sound);
    void setSelectMode(bool on);
    bool isSelectMode() const { return selectMode_; }
    int getCurSlelectChipIndx() const { return selected_; }
    void setCurSlelectChipIndx(int slot) { selected_ = slot; }
    std::uint32_t chipValue(int slot) const;
    bool isSelectable(int slot) const;
    // A slot's chip point in the selector's coordinates, as it stands now.
    eng::Vec2 getSelectChipPoint(int slot) const;
    // Points in world coordinates.
    void onTouchBegan(eng::Vec2 world);
    void onTouchMoved(eng::Vec2 world);
    void onTouchEnded(eng::Vec2 world);

private:
    struct Slot {
        eng::Vec2 base, current;
        int direction = 0; // -1 stepped left, 0 at its base, +1 stepped right
    };
    int slotAt(eng::Vec2 world) const;
    void layOut();
    void putBack();
    void setChipLight(bool on);
    eng::Node* chip(int slot) const;

    BankerTable* table_ = nullptr;
    std::array<Slot, kSlots> slots_{};
    int selected_ = kFirstSelected;
    std::array<std::uint32_t, kSlots> values_{};
    std::array<bool, kSlots> selectable_{true, true, true, true, true};
    eng::Menu* menu_ = nullptr;
    bool selectMode_ = false;
    int touched_ = -1;
};

} // namespace hall::banker
