// The people of the practice world besides the practice player: who they are (name, gender, face, city, signature,
// VIP level), what they own (gold, gems, prop cards), their record, and the table a few of them sit at. Every
// answer that shows another player shows that player's entry here, so a friend, an opponent at the table and a
// name in a ranking are one person with one purse, and the gold a hand moves is theirs.
//
// A face is one of the three built-in head pictures of the player's gender, and the picture server hands out the
// portrait of that same face (portraitOf), so a head picture and its gender mark never disagree.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace practice {

// Genders as every record numbers them.
inline constexpr int kMale = 0;
inline constexpr int kFemale = 1;

// The prop cards by their lobby keys, in this order; the two-player table's x-ray is "ts", its block (the egg) "zd"
// and its swap "hp".
inline constexpr std::size_t kPropKinds = 5;
inline constexpr std::array<const char*, kPropKinds> kPropKeys{"ts", "sp", "qt", "zd", "hp"};
using Props = std::array<int, kPropKinds>;
enum PropKind : std::size_t { kXRayCards = 0, kBlockCards = 3, kSwapCards = 4 };

// What a profile shows of the games played.
struct GameRecord {
    int games = 0;
    int wins = 0;
    int maxFans = 0;
    int cleared = 0; // opponents played out of their gold
};

struct Person {
    std::int32_t id = 0;
    std::string nickname;
    int gender = kMale;
    int faceId = 0; // the built-in head picture of the gender, 0 to 2
    std::int64_t gold = 0;
    std::int32_t gems = 0;
    Props props{};
    int vip = 0;
    std::string sign;
    std::string city;
    GameRecord record;
    std::int32_t seatedAt = 0; // the game id of the two-player level whose table the player sits at; 0: none
};

// The picture server's portraits alternate a boy's and a girl's face ("avatar_0.jpg" a boy, "avatar_1.jpg" a
// girl, ...): the portrait of a face of a gender. A face out of range counts as the first.
int portraitOf(int gender, int faceId);

class Roster {
public:
    // The practice world's people.
    static Roster practice();

    Person* find(std::int32_t id);
    const Person* find(std::int32_t id) const;
    const std::vector<Person>& people() const { return people_; }
    // Adds a person, or replaces the one of the same id.
    void put(Person person);

private:
    std::vector<Person> people_;
};

// Who stands in which list, by id: the first friends, the recommended players, the two-player tables' opponents in
// the order a change of table seats them, the top list with the day's winnings, the all-time list with the money
// paid in, and the players of the ticket exchange's feed with what they exchanged.
const std::vector<std::int32_t>& startingFriendIds();
const std::vector<std::int32_t>& recommendedIds();
const std::vector<std::int32_t>& opponentIds();
struct Ranked {
    std::int32_t id;
    std::int64_t amount;
};
const std::vector<Ranked>& topListOfTheDay();
const std::vector<Ranked>& allTimeList();
struct Exchanged {
    std::int32_t id;
    const char* goods;
};
const std::vector<Exchanged>& exchangeFeed();

} // namespace practice
