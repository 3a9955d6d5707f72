// Three small children of the two-player table: the corner menu (back to the lobby; at an online table the
// in-table purchase and the God-of-Wealth draw; at the offline table the way to the online game), the banner that
// flashes the dragon picture in the middle of the table, and the desk information placeholder.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>
#include <eng/ui/MenuItem.h>

#include <functional>

namespace hall::mjtable {
class MahjongTableLayer;
}

namespace hall::mahjong {

class MJGameLayer;

class MJDeskMenu : public eng::Node {
public:
    enum class Tag : int { Menu = 3500, WealthButton = 3501 };
    static constexpr int kMenuZ = 5;
    // Which buttons a table's menu has beside the back button and, online, the store's.
    struct Buttons {
        bool wealth = true; // the God-of-Wealth draw, shown once it is enabled
    };

    static eng::RefPtr<MJDeskMenu> create() { return eng::make<MJDeskMenu>(); }
    bool init() override { return init(Buttons{}); }
    bool init(Buttons buttons);

    mjtable::MahjongTableLayer* getParentLayer() const { return parent_; }
    void setParentLayer(mjtable::MahjongTableLayer* parent) { parent_ = parent; }
    // What the God-of-Wealth button opens.
    void setWealthDraw(std::function<void()> open) { wealthDraw_ = std::move(open); }
    int getTestNum() const { return testNum_; }
    void setTestNum(int number) { testNum_ = number; }

    void initMenuCommon();
    // Enables the God-of-Wealth button; it shows only while on and outside the restricted display mode.
    void changeCSBtnState(bool on);
    eng::Sprite* getCSSprite() const;

private:
    eng::MenuItem* wealthButton() const;
    void menuBackCB();
    void menuMarketCB();
    void menuCaiShen();
    void menuOnlineGame();

    mjtable::MahjongTableLayer* parent_ = nullptr;
    std::function<void()> wealthDraw_;
    Buttons buttons_;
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
