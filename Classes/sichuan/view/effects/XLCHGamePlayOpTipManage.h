// The action tips of the Sichuan table: when a seat claims (peng, a kong) or wins, a banner of the action bursts at
// that seat with its light and a spoken line in the player's voice; the special win kinds (robbing a kong, a win on a
// kong's replacement tile, a call transfer, several winners on one discard, a win on the discard after a kong) show
// their own lettering. One tip per seat view, each clearing itself 1.5 s after it started; a new tip at a seat cuts
// the running one off.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>
#include <string>

#include "sichuan/logic/XLCHTableView.h"
#include "table/info/OpTipArt.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGamePlayOpTipManage;

class XLCHGamePlayOpTip : public eng::Node {
public:
    enum Tag : int { kBacking = 7, kArt = 8, kGlow = 9, kBurst = 10 };
    enum Z : int { kZArt = 10, kZBurst = 20, kZFlower = 30 };
    static constexpr float kLasts = 1.5f;

    static eng::RefPtr<XLCHGamePlayOpTip> create() { return eng::make<XLCHGamePlayOpTip>(); }

    XLCHGamePlayOpTipManage* getParentLogic() const { return manage_; }
    void setParentLogic(XLCHGamePlayOpTipManage* manage) { manage_ = manage; }
    void setInfo(int view, eng::Vec2 point, float scale);
    void setGender(bool female) { female_ = female; }
    bool isFemale() const { return female_; }
    int getView() const { return view_; }
    int getAction() const { return action_; }

    // A claim's burst; wins are the win animation's (it calls `startHuTip`).
    void startTip(std::uint32_t action);
    void operateTip(std::uint32_t action);
    void startHuTip(std::uint32_t kind);
    void clear();

    // The pictures of an action at a view, and of a win kind; empty names for codes without art.
    static std::string getOpFile(std::uint32_t action, int view);
    static std::string getShadowFile(std::uint32_t action);
    static std::string getHuTypeFile(std::uint32_t kind);
    static std::string getHuTypeLightFile(std::uint32_t kind);

private:
    void effectStart();
    void kindBanner(std::uint32_t kind);
    void gskhFlowerEffect();
    void endLater();

    XLCHGamePlayOpTipManage* manage_ = nullptr;
    int view_ = 0;
    std::uint32_t action_ = 0;
    eng::Vec2 point_;
    float scale_ = 1;
    bool female_ = true;
};

class XLCHGamePlayOpTipManage : public eng::Node {
public:
    static constexpr int kTipTag = 6, kTipZ = 6; // a tip's tag: + view

    // Where each view's tip bursts and at what scale.
    struct Seat {
        eng::Vec2 point;
        float scale;
    };
    static Seat seatOf(int view, eng::Size visible);

    static eng::RefPtr<XLCHGamePlayOpTipManage> create() { return eng::make<XLCHGamePlayOpTipManage>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    void initPlayerTip();
    XLCHGamePlayOpTip* getTipByViewId(int view) const;
    void setPlayerGender(const std::array<bool, kSeats>& femaleByView);
    void startTip(int view, std::uint32_t action);
    void startHuTip(int view, std::uint32_t kind);
    void clear();

private:
    XLCHGameLayer* parent_ = nullptr;
    eng::Size visible_;
};

} // namespace hall::sichuan
