// The login exchange: the exact bytes of each builder's request and the field limits, every reply with its short
// forms (which must change nothing), the registrations that the login record ends, and a login connection that fails
// or closes before the outcome.
#include "lobby/login/LoginLogic.h"

#include "app/config/MyGameConfig.h"
#include "app/config/Settings.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "engine/services/TempFolder.h"
#include "hall/hub/NetFakes.h"
#include "hall/java/ScriptedJavaSide.h"
#include "java/CppCallJava.h"
#include "java/StoredLogin.h"
#include "java/VelkUtils.h"
#include "net/hub/MsgControl.h"
#include "net/hub/Protocol.h"
#include "net/hub/SocketWrapper.h"

#include <eng/scene/Scheduler.h>
#include <eng/storage/UserDefault.h>

#include <gtest/gtest.h>

#include <cstring>

namespace hall::testing {
namespace {

// One key serves the settings, the VelkUtils under test and the fixture's own encipher and
// decipher calls, so a record written on either side can be read on the other.
const std::string kKey = "L0g1nK3yF0rT3st!";
// The scripted phone answers getUniqueUserSerial with this text, and request() expects the same
// text at offset 259.
constexpr const char* kDevice = "device-7f3a";

using Bytes = net::Bytes;

// Bytes put at fixed offsets of a zeroed buffer, to spell out a record independently of the code that writes it.
struct Layout {
    // The zero fill is part of the expectation: a byte that no call sets must be zero in the
    // message too, so comparing whole buffers also catches stray bytes between the fields.
    explicit Layout(std::size_t size) : bytes(size, 0) {}
    // Copies the text without a terminator and without a bounds check, so offset plus length must
    // stay within the size given to the constructor. A shorter text is ended by the zeros already
    // there.
    Layout& at(std::size_t offset, std::string_view text) {
        std::memcpy(bytes.data() + offset, text.data(), text.size());
        return *this;
    }
    Layout& u8(std::size_t offset, std::uint8_t value) {
        bytes[offset] = value;
        return *this;
    }
    // Writes the low byte first whatever the host's byte order: 80001 is 0x00013881 and becomes 81
    // 38 01 00. The offsets need no alignment because single bytes are stored.
    Layout& u32(std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return *this;
    }
    Layout& u64(std::size_t offset, std::uint64_t value) {
        for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return *this;
    }
    Bytes bytes;
};

// Runs a LoginLogic on data objects and a hub owned by the fixture, with a scripted Java side and
// a sender that only collects messages. Requests are checked in sent. Replies go straight to the
// handler through reply(), or by way of the hub's registrations through deliver(). What a reply
// changed is then read from user, games, settings or the recorded Java call.
class LoginTest : public ::testing::Test {
public: // the cases' set-up lambdas reach the collaborators
    // The platform 11, project 7, version, SIM type 3 and net type 2 set here are spelled out
    // again in request(), so a change to one of them has to be made in both places.
    LoginTest() {
        settings.init();
        config.setPlatformId(11);
        config.setProjectId(7);
        config.setVersionName("2.1.7");
        side.answers["getUniqueUserSerial"] = std::string(kDevice);
        side.answers["getSimTypeId"] = 3;
        side.answers["getUseNetType"] = 2;
        side.accept("saveLoginInfo");
        // Starts from false so that the true expected after reply 1113 can only come from that
        // reply.
        user.setisCheck(false);
    }

    // Builds the logic at the first call and returns the same object afterwards, so status and
    // registrations carry over between the steps of one test. The services hold addresses of
    // fixture members, which therefore have to outlive it.
    LoginLogic& logic() {
        if (!logic_) {
            LoginLogic::Services services{&user,
                                          &games,
                                          &settings,
                                          &utils,
                                          &java,
                                          &config,
                                          &hub,
                                          [this](std::uint32_t w0, std::uint32_t w1, const Bytes& message) {
                                              // Checked at each send, in whatever test: a request
                                              // with other leading words than 0 and 1001 fails
                                              // there, even if the test looks only at the message
                                              // bytes.
                                              EXPECT_EQ(w0, 0u);
                                              EXPECT_EQ(w1, 1001u);
                                              sent.push_back(message);
                                          }};
            logic_ = eng::RefPtr<LoginLogic>(new LoginLogic(std::move(services)), eng::adopt);
        }
        return *logic_;
    }

