// The practice servers as one world, over real sockets and read with the hall's own records: the player's gold,
// gems and prop cards read the same in the login, the lobby's assets, both store lists, the own profile and at the
// table, before and after purchases at either; everybody else has one name, gender, face and gold wherever they
// show (friends, recommended players, the two rankings, the exchange feed, the table's seat and partner search,
// their profile), and the picture server's portrait is of their gender; a hand moves the opponent's gold as well
// as mine; the invited friend is the one who sits down; quick start seats me at a level the lobby lists; and the
// game-entry reward pays what it offers.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "MahjongTableClient.h"
#include "content/Roster.h"
#include "content/mahjong/TableGoods.h"
#include "mahjong/protocol/Configs.h"
#include "net/records/lobby/LobbyStatus.h"
#include "net/records/lobby/OtherFeatures.h"
#include "net/records/lobby/OtherMessage.h"
#include "net/records/lobby/UserInfo.h"
#include "net/records/rewards/GoodsExchange.h"
#include "net/records/shop/GoldPackages.h"
#include "net/records/shop/PropsShop.h"
#include "net/records/social/Friends.h"
#include "net/records/social/Invitations.h"

namespace practice {
namespace {

using namespace practice::testing;

// What one server says of the player's balances; -1 where it says nothing.
struct Balances {
    // Names the source in failure messages, since one check runs over the answers of several
    // servers.
    std::string where;
    std::int64_t gold = -1;
    std::int32_t gems = -1;
    // Stays -1 for the assets answer and the login, which fill in gold and gems alone.
    int xRay = -1;
    int block = -1;
};

// What one list says of somebody.
struct Seen {
    std::string where;
    std::int32_t id = 0;
    std::string nickname;
    int gender = 0;
    int faceId = 0;
    // Empty where a list shows no gold, as in the exchange feed; expectThePersons then leaves gold
    // out.
    std::optional<std::int64_t> gold;
};

// The constructor, SetUp and TearDown each call this and must get the same path. The process id
// does not change during a run, so they do.
std::filesystem::path picturesFolder() {
    return std::filesystem::temp_directory_path() / ("practice-world-" + std::to_string(::getpid()));
}

class PracticeWorld : public MahjongGameServerTest {
protected:
    PracticeWorld() : MahjongGameServerTest(picturesFolder().string()) {}

    void SetUp() override {
        // Six portraits, a boy's and a girl's in turn, each naming itself.
        std::filesystem::create_directories(picturesFolder());
        // Even numbers are boys and odd ones girls: avatar_0.jpg holds "boy-0" and avatar_1.jpg
        // holds "girl-1". The portrait test reads the gender back from this text.
        for (int i = 0; i < 6; ++i)
            std::ofstream(picturesFolder() / ("avatar_" + std::to_string(i) + ".jpg"), std::ios::binary)
                << (i % 2 == 0 ? "boy-" : "girl-") << i;
        // The base set-up comes last, so the portraits are in the folder before it runs.
        MahjongGameServerTest::SetUp();
    }
    void TearDown() override { std::filesystem::remove_all(picturesFolder()); }

    // Sends one request and decodes its single answer as an R. A missing or unreadable answer is
    // recorded as a failure, yet a record still comes back, so the caller goes on with default or
    // partly filled values.
    template <class R>
    R lobby(const std::string& request) {
        const std::vector<std::string> got = askLobby({request});
        R record;
        EXPECT_EQ(got.size(), 1u) << request;
        // Without this check a missing answer would mean reading the first element of an empty
        // list.
        if (!got.empty()) {
            EXPECT_TRUE(hall::decodeAnswerText(record, got[0])) << got[0];
        }
        return record;
    }
    // The extra fields must bring their own leading comma. With type "getUserInfoReq" and
    // ,"friendUserID":80001 the result is
    // {"sid":"s","type":"getUserInfoReq","friendUserID":80001}.
    static std::string request(const std::string& type, const std::string& more = {}) {
        return R"({"sid":"s","type":")" + type + R"(")" + more + "}";
    }
    // Returns a copy taken under the world's lock, because the servers' threads work on the same
    // world. The caller compares at leisure without holding the lock, but the copy does not follow
    // later changes.
    PracticePlayer player() {
        std::lock_guard lock(servers.world().mutex);
        return servers.world().player;
    }
    // The id must be in the roster, since the result of find is used unchecked.
    void setPersonsGold(std::int32_t id, std::int64_t gold) {
        std::lock_guard lock(servers.world().mutex);
        servers.world().roster.find(id)->gold = gold;
    }
    // An id the world does not know gives a default Person, so the mismatch shows up in the
    // caller's comparisons.
    Person person(std::int32_t id) {
        std::lock_guard lock(servers.world().mutex);
        return personOf(servers.world(), id).value_or(Person{});
    }

