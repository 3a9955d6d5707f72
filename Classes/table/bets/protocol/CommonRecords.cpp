// The records the betting tables receive alike.
#include "table/bets/protocol/CommonRecords.h"

#include <algorithm>

namespace hall::bets {

std::optional<LoginOtherPlace> LoginOtherPlace::read(net::ByteSpan payload) {
    // The text runs to the payload's end (or its NUL): the record has no fixed width beyond the id.
    auto fields = FixedFields::of(payload, std::max(payload.size(), kSize));
    if (!fields) return std::nullopt;
    return LoginOtherPlace{.userId = fields->i32(0), .text = fields->tail(kSize)};
}

net::Bytes LoginOtherPlace::write() const {
    FieldStore store(kSize + text.size() + 1);
    store.i32(0, userId);
    store.tail(kSize, text);
    return store.take();
}

std::string readJsonText(net::ByteSpan payload) {
    auto fields = FixedFields::of(payload, payload.size());
    return fields ? fields->tail(0) : std::string{};
}

} // namespace hall::bets
