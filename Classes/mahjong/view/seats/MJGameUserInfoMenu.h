// The two invisible touch areas over the seats of the two-player table, each following its seat's name and gold:
// touching a seat where a player sits opens that player's profile (my own seat, my own). The offline table has none.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/MenuItem.h>

#include <cstdint>
#include <functional>

namespace hall::mahjong {

class MJGameLayer;
class MJGameLogic;

class MJGameUserInfoMenu : public eng::Node {
public:
    enum Tag : int { kMenu = 1, kArea = 10 }; // an area: + view
    static constexpr float kAreaW = 150, kAreaH = 76;
    static constexpr float kStartX = 90, kStartY = 148, kStartTop = 48;

    static eng::RefPtr<MJGameUserInfoMenu> create() { return eng::make<MJGameUserInfoMenu>(); }
    bool init() override;

    virtual MJGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(MJGameLayer* layer) { parent_ = layer; }
    void setGameLogic(MJGameLogic* logic) { logic_ = logic; }
    void setOpenProfile(std::function<void(std::int32_t userId)> open) { openProfile_ = std::move(open); }

    void changeMenuPos(int view, eng::Vec2 point);
    void requestPlayerInfo(eng::MenuItem* item);
    eng::MenuItem* getArea(int view) const;

private:
    MJGameLayer* parent_ = nullptr;
    MJGameLogic* logic_ = nullptr;
    std::function<void(std::int32_t)> openProfile_;
    eng::Size visible_;
};

} // namespace hall::mahjong