    // The player's balances as each lobby answer and the login give them.
    std::vector<Balances> lobbyBalances() {
        std::vector<Balances> out;
        const auto assets = lobby<hall::GetUserAssetsRsp>(request("getUserAssetsReq"));
        out.push_back({"assets", assets.Gold, assets.Gem});
        const auto gold = lobby<hall::GetGoldPackageRsp>(request("findMallBasicReq"));
        out.push_back({"store gold page", gold.gold, gold.gem, gold.props.DJ_TS, gold.props.DJ_ZD});
        const auto packs = lobby<hall::GetCommodityRsp>(request("findMallPacketReq"));
        out.push_back({"store prop page", packs.gold, packs.gem, packs.props.DJ_TS, packs.props.DJ_ZD});
        // 80001 is the player, whose own profile is asked for with the same request as anybody
        // else's.
        const auto mine = lobby<hall::GetUserInfoRsp>(request("getUserInfoReq", R"(,"friendUserID":80001)"));
        out.push_back({"own profile", mine.gold, mine.gem, mine.props.DJ_TS, mine.props.DJ_ZD});
        // The login's user record: gems at 49, gold at 53.
        const std::vector<hall::net::GameMessage> login = askGame(1001, loginRequest());
        const auto user = std::find_if(login.begin(), login.end(), [](const auto& m) { return m.w1 == 1102; });
        if (user != login.end()) {
            hall::net::ByteReader in(hall::net::ByteSpan(user->message).subspan(49));
            // Gems must be read before gold: the four bytes at 49 move the reader to 53, where the
            // eight bytes of gold begin. Balances takes them in the other order, hence the local
            // variable.
            const std::int32_t gems = in.i32();
            out.push_back({"login", in.i64(), gems});
        } else {
            ADD_FAILURE() << "no user record in the login";
        }
        return out;
    }
    static hall::net::Bytes loginRequest() {
        // The request has a fixed size of 397 bytes, and those not set below stay zero.
        hall::net::Bytes out(397, 0);
        out[53] = 4; // a new visitor
        return out;
    }
    // The player's balances as the table's login gives them.
    Balances tableBalances(Table& t) {
        // Call this right after the login is sent, as it uses up the table's messages until the
        // login is finished or none comes for three seconds. Gold, gems and cards arrive in
        // separate messages, and a balance that was not mentioned stays -1.
        Balances seen{"table"};
        for (auto m = t.next(3000); m && m->w1 != Msg::kLoginFinished; m = t.next(3000)) {
            if (m->w1 == Msg::kOwnedProps) {
                const auto owned = readOwnedProps(payloadText(m->message));
                if (owned) seen.xRay = owned->xRay, seen.block = owned->block;
            }
            if (m->w1 != Msg::kUserGold) continue;
            const auto gold = UserGoldChange::read(ByteReader(m->message));
            // The opponent's gold comes in the same kind of message, so the user id decides whose
            // it is.
            if (gold && gold->userId == 80001) seen.gold = gold->gold, seen.gems = gold->gems;
        }
        return seen;
    }
    void expectTheWorlds(const std::vector<Balances>& seen) {
        // One copy serves for all the comparisons, so call this when nothing is still changing the
        // player.
        const PracticePlayer me = player();
        for (const Balances& b : seen) {
            // A negative value means that this source said nothing of the balance, so it is not
            // compared.
            if (b.gold >= 0) {
                EXPECT_EQ(b.gold, me.gold) << b.where;
            }
            if (b.gems >= 0) {
                EXPECT_EQ(b.gems, me.gems) << b.where;
            }
            if (b.xRay >= 0) {
                EXPECT_EQ(b.xRay, me.props[kXRayCards]) << b.where;
            }
            if (b.block >= 0) {
                EXPECT_EQ(b.block, me.props[kBlockCards]) << b.where;
            }
        }
    }
    void expectThePersons(const std::vector<Seen>& seen) {
        for (const Seen& s : seen) {
            // The world is asked afresh for each row, so the rows are held against the person as
            // they are now and not as they were when the list was read.
            const Person p = person(s.id);
            EXPECT_EQ(s.nickname, p.nickname) << s.where << " " << s.id;
            EXPECT_EQ(s.gender, p.gender) << s.where << " " << s.nickname;
            EXPECT_EQ(s.faceId, p.faceId) << s.where << " " << s.nickname;
            if (s.gold) {
                EXPECT_EQ(*s.gold, p.gold) << s.where << " " << s.nickname;
            }
        }
    }
};

TEST_F(PracticeWorld, MyBalancesAreTheSameOnEveryServerBeforeAndAfterPurchasesAtEither) {
    std::vector<Balances> seen = lobbyBalances();
    auto t = table();
    t->login({.kind = LoginTarget::Normal, .gameId = kLevel});
    seen.push_back(tableBalances(*t));
    expectTheWorlds(seen);
    // Taken after the first login, so what the login itself may change does not count as part of
    // the purchases.
    const PracticePlayer before = player();

    // A prop pack at the table (20 gems: 3 x-ray, 3 block and a swap card), a gold package in the store (10 gems).
    t->send(MJRequests::buyPropPack(kSession, 11));
    // The table's purchase must be complete before the store's begins, so that the store receipt
    // already includes it.
    ASSERT_TRUE(t->until(Msg::kBuyPropPackDone, 0, 2000));
    const auto bought = lobby<hall::BuyCommodityRsp>(request("buyPropsReq", R"(,"pid":101)"));
    EXPECT_TRUE(bought.ok());
    seen = lobbyBalances();
    seen.push_back({"store receipt", bought.gold, bought.gem, bought.props.DJ_TS, bought.props.DJ_ZD});
    // The first table closes before the second login, which then has to read the balances anew.
    t.reset();
    auto again = table();
    again->login({.kind = LoginTarget::Normal, .gameId = kLevel});
    seen.push_back(tableBalances(*again));
    expectTheWorlds(seen);
    // The gold package pays the 50,000; the prop pack costs gems and leaves gold alone.
    EXPECT_EQ(gold(), before.gold + 50000);
    // 20 gems for the pack at the table and 10 for the package in the store.
    EXPECT_EQ(gems(), before.gems - 30);
    EXPECT_EQ(cards()[kXRayCards], before.props[kXRayCards] + 3);
    EXPECT_EQ(cards()[kBlockCards], before.props[kBlockCards] + 3);
}

TEST_F(PracticeWorld, EverybodyElseIsOnePersonWhereverTheyShowAndWearsAFaceOfTheirGender) {
    // Each list adds its rows here and all are checked together at the end. That works because
    // this test plays no hand and buys nothing, so gold stays where it was.
    std::vector<Seen> seen;
    const auto friends = lobby<hall::GetFriendListRsp>(request("getFriendListReq"));
    ASSERT_GT(friends.friendInfoItems.size(), 1u);
    for (const auto& f : friends.friendInfoItems)
        if (f.userId != 0) seen.push_back({"friends", f.userId, f.nickname, f.gender, f.faceid, f.gold});
    const auto recommended = lobby<hall::GetRecomUserRsp>(request("getRecomUserReq"));
    for (const auto& r : recommended.recomUserItems)
        seen.push_back({"recommended", r.Uid, r.Name, r.Gender, r.FaceId, r.Gold});
    const auto top = lobby<hall::GetTopListRsp>(request("getTopListReq"));
    for (const auto& r : top.rankList) seen.push_back({"top list", r.UserID, r.NickName, r.Gender, r.FaceID, r.Gold});
    // The player's own row goes through the same check as the others, so the world must know the
    // player as a person too.
    seen.push_back({"top list's own row", top.myInfo.UserID, top.myInfo.NickName, top.myInfo.Gender, top.myInfo.FaceID,
                    top.myInfo.Gold});
    const auto rankings = lobby<hall::GetAllTopListRsp>(request("getAllTopListReq"));
    for (const auto* list : {&rankings.goldList, &rankings.huList})
        for (const auto& r : *list) seen.push_back({"rankings", r.UserID, r.NickName, r.Gender, r.FaceID, r.Gold});
    const auto feed = lobby<hall::GetGoodsRsp>(request("getExchangePropsReq"));
    for (const auto& e : feed.exchanges) seen.push_back({"exchange feed", e.ID, e.name, e.sex, e.faceId, {}});

    // The table: the opponent's seat and gold, and the partner search.
    auto t = table();
    t->login({.kind = LoginTarget::Normal, .gameId = kLevel});
    std::optional<MSG_GC_UserBaseInfo> opponent;
    // The seat and the gold come in separate messages. Keeping gold by user id means their order
    // does not matter; the two are joined after the loop.
    std::map<std::int32_t, std::int64_t> seatGold;
    for (auto m = t->next(3000); m && m->w1 != Msg::kLoginFinished; m = t->next(3000)) {
        if (m->w1 == Msg::kUserEnterDesk)
            if (auto seat = MSG_GC_UserBaseInfo::read(ByteReader(m->message)); seat && seat->chair == 1)
                opponent = seat;
        if (m->w1 == Msg::kUserGold)
            if (auto gold = UserGoldChange::read(ByteReader(m->message))) seatGold[gold->userId] = gold->gold;
    }
    ASSERT_TRUE(opponent);
    ASSERT_TRUE(seatGold.contains(opponent->userId));
    // The table says female or not where the lobby sends a gender number, so the flag is turned
    // into the world's constants before it is compared.
    seen.push_back({"table seat", opponent->userId, opponent->nickname, opponent->female ? kFemale : kMale,
                    opponent->faceId, seatGold[opponent->userId]});
    t->send(MJRequests::askPartners(kSession));
    const auto partners = t->until(Msg::kPartners, 0, 2000);
    ASSERT_TRUE(partners);
    for (const UserProvideInfo& p : UserProvideInfo::readList(partners->message))
        seen.push_back(
            {"partner search", std::int32_t(p.userId), p.nickname, p.female ? kFemale : kMale, p.faceId, p.gold});

    // Everybody's profile, and the portrait the picture server gives them.
    httplib::Client pictures("127.0.0.1", servers.pictures().port());
    // The same person may be in several lists; the set asks for each profile and portrait once.
    std::set<std::int32_t> ids;
    for (const Seen& s : seen) ids.insert(s.id);
    for (const std::int32_t id : ids) {
        const auto profile =
            lobby<hall::GetUserInfoRsp>(request("getUserInfoReq", R"(,"friendUserID":)" + std::to_string(id)));
        ASSERT_TRUE(profile.ok()) << id;
        // Adding to the list is fine here because the loop runs over the ids, not over the rows.
        seen.push_back({"profile", profile.userId, profile.nickName, profile.gender, profile.faceID, profile.gold});
        const Person p = person(id);
        EXPECT_EQ(profile.gem, p.gems) << p.nickname;
        EXPECT_EQ(profile.props.DJ_TS, p.props[kXRayCards]) << p.nickname;
        EXPECT_EQ(profile.props.DJ_ZD, p.props[kBlockCards]) << p.nickname;
        const auto portrait = pictures.Get("/ponqres/avatar/0/" + std::to_string(id) + ".jpg");
        ASSERT_TRUE(portrait && portrait->status == 200) << id;
        // Searching backwards from position 0 can match at the very start alone, so this asks
        // whether the body begins with the prefix. "girl-3" gives 0 for a woman, while "boy-2"
        // gives npos and fails.
        EXPECT_EQ(portrait->body.rfind(p.gender == kFemale ? "girl-" : "boy-", 0), 0u)
            << p.nickname << " wears " << portrait->body;
    }
    expectThePersons(seen);
}

// An opponent with little gold loses no more than it holds, and what it loses is what I win.
TEST_F(PracticeWorld, AHandMovesTheOpponentsGoldAsWellAsMine) {
    const std::int32_t opponent = opponentIds().front();
    // Set before anybody sits down, so the table starts from this amount.
    setPersonsGold(opponent, 250);
    auto t = seated();
    std::optional<MSG_S_GameEnd> end;
    // Chair 1 is the opponent. The loop ends after the first hand that costs them gold, or after
    // eight hands, as the cards decide who wins.
    for (int hand = 0; hand < 8 && !(end && end->goldChange[1] < 0); ++hand) {
        // Both amounts are read before the ready message, which is what lets the hand begin.
        const std::int64_t mine = gold(), theirs = person(opponent).gold;
        t->send(MJRequests::ready(kSession));
        end = t->playToTheEnd();
        ASSERT_TRUE(end) << "hand " << hand;
        // A finished task pays me on top of the hand, and that gold does not come from the
        // opponent. It is taken off before the two sides are compared; if chair 0 did not do the
        // task it is 0.
        const std::int64_t reward = t->taskDoneBy() == 0 ? mahjong::taskReward(t->task()->rewardLevel, 100) : 0;
        EXPECT_EQ(person(opponent).gold, theirs + end->goldChange[1]) << "hand " << hand;
        EXPECT_EQ(gold() - reward - mine, theirs - person(opponent).gold) << "hand " << hand;
        EXPECT_GE(person(opponent).gold, 0);
    }
    // The checks below are about gold after a loss, so without one the test is skipped and not
    // counted as passed.
    if (!(end && end->goldChange[1] < 0)) GTEST_SKIP() << "the opponent lost no hand";
    // The profile and the seat at the next login say the same.
    const auto profile =
        lobby<hall::GetUserInfoRsp>(request("getUserInfoReq", R"(,"friendUserID":)" + std::to_string(opponent)));
    EXPECT_EQ(profile.gold, person(opponent).gold);
    t.reset();
    auto back = table();
    back->login({.kind = LoginTarget::Normal, .gameId = kLevel});
    std::optional<std::int64_t> shown;
    // This goes on to the end of the login, so the last amount sent for the opponent is the one
    // compared.
    for (auto m = back->next(3000); m && m->w1 != Msg::kLoginFinished; m = back->next(3000))
        if (m->w1 == Msg::kUserGold)
            if (auto gold = UserGoldChange::read(ByteReader(m->message)); gold && gold->userId == opponent)
                shown = gold->gold;
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, person(opponent).gold);
}

TEST_F(PracticeWorld, TheInvitedFriendSitsDownAtTheFriendsLevel) {
    const std::vector<std::string> got = askLobby({request("sendGameInviteReq", R"(,"fid":80002,"agree":0)")});
    // The request brings two messages: its own answer and then the friend's decision, which
    // carries the invitation's id.
    ASSERT_EQ(got.size(), 2u);
    hall::InvitationResultPush result;
    ASSERT_TRUE(hall::decodeAnswerText(result, got[1]));
    ASSERT_EQ(result.Status, 0);
    // Copied before the login, so the level compared below is where the friend sat when the
    // invitation was accepted.
    const Person friendAtTable = person(80002);

    auto t = table();
    // No level is given here; the table has to find it through the invitation.
    t->login({.kind = LoginTarget::Invitation, .inviteId = result.InviteID});
    std::optional<MSG_GC_UserBaseInfo> opponent;
    std::optional<std::int32_t> level;
    for (auto m = t->next(3000); m && !level; m = t->next(3000)) {
        if (m->w1 == Msg::kUserEnterDesk)
            if (auto seat = MSG_GC_UserBaseInfo::read(ByteReader(m->message)); seat && seat->chair == 1)
                opponent = seat;
        // The loop stops at this message, so the friend's seat must have been announced before the
        // login is finished.
        if (m->w1 == Msg::kLoginFinished) level = LoginFinished::read(ByteReader(m->message))->value;
    }
    ASSERT_TRUE(opponent && level);
    EXPECT_EQ(opponent->userId, 80002);
    EXPECT_EQ(opponent->nickname, friendAtTable.nickname);
    EXPECT_EQ(*level, friendAtTable.seatedAt);

    // An invitation nobody made seats nobody.
    auto stale = table();
    // An id 100 higher was not handed out by the request above, so the login must fail with 111.
    stale->login({.kind = LoginTarget::Invitation, .inviteId = result.InviteID + 100});
    const auto failed = stale->until(Msg::kLoginFailed, 0, 2000);
    ASSERT_TRUE(failed);
    EXPECT_EQ(LoginFailed::read(ByteReader(failed->message))->value, 111);
}

TEST_F(PracticeWorld, QuickStartSeatsMeAtTheRichestLevelTheLobbyLists) {
    // The lobby's level page lists 初级场 (40, from 1,000 gold) and 中级场 (41, from 10,000).
    for (const auto& [gold, expected] :
         {std::pair<std::int64_t, std::int32_t>{1000, 40}, {9999, 40}, {10000, 41}, {128000, 41}, {100000000, 41}}) {
        // The pairs test both sides of the border: 9,999 still gives 40 and 10,000 gives 41. With
        // 100,000,000 the level stays 41, the highest one listed.
        setGold(gold);
        // The table lives for one round of the loop, so it is closed before the gold is set for
        // the next login.
        auto t = table();
        t->login({.kind = LoginTarget::QuickStart});
        const auto finished = t->until(Msg::kLoginFinished, 0, 3000);
        ASSERT_TRUE(finished) << gold;
        EXPECT_EQ(LoginFinished::read(ByteReader(finished->message))->value, expected) << gold;
    }
}

TEST_F(PracticeWorld, TheGameEntryRewardPaysTheGoldItOffers) {
    // The offer comes with the answer to a heartbeat. The text is written out because it uses
    // single quotes, which request() does not produce.
    const std::vector<std::string> offer = askLobby({"{'type':'Heartbeat','sid':'s'}"});
    ASSERT_EQ(offer.size(), 1u);
    cJSON* json = cJSON_Parse(offer[0].c_str());
    ASSERT_TRUE(json);
    // The numbers are copied out before the tree is deleted, since the items belong to it.
    const int offered = cJSON_GetObjectItem(cJSON_GetObjectItem(json, "task"), "gold")->valueint;
    const int id = cJSON_GetObjectItem(cJSON_GetObjectItem(json, "task"), "id")->valueint;
    cJSON_Delete(json);
    // Read after the offer and before the claim, so the difference is the payment alone.
    const std::int64_t before = gold();
    // The claim names the offer by the id that came with it.
    const std::vector<std::string> paid = askLobby({request("submitHiddenTaskReq", ",\"id\":" + std::to_string(id))});
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(gold(), before + offered);
    // The world's own figure was checked above; this makes sure the lobby reports the same to the
    // hall.
    EXPECT_EQ(lobby<hall::GetUserAssetsRsp>(request("getUserAssetsReq")).Gold, before + offered);
}

} // namespace
} // namespace practice
