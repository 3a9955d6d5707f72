// The store's readers and writers over the message database.
#include "net/store/MsgHelpers.h"

#include "app/data/UserData.h"
#include "net/store/KorsaDBHelper.h"

namespace hall {
namespace {

// Moves records between the three message tables and the lists that screens read, with one lazily
// made helper per table. Inserts bind a record's fields in column order; a search empties its list
// first and refills it row by row, so a failed query leaves no stale records behind. All
// statements go through the shared KorsaDBHelper, which must be open for them to succeed. The
// template gives each helper class a slot of its own.
template <class T>
std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> instance;
    return instance;
}

template <class T>
T* instanceOf() {
    auto& held = slot<T>();
    if (!held) held = std::make_unique<T>();
    return held.get();
}

// Fetched anew for each statement and not kept, so a database helper that was destroyed and made
// again is picked up.
KorsaDBHelper& db() { return *KorsaDBHelper::getInstance(); }

// Read at the time of each query, so a change of account takes effect at the next search without
// resetting the helpers.
std::int64_t currentUser() { return UserData::getInstance()->getId(); }

// The pointers stay owned by the helper's list and dangle after its next search, clear or
// desInstance.
template <class T>
std::vector<T*> pointers(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> out;
    out.reserve(owned.size());
    for (const auto& msg : owned) out.push_back(msg.get());
    return out;
}

// The columns are 64 bits wide in SQLite, but the inserts here fill them from int, so those values
// fit.
int asInt(std::int64_t value) { return static_cast<int>(value); }

// Rows of one second keep the order in which they arrived.
constexpr const char* kSpeakerSelect =
    "SELECT _id, content, class, datetime, status, sender, faceid, contry FROM speaker_message "
    "ORDER BY datetime DESC, rowid DESC LIMIT ?";
// The reader in searchMessage takes columns by position; a change of this order has to be made
// there too.
constexpr const char* kUserColumns =
    "SELECT _id, content, receiver, sender, isread, datetime, isaudio, audiotime, faceid FROM user_message ";

} // namespace

SpeakerMsgHelper* SpeakerMsgHelper::getInstance() { return instanceOf<SpeakerMsgHelper>(); }
void SpeakerMsgHelper::desInstance() { slot<SpeakerMsgHelper>().reset(); }

// The values must follow the column list exactly. Here _id holds the sender's id, so several lines
// of one sender share it and it cannot identify a row.
bool SpeakerMsgHelper::insertMessage(const SpeakerMsg& msg) {
    return db().run("INSERT INTO speaker_message (_id, content, class, datetime, status, sender, faceid, contry) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {msg.getMsgId(), msg.getMsgContent(), msg.getMsgClass(), msg.getMsgTimeStamp(), msg.getMsgStatus(),
                     msg.getSenderName(), msg.getMsgFaceId(), msg.getMsgContry()});
}

void SpeakerMsgHelper::searchMessage() {
    mSpeakerMsgs.clear();
    db().run(kSpeakerSelect, {std::int64_t{kQueryLimit}}, [this](const DBRow& row) {
        // The query may return up to 30 rows and this keeps the first 10. Returning only ignores a
        // row; the statement still runs to its end.
        if (mSpeakerMsgs.size() >= kShown) return;
        auto msg = std::make_unique<SpeakerMsg>();
        msg->setMsgId(asInt(row.number(0)));
        msg->setMsgContent(row.text(1));
        msg->setMsgClass(asInt(row.number(2)));
        msg->setMsgTimeStamp(row.text(3));
        msg->setMsgStatus(asInt(row.number(4)));
        msg->setSenderName(row.text(5));
        msg->setMsgFaceId(asInt(row.number(6)));
        msg->setMsgContry(row.text(7));
        mSpeakerMsgs.push_back(std::move(msg));
    });
}

SystemMsgHelper* SystemMsgHelper::getInstance() { return instanceOf<SystemMsgHelper>(); }
void SystemMsgHelper::desInstance() { slot<SystemMsgHelper>().reset(); }

