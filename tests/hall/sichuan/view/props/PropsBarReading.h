// What the Sichuan props bar shows, read for the tests: the centre of its button and the cost rising beside it.
#pragma once

#include <eng/text/AtlasLabel.h>

#include <string>

#include "sichuan/view/props/XLCHGamePlayDJManage.h"

namespace hall::sichuan::testing {

inline eng::Vec2 buttonCentre(const XLCHGamePlayDJManage& bar) {
    const eng::Rect rect = bar.getDJRectByIndx(0);
    return {rect.midX(), rect.midY()};
}

// The number of the rising cost, empty without one.
inline std::string costShown(const XLCHGamePlayDJManage& bar) {
    eng::Node* bubble = bar.getChildByTag(XLCHGamePlayDJManage::kCostTag);
    if (!bubble) return {};
    for (const auto& child : bubble->getChildren())
        if (auto* label = dynamic_cast<eng::AtlasLabel*>(child.get())) return label->getText();
    return {};
}

} // namespace hall::sichuan::testing
