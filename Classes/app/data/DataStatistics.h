// Usage counters for the statistics upload: payment kinds chosen, payment screens entered, gold bought and lobby
// buttons pressed, each stamped with the player's gems, gold and games at that moment, read out as one JSON array.
#pragma once

#include <eng/storage/UserDefault.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hall {

struct StatisticsInfos {
    std::int64_t gold = 0;
    int gem = 0;
    int games = 0;
    std::string name;
};

class DataStatistics {
public:
    static DataStatistics* getInstance();
    static void cleanup();

    explicit DataStatistics(eng::UserDefault& store) : store_(store) {}
    // Flushes the preferences store, so that what was set and not yet written reaches the file when the counters go.
    ~DataStatistics();
    DataStatistics(const DataStatistics&) = delete;
    DataStatistics& operator=(const DataStatistics&) = delete;

    void init() {}
    // Kind 0, 1 or 2 with n from 1 to 7; anything else records nothing.
    void addPayTypeCount(int kind, int n);
    void addPayEnterCount(int n);
    void addBuyGoldCount(int n);
    void addLobBtnCount(int n);
    void getPayTypeCount(int, int, int) {}
    void cleanAllDataStatistics();
    // The records as a JSON array, list by list in the order of recording; the empty text when there are none.
    std::string getAllDataStatistics() const;

private:
    static StatisticsInfos stamped(const char* pattern, int n);

    eng::UserDefault& store_;
    std::vector<StatisticsInfos> payTypes_, payEntries_, goldBought_, lobbyButtons_;
};

} // namespace hall
