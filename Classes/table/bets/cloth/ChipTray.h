// The chip tray under a betting cloth: the table's front, the tray of five chip buttons chosen by my gold, the
// repeat-bets button, and the touch that turns a tap or a hold on an area into a bet after the table's checks. The
// tray slides up while betting is open and down when it closes. A tap bets once on release; holding bets every
// 0.25 s and once more on release; a refusal shows its text and ends the hold.
#pragma once

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "table/bets/cloth/ClothChips.h"
#include "table/bets/cloth/ClothHost.h"
#include "table/bets/cloth/ClothRules.h"

namespace hall::bets {

class BettingCloth;

// What differs between the tables' trays: the checks a bet runs, in their order, and whether chip sets without a
// set for my gold keep the buttons there are (else the list's first five are laid out again).
struct TrayData {
    std::vector<BetCheck> checks;
    bool keepWithoutSet = false;
};

class ChipTray : public eng::Layer {
public:
    static constexpr int kButtons = 5;
    enum class Tag : int { Chips = 100, Board = 101, Front = 102, Menu = 103, Repeat = 104, Button = 110 }; // + j
    // The tray rides on the front's lip: the front lies under it.
    enum class Z : int { Front = -2, Chips = -1, Menu = 1 };
    static constexpr const char* kFront = "maj_czq_01.png";
    static constexpr const char* kBoard = "ttz_board_2.png";
    static constexpr const char* kRepeatNormal = "ttz_bt_xy_1.png";
    static constexpr const char* kRepeatOff = "ttz_bt_xy_2.png";
    static constexpr const char* kBoardSound = "ttz_my_board";
    static constexpr const char* kSelectSound = "game_p_select_card";
    static constexpr eng::Vec2 kBoardOpen{416, 24}, kBoardClosed{416, -10}, kRepeatAt{659, 34};
    static constexpr float kButtonX = 270, kButtonStep = 70, kButtonOpenY = 42, kButtonClosedY = 10;
    static constexpr float kSlide = 0.2f, kRepeat = 0.25f;

    static eng::RefPtr<ChipTray> create(TrayData data, ClothHost& host) {
        return eng::make<ChipTray>(std::move(data), host);
    }
    using eng::Layer::init;
    bool init(TrayData data, ClothHost& host);
    void setCloth(BettingCloth* cloth) { cloth_ = cloth; }
    BettingCloth* cloth() const { return cloth_; }

    // --- the room's chips ---
    // The room's chip values, smallest first (the parser has dropped values of 0 or less). The buttons are rebuilt
    // from the last chip set, so that buttons made before the list came get their values.
    void setChipValues(std::vector<std::int64_t> values);
    const std::vector<std::int64_t>& chipValues() const { return values_; }
    // The chip sets by gold; the buttons come from the first set that holds my gold, then betting closes. A text
    // that does not parse keeps the buttons, or builds the list's first five when there are none.
    void showChipSets(std::string_view json);
    void showChipSets(std::vector<ChipSet> sets);
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    ClothChipButton* button(int position) const;
    int selected() const { return selected_; }
    void select(int position, bool sound);

    // --- betting open or closed ---
    void setEnabled(bool open);
    bool isOpen() const { return open_; }
    // The repeat button comes on when my last revealed round held a bet of mine.
    void refreshRepeat();
    void setRepeatEnabled(bool on);
    bool isRepeatEnabled() const;
    void repeatBets();

    // --- touches, in world coordinates; true when the tray takes the touch ---
    bool touchBegan(eng::Vec2 world);
    void touchMoved(eng::Vec2 world);
    void touchEnded(eng::Vec2 world);
    void longPress();
    int touchedArea() const { return touchedArea_; }
    // One bet on the area with the selected button; false when a check refused it.
    bool betOn(int area);
    BetFacts facts(int area) const;

    // Where button j stands while betting is open or closed.
    static eng::Vec2 buttonPlace(int j, bool open);

private:
    void buildButtons(const TrayChoice& choice);
    void slide(bool open);
    int buttonAt(eng::Vec2 world) const;
    // The first area under the point, or the last one when areas overlap and `last` is asked.
    int areaAt(eng::Vec2 world, bool last) const;
    bool contains(int area, eng::Vec2 world) const;
    void stopPress();

    TrayData data_;
    ClothHost* host_ = nullptr;
    BettingCloth* cloth_ = nullptr;
    std::vector<std::int64_t> values_;
    std::vector<ChipSet> sets_;
    eng::Node* chips_ = nullptr;
    eng::Sprite* board_ = nullptr;
    std::vector<ClothChipButton*> buttons_;
    eng::MenuItem* repeat_ = nullptr;
    int selected_ = 0;
    bool open_ = false;
    int touchedChip_ = -1;
    int touchedArea_ = -1;
    eng::RefPtr<eng::TouchListener> listener_;
};

} // namespace hall::bets
