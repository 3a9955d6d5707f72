// The quick-start button's lights: a pulse over the whole button and a light sweeping across it from left to right.
#pragma once

namespace eng {
class Node;
}

namespace hall {

void addQuickStartLight(eng::Node& button);

} // namespace hall
