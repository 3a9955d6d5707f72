// The empty chat store, and the chat area's hook.
#include "table/bets/logic/RoomChat.h"

namespace hall::bets {

std::function<std::unique_ptr<RoomChat>()>& RoomChat::factory() {
    static std::function<std::unique_ptr<RoomChat>()> made;
    return made;
}

std::unique_ptr<RoomChat> RoomChat::create() {
    if (auto& made = factory(); made) {
        if (std::unique_ptr<RoomChat> chat = made()) return chat;
    }
    return std::make_unique<RoomChat>();
}

} // namespace hall::bets
