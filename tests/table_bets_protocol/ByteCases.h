// The cases the betting tables' protocol tests share. A test file of requests includes RequestCases.h and
// instantiates `BetRequestBytes` with its table's cases; a test file of records includes RecordCases.h and
// instantiates `BetFixedRecords`.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mahjong_protocol/RecordBytes.h"

namespace hall::bets::test {

using mahjong::test::RecordBytes;

template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

} // namespace hall::bets::test
