// The Sichuan seats' touch areas.
#include "sichuan/view/seats/XLCHGameUserInfoMenu.h"

#include <eng/scene/Director.h>

#include <array>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/seats/XLCHGameUser.h"

namespace hall::sichuan {

bool XLCHGameUserInfoMenu::init() {
    if (!eng::Node::init()) return false;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    std::array<eng::Vec2, kSeats> heads{};
    for (int view = 0; view < kSeats; ++view)
        heads[static_cast<std::size_t>(view)] = XLCHGameUser::placeOf(view, visible).head;
    setOccupant([this](int view) {
        const XLCHGameLogic* table = logic();
        return table && table->isViewIDOnDesk(view) ? table->getUserIdByViewId(view) : 0;
    });
    return initAreas(heads, {kAreaSide, kAreaSide});
}

const XLCHGameLogic* XLCHGameUserInfoMenu::logic() const {
    if (logic_) return logic_;
    return parent_ ? parent_->getGameLogic() : nullptr;
}

} // namespace hall::sichuan
