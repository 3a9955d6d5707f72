// The hand model's edits and its part of each game record.
#include "mahjong/logic/MJGameLogicData.h"

#include <algorithm>
#include <map>

#include "mahjong/rules/MJCard.h"

namespace hall::mahjong {

// The members' initial values are the state of no hand.
MJGameLogicData::MJGameLogicData(HandConfig config) : config_(config) {}

// Assigning a freshly built model puts every field back to its initial value, so a new field is
// reset here without further code. The configuration is passed on through the constructor, and my
// chair is saved first because the assignment overwrites it.
void MJGameLogicData::initGameStartData() {
    int chair = myChair_;
    *this = MJGameLogicData(config_);
    myChair_ = chair;
}

// Looks through all slots, not just the first handCount ones. Empty slots hold 0, so searching for
// tile 0 finds the first free slot, which addHandCardData relies on.
int MJGameLogicData::findTile(int view, std::uint8_t tile) const {
    const HandTiles& hand = hands[view01(view)];
    auto found = std::find(hand.begin(), hand.end(), tile);
    return found == hand.end() ? -1 : static_cast<int>(found - hand.begin());
}

// Unused slots become 0 and tiles beyond the size of the hand are cut off. handCount is not
// touched, so the caller must set it or sort the hand afterwards.
void MJGameLogicData::setHandCardData(int view, std::span<const std::uint8_t> tiles) {
    HandTiles& hand = hands[view01(view)];
    hand.fill(0);
    std::copy_n(tiles.begin(), std::min(tiles.size(), hand.size()), hand.begin());
}

void MJGameLogicData::addHandCardData(int view, std::uint8_t tile) {
    view = view01(view);
    // A full hand takes no further tile, which keeps the count within the slots.
    if (handCount[view] >= kMaxHandTiles) return;
    // When only the opponent's count is shown, the tile itself is not stored and just the number
    // goes up.
    if (view == 0 || displayMode != OpponentDisplay::CountOnly) {
        if (tile == 0) {
            // An unknown tile still counts for the opponent in x-ray mode.
            if (view == 1 && displayMode == OpponentDisplay::XRay) ++handCount[view];
            return;
        }
        // Mine are packed, so the next slot is the count; the opponent's known tiles take the first free slot.
        int slot = view == 0 ? handCount[0] : findTile(view, 0);
        if (slot >= 0 && slot < static_cast<int>(kMaxHandTiles)) hands[view][slot] = tile;
    }
    ++handCount[view];
}

// Clearing a slot leaves a gap in the hand. The handlers here sort right after the removal, which
// closes the gap. An opponent shown only by count goes from 14 to 13 on a discard without any slot
// changing.
void MJGameLogicData::deleteHandCardByData(int view, std::uint8_t tile) {
    view = view01(view);
    int slot = tile == 0 ? -1 : findTile(view, tile);
    bool known = view == 0 || displayMode == OpponentDisplay::Open;
    if (view == 1 && displayMode != OpponentDisplay::CountOnly && slot >= 0) hands[1][slot] = 0;
    if (view == 0 && slot >= 0) hands[0][slot] = 0;
    // Where every tile is known, a tile not held removes nothing; otherwise the count goes down regardless.
    if (known && slot < 0) return;
    if (handCount[view] > 0) --handCount[view];
}

void MJGameLogicData::sortHandCardData(int view) {
    view = view01(view);
    std::uint8_t count = MJTiles::sortHandCard(hands[view]);
    // The number found by sorting is the true count only where every tile is known. For an
    // opponent shown by count alone the slots are empty, so storing it would turn 13 tiles into 0.
    // In x-ray mode it is kept apart as the number of visible tiles.
    if (view == 0 || displayMode == OpponentDisplay::Open)
        handCount[view] = count;
    else if (displayMode == OpponentDisplay::XRay)
        opponentVisibleCount = count;
}

// Tells a gang that extends an existing peng from the other kinds. It must be asked before
// addWeaveItemToViewId runs, because that turns the peng into a gang and the answer would then be
// false.
bool MJGameLogicData::isNewOPJiaGang(int view, std::uint8_t kind, std::uint8_t tile) const {
    if (kind != Op::kGang) return false;
    view = view01(view);
    for (int i = 0; i < std::min<int>(meldCount[view], kMaxMelds); ++i)
        if (melds[view][i].kind == Op::kPeng && melds[view][i].tiles[0] == tile) return true;
    return false;
}

// Removes just the tiles that came from the hand; the claimed one lies among the opponent's
// discards. For a middle chi of {3, 4, 5} the claimed tile is 4, so 3 and 5 go.
void MJGameLogicData::deleteHandCardByOPResult(int view, std::uint8_t kind, const std::array<std::uint8_t, 4>& t,
                                               bool isPublic) {
    auto remove = [&](std::initializer_list<int> which) {
        for (int i : which) removeOne(view, t[i]);
    };
    switch (kind) {
    case Op::kLeftChi:
        remove({1, 2});
        break;
    case Op::kMiddleChi:
        remove({0, 2});
        break;
    case Op::kRightChi:
    case Op::kPeng:
        remove({0, 1});
        break;
    case Op::kGang:
        // A gang takes one tile from the hand when it extends a peng, four when it is concealed,
        // and three when the fourth was claimed from a discard.
        if (isNewOPJiaGang(view, kind, t[0]))
            remove({0});
        else if (!isPublic)
            remove({0, 1, 2, 3});
        else
            remove({0, 1, 2});
        break;
    default:
        break;
    }
}

void MJGameLogicData::addWeaveItemToViewId(int view, std::uint8_t kind, bool isPublic,
                                           const std::array<std::uint8_t, 4>& tiles, std::uint32_t provider) {
    if (!Op::isChi(kind) && kind != Op::kPeng && kind != Op::kGang) return;
    view = view01(view);
    tagWeaveItem item{.kind = kind,
                      .centre = tiles[0],
                      .isPublic = static_cast<std::uint8_t>(isPublic ? 1 : 0),
                      .tiles = tiles,
                      .provider = provider};
    int count = std::min<int>(meldCount[view], kMaxMelds);
    // A gang on an existing peng of the same tile changes that meld in place, so the meld count
    // stays the same and the meld keeps the provider of the peng. Any other gang falls through and
    // is added as a new meld.
    if (kind == Op::kGang) {
        for (int i = 0; i < count; ++i) {
            tagWeaveItem& meld = melds[view][i];
            if (meld.kind != Op::kPeng || meld.tiles[0] != tiles[0]) continue;
            meld.kind = Op::kGang;
            meld.isPublic = item.isPublic;
            meld.tiles = tiles;
            return;
        }
    }
    // With all meld places taken the new meld is dropped, so the count never passes the array.
    if (count >= kMaxMelds) return;
    melds[view][count] = item;
    meldCount[view] = static_cast<std::uint8_t>(count + 1);
}

void MJGameLogicData::addDiscardOnDesk(int view, std::uint8_t tile) {
    view = view01(view);
    // Discards beyond the capacity are dropped, which keeps the count a valid index for
    // setDiscardBeOperate.
    if (discardCount[view] >= kMaxDiscards) return;
    discards[view][discardCount[view]++] = DiscardCard{tile, false};
}

void MJGameLogicData::setDiscardBeOperate(int view, std::uint8_t kind, const std::array<std::uint8_t, 4>& tiles) {
    // The position of the claimed tile depends on the kind, matching the tile that
    // deleteHandCardByOPResult leaves out. It stays 0 for kinds that claim nothing, and then
    // nothing is marked.
    std::uint8_t claimed = 0;
    if (kind == Op::kLeftChi || kind == Op::kPeng || kind == Op::kGang)
        claimed = tiles[0];
    else if (kind == Op::kMiddleChi)
        claimed = tiles[1];
    else if (kind == Op::kRightChi)
        claimed = tiles[2];
    view = view01(view);
    int count = std::min<int>(discardCount[view], kMaxDiscards);
    if (claimed == 0 || count == 0) return;
    DiscardCard& last = discards[view][count - 1];
    // Only the newest discard can be claimed, and it is marked only if it is the claimed tile. A
    // record that does not fit the model changes nothing.
    if (last.tile == claimed) last.taken = true;
}

// Used when a record offers a gang in its mask but carries no list of tiles: the only choice is
// then the tile in play.
void MJGameLogicData::offerOneGang(std::uint8_t tile) {
    gangOptions = tagGangCard{};
    gangOptions.count = 1;
    gangOptions.tiles[0] = tile;
}

// The record carries all the flowers of the seat, so they replace the stored ones and are not
// added to them. The number drawn this time is a separate field, which the callers take off the
// wall.
void MJGameLogicData::takeFlowers(int view, const FlowerDraw& draw) {
    view = view01(view);
    flowerCount[view] = std::min<std::uint8_t>(draw.flowerCount, kMaxFlowers);
    flowers[view] = draw.flowers;
}

void MJGameLogicData::dropWall(int count) {
    // Calculated as int and held at 0, because an unsigned byte would wrap: a wall of 1 less 3
    // must give 0, not 254.
    wallCount = static_cast<std::uint8_t>(std::max(0, static_cast<int>(wallCount) - count));
}

// Each flower laid out leaves its slot to its replacement; a replacement that is itself a flower is laid out by a
// later entry and passes the slot on, so a chain of flower draws ends in the first tile that is not a flower, in the
// slot of the flower that began it.
void MJGameLogicData::replaceMyFlowers(const FlowerDraw& draw) {
    std::multimap<std::uint8_t, int> drawnFlowers; // a flower drawn as a replacement -> the slot it holds
    // The count from the record is capped, since it is used to index the arrays of flowers and
    // replacements.
    int count = std::min<int>(draw.count, kMaxFlowers);
    for (int i = 0; i < count; ++i) {
        std::uint8_t flower = draw.laidOut[i];
        std::uint8_t replacement = draw.replacements[i];
        int slot = -1;
        // Flowers drawn as replacements are looked up before the hand. If slot 4 holds flower A,
        // the entry A to B empties slot 4 and notes it for B, and the entry B to tile 5 then puts
        // 5 into slot 4. The note is erased once used, so an equal flower elsewhere finds its own
        // slot.
        if (auto chained = drawnFlowers.find(flower); chained != drawnFlowers.end()) {
            slot = chained->second;
            drawnFlowers.erase(chained);
        } else {
            slot = findTile(0, flower);
        }
        // A flower that is neither in the hand nor noted has no slot to refill, so its entry is
        // skipped.
        if (slot < 0) continue;
        if (MJTiles::IsHuaCard(replacement)) {
            hands[0][slot] = 0;
            drawnFlowers.emplace(replacement, slot);
        } else {
            hands[0][slot] = replacement;
        }
    }
}

void MJGameLogicData::gamePlayStartCard(const MSG_S_SendHandCard& record) {
    // The reset has to come first, since it would wipe anything set before it. My chair survives
    // it, so view() below still maps the banker correctly.
    initGameStartData();
    handState = HandState::Dealt;
    wallCount = record.wallCount;
    bankerView = view(record.banker);
    // The banker starts with one tile more than the other player. My own count is then worked out
    // again from the dealt tiles when the hand is sorted.
    handCount[bankerView] = 14;
    handCount[1 - bankerView] = 13;
    setHandCardData(0, record.hand);
    sortHandCardData(0);
    swapPhase = record.swapPhase;
    swapCount = record.swapCount;
}

// Each flower laid out is replaced by one tile, so the hand counts do not change. For the opponent
// only the shown flowers and the wall are updated.
void MJGameLogicData::gamePlayBuhua(const MSG_S_UserBuHua& record) {
    int v = view(record.chair);
    if (v == 0) {
        replaceMyFlowers(record.flowers);
        sortHandCardData(0);
    }
    takeFlowers(v, record.flowers);
    dropWall(record.flowers.count);
}

void MJGameLogicData::gamePlayStart(const MSG_S_GameStart& record) {
    handState = HandState::Playing;
    currentView = view(record.chair);
    offeredMask = record.offer.mask;
    turnSeconds = record.turnSeconds;
    mustDiscard = true;
    if (currentView != 0) return;
    gangOptions = record.offer.gangs;
    tingTable = record.offer.tingTable;
    previewFans = record.previewFans;
    previewGold = record.previewGold;
    // No draw comes before the first turn, so the last tile of my sorted hand stands in for the
    // drawn one. With 14 tiles that is slot 13, and with an empty hand the value is 0.
    std::uint8_t last = handCount[0] > 0 ? hands[0][std::min<int>(handCount[0], kMaxHandTiles) - 1] : 0;
    drawnTile = currentTile = last;
    lastView = 0;
}

void MJGameLogicData::gamePlaySendCard(const MSG_S_SendCard& record) {
    int v = view(record.chair);
    currentView = lastView = v;
    drawnTile = currentTile = record.tile;
    offeredMask = record.offer.mask;
    turnSeconds = record.turnSeconds;
    mustDiscard = true;
    // My hand is not sorted here, so the drawn tile stays in the last slot until a later record
    // sorts the hand.
    addHandCardData(v, record.tile);
    takeFlowers(v, record.flowers);
    if (v == 0) {
        gangOptions = record.offer.gangs;
        tingTable = record.offer.tingTable;
        previewFans = record.previewFans;
        previewGold = record.previewGold;
    }
    // The flowers drawn on the way also came from the wall: two flowers and the final tile take 3
    // from it.
    dropWall(record.flowers.count + 1);
    int known = std::min<int>(winningTiles.count, kMaxWinningTiles);
    for (int i = 0; i < known; ++i) {
        if (winningTiles.tiles[i] != record.tile) continue;
        if (winningTiles.remaining[i] > 0) --winningTiles.remaining[i];
        break;
    }
    if (drawsToMyTile > 0) --drawsToMyTile;
}

void MJGameLogicData::gamePlayOperateResult(const MSG_S_OperateResult& record) {
    int acting = view(record.chair);
    auto kind = static_cast<std::uint8_t>(record.operation);
    // The tiles leave the hand before the meld is added further down. The other way round, a gang
    // extending a peng would no longer be recognised and too many tiles would be removed.
    deleteHandCardByOPResult(acting, kind, record.tiles, record.isPublic);
    sortHandCardData(acting);
    // A gang from the hand takes no discard: only a claim marks the provider's last discard.
    if (record.provider != record.chair) setDiscardBeOperate(view(record.provider), kind, record.tiles);
    addWeaveItemToViewId(acting, kind, record.isPublic, record.tiles, static_cast<std::uint32_t>(record.provider));
    currentView = acting;
    turnSeconds = record.turnSeconds;
    mustDiscard = record.mustDiscard;
    // The offer that follows belongs to the acting player, so it is stored only when that is me.
    if (acting != 0) return;
    gangOptions = record.offer.gangs;
    tingTable = record.offer.tingTable;
    offeredMask = record.offer.mask;
}

void MJGameLogicData::gamePlayOutCardResult(const MSG_S_OutCardResult& record) {
    int v = view(record.chair);
    currentTile = record.tile;
    lastView = v;
    mustDiscard = false;
    deleteHandCardByData(v, record.tile);
    sortHandCardData(v);
    addDiscardOnDesk(v, record.tile);
    offeredMask = record.mask;
    // A mask means that someone may claim the discard, so the turn passes to the acting chair.
    // With no mask the current view stays until the next record moves it.
    if (record.mask != 0) {
        currentView = view(record.actingChair);
        if (currentView == 0) {
            // The record has no list of gangs, and the only one possible here is with the tile
            // just discarded.
            if (record.mask & Op::kGang) offerOneGang(record.tile);
            previewFans = record.previewFans;
            previewGold = record.previewGold;
        }
    }
    turnSeconds = record.turnSeconds;
}

void MJGameLogicData::gamePlayTingCardResult(const MSG_S_TingCardResult& record) {
    int v = view(record.chair);
    currentTile = record.tile;
    lastView = v;
    tingFlag[v] = 1;
    deleteHandCardByData(v, record.tile);
    sortHandCardData(v);
    addDiscardOnDesk(v, record.tile);
    currentView = view(record.actingChair);
    mustDiscard = false;
    offeredMask = record.mask;
    turnSeconds = record.turnSeconds;
    if (v == 0) {
        winningTiles = record.winningTiles;
        // Set before the sort below, which writes the opponent's hand count only in open mode.
        // From my ting on, the opponent's tiles are known and later removals check them.
        displayMode = OpponentDisplay::Open;
        setHandCardData(1, std::span(record.otherHand).first(std::min<std::size_t>(record.otherCount, kMaxHandTiles)));
        sortHandCardData(1);
    } else if (record.mask != 0 && currentView == 0) {
        if (record.mask & Op::kGang) offerOneGang(record.tile);
        previewFans = record.previewFans;
        previewGold = record.previewGold;
    }
}

void MJGameLogicData::gamePlayDoubleResult(const MSG_S_Double& record) {
    int v = view(record.chair);
    currentView = v;
    // The multipliers are listed by chair, not by view, and a value below 1 is raised to 1 so that
    // it never wipes out a score.
    doubleMultiplier[v] = std::max(1, record.multiplier[static_cast<std::size_t>(record.chair & 1)]);
    offeredMask = record.mask;
    turnSeconds = record.turnSeconds;
    mustDiscard = record.mustDiscard;
    // Only my own double changes the fans shown for my winning tiles. With a factor of 2 a tile
    // worth 8 fans becomes 16, and a factor of 0 counts as 1.
    if (v != 0) return;
    int known = std::min<int>(winningTiles.count, kMaxWinningTiles);
    for (int i = 0; i < known; ++i)
        winningTiles.fans[i] *= static_cast<std::uint32_t>(std::max(config_.doubleFactor, 1));
}

// Shared by both seats at the end of a hand. The hand count comes from sorting the tiles, not from
// the record, so it matches the filled slots.
void MJGameLogicData::setEndHand(int v, const EndHand& hand) {
    std::size_t count = std::min<std::size_t>(hand.count, kMaxHandTiles);
    setHandCardData(v, std::span(hand.tiles).first(count));
    handCount[v] = MJTiles::sortHandCard(hands[v]);
    meldCount[v] = std::min<std::uint8_t>(hand.meldCount, kMaxMelds);
    melds[v] = hand.melds;
}

void MJGameLogicData::gamePlayEndMsg(const HandEnd& record) {
    lastEnd = record;
    handState = HandState::None;
    winnerView = view(record.winner);
    // Both hands and their melds are emptied and laid out again from the record, because the
    // opponent's tiles may have been unknown or only partly seen until now.
    handCount.fill(0);
    hands = {};
    meldCount.fill(0);
    melds = {};
    setEndHand(winnerView, record.winnerHand);
    // Added after setEndHand has sorted the hand, so the winning tile stands at its end: with 13
    // tiles it goes into slot 13 and the count becomes 14. A drawn hand has no winning tile to
    // add.
    if (!record.drawn && handCount[winnerView] < kMaxHandTiles && record.winningTile != 0)
        hands[winnerView][handCount[winnerView]++] = record.winningTile;
    setEndHand(1 - winnerView, record.otherHand);
}

void MJGameLogicData::gameScenePlayingMsg(const MSG_GS_PLAY& record) {
    // The snapshot replaces whatever was known of the hand, so a player who comes back in the
    // middle of one starts from a clean model. The gold per fan is the one configuration value it
    // changes.
    initGameStartData();
    handState = HandState::Playing;
    config_.fanGold = record.fanGold;
    bankerView = view(record.banker);
    turnSeconds = record.turnSeconds;
    wallCount = record.wallCount;
    for (int chair = 0; chair < kSeats; ++chair) {
        const SeatSnapshot& seat = record.seats[chair];
        int v = view(chair);
        doubleMultiplier[v] = std::max(1, seat.multiplier);
        tingFlag[v] = seat.ting ? 1 : 0;
        handCount[v] = std::min<std::uint8_t>(seat.handCount, kMaxHandTiles);
        setHandCardData(v, seat.hand);
        sortHandCardData(v);
        flowerCount[v] = std::min<std::uint8_t>(seat.flowerCount, kMaxFlowers);
        flowers[v] = seat.flowers;
        discardCount[v] = std::min<std::uint8_t>(seat.discardCount, kMaxDiscards);
        discards[v] = seat.discards;
        meldCount[v] = std::min<std::uint8_t>(seat.meldCount, kMaxMelds);
        melds[v] = seat.melds;
        taskDone[v] = seat.taskDone ? 1 : 0;
    }
    // Can be decided only after the loop, when my ting flag is known. The opponent's tiles were
    // sorted before the mode was set, so in open mode they are counted again here.
    displayMode = tingFlag[0] ? OpponentDisplay::Open : OpponentDisplay::CountOnly;
    if (displayMode == OpponentDisplay::Open) handCount[1] = MJTiles::sortHandCard(hands[1]);
    currentView = view(record.currentChair);
    offeredMask = record.mask;
    mustDiscard = record.mustDiscard;
    lastView = view(record.lastDiscardChair);
    currentTile = record.currentTile;
    // Follows the choice of display mode, because addHandCardData uses it to decide whether the
    // opponent's tile is stored or only counted.
    if (record.justDrew) addHandCardData(currentView, currentTile);
    gangOptions = record.gangs;
    // Fills in the gang on the current tile when the mask offers one to me but the list came
    // empty. A list that was sent is left as it is.
    if (currentView == 0 && (offeredMask & Op::kGang) && gangOptions.count == 0) offerOneGang(currentTile);
    tingTable = record.tingTable;
    winningTiles = record.winningTiles;
    previewFans = record.previewFans;
    previewGold = record.previewGold;
    propCounters = record.propCounters;
    morePropCounters = record.morePropCounters;
}

void MJGameLogicData::gamePlayDJTouShi(const MSG_S_DJ_TouShi& record) {
    // The record carries the hand the user sees: only when I used the prop is it the opponent's.
    if (view(record.chair) != 0) return;
    // Set before the sort, which in x-ray mode writes opponentVisibleCount and leaves handCount
    // alone. If 10 of 13 tiles are seen, the visible count is 10 and the hand still counts 13.
    displayMode = OpponentDisplay::XRay;
    setHandCardData(1, std::span(record.tiles).first(std::min<std::size_t>(record.count, kMaxHandTiles)));
    sortHandCardData(1);
}

} // namespace hall::mahjong
