// The betting chat area's registration with the rooms' chat seam.
#include "chat/bets/BettingChatArea.h"

namespace hall::chat {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    bets::RoomChat::factory() = [] { return std::make_unique<BettingChatArea>(); };
    return true;
}();

} // namespace

} // namespace hall::chat
