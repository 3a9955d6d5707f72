// The records the practice banker room sends, written by the table's own record writers from the room's state: the
// login's answers, the three phases (and the opening for a player who comes in while it runs), the bets, the desk,
// the lists and the purses.
#include "content/banker/BankerRoom.h"

#include <cmath>

#include "banker/protocol/MessageIds.h"
#include "table/bets/protocol/Offers.h"

namespace practice::banker {

namespace Msg = hall::banker::Msg;
namespace rec = hall::banker;
using hall::banker::Phase;
using hall::net::Bytes;

namespace {

// Hands in the records' order: the banker's first, then areas 0 to 2.
constexpr std::array<int, kHands> kRecordOrder{kBankerHand, 0, 1, 2};

// Saturates instead of wrapping: 3,000,000,000 goes out as 2,147,483,647, not as a negative
// number. Only the copy in the record is cut; the room's own sums stay 64-bit.
std::int32_t clamped(std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX));
}

// The loop runs over the record's areas, so Amounts must have at least as many. Each area is
// clamped by itself.
rec::PerArea<std::int32_t> clamped(const Amounts& amounts) {
    rec::PerArea<std::int32_t> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = clamped(amounts[i]);
    return out;
}

// The text's bytes with one closing zero byte; an empty text still gives that one byte.
Bytes withNul(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

} // namespace

// While me_ holds no function the record is dropped, as calling an empty std::function would
// throw. Callers therefore send without asking whether anybody is connected.
void BankerRoom::send(std::uint32_t id, const Bytes& payload) const {
    if (me_) me_(id, payload);
}

// ---- who is who ----

BankerRoom::UserTTZData BankerRoom::userOf(std::int32_t id) const {
    // With the level zeroed here, records that show one must carry it beside the player, taken
    // from vipOf: bankerVip in the phase records, PlayerEx in the lists.
    UserTTZData user{desk_.playerOf(id)};
    user.vipLevel = 0; // the banker table's player record carries none
    return user;
}

// Without a banker this is a default record, so the optional is never read while empty.
BankerRoom::UserTTZData BankerRoom::bankerRecord() const {
    return desk_.banker() ? userOf(*desk_.banker()) : UserTTZData{};
}

// Looks the bettor up with find, as operator[] would add an empty entry and cannot be used in a
// const method. Somebody without a bet gets zeros.
rec::PerArea<std::int32_t> BankerRoom::betsOf(std::int32_t id) const {
    const auto found = bets_.find(id);
    return found == bets_.end() ? rec::PerArea<std::int32_t>{} : clamped(found->second);
}

// The hands' tiles in the records' order: until the opening only each hand's first tile is face up.
std::array<std::uint8_t, rec::kHandTiles> BankerRoom::shownTiles(bool whole) const {
    // Two places per hand, at 2k and 2k + 1, where k is the hand's place in kRecordOrder. The
    // banker's tiles are at 0 and 1; area 1 has k = 2, so its tiles are at 4 and 5.
    std::array<std::uint8_t, rec::kHandTiles> tiles{};
    for (std::size_t k = 0; k < kRecordOrder.size(); ++k) {
        const Hand& hand = deal_.hands[static_cast<std::size_t>(kRecordOrder[k])];
        tiles[2 * k] = hand.first;
        // The second tile is sent as 0 rather than as a marked real tile, so the deal and betting
        // records do not give the hand away while bets can still be placed.
        tiles[2 * k + 1] = whole ? hand.second : 0;
    }
    return tiles;
}

// ---- the login ----