    static eng::RefPtr<CCProtocol> envelope(std::uint32_t number, const Bytes& message) {
        return eng::RefPtr<CCProtocol>(new CCProtocol(kProtocolBinary, 0, number,
                                                      reinterpret_cast<const char*>(message.data()),
                                                      static_cast<std::uint32_t>(message.size())),
                                       eng::adopt);
    }
    // Calls the handler without asking the hub, so it works with nothing registered and also after
    // a login record has ended the registrations. The temporary envelope lives until the end of
    // the statement, which keeps the raw pointer valid during the call.
    void reply(std::uint32_t number, const Bytes& message) {
        logic().loginReviceCallBack(envelope(number, message).get());
    }
    // Through the hub, as the dispatcher hands it out: only registered numbers reach the logic.
    void deliver(std::uint32_t number, const Bytes& message) {
        hub.handoutProtocol(number, envelope(number, message).get());
    }

    // The common part of every request: the version, the ids and the device.
    static Layout request(std::uint8_t type, std::uint32_t userId, std::string_view account,
                          std::string_view password) {
        // The fields are packed: the type is the single byte at 53, so the 32-bit words follow at
        // 54, 58 and 62. The account has the 32 bytes from 82 to 113 and the password starts right
        // behind it at 114. Whatever is not set here stays zero in the 397 bytes.
        Layout out(397);
        out.u32(4, 1).u8(53, type).u32(54, 11).u32(58, 7).u32(62, userId).at(66, "2.1.7");
        out.at(82, account).at(114, password).at(259, kDevice).u8(387, 3).u8(388, 2);
        return out;
    }

    // Reads back what the logic handed to Java, from the first argument of the latest
    // saveLoginInfo call. The result is empty when no such call was made.
    std::optional<LoginInfo> storedLogin() const {
        const JavaCall* saved = side.last("saveLoginInfo");
        if (!saved) return std::nullopt;
        return stored_login::decipher(std::get<std::string>(saved->args[0]), kKey);
    }
    // Sets both the answer that a record exists and the enciphered record itself. The result of
    // encipher is used without a check, so info must be one that can be enciphered.
    void storeInJava(const LoginInfo& info) {
        side.answers["getHasJiamiFile"] = 1;
        side.answers["getLoginJiamiInfo"] = *stored_login::encipher(info, kKey);
    }

    // Members are built in this order, and the later ones take the earlier ones: the store lies in
    // the folder, the settings use the store, and utils needs java, settings and user. Moving one
    // above what it uses would hand out an object not yet built.
    eng::testing::TempFolder folder;
    eng::UserDefault store{folder / "preferences.txt"};
    // The date function returns a fixed day, so no result depends on when the test runs.
    Settings settings{store, kKey, [] { return std::string("2024/05/01"); }};
    ScriptedJavaSide side;
    CppCallJava java{side};
    UserData user;
    GameData games;
    MyGameConfig config;
    VelkUtils utils{java, settings, user, kKey};
    eng::Scheduler scheduler;
    MsgControl hub{scheduler};
    std::vector<Bytes> sent;
    // Null until logic() is first called. Being declared last it is released first, while the
    // objects whose addresses its services hold still exist.
    eng::RefPtr<LoginLogic> logic_;
};

// --- requests ---

TEST_F(LoginTest, EachBuilderSendsItsTypeAccountAndUserId) {
    // A row puts data into the collaborators, names the builder to call and gives the complete
    // message expected from it.
    struct Case {
        const char* name;
        std::function<void(LoginTest&)> setUp;
        void (LoginLogic::*build)();
        Layout expected;
    };
    const Case cases[] = {
        {"typed account",
         [](LoginTest& t) {
             t.user.setTempAccount("player88");
             // The password is 9 bytes in UTF-8, 3 for "pw-" and 3 for each of the two characters,
             // and fills offsets 114 to 122.
             t.user.setTempPassWord("pw-密码");
             t.settings.setUserId(555); // not sent with a typed account
         },
         &LoginLogic::beginAccountLogin, request(2, 0, "player88", "pw-密码")},
        {"partner SDK", [](LoginTest& t) { t.user.setSdkCBData("cb:42"); }, &LoginLogic::autoAccountLogin,
         request(5, 0, "cb:42", "")},
        {"visitor, none stored", [](LoginTest&) {}, &LoginLogic::beginYKLogin, request(4, 0, "", "")},
        {"visitor, stored in Java",
         [](LoginTest& t) {
             // With a stored record the visitor login sends type 5 with its id, name and password.
             // The row without one expects type 4 and empty fields.
             t.storeInJava({80001, "yk80001", "v1234"});
         },
         &LoginLogic::beginYKLogin, request(5, 80001, "yk80001", "v1234")},
        {"stored account, none", [](LoginTest&) {}, &LoginLogic::beginLogin, request(1, 0, "", "")},
        {"stored account in the preferences",
         [](LoginTest& t) {
             // Type 2 as for the typed account, but here the stored id goes along with it, while
             // the typed account is sent with id 0.
             t.settings.setUserId(80001);
             t.settings.setUserAccout("practice");
             t.settings.setUserPwd("mahjong8");
         },
         &LoginLogic::beginLogin, request(2, 80001, "practice", "mahjong8")},
    };
    // The rows share one fixture, so the stored account is cleared before each. The typed account
    // and the SDK text are left in place on purpose of the expectations: later rows show that the
    // other builders do not pick them up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setUserId(0);
        settings.setUserAccout("");
        settings.setUserPwd("");
        // Removes only the answer that a record exists. Without it the record's text, set by an
        // earlier row, must not be used.
        side.answers.erase("getHasJiamiFile");
        sent.clear();
        c.setUp(*this);
        // Starts from a failure so that the waiting status checked below is the builder's own
        // doing.
        logic().setLoginStatus(kLoginFailed);
        (logic().*c.build)();
        EXPECT_EQ(logic().getLoginStatus(), kLoginWaiting);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.expected.bytes);
    }
}

