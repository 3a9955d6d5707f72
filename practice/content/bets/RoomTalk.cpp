// The practice betting rooms' talk and what their configuration says of it.
#include "content/bets/RoomTalk.h"

#include <cstdlib>

#include "table/bets/protocol/AreaRecords.h"
#include "table/bets/protocol/Requests.h"

namespace practice::bets {

// Turns scenario text into a room's chat settings and red-packet rule, and gives the talk relay
// its speakers, message ids and voice record. Options not given keep their defaults: the rule's
// fields are overwritten only by non-empty text, so the caller's values survive. The speakers are
// rebuilt from the desk at every call, so the list follows who is present.
TalkChoices readTalkScenario(const ScenarioReader& scenario, const std::string& prefix, RedPacketRule& redPacket) {
    TalkChoices choices;
    // Emptiness is tested rather than the number, because 0 is itself a refusal code.
    if (const std::string code = scenario.get(prefix + "_red_packet"); !code.empty())
        redPacket.refusal = static_cast<std::uint8_t>(std::atoi(code.c_str()));
    if (const std::string gold = scenario.get(prefix + "_red_packet_gold"); !gold.empty())
        redPacket.gold = std::max(0, std::atoi(gold.c_str()));
    // Missing text reads as 0, which is the default mode.
    choices.chat.speakerMode = static_cast<std::uint8_t>(std::atoi(scenario.get(prefix + "_speaker").c_str()));
    if (scenario.get(prefix + "_voice_speaker") == "on") choices.chat.voiceToSpeaker = 0;
    if (scenario.get(prefix + "_voice_play") == "off") choices.chat.bubbleMode = 0;
    // This option has no room prefix, so it holds for whichever room reads it; a negative delay
    // becomes 0.
    if (const std::string after = scenario.get("computer_red_packet"); !after.empty())
        choices.computerRedPacket = std::max(0.0, std::atof(after.c_str()));
    return choices;
}

std::vector<talk::Talker> roomTalkers(const RoomDesk& desk) {
    const auto talkerOf = [&desk](std::int32_t id) {
        const hall::bets::BetPlayer player = desk.playerOf(id);
        return talk::Talker{.userId = id,
                            .nickname = player.nickname,
                            .female = player.gender == kFemale,
                            .faceId = player.faceId,
                            .vipLevel = player.vipLevel};
    };
    const std::int32_t me = desk.myId();
    std::vector<talk::Talker> talkers{talkerOf(me)};
    for (const std::int32_t id : desk.present())
        if (id != me) talkers.push_back(talkerOf(id));
    return talkers;
}

talk::TalkIds areaTalkIds(std::uint32_t voice) {
    return {.voice = voice, .emoji = false, .voiceTextAt = hall::bets::kWheelVoiceForm.textAt};
}

talk::TalkRecords areaTalkRecords() {
    return {.voice = [](const talk::Talker& who, const std::string& text) {
        // The talker keeps only a female flag, so the gender code is rebuilt from it.
        return hall::bets::VoiceMessage{.userId = who.userId,
                                        .nickname = who.nickname,
                                        .gender = static_cast<std::uint8_t>(who.female ? kFemale : kMale),
                                        .faceId = who.faceId,
                                        .vipLevel = who.vipLevel,
                                        .text = text}
            .write();
    }};
}

} // namespace practice::bets
