// The practice dice game server (bets/TableServer.h). The dice table logs in with a 65-byte 3001 whose first word is
// the game kind 7 and whose second is the room (701). One room: the area room (bets/AreaRoom.h) with the dice of
// dice/DiceTable.h. The dice table's ids overlap the two-player table's (3003 to 3010, 3502): the table login tags the
// session, and only a tagged session's messages reach this room.
//
// The login: my game info (3003), the room configuration (3006), the limits with the banker cover divisor (3007), the
// chips and the multipliers (3008), the quick-buy offers (3009), the chip sets (3010), the seated players (3200), the
// finish (3005), then the round as it stands: the wait (3111), the betting (3102 with the seats' bets 3103 and the
// totals 3112) or the reveal (3110). A round: 3111, 3102, the bets (3121 for the seated players and mine, 3112 for the
// others), 3110 with three dice, then my gems and gold (3150). Refusals (3004) as the wheel's. The chat drawer's: the
// room's players (3201) and online count (3705), my red packet (3900) handed out to the room (3901, and my gold 3150)
// or refused (3902), and voice messages (3412), mine relayed to the room and answered with a regular's clip.
//
// The scenario's choices:
//   dice_login=N      the login is refused with the code N (3004)
//   dice=none         nobody banks: each round only says so (3100)
//   dice=me           no regular queues: my application makes me the next banker
//   dice=me-now       I am the banker from my first round
//   dice_rounds=N     rounds a player banks before the next in the queue (5 by default)
//   dice_rolls=LIST   the first rounds' rolls, three digits each, joined by "+" ("123+666")
//   dice_gold=N       my gold when I first come in (below 1,000 the table offers the shop at a bet)
//   dice_banker_gold=N the least gold to apply to be banker (2,000,000 by default)
//   dice_times=W+B+R  the wait, betting and reveal phases' seconds (5+20+18 by default)
//   dice_pause=S      seconds from the room's opening to its first round (2 by default)
//   dice_red_packet=N, dice_red_packet_gold=N, dice_speaker=N, dice_voice_speaker=on, dice_voice_play=off,
//   computer_red_packet=S   red packets and the configuration's chat bytes (bets/RoomTalk.h)
//   computer_chat=..., chat_delay=S, chat_after_deal=S, chat_gap=S   the regulars' talk: they answer my voice
//                     message with a clip, and send one of their own each round (talk/TableTalk.h)
//   speaker=S         the lobby's loudspeaker broadcasts after each sitting down (Loudspeaker.cpp)
//   game=silent       answers the table login, then nothing at all (no heartbeat, no round)
//   game_clock=N      the tables' clock runs N times as fast
#include "PracticeServers.h"
#include "content/World.h"
#include "content/bets/AreaScenario.h"
#include "content/dice/DiceTable.h"

#include <memory>

namespace practice {

namespace {

using practice::dice::DiceRoom;
using Msg = hall::dice::Msg;

std::unique_ptr<DiceRoom> makeRoom(World& world, hall::mahjong::ManualScheduler& clock, std::uint32_t seed) {
    const bets::ScenarioReader scenario(world);
    dice::DiceRules rules = dice::diceRules();
    bets::AreaOptions options;
    bets::readAreaScenario(scenario, "dice", rules, options);
    return std::make_unique<DiceRoom>(world, clock, seed, dice::DiceTable{}, std::move(rules), options,
                                      dice::rollsNamed(scenario.get("dice_rolls")));
}

// The ids a dice session sends after its login.
constexpr std::uint32_t kTableRequests[] = {Msg::kHeart,      Msg::kLeave,     Msg::kXZ,       Msg::kXZGold,
                                            Msg::kApplySZ,    Msg::kSZPlayers, Msg::kHistory,  Msg::kRoomPlayers,
                                            Msg::kRoomOnline, Msg::kFHB,       Msg::kQuickBuy, Msg::kVoiceText};

} // namespace

void installDiceGame(PracticeServers& servers, World& world) {
    const bets::TableSpec spec{.tag = "dice",
                               .loginLength = hall::dice::YBaoRequests::kLoginLength,
                               .loginKind = hall::dice::kLoginKind,
                               .roomId = dice::kDiceRoomId,
                               .entryGold = dice::kDiceEntryGold,
                               .loginFailed = Msg::kLoginFailed,
                               .leave = Msg::kLeave};
    auto server = std::make_shared<bets::TableServer<DiceRoom>>(
        world, seedOf(servers.settings().at("game_key") + "/dice"), spec, makeRoom);
    bets::installTable(servers.game(), server, Msg::kLogin, kTableRequests);
}

} // namespace practice
