// The local message store: pushes stored and announced item by item, the searches the screens make, texts that
// must not change SQL, and a database that is damaged or held by another connection.
#include "app/Texts.h"
#include "app/data/UserData.h"
#include "engine/services/TempFolder.h"
#include "net/store/DBMsgLogic.h"
#include "net/store/KorsaDBHelper.h"
#include "net/store/MsgHelpers.h"

#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>
#include <eng/scene/Scheduler.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace hall {
namespace {

// Runs the message store on a database file in a temporary folder. A push goes through the hub to
// the store's logic, which stores each item through its helper and announces it to the observer;
// the tests then search with the same helpers and compare. The helpers, the database and the user
// data are shared by the whole process, so the fixture sets them up for each test, and a new
// search replaces the helper's last result. This id is the current user, in whose name the
// searches are made. Logged errors are collected as well, because their number is part of what is
// expected.
constexpr int kMe = 5;

// Observes every notice of the store and keeps what they carried.
class Observer : public eng::Ref {
public:
    // The class is checked before the cast, which would be undefined for another record type; a
    // failed ASSERT leaves the function at once. The record is copied, so it outlives its
    // envelope.
    void onSpeaker(CCProtocol* envelope) {
        ASSERT_EQ(envelope->classType(), ClassType::SpeakerMsg);
        speakers.push_back(*static_cast<SpeakerMsg*>(envelope->record()));
    }
    void onSystem(CCProtocol* envelope) {
        ASSERT_EQ(envelope->classType(), ClassType::SystemMsg);
        systems.push_back(*static_cast<SystemMsg*>(envelope->record()));
    }
    void onUser(CCProtocol* envelope) {
        ASSERT_EQ(envelope->classType(), ClassType::UserMsg);
        users.push_back(*static_cast<UserMsg*>(envelope->record()));
    }
    std::vector<SpeakerMsg> speakers;
    std::vector<SystemMsg> systems;
    std::vector<UserMsg> users;
};

class MessageStore : public ::testing::Test {
protected:
    // The folder has to be set before the database is opened in it, and the text loaded here is
    // the name given to sender 0. Opening the database is left to each test, so that some can
    // spoil the file first.
    void SetUp() override {
        eng::FileUtils::instance().setWritablePath(folder.path());
        ASSERT_TRUE(loadTexts(folder.write("strings.xml", R"(<resources><string name="system_speaker">系统</string>)"
                                                          "</resources>")));
        UserData::getInstance()->setId(kMe);
        // Keeps errors only. The sink holds a pointer to this fixture, so TearDown must remove it
        // before the fixture goes.
        eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
            if (level == eng::LogLevel::Error) errors.push_back(line);
        });
        // The second argument takes the place of the phone's audio side and records each clip
        // handed to it.
        logic = eng::RefPtr<DBMsgLogic>(new DBMsgLogic(hub, [this](const std::string& clip) { clips.push_back(clip); }),
                                        eng::adopt);
        logic->setObserveSpeaker(observer.get(), &Observer::onSpeaker);
        logic->setObserveSysMsg(observer.get(), &Observer::onSystem);
        logic->setObserveUserMsg(observer.get(), &Observer::onUser);
    }
    // The store is closed while the sink still listens, and the database instance goes last. The
    // folder is a member, so it is removed only after all of this.
    void TearDown() override {
        logic->uninitDBMsgLogic();
        eng::setLogSink(nullptr);
        KorsaDBHelper::desInstance();
    }

    // A push as the lobby sends it, through the hub as it arrives.
    void push(const std::string& type, const std::string& list) {
        // The list is pasted in as it stands, which lets a test pass something that is not an
        // array.
        const std::string text = R"({"type":")" + type + R"(","succ":0,"list":)" + list + "}";
        hub.dispatchProtocol(
            new CCProtocol(kProtocolTyped, type, text.data(), static_cast<std::uint32_t>(text.size())));
        // Dispatching only queues the message; without the drain nothing would be stored or
        // announced when the push returns.
        drain();
    }
    void drain() {
        while (hub.queuedCount() > 0) hub.controlDispatcher(0);
    }
    std::string dbPath() const { return folder / KorsaDBHelper::kFileName; }

    // Declared first and so destroyed last, after everything that may use files in it.
    eng::testing::TempFolder folder;
    eng::Scheduler scheduler;
    // The hub keeps to the scheduler, which must therefore be declared above it.
    MsgControl hub{scheduler};
    eng::RefPtr<DBMsgLogic> logic;
    // The new object already counts one reference, and adopt takes that one over instead of adding
    // a second, which would leak it.
    eng::RefPtr<Observer> observer{new Observer, eng::adopt};
    std::vector<std::string> clips;
    std::vector<std::string> errors;
};

