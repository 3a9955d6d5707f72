// The offline service's message path and the progress of a hand up to the start of play: the login of the two
// seats, the deal, the flowers, the first turn, and every draw.
#include "mahjong/offline/MJGameOfflineService.h"

#include <algorithm>

#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/Requests.h"
#include "mahjong/protocol/TableRecords.h"

namespace hall::mahjong {

namespace {

// Progress delays, in seconds.
constexpr double kLoginDelay = 1.0;
constexpr double kDealDelay = 1.0;
constexpr double kFlowersDelay = 5.0;
constexpr double kStartDelay = 1.0;
constexpr double kRequestDelay = 0.1;

// Where the fields of a game request stand.
constexpr std::size_t kField = RequestBody::kGameFields;
constexpr std::size_t kSwapCountAt = 67;
constexpr std::size_t kMaxRequest = 256;

// The swap request: up to fourteen tiles from the fields' start, their count at 67.
constexpr std::uint32_t kSwapRequest = 3000;
// The count byte at 67 is the last one, so the request is exactly 68 bytes long.
constexpr std::size_t kSwapLength = 68;

// Where the deal takes each chair's thirteen tiles from: chair 0 the last thirteen of the wall, chair 1 the
// thirteen before them; the banker's fourteenth comes next.
constexpr std::size_t kDealt = 13;
// Both ends are included: indexes 18 to 25 give the eight flowers one count each.
constexpr std::size_t kFirstFlower = 18; // count-form index of the first flower
constexpr std::size_t kLastFlower = 25;

std::string tilesLeft(std::uint8_t left) { return std::to_string(left) + " tiles left"; }

} // namespace

MJGameOfflineService::MJGameOfflineService(OfflineOutput& output, OfflineScheduler& scheduler, RandomSource& random,
                                           OfflineUser user, OfflineConfig config)
    : output_(output), random_(random), user_(std::move(user)), config_(std::move(config)), progressTimer_(scheduler),
      requestTimer_(scheduler) {
    initUserBase();
}

// Puts ids, gold, gems and streaks back to their starting values, then lets the login follow after
// a second. The rest of the flow hangs on the progress timer: login waits for a ready, and the
// ready starts deal, flowers and start of play.
void MJGameOfflineService::init() {
    initUserBase();
    SetGameTimer(Step::Login, kLoginDelay);
}

void MJGameOfflineService::initUserBase() {
    userId_ = {user_.id, config_.computerId};
    gems_ = {0, 0};
    // Without a starting amount of its own the computer gets the same gold as the local player.
    gold_ = {config_.startGold, config_.computerStartGold.value_or(config_.startGold)};
    winStreak_ = {0, 0};
}

void MJGameOfflineService::initGameStartData() {
    hand_ = OfflineHand{};
    lastGameEnd_.clear();
}

// Counts the tiles of the hand wherever they lie, as a check that none is lost or doubled. Just
// after the deal the wall holds kWallSize - 27 and the two hands 13 + 14, which adds up to
// kWallSize again.
int MJGameOfflineService::tileCensus() const {
    int total = hand_.wallLeft;
    for (const OfflineSeat& s : hand_.seats) {
        total += MJTiles::GetCardCount(s.hand) + s.flowerCount;
        for (std::size_t i = 0; i < s.meldCount; ++i) {
            std::array<std::uint8_t, 4> tiles{};
            total += MJTiles::GetWeaveCard(s.melds[i].kind, s.melds[i].centre, tiles);
        }
        // A discard that was taken is already counted in the meld it went into.
        for (std::size_t i = 0; i < s.discardCount; ++i) total += s.discards[i].taken ? 0 : 1;
    }
    return total;
}

// ---- the message path ----

void MJGameOfflineService::DelayReceiveMessage(int chair, std::uint32_t requestId, net::ByteSpan request) {
    pending_ = PendingRequest{};
    if (request.size() > kMaxRequest) return requestTimer_.stop();
    // The bytes are copied because the span is only a view and the request is handled 0.1 s later.
    pending_ = {chair, requestId, net::Bytes(request.begin(), request.end())};
    requestTimer_.start(kRequestDelay, [this] { handlePendingRequest(); });
}

void MJGameOfflineService::handlePendingRequest() {
    // Moved out and reset before handling, so that a request arriving during the handling finds
    // the slot free and is not wiped afterwards. The local copy also keeps the bytes alive for the
    // spans passed on.
    PendingRequest request = std::move(pending_);
    pending_ = PendingRequest{};
    OnGameMessage(request.chair, request.id, request.bytes);
}

// Sorts a request by its id and passes the fields to the matching action. An unknown id, a wrong
// chair or a body its reader does not accept is dropped without an answer; whether the action is
// allowed at this moment is left to the handlers.
void MJGameOfflineService::OnGameMessage(int chair, std::uint32_t requestId, net::ByteSpan request) {
    if (!validChair(chair)) return;
    const net::ByteReader in(request);
    switch (requestId) {
    case kSwapRequest:
        // This request is cut up by hand instead of through a reader, so the exact length is
        // checked before the byte at 67 is touched.
        if (request.size() == kSwapLength)
            OnUserSwapCard(chair, request.subspan(kField, kSwapCountAt - kField), request[kSwapCountAt]);
        return;
    case GameRequestId::kOperate:
        if (auto r = OperateRequest::read(in)) OnUserOperate(chair, static_cast<std::uint8_t>(r->operation), r->tile);
        return;
    case GameRequestId::kOutCard:
        if (auto r = DiscardRequest::read(in)) OnUserOutCard(chair, r->tile);
        return;
    case GameRequestId::kTing:
        // Declaring ting names the tile to discard, so it has the same layout as a discard.
        if (auto r = DiscardRequest::read(in)) OnUserTingCard(chair, r->tile);
        return;
    case GameRequestId::kDouble:
        return OnUserDouble(chair);
    case GameRequestId::kAddCSNum:
        return OnUserBoBing(chair);
    case Msg::kReady:
        return OnUserZhunBei(chair);
    default:
        return;
    }
}

void MJGameOfflineService::SendData(int chair, const net::Bytes& record) {
    constexpr std::size_t kShortest = 8;
    // Records shorter than eight bytes are dropped silently, as are those for a chair that does
    // not exist.
    if (!validChair(chair) || record.size() < kShortest) return;
    output_.gameRecord(chair, record);
}

void MJGameOfflineService::log(const std::string& line) { output_.log(line); }

// ---- the progress timer ----

void MJGameOfflineService::SetGameTimer(Step step, double seconds) {
    step_ = step;
    progressTimer_.start(seconds, [this, step] { nextProgress(step); });
}

void MJGameOfflineService::nextProgress(Step step) {
    // Cleared before the step runs, because most steps set the next one themselves and a later
    // reset would erase it.
    step_ = Step::None;
    switch (step) {
    case Step::Login:
        return offlineLogin();
    case Step::Deal:
        return SendHandCard();
    case Step::Flowers:
        return SendBuHua();
    case Step::Start:
        return GameStart();
    case Step::None:
        return;
    }
}

// ---- login and ready ----

void MJGameOfflineService::offlineLogin() {
    // The login goes out in a fixed order: the login result, the local player on chair 0, the
    // computer on chair 1, the gold of both, the free table, and last the end of the login. The
    // computer enters as Ready while the local player is only Seated, and so must still send a
    // ready.
    output_.loginSuccess(LoginSuccess{.userId = user_.id,
                                      .nickname = user_.nickname,
                                      .female = user_.female,
                                      .gems = user_.gems,
                                      .gold = config_.startGold}
                             .write());
    output_.userEnterDesk(MSG_GC_UserBaseInfo{.userId = user_.id,
                                              .nickname = user_.seatNickname,
                                              .female = user_.female,
                                              .faceId = user_.faceId,
                                              .chair = 0,
                                              .status = USER_STATUS::Seated}
                              .write());
    output_.userEnterDesk(MSG_GC_UserBaseInfo{.userId = config_.computerId,
                                              .nickname = config_.computerNickname,
                                              .female = true,
                                              .faceId = 0,
                                              .chair = 1,
                                              .status = USER_STATUS::Ready}
                              .write());
    changeUserGold();
    output_.sceneFree(MSG_GS_FREE{.fanGold = config_.fanGold}.write());
    output_.loginFinished();
}

void MJGameOfflineService::OnUserZhunBei(int chair) {
    // Only the local player gets ready; the computer always is. A ready while a hand runs, or while a step of the
    // next one is already pending, changes nothing.
    if (chair != 0 || hand_.status != OfflineHand::Free || progressTimer_.pending()) return;
    SetGameTimer(Step::Deal, kDealDelay);
}

// ---- the deal ----

void MJGameOfflineService::SendHandCard() {
    // Everything of the previous hand goes here, so the status, dice and wall must be set after
    // it.
    initGameStartData();
    hand_.status = OfflineHand::Dealing;
    if (preset_) {
        hand_.dice[0] = preset_->dice[0];
        hand_.dice[1] = preset_->dice[1];
        hand_.wall = preset_->wall;
        // A preset serves one deal; the next one is random again unless another is given.
        preset_.reset();
    } else {
        hand_.dice[0] = static_cast<std::uint8_t>(random_.below(6) + 1);
        hand_.dice[1] = static_cast<std::uint8_t>(random_.below(6) + 1);
        MJCard::RandCardData(random_, hand_.wall);
    }
    // The dice choose the banker: an even sum gives chair 0, an odd one chair 1. Dice 3 and 4 make
    // 7, so chair 1 is banker.
    hand_.banker = (hand_.dice[0] + hand_.dice[1]) % 2;
    // wallLeft is both the count of tiles left and the index just past the next one, so each draw
    // takes wall[--wallLeft] and the wall shrinks from its end towards index 0.
    hand_.wallLeft = kWallSize;

    std::array<HandTiles, kSeats> lists{};
    for (int chair = 0; chair < kSeats; ++chair) {
        for (std::size_t i = 0; i < kDealt; ++i) lists[chair][i] = hand_.wall[--hand_.wallLeft];
        // Only the first thirteen places of the list are filled yet; the span keeps the empty
        // fourteenth out of the count form.
        MJCard::SwitchToCardIndex(std::span(lists[chair].data(), kDealt), seat(chair).hand);
    }
    const std::uint8_t extra = hand_.wall[--hand_.wallLeft];
    ++seat(hand_.banker).hand[MJCard::SwitchToCardIndex(extra)];
    lists[hand_.banker][kDealt] = extra;
    // The banker's fourteenth tile counts as a draw: the flower step and the start of play read it
    // back from currentTile.
    hand_.lastDrawn = hand_.currentTile = extra;
    hand_.current = hand_.provider = hand_.banker;

    for (int chair = 0; chair < kSeats; ++chair) {
        // Each chair gets a record with its own tiles only; the dice, the banker and the wall
        // count are the same for both.
        MSG_S_SendHandCard deal{.dice = {hand_.dice[0], hand_.dice[1]},
                                .wallCount = hand_.wallLeft,
                                .hand = lists[chair],
                                .banker = hand_.banker,
                                .swapPhase = config_.swapPhase,
                                .swapCount = config_.swapCount};
        SendData(chair, deal.write());
    }
    // With a swap phase no step is set here: the flowers wait until both chairs have swapped.
    if (!config_.swapPhase) SetGameTimer(Step::Flowers, kFlowersDelay);
    log("deal: banker " + std::to_string(hand_.banker) + ", " + tilesLeft(hand_.wallLeft));
}

// Accepts a wall only if it holds exactly the tiles of the full set, in whatever order, and both
// dice lie in 1 to 6. Sorting copies of both makes that a plain comparison. A refused wall leaves
// an earlier preset in place.
bool MJGameOfflineService::presetNextDeal(const std::array<std::uint8_t, kWallSize>& wall, std::uint8_t die1,
                                          std::uint8_t die2) {
    auto sorted = wall;
    auto set = MJCard::m_byCardDataArray;
    std::sort(sorted.begin(), sorted.end());
    std::sort(set.begin(), set.end());
    const auto isDie = [](std::uint8_t d) { return d >= 1 && d <= 6; };
    if (sorted != set || !isDie(die1) || !isDie(die2)) return false;
    preset_ = PresetDeal{wall, {die1, die2}};
    return true;
}

void MJGameOfflineService::OnUserSwapCard(int chair, net::ByteSpan tiles, std::uint8_t count) {
    // One swap per chair and hand, and only between the deal and the start of play.
    if (hand_.status != OfflineHand::Dealing || !config_.swapPhase || seat(chair).swapped) return;
    OfflineSeat& s = seat(chair);
    // The smallest of the three limits wins: with a count byte of 5 and a configured limit of 3,
    // only the first three tiles are looked at.
    const std::size_t n = std::min<std::size_t>({count, config_.swapCount, tiles.size()});
    for (std::size_t i = 0; i < n && hand_.wallLeft > 0; ++i) {
        const std::uint8_t given = tiles[i];
        // A tile that the hand does not hold is passed over, though it still uses up one of the n
        // places.
        if (!MJCard::RemoveCard(s.hand, given)) continue;
        // The given tile takes the place of the one received at a random spot of the wall, so
        // neither the hand size nor wallLeft changes. A later swap may bring the same tile back.
        std::uint8_t& slot = hand_.wall[random_.below(hand_.wallLeft)];
        ++s.hand[MJCard::SwitchToCardIndex(slot)];
        slot = given;
    }
    s.swapped = true;
    // The second chair to swap starts the flowers, whichever it is; a swap of no tiles counts as
    // well.
    if (seat(0).swapped && seat(1).swapped) SetGameTimer(Step::Flowers, kFlowersDelay);
}

// ---- flowers ----

std::uint8_t MJGameOfflineService::finalReplacement(const FlowerList& list, std::uint8_t flower) {
    const std::size_t n = std::min<std::size_t>(list.count, kMaxFlowers);
    std::uint8_t tile = flower;
    for (std::size_t i = 0; i < n && MJCard::IsHuaCard(tile); ++i)
        if (list.laidOut[i] == tile) tile = list.replacements[i];
    return tile;
}

MJGameOfflineService::Flowers MJGameOfflineService::GetUserBuHuaList(int chair, FlowerList& list) {
    OfflineSeat& s = seat(chair);
    list = FlowerList{};
    Flowers result = Flowers::None;
    // A replacement that is itself a flower is dealt with in the inner loop and never enters the
    // hand. So if the flower at index 20 brings the one at 18, that one is still laid out although
    // the outer loop has passed 18.
    for (std::size_t index = kFirstFlower; index <= kLastFlower; ++index) {
        if (s.hand[index] == 0) continue;
        --s.hand[index];
        std::uint8_t flower = MJCard::SwitchToCardData(static_cast<std::uint8_t>(index));
        for (;;) {
            // Laid out first, so that the flower stays on the table when the wall has nothing to replace it with.
            if (s.flowerCount < kMaxFlowers) s.flowers[s.flowerCount++] = flower;
            const std::uint8_t at = list.count;
            if (at < kMaxFlowers) list.laidOut[at] = flower;
            // The count goes on even when the arrays are full, which is why those who read the
            // list limit it to kMaxFlowers first.
            ++list.count;
            result = Flowers::Replaced;
            if (hand_.wallLeft == 0) {
                log("flowers of chair " + std::to_string(chair) + ": the wall ran out");
                // No chair provided a winning tile, and the hand ends here, so callers must stop
                // at Flowers::Ended and send or schedule nothing more.
                hand_.provider = -1;
                OnGameEnd(-1, 1);
                return Flowers::Ended;
            }
            const std::uint8_t replacement = hand_.wall[--hand_.wallLeft];
            if (at < kMaxFlowers) list.replacements[at] = replacement;
            if (!MJCard::IsHuaCard(replacement)) {
                ++s.hand[MJCard::SwitchToCardIndex(replacement)];
                break;
            }
            flower = replacement;
        }
    }
    if (result == Flowers::Replaced)
        log("flowers of chair " + std::to_string(chair) + ": " + std::to_string(list.count) + ", " +
            tilesLeft(hand_.wallLeft));
    return result;
}

void MJGameOfflineService::SendBuHua() {
    // Chair 0 replaces its flowers first, so its replacements come off the wall before those of
    // chair 1.
    for (int chair = 0; chair < kSeats; ++chair) {
        FlowerList list;
        const Flowers replaced = GetUserBuHuaList(chair, list);
        if (replaced == Flowers::Ended) return; // the hand ended as drawn: nothing more follows
        if (replaced == Flowers::None) continue;
        // A banker whose fourteenth tile was a flower plays on with the tile that finally replaced it.
        if (chair == hand_.banker && MJCard::IsHuaCard(hand_.currentTile))
            hand_.currentTile = hand_.lastDrawn = finalReplacement(list, hand_.currentTile);
        const OfflineSeat& s = seat(chair);
        for (int to = 0; to < kSeats; ++to) {
            MSG_S_UserBuHua record{.chair = chair};
            // The record carries two things: all flowers the seat has on the table, and the list
            // of those laid out in this round.
            record.flowers.flowers = s.flowers;
            record.flowers.flowerCount = s.flowerCount;
            record.flowers.count = std::min<std::uint8_t>(list.count, kMaxFlowers);
            record.flowers.laidOut = list.laidOut;
            // The replacements are hand tiles: only the replacing chair sees them.
            if (to == chair) record.flowers.replacements = list.replacements;
            SendData(to, record.write());
        }
    }
    SetGameTimer(Step::Start, kStartDelay);
}

// ---- start of play and draws ----

void MJGameOfflineService::GameStart() {
    hand_.status = OfflineHand::Playing;
    hand_.drawStatus = 1;
    const int banker = hand_.banker;
    // The estimate must come before the records are built, since the offer and the turn time are
    // read from the seat's mask.
    EstimateUserAction(banker, hand_.currentTile, Estimate::OwnDraw);
    OfflineSeat& s = seat(banker);
    MSG_S_GameStart own{.chair = banker};
    own.offer = {s.mask, s.gangs, s.tingTable};
    own.turnSeconds = offerSeconds(s.mask, config_.ownTurnSeconds);
    if (s.mask & Op::kZiMo) TempClearing(banker, Op::kZiMo, hand_.currentTile, own.previewFans, own.previewGold);
    // The other chair learns whose turn it is and how long it lasts, but not what the banker may
    // do.
    const MSG_S_GameStart others{.chair = banker, .turnSeconds = own.turnSeconds};
    for (int to = 0; to < kSeats; ++to) SendData(to, (to == banker ? own : others).write());
}

void MJGameOfflineService::SendUserCard(int chair) {
    if (!validChair(chair)) return;
    if (hand_.wallLeft == 0) {
        hand_.provider = -1;
        return OnGameEnd(-1, 1);
    }
    OfflineSeat& s = seat(chair);
    std::uint8_t tile = hand_.wall[--hand_.wallLeft];
    ++s.hand[MJCard::SwitchToCardIndex(tile)];
    FlowerList list;
    const Flowers replaced = GetUserBuHuaList(chair, list);
    if (replaced == Flowers::Ended) return; // the hand ended as drawn: no draw record follows
    if (replaced == Flowers::Replaced) {
        // Only the drawn tile can have been a flower here, the earlier ones having been replaced
        // before play, so the last replacement is the tile finally drawn.
        tile = list.replacements[std::min<std::size_t>(list.count, kMaxFlowers) - 1];
        // After a flower the tile in hand no longer comes straight from the gang, so the mark is
        // taken back before the estimate reads the seat.
        s.gangReplacement = false;
    }
    hand_.lastDrawn = hand_.currentTile = tile;
    hand_.current = hand_.provider = chair;
    hand_.drawStatus = 2;
    EstimateUserAction(chair, tile, Estimate::OwnDraw);

    MSG_S_SendCard shown{.chair = chair};
    shown.flowers.flowers = s.flowers;
    shown.flowers.flowerCount = s.flowerCount;
    shown.flowers.count = std::min<std::uint8_t>(list.count, kMaxFlowers);
    shown.flowers.laidOut = list.laidOut;
    shown.turnSeconds = offerSeconds(s.mask, config_.ownTurnSeconds);
    // Copied before the private fields are filled in, so that the tile, the replacements and the
    // offer stay out of the record for the other chair.
    MSG_S_SendCard own = shown;
    own.tile = tile;
    own.flowers.replacements = list.replacements;
    own.offer = {s.mask, s.gangs, s.tingTable};
    if (s.mask & Op::kZiMo) TempClearing(chair, Op::kZiMo, tile, own.previewFans, own.previewGold);
    // A chair that declared ting sees the other's hand open, the drawn tile with it.
    if (seat(other(chair)).ting) shown.tile = tile;
    for (int to = 0; to < kSeats; ++to) SendData(to, (to == chair ? own : shown).write());
}

// ---- gold ----

void MJGameOfflineService::UserTempWriteScore(int chair, std::int64_t change) {
    if (!validChair(chair)) return;
    gold_[chair] += change;
    // Gold that falls below the limit, even below zero, is set to topUpTo rather than raised by
    // it. With a limit of 100 and a top-up to 1000, a seat at 150 that loses 80 has 1000
    // afterwards, not 70. This holds for both chairs.
    if (gold_[chair] < config_.topUpBelow) gold_[chair] = config_.topUpTo;
    output_.seatChanged(chair, gold_[chair], gems_[chair], winStreak_[chair]);
}

void MJGameOfflineService::changeUserGold() {
    for (int chair = 0; chair < kSeats; ++chair)
        output_.seatChanged(chair, gold_[chair], gems_[chair], winStreak_[chair]);
}

void MJGameOfflineService::OnUserBoBing(int chair) {
    SendData(chair, MSG_S_UserBoBingResult{}.write());
    lastGameEnd_.clear();
}

} // namespace hall::mahjong