TEST_F(LoginTest, TextsFillTheirFieldsExactlyAndTooLongOnesSendNothing) {
    // The longest texts that fit: 82 + 32 = 114 is where the password begins, and 33 bytes from
    // there end at 147.
    const std::string account32(32, 'a'), password33(33, 'p');
    user.setTempAccount(account32);
    user.setTempPassWord(password33);
    logic().beginAccountLogin();
    ASSERT_EQ(sent.size(), 1u);
    // No terminator: the account runs straight into the password, the password into the zero field after it.
    EXPECT_EQ(sent[0], request(2, 0, account32, password33).bytes);

    struct Case {
        std::string account, password;
    };
    // In each case just one text is a byte too long, so the two limits are tested apart. A refused
    // login must not send a shortened text.
    for (const Case& c : {Case{std::string(33, 'a'), "x"}, Case{"a", std::string(34, 'p')}}) {
        sent.clear();
        user.setTempAccount(c.account);
        user.setTempPassWord(c.password);
        logic().beginAccountLogin();
        EXPECT_EQ(logic().getLoginStatus(), kLoginFailed);
        EXPECT_TRUE(sent.empty());
    }
    sent.clear();
    // The SDK text travels in the account field and so has that field's limit: 33 bytes are one
    // too many.
    user.setSdkCBData(std::string(33, 'c'));
    logic().autoAccountLogin();
    EXPECT_EQ(logic().getLoginStatus(), kLoginFailed);
    EXPECT_TRUE(sent.empty());
}

// --- replies ---