TEST_F(MessageStore, EachItemIsStoredThenAnnouncedInListOrder) {
    logic->initDBMsgLogic();
    push("SpeakerMessagePush",
         R"([{"sender":0,"senderName":"ignored","content":"开服了","class":3,"faceid":2,"datetime":""},
             {"sender":42,"senderName":"阿明","content":"大家好 🀄","class":1,"faceid":7,
              "senderCountryId":"86","datetime":"2026-01-02 03:04:05"},
             {"sender":42,"senderName":"阿明","content":"再来","datetime":"2026-01-02 03:04:06"}])");
    ASSERT_EQ(observer->speakers.size(), 3u);
    // Sender 0 is the system: the name in the push is dropped for the text loaded in SetUp.
    EXPECT_EQ(observer->speakers[0].getSenderName(), "系统");
    // The push had an empty time, so the client filled in its own; "YYYY-MM-DD HH:MM:SS" has 19
    // characters.
    EXPECT_EQ(observer->speakers[0].getMsgTimeStamp().size(), 19u); // stamped on arrival
    EXPECT_EQ(observer->speakers[1].getMsgContent(), "大家好 🀄");

    SpeakerMsgHelper& speakers = *SpeakerMsgHelper::getInstance();
    speakers.searchMessage();
    ASSERT_EQ(speakers.mSpeakerMsgs.size(), 3u); // the same sender twice: _id repeats freely
    // The arrival stamp is now, so newer than the server's 2026-01-02 texts.
    EXPECT_EQ(speakers.mSpeakerMsgs[0]->getMsgId(), 0);
    EXPECT_EQ(speakers.mSpeakerMsgs[0]->getSenderName(), "系统");
    // The search gives the newest first, so the line of 03:04:05 comes last, behind the one of
    // 03:04:06 at index 1.
    const SpeakerMsg& kept = *speakers.mSpeakerMsgs[2];
    EXPECT_EQ(kept.getMsgId(), 42);
    EXPECT_EQ(kept.getMsgClass(), 1);
    EXPECT_EQ(kept.getMsgStatus(), 0);
    EXPECT_EQ(kept.getMsgTimeStamp(), "2026-01-02 03:04:05");
    EXPECT_EQ(kept.getSenderName(), "阿明");
    EXPECT_EQ(kept.getMsgFaceId(), 7);
    EXPECT_EQ(kept.getMsgContry(), "86");
    EXPECT_EQ(speakers.mSpeakerMsgs[1]->getMsgContent(), "再来");

    push("SystemMessagePush", R"([{"id":9,"title":"维护","content":"今晚维护","datetime":"1999-01-01 00:00:00"}])");
    ASSERT_EQ(observer->systems.size(), 1u);
    SystemMsgHelper::getInstance()->searchMessage();
    ASSERT_EQ(SystemMsgHelper::getInstance()->getSystemMsgs().size(), 1u);
    const SystemMsg& system = *SystemMsgHelper::getInstance()->getSystemMsgs()[0];
    EXPECT_EQ(system.getMsgId(), 9);
    EXPECT_EQ(system.getMsgTitle(), "维护");
    EXPECT_EQ(system.getMsgContent(), "今晚维护");
    EXPECT_NE(system.getMsgTimeStamp(), "1999-01-01 00:00:00"); // its arrival on this device
    // Row and notice carry the same stamp, so the time is taken once for each item and not again
    // when it is stored.
    EXPECT_EQ(system.getMsgTimeStamp(), observer->systems[0].getMsgTimeStamp());
}

