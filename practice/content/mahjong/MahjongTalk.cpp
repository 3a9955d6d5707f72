// The mahjong tables' chat records, written for a talker.
#include "content/mahjong/MahjongTalk.h"

#include "table/mahjong/protocol/TableRecords.h"

namespace practice::mahjong {

// Gives the shared talk code three functions that turn a talker and a line into finished bytes.
// Quick and typed chat name the talker by user id and chair. The voice record has no chair and
// brings the nickname, gender, face and VIP level along instead. The functions capture nothing, so
// the result depends on no table and may be kept for any length of time.
talk::TalkRecords mahjongTalkRecords() {
    return {.quick =
                [](const Talker& who, std::int32_t index) {
                    return hall::mjtable::QuickChat{.userId = who.userId, .chair = who.chair, .index = index}.write();
                },
            .typed =
                [](const Talker& who, const std::string& text) {
                    return hall::mjtable::TypedChat{.userId = who.userId, .chair = who.chair, .text = text}.write();
                },
            .voice =
                [](const Talker& who, const std::string& text) {
                    return hall::mjtable::VoiceMessage{.userId = who.userId,
                                                       .nickname = who.nickname,
                                                       .female = who.female,
                                                       .faceId = who.faceId,
                                                       .text = text,
                                                       .vipLevel = who.vipLevel}
                        .write();
                }};
}

} // namespace practice::mahjong
