// Around the hands of the practice Sichuan table: the goods sent at the login, the see-through prop, the shop's
// purchases, the bankruptcy relief, the God-of-Wealth counter and its draw, the change of table and a table the other
// players leave. What moves the world's balances is the mahjong tables' till (TableTill.h); this file speaks the
// Sichuan ids and records.
//
// The see-through prop (id 1) takes a card a use, or gems for the cards missing; it shows every chair's hand to its
// user. It is refused with reason 1 under "prop=refuse", 2 outside play, after my win or past the hand's uses, and 4
// when neither cards nor gems pay for it.
#include "content/mahjong/TableTill.h"
#include "content/sichuan/SichuanTable.h"
#include "sichuan/protocol/GameRecords.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/protocol/TableRecords.h"

namespace practice::sichuan {

using hall::net::ByteReader;
using hall::net::Bytes;
using hall::net::ByteSpan;
namespace proto = hall::sichuan;
namespace Msg = proto::Msg;
namespace till = practice::mahjong;

namespace {

constexpr std::size_t kRequestWordAt = 45;
constexpr std::int32_t kSeeThrough = 1;

constexpr std::int32_t kPropRefused = 1, kPropNotNow = 2, kPropNoGems = 4;
// Purchase refusals: the payment failed, or the offer is not sold.
constexpr std::int32_t kPaymentFailed = 2, kNotSold = 1;
constexpr std::int32_t kWealthNotFull = 1;
constexpr int kLeft = 0, kSeated = 2, kReady = 3;

std::optional<std::int32_t> requestWord(ByteSpan message) {
    if (message.size() < kRequestWordAt + 4) return std::nullopt;
    ByteReader in(message.subspan(kRequestWordAt, 4));
    return in.i32();
}

bool refuses(World& world, const char* name) {
    std::lock_guard lock(world.mutex);
    return world.scenario.is(name, "refuse");
}

std::int32_t refusalOf(till::Sale sale) { return sale == till::Sale::NotSold ? kNotSold : kPaymentFailed; }

} // namespace

void SichuanTable::sendGoods() {
    send(Msg::kPropConfig, till::propConfigText());
    send(Msg::kPropPackOffers, till::packOffersText());
    send(Msg::kGoldOffers, till::goldOffersText());
    send(Msg::kSinglePropOffers, till::singleOffersText());
    send(Msg::kOwnedProps, till::ownedPropsText(player().props));
    send(Msg::kWealthList, till::wealthListText(goods_, till::wealthHandsNeeded(world_)));
    // The God-of-Wealth buttons follow the room from now on.
    send(Msg::kNewPlayerFlag, proto::NewPlayerFlag{.value = 0}.write());
}

void SichuanTable::sendMyGold() {
    const PracticePlayer me = player();
    gold_[kMe] = me.gold;
    send(Msg::kUserGold,
         proto::UserGoldChange{.userId = static_cast<std::int32_t>(me.userId), .gems = me.gems, .gold = goldNow(kMe)}
             .write());
}

// ---- the see-through prop ----

void SichuanTable::useProp(ByteSpan message) {
    const std::int32_t propId = requestWord(message).value_or(0);
    const auto refuse = [&](std::int32_t reason) {
        send(Msg::kPropFailed, proto::PropFailed{.first = reason, .second = propId}.write());
    };
    const till::PropRule* rule = propId == kSeeThrough ? till::propRule(propId) : nullptr;
    const bool inPlay = handRunning() && hand_->phase() != Phase::Swap && hand_->phase() != Phase::Suit;
    if (!rule || !rule->enabled || !inPlay || hand_->hasWon(kMe) || hand_->gaveUp(kMe)) return refuse(kPropNotNow);
    if (refuses(world_, "prop")) return refuse(kPropRefused);
    if (seeThroughUses_ >= static_cast<int>(rule->cards.size())) return refuse(kPropNotNow);
    bool gemsPaid = false;
    if (!till::payPropUse(world_, propId, rule->cards[seeThroughUses_], rule->price, gemsPaid))
        return refuse(kPropNoGems);
    ++seeThroughUses_;
    send(Msg::kPropUsed, proto::PropUsed{.first = userIdOf(kMe), .second = propId}.write());
    send(Msg::kOwnedProps, till::ownedPropsText(player().props));
    if (gemsPaid) sendMyGold();
    proto::XLCH_MSG_SC_LookCard look{.chair = kMe, .seconds = rule->effectSeconds};
    for (int chair = 0; chair < kChairs; ++chair) {
        std::vector<Tile> tiles = hand_->seat(chair).hand;
        std::sort(tiles.begin(), tiles.end());
        look.counts[chair] = static_cast<std::int32_t>(std::min<std::size_t>(tiles.size(), proto::kHandSlots));
        for (std::size_t i = 0; i < static_cast<std::size_t>(look.counts[chair]); ++i) look.hands[chair][i] = tiles[i];
    }
    sendGame(look.write());
}

// ---- the shop ----

bool SichuanTable::shop(std::uint32_t id, ByteSpan message) {
    if (id != Msg::kBuyGold && id != Msg::kBuyPropPack && id != Msg::kBuySingleProp) return false;
    if (till::purchasesGoUnanswered(world_)) return true;
    const std::optional<std::int32_t> offerId = requestWord(message);
    if (id == Msg::kBuyGold) {
        std::int32_t gold = 0;
        const till::Sale sale = till::sellGold(world_, offerId, gold);
        if (sale != till::Sale::Done)
            return send(Msg::kBuyGoldFailed, proto::BuyGoldFailed{.value = refusalOf(sale)}.write()), true;
        // The new gold before the receipt, whose words read it.
        sendMyGold();
        send(Msg::kBuyGoldDone, proto::BuyGoldDone{.value = gold}.write());
        // Gold enough again: the hand held for me goes on.
        if (shortChair_ == kMe && goldNow(kMe) >= level_.goOnGold) shortResolved();
        return true;
    }
    proto::PropPackBought bought;
    till::Sale sale = till::Sale::NotSold;
    if (id == Msg::kBuyPropPack) {
        till::PropCounts counts{};
        sale = till::sellPropPack(world_, offerId, counts);
        for (std::size_t i = 0; i < counts.size(); ++i) bought.items[i] = {till::kCountedProps[i], counts[i]};
    } else {
        const till::SingleOffer* offer = nullptr;
        sale = till::sellSingleProp(world_, offerId, offer);
        if (offer) bought.items[0] = {offer->propId, offer->count};
    }
    // A prop pack or a single prop is answered alike: the props bought, or the refusal.
    if (sale != till::Sale::Done)
        return send(Msg::kBuyPropPackFailed,
                    proto::BuyFailed{.value = static_cast<std::uint8_t>(refusalOf(sale))}.write()),
               true;
    send(Msg::kOwnedProps, till::ownedPropsText(player().props));
    sendMyGold();
    send(Msg::kBuyPropPackDone, bought.write());
    return true;
}

// ---- relief ----

// In a running hand the gold the hand has moved counts too.
void SichuanTable::checkBankrupt() {
    if (const auto record = till::bankruptcyOf(world_, goods_, heldGold())) send(Msg::kBankrupt, record->write());
}

void SichuanTable::takeRelief() {
    const std::int32_t given = till::grantRelief(world_, goods_, heldGold());
    send(Msg::kGoldPresent, proto::GoldPresent{.value = given}.write());
    if (given == 0) return;
    sendMyGold();
    if (shortChair_ == kMe && goldNow(kMe) >= level_.goOnGold) shortResolved();
}

// ---- the God of Wealth ----

void SichuanTable::offerToWealth() {
    const bool raised = wonLastHand_ && !handRunning() && till::offerToWealth(world_, goods_, level_.level);
    wonLastHand_ = false;
    sendGame(proto::XLCH_MSG_SC_BCS{.raised = raised ? 1 : 0}.write());
    if (raised) send(Msg::kWealthList, till::wealthListText(goods_, till::wealthHandsNeeded(world_)));
}

void SichuanTable::wealthDraw() {
    const std::optional<int> rewardId = till::drawWealth(world_, goods_, level_.level, random_);
    if (!rewardId) return send(Msg::kWealthDrawFailed, proto::WealthDrawFailed{.value = kWealthNotFull}.write());
    send(Msg::kWealthDrawDone, proto::WealthDrawDone{.value = *rewardId}.write());
    sendMyGold();
    send(Msg::kWealthList, till::wealthListText(goods_, till::wealthHandsNeeded(world_)));
}

// ---- another table ----

void SichuanTable::changeDesk() {
    // "desk=refuse": no other table is found. None is sought in the middle of a hand, nor for too little gold.
    if (choices_.deskRefused || handRunning() || player().gold < level_.entryGold)
        return send(Msg::kChangeDeskFailed, Bytes(4, 0));
    send(Msg::kChangeDeskStarted, Bytes(4, 0));
    startTimer_.stop();
    meReady_ = false;
    freed_ = false;
    autoPlay_ = false;
    // The next three of the roster's opponents sit at the other table, which deals its own preset first hand.
    opponentsAt_ += kChairs - 1;
    ++sat_;
    hands_ = 0;
    choosePreset();
    {
        std::lock_guard lock(world_.mutex);
        for (int chair = 1; chair < kChairs; ++chair)
            if (const Person* o = world_.roster.find(userIdOf(chair))) gold_[chair] = o->gold;
    }
    sendSeats();
    send(Msg::kChangeDeskFinished, Bytes(4, 0));
    for (int chair = 1; chair < kChairs; ++chair) sendStatus(chair, kReady);
}

void SichuanTable::freeTable() {
    freed_ = true;
    for (int chair = 1; chair < kChairs; ++chair) sendStatus(chair, kLeft);
    sendStatus(kMe, kSeated);
    sendGame(proto::XLCH_MSG_SC_TableFree{}.write());
    checkBankrupt();
}

} // namespace practice::sichuan