TEST_F(MessageStore, PushesWithoutItemsOrNotJsonStoreAndAnnounceNothing) {
    logic->initDBMsgLogic();
    // The pushes below hold an empty list, an object where a list belongs, a null, and JSON that
    // breaks off. Each must be dropped without a logged error.
    push("SpeakerMessagePush", "[]");
    push("SpeakerMessagePush", R"({"sender":1})");
    push("UserMessagePush", "null");
    const std::string broken = R"({"type":"UserMessagePush","list":[{"id":1)";
    // Sent without push(), which would add the closing brace and so change where the text breaks
    // off.
    hub.dispatchProtocol(new CCProtocol(kProtocolTyped, kUserMessagePush, broken.data(), broken.size()));
    drain();
    EXPECT_TRUE(observer->speakers.empty());
    EXPECT_TRUE(observer->users.empty());
    SpeakerMsgHelper::getInstance()->searchMessage();
    EXPECT_TRUE(SpeakerMsgHelper::getInstance()->mSpeakerMsgs.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(MessageStore, ThirtyLinesLoadAsTheTenNewest) {
    logic->initDBMsgLogic();
    std::string list = "[";
    for (int i = 0; i < 30; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, R"(%s{"sender":%d,"content":"line %d","datetime":"2026-03-01 10:00:%02d"})",
                      i ? "," : "", i + 1, i, i);
        list += line;
    }
    push("SpeakerMessagePush", list + "]");
    SpeakerMsgHelper& speakers = *SpeakerMsgHelper::getInstance();
    speakers.searchMessage();
    ASSERT_EQ(speakers.mSpeakerMsgs.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(speakers.mSpeakerMsgs[i]->getMsgContent(), "line " + std::to_string(29 - i));
}

TEST_F(MessageStore, QuotesAndSqlInTextsAreStoredExactly) {
    logic->initDBMsgLogic();
    // Each text would end or extend an SQL literal, or cut the text short, if it were pasted into
    // a statement. They come back unchanged only when they are bound as values with their length.
    const std::vector<std::string> texts = {
        "it's",
        "'); DROP TABLE user_message; --",
        "\" OR 1=1 --",
        "a'||(SELECT sqlite_version())||'b",
        std::string("nul\0inside", 10),
    };
    for (const std::string& text : texts) {
        UserMsg msg;
        msg.setMsgSender(7);
        msg.setMsgReceiver(kMe);
        msg.setMsgContent(text);
        msg.setMsgTimeStamp("2026-01-01 00:00:00");
        ASSERT_TRUE(UserMsgHelper::getInstance()->insertMessage(msg));
        SpeakerMsg line;
        // The sender's name is tried too, since it is another text that comes from outside.
        line.setSenderName(text);
        line.setMsgContent(text);
        ASSERT_TRUE(SpeakerMsgHelper::getInstance()->insertMessage(line));
    }
    UserMsgHelper::getInstance()->searchMessage(7, true);
    std::vector<std::string> back;
    for (const UserMsg* msg : UserMsgHelper::getInstance()->getUserMsgs()) back.push_back(msg->getMsgContent());
    std::reverse(back.begin(), back.end()); // newest first; same time, so arrival order reversed
    EXPECT_EQ(back, texts);
    SpeakerMsgHelper::getInstance()->searchMessage();
    ASSERT_EQ(SpeakerMsgHelper::getInstance()->mSpeakerMsgs.size(), texts.size());
    // No time was set on these lines, so they tie and the one stored first comes last. The five
    // texts stay within the ten lines a search loads.
    EXPECT_EQ(SpeakerMsgHelper::getInstance()->mSpeakerMsgs.back()->getSenderName(), texts.front());
}

TEST_F(MessageStore, VoiceMessageGoesWholeToThePhoneAndKeepsItsHead) {
    logic->initDBMsgLogic();
    const std::string content = "data:audio/amr;timestamp:123,base64,IyFBTVIKPJEXFr5meeHgAeev8AAAAIA=";
    push("UserMessagePush", R"([{"id":11,"sender":7,"receiver":5,"faceid":3,"content":")" + content +
                                R"("},{"id":12,"sender":7,"receiver":5,"content":"你好"}])");
    // The clip is passed on whole, with its base64 part, and the plain text that follows it is not
    // passed on at all.
    EXPECT_EQ(clips, std::vector<std::string>{content});
    ASSERT_EQ(observer->users.size(), 2u);
    UserMsgHelper::getInstance()->searchMessage(7, true);
    auto msgs = UserMsgHelper::getInstance()->getUserMsgs();
    ASSERT_EQ(msgs.size(), 2u);
    const UserMsg& voice = *msgs[1]; // stored first
    // The row keeps only what stands before ",base64,", and the 123 in that head becomes the audio
    // time stamp by which the message can be matched to its clip.
    EXPECT_EQ(voice.getMsgContent(), "data:audio/amr;timestamp:123");
    EXPECT_EQ(voice.getAudioTimeStamp(), "123");
    EXPECT_EQ(voice.getMsgIsAudio(), 1);
    EXPECT_EQ(voice.getMsgIsReaded(), 0);
    EXPECT_EQ(voice.getMsgFaceId(), 3);
    EXPECT_EQ(voice.getMsgId(), 11);
    EXPECT_EQ(msgs[0]->getMsgIsAudio(), 0);
    EXPECT_EQ(msgs[0]->getAudioTimeStamp(), "");
}

