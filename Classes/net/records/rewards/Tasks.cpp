// The hidden-task offer and its entry test.
#include "net/records/rewards/Tasks.h"

#include <algorithm>
#include <cstdlib>

namespace hall {

namespace {

// The ids of a text such as "100, 104": pieces trimmed, empty ones skipped, each read like atoi.
std::vector<int> splitTriggers(const std::string& text) {
    std::vector<int> ids;
    std::size_t start = 0;
    // The <= lets the last piece have its turn, after which start passes the end and stops the
    // loop. For "100, 104", 8 characters long, start goes 0, 4, 9 and yields 100 and 104.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string piece = text.substr(start, comma - start);
        std::size_t first = piece.find_first_not_of(" \t\r\n");
        if (first != std::string::npos) ids.push_back(static_cast<int>(DecodeJson::toNumber(piece.substr(first))));
        start = comma + 1;
    }
    return ids;
}

} // namespace

void HiddenTaskPush::decode(const cJSON* json) {
    if (!json) {
        hasReward = false;
        return;
    }
    StatusRspMsg::decode(json);
    const cJSON* task = json::object(json, "task");
    if (!task) return;
    hasReward = true;
    // A new offer counts as not yet shown, even if the one it replaces was.
    hiddenTaskPop = false;
    triggers = splitTriggers(DecodeJson::jsonGetString(task, "tgrs"));
    rewardCmd = DecodeJson::jsonGetInt(task, "cmd");
    goldNum = DecodeJson::jsonGetInt(task, "gold");
    hfNum = DecodeJson::jsonGetInt(task, "tik");
    rewardId = DecodeJson::jsonGetInt(task, "id");
}

// A null message clears only hasReward and leaves the old triggers in place, so the list alone
// can't tell whether an offer is pending. A rewardCmd of 105 still passes, 106 does not.
int HiddenTaskPush::getEnterTgrFlag(int trigger) const {
    bool listed = std::find(triggers.begin(), triggers.end(), trigger) != triggers.end();
    return hasReward && !hiddenTaskPop && rewardCmd <= kLastShownCmd && listed ? 1 : 0;
}

} // namespace hall
