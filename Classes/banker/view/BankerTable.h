// What the banker table's widgets know of the table they stand on: the round's logic and the sibling widgets they
// hand work to (the deal asks the wall for its tiles, the dice fly to a hand, chips fly from a seat's head or from my
// chip selector). The table layer owns one and fills it as it creates its widgets; each widget keeps a reference to
// it from its creation, so that no widget finds another through a global, and reads a sibling only when it acts.
#pragma once

#include <eng/scene/Node.h>

#include <functional>
#include <string>

namespace hall::banker {

class TTZGameLogic;
class TTZGameLogicData;
class BankerTableView;
class TTPlayMJStand;
class TTPlayShaizi;
class TTPlayMJCardMange;
class TTPlayXZRectMange;
class TTPlayXZStackMange;
class TTMyTable;
class TTPlayerManage;

struct BankerTable {
    explicit BankerTable(TTZGameLogic& logic, eng::Size visible = {800, 450});

    TTZGameLogic& logic;
    eng::Size visible;
    // The chance behind the dice's places, the chips' spots and the banker's voice: seeded like every other
    // random choice of the hall.
    std::function<unsigned()> random;
    TTPlayMJStand* stand = nullptr;
    TTPlayShaizi* dice = nullptr;
    TTPlayMJCardMange* cards = nullptr;
    TTPlayXZRectMange* areas = nullptr;
    TTPlayXZStackMange* piles = nullptr;
    TTMyTable* mine = nullptr;
    TTPlayerManage* seats = nullptr;

    TTZGameLogicData& data() const;
    // The view the logic drives; null once the layer has let the logic go.
    BankerTableView* view() const;
    void sound(const std::string& name) const;
    void toast(const std::string& text, int fontSize) const;
    // A value below `below` (0 when `below` is not above 0).
    int chance(int below) const;
    float midY(float dy) const { return visible.height / 2 + dy; }
};

// Runs `step` after `seconds` as an action of `node`, so that stopping the node's actions cancels it.
void runLater(eng::Node& node, float seconds, std::function<void()> step);

} // namespace hall::banker