TEST_F(LoginTest, OutcomesOfTheFixedRepliesAndTheirShortForms) {
    // The failure reply is one 32-bit code. Only 2 means a wrong password, while 0 and 1 both end
    // as a plain failure.
    const Bytes code0 = Layout(4).bytes, code1 = Layout(4).u32(0, 1).bytes, code2 = Layout(4).u32(0, 2).bytes;
    struct Case {
        const char* name;
        std::uint32_t number;
        Bytes message;
        int status;
    };
    // A short row carries the same leading bytes as its full row, so the length alone explains why
    // the status stays waiting. Several are short by a single byte, such as 127 for 128 and 530
    // for 531, which pins the limit exactly.
    const Case cases[] = {
        {"stopped", 1100, Layout(128).at(0, "维护中").bytes, kLoginStopped},
        {"stopped, short", 1100, Layout(127).at(0, "维护中").bytes, kLoginWaiting},
        {"prohibited", 1106, Layout(128).at(0, "封停").bytes, kLoginProhibited},
        {"prohibited, short", 1106, Layout(100).at(0, "封停").bytes, kLoginWaiting},
        {"wrong password", 1103, code2, kLoginWrongPassword},
        {"failure code 0", 1103, code0, kLoginFailed},
        {"failure code 1", 1103, code1, kLoginFailed},
        {"failure, short", 1103, Bytes{2, 0, 0}, kLoginWaiting},
        {"optional update", 1101, Layout(531).u8(0, 1).bytes, kLoginWaiting},
        {"forced update", 1101, Layout(531).u8(0, 3).bytes, kLoginMustUpdate},
        {"forced update, short", 1101, Layout(530).u8(0, 3).bytes, kLoginWaiting},
        {"login", 1105, Layout(111).u32(0, 9).bytes, kLoginDone},
        {"login, short", 1105, Layout(50).u32(0, 9).bytes, kLoginWaiting},
        {"login, empty", 1105, Bytes{}, kLoginWaiting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again before each reply, since otherwise the outcome of the row before would hide a
        // reply that changed nothing.
        logic().setLoginStatus(kLoginWaiting);
        reply(c.number, c.message);
        EXPECT_EQ(logic().getLoginStatus(), c.status);
    }
    // The text takes 9 of the 128 bytes and ends at the first zero after it.
    EXPECT_EQ(user.getLoginStopMsg(), "维护中");
    EXPECT_EQ(user.getLoginProhibitMsg(), "封停");
    // The short login record set nothing: the id is the whole record's.
    EXPECT_EQ(user.getId(), 9u);
}

TEST_F(LoginTest, VersionRecordFillsTheOfferAndItsFlag) {
    // The kind is at 0, the version has the 16 bytes from 1 to 16, the description starts at 17
    // and the address at 272.
    Layout version(531);
    version.u8(0, 1).at(1, "2.2.0").at(17, "新增四川麻将").at(272, "http://127.0.0.1:9/practice/hall-update.apk");
    reply(1101, version.bytes);
    EXPECT_EQ(user.getNewVersion(), "2.2.0");
    EXPECT_EQ(user.getNewVerDesp(), "新增四川麻将");
    EXPECT_EQ(user.getNewVerUrl(), "http://127.0.0.1:9/practice/hall-update.apk");
    // The flag is not the record's kind: kind 1 gives flag 1 and kind 3 gives flag 2.
    EXPECT_EQ(user.getGameUpdateFlag(), 1);
    reply(1101, version.u8(0, 3).bytes);
    EXPECT_EQ(user.getGameUpdateFlag(), 2);
    // A text as long as its field ends at the field: the version's 16 bytes do not run into the description.
    reply(1101, Layout(531).u8(0, 0).at(1, std::string(16, 'v')).at(17, "d").bytes);
    EXPECT_EQ(user.getNewVersion(), std::string(16, 'v'));
    // Kind 0 does not take an earlier offer back: the flag is still the 2 from the reply before.
    EXPECT_EQ(user.getGameUpdateFlag(), 2);
}

TEST_F(LoginTest, UserRecordFillsTheProfileAndResetsThePrivateRoom) {
    // A room id other than 0, so that the 0 expected below shows the reset by the user record.
    games.setSiRenRoomId(77);
    Layout record(87);
    // The odd pattern at 41 follows directly on the face id at 37. A read shifted by a few bytes
    // would pick it up and give a wrong face id instead of a zero that is easily missed.
    record.u32(0, 80001).at(4, "雀友八零零一").u8(36, 2).u32(37, 3).u32(41, 0xdeadbeef).u32(49, 36);
    // The gold is a 64-bit value in bytes 53 to 60. The number used does not fit in 32 bits, so
    // reading only half of it would fail.
    record.u64(53, 12345678901234).u32(61, 950).u32(65, 27).u8(77, 1).u8(78, 1).u32(79, 5);
    reply(1102, record.bytes);
    EXPECT_EQ(user.getId(), 80001u);
    EXPECT_EQ(user.getNickname(), "雀友八零零一");
    EXPECT_EQ(user.getGender(), 2);
    EXPECT_EQ(user.getSysFaceID(), 3);
    EXPECT_EQ(user.getGem(), 36);
    EXPECT_EQ(user.getGold(), 12345678901234);
    EXPECT_EQ(user.getTicket(), 950);
    EXPECT_EQ(user.getGameCount(), 27);
    EXPECT_TRUE(user.getNewHandTeachOver());
    EXPECT_EQ(user.getbyRegisterUser(), 1);
    EXPECT_EQ(user.getGameXLCHCount(), 5);
    EXPECT_EQ(games.getSiRenRoomId(), 0);
    EXPECT_EQ(games.getReply(1102)[4], record.bytes[4]); // kept for the offline game's nickname

    // The room id has to arrive after the user record, because that record sets it back to 0.
    reply(1114, Layout(4).u32(0, 123456).bytes);
    EXPECT_EQ(games.getSiRenRoomId(), 123456);
    reply(1114, Bytes{1, 2, 3}); // short: no room id
    EXPECT_EQ(games.getSiRenRoomId(), 123456);
    reply(1102, Layout(86).u32(0, 1).bytes); // short: no profile, the room stays
    EXPECT_EQ(user.getId(), 80001u);
    EXPECT_EQ(games.getSiRenRoomId(), 123456);
}

TEST_F(LoginTest, LoginRecordKeepsTheSessionAndAccountAndEndsTheReplies) {
    logic().regMsgCallBack();
    logic().regMsgCallBack(); // a second login attempt adds nothing
    Layout record(111);
    // The offsets leave 33 bytes for the session (4 to 36), 32 for the account (37 to 68) and 33
    // for the password (69 to 101). The last two are the limits of the request as well.
    record.u32(0, 80001).at(4, "SESSION-abc").at(37, "practice").at(69, "mahjong8").u8(102, 1).u32(103, 1);
    // Sent through the hub and not with reply(), because the end of the registrations can be seen
    // only there.
    deliver(1105, record.bytes);
    EXPECT_EQ(logic().getLoginStatus(), kLoginDone);
    EXPECT_EQ(user.getSession(), "SESSION-abc");
    EXPECT_EQ(games.getSessionText(), "SESSION-abc");
    EXPECT_EQ(user.getId(), 80001u);
    EXPECT_EQ(user.getAccount(), "practice");
    EXPECT_EQ(user.getPassWord(), "mahjong8");
    EXPECT_EQ(user.getIsPopHinit(), 1);
    EXPECT_EQ(user.getIsDownSpecalRes(), 1);
    EXPECT_EQ(settings.getUserId(), 80001);
    EXPECT_EQ(settings.getUserAccout(), "practice");
    EXPECT_EQ(settings.getUserPwd(), "mahjong8");
    // The account goes to Java as well as to the preferences, in one enciphered record with the
    // id.
    EXPECT_EQ(storedLogin(), (LoginInfo{80001, "practice", "mahjong8"}));

    // Unregistered once, though registered twice: later replies of this login are not handled.
    deliver(1102, Layout(87).u32(0, 5).bytes);
    deliver(1103, Layout(4).u32(0, 2).bytes);
    // Had the two replies been handled, the id would now be 5 and the status kLoginWrongPassword.
    EXPECT_EQ(user.getId(), 80001u);
    EXPECT_EQ(logic().getLoginStatus(), kLoginDone);

    // Any special-resource word but 1 reads as 0.
    reply(1105, record.u32(103, 7).bytes);
    EXPECT_EQ(user.getIsDownSpecalRes(), 0);
}

TEST_F(LoginTest, AccountRecordIsStoredSoTheNextVisitorLoginUsesIt) {
    logic().setLoginStatus(kLoginWaiting);
    // The id is at 8, not at the start. The word at 0 is all ones, so taking the id from there
    // would give 4294967295 and not 80001.
    reply(1110, Layout(78).u32(0, 0xffffffff).u32(8, 80001).at(12, "yk80001").at(44, "v5e2a91c0").bytes);
    // This record brings an account but is no outcome of the login, so the wait goes on.
    EXPECT_EQ(logic().getLoginStatus(), kLoginWaiting);
    EXPECT_EQ(user.getAccount(), "yk80001");
    EXPECT_EQ(settings.getUserAccout(), "yk80001");
    const std::optional<LoginInfo> stored = storedLogin();
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (LoginInfo{80001, "yk80001", "v5e2a91c0"}));

    // The next start: the preferences are gone, the phone still keeps the record.
    settings.setUserId(0);
    // With the preferences emptied, the account in the next request can come only from the Java
    // record.
    settings.setUserAccout("");
    settings.setUserPwd("");
    storeInJava(*stored);
    logic().beginYKLogin();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], request(5, 80001, "yk80001", "v5e2a91c0").bytes);

    reply(1110, Layout(77).u32(8, 1).at(12, "other").bytes); // short: nothing kept
    EXPECT_EQ(user.getAccount(), "yk80001");
}

