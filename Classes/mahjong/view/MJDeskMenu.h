// Three small children of the two-player-style tables: the corner menu (back to the lobby; at an online table the
// in-table purchase and, where the table has it, the God-of-Wealth draw; at the offline table the way to the online
// game), the banner that flashes the dragon picture in the middle of the table, and the desk information placeholder.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <functional>

namespace hall::mjtable {
class MahjongTableLayer;
}

namespace hall::mahjong {

class MJGameLayer;

// Which buttons a table's desk menu has beside the back button; the defaults are the two-player table's.
struct DeskMenuRules {
    bool wealthButton = true;        // the God-of-Wealth draw, shown while the room takes part
    bool offlineOnlineButton = true; // at the offline table: the way to the online game instead of the store
};

class MJDeskMenu : public eng::Node {
public:
    enum class Tag : int { Menu = 3500, WealthButton = 3501 };
    static constexpr int kMenuZ = 5;

    static eng::RefPtr<MJDeskMenu> create(DeskMenuRules rules = {}) { return eng::make<MJDeskMenu>(rules); }
    bool init() override { return init(DeskMenuRules{}); }
    bool init(DeskMenuRules rules);

    mjtable::MahjongTableLayer* getParentLayer() const { return parent_; }
    void setParentLayer(mjtable::MahjongTableLayer* parent) { parent_ = parent; }
    // What the God-of-Wealth button opens.
    void setWealthAction(std::function<void()> open) { openWealth_ = std::move(open); }
    int getTestNum() const { return testNum_; }
    void setTestNum(int number) { testNum_ = number; }

    void initMenuCommon();
    // Enables the God-of-Wealth button; it shows only while on and outside the restricted display mode.
    void changeCSBtnState(bool on);
    eng::Sprite* getCSSprite() const;

private:
    void menuBackCB();
    void menuMarketCB();
    void menuCaiShen();
    void menuOnlineGame();

    DeskMenuRules rules_;
    mjtable::MahjongTableLayer* parent_ = nullptr;
    std::function<void()> openWealth_;
    eng::Size visible_;
    int testNum_ = 0;
};

// The dragon banner.
class MJDeskLong : public eng::Node {
public:
    static constexpr int kBannerTag = 6;
    static constexpr float kFadeSeconds = 0.85f;
    static eng::RefPtr<MJDeskLong> create() { return eng::make<MJDeskLong>(); }
    bool init() override;
    // Shows the banner at the opacity and fades it out.
    void display(int opacity);
    void clear() { removeChildByTag(kBannerTag); }

private:
    eng::Size visible_;
};

// A placeholder the table keeps under its tag.
class MJDeskInfo : public eng::Node {
public:
    static eng::RefPtr<MJDeskInfo> create() { return eng::make<MJDeskInfo>(); }
    MJGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(MJGameLayer* parent) { parent_ = parent; }
    void initMyInfo() {}
    void clear() {}

private:
    MJGameLayer* parent_ = nullptr;
};

} // namespace hall::mahjong
