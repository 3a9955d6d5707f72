// What the record fuzzers share: the input is one JSON text, decoded into every record of a family twice, once into
// a fresh record and once more into the same one (which exercises replacing and keeping lists); what the record then
// writes back must read back to the same text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/records/Record.h"

namespace hall::fuzz {

template <class R>
void decodeTwice(const cJSON* json) {
    R record;
    record.decode(json);
    record.decode(json);
    std::string written = encodeAnswer(record);
    json::Owned again = json::parse(written);
    if (!again) std::abort();
    R reread;
    reread.decode(again.get());
    if (encodeAnswer(reread) != written) std::abort();
}

template <class... R>
int decodeAll(const std::uint8_t* data, std::size_t size) {
    json::Owned root = json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!root) return 0;
    (decodeTwice<R>(root.get()), ...);
    return 0;
}

} // namespace hall::fuzz