// A 304-byte room record.
Bytes room(int kind, int gameId, std::string_view config) {
    // The kind at 0 decides which lookup finds the room: kind 0 is a normal room, kind 6 is found
    // by getNormalXLCHRoomInfoByGameId. The game id is at 8 and the JSON settings have the bytes
    // from 48 to the end, at most 256.
    return Layout(304)
        .u32(0, static_cast<std::uint32_t>(kind))
        .u32(4, 1)
        .u32(8, gameId)
        .u32(12, 50)
        .at(16, "场")
        .at(48, config)
        .bytes;
}

// Puts the parts end to end with nothing between them, so the reader has to find each room by its
// fixed size of 304 bytes.
Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes afterEight(std::string_view json) { return joined({Bytes(8, 0), Bytes(json.begin(), json.end())}); }

TEST_F(LoginTest, RoomListTakesWholeRecordsAfterTheSkipList) {
    // The skip list must come before the rooms, as it is applied while they are read. The three
    // unusable replies that follow must leave it in force, which the missing room 102 shows.
    reply(1108, afterEight("[102, 7]"));
    reply(1108, Bytes(8, 0));             // nothing after the 8 bytes
    reply(1108, afterEight("[103"));      // not JSON
    reply(1108, afterEight("{\"a\":1}")); // not an array
    // Three records and two spare bytes make 914, and 914 / 304 is 3 with 2 left over. The middle
    // room is of another kind, to show that each record is sorted by its own first word.
    Bytes list = joined({room(0, 101, R"({"eg":3000})"), room(6, 601, R"({"dg":2000})"), room(0, 102, "{}"), {9, 9}});
    ASSERT_EQ(list.size(), 3 * 304u + 2);
    reply(1104, list);
    EXPECT_NE(games.getNormalRoomInfoByGameId(101), nullptr);
    EXPECT_NE(games.getNormalXLCHRoomInfoByGameId(601), nullptr);
    EXPECT_EQ(games.getNormalRoomInfoByGameId(102), nullptr); // skipped
    // The 3000 is the "eg" value in the settings of room 101.
    EXPECT_EQ(games.getLowRoomEntryGold(), 3000);

    // 610 bytes: two rooms, the last 2 bytes ignored.
    reply(1104, joined({room(0, 104, "{}"), room(0, 105, "{}"), {1, 2}}));
    EXPECT_NE(games.getNormalRoomInfoByGameId(104), nullptr);
    EXPECT_NE(games.getNormalRoomInfoByGameId(105), nullptr);
    reply(1104, Bytes(303, 0)); // less than one record: nothing
    // If the 303 zero bytes were read as a room, it would have kind 0 and game id 0 and be found
    // here.
    EXPECT_EQ(games.getNormalRoomInfoByGameId(0), nullptr);

    reply(1112, afterEight("[5, 8]"));
    EXPECT_TRUE(games.isNoshowGameID(5));
    EXPECT_TRUE(games.isNoshowGameID(8));
    // The list of 1112 is separate from the skip list: 102 was named only in 1108.
    EXPECT_FALSE(games.isNoshowGameID(102));
}

