// The three betting areas of the banker table and the touch that bets on them: a tap bets once on release, a hold
// bets again every 0.25 s and once more on release, a slide stops the repeat and bets once where it is released.
// Before a bet goes out the checks run in their order (the banker does not bet; the round's cap; the room's gold
// floor; the room the banker leaves; my gold against the chip), each refusal with its text and the end of the press.
// The areas are drawn part by part (every total, then every bet of mine, then every light), so that each kind of part
// is one draw for the three.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include <array>
#include <cstdint>

#include "banker/view/bets/TTPlayXZRect.h"

namespace hall::banker {

struct BankerTable;

// The first check a bet fails, or Send.
enum class BetCheck { NotBetting, Banker, CapReached, GoldFloor, BankerFull, Send, GoldShort };

class TTPlayXZRectMange : public eng::Node {
public:
    static constexpr int kAreas = 3;
    enum class Tag : int { Area = 20, Menu = 30, Item = 10 }; // an area, an item: + index
    static constexpr int kAreaZ = 6, kMenuZ = 7;
    static constexpr float kAreaX = 232, kAreaStep = 168, kAreaDy = -111;
    static constexpr float kItemX = 230, kItemStep = 170, kItemDy = -110;
    static constexpr float kRepeat = 0.25f, kCountTick = 0.15f;
    static constexpr int kToastSize = 20;
    static constexpr const char* kBankerTip = "ttz_xz_mezj_tip";
    static constexpr const char* kCapTip = "ttz_gold_xz_max_tip";
    static constexpr const char* kFloorTip = "ttz_gold_limit_tip";
    static constexpr const char* kFullTip = "ttz_gold_xz_full_tip";
    static constexpr const char* kShortTip = "ttz_gold_xz_limit_tip";

    static eng::RefPtr<TTPlayXZRectMange> create(BankerTable& table) { return eng::make<TTPlayXZRectMange>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);

    // Null outside 0 to 2.
    TTPlayXZRect* getXZRect(int index) const;
    // Points in world coordinates.
    void onTouchBegan(eng::Vec2 world);
    void onTouchMoved(eng::Vec2 world);
    void onTouchEnded(eng::Vec2 world);
    void longPressXZ(float dt);
    // One bet on the item's area.
    void XZMenuCallBack(int itemTag);
    // Which check a bet on the selected chip would fail now.
    BetCheck checkBet() const;
    void gameXZInfoInit();
    void refreashXZInfo();
    void xzInfoUpdate(float dt);
    void gameXZMenuEnable(bool on);
    bool isMenuShown() const;
    void gameXZStartTip();
    void gameXZStop();
    void gameEndWinLight();
    void clear();
    int pressedTag() const { return pressed_; }
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform, bool parentDirty) override;

private:
    int itemAt(eng::Vec2 world) const;
    void endPress();
    void setAreas(bool count);

    BankerTable* table_ = nullptr;
    std::array<TTPlayXZRect*, kAreas> areas_{};
    eng::Menu* menu_ = nullptr;
    int pressed_ = -1;
};

} // namespace hall::banker
