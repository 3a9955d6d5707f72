// hall-trips: goes from the lobby to a table and back again and again, and checks that every trip gives back what it
// took. The counters read after the first trip are the level; after the last one they must stand there again. The
// offline two-player table needs nothing but the hall; --online takes the quick start to the practice game server;
// --sichuan takes the lobby's Sichuan button and its first level to the practice Sichuan table; --tournament signs up
// in the tournament hall once and comes back into the running match each trip; --banker, --wheel and --dice open the
// lobby's entertainment page once and take that game's button from it each trip, bet on an area or two and leave by
// the back key's confirmation. At the practice tables the computer players talk all through each hand and the
// lobby's loudspeaker broadcasts reach the tickers.
//
//   hall-trips [--trips N] [--online | --sichuan | --tournament | --banker | --wheel | --dice]
//                                                                 (HALL_TRIPS=N overrides --trips; 10 by default)
//
// Prints the counters at a few trips on the way and exits 0 when the last reading equals the first.
#include "memory/HallSession.h"
#include "memory/LiveCounters.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using hall::memory::LiveCounters;

constexpr int kDefaultTrips = 10;
constexpr const char* kTripsVariable = "HALL_TRIPS";

// Logging in and the lobby's first pictures, as every journey starts.
constexpr const char* kArrival = "wait 60\nexpect lob_room_1_btn_1.png\nwait 2\n";
// One trip: into the table by a lobby button, some seconds of play, the back button and its confirmation, and some
// seconds in the lobby again so that what the table left behind has had its time to go.
constexpr const char* kTripOut = "expect game_bt_back_1.png\nwait 6\npress game_bt_back_1.png\nexpect sz_an_wz_2.png\n"
                                 "press sz_an_wz_2.png\nexpect lob_room_1_btn_1.png\nwait 3\n";
constexpr const char* kOfflineButton = "lob_dj_btn_1.png";
constexpr const char* kQuickStartButton = "lob_ksks_btn_1.png";
// The Sichuan levels open once from the lobby's Sichuan button; leaving the table comes back to them. A trip enters
// the first level, stays some seconds once the table has set itself up (its back key does nothing before), leaves by
// the back key's confirmation and waits in the levels again. The confirmation is touched where its button stands and
// asked for again until the levels show, since the swap's countdown running out takes an open dialog away.
constexpr const char* kSichuanArrival = "press lob_room_7_btn_1.png\nexpect lob_room_chu.png\nwait 1\n";
constexpr const char* kSichuanButton = "lob_room_chu.png";
constexpr const char* kSichuanTripOut =
    "expect four_game_bg.png\nwait 6\nrepeat 60 until lob_room_xlch_name.png\nback\n"
    "wait 0.5\ntap 496 160\nwait 1\nend\nwait 3\n";
// The tournament hall opens from the lobby; its sign-up seats me at a match table, which I leave at once by its back
// button. Each trip after comes back into that running match by the hall's offer and leaves it again.
constexpr const char* kTournamentArrival =
    "press lob_room_2_btn_1.png\nexpect match_bm_bt_1.png\nrepeat 100 until match_bg.png\npress match_bm_bt_1.png\n"
    "wait 0.5\nend\nexpect game_time_bg.png\nwait 3\npress game_bt_back_1.png\nexpect sz_an_wz_2.png\n"
    "press sz_an_wz_2.png\nexpect lob_room_2_btn_1.png\nwait 3\n";
constexpr const char* kTournamentButton = "lob_room_2_btn_1.png";
constexpr const char* kTournamentTripOut =
    "expect sz_an_wz_2.png\npress sz_an_wz_2.png\nexpect game_bt_back_1.png\nwait 6\npress game_bt_back_1.png\n"
    "expect sz_an_wz_2.png\npress sz_an_wz_2.png\nexpect lob_room_2_btn_1.png\nwait 3\n";
// The betting games open from the lobby's entertainment page, which each trip comes back to. The banker's button
// first shows the hall's reward for entering, whose claim takes me in; after that it enters at once. A trip waits
// for its table, bets by tapping an area or two (a tap outside the betting phase places nothing), and leaves by the
// back key's confirmation (its question names the bets when the round holds mine, so the trip waits for its
// confirm button), asked for again until it shows since the table may be opening a dialog of its own.
constexpr const char* kBettingArrival = "press lob_room_5_btn_1.png\nexpect lob_room_ttz.png\nwait 1\n";
constexpr const char* kBankerReward =
    "press lob_room_ttz.png\nexpect lob_enter_reward_enter.png\npress lob_enter_reward_enter.png\n";
