// The twelve seats and the banker's seat of the banker table: the betting tables' seat list, reading the banker
// game's logic for its desk players, its banker and whose seat is mine.
#pragma once

#include "banker/view/seats/TTPlayer.h"
#include "banker/view/seats/TTPlayerZJ.h"
#include "table/bets/seats/BetSeatList.h"

namespace hall::banker {

struct BankerTable;

class TTPlayerManage : public bets::BetSeatList {
public:
    static eng::RefPtr<TTPlayerManage> create(BankerTable& table) { return eng::make<TTPlayerManage>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);

    // With `services` left empty the hall's own (downloads, sounds through the table's view).
    bool init(BankerTable& table, bets::SeatServices services);

    TTPlayer* getUserByViewID(int view) const { return seatByView(view); }
    TTPlayer* getUserByUserID(std::int32_t userId) const { return seatByUser(userId); }

protected:
    std::optional<bets::SeatPlayer> playerAtView(int view) const override;
    bool isMe(std::int32_t userId) const override;
    bets::SeatPlayer roundBanker(int& vipLevel) const override;
    void openProfile(std::int32_t userId) override;
    void showToast(const std::string& key, int fontSize) override;

private:
    BankerTable* table_ = nullptr;
};

} // namespace hall::banker
