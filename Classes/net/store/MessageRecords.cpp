// Message records from push items.
#include "net/store/MessageRecords.h"

#include "app/Texts.h"
#include "net/records/Json.h"

namespace hall {

namespace {
// Builds each record by copying named members of one JSON item; fields the push does not carry,
// such as the read and voice flags, keep their defaults.
const std::string kSystemSpeakerText = "system_speaker";
}

SpeakerMsg::SpeakerMsg(const cJSON* item) {
    MsgId_ = DecodeJson::jsonGetInt(item, "sender");
    // Depends on MsgId_ being set just above: sender 0 ignores any senderName in the item, while
    // sender 42 uses it.
    SenderName_ = MsgId_ == 0 ? textFor(kSystemSpeakerText) : DecodeJson::jsonGetString(item, "senderName");
    MsgFaceId_ = DecodeJson::jsonGetInt(item, "faceid");
    MsgClass_ = DecodeJson::jsonGetInt(item, "class");
    MsgContent_ = DecodeJson::jsonGetString(item, "content");
    MsgContry_ = DecodeJson::jsonGetString(item, "senderCountryId");
    MsgTimeStamp_ = DecodeJson::jsonGetString(item, "datetime");
    // Rows are sorted by this text when read back, so it is not left empty.
    if (MsgTimeStamp_.empty()) MsgTimeStamp_ = DecodeJson::timetodate();
}

SystemMsg::SystemMsg(const cJSON* item) {
    MsgId_ = DecodeJson::jsonGetInt(item, "id");
    MsgContent_ = DecodeJson::jsonGetString(item, "content");
    MsgTitle_ = DecodeJson::jsonGetString(item, "title");
    // A time in the item is not read; the device's clock decides.
    MsgTimeStamp_ = DecodeJson::timetodate();
}

UserMsg::UserMsg(const cJSON* item) {
    MsgId_ = DecodeJson::jsonGetInt(item, "id");
    MsgContent_ = DecodeJson::jsonGetString(item, "content");
    MsgReceiver_ = DecodeJson::jsonGetInt(item, "receiver");
    MsgSender_ = DecodeJson::jsonGetInt(item, "sender");
    MsgFaceId_ = DecodeJson::jsonGetInt(item, "faceid");
    MsgTimeStamp_ = DecodeJson::timetodate();
}

} // namespace hall