constexpr const char* kLeaveBettingTable =
    "repeat 60 until sz_bt_7.png\nback\nwait 1\nend\npress sz_bt_7.png\nexpect lob_room_ttz.png\nwait 3\n";
// What each betting table shows once it stands, and the places of two of its areas.
constexpr const char* kBankerStay = "expect ttz_bt_sz.png\nwait 3\ntap 232 180\nwait 0.3\ntap 568 180\nwait 3\n";
constexpr const char* kWheelStay = "expect sgj_bc.jpg\nwait 3\ntap 265 333\nwait 0.3\ntap 516 252\nwait 3\n";
constexpr const char* kDiceStay = "expect yb_bj_zsdt.png\nwait 3\ntap 225 290\nwait 0.3\ntap 600 290\nwait 3\n";
// The computer players' talk, a line a table second, and the loudspeaker's broadcasts at each sitting down.
constexpr const char* kTalk = " computer_chat=on chat_after_deal=1 chat_gap=1 chat_delay=1 speaker=0";
// The stepped hall runs far ahead of the wall clock: the practice game server's clock runs faster to keep up.
constexpr const char* kOnlineScenario = "game_clock=20 turn_grace=600";
// The match must still be running at the last trip: my turn waits for me all along.
constexpr const char* kTournamentScenario = "turn_grace=100000 pairing=2";
// The betting rooms spend most of a round taking bets, so that a trip's taps mostly land in it; my gold in each room
// is more than two hundred trips of lost bets can take below the room's floor.
constexpr const char* kBankerScenario = "banker_pause=1 banker_gold=100000000";
constexpr const char* kWheelScenario = "wheel_times=1+20+5 wheel_pause=1 wheel_gold=100000000";
constexpr const char* kDiceScenario = "dice_times=1+20+5 dice_pause=1 dice_gold=100000000";

// A table the trips go to: the option that picks it, its name in the output, what is done once after logging in, the
// lobby button that each trip takes, the trip from there back to where it started, and the practice scenario.
struct Route {
    const char* option;
    const char* name;
    std::string arrival;
    std::string button;
    std::string tripOut;
    std::string scenario;
};

const std::vector<Route>& routes() {
    static const std::vector<Route> all{
        {"", "offline", "", kOfflineButton, kTripOut, ""},
        {"--online", "online", "", kQuickStartButton, kTripOut, std::string(kOnlineScenario) + kTalk},
        {"--sichuan", "Sichuan", kSichuanArrival, kSichuanButton, kSichuanTripOut,
         std::string(kOnlineScenario) + kTalk},
        {"--tournament", "tournament", kTournamentArrival, kTournamentButton, kTournamentTripOut,
         std::string(kTournamentScenario) + kTalk},
        {"--banker", "banker", std::string(kBettingArrival) + kBankerReward + kBankerStay + kLeaveBettingTable,
         "lob_room_ttz.png", std::string(kBankerStay) + kLeaveBettingTable, std::string(kBankerScenario) + kTalk},
        {"--wheel", "wheel", kBettingArrival, "lob_room_xrdb.png", std::string(kWheelStay) + kLeaveBettingTable,
         std::string(kWheelScenario) + kTalk},
        {"--dice", "dice", kBettingArrival, "lob_room_bzw.png", std::string(kDiceStay) + kLeaveBettingTable,
         std::string(kDiceScenario) + kTalk},
    };
    return all;
}

// The picture client's workers each keep a wake-up socket pair and one connection for the next request; so do the
// voice kit's two, which send and fetch the tables' voice clips at the same server.
constexpr std::int64_t kPictureWorkers = 4;
constexpr std::int64_t kVoiceWorkers = 2;
constexpr std::int64_t kPictureClientBound = (kPictureWorkers + kVoiceWorkers) * 3;

