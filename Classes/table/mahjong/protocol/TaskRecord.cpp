// The hand task's layout.
#include "table/mahjong/protocol/TaskRecord.h"

#include "table/mahjong/protocol/Layout.h"

namespace hall::mjtable {

// The fields add up to 80 bytes of the 88 in kSize: they begin at byte 8, which puts rest at 24.
template <class Io>
void layout(Io& io, MSG_S_TempTask& r) {
    io(r.kind);
    io(r.number);
    io(r.tile);
    io(r.rewardLevel);
    io(r.rest);
}

std::optional<MSG_S_TempTask> MSG_S_TempTask::read(net::ByteReader in) {
    // No value is checked, so a kind outside 1 to 3 reaches the caller.
    return wire::readGameRecord<MSG_S_TempTask>(in, [](const MSG_S_TempTask&) { return true; });
}
net::Bytes MSG_S_TempTask::write() const { return wire::writeGameRecord(*this); }

} // namespace hall::mjtable