namespace practice::sichuan {

// ---- the hand task ----

// Kind 1 asks for a win on one tile (kept in the record's tile), kind 2 a self-drawn win (number 0) or one on a
// discard (number 1); a chair's first win meeting it completes it, and mine pays taskReward of its level.
void SichuanTable::setTask() {
    taskDone_ = {};
    hall::mjtable::MSG_S_TempTask task;
    task.kind = static_cast<std::int32_t>(taskRandom_.below(2)) + 1;
    task.rewardLevel = static_cast<std::int32_t>(taskRandom_.below(5)) + 1;
    if (task.kind == 1)
        task.tile = static_cast<std::int32_t>((taskRandom_.below(3) << 4) | (taskRandom_.below(9) + 1));
    else
        task.number = static_cast<std::int32_t>(taskRandom_.below(2));
    task_ = task;
    sendGame(task.write());
}

void SichuanTable::checkTask(const Event::Operated& win) {
    if (!task_) return;
    for (int chair = 0; chair < kChairs; ++chair) {
        if (!win.acting[chair] || taskDone_[chair]) continue;
        const bool selfDrawn = (win.op & proto::Op::kSelfDrawn) != 0;
        const bool met =
            task_->kind == 1 ? static_cast<std::int32_t>(win.tile) == task_->tile : selfDrawn == (task_->number == 0);
        if (!met) continue;
        taskDone_[chair] = true;
        sendGame(proto::XLCH_MSG_SC_TaskFinish{.chair = chair}.write());
        if (chair != kMe) continue;
        std::lock_guard lock(world_.mutex);
        world_.player.gold += till::taskReward(task_->rewardLevel, level_.base);
    }
}

} // namespace practice::sichuan
