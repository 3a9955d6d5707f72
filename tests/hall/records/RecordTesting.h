// Small helpers of the record tests: decode a JSON text into a record, failing the test when it is not JSON.
#pragma once

#include <gtest/gtest.h>

#include "net/records/Record.h"

namespace hall::testing {

template <class R>
void decodeInto(R& record, std::string_view text) {
    json::Owned root = json::parse(text);
    ASSERT_TRUE(root) << text;
    record.decode(root.get());
}

template <class R>
R decoded(std::string_view text) {
    R record;
    decodeInto(record, text);
    return record;
}

} // namespace hall::testing
