// The practice banker room's regulars.
#include "content/banker/BankerCrowd.h"

namespace practice::banker {

namespace {

using bets::regular;

// The ids run from 82001 to 82018 without a repeat and stay clear of the practice player's default
// 80001; keep them unique, since regularOf() looks people up by id. Five of them apply to be
// banker: 82001, 82002, 82006, 82011 and 82013, the poorest holding 512,000 gold.
std::vector<Regular> makeRegulars() {
    // id, nickname, gender, face, gold, gems, VIP, city, card tag, boldness, applies to be banker
    return {
        regular(82001, "推筒高手", kMale, 0, 2'680'000, 60, 3, "温州", 2, 3, true),
        regular(82002, "白板一对", kFemale, 1, 1'350'000, 22, 2, "宁波", 1, 2, true),
        regular(82003, "好运来", kMale, 2, 386'000, 8, 1, "合肥", 0, 2, false),
        regular(82004, "小九九", kFemale, 0, 92'000, 3, 0, "南昌", 0, 1, false),
        regular(82005, "一把翻身", kMale, 1, 45'000, 0, 0, "贵阳", 0, 3, false),
        regular(82006, "财神到", kMale, 0, 1'980'000, 36, 4, "泉州", 5, 2, true),
        regular(82007, "月光宝盒", kFemale, 2, 268'000, 12, 1, "无锡", 0, 1, false),
        regular(82008, "十拿九稳", kMale, 2, 156'000, 5, 0, "济南", 0, 2, false),
        regular(82009, "红中姐", kFemale, 1, 720'000, 18, 2, "福州", 3, 2, false),
        regular(82010, "天天向上", kMale, 0, 33'000, 0, 0, "兰州", 0, 1, false),
        regular(82011, "牌桌常客", kMale, 1, 512'000, 9, 1, "太原", 4, 3, true),
        regular(82012, "桃花朵朵", kFemale, 0, 128'000, 6, 0, "桂林", 0, 1, false),
        regular(82013, "稳坐钓鱼台", kMale, 2, 3'100'000, 88, 5, "郑州", 2, 1, true),
        regular(82014, "小橙子", kFemale, 2, 64'000, 2, 0, "珠海", 0, 2, false),
        regular(82015, "八方来财", kMale, 0, 880'000, 20, 2, "汕头", 1, 2, false),
        regular(82016, "听风者", kMale, 1, 210'000, 4, 0, "洛阳", 0, 3, false),
        regular(82017, "小雨点", kFemale, 1, 52'000, 1, 0, "常州", 0, 1, false),
        regular(82018, "老王", kMale, 2, 430'000, 10, 1, "石家庄", 0, 2, false),
    };
}

} // namespace

// Built on the first call and then shared; C++ makes that initialisation safe between threads. The
// list is const and lives until the program ends, so references to its entries stay valid.
const std::vector<Regular>& regulars() {
    static const std::vector<Regular> all = makeRegulars();
    return all;
}

// Searches the same list that addRegulars() puts into the roster, so both agree on who has an id.
const Regular* regularOf(std::int32_t id) { return bets::regularIn(regulars(), id); }

void addRegulars(Roster& roster) { bets::addRegulars(roster, regulars()); }

} // namespace practice::banker
