// Registers the red-packet side of the tables' chat with the table seam, so that every mahjong table that hears red
// packets keeps them for its overlay. The full chat area takes this place once it keeps the chat as well.
#include "chat/redpacket/RedPacketChat.h"

namespace hall::chat {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    mjtable::TableChat::factory() = [] { return std::make_unique<RedPacketChat>(); };
    return true;
}();

} // namespace

} // namespace hall::chat
