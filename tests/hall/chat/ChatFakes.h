// Stand-ins for the chat tests: a bubble holder ended at the test's word, a chat store that keeps what the panel hands
// it, a recorder that needs no microphone, and a loudspeaker line handed to a ticker as the message store announces it.
#pragma once

#include "chat/ChatStore.h"
#include "chat/panel/ChatPanel.h"
#include "chat/speaker/TableSpeaker.h"
#include "net/store/DBMsgLogic.h"

namespace hall::chat::testing {

// Shows one bubble at a time and ends it when the test says so.
struct FakeHolder : BubbleShow {
    std::vector<ChatItem> shown;
    std::function<void()> done;
    bool showing() const override { return static_cast<bool>(done); }
    void show(const ChatItem& item, std::function<void()> end) override {
        shown.push_back(item);
        done = std::move(end);
    }
    void end() { std::exchange(done, nullptr)(); }
};

class KeptStore : public PanelChatStore {
public:
    std::vector<ChatRowItem> getRoomChatItems() const override { return items; }
    void setVKMsgLayer(const OwnVoiceItem& item) override { filed.push_back(item); }
    void freshRoomChatData(const std::string& pathId, const std::string& url, const std::string& text) override {
        freshened.push_back(pathId + "|" + url + "|" + text);
    }
    std::vector<ChatRowItem> items;
    std::vector<OwnVoiceItem> filed;
    std::vector<std::string> freshened;
};

class QuietDevice : public TalkDevice {
public:
    bool startRecord() override { return ++starts, true; }
    void stopRecord() override { ++stops; }
    float musicVolume() const override { return music; }
    float effectVolume() const override { return effect; }
    void setVolumes(float m, float e) override { music = m, effect = e; }
    int starts = 0, stops = 0;
    float music = 0.9f, effect = 0.7f;
};

// A short history: someone's phrase, my voice message, and someone's voice message with `voiceText`.
inline std::vector<ChatRowItem> sampleHistory(int me, int someone, const std::string& phrase,
                                              const std::string& voiceText) {
    const ChatRowItem theirs{.userId = someone, .faceId = 1, .female = true, .name = "小青"};
    ChatRowItem first = theirs, second{.userId = me, .faceId = 2, .vipLv = 3, .name = "我"}, third = theirs;
    first.content = phrase;
    first.time = "9:05:12";
    second.type = third.type = ChatRowItem::Voice;
    second.content = "语音信息";
    second.time = "9:05:40";
    second.url = "http://pics/voice/a.wav";
    second.timeStamp = "77";
    third.content = voiceText;
    third.time = "9:06:02";
    third.url = "http://pics/voice/b.wav";
    third.timeStamp = "78";
    return {first, second, third};
}

inline void speak(TableSpeaker& ticker, int msgClass, const std::string& name, const std::string& content,
                  int senderId = 0) {
    auto line = std::make_unique<SpeakerMsg>();
    line->setMsgClass(msgClass);
    line->setMsgId(senderId);
    line->setSenderName(name);
    line->setMsgContent(content);
    eng::RefPtr<CCProtocol> notice(
        new CCProtocol(kProtocolTyped, kSpeakerMessageNotice, std::move(line), ClassType::SpeakerMsg), eng::adopt);
    ticker.gameSpeakerNotice(notice.get());
}

} // namespace hall::chat::testing
