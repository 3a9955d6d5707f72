// The process's table of lobby dialog factories.
#include "lobby/root/LobbyDialogHooks.h"

namespace hall {

LobbyDialogHooks& lobbyDialogHooks() {
    static LobbyDialogHooks hooks;
    return hooks;
}

} // namespace hall
