// The own hand's slot layout.
#include "table/mahjong/hand/HandSlots.h"

#include <algorithm>

namespace hall::mjtable {

// Turns a tile count and the table's measures into slot positions and one touch rectangle, then
// maps a point back to a slot. Call layOut before indexAt, which reads the stored slots.
void HandSlots::layOut(int count, bool drawnApart, int selected, float meldWidth, std::span<const int> picks) {
    const int n = std::clamp(count, 0, kMaxSlots);
    const int g = drawnApart && n > 0 ? 1 : 0;
    const bool picking = !picks.empty();
    const auto picked = [&](int i) { return std::find(picks.begin(), picks.end(), i) != picks.end(); };
    // Keeps the width sum below from adding a raised step that the swap pick never lays out.
    if (picking) selected = -1;
    float x = meldWidth > 0 ? meldWidth + m_.afterMelds : m_.firstX;
    slots_ = {};
    for (int i = 0; i < n - g; ++i) {
        if (picking) {
            slots_[i] = {x, picked(i) ? m_.pickRaise : 0};
            x += m_.step;
        } else {
            slots_[i] = {x, i == selected ? m_.raise : 0};
            x += i == selected ? m_.raisedStep : m_.step;
        }
    }
    // x already stands past the other tiles, including any widened step. A selected drawn tile is
    // neither raised here nor counted as wider below.
    if (g == 1) slots_[n - 1] = {x + m_.drawnGap, picking && picked(n - 1) ? m_.pickRaise : 0};
    float width = static_cast<float>(n - g) * m_.step;
    if (selected >= 0 && selected < n - g) width += m_.raisedStep - m_.step;
    if (g == 1) width += m_.step + m_.drawnGap;
    // The rectangle stands on the first slot, raised with it when that tile is raised.
    const eng::Vec2 first = n > 0 ? slots_[0] : eng::Vec2(x, 0);
    rect_ = eng::Rect(first.x, first.y, width, m_.height);
}

int HandSlots::indexAt(eng::Vec2 point, int count) const {
    const int n = std::clamp(count, 0, kMaxSlots);
    // Spans are half open: with step 80 and slots at 0 and 80, x = 80 hits tile 1.
    for (int i = 0; i < n; ++i)
        if (slots_[i].x <= point.x && point.x < slots_[i].x + m_.step) return i;
    return -1;
}

} // namespace hall::mjtable
