// The front of the local message store: takes the lobby's loudspeaker, system and private message pushes from the
// hub, stores every item and announces it, one local notice an item, to the screens observing that kind.
#pragma once

#include "net/hub/MsgControl.h"

#include <eng/scene/Node.h>

#include <cjson/cJSON.h>

#include <functional>
#include <string>

namespace hall {

inline const std::string kSpeakerMessagePush = "SpeakerMessagePush";
inline const std::string kSystemMessagePush = "SystemMessagePush";
inline const std::string kUserMessagePush = "UserMessagePush";
inline const std::string kSpeakerMessageNotice = "SpeakerMessageNotice";
inline const std::string kSystemMessageNotice = "SystemMessageNotice";
inline const std::string kUserMessageNotice = "UserMessageNotice";
// A private message holding this is a voice clip.
inline const std::string kAudioMarker = "data:audio/amr;timestamp:";

class DBMsgLogic : public eng::Node {
public:
    // Hands a whole voice message to the phone's side, which keeps the clip.
    using AudioSaver = std::function<void(const std::string& content)>;

    static DBMsgLogic* getInstance();
    static void desInstance();
    // On a hub of the caller's (tests); the instance uses the process's hub and the phone's side.
    DBMsgLogic(MsgControl& hub, AudioSaver saveAudio);

    // Opens the database and registers for the three pushes.
    void initDBMsgLogic();
    // Unregisters, closes the database and destroys the three helpers.
    void uninitDBMsgLogic();

    template <class T>
    void setObserveSpeaker(T* node, void (T::*handler)(CCProtocol*)) {
        hub_.regMsgCallback(kSpeakerMessageNotice, node, handler);
    }
    template <class T>
    void clearObserveSpeaker(T* node, void (T::*handler)(CCProtocol*)) {
        hub_.unregMsgCallback(kSpeakerMessageNotice, node, handler);
    }
    template <class T>
    void setObserveSysMsg(T* node, void (T::*handler)(CCProtocol*)) {
        hub_.regMsgCallback(kSystemMessageNotice, node, handler);
    }
    template <class T>
    void clearObserveSysMsg(T* node, void (T::*handler)(CCProtocol*)) {
        hub_.unregMsgCallback(kSystemMessageNotice, node, handler);
    }
    template <class T>
    void setObserveUserMsg(T* node, void (T::*handler)(CCProtocol*)) {
        hub_.regMsgCallback(kUserMessageNotice, node, handler);
    }
    template <class T>
    void clearObserveUserMsg(T* node, void (T::*handler)(CCProtocol*)) {
        hub_.unregMsgCallback(kUserMessageNotice, node, handler);
    }

    // The hub's callback for the three pushes.
    void msgNotify(CCProtocol* envelope);
    void dBMsgNotify(CCProtocol* envelope);

    // Store and announce the items of one push's "list", in order.
    void insertSpeakerMsg(const cJSON* push);
    void insertSystemMsg(const cJSON* push);
    void insertUserMsg(const cJSON* push);

private:
    MsgControl& hub_;
    AudioSaver saveAudio_;
};

} // namespace hall
