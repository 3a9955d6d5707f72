// Recording the counters against the player record and printing them for the upload.
#include "app/data/DataStatistics.h"

#include "app/data/UserData.h"
#include "net/records/Json.h"
#include "utils/text/Printed.h"

namespace hall {

namespace {

std::unique_ptr<DataStatistics>& slot() {
    // The preferences store is made before the slot, so that at exit it is destroyed after the counters, whose
    // destructor flushes it.
    eng::UserDefault::instance();
    static std::unique_ptr<DataStatistics> instance;
    return instance;
}

} // namespace

DataStatistics* DataStatistics::getInstance() {
    if (!slot()) slot() = std::make_unique<DataStatistics>(eng::UserDefault::instance());
    return slot().get();
}

void DataStatistics::cleanup() { slot().reset(); }

DataStatistics::~DataStatistics() { store_.flush(); }

StatisticsInfos DataStatistics::stamped(const char* pattern, int n) {
    UserData* user = UserData::getInstance();
    return {.gold = user->getGold(), .gem = user->getGem(), .games = user->getGameCount(), .name = printed(pattern, n)};
}

void DataStatistics::addPayTypeCount(int kind, int n) {
    static constexpr const char* kPatterns[] = {"gpay_%d", "xpay_%d", "mpay_%d"};
    if (kind < 0 || kind > 2 || n < 1 || n > 7) return;
    payTypes_.push_back(stamped(kPatterns[kind], n));
}

void DataStatistics::addPayEnterCount(int n) { payEntries_.push_back(stamped("epay_%d", n)); }

void DataStatistics::addBuyGoldCount(int n) { goldBought_.push_back(stamped("bgold_%d", n)); }

void DataStatistics::addLobBtnCount(int n) { lobbyButtons_.push_back(stamped("lbtn_%d", n)); }

void DataStatistics::cleanAllDataStatistics() {
    payTypes_.clear();
    payEntries_.clear();
    goldBought_.clear();
    lobbyButtons_.clear();
}

std::string DataStatistics::getAllDataStatistics() const {
    if (payTypes_.empty() && payEntries_.empty() && goldBought_.empty() && lobbyButtons_.empty()) return {};
    json::Owned array(cJSON_CreateArray());
    const double userId = UserData::getInstance()->getId();
    for (const auto* list : {&payTypes_, &payEntries_, &goldBought_, &lobbyButtons_}) {
        for (const StatisticsInfos& record : *list) {
            cJSON* item = cJSON_CreateObject();
            cJSON_AddNumberToObject(item, "userid", userId);
            cJSON_AddStringToObject(item, "name", record.name.c_str());
            cJSON_AddNumberToObject(item, "gcount", record.games);
            cJSON_AddNumberToObject(item, "coins", static_cast<double>(record.gold));
            cJSON_AddNumberToObject(item, "gem", record.gem);
            cJSON_AddItemToArray(array.get(), item);
        }
    }
    return json::print(array.get());
}

} // namespace hall
