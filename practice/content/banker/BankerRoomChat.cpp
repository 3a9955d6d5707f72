// The practice banker room's talk and red packets. A phrase, an emoji, a typed text or a voice message of mine goes out
// to everybody in the room, me included, as the chat records the tables show, and the regulars answer in kind
// (talk/TableTalk.h). A red packet, mine or a regular's, gives the sender's gold to everybody else in the room.
#include "content/banker/BankerRoom.h"

#include "banker/protocol/ChatRecords.h"
#include "table/bets/protocol/Requests.h"

namespace practice::banker {

namespace Msg = hall::banker::Msg;
namespace rec = hall::banker;

talk::TalkIds BankerRoom::talkIds() {
    return {.quick = Msg::kQuickChat,
            .typed = Msg::kTypedChat,
            .voice = Msg::kVoiceText,
            .emoji = true,
            .voiceTextAt = hall::bets::kBankerVoiceForm.textAt};
}

// The voice message names the room its sender plays in, which is this one for everybody here.
talk::TalkRecords BankerRoom::talkRecords() {
    const auto gender = [](const talk::Talker& who) { return static_cast<std::uint8_t>(who.female ? kFemale : kMale); };
    return {.quick =
                [](const talk::Talker& who, std::int32_t index) {
                    return rec::MSG_CGS_Rtn_SysFace{
                        .userId = who.userId, .nickname = who.nickname, .index = index, .vipLevel = who.vipLevel}
                        .write();
                },
            .typed =
                [gender](const talk::Talker& who, const std::string& text) {
                    return rec::MSG_CGS_Rtn_TextChat{.userId = who.userId,
                                                     .nickname = who.nickname,
                                                     .gender = gender(who),
                                                     .text = text,
                                                     .vipLevel = who.vipLevel}
                        .write();
                },
            .voice =
                [gender](const talk::Talker& who, const std::string& text) {
                    return rec::MSG_SC_TTZ_VoiceText{.userId = who.userId,
                                                     .nickname = who.nickname,
                                                     .gender = gender(who),
                                                     .faceId = who.faceId,
                                                     .roomId = kBankerRoomId,
                                                     .roomName = kBankerRoomName,
                                                     .text = text,
                                                     .vipLevel = who.vipLevel}
                        .write();
                }};
}

// ---- red packets ----

void BankerRoom::redPacket(std::int32_t sender) {
    const std::int32_t me = myId();
    const auto refusal = desk_.handOutRedPacket(sender, rules_.redPacket, clock_.now());
    if (refusal) {
        if (sender == me)
            send(Msg::kFHBFail, rec::MSG_SC_TTZ_FHBFail{.value = static_cast<std::uint8_t>(*refusal)}.write());
        return;
    }
    const UserTTZData giver = userOf(sender);
    send(Msg::kFHBSucc, rec::MSG_SC_TTZ_FHBSucc{.userId = sender,
                                                .gold = rules_.redPacket.gold,
                                                .notice = bets::redPacketNotice(giver.nickname, rules_.redPacket.gold),
                                                .nickname = giver.nickname}
                            .write());
    tellMyPurse();
}

void BankerRoom::computerRedPacket() {
    if (const auto giver = desk_.redPacketGiver(rules_.redPacket, clock_.now())) redPacket(*giver);
}

} // namespace practice::banker
