// The 59 scoring patterns: one test each, the order they run in, what makes each decline and what each clears.
// A split always has four melds: the winner's stored melds first, then those found in the hand (public 0); a chi's
// tiles are ascending, so its first tile is its lowest, and a peng's or gang's first tile is its centre.
#include "mahjong/rules/FanPatterns.h"

#include <algorithm>

namespace hall::mahjong {

namespace {

// The tests loop to this bound without asking how many places are filled, so a split must have all
// four melds in place before it is tested.
constexpr int kMelds = 4;

bool isChi(const tagAnalyseItem& s, int m) { return Op::isChi(s.kinds[m]); }
// A peng or a gang.
bool isSet(const tagAnalyseItem& s, int m) { return s.kinds[m] == Op::kPeng || s.kinds[m] == Op::kGang; }
// For a chi this is also the rank its run starts at, 1 to 7, because a character's code equals its
// rank.
std::uint8_t first(const tagAnalyseItem& s, int m) { return s.tiles[m][0]; }
bool isCharacterIn(std::uint8_t code, int low, int high) {
    return Tile::isCharacter(code) && code >= low && code <= high;
}
bool isTerminalOrHonour(std::uint8_t code) { return Tile::isTerminal(code) || Tile::isHonour(code); }

template <class Pred>
int countMelds(Pred pred) {
    int n = 0;
    for (int m = 0; m < kMelds; ++m) n += pred(m) ? 1 : 0;
    return n;
}
int chiCount(const tagAnalyseItem& s) {
    return countMelds([&](int m) { return isChi(s, m); });
}
// `tile` can be given as a plain rank: 7 asks for chis of 7, 8 and 9.
int chisStartingAt(const tagAnalyseItem& s, int tile) {
    return countMelds([&](int m) { return isChi(s, m) && first(s, m) == tile; });
}
// A chi found in the hand: only those hold the winning tile, exposed chis were made before it came.
int foundChisWith(const tagAnalyseItem& s, int position, std::uint8_t tile) {
    return countMelds([&](int m) { return isChi(s, m) && s.publics[m] == 0 && s.tiles[m][position] == tile; });
}
int setsWhere(const tagAnalyseItem& s, bool (*centreTest)(std::uint8_t)) {
    return countMelds([&](int m) { return isSet(s, m) && centreTest(s.centres[m]); });
}
// Every chi's three tiles, every other meld's first tile and the pair pass the test.
template <class Pred>
bool everyTile(const tagAnalyseItem& s, Pred pred) {
    for (int m = 0; m < kMelds; ++m) {
        // A chi has three different tiles, so each is tested, while a peng or gang repeats one
        // tile and its first speaks for the rest.
        const int checked = isChi(s, m) ? 3 : 1;
        for (int k = 0; k < checked; ++k)
            if (!pred(s.tiles[m][k])) return false;
    }
    return pred(s.pair);
}
// The chis' first tiles hold every one of `tiles`.
bool chiStarts(const tagAnalyseItem& s, std::initializer_list<int> tiles) {
    // One chi answers for one start only, so a list of distinct starts needs at least as many chis
    // as it has entries: {1, 4, 7} takes three of the four melds.
    return std::all_of(tiles.begin(), tiles.end(), [&](int t) { return chisStartingAt(s, t) > 0; });
}
// Concealed pengs (and gangs, when asked): a peng of the winning tile won on a discard was completed by the other
// chair's tile, so it is not concealed.
int concealedSets(const FanInput& in, bool withGangs) {
    const tagAnalyseItem& s = in.split;
    return countMelds([&](int m) {
        const bool kind = s.kinds[m] == Op::kPeng || (withGangs && s.kinds[m] == Op::kGang);
        // With 555 found in the hand and a win on a discarded 5, the meld is left out. The same
        // 555 counts when the 5 was drawn, because the win kind is then not kChiHu.
        const bool completedByDiscard = in.context.winKind == Op::kChiHu && s.centres[m] == in.context.winTile;
        return kind && s.publics[m] == 0 && !completedByDiscard;
    });
}
// A negative `isPublic` counts gangs of both sorts, 0 the concealed ones and 1 the public ones.
int gangs(const tagAnalyseItem& s, int isPublic) {
    return countMelds([&](int m) { return s.kinds[m] == Op::kGang && (isPublic < 0 || s.publics[m] == isPublic); });
}
bool selfDrawn(const FanInput& in) { return in.context.winKind == Op::kZiMo; }

// How many of the winning tile both chairs have shown: in melds and in discards nobody took. A claimed tile's
// discard is marked taken, so a meld counts every tile of the kind it holds: one in a chi, three in a peng, four in
// a gang.
int shownOfWinningTile(const FanContext& c) {
    const std::uint8_t w = c.winTile;
    int shown = 0;
    for (int chair = 0; chair < 2; ++chair) {
        for (const tagWeaveItem& meld : c.melds[chair]) {
            // A chi is searched tile by tile because the winning tile may be any of its three. It
            // adds at most one, since its tiles differ.
            if (Op::isChi(meld.kind))
                shown += std::count(meld.tiles.begin(), meld.tiles.begin() + 3, w) > 0 ? 1 : 0;
            else if (meld.centre != w)
                continue;
            else if (meld.kind == Op::kPeng)
                shown += 3;
            else if (meld.kind == Op::kGang)
                shown += 4;
        }
        for (const DiscardCard& discard : c.discards[chair]) shown += discard.tile == w && !discard.taken ? 1 : 0;
    }
    return shown;
}
// There are four copies of a tile. On a self-draw the winner has just drawn the fourth, so three
// shown copies are enough. On a discard the winning tile is itself among the shown ones, so the
// count has to reach four.
bool lastOfItsKind(const FanContext& c) { return shownOfWinningTile(c) == (c.winKind == Op::kZiMo ? 3 : 4); }

// ---- the tests on a split, by index ------------------------------------------------------------------------------

bool IsDaSiXi(const FanInput& in) { return chiCount(in.split) == 0 && setsWhere(in.split, Tile::isWind) == 4; }
bool IsDaSanYuan(const FanInput& in) { return setsWhere(in.split, Tile::isDragon) == 3; }
// Reads the hand's counts instead of the split. The minimum is three 1s, one each of 2 to 8 and
// three 9s, 13 tiles in all, which leaves one spare character of any rank. An exposed meld takes
// its tiles out of the hand, so too few remain and the test fails.
bool IsJiuLianBaoDeng(const FanInput& in) {
    const CardCounts& h = in.context.hand;
    for (int i = kCharacterKinds; i < kPlayableKinds; ++i)
        if (h[i] != 0) return false;
    for (int i = 1; i < 8; ++i)
        if (h[i] == 0) return false;
    return h[0] >= 3 && h[8] >= 3;
}
bool IsSiGang(const FanInput& in) { return gangs(in.split, -1) == 4; }
bool IsXiaoSiXi(const FanInput& in) { return setsWhere(in.split, Tile::isWind) == 3 && Tile::isWind(in.split.pair); }
bool IsXiaoSanYuan(const FanInput& in) {
    return setsWhere(in.split, Tile::isDragon) == 2 && Tile::isDragon(in.split.pair);
}
bool IsZiYiSe(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    return chiCount(s) == 0 && countMelds([&](int m) { return Tile::isHonour(s.centres[m]); }) == kMelds &&
           Tile::isHonour(s.pair);
}
// If the fourth set is a peng completed by a discard, the count is 3, so this fails and IsSanAnKe
// holds instead.
bool IsSiAnKe(const FanInput& in) { return concealedSets(in, true) == 4; }
// Two chis from 1 and two from 7 fill all four places, so the hand is exactly 123 123 789 789 55.
bool IsYiSeShuangLonghui(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    return s.pair == 0x05 && countMelds([&](int m) { return isSet(s, m); }) == 0 && chisStartingAt(s, 1) == 2 &&
           chisStartingAt(s, 7) == 2;
}
bool IsTianHu(const FanInput& in) { return in.context.heavenlyWin; }
bool IsYiSeSiTongShun(const FanInput& in) {
    // Once all four melds are known to be chis, the first one's start can stand for the whole
    // split, and the other three must share it.
    return chiCount(in.split) == kMelds && chisStartingAt(in.split, first(in.split, 0)) == kMelds;
}
bool IsYiSeSiJieGao(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    std::array<int, kMelds> centres{};
    for (int m = 0; m < kMelds; ++m) {
        if (!isSet(s, m) || !Tile::isCharacter(s.centres[m])) return false;
        centres[m] = s.centres[m];
    }
    // Stored melds come before found ones, so the centres arrive in no rank order. Sorting lets
    // neighbours be compared: 5, 3, 2, 4 becomes 2, 3, 4, 5 and passes.
    std::sort(centres.begin(), centres.end());
    for (int m = 1; m < kMelds; ++m)
        if (centres[m] != centres[m - 1] + 1) return false;
    return true;
}
bool IsDiHu(const FanInput& in) { return in.context.earthlyWin; }
bool IsYiSeSiBuGao(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    if (chiCount(s) != kMelds) return false;
    // The last chi starts at i + 3 and no chi starts above 7, so i stops at 4, which gives starts
    // 4, 5, 6, 7. With steps of two, only 1, 3, 5, 7 fits that limit.
    for (int i = 1; i <= 4; ++i)
        if (chiStarts(s, {i, i + 1, i + 2, i + 3})) return true;
    return chiStarts(s, {1, 3, 5, 7});
}
bool IsSanGang(const FanInput& in) { return gangs(in.split, -1) == 3; }
// Mixed terminals and honours: every meld and the pair are 1, 9 or an honour, and both terminals and honours occur
// (all honours is its own pattern).
bool IsHunYaoJiu(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    // Chis are refused first, so from here on a meld's centre stands for all its tiles.
    if (chiCount(s) != 0) return false;
    bool terminal = Tile::isTerminal(s.pair), honour = Tile::isHonour(s.pair);
    if (!isTerminalOrHonour(s.pair)) return false;
    for (int m = 0; m < kMelds; ++m) {
        if (!isTerminalOrHonour(s.centres[m])) return false;
        terminal |= Tile::isTerminal(s.centres[m]);
        honour |= Tile::isHonour(s.centres[m]);
    }
    return terminal && honour;
}
bool IsRenHu(const FanInput& in) { return in.context.humanWin; }
bool IsQingYiSe(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    return countMelds([&](int m) { return Tile::isCharacter(s.centres[m]); }) == kMelds && Tile::isCharacter(s.pair);
}
bool IsYiSeSanTongShun(const FanInput& in) {
    // Each chi is tried as the start, because the odd meld may be in any place. The count must be
    // exactly three, so four equal chis are left to IsYiSeSiTongShun.
    for (int m = 0; m < kMelds; ++m)
        if (isChi(in.split, m) && chisStartingAt(in.split, first(in.split, m)) == 3) return true;
    return false;
}
// Three pengs or gangs of characters of consecutive ranks.
bool IsYiSeSanJieGao(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    // Indexed directly by rank, with place 0 unused. Ten places let the last check, from rank 7,
    // read 8 and 9 inside the array.
    std::array<bool, 10> held{};
    for (int m = 0; m < kMelds; ++m)
        if (isSet(s, m) && Tile::isCharacter(s.centres[m])) held[s.centres[m]] = true;
    for (int rank = 1; rank <= 7; ++rank)
        if (held[rank] && held[rank + 1] && held[rank + 2]) return true;
    return false;
}
bool IsTianTing(const FanInput& in) { return in.context.heavenlyTing; }
bool IsQingLong(const FanInput& in) { return chiStarts(in.split, {1, 4, 7}); }
bool IsYiSeSanBuGao(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    if (chiCount(s) < 3) return false;
    // The highest start again limits both loops: steps of one end at 5, 6, 7 and steps of two at
    // 3, 5, 7. The four melds may include one that is not part of the run.
    for (int i = 1; i <= 5; ++i)
        if (chiStarts(s, {i, i + 1, i + 2})) return true;
    for (int i = 1; i <= 3; ++i)
        if (chiStarts(s, {i, i + 2, i + 4})) return true;
    return false;
}
bool IsSanAnKe(const FanInput& in) { return concealedSets(in, true) == 3; }
// A chi must lie wholly inside the range, so 567 fails on its 5 although two of its tiles fit.
bool IsDaYuWu(const FanInput& in) {
    return everyTile(in.split, [](std::uint8_t t) { return isCharacterIn(t, 6, 9); });
}
bool IsXiaoYuWu(const FanInput& in) {
    return everyTile(in.split, [](std::uint8_t t) { return isCharacterIn(t, 1, 4); });
}
bool IsSanFengKe(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    return countMelds([&](int m) { return s.kinds[m] == Op::kPeng && Tile::isWind(s.centres[m]); }) == 3;
}
// This and the next test both need an empty wall and differ in the win kind, so at most one of
// them holds for a hand.
bool IsMiaoShouHuiChun(const FanInput& in) { return in.context.wallLeft == 0 && selfDrawn(in); }
bool IsHaiDiLaoYue(const FanInput& in) { return in.context.wallLeft == 0 && in.context.winKind == Op::kChiHu; }
bool IsGangShangKaiHua(const FanInput& in) { return selfDrawn(in) && in.context.gangReplacement; }
bool IsPengPengHu(const FanInput& in) { return chiCount(in.split) == 0; }
bool IsHunYiSe(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    // The pair decides what is still missing. A character pair needs an honour set beside it, and
    // an honour pair needs a chi or a character set. Either way both sorts of tile are present:
    // 123 456 789 plus a wind peng and 55 passes through the first branch.
    if (Tile::isCharacter(s.pair))
        return countMelds([&](int m) { return isSet(s, m) && Tile::isHonour(s.centres[m]); }) > 0;
    if (Tile::isHonour(s.pair))
        return countMelds([&](int m) { return isChi(s, m) || Tile::isCharacter(s.centres[m]); }) > 0;
    return false;
}
bool IsQuanQiuRen(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    // The winning discard must complete the pair, and all four melds must be public, so a single
    // concealed gang is enough to fail the test.
    return !selfDrawn(in) && s.pair == in.context.winTile &&
           countMelds([&](int m) { return s.publics[m] == 1; }) == kMelds;
}
bool IsShuangAnGang(const FanInput& in) { return gangs(in.split, 0) == 2; }
bool IsShuangJianKe(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    return countMelds([&](int m) { return isSet(s, m) && Tile::isDragon(first(s, m)); }) == 2;
}
bool IsQuanDaiYao(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    for (int m = 0; m < kMelds; ++m) {
        // A chi holds a 1 or a 9 only as 123 or 789, hence the starts 1 and 7.
        const bool ok = isChi(s, m) ? (first(s, m) == 1 || first(s, m) == 7) : isTerminalOrHonour(first(s, m));
        if (!ok) return false;
    }
    return isTerminalOrHonour(s.pair);
}
bool IsBuQiuRen(const FanInput& in) {
    // `winner` indexes the two chairs' melds below, so a value other than 0 or 1 is refused before
    // it is used.
    if (!selfDrawn(in) || in.context.winner < 0 || in.context.winner > 1) return false;
    for (const tagWeaveItem& meld : in.context.melds[in.context.winner])
        if (Op::isChi(meld.kind) || meld.kind == Op::kPeng || (meld.kind == Op::kGang && meld.isPublic)) return false;
    return true;
}
bool IsShuangMingGang(const FanInput& in) { return gangs(in.split, 1) == 2; }
bool IsHuJueZhang(const FanInput& in) { return lastOfItsKind(in.context); }
bool IsJianKe(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    return countMelds([&](int m) { return s.kinds[m] == Op::kPeng && Tile::isDragon(first(s, m)); }) > 0;
}
bool IsMenQianQing(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    // Concealed gangs and melds found in the hand are not public, so they do not spoil the
    // pattern. The win has to come from a discard; self-drawn hands are tested by IsBuQiuRen.
    return countMelds([&](int m) { return s.publics[m] == 1; }) == 0 && in.context.winKind == Op::kChiHu;
}
bool IsPingHu(const FanInput& in) { return chiCount(in.split) == kMelds && Tile::isCharacter(in.split.pair); }
// Counts how often each tile is used outside gangs: 555 with 567 uses the 5 four times, and so
// does a pair of 5s beside two chis that each hold a 5. Gangs are skipped, since otherwise any
// gang would give four by itself.
bool IsSiGuiYi(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    CardCounts used{};
    for (int m = 0; m < kMelds; ++m) {
        if (s.kinds[m] == Op::kGang) continue;
        for (int k = 0; k < 3; ++k) ++used[MJTiles::SwitchToCardIndex(s.tiles[m][k]) % kCountFormSize];
    }
    used[MJTiles::SwitchToCardIndex(s.pair) % kCountFormSize] += 2;
    return std::any_of(used.begin(), used.begin() + kPlayableKinds, [](std::uint8_t n) { return n >= 4; });
}
// Unlike IsSanAnKe this leaves gangs out. Two concealed pengs and a concealed gang make both tests
// hold, and flag 36, set earlier, then makes this pattern decline.
bool IsShuangAnKe(const FanInput& in) { return concealedSets(in, false) == 2; }
bool IsAnGang(const FanInput& in) { return gangs(in.split, 0) > 0; }
bool IsDuanYaoJiu(const FanInput& in) {
    // The range also refuses honours, because isCharacterIn accepts characters only.
    return everyTile(in.split, [](std::uint8_t t) { return isCharacterIn(t, 2, 8); });
}
bool IsZiMo(const FanInput& in) { return selfDrawn(in); }
// A single wait on the pair: the winning tile is the pair, and discarding it would not leave a hand that waits on
// more than one tile.
bool IsDanDiaoJiang(const FanInput& in) {
    if (in.split.pair != in.context.winTile) return false;
    // Looks up what the hand waited on before the winning tile came. A win on 1 with 234 and 11
    // leaves 1234 once a 1 is discarded; that waits on 1 and 4, so its count is 2 and the pattern
    // fails. If the table has no entry for the winning tile, the wait is taken as single.
    for (std::size_t i = 0; i < in.ting.count; ++i)
        if (in.ting.discards[i] == in.context.winTile && in.ting.entries[i].count > 1) return false;
    return true;
}
// The winning tile must be the middle of a found chi and an end of none. A win on 5 with 456
// holds, but if 567 is found as well, the 5 could have completed that end, so the test fails.
bool IsKanZhang(const FanInput& in) {
    const std::uint8_t w = in.context.winTile;
    return foundChisWith(in.split, 1, w) > 0 && foundChisWith(in.split, 0, w) == 0 &&
           foundChisWith(in.split, 2, w) == 0;
}
// Only two edge waits exist: a 3 that completes 123 and a 7 that completes 789. They fail when 345
// or 567 is also found, since the tile then fits an open side too.
bool IsBianZhang(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    const auto foundChiAt = [&](std::uint8_t start) { return foundChisWith(s, 0, start) > 0; };
    if (in.context.winTile == 3) return foundChiAt(1) && !foundChiAt(3);
    if (in.context.winTile == 7) return foundChiAt(7) && !foundChiAt(5);
    return false;
}
bool IsMingGang(const FanInput& in) { return gangs(in.split, 1) > 0; }
bool IsYaoJiuKe(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    // A centre above 8 is either the 9 or an honour, whose codes begin at 0x11.
    return countMelds([&](int m) { return isSet(s, m) && (s.centres[m] == 1 || s.centres[m] > 8); }) > 0;
}
bool IsLaoShaoFu(const FanInput& in) { return chiStarts(in.split, {1, 7}); }
// Two chis three ranks apart, whichever comes first in the split.
bool IsLianLiu(const FanInput& in) {
    const tagAnalyseItem& s = in.split;
    for (int a = 0; a < kMelds; ++a)
        for (int b = 0; b < kMelds; ++b)
            if (a != b && isChi(s, a) && isChi(s, b) && first(s, b) == first(s, a) + 3) return true;
    return false;
}
bool IsYiBanGao(const FanInput& in) {
    // Two or more equal chis pass, so three equal ones hold here as well. Flag 40 is set before
    // this pattern runs and makes it decline in that case.
    for (int m = 0; m < kMelds; ++m)
        if (isChi(in.split, m) && chisStartingAt(in.split, first(in.split, m)) >= 2) return true;
    return false;
}

// ---- the tables -------------------------------------------------------------------------------------------------

template <std::size_t N>
using Flags = std::array<std::uint8_t, N>;
// The rules keep spans, which point at their lists without owning them, so each list is a named
// constant that outlives the tables. This empty one serves the patterns that never decline.
constexpr Flags<0> kNone{};
// The number in a list's name is the pattern that uses it, and its values are the indexes of the
// flags that stop that pattern. Here 2 declines once 23, 57 or 58 is set.
constexpr Flags<3> kDeclines2{23, 57, 58};
constexpr Flags<3> kDeclines5{57, 44, 19};
constexpr Flags<5> kDeclines6{54, 49, 51, 56, 45};
constexpr Flags<2> kDeclines7{53, 34};
constexpr Flags<1> kDeclines8{34};
constexpr Flags<3> kDeclines9{53, 47, 40};
constexpr Flags<3> kDeclines10{55, 50, 25};
constexpr Flags<5> kDeclines11{56, 58, 38, 52, 18};
constexpr Flags<1> kDeclines12{58};
constexpr Flags<1> kDeclines13{47};
constexpr Flags<3> kDeclines14{52, 36, 24};
constexpr Flags<2> kDeclinesGangs{57, 44}; // 15, 19 and 24
constexpr Flags<2> kDeclines17{51, 45};
constexpr Flags<3> kDeclines18{56, 58, 52};
constexpr Flags<5> kDeclines21{54, 51, 52, 48, 45};
constexpr Flags<2> kDeclines25{55, 50};
constexpr Flags<2> kDeclines32{54, 49};
constexpr Flags<1> kDeclines35{43};
constexpr Flags<1> kDeclines36{52};
constexpr Flags<3> kDeclines39{56, 58, 53};
constexpr Flags<3> kDeclines40{47, 48, 41};
constexpr Flags<3> kDeclines41{47, 48, 40};
constexpr Flags<1> kDeclines44{57};
constexpr Flags<1> kDeclines45{51};

// The order is part of the rules: a decline list can only react to flags set by entries above its
// own. Moving 14 above 36, for example, would let both be set for one hand, until the clearing
// rules run.
constexpr PatternRule kSplitRules[] = {
    {54, IsDaSiXi, kNone},
    {55, IsDaSanYuan, kNone},
    {56, IsJiuLianBaoDeng, kNone},
    {57, IsSiGang, kNone},
    {49, IsXiaoSiXi, kNone},
    {50, IsXiaoSanYuan, kNone},
    {51, IsZiYiSe, kNone},
    {52, IsSiAnKe, kNone},
    {53, IsYiSeShuangLonghui, kNone},
    {46, IsTianHu, kNone},
    {47, IsYiSeSiTongShun, kNone},
    {48, IsYiSeSiJieGao, kNone},
    {42, IsDiHu, kNone},
    {43, IsYiSeSiBuGao, kNone},
    {44, IsSanGang, kDeclines44},
    {45, IsHunYaoJiu, kDeclines45},
    {37, IsRenHu, kNone},
    {39, IsQingYiSe, kDeclines39},
    {40, IsYiSeSanTongShun, kDeclines40},
    {41, IsYiSeSanJieGao, kDeclines41},
    {33, IsTianTing, kNone},
    {34, IsQingLong, kNone},
    {35, IsYiSeSanBuGao, kDeclines35},
    {36, IsSanAnKe, kDeclines36},
    {30, IsDaYuWu, kNone},
    {31, IsXiaoYuWu, kNone},
    {32, IsSanFengKe, kDeclines32},
    {26, IsMiaoShouHuiChun, kNone},
    {27, IsHaiDiLaoYue, kNone},
    {28, IsGangShangKaiHua, kNone},
    {21, IsPengPengHu, kDeclines21},
    {22, IsHunYiSe, kNone},
    {23, IsQuanQiuRen, kNone},
    {24, IsShuangAnGang, kDeclinesGangs},
    {25, IsShuangJianKe, kDeclines25},
    {17, IsQuanDaiYao, kDeclines17},
    {18, IsBuQiuRen, kDeclines18},
    {19, IsShuangMingGang, kDeclinesGangs},
    {20, IsHuJueZhang, kNone},
    {10, IsJianKe, kDeclines10},
    {11, IsMenQianQing, kDeclines11},
    {12, IsPingHu, kDeclines12},
    {13, IsSiGuiYi, kDeclines13},
    {14, IsShuangAnKe, kDeclines14},
    {15, IsAnGang, kDeclinesGangs},
    {16, IsDuanYaoJiu, kNone},
    {0, IsZiMo, kNone},
    {2, IsDanDiaoJiang, kDeclines2},
    {3, IsKanZhang, kNone},
    {4, IsBianZhang, kNone},
    {5, IsMingGang, kDeclines5},
    {6, IsYaoJiuKe, kDeclines6},
    {7, IsLaoShaoFu, kDeclines7},
    {8, IsLianLiu, kDeclines8},
    {9, IsYiBanGao, kDeclines9},
};

// These names carry the trigger's index, and the values are the flags it removes. Some entries
// repeat a decline list, but others do work of their own: 123 123 789 789 55 passes both 53 and
// 12, and only the clearing by 53 takes 12 away.
constexpr Flags<3> kClears54{32, 21, 6};
constexpr Flags<2> kClears55{10, 25};
constexpr Flags<4> kClears56{39, 18, 11, 6};
constexpr Flags<6> kClears57{44, 24, 19, 5, 15, 2};
constexpr Flags<2> kClears49{32, 6};
constexpr Flags<2> kClears50{25, 10};
constexpr Flags<4> kClears51{21, 45, 17, 6};
constexpr Flags<5> kClears52{11, 21, 36, 14, 18};
constexpr Flags<5> kClears53{12, 38, 39, 9, 7};
constexpr Flags<5> kClears47{41, 9, 13, 40, 38};
constexpr Flags<3> kClears48{40, 41, 21};
constexpr Flags<1> kClears43{35};
constexpr Flags<4> kClears44{19, 24, 5, 15};
constexpr Flags<3> kClears45{21, 6, 17};
constexpr Flags<2> kClears40{41, 9};
constexpr Flags<1> kClears41{40};
constexpr Flags<2> kClears34{8, 7};
constexpr Flags<1> kClears36{14};
// Pattern 0 has no decline list, so a self-draw from the last of the wall sets both 26 and 0. This
// list then leaves 26 alone.
constexpr Flags<1> kClearsZiMo{0}; // 26 and 28
constexpr Flags<1> kClears24{14};
constexpr Flags<1> kClears23{2};
constexpr Flags<1> kClears25{10};
constexpr Flags<2> kClears18{11, 0};
constexpr Flags<1> kClears19{5};

// Applied from first to last, and a rule whose trigger was cleared by an earlier one does nothing.
// A pattern that can remove another trigger should therefore stay ahead of it, as 57 does with 44.
constexpr ClearingRule kClearingRules[] = {
    {54, kClears54}, {55, kClears55}, {56, kClears56}, {57, kClears57},   {49, kClears49},
    {50, kClears50}, {51, kClears51}, {52, kClears52}, {53, kClears53},   {47, kClears47},
    {48, kClears48}, {43, kClears43}, {44, kClears44}, {45, kClears45},   {40, kClears40},
    {41, kClears41}, {34, kClears34}, {36, kClears36}, {26, kClearsZiMo}, {28, kClearsZiMo},
    {24, kClears24}, {23, kClears23}, {25, kClears25}, {18, kClears18},   {19, kClears19},
};

// An empty list gives false, so a rule with kNone always has its test run.
bool anySet(const FanRow& row, std::span<const std::uint8_t> flags) {
    return std::any_of(flags.begin(), flags.end(), [&](std::uint8_t f) { return row[f] != 0; });
}

// ---- seven pairs ------------------------------------------------------------------------------------------------

bool holdsAny(const CardCounts& h, int from, int to) {
    return std::any_of(h.begin() + from, h.begin() + to, [](std::uint8_t n) { return n != 0; });
}
// In a hand of seven pairs, four of a kind are two equal pairs.
bool IsQiDuiSiGuiYi(const CardCounts& h) {
    return std::any_of(h.begin(), h.begin() + kPlayableKinds, [](std::uint8_t n) { return n == 4; });
}
bool IsQiDuiHunYiSe(const CardCounts& h) {
    return holdsAny(h, 0, kCharacterKinds) && holdsAny(h, kCharacterKinds, kPlayableKinds);
}
// Indexes 0 to 4 are the ranks 1 to 5, so only 6 to 9 may remain once honours are ruled out too.
bool IsQiDuiDaYuWu(const CardCounts& h) { return !holdsAny(h, 0, 5) && !holdsAny(h, kCharacterKinds, kPlayableKinds); }
bool IsQiDuiXiaoYuWu(const CardCounts& h) { return !holdsAny(h, 4, kPlayableKinds); }
bool IsQiDuiZiYiSe(const CardCounts& h) { return !holdsAny(h, 0, kCharacterKinds); }
bool IsQiDuiQingYiSe(const CardCounts& h) { return !holdsAny(h, kCharacterKinds, kPlayableKinds); }
// Seven pairs of characters one after another, starting at 1, 2 or 3.
bool IsLianQiDui(const CardCounts& h) {
    if (holdsAny(h, kCharacterKinds, kPlayableKinds)) return false;
    int start = 0;
    while (start < kCharacterKinds && h[start] == 0) ++start;
    // A run of seven must end by rank 9, so it can start no later than index 2, which is ranks 3
    // to 9. A hand with no characters leaves `start` at the end of the range and fails here too.
    if (start > 2) return false;
    for (int i = 0; i < kCharacterKinds; ++i) {
        const bool inRun = i >= start && i < start + 7;
        // Exactly two are required inside the run and none outside, so four of one kind cannot
        // pass.
        if (h[i] != (inRun ? 2 : 0)) return false;
    }
    return true;
}

} // namespace

// The spans refer to constants that last for the whole program, so callers may keep them.
std::span<const PatternRule> MJFanPatterns::splitRules() { return kSplitRules; }
std::span<const ClearingRule> MJFanPatterns::clearingRules() { return kClearingRules; }

FanRow MJFanPatterns::splitRow(const FanInput& input) {
    FanRow row{};
    // The flags are checked first, so a declining pattern's test is not run at all. Tests see only
    // the input, never the row; the influence of earlier patterns comes solely through declinesIf.
    for (const PatternRule& rule : kSplitRules)
        if (!anySet(row, rule.declinesIf) && rule.holds(input)) row[rule.index] = 1;
    // Runs after all the tests, because a trigger may remove flags set later than its own, as 26
    // does with 0.
    for (const ClearingRule& rule : kClearingRules)
        if (row[rule.trigger])
            for (std::uint8_t f : rule.clears) row[f] = 0;
    return row;
}

FanRow MJFanPatterns::heldRow(const FanInput& input) {
    FanRow row{};
    // No flag is read here, so patterns that exclude each other in splitRow can stand together: a
    // self-draw from an empty wall shows both 26 and 0.
    for (const PatternRule& rule : kSplitRules) row[rule.index] = rule.holds(input) ? 1 : 0;
    return row;
}

// Uses neither table: the exclusions are written into the assignments. The hand is not checked for
// being seven pairs, so the caller must have established that; otherwise 38 would be set for any
// hand without the run.
FanRow MJFanPatterns::sevenPairsRow(const FanContext& c) {
    const CardCounts& h = c.hand;
    const bool selfDrawn = c.winKind == Op::kZiMo;
    FanRow row{};
    row[13] = IsQiDuiSiGuiYi(h);
    row[20] = lastOfItsKind(c);
    row[22] = IsQiDuiHunYiSe(h);
    row[26] = c.wallLeft == 0 && selfDrawn;
    row[27] = c.wallLeft == 0 && c.winKind == Op::kChiHu;
    row[30] = IsQiDuiDaYuWu(h);
    row[31] = IsQiDuiXiaoYuWu(h);
    row[33] = c.heavenlyTing;
    row[37] = c.humanWin;
    row[42] = c.earthlyWin;
    row[46] = c.heavenlyWin;
    row[51] = IsQiDuiZiYiSe(h);
    row[58] = IsLianQiDui(h);
    // The run of seven pairs stands in place of 38, 39 and 18, so those stay 0. The plain
    // self-draw flag is then set, unless 26 already covers the draw.
    if (row[58]) {
        row[Fan::kZiMo] = selfDrawn && !row[26];
    } else {
        row[38] = 1;
        row[39] = IsQiDuiQingYiSe(h);
        // Here a self-draw is recorded as 18, and the plain self-draw flag stays 0, so one draw is
        // not counted under both.
        row[18] = selfDrawn;
    }
    return row;
}

} // namespace hall::mahjong