// Rows of the current user (5), of another account on this device (6) and between other players.
class Conversations : public MessageStore {
protected:
    // The times rise with the ids, so "newest first" simply means falling ids in the tests.
    // Partners 7 and 8 have each written to both accounts, which would show a search that ignores
    // the receiver.
    void SetUp() override {
        MessageStore::SetUp();
        logic->initDBMsgLogic();
        struct Row {
            int id, sender, receiver;
            const char* time;
        };
        for (const Row& row : std::initializer_list<Row>{{1, 7, kMe, "2026-01-01 10:00:01"},
                                                         {2, kMe, 7, "2026-01-01 10:00:02"},
                                                         {3, 7, kMe, "2026-01-01 10:00:03"},
                                                         {4, 7, 6, "2026-01-01 10:00:04"},
                                                         {5, 6, 7, "2026-01-01 10:00:05"},
                                                         {6, 8, kMe, "2026-01-01 10:00:06"},
                                                         {7, 8, 6, "2026-01-01 10:00:07"}}) {
            UserMsg msg;
            msg.setMsgId(row.id);
            msg.setMsgSender(row.sender);
            msg.setMsgReceiver(row.receiver);
            msg.setMsgTimeStamp(row.time);
            ASSERT_TRUE(UserMsgHelper::getInstance()->insertMessage(msg));
        }
    }
    std::vector<int> ids() {
        std::vector<int> out;
        for (const UserMsg* msg : UserMsgHelper::getInstance()->getUserMsgs()) out.push_back(msg->getMsgId());
        return out;
    }
    // The search for unread messages works for the current user, so the id is switched for the
    // call and set back afterwards. The result holds senders, not messages, and is sorted so that
    // the tests need no particular order.
    std::vector<int> unreadOf(int account) {
        UserData::getInstance()->setId(account);
        UserMsgHelper::getInstance()->searchUnreadId();
        UserData::getInstance()->setId(kMe);
        auto unread = UserMsgHelper::getInstance()->getUnreadIds();
        std::sort(unread.begin(), unread.end());
        return unread;
    }
};

TEST_F(Conversations, SearchesShowOnlyTheCurrentUsersMessagesNewestFirst) {
    // With true only the partner's lines are found, rows 3 and 1; with false the user's own
    // replies come in as well, giving 3, 2, 1. Rows 4 and 5 belong to account 6 and appear only
    // after the switch.
    UserMsgHelper::getInstance()->searchMessage(7, true);
    EXPECT_EQ(ids(), (std::vector<int>{3, 1}));
    UserMsgHelper::getInstance()->searchMessage(7, false);
    EXPECT_EQ(ids(), (std::vector<int>{3, 2, 1}));
    UserData::getInstance()->setId(6);
    UserMsgHelper::getInstance()->searchMessage(7, false);
    EXPECT_EQ(ids(), (std::vector<int>{5, 4}));
}

TEST_F(Conversations, MarkingReadTouchesOnlyTheCurrentUsersRows) {
    // Sender 7 has two unread rows for this account, 1 and 3, yet is listed once.
    EXPECT_EQ(unreadOf(kMe), (std::vector<int>{7, 8}));
    EXPECT_EQ(unreadOf(6), (std::vector<int>{7, 8}));
    ASSERT_TRUE(UserMsgHelper::getInstance()->updateMessage(7));
    EXPECT_EQ(unreadOf(kMe), (std::vector<int>{8}));
    EXPECT_EQ(unreadOf(6), (std::vector<int>{7, 8})); // the other account's messages from 7 stay unread
    UserMsgHelper::getInstance()->searchMessage(7, true);
    for (const UserMsg* msg : UserMsgHelper::getInstance()->getUserMsgs()) EXPECT_EQ(msg->getMsgIsReaded(), 1);
}