bool SystemMsgHelper::insertMessage(const SystemMsg& msg) {
    return db().run("INSERT INTO system_message (_id, title, content, datetime) VALUES (?, ?, ?, ?)",
                    {msg.getMsgId(), msg.getMsgTitle(), msg.getMsgContent(), msg.getMsgTimeStamp()});
}

// The datetime column is text, so the order is that of the stored strings, and rowid settles equal
// ones by insertion. No limit applies: the list grows with the table.
void SystemMsgHelper::searchMessage() {
    msgs_.clear();
    db().run("SELECT _id, title, content, datetime FROM system_message ORDER BY datetime ASC, rowid ASC", {},
             [this](const DBRow& row) {
                 auto msg = std::make_unique<SystemMsg>();
                 msg->setMsgId(asInt(row.number(0)));
                 msg->setMsgTitle(row.text(1));
                 msg->setMsgContent(row.text(2));
                 msg->setMsgTimeStamp(row.text(3));
                 msgs_.push_back(std::move(msg));
             });
}

std::vector<SystemMsg*> SystemMsgHelper::getSystemMsgs() const { return pointers(msgs_); }

UserMsgHelper* UserMsgHelper::getInstance() { return instanceOf<UserMsgHelper>(); }
void UserMsgHelper::desInstance() { slot<UserMsgHelper>().reset(); }

bool UserMsgHelper::insertMessage(const UserMsg& msg) {
    return db().run("INSERT INTO user_message (_id, content, receiver, sender, isread, datetime, isaudio, "
                    "audiotime, faceid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {msg.getMsgId(), msg.getMsgContent(), msg.getMsgReceiver(), msg.getMsgSender(),
                     msg.getMsgIsReaded(), msg.getMsgTimeStamp(), msg.getMsgIsAudio(), msg.getAudioTimeStamp(),
                     msg.getMsgFaceId()});
}

// Both branches select the same columns and share one row reader; they differ in the condition
// alone.
void UserMsgHelper::searchMessage(int player, bool onlyFromPlayer) {
    msgs_.clear();
    auto read = [this](const DBRow& row) {
        auto msg = std::make_unique<UserMsg>();
        msg->setMsgId(asInt(row.number(0)));
        msg->setMsgContent(row.text(1));
        msg->setMsgReceiver(asInt(row.number(2)));
        msg->setMsgSender(asInt(row.number(3)));
        msg->setMsgIsReaded(asInt(row.number(4)));
        msg->setMsgTimeStamp(row.text(5));
        msg->setMsgIsAudio(asInt(row.number(6)));
        msg->setAudioTimeStamp(row.text(7));
        msg->setMsgFaceId(asInt(row.number(8)));
        msgs_.push_back(std::move(msg));
    };
    const std::int64_t me = currentUser();
    if (onlyFromPlayer) {
        db().run(std::string(kUserColumns) + "WHERE receiver = ? AND sender = ? ORDER BY datetime DESC, rowid DESC",
                 {me, std::int64_t{player}}, read);
    } else {
        // Each question mark takes the next value, so both ids are passed twice. With current user
        // 7 and player 9 this reads: receiver 7 and sender 9, or sender 7 and receiver 9.
        db().run(std::string(kUserColumns) + "WHERE (receiver = ? AND sender = ?) OR (sender = ? AND receiver = ?) "
                                             "ORDER BY datetime DESC, rowid DESC",
                 {me, std::int64_t{player}, me, std::int64_t{player}}, read);
    }
}

// True means the statement ran, even if it matched no row. Records already loaded and the unread
// list keep their old state until the next search.
bool UserMsgHelper::updateMessage(int sender) {
    return db().run("UPDATE user_message SET isread = 1 WHERE sender = ? AND receiver = ?",
                    {std::int64_t{sender}, currentUser()});
}

// Three unread messages from 9 and one from 12 give two ids. The query sets no order, so callers
// cannot rely on one.
void UserMsgHelper::searchUnreadId() {
    unreadIds_.clear();
    db().run("SELECT DISTINCT sender FROM user_message WHERE isread = 0 AND receiver = ?", {currentUser()},
             [this](const DBRow& row) { unreadIds_.push_back(asInt(row.number(0))); });
}

std::vector<UserMsg*> UserMsgHelper::getUserMsgs() const { return pointers(msgs_); }

} // namespace hall
