// The practice wheel game server (bets/TableServer.h). The wheel table logs in with a 65-byte 2001 whose first word
// is the game kind 5 and whose second is the room (501). One room: the area room (bets/AreaRoom.h) with the wheel of
// wheel/WheelTable.h.
//
// The login: my game info (2003), the room configuration (2006), the limits (2007), the ring with the chips and the
// multipliers (2008), the quick-buy offers (2009), the chip sets (2010), the seated players (2200), the finish (2005),
// then the round as it stands: the wait (2111), the betting (2102 with the seats' bets 2103 and the totals 2112) or
// the reveal (2110). A round: 2111, 2102, the bets (2121 for the seated players and mine, 2112 for the others), 2110
// with a win slot of the ring, then my gems and gold (2150). Refusals (2004): 100 when the session text is not one
// the login server gave the practice player, 111 for another room, 106 when my gold is below 5,000. The chat
// drawer's: the room's players (2201) and online count (2705), my red packet (2900) handed out to the room (2901, and
// my gold 2150) or refused (2902), and voice messages (2412), mine relayed to the room and answered with a regular's
// clip.
//
// The scenario's choices:
//   wheel_login=N     the login is refused with the code N (2004)
//   wheel=none        nobody banks: each round only says so (2100)
//   wheel=me          no regular queues: my application makes me the next banker
//   wheel=me-now      I am the banker from my first round
//   wheel_rounds=N    rounds a player banks before the next in the queue (5 by default)
//   wheel_slots=LIST  the first rounds' win slots, joined by "+": a slot number 0 to 27, or the first slot of a kind:
//                     w1 to w4, f1 to f4 (character and wind tiles), green, gold, takeall, payall
//   wheel_gold=N      my gold when I first come in (below 1,000 the table offers the shop at a bet)
//   wheel_banker_gold=N the least gold to apply to be banker (2,000,000 by default)
//   wheel_times=W+B+R the wait, betting and reveal phases' seconds (5+15+25 by default)
//   wheel_pause=S     seconds from the room's opening to its first round (2 by default)
//   wheel_red_packet=N, wheel_red_packet_gold=N, wheel_speaker=N, wheel_voice_speaker=on, wheel_voice_play=off,
//   computer_red_packet=S   red packets and the configuration's chat bytes (bets/RoomTalk.h)
//   computer_chat=..., chat_delay=S, chat_after_deal=S, chat_gap=S   the regulars' talk: they answer my voice
//                     message with a clip, and send one of their own each round (talk/TableTalk.h)
//   speaker=S         the lobby's loudspeaker broadcasts after each sitting down (Loudspeaker.cpp)
//   game=silent       answers the table login, then nothing at all (no heartbeat, no round)
//   game_clock=N      the tables' clock runs N times as fast
#include "PracticeServers.h"
#include "content/World.h"
#include "content/bets/AreaScenario.h"
#include "content/wheel/WheelTable.h"

#include <memory>

namespace practice {

namespace {

using practice::wheel::WheelRoom;
using Msg = hall::wheel::Msg;

std::unique_ptr<WheelRoom> makeRoom(World& world, hall::mahjong::ManualScheduler& clock, std::uint32_t seed) {
    const bets::ScenarioReader scenario(world);
    wheel::WheelRules rules = wheel::wheelRules();
    bets::AreaOptions options;
    bets::readAreaScenario(scenario, "wheel", rules, options);
    return std::make_unique<WheelRoom>(world, clock, seed, wheel::WheelTable{}, std::move(rules), options,
                                       wheel::slotsNamed(scenario.get("wheel_slots")));
}

// The ids a wheel session sends after its login.
constexpr std::uint32_t kTableRequests[] = {Msg::kHeart,      Msg::kLeave,     Msg::kXZ,       Msg::kXZGold,
                                            Msg::kApplySZ,    Msg::kSZPlayers, Msg::kHistory,  Msg::kRoomPlayers,
                                            Msg::kRoomOnline, Msg::kFHB,       Msg::kQuickBuy, Msg::kVoiceText};

} // namespace

void installWheelGame(PracticeServers& servers, World& world) {
    const bets::TableSpec spec{.tag = "wheel",
                               .loginLength = hall::wheel::BenzRequests::kLoginLength,
                               .loginKind = hall::wheel::kLoginKind,
                               .roomId = wheel::kWheelRoomId,
                               .entryGold = wheel::kWheelEntryGold,
                               .loginFailed = Msg::kLoginFailed,
                               .leave = Msg::kLeave};
    auto server = std::make_shared<bets::TableServer<WheelRoom>>(
        world, seedOf(servers.settings().at("game_key") + "/wheel"), spec, makeRoom);
    bets::installTable(servers.game(), server, Msg::kLogin, kTableRequests);
}

} // namespace practice
