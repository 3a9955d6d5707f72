// The seats and the banker's seat of the banker table.
#include "banker/view/seats/TTPlayerManage.h"

#include "app/Texts.h"
#include "banker/logic/TTZGameLogic.h"
#include "banker/logic/TTZGameLogicData.h"
#include "banker/view/BankerTable.h"

namespace hall::banker {

namespace {
// Tag and VIP level come in as arguments rather than from `player`, so roundBanker can put in a
// level it has chosen itself. Any gender other than 0 becomes true.
bets::SeatPlayer seatPlayer(const bets::BetPlayer& player, std::uint8_t tag, int vipLevel) {
    return {player.userId, player.nickname, player.gender != 0, tag, vipLevel, player.faceId, player.gold};
}
} // namespace

bool TTPlayerManage::init(BankerTable& table) { return init(table, {}); }

bool TTPlayerManage::init(BankerTable& table, bets::SeatServices services) {
    table_ = &table;
    // The visible size is overwritten whatever the caller passed, while random and sound are
    // filled in only where left empty.
    services.visible = table.visible;
    if (!services.random) services.random = table.random;
    // The lambda keeps a reference to the table, so the table must outlive the seats.
    if (!services.sound) services.sound = [&table](const std::string& name) { table.sound(name); };
    return initSeats(bets::kBankerSeats, std::move(services));
}

std::optional<bets::SeatPlayer> TTPlayerManage::playerAtView(int view) const {
    const TTZDeskPlayerInfo* player = table_->logic.getUserInfoByViewId(view);
    if (!player) return std::nullopt;
    return bets::SeatPlayer{player->userId,   player->nickname, player->gender != 0, player->userTag,
                            player->vipLevel, player->faceId,   player->gold};
}

bool TTPlayerManage::isMe(std::int32_t userId) const { return table_->logic.isMyUserID(userId); }

bets::SeatPlayer TTPlayerManage::roundBanker(int& vipLevel) const {
    const TTZGameLogicData& data = table_->data();
    vipLevel = data.getZJVipLv();
    const UserTTZData& banker = data.getZJData();
    // The banker's own VIP level wins, and 0 falls back to the data's level. With 3 on the banker
    // and 5 from getZJVipLv the seat gets 3, while the `vipLevel` handed back stays 5.
    return seatPlayer(banker, banker.tag, banker.vipLevel != 0 ? banker.vipLevel : vipLevel);
}

void TTPlayerManage::openProfile(std::int32_t userId) {
    if (BankerTableView* view = table_->view()) view->requestPlayerInfo(userId);
}

void TTPlayerManage::showToast(const std::string& key, int fontSize) { table_->toast(textFor(key), fontSize); }

} // namespace hall::banker
