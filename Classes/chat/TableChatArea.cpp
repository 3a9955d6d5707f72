// Each kind of mahjong table's chat store, and the area's registration with the tables' chat seam.
#include "chat/TableChatArea.h"

namespace hall::chat {

namespace {

std::unique_ptr<MJChatDataMgr> storeFor(mjtable::ChatTableKind kind) {
    if (kind == mjtable::ChatTableKind::Sichuan) return std::make_unique<XLCHChatDataMgr>();
    return std::make_unique<MJChatDataMgr>();
}

[[maybe_unused]] const bool kRegistered = [] {
    mjtable::TableChat::factory() = [](mjtable::ChatTableKind kind) { return std::make_unique<TableChatArea>(kind); };
    return true;
}();

} // namespace

TableChatArea::TableChatArea(mjtable::ChatTableKind kind) : store_(storeFor(kind)), panel_(*store_) {}

} // namespace hall::chat
