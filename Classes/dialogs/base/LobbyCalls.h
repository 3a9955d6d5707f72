// What the lobby's dialogs ask of the lobby root that opened them: closing the settings panel, opening the
// password change, and popping a dialog's tag from the lobby's layer stack. The lobby root fills these when it is
// built and empties them when it goes; without them a dialog closes by removing itself.
#pragma once

#include <functional>

namespace hall {

struct LobbyCalls {
    std::function<void()> closeSettingLayer;
    std::function<void()> enterChangePwdLayer;
    std::function<void(int tag)> popLayerTag;
};

LobbyCalls& lobbyCalls();

} // namespace hall
