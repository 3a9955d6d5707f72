// The Sichuan table's own records outside the in-game message.
#include "sichuan/protocol/TableRecords.h"

#include <algorithm>

#include "table/mahjong/protocol/Layout.h"

namespace hall::sichuan {

template <class Io>
void layout(Io& io, PropPackBought::Item& r) {
    io.skip(4); // not read
    io(r.propId);
    io(r.count);
}

template <class Io>
void layout(Io& io, PropPackBought& r) {
    io(r.items);
}

// A prop named twice counts as its later entry says.
std::int32_t PropPackBought::countOf(std::int32_t propId) const {
    auto found =
        std::find_if(items.rbegin(), items.rend(), [propId](const Item& item) { return item.propId == propId; });
    return found == items.rend() ? 0 : found->count;
}

std::optional<PropPackBought> PropPackBought::read(net::ByteReader in) {
    if (in.remaining() < kSize) return std::nullopt;
    PropPackBought record;
    return mjtable::wire::readFields(in, record) ? std::optional{record} : std::nullopt;
}

net::Bytes PropPackBought::write() const { return mjtable::wire::writeFields(net::ByteWriter{}, *this, kSize); }

} // namespace hall::sichuan