void BankerRoom::sendLogin() {
    const std::int32_t me = myId();
    const UserTTZData mine = userOf(me);
    send(Msg::kLoginSuccess, rec::MSG_SC_TTZ_MyGameInfo{.userId = me,
                                                        .nickname = mine.nickname,
                                                        .gender = mine.gender,
                                                        .faceId = mine.faceId,
                                                        .gems = mine.gems,
                                                        .gold = mine.gold,
                                                        .vipLevel = vipOf(me),
                                                        .tag = mine.tag}
                                 .write());
    rec::MSG_SC_TTZ_RoomConfig config;
    config.quickChatOpen = true;
    config.typedChatOpen = true;
    config.redPacketGold = rules_.redPacket.gold;
    config.redPacketMinGold = static_cast<std::int32_t>(rules_.redPacket.minGold);
    config.bankerMinGold = clamped(rules_.bankerMinGold);
    // The bet limits come from the same rules_.limits that placeBets checks against, so a change
    // in RoomRules reaches both the table and the check.
    config.betCap = clamped(rules_.limits.cap);
    config.betMinGold = clamped(rules_.limits.minGold);
    config.multiplier = static_cast<std::uint32_t>(rules_.limits.multiplier);
    // The order matters: chipBet uses the chip byte of a request as an index into this same array.
    // With the default chips, byte 2 bets 1,000.
    config.chips = rules_.chips;
    config.startOnThirdChip = true;
    config.speakerMode = rules_.chat.speakerMode;
    config.voiceToSpeaker = rules_.chat.voiceToSpeaker;
    config.bubbleMode = rules_.chat.bubbleMode;
    send(Msg::kRoomConfig, config.write());
    std::vector<hall::bets::QuickBuyOffer> offers;
    // An offer's id is its index in rules_.offers, and quickBuy reads one byte back as that index.
    // The second offer goes out as id 1 and is bought with byte 1, so the list must keep its order
    // while the room runs.
    for (std::size_t i = 0; i < rules_.offers.size(); ++i)
        offers.push_back(hall::bets::QuickBuyOffer{.id = static_cast<std::int32_t>(i),
                                                   .gold = rules_.offers[i].gold,
                                                   .gem = rules_.offers[i].gems,
                                                   .feeId = tableGemsFee(rules_.offers[i].gems)});
    send(Msg::kQuickBuyConfig, withNul(hall::bets::writeQuickBuyOffers(offers, true)));
    sendDesk();
    send(Msg::kLoginFinish, rec::MSG_SC_TTZ_LoginFinish{.roomId = kBankerRoomId, .roomName = kBankerRoomName}.write());
    sendPhase();
    // tellQueuePlace sends only when the place differs from myQueuePlace_. Resetting it makes a
    // player who comes back while queued, say at place 3, hear of it again; a player at place 0 is
    // sent nothing.
    myQueuePlace_ = 0;
    tellQueuePlace();
}

void BankerRoom::sendPhase() {
    // Deal and betting have one record each, whose leftSeconds is worked out when it is sent, so
    // it also suits a player who comes in midway. Before the first round no phase record goes out.
    switch (phase_) {
    case Phase::Deal:
        return sendDeal();
    case Phase::Betting:
        return sendBetting();
    case Phase::Opening:
        return sendEntryOpening();
    default:
        return;
    }
}

// ---- the phases ----

void BankerRoom::sendDeal() {
    // The time left is rounded down, so the table is never promised more than remains: 7.9 seconds
    // go out as 7. Round 1 of a wall is what marks the wall as new.
    send(Msg::kFaPai, rec::MSG_SC_TTZ_FaPai{.phase = static_cast<std::int32_t>(Phase::Deal),
                                            .totalSeconds = rules_.times.deal,
                                            .leftSeconds = static_cast<std::int32_t>(std::floor(secondsLeft())),
                                            .newWall = wallRound_ == 1,
                                            .round = wallRound_,
                                            .banker = bankerRecord(),
                                            .dice = deal_.dice,
                                            .diceHand = deal_.diceHand,
                                            .tiles = shownTiles(false),
                                            .bankerVip = vipOf(bankerId())}
                          .write());
}

void BankerRoom::sendBetting() {
    // My bets and the area totals are included because a player may come in while betting runs,
    // with bets of their own still standing from before they left.
    send(Msg::kStartXZ, rec::MSG_SC_TTZ_StartXZ{.phase = static_cast<std::int32_t>(Phase::Betting),
                                                .totalSeconds = rules_.times.betting,
                                                .leftSeconds = static_cast<std::int32_t>(std::floor(secondsLeft())),
                                                .round = wallRound_,
                                                .banker = bankerRecord(),
                                                .tiles = shownTiles(false),
                                                .myBets = betsOf(myId()),
                                                .areaTotals = areaTotals_,
                                                .bankerVip = vipOf(bankerId())}
                            .write());
}

void BankerRoom::sendOpening() {
    // Reads outcome_, won_ and bigWinner_, so the round's results must be worked out before this
    // is called.
    rec::MSG_SC_TTZ_KaiPai record;
    record.phase = static_cast<std::int32_t>(Phase::Opening);
    record.totalSeconds = rules_.times.opening;
    record.leftSeconds = static_cast<std::int32_t>(std::floor(secondsLeft()));
    record.round = wallRound_;
    record.banker = bankerRecord();
    // The big winner's record carries what the round won in its gold field, which the table shows.
    if (bigWinner_ != 0) {
        record.bigWinner = userOf(bigWinner_);
        // at() throws when the id has no entry, so a bigWinner_ other than 0 must be one of this
        // round's bettors in won_.
        record.bigWinner.gold = won_.at(bigWinner_);
    }
    // These tiles are already in record order, so the loop below must walk kRecordOrder with the
    // same k, or tiles and kinds would belong to different hands.
    const std::array<std::uint8_t, rec::kHandTiles> tiles = shownTiles(true);
    for (std::size_t k = 0; k < kRecordOrder.size(); ++k) {
        const Hand& hand = deal_.hands[static_cast<std::size_t>(kRecordOrder[k])];
        record.hands[k] = rec::OpenedHand{.tiles = {tiles[2 * k], tiles[2 * k + 1]},
                                          .kinds = {static_cast<std::uint8_t>(hand.type()), hand.points()}};
    }
    const auto mine = bets_.find(myId());
    const Amounts myBets = mine == bets_.end() ? Amounts{} : mine->second;
    // Worked out from the bets again because won_ keeps a single sum per bettor, while the record
    // needs the result by area.
    const Amounts myWinLoss = winnings(myBets, outcome_);
    record.myBets = clamped(myBets);
    record.myWinLoss = clamped(myWinLoss);
    record.areaTotals = areaTotals_;
    record.areaResults = outcome_.areaResults;
    // Summed in 64 bits first and clamped once, so areas that were cut above do not distort the
    // total.
    record.myTotalWinLoss = clamped(sum(myWinLoss));
    record.bankerMultiple = outcome_.bankerMultiple;
    // The banker's result mirrors the bettors': wins of 300 and -500 give the banker -300 + 500 =
    // 200.
    for (const auto& [id, won] : won_) record.bankerWinLoss -= won;
    record.bankerVip = vipOf(bankerId());
    send(Msg::kKaiPai, record.write());
}

