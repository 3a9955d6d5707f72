// The choice of the missing suit at the Sichuan table, its least show: the three suit buttons with the server's
// suggestion glowing, the tip under them, the choosing marks at the other seats; a press sends my choice and flies
// my suit to the badge beside my head; the result puts every other seat's badge at its head; after a reconnect the
// badges go up at once.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>

#include "sichuan/rules/Operations.h"
#include "sichuan/rules/Tiles.h"

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHDingQue : public eng::Node {
public:
    enum class Tag : int { Buttons = 0, BestOne = 1, TipOrMine = 2, FirstOther = 3, MyBadge = 7, FirstBadge = 8 };
    static constexpr float kButtonGap = 150, kButtonsBelow = 35;
    static constexpr float kBadgeBeside = 26;
    static constexpr float kFlyDelay = 0.5f, kFlyDelayChosenLate = 1.0f;

    static eng::RefPtr<XLCHDingQue> create() { return eng::make<XLCHDingQue>(); }

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }
    bool getMyResultShown() const { return myShown_; }
    int getSuit(int view) const { return view >= 0 && view < kSeats ? suits_[view] : 0; }

    void showDQStart();
    // My press of a suit button: 1 characters, 2 bamboo, 3 dots.
    void chooseSuit(int suit);
    void showDQResult();
    // Every seat's badge at once, suits by view.
    void showAllPlayerDQResult(const std::array<std::int32_t, kSeats>& suitsByView);
    void clean();

    // The centre of a seat's head and where its badge stands.
    static eng::Vec2 headCentre(int view, eng::Size visible);
    static eng::Vec2 badgePoint(int view, eng::Size visible);
    // The picture names by suit; a value other than 1 and 3 takes the bamboo one.
    static const char* suitName(int suit);

private:
    eng::Vec2 buttonPoint(int suit) const;
    void displayBestOne(int index);
    void showDQResultMe(int suit);
    void showDQResultOther();
    void putBadge(int view, int suit);

    XLCHGameLayer* parent_ = nullptr;
    bool myShown_ = false;
    std::array<int, kSeats> suits_{};
};

} // namespace hall::sichuan
