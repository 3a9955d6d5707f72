// The practice world's people and the lists they stand in.
#include "content/Roster.h"

#include <algorithm>

namespace practice {

namespace {

// Valid face ids run from 0 to kFaces - 1, which with two genders makes portraits 0 to 5.
constexpr int kFaces = 3;

// Each row fills Person by position, so a member added or moved in Person or GameRecord shifts the
// values here. A row that stops early leaves seatedAt at 0; only 80002 sits at a table, that of
// level 40. Ids must stay unique, since a lookup stops at the first match.
std::vector<Person> startingPeople() {
    // id, nickname, gender, face, gold, gems, props, VIP, signature, city, record, the level whose table they sit at
    return {
        // friends
        {80002, "牌友小青", kFemale, 0, 2350000, 88, {3, 0, 1, 2, 0}, 2, "今天手气不错", "杭州", {312, 151, 48, 9}, 40},
        {80003, "老李头", kMale, 1, 99999, 5, {0, 0, 0, 1, 0}, 0, "和牌看缘分", "成都", {1024, 430, 32, 2}},
        {80004, "阿芳", kFemale, 2, 1268000, 30, {5, 0, 0, 3, 1}, 1, "清一色爱好者", "广州", {586, 275, 64, 12}},
        {80005, "东风不败", kMale, 0, 5150000, 120, {8, 0, 2, 6, 2}, 1, "", "北京", {2210, 1190, 88, 40}},
        // recommended players
        {81001, "张三丰", kMale, 2, 88000, 10, {1, 0, 0, 1, 0}, 0, "以和为贵", "武汉", {140, 66, 24, 1}},
        {81002, "小桃红", kFemale, 1, 12000, 0, {}, 0, "", "苏州", {38, 15, 16, 0}},
        {81003, "杠上开花", kMale, 1, 21400000, 260, {12, 0, 4, 9, 3}, 4, "", "长沙", {3980, 2103, 128, 77}},
        {81004, "海底捞月", kFemale, 0, 3380000, 45, {4, 0, 1, 4, 1}, 0, "", "重庆", {1377, 702, 64, 21}},
        {81005, "双龙会", kMale, 0, 43000, 2, {0, 0, 0, 0, 1}, 0, "", "南京", {95, 40, 24, 1}},
        {81006, "七对子", kFemale, 2, 720000, 16, {2, 0, 0, 2, 0}, 0, "", "西安", {460, 231, 48, 8}},
        // the two-player tables' opponents
        {86605, "雀友小翠", kFemale, 0, 52000, 14, {2, 0, 0, 3, 0}, 3, "碰碰胡走起", "扬州", {64, 30, 32, 2}},
        {86602, "雀友阿福", kMale, 1, 186000, 40, {5, 0, 1, 2, 1}, 6, "牌品第一", "佛山", {221, 118, 48, 6}},
        {86603, "雀友小满", kFemale, 2, 19400, 3, {1, 0, 0, 0, 0}, 0, "", "绍兴", {52, 21, 16, 0}},
        // the top players
        {90001,
         "清一色大师",
         kMale,
         1,
         38600000,
         980,
         {30, 0, 6, 20, 8},
         6,
         "只做清一色",
         "上海",
         {8420, 4795, 256, 310}},
        {90003, "九莲宝灯", kMale, 2, 9800000, 150, {10, 0, 2, 8, 2}, 3, "", "天津", {2860, 1490, 128, 64}},
        {90004, "小青梅", kFemale, 1, 7200000, 96, {6, 0, 2, 6, 2}, 2, "", "厦门", {2240, 1178, 88, 50}},
        {90007, "碰碰胡", kMale, 0, 2010000, 20, {3, 0, 0, 2, 0}, 0, "", "青岛", {1102, 560, 48, 18}},
        {90008, "一条龙", kMale, 2, 1640000, 12, {2, 0, 0, 2, 1}, 0, "", "大连", {930, 470, 64, 15}},
        {90009, "自摸达人", kFemale, 0, 980000, 8, {1, 0, 0, 1, 0}, 0, "", "昆明", {760, 384, 32, 9}},
    };
}

// The person of that id in a list of people (const or not), or null.
template <class People>
auto* personIn(People& people, std::int32_t id) {
    const auto found = std::find_if(people.begin(), people.end(), [id](const Person& p) { return p.id == id; });
    // The pointer leads into the list itself, and it is const when the list is, which lets one
    // template serve both forms of find.
    return found == people.end() ? nullptr : &*found;
}

} // namespace

// Even numbers are male and odd ones female: face 2 of a woman gives 2 * 2 + 1 = 5, while face 7
// of a man falls back to face 0 and gives 0.
int portraitOf(int gender, int faceId) {
    const int face = faceId >= 0 && faceId < kFaces ? faceId : 0;
    return 2 * face + (gender == kFemale ? 1 : 0);
}

// Each call builds its own list, so gold changed in one roster does not show in another.
Roster Roster::practice() {
    Roster roster;
    roster.people_ = startingPeople();
    return roster;
}

// The pointer stays good only until a put adds someone, as growing the vector may move every
// Person.
Person* Roster::find(std::int32_t id) { return personIn(people_, id); }
const Person* Roster::find(std::int32_t id) const { return personIn(people_, id); }

// A known id is overwritten whole, gold and record included, but keeps its place in the list; a
// new id goes to the end.
void Roster::put(Person person) {
    if (Person* known = find(person.id))
        *known = std::move(person);
    else
        people_.push_back(std::move(person));
}

// Built on the first call and kept until the program ends, so the reference can be held. Every id
// here and in the lists below has a row in startingPeople.
const std::vector<std::int32_t>& startingFriendIds() {
    static const std::vector<std::int32_t> ids{80002, 80003, 80004, 80005};
    return ids;
}

const std::vector<std::int32_t>& recommendedIds() {
    static const std::vector<std::int32_t> ids{81001, 81002, 81003, 81004, 81005, 81006};
    return ids;
}

// The order carries meaning, so these ids must not be sorted.
const std::vector<std::int32_t>& opponentIds() {
    static const std::vector<std::int32_t> ids{86605, 86602, 86603};
    return ids;
}

// Rows stand from the highest amount down, and nothing here sorts them, so a new row must go in at
// its rank.
const std::vector<Ranked>& topListOfTheDay() {
    static const std::vector<Ranked> rows{
        {90001, 2860000}, {81003, 1730000}, {90003, 964000}, {90004, 712000}, {80005, 488000},
        {81004, 301000},  {90007, 187000},  {90008, 126000}, {90009, 84000},  {81006, 51000},
    };
    return rows;
}

// The same six players lead the day's list, in the same order.
const std::vector<Ranked>& allTimeList() {
    static const std::vector<Ranked> rows{{90001, 6480}, {81003, 3280}, {90003, 1980},
                                          {90004, 980},  {80005, 648},  {81004, 300}};
    return rows;
}

const std::vector<Exchanged>& exchangeFeed() {
    static const std::vector<Exchanged> rows{
        {90001, "10元话费"}, {90004, "30元话费"}, {81003, "10元话费"}, {90003, "50元话费"},
        {80005, "10元话费"}, {81004, "10元话费"}, {90007, "30元话费"},
    };
    return rows;
}

} // namespace practice