void BankerRoom::sendEntryOpening() {
    // Carries no tiles, bets or results, only the round, the banker and the time left.
    send(Msg::kEntryKaiPai,
         rec::MSG_SC_TTZ_EntryKaiPai{.phase = static_cast<std::int32_t>(Phase::Opening),
                                     .leftSeconds = static_cast<std::int32_t>(std::floor(secondsLeft())),
                                     .round = wallRound_,
                                     .banker = bankerRecord(),
                                     .bankerVip = vipOf(bankerId())}
             .write());
}

// ---- bets and purses ----

void BankerRoom::sendBetResult(std::int32_t id, std::size_t area, std::int64_t amount) {
    // placeBets moves the gold and raises the totals before calling this, so the record shows the
    // state after the bet. Repeating bets of 100 and 200 from a purse of 10,000 sends two records,
    // with 9,900 and then 9,700 gold.
    send(Msg::kXZResult, rec::MSG_SC_UserXZResult{.area = static_cast<std::uint8_t>(area),
                                                  .userId = id,
                                                  .amount = clamped(amount),
                                                  .areaTotals = areaTotals_,
                                                  .bets = betsOf(id),
                                                  .gold = goldOf(id)}
                             .write());
}

void BankerRoom::sendTotals() {
    // placeBets sets this flag for bettors who get no bet record of their own. One push of the
    // totals covers however many such bets have gathered.
    totalsPending_ = false;
    send(Msg::kPushData, rec::MSG_SC_PushDataMsg{.areaTotals = areaTotals_}.write());
}

void BankerRoom::sendMyGold() {
    const UserTTZData mine = userOf(myId());
    send(Msg::kGoldChange,
         rec::MSG_SC_TTZ_GoldChange{.userId = mine.userId, .gems = mine.gems, .gold = mine.gold}.write());
}

// ---- the desk and the lists ----

void BankerRoom::sendDesk() {
    std::vector<rec::MSG_SC_TTZ_DeskPlayer> desk;
    std::vector<rec::MSG_SC_TTZ_PlayerEx> extra;
    for (const std::int32_t id : desk_.seats()) {
        // Empty seats are left out, so a place in the list is not a seat number: seats 5, 0, 9
        // give two entries, 5 and 9.
        if (id == 0) continue;
        desk.push_back(rec::MSG_SC_TTZ_DeskPlayer{.player = userOf(id), .bets = betsOf(id)});
        extra.push_back(rec::MSG_SC_TTZ_PlayerEx{.userId = id, .vipLevel = vipOf(id), .tag = tagOf(id)});
    }
    send(Msg::kDeskPlayers, hall::bets::writeEntries(desk));
    send(Msg::kDeskPlayersEx, hall::bets::writeEntries(extra));
}

void BankerRoom::sendQueue() {
    std::vector<UserTTZData> users;
    // Keeps the order in which the queue gives its ids.
    for (const std::int32_t id : desk_.queue().ids()) users.push_back(userOf(id));
    send(Msg::kSZPlayers, rec::writeUserList(users));
}

void BankerRoom::sendRoomPlayers() {
    std::vector<UserTTZData> users;
    std::vector<rec::MSG_SC_TTZ_PlayerEx> extra;
    // Both lists are filled in one pass, so they name the same players in the same order; the
    // second adds the level that userOf leaves at 0.
    for (const std::int32_t id : desk_.present()) {
        users.push_back(userOf(id));
        extra.push_back(rec::MSG_SC_TTZ_PlayerEx{.userId = id, .vipLevel = vipOf(id), .tag = tagOf(id)});
    }
    send(Msg::kRoomPlayers, rec::writeUserList(users));
    send(Msg::kRoomPlayersEx, hall::bets::writeEntries(extra));
}

void BankerRoom::sendHistory() { send(Msg::kHistory, rec::MSG_SC_TTZ_History::write(history_)); }

} // namespace practice::banker
