// A mahjong table's voice message as its chat store files it.
#include "chat/MahjongChatStores.h"

namespace hall::chat {

void MJChatDataMgr::setVKVoiceMsg(const mjtable::VoiceChat& voice) {
    fileVoice(ChatItem{.userId = voice.userId,
                       .chairId = voice.chair,
                       .faceId = voice.faceId,
                       .gender = voice.female,
                       .vipLv = voice.vipLevel,
                       .name = voice.nickname,
                       .content = voice.recognisedText,
                       .url = voice.clipAddress,
                       .timeStamp = voice.clipId});
}

} // namespace hall::chat
