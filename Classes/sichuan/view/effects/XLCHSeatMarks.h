// What the swap and the missing-suit shows put at the other seats while they choose: a status bubble with three dots
// that come one by one and go together, at the seat's mark point (mine is the middle under the missing-suit buttons).
#pragma once

#include <eng/sprite/Sprite.h>

#include <string>

namespace hall::sichuan {

struct XLCHSeatMarks {
    static eng::Vec2 seatPoint(int view, eng::Size visible);
    // The bubble of the frame with its dots, at the seat point of the view; null when the frame is missing.
    static eng::RefPtr<eng::Sprite> choosing(const std::string& frame, int view, eng::Size visible);
};

} // namespace hall::sichuan