hall::memory::SocketRoles socketRoles(const std::map<std::string, std::string>& config) {
    hall::memory::SocketRoles roles;
    for (const char* key : {"lobby_port", "login_port", "resource_port"})
        if (auto found = config.find(key); found != config.end()) roles.serverPorts.insert(std::stoi(found->second));
    if (auto found = config.find("resource_port"); found != config.end()) roles.picturePort = std::stoi(found->second);
    return roles;
}

struct Options {
    int trips = kDefaultTrips;
    const Route* route = &routes().front();
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto route = std::find_if(routes().begin() + 1, routes().end(),
                                        [&arg](const Route& candidate) { return arg == candidate.option; });
        if (route != routes().end()) {
            options.route = &*route;
        } else if (arg == "--trips" && i + 1 < argc) {
            options.trips = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    if (const char* variable = std::getenv(kTripsVariable)) options.trips = std::atoi(variable);
    return options.trips >= 1;
}

// The trips after which the counters are printed: the first, a few on the way, the last.
std::vector<int> checkpoints(int trips) {
    std::vector<int> marks;
    for (int mark : {1, 2, 5, 10, 20, 50, 100, 200})
        if (mark < trips) marks.push_back(mark);
    marks.push_back(trips);
    return marks;
}

std::string tripsText(int count, const Route& route) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "press " + route.button + "\n" + route.tripOut;
    return text;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: hall-trips [--trips N] [--online | --sichuan | --tournament | --banker | --wheel | --dice]"
                     "   (or %s=N, N >= 1)\n",
                     kTripsVariable);
        return 2;
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("hall-trips-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);

    std::vector<hall::memory::Stage> stages;
    std::vector<LiveCounters> readings;
    std::map<int, std::string> firstDescriptors;
    std::map<int, std::string> lastDescriptors;
    hall::memory::SocketRoles roles;
    int done = 0;
    stages.push_back({hall::memory::scriptFrom(kArrival + options.route->arrival, "arrival"), {}});
    for (int mark : checkpoints(options.trips)) {
        const int count = mark - done;
        stages.push_back(
            {hall::memory::scriptFrom(tripsText(count, *options.route), "trips up to " + std::to_string(mark)),
             [&, mark] {
                 readings.push_back(LiveCounters::read(roles));
                 (readings.size() == 1 ? firstDescriptors : lastDescriptors) = hall::memory::hallDescriptors(roles);
                 std::printf("after %d trip%s: %s\n", mark, mark == 1 ? "" : "s",
                             hall::memory::describe(readings.back()).c_str());
                 std::fflush(stdout);
             }});
        done = mark;
    }
    hall::memory::SessionOptions session;
    session.dataDir = data.string();
    session.scenario = options.route->scenario;
    session.drawEvery = 8; // the trips read counters, not pixels
    const std::string failure =
        hall::memory::playStages(session, std::move(stages),
                                 [&roles](const hall::memory::SessionInfo& info) { roles = socketRoles(info.config); });
    std::filesystem::remove_all(data);
    if (!failure.empty()) {
        std::fprintf(stderr, "hall-trips: %s\n", failure.c_str());
        return 1;
    }
    const auto changes = hall::memory::changedCounters(readings.front(), readings.back());
    for (const auto& change : changes)
        std::fprintf(stderr, "hall-trips: %s went from %lld after the first trip to %lld after trip %d\n",
                     change.name.c_str(), static_cast<long long>(change.before), static_cast<long long>(change.after),
                     options.trips);
    for (const auto& [number, target] : lastDescriptors)
        if (!firstDescriptors.contains(number) && readings.size() > 1)
            std::fprintf(stderr, "hall-trips: descriptor %d (%s) opened after the first trip is still open\n", number,
                         target.c_str());
    const bool cacheBounded = readings.back().pictureClientSockets <= kPictureClientBound;
    if (!cacheBounded)
        std::fprintf(
            stderr,
            "hall-trips: the picture and voice clients hold %lld sockets, more than their %lld workers can keep\n",
            static_cast<long long>(readings.back().pictureClientSockets),
            static_cast<long long>(kPictureWorkers) + static_cast<long long>(kVoiceWorkers));
    const bool passed = changes.empty() && cacheBounded;
    std::printf("%d trips to the %s table: %s\n", options.trips, options.route->name,
                passed ? "every counter back at its level" : "counters changed");
    return passed ? 0 : 1;
}