TEST_F(LoginTest, RoomButtonsReplaceTheListUnlessTheTextIsNoArray) {
    // The null between the two buttons is passed over, so three array elements give two icons.
    const std::string buttons = R"([{"sort":1,"id":1,"open":1,"hot":1},null,{"sort":5,"id":5,"rec":1,"add":0}])";
    reply(1111, Bytes(buttons.begin(), buttons.end()));
    std::vector<GameRoomIcon*> icons = games.getIconList();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->getRoomId(), 1);
    EXPECT_TRUE(icons[0]->getRoomIsOpen());
    EXPECT_TRUE(icons[0]->getRoomIsHot());
    EXPECT_FALSE(icons[0]->getRoomIsRec());
    EXPECT_EQ(icons[1]->getRoomSort(), 5);
    EXPECT_TRUE(icons[1]->getRoomIsRec());
    EXPECT_FALSE(icons[1]->getRoomIsOpen()); // absent reads as 0

    // Cut-off JSON and an empty text are both no array, so the two icons stay.
    for (std::string_view kept : {std::string_view("[{\"id\""), std::string_view("")}) {
        reply(1111, Bytes(kept.begin(), kept.end()));
        EXPECT_EQ(games.getIconList().size(), 2u);
    }
    // An empty array is a valid list with no buttons and does replace the old one, unlike the
    // empty text above.
    reply(1111, Bytes{'[', ']'});
    EXPECT_TRUE(games.getIconList().empty());
}