TEST_F(MessageStore, MessagesSurviveAReopen) {
    logic->initDBMsgLogic();
    push("SystemMessagePush", R"([{"id":1,"title":"a","content":"b"}])");
    // Closing and opening again works on the same file, so the second start must keep the tables
    // and rows it finds.
    logic->uninitDBMsgLogic();
    logic->initDBMsgLogic();
    SystemMsgHelper::getInstance()->searchMessage();
    EXPECT_EQ(SystemMsgHelper::getInstance()->getSystemMsgs().size(), 1u);
}

TEST_F(MessageStore, ADamagedFileIsReportedOnceAndMessagesStillReachTheScreens) {
    // Written before the store is opened, so the store meets a file that is no database.
    folder.write(KorsaDBHelper::kFileName, std::string(4096, '\x5a'));
    logic->initDBMsgLogic();
    push("SpeakerMessagePush", R"([{"sender":1,"content":"a"},{"sender":2,"content":"b"}])");
    push("UserMessagePush", R"([{"id":1,"sender":7,"receiver":5,"content":"c"}])");
    // The searches must come back empty from the broken store and leave no result of an earlier
    // one behind.
    SpeakerMsgHelper::getInstance()->searchMessage();
    UserMsgHelper::getInstance()->searchMessage(7, false);
    UserMsgHelper::getInstance()->searchUnreadId();
    EXPECT_EQ(observer->speakers.size(), 2u);
    EXPECT_EQ(observer->users.size(), 1u);
    EXPECT_TRUE(SpeakerMsgHelper::getInstance()->mSpeakerMsgs.empty());
    EXPECT_TRUE(UserMsgHelper::getInstance()->getUserMsgs().empty());
    // Three items and three searches met the damaged file, but only one error may be logged.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("message store"), std::string::npos);
    EXPECT_EQ(std::string(4096, '\x5a'), eng::testing::TempFolder::read(dbPath())); // left as it was
}

TEST_F(MessageStore, AFolderThatCannotHoldTheFileIsReported) {
    std::filesystem::create_directories(dbPath()); // a folder where the file should be
    logic->initDBMsgLogic();
    push("SystemMessagePush", R"([{"id":1,"title":"a","content":"b"}])");
    // The item cannot be stored, yet it is still announced: what the screens show does not depend
    // on the database.
    EXPECT_EQ(observer->systems.size(), 1u);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(MessageStore, ALockedDatabaseFailsSoftlyAndRecoversWhenReleased) {
    logic->initDBMsgLogic();
    // This is a helper of its own beside the shared instance. In SQLite an exclusive transaction
    // on it keeps the store's connection from writing.
    KorsaDBHelper other; // a second connection, as another process would hold one
    ASSERT_TRUE(other.initKorsaDB(dbPath()));
    ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));

    push("SpeakerMessagePush", R"([{"sender":1,"content":"lost"},{"sender":1,"content":"lost too"}])");
    SpeakerMsgHelper::getInstance()->searchMessage();
    EXPECT_TRUE(SpeakerMsgHelper::getInstance()->mSpeakerMsgs.empty());
    EXPECT_EQ(observer->speakers.size(), 2u);
    // Two writes and a search fail on the lock, and together they log a single error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("locked"), std::string::npos) << errors[0];

    ASSERT_TRUE(other.run("COMMIT"));
    other.uninitKorsaDB();
    push("SpeakerMessagePush", R"([{"sender":1,"content":"kept"}])");
    SpeakerMsgHelper::getInstance()->searchMessage();
    // Only the line sent after the release is there: the two refused ones were announced but are
    // not stored later.
    ASSERT_EQ(SpeakerMsgHelper::getInstance()->mSpeakerMsgs.size(), 1u);
    EXPECT_EQ(SpeakerMsgHelper::getInstance()->mSpeakerMsgs[0]->getMsgContent(), "kept");
    // Still the one error from the locked time, so the recovery itself logs none.
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace hall
