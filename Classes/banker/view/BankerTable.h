// What the banker table's widgets know of the table they stand on: the round's logic and the sibling widgets they
// hand work to (the deal asks the wall for its tiles, the dice fly to a hand, chips fly from a seat's head or from my
// chip selector). The table layer owns one and fills it as it creates its widgets; each widget keeps a reference to
// it from its creation, so that no widget finds another through a global, and reads a sibling only when it acts.
#pragma once

#include <eng/base/Geometry.h>

namespace hall::banker {

class TTZGameLogic;
class TTPlayMJStand;
class TTPlayShaizi;
class TTPlayMJCardMange;
class TTPlayXZRectMange;
class TTPlayXZStackMange;
class TTMyTable;
class TTPlayerManage;

struct BankerTable {
    TTZGameLogic& logic;
    eng::Size visible{800, 450};
    TTPlayMJStand* stand = nullptr;
    TTPlayShaizi* dice = nullptr;
    TTPlayMJCardMange* cards = nullptr;
    TTPlayXZRectMange* areas = nullptr;
    TTPlayXZStackMange* piles = nullptr;
    TTMyTable* mine = nullptr;
    TTPlayerManage* seats = nullptr;
};

} // namespace hall::banker
