// A game connection that keeps every request it is handed, for tests and fuzz targets of the tables' logic.
#pragma once

#include <vector>

#include "table/mahjong/logic/GameMsgNode.h"

namespace hall::testing {

class RecordingTransport : public mjtable::GameTransport {
public:
    explicit RecordingTransport(std::vector<mjtable::GameRequest>& requests) : requests_(requests) {}
    void connect() override { ++connects; }
    void close() override {}
    bool send(const mjtable::GameRequest& request) override {
        requests_.push_back(request);
        return true;
    }
    int connects = 0;

private:
    std::vector<mjtable::GameRequest>& requests_;
};

} // namespace hall::testing
