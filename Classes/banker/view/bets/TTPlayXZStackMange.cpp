// The three chip piles of the banker table.
#include "banker/view/bets/TTPlayXZStackMange.h"

#include "banker/logic/TTZGameLogicData.h"
#include "banker/view/BankerTable.h"
#include "banker/view/mine/TTMyTable.h"
#include "banker/view/seats/TTPlayerManage.h"

namespace hall::banker {

// Creates one pile per area and turns the table's bets into chips on them. Each bet path first
// lays the chips whose bettor is known and then passes on the area totals, so that a pile queues
// just the gold nobody has accounted for. At the round's end two separate calls empty the piles,
// one for the areas the banker won and one for those the players won. init() has to succeed first,
// because the other methods use table_ and the piles unchecked.
bool TTPlayXZStackMange::init(BankerTable& table) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    for (int area = 0; area < kAreas; ++area) {
        eng::RefPtr<TTPlayXZStack> pile = TTPlayXZStack::create();
        if (!pile) return false;
        pile->setBasePoint({kPileX + kPileStep * static_cast<float>(area), table.midY(kPileDy)});
        pile->setRandom(table.random);
        // The table is held by reference here and by pointer in table_, so it has to outlive this
        // node.
        pile->setFeedSound([&table](const std::string& name) { table.sound(name); });
        // A plain pointer for quick access by area; the child list holds the pile.
        piles_[static_cast<std::size_t>(area)] = pile.get();
        addChild(pile, kPileZ, eng::toNumber(Tag::Pile) + area);
    }
    return true;
}

TTPlayXZStack* TTPlayXZStackMange::getStack(int area) const {
    return area >= 0 && area < kAreas ? piles_[static_cast<std::size_t>(area)] : nullptr;
}

void TTPlayXZStackMange::refreshTotals(const Totals& totals) {
    for (std::size_t area = 0; area < piles_.size(); ++area) piles_[area]->refreashTotalChip(totals[area], true);
}

void TTPlayXZStackMange::chipsSound(int chips, const char* one) { table_->sound(chips == 1 ? one : kManyChipsSound); }

void TTPlayXZStackMange::gameXZStart() {
    const TTZGameLogicData& data = table_->data();
    // The piles are laid afresh: a second start of the same betting must not lay its chips twice.
    clear();
    for (std::size_t area = 0; area < piles_.size(); ++area)
        if (const std::int32_t mine = data.getMyXZGold()[area]; mine != 0)
            piles_[area]->addChipsByGold(mine, kMyChipsHome, false);
    if (table_->seats)
        for (int view = 0; view < table_->seats->views(); ++view) {
            const TTPlayer* seat = table_->seats->getUserByViewID(view);
            const auto bets = data.getSeatXZGold(view);
            for (std::size_t area = 0; area < piles_.size(); ++area)
                if (bets[area] > 0) piles_[area]->addChipsByGold(bets[area], seat->getHeadMiddlePos(), false);
        }
    // Comes last, so that only the rest is fed in: with a total of 5000, 1000 of mine and 2500
    // from the seats, 1500 is queued.
    refreshTotals(data.getAreaXZGold());
}

void TTPlayXZStackMange::myXZResult(const BetShown& bet) {
    TTPlayXZStack* pile = getStack(bet.area);
    // A bet on an unknown area is dropped whole, with its totals and its sound.
    if (!pile) return;
    int chips = 0;
    pile->addSplit(bet.amount, [&](std::int64_t gold) {
        // The chip starts at the selector's chip of this value but remembers kMyChipsHome, so a
        // won chip returns there and not to the selector.
        const eng::Vec2 start = table_->mine ? table_->mine->getChipSelectPoint(gold) : kMyChipsHome;
        pile->addMyXZChipByGold(gold, start, kMyChipsHome, true);
        ++chips;
    });
    // Has to follow the split: the other way round, a total that includes this bet would queue its
    // gold a second time as chips from bettors without a seat.
    refreshTotals(bet.totals);
    chipsSound(chips, kOneChipSound);
}

void TTPlayXZStackMange::playerXZResult(const BetShown& bet, eng::Vec2 from) {
    TTPlayXZStack* pile = getStack(bet.area);
    if (!pile) return;
    int chips = 0;
    pile->addSplit(bet.amount, [&](std::int64_t gold) {
        pile->addOneChipByGold(gold, from, true);
        ++chips;
    });
    refreshTotals(bet.totals);
    chipsSound(chips, kOnePlayerChipSound);
}

void TTPlayXZStackMange::gamePushData(const Totals& totals) { refreshTotals(totals); }

void TTPlayXZStackMange::zjCollectChip() {
    const TTZGameLogicData& data = table_->data();
    const eng::Vec2 banker = table_->seats ? table_->seats->getZJ()->getHeadMiddlePos() : eng::Vec2{};
    // The other piles stay where they are for playerCollectChip(); the sound plays once, however
    // many piles move.
    for (std::size_t area = 0; area < piles_.size(); ++area)
        if (data.isZJWinXZArea(area)) piles_[area]->zjCollectChip(banker);
    table_->sound(kCollectSound);
}

void TTPlayXZStackMange::playerCollectChip() {
    const TTZGameLogicData& data = table_->data();
    for (std::size_t area = 0; area < piles_.size(); ++area)
        if (data.isPlayerWinXZArea(area)) piles_[area]->playerCollectChip();
    table_->sound(kCollectSound);
}

void TTPlayXZStackMange::clear() {
    for (TTPlayXZStack* pile : piles_) pile->clear();
}

} // namespace hall::banker
