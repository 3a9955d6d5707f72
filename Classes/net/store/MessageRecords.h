// The three kinds of message the lobby pushes and the store keeps: loudspeaker lines, system messages and private
// messages. Each is built from one item of its push (absent members read 0 or empty) or from a stored row, and
// travels to the screens attached to a local notice of the hub.
#pragma once

#include "net/hub/Protocol.h"
#include "utils/Property.h"

#include <cjson/cJSON.h>

#include <string>

namespace hall {

// A loudspeaker line. Id is the sender's user id, 0 for a line of the system.
class SpeakerMsg : public MessageRecord {
public:
    SpeakerMsg() = default;
    // From a push item: a line of sender 0 takes the system's name from the text table; an item without a time is
    // stamped with the local time of its arrival.
    explicit SpeakerMsg(const cJSON* item);
    SpeakerMsg(const SpeakerMsg&) = default;
    SpeakerMsg& operator=(const SpeakerMsg&) = default;

    HALL_PROPERTY(int, MsgId, 0)
    HALL_PROPERTY(int, MsgClass, 0)
    HALL_PROPERTY(int, MsgStatus, 0)
    HALL_PROPERTY(std::string, MsgContent, {})
    HALL_PROPERTY(std::string, MsgTimeStamp, {})
    HALL_PROPERTY(std::string, SenderName, {})
    HALL_PROPERTY(int, MsgFaceId, 0)
    HALL_PROPERTY(std::string, MsgContry, {}) // the sender's country id
};

class SystemMsg : public MessageRecord {
public:
    SystemMsg() = default;
    // From a push item, stamped with its arrival time on this device.
    explicit SystemMsg(const cJSON* item);

    HALL_PROPERTY(int, MsgId, 0)
    HALL_PROPERTY(std::string, MsgTitle, {})
    HALL_PROPERTY(std::string, MsgContent, {})
    HALL_PROPERTY(std::string, MsgTimeStamp, {})
};

// A private message; for a voice message the content is the clip's head ("data:audio/amr;timestamp:...") and the
// clip itself is kept by the phone's side.
class UserMsg : public MessageRecord {
public:
    UserMsg() = default;
    // From a push item: unread, not a voice message, stamped with its arrival time.
    explicit UserMsg(const cJSON* item);

    HALL_PROPERTY(int, MsgId, 0)
    HALL_PROPERTY(int, MsgReceiver, 0)
    HALL_PROPERTY(int, MsgSender, 0)
    HALL_PROPERTY(int, MsgIsReaded, 0)
    HALL_PROPERTY(std::string, MsgContent, {})
    HALL_PROPERTY(std::string, MsgTimeStamp, {})
    HALL_PROPERTY(int, MsgIsAudio, 0)
    HALL_PROPERTY(std::string, AudioTimeStamp, {})
    HALL_PROPERTY(int, MsgFaceId, 0)
};

} // namespace hall
