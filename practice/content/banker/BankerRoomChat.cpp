// The practice banker room's chat: a phrase, a typed text or a voice message of mine goes out to everybody in the room,
// me included, as the chat records the tables show. The voice message's text travels as it came.
#include "content/banker/BankerRoom.h"

#include "banker/protocol/ChatRecords.h"

namespace practice::banker {

namespace Msg = hall::banker::Msg;
namespace rec = hall::banker;
using hall::net::ByteSpan;

namespace {

constexpr std::size_t kTypedField = hall::banker::TTZRequests::kTypedChatField;
constexpr std::size_t kVoiceGap = 128; // zeros between the head and the voice text
constexpr std::size_t kVoiceField = rec::MSG_SC_TTZ_VoiceText::kTextField;

} // namespace

void BankerRoom::chat(std::uint32_t id, ByteSpan message) {
    const std::int32_t me = myId();
    const UserTTZData mine = userOf(me);
    if (id == Msg::kQuickChat) {
        auto in = requestFields(message, 4);
        if (!in) return;
        return send(
            Msg::kQuickChat,
            rec::MSG_CGS_Rtn_SysFace{.userId = me, .nickname = mine.nickname, .index = in->i32(), .vipLevel = vipOf(me)}
                .write());
    }
    if (id == Msg::kTypedChat) {
        auto in = requestFields(message, kTypedField);
        if (!in) return;
        return send(Msg::kTypedChat, rec::MSG_CGS_Rtn_TextChat{.userId = me,
                                                               .nickname = mine.nickname,
                                                               .gender = mine.gender,
                                                               .text = in->text(kTypedField),
                                                               .vipLevel = vipOf(me)}
                                         .write());
    }
    auto in = requestFields(message, kVoiceGap + kVoiceField);
    if (!in) return;
    in->skip(kVoiceGap);
    send(Msg::kVoiceText, rec::MSG_SC_TTZ_VoiceText{.userId = me,
                                                    .nickname = mine.nickname,
                                                    .gender = mine.gender,
                                                    .faceId = mine.faceId,
                                                    .roomId = kBankerRoomId,
                                                    .roomName = kBankerRoomName,
                                                    .text = in->text(kVoiceField),
                                                    .vipLevel = vipOf(me)}
                              .write());
}

} // namespace practice::banker
