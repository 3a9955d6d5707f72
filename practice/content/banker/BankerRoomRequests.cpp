// The practice banker room's answers to the practice player's requests: bets (a chip on an area, or the last round's
// bets again), the banker queue, the room's lists, the quick buy and the relief. A request too short
// for its fields, or naming a chip or an area that does not exist, is dropped; a refused bet is answered by nothing,
// as the table shows a bet only once it is accepted. The talk and the red packets are the room's own
// (BankerRoomChat.cpp).
#include "content/banker/BankerRoom.h"

#include <algorithm>

#include "banker/protocol/MessageIds.h"
#include "net/wire/GameHead.h"

namespace practice::banker {

namespace Msg = hall::banker::Msg;
using hall::banker::Phase;
using hall::net::ByteSpan;

namespace {

constexpr std::uint8_t kApply = 1;
constexpr std::int64_t kWeekCardDaySeconds = 86'400;

} // namespace

void BankerRoom::request(std::uint32_t id, ByteSpan message) {
    switch (id) {
    case Msg::kHeart:
        return send(Msg::kHeart, hall::net::Bytes(4, 0));
    case Msg::kLeave:
        return leave();
    case Msg::kXZ:
        return chipBet(message);
    case Msg::kXZGold:
        return repeatBets(message);
    case Msg::kApplySZ:
        return applyToBank(message);
    case Msg::kSZPlayers:
        return sendQueue();
    case Msg::kRoomPlayers:
        return sendRoomPlayers();
    case Msg::kHistory:
        return sendHistory();
    case Msg::kRoomOnline:
        return send(
            Msg::kRoomOnline,
            hall::banker::MSG_SC_TTZ_RoomOnline{.value = static_cast<std::int32_t>(desk_.present().size())}.write());
    case Msg::kFHB:
        return redPacket(myId());
    case Msg::kQuickBuy:
        return quickBuy(message);
    case Msg::kTakeRelief:
        return takeRelief();
    default:
        talk_.request(id, message);
        return;
    }
}

// ---- bets ----

bool BankerRoom::placeBet(std::int32_t id, std::size_t area, std::int64_t amount) {
    if (area >= kAreas) return false;
    Amounts one{};
    one[area] = amount;
    return placeBets(id, one);
}

// Several bets at once stand or fall together, as one amount against the limits.
bool BankerRoom::placeBets(std::int32_t id, const Amounts& amounts) {
    if (phase_ != Phase::Betting || !desk_.banker()) return false;
    const auto standing = bets_.find(id);
    const BetAsk ask{.amount = sum(amounts),
                     .gold = goldOf(id),
                     .ownBets = standing == bets_.end() ? 0 : sum(standing->second),
                     .bankerGold = bankerGold(),
                     .areaTotal = sum(areaTotals_),
                     .isBanker = id == bankerId()};
    if (std::any_of(amounts.begin(), amounts.end(), [](std::int64_t a) { return a < 0; }) ||
        refusalOf(rules_.limits, ask))
        return false;
    for (std::size_t area = 0; area < amounts.size(); ++area) {
        if (amounts[area] == 0) continue;
        addGold(id, -amounts[area]);
        held_ += amounts[area];
        bets_[id][area] += amounts[area];
        areaTotals_[area] += amounts[area];
        if (isSeated(id) || id == myId())
            sendBetResult(id, area, amounts[area]);
        else
            totalsPending_ = true;
    }
    return true;
}

void BankerRoom::chipBet(ByteSpan message) {
    auto in = requestFields(message, 2);
    if (!in) return;
    const std::uint8_t chip = in->u8();
    const std::uint8_t area = in->u8();
    if (chip >= rules_.chips.size()) return;
    placeBet(myId(), area, rules_.chips[chip]);
}

void BankerRoom::repeatBets(ByteSpan message) {
    auto in = requestFields(message, 4 * kAreas);
    if (!in) return;
    Amounts amounts{};
    for (std::int64_t& amount : amounts) amount = in->u32();
    placeBets(myId(), amounts);
}

// ---- the banker queue ----

void BankerRoom::applyToBank(ByteSpan message) {
    auto in = requestFields(message, 1);
    if (!in) return;
    const std::int32_t me = myId();
    const QueueAnswer answer = desk_.applyOrWithdraw(in->u8() == kApply);
    myQueuePlace_ = desk_.queue().placeOf(me);
    send(Msg::kSZResult, hall::banker::MSG_SC_TTZ_SZResult{.userId = me,
                                                           .kind = static_cast<std::uint8_t>(answer.kind),
                                                           .detail = answer.detail}
                             .write());
}

// ---- gold from the house ----

// My gold between rounds: my panel, and my seat when I have one.
void BankerRoom::tellMyPurse() {
    sendMyGold();
    if (isSeated(myId())) sendDesk();
}

void BankerRoom::quickBuy(ByteSpan message) {
    auto in = requestFields(message, 1);
    if (!in) return;
    const std::size_t offer = in->u8();
    const auto refuse = [this](std::uint8_t code) {
        send(Msg::kQuickBuyFailed, hall::banker::MSG_SC_TTZ_QuickBuyFail{.value = code}.write());
    };
    if (const auto refusal = desk_.buy(rules_.offers, offer)) return refuse(static_cast<std::uint8_t>(*refusal));
    tellMyPurse();
    send(Msg::kQuickBuyDone,
         hall::banker::MSG_SC_TTZ_QuickBuySucc{.value = static_cast<std::int32_t>(rules_.offers[offer].gold)}.write());
}

// The relief is offered once each time my gold falls below the floor (counting the bets the round holds of mine).
void BankerRoom::offerRelief() {
    if (!desk_.meHere()) return;
    const auto standing = bets_.find(myId());
    const std::int64_t gold =
        goldOf(myId()) + (phase_ == Phase::Betting && standing != bets_.end() ? sum(standing->second) : 0);
    if (gold >= rules_.relief.below) {
        reliefOffered_ = false;
        return;
    }
    if (reliefOffered_) return;
    reliefOffered_ = true;
    std::int64_t weekCardDays = 0;
    {
        std::lock_guard lock(world_.mutex);
        weekCardDays = world_.store.cardTimes[0];
    }
    send(Msg::kBankrupt, hall::banker::MSG_SC_TTZ_Bankrupt{.reliefGold = rules_.relief.gold,
                                                           .takenToday = reliefsTaken_,
                                                           .allowed = rules_.relief.perDay,
                                                           .weekCardSeconds = static_cast<std::int32_t>(
                                                               weekCardDays * kWeekCardDaySeconds)}
                             .write());
}

void BankerRoom::takeRelief() {
    const std::int32_t me = myId();
    const bool due = goldOf(me) < rules_.relief.below && reliefsTaken_ < rules_.relief.perDay;
    if (due) {
        desk_.houseGives(me, rules_.relief.gold);
        ++reliefsTaken_;
    }
    send(Msg::kGoldPresent, hall::banker::MSG_SC_TTZ_GoldPresent{.value = due ? rules_.relief.gold : 0}.write());
    if (due) tellMyPurse();
}

} // namespace practice::banker