TEST_F(LoginTest, KeptAndRestrictedReplies) {
    Layout kept(44);
    kept.at(0, "kept-as-is");
    reply(1109, kept.bytes);
    EXPECT_EQ(Bytes(games.getReply(1109).begin(), games.getReply(1109).end()), kept.bytes);
    reply(1109, Bytes(43, 7)); // short: the kept copy stays
    EXPECT_EQ(games.getReply(1109)[0], 'k');
    // The number alone carries the meaning here: the message is empty, yet the flag is set.
    reply(1113, {});
    EXPECT_TRUE(user.getisCheck());
}

// --- the login connection ---

class LostConnection : public LoginTest {
protected:
    // Builds the logic before a connection event can arrive and leaves it waiting, the status that
    // a lost connection turns into a failure.
    LostConnection() {
        owner.initialization();
        logic().setLoginStatus(kLoginWaiting);
    }
    // Asks for the login connection, then answers that very request by the index the fake module
    // logged. A null connection plays a connect that failed.
    void connect(net::CCNetInterface* conn) {
        owner.logConnect();
        owner.callbacks()->OnNetSockCreateBack(static_cast<unsigned>(log.requests.back().index), conn);
    }
    // The connection events wait in the hub's queue, so a status may be checked only after this.
    // The count is read again each round, which also drains messages queued while others are
    // handled.
    void dispatch() {
        while (hub.queuedCount() > 0) hub.controlDispatcher(0);
    }

    // The log and the fake connection are declared before the owner, so they are still there when
    // the owner is destroyed.
    test::FakeModule::Log log;
    test::FakeConnection login;
    SocketWrapper owner{std::make_unique<test::FakeModule>(log),
                        scheduler,
                        hub,
                        [] {
                            return NetworkSettings{.loginHost = "login.test",
                                                   .loginPort = 55000,
                                                   .gameKey = "k",
                                                   .lobbyKey = test::kTestLobbyKey};
                        },
                        {}};
};

TEST_F(LostConnection, AConnectThatFailsFailsTheWaitingLogin) {
    connect(nullptr);
    dispatch();
    EXPECT_EQ(logic().getLoginStatus(), kLoginFailed);
}

TEST_F(LostConnection, ADropBeforeTheOutcomeFailsItAndOneAfterChangesNothing) {
    connect(&login);
    owner.callbacks()->OnNetEventClose(&login);
    dispatch();
    EXPECT_EQ(logic().getLoginStatus(), kLoginFailed);

    // Each round opens a connection anew and drops it, with the outcome already known. A late
    // close must not turn a login that succeeded, or one with a more exact reason, into a plain
    // failure.
    for (int outcome : {kLoginDone, kLoginWrongPassword, kLoginMustUpdate}) {
        logic().setLoginStatus(outcome);
        connect(&login);
        owner.callbacks()->OnNetEventClose(&login);
        dispatch();
        EXPECT_EQ(logic().getLoginStatus(), outcome);
    }
}

TEST_F(LostConnection, AClosingTheHallAsksForIsNoFailure) {
    connect(&login);
    // The order matters: the hall closes first and the close event follows. The same event without
    // logClose() before it fails the login, as the test above shows.
    owner.logClose();
    owner.callbacks()->OnNetEventClose(&login); // the close event that follows
    dispatch();
    EXPECT_EQ(logic().getLoginStatus(), kLoginWaiting);
}

} // namespace
} // namespace hall::testing
