// The store's front over the hub.
#include "net/store/DBMsgLogic.h"

#include "app/nav/Seams.h"
#include "java/VelkUtils.h"
#include "net/records/Json.h"
#include "net/store/KorsaDBHelper.h"
#include "net/store/MsgHelpers.h"

namespace hall {
namespace {

// Takes the three kinds of message push from the hub, stores their items and sends each one on as
// a local notice. The start-up hook calls initDBMsgLogic, which opens the database and registers
// msgNotify; from there dBMsgNotify parses the push, picks an insert method by its type, and that
// method hands storeItems the matching record class and helper. The hub is both source and target,
// under different names, so a notice does not come back in as a push. The instance lives in this
// slot from the first getInstance to desInstance.
eng::RefPtr<DBMsgLogic>& instanceSlot() {
    static eng::RefPtr<DBMsgLogic> instance;
    return instance;
}

// Stores each item of the push's "list" (in one transaction) through the kind's helper and announces it with
// the record attached; nothing when the push has no items. `prepare` may change the record before it is stored.
template <class Record, class Helper, class Prepare>
void storeItems(MsgControl& hub, const cJSON* push, Helper& helper, const std::string& notice, ClassType classType,
                Prepare prepare) {
    // A missing, empty or non-array list returns here, before a transaction is begun for nothing.
    const cJSON* list = json::array(push, "list");
    if (!cJSON_IsArray(list) || !list->child) return;
    KorsaDBHelper::getInstance()->transaction([&] {
        for (const cJSON* item = list->child; item; item = item->next) {
            auto record = std::make_unique<Record>(item);
            // The change comes before both the insert and the notice, so the table and the screens
            // get the same content.
            prepare(*record);
            helper.insertMessage(*record);
            // The record moves into the notice, so it has to be stored first. The insert's result
            // is not looked at: an item the database refuses is still announced.
            hub.dispatchProtocol(new CCProtocol(kProtocolTyped, notice, std::move(record), classType));
        }
    });
}

// A voice message keeps only its head; the clip goes to the phone's side first.
void takeVoiceClip(UserMsg& msg, const DBMsgLogic::AudioSaver& saveAudio) {
    // The saver, the time stamp and the head all need the whole message, so they work from this
    // copy while the record's own content is replaced. A plain text such as "hello" holds no
    // marker and leaves the record untouched.
    const std::string content = msg.getMsgContent();
    if (content.find(kAudioMarker) == std::string::npos) return;
    if (saveAudio) saveAudio(content);
    msg.setAudioTimeStamp(VelkUtils::getAudioTimeStamp(content));
    msg.setMsgContent(VelkUtils::getAudioInfo(content));
    msg.setMsgIsAudio(1);
    msg.setMsgTimeStamp(DecodeJson::timetodate());
}

// Start-up opens the store once, after the connection owner.
const bool linked = [] {
    // Static initialisation only stores the hook. The instance, and with it the hub, is first
    // reached when start-up calls it.
    seams().services.initDBMsgLogic = [] { DBMsgLogic::getInstance()->initDBMsgLogic(); };
    return true;
}();

} // namespace

DBMsgLogic* DBMsgLogic::getInstance() {
    auto& slot = instanceSlot();
    if (!slot)
        slot = eng::RefPtr<DBMsgLogic>(
            new DBMsgLogic(*MsgControl::getInstance(),
                           [](const std::string& content) { VelkUtils::getInstance()->saveAudioData(content); }),
            eng::adopt);
    return slot.get();
}

// Lets go of the slot's reference and nothing more; the callbacks and the database are released by
// uninitDBMsgLogic.
void DBMsgLogic::desInstance() { instanceSlot() = nullptr; }

DBMsgLogic::DBMsgLogic(MsgControl& hub, AudioSaver saveAudio) : hub_(hub), saveAudio_(std::move(saveAudio)) {}

// The result of opening is ignored on purpose of the flow below: the pushes are registered either
// way, so messages are still announced when they cannot be stored.
void DBMsgLogic::initDBMsgLogic() {
    KorsaDBHelper::getInstance()->initKorsaDB();
    for (const std::string* push : {&kSpeakerMessagePush, &kSystemMessagePush, &kUserMessagePush})
        hub_.regMsgCallback(*push, this, &DBMsgLogic::msgNotify);
}

// Undoes initDBMsgLogic in an order that stops the pushes before the database closes. Destroying
// the helpers also frees their lists, so record pointers taken from them end here.
void DBMsgLogic::uninitDBMsgLogic() {
    for (const std::string* push : {&kSpeakerMessagePush, &kSystemMessagePush, &kUserMessagePush})
        hub_.unregMsgCallback(*push, this, &DBMsgLogic::msgNotify);
    KorsaDBHelper::getInstance()->uninitKorsaDB();
    SpeakerMsgHelper::desInstance();
    SystemMsgHelper::desInstance();
    UserMsgHelper::desInstance();
}

void DBMsgLogic::msgNotify(CCProtocol* envelope) { dBMsgNotify(envelope); }

void DBMsgLogic::dBMsgNotify(CCProtocol* envelope) {
    if (!envelope || !envelope->data()) return;
    // The length goes with the pointer, so the data needs no terminating zero. The parsed tree is
    // freed on return, after the insert methods have built their records from it.
    json::Owned push = json::parse(std::string_view(envelope->data(), envelope->dataLen()));
    if (!push) return;
    // The kind is read from the JSON body, not from the envelope; a type that matches none of the
    // three is dropped silently.
    const std::string type = DecodeJson::jsonGetString(push.get(), "type");
    if (type == kSpeakerMessagePush)
        insertSpeakerMsg(push.get());
    else if (type == kSystemMessagePush)
        insertSystemMsg(push.get());
    else if (type == kUserMessagePush)
        insertUserMsg(push.get());
}

void DBMsgLogic::insertSpeakerMsg(const cJSON* push) {
    storeItems<SpeakerMsg>(hub_, push, *SpeakerMsgHelper::getInstance(), kSpeakerMessageNotice, ClassType::SpeakerMsg,
                           [](SpeakerMsg&) {});
}

void DBMsgLogic::insertSystemMsg(const cJSON* push) {
    storeItems<SystemMsg>(hub_, push, *SystemMsgHelper::getInstance(), kSystemMessageNotice, ClassType::SystemMsg,
                          [](SystemMsg&) {});
}

// The one kind that needs preparing: a voice clip is cut down to its head before the row is
// written.
void DBMsgLogic::insertUserMsg(const cJSON* push) {
    storeItems<UserMsg>(hub_, push, *UserMsgHelper::getInstance(), kUserMessageNotice, ClassType::UserMsg,
                        [this](UserMsg& msg) { takeVoiceClip(msg, saveAudio_); });
}

} // namespace hall
