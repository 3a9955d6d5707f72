// The lobby root's decisions that need no node: which caption the gold-short prompt's confirm button carries, what a
// top-list answer does with the kept list and the stored copy, and how a text takes its one amount. Kept apart from
// the layer so that they are tested alone.
#pragma once

#include <cstdint>
#include <string>

struct cJSON;

namespace hall {

struct GetTopListRsp;

// Gems count as this much gold when the prompt asks whether the player could pay at all.
inline constexpr std::int64_t kGoldPerGem = 10000;
inline constexpr const char* kRechargeCaption = "dt_bt_01.png";
// A top list with at least this many rows is stored for the next answer that comes empty.
inline constexpr std::size_t kTopListStoredRows = 5;

// "dt_bt_01.png" (go and buy) when gold and gems together fall short of the need, else the confirm caption.
std::string goldShortCaption(std::int64_t gold, std::int64_t gems, std::int64_t need);

enum class TopListUse {
    Stored,   // the answer replaced the kept list and its text is to be stored
    Restored, // the answer had no row: the stored text was decoded into the kept list instead
    Kept,     // the answer replaced the kept list and nothing more happens
};
// Decodes the answer into the kept list; `stored` is the text kept from an earlier answer, replaced when the
// answer is to be stored.
TopListUse takeTopList(const cJSON* answer, GetTopListRsp& kept, std::string& stored);

// The text with its first "%lld" replaced by the amount; a text without one is returned as it stands, so that a
// damaged text table cannot make the formatting read past its one value.
std::string fillAmount(const std::string& format, std::int64_t amount);

} // namespace hall
