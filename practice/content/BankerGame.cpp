// The practice banker game server (bets/TableServer.h). The banker table logs in with a 61-byte 1001 whose first word
// is the game kind 3 (the hall's own login is another 1001). One room (banker/BankerRoom.h); its rules:
// banker/BankerRules.h.
//
// The login: my game info (1003), the room configuration (1006), the quick-buy offers (1007), the seated players
// (1200, 1201), the finish (1005), then the round as it stands (1101, 1102, or 1104 while the hands are opened), my
// place in the banker queue when I have one, and the relief offer when my gold is below the room's floor. Refusals
// (1004): 100 when the session text is not one the login server gave the practice player, 111 for another room,
// 106 when my gold is below the room's entry. The talk: a phrase or an emoji (1410), a typed text (1411) and a voice
// message (1413) of mine go out to the room and a regular answers in kind. The chat drawer's: the room's players (1250,
// their VIP levels 1251) and online count (1921), my red packet (1900) handed out to the room (1901, and my gold 1150)
// or refused (1902).
//
// The scenario's choices:
//   banker_login=N    the login is refused with the code N (1004)
//   banker=none       nobody banks: each round only says so (1100) and none is played
//   banker=me         no regular queues: my application makes me the next banker
//   banker=me-now     I am the banker from my first round
//   banker_rounds=N   rounds a player banks before the next in the queue (5 by default; my application counts too)
//   banker_deal=LIST  the first rounds' deals, names joined by "+": win (area 0 wins, the others lose), takeall (the
//                     banker takes every area), payall (the banker pays every area); see banker/BankerDeals.h
//   banker_gold=N     my gold when I first sit down in the room (below 3,000 the relief is offered at once)
//   banker_seats=full the twelve seats are taken when I first come in; I sit down when one is free
//   banker_times=D+B+O the deal, betting and opening phases' seconds (12+15+26 by default)
//   banker_pause=S    seconds from the room's opening to its first deal (2 by default)
//   banker_red_packet=N, banker_red_packet_gold=N, banker_speaker=N, banker_voice_speaker=on, banker_voice_play=off,
//   computer_red_packet=S   red packets and the configuration's chat bytes (bets/RoomTalk.h)
//   computer_chat=..., chat_delay=S, chat_after_deal=S, chat_gap=S   the regulars' talk: they answer my phrase, emoji,
//                     typed text and voice message, and speak on their own each round (talk/TableTalk.h)
//   speaker=S         the lobby's loudspeaker broadcasts after each sitting down (Loudspeaker.cpp)
//   game=silent       answers the table login, then nothing at all (no heartbeat, no round)
//   game_clock=N      the tables' clock runs N times as fast
#include "FrameServer.h"
#include "PracticeServers.h"
#include "content/World.h"
#include "content/banker/BankerRoom.h"
#include "content/bets/TableServer.h"

#include <memory>

#include "banker/protocol/MessageIds.h"
#include "banker/protocol/Requests.h"

namespace practice {

namespace {

using practice::banker::BankerRoom;
namespace Msg = hall::banker::Msg;

std::unique_ptr<BankerRoom> makeRoom(World& world, hall::mahjong::ManualScheduler& clock, std::uint32_t seed) {
    const bets::ScenarioReader scenario(world);
    banker::RoomRules rules;
    const auto times = bets::phaseSecondsOf<3>(scenario.get("banker_times"),
                                               {rules.times.deal, rules.times.betting, rules.times.opening});
    rules.times = banker::PhaseTimes{.deal = times[0], .betting = times[1], .opening = times[2]};
    if (const auto term = scenario.positive("banker_rounds")) rules.bankerTerm = static_cast<int>(*term);
    banker::RoomOptions options{.banker = bets::bankerModeOf(scenario.get("banker")),
                                .seatsFull = scenario.get("banker_seats") == "full",
                                .deals = banker::chosenDeals(scenario.get("banker_deal")),
                                .myGold = std::nullopt};
    if (const std::string gold = scenario.get("banker_gold"); !gold.empty()) options.myGold = std::atoll(gold.c_str());
    const bets::TalkChoices talk = bets::readTalkScenario(scenario, "banker", rules.redPacket);
    rules.chat = talk.chat;
    options.computerRedPacket = talk.computerRedPacket;
    return std::make_unique<BankerRoom>(world, clock, seed, std::move(rules), std::move(options));
}

// The ids a banker session sends after its login.
constexpr std::uint32_t kTableRequests[] = {Msg::kHeart,      Msg::kLeave,     Msg::kXZ,          Msg::kXZGold,
                                            Msg::kApplySZ,    Msg::kSZPlayers, Msg::kRoomPlayers, Msg::kHistory,
                                            Msg::kRoomOnline, Msg::kFHB,       Msg::kQuickBuy,    Msg::kTakeRelief,
                                            Msg::kQuickChat,  Msg::kTypedChat, Msg::kVoiceText};

} // namespace

void installBankerGame(PracticeServers& servers, World& world) {
    const bets::TableSpec spec{.tag = "banker",
                               .loginLength = hall::banker::TTZRequests::kLoginLength,
                               .loginKind = hall::banker::kLoginKind,
                               .roomId = banker::kBankerRoomId,
                               .entryGold = banker::kBankerEntryGold,
                               .loginFailed = Msg::kLoginFailed,
                               .leave = Msg::kLeave};
    auto server = std::make_shared<bets::TableServer<BankerRoom>>(
        world, seedOf(servers.settings().at("game_key") + "/banker"), spec, makeRoom);
    bets::installTable(servers.game(), server, Msg::kLogin, kTableRequests);
}

} // namespace practice
