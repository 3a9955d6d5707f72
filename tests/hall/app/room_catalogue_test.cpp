// The room catalogue: rooms of the login list stored by kind, the true lowest entry gold in any order, the skip and
// no-show lists, bounded chip and award arrays, and the entry settings.
#include "app/data/GameData.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

// Builds a record as it arrives from the server: four 32-bit numbers, then two text fields of
// fixed width. Short texts are filled up, so the size does not depend on them: 16 bytes of numbers
// and 288 of text make 304. The order of the writes is the format that GameRoomInfo::read expects.
net::Bytes roomRecord(int kind, int level, int gameId, int online, const std::string& name, const std::string& config) {
    net::ByteWriter out;
    out.i32(kind);
    out.i32(level);
    out.i32(gameId);
    out.i32(online);
    out.text(name, GameRoomInfo::kNameSize);
    out.text(config, GameRoomInfo::kConfigSize);
    return out.take();
}

// Makes a room by way of its bytes, so the catalogue tests run through the real reader too. A
// failed read is noted with EXPECT, since ASSERT cannot be used in a function that returns a
// value, and an empty room is returned instead.
GameRoomInfo room(int kind, int gameId, const std::string& config, int level = 1, int online = 30,
                  const std::string& name = "新手场") {
    auto read = GameRoomInfo::read(roomRecord(kind, level, gameId, online, name, config));
    EXPECT_TRUE(read.has_value());
    return read.value_or(GameRoomInfo{});
}

TEST(GameRoomInfo, ReadsThe304ByteRecord) {
    net::Bytes bytes = roomRecord(6, 2, 6102, 88, "血战到底", R"({"dg":500})");
    ASSERT_EQ(bytes.size(), 304u);
    auto info = GameRoomInfo::read(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->kind, 6);
    EXPECT_EQ(info->level, 2);
    EXPECT_EQ(info->gameId, 6102);
    EXPECT_EQ(info->online, 88);
    EXPECT_EQ(info->name, "血战到底");
    EXPECT_EQ(info->config, R"({"dg":500})");
    // One byte less than the full record, 303, must be refused as a whole and not read in part.
    bytes.pop_back();
    EXPECT_FALSE(GameRoomInfo::read(bytes));
}

TEST(GameData, TwoPlayerLevelsFromTheirConfiguration) {
    GameData data;
    data.addRoomInfo(room(0, 1201, R"({"people":2,"qhf":3,"beilv":100,"jb":2,"eg":3000})", 1, 120, "初级场"));
    NormalRoomInfo* level = data.getNormalRoomInfoByGameId(1201);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLevel(), 1);
    EXPECT_EQ(level->getPeople(), 2);
    EXPECT_EQ(level->getQhf(), 3);
    EXPECT_EQ(level->getBeilv(), 100);
    EXPECT_EQ(level->getJb(), 2);
    EXPECT_EQ(level->getEg(), 3000);
    // The online count and the name come from the record itself; the values compared above them,
    // apart from the level, come from its configuration text.
    EXPECT_EQ(level->getOnline(), 120);
    EXPECT_EQ(level->getName(), "初级场");
    EXPECT_EQ(data.getNormalRoomInfoByLevel(1), level);
    EXPECT_EQ(data.getCurNormalRoomInfo(), nullptr); // until the game's login answer names it
    data.setCurRoomGameId(1201);
    EXPECT_EQ(data.getCurNormalRoomInfo(), level);
    data.updateNormalOLPeople(1201, 7);
    // An id the catalogue does not hold is ignored and must not touch the level that is there.
    data.updateNormalOLPeople(9999, 7);
    EXPECT_EQ(level->getOnline(), 7);
}

TEST(GameData, LowestEntryGoldIsTheTrueMinimumInAnyOrder) {
    // An entry gold of 0 is a real minimum and not a sign for "none yet": with {0, 1000} the
    // second room must not replace the 0. The other orders put the lowest first, last and in the
    // middle.
    const std::vector<std::vector<int>> orders = {{3000, 1000}, {1000, 3000}, {0, 1000}, {1000, 0}, {500, 0, 200}};
    for (const auto& order : orders) {
        GameData data;
        int id = 1200, lowest = order[0];
        for (int eg : order) {
            data.addRoomInfo(room(0, ++id, R"({"eg":)" + std::to_string(eg) + "}"));
            // The same amounts go into Sichuan rooms, whose key is dg in place of eg. Adding 5000
            // keeps the ids of the two kinds apart, such as 1201 and 6201.
            data.addRoomInfo(room(6, id + 5000, R"({"dg":)" + std::to_string(eg) + "}"));
            lowest = std::min(lowest, eg);
        }
        EXPECT_EQ(data.getLowRoomEntryGold(), lowest) << ::testing::PrintToString(order);
        EXPECT_EQ(data.getLowXLCHRoomEntryGold(), lowest) << ::testing::PrintToString(order);
    }
}

TEST(GameData, SichuanLevelsAndTheLastIsCurrent) {
    GameData data;
    EXPECT_FALSE(data.isHlchRoomOpen());
    data.addRoomInfo(room(6, 6101, R"({"dg":500,"ug":50000,"beilv":10,"MinFan":1,"MaxFan":8,"WaitTime":15})"));
    data.addRoomInfo(room(6, 6102, R"({"dg":5000})"));
    EXPECT_TRUE(data.isHlchRoomOpen());
    // The room added last becomes the current one by itself, whereas for two-player levels
    // setCurRoomGameId has to name it.
    EXPECT_EQ(data.getCurXLCHRoomGameId(), 6102);
    HlchRoomInfo* first = data.getNormalXLCHRoomInfoByGameId(6101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getUg(), 50000);
    EXPECT_EQ(first->getMaxFan(), 8);
    EXPECT_EQ(first->getWaitTime(), 15);
}

TEST(GameData, SkippedRoomsLeaveTheCatalogueUnchanged) {
    GameData data;
    // The skip entry has to be there before the rooms arrive, as it is looked at while a room is
    // added. It goes by id and not by kind: both the kind 0 and the kind 3 record with id 1201 are
    // passed over.
    data.addSkipGameID(1201);
    data.addRoomInfo(room(0, 1201, R"({"eg":1})"));
    data.addRoomInfo(room(3, 1201, R"({"eg":1})"));
    EXPECT_EQ(data.getNormalRoomInfoByGameId(1201), nullptr);
    EXPECT_FALSE(data.isTTZRoomOpen());
    // The skipped room has an entry gold of 1; the lowest value must not have picked it up.
    EXPECT_EQ(data.getLowRoomEntryGold(), 0);
    data.addNoshowGameID(5);
    EXPECT_TRUE(data.isNoshowGameID(5));
    EXPECT_FALSE(data.isNoshowGameID(6));
}

TEST(GameData, BettingRoomsKeepTwentyChips) {
    std::string chips;
    // Offers 25 chips, 100 to 2500. The array holds twenty, so the last one kept is 20 * 100 =
    // 2000 and the other five are dropped without writing past the end.
    for (int i = 1; i <= 25; ++i) chips += (i > 1 ? "," : "") + std::to_string(i * 100);
    GameData data;
    data.addRoomInfo(room(5, 5001, R"({"eg":20000,"bs":[)" + chips + "]}", 1, 66, "奔驰宝马"));
    BetRoomInfo wheel = data.getBenzRoomInfo();
    EXPECT_TRUE(data.isBenzRoomOpen());
    EXPECT_EQ(wheel.eg, 20000);
    EXPECT_EQ(wheel.online, 66);
    EXPECT_EQ(wheel.name, "奔驰宝马");
    EXPECT_EQ(wheel.chips.front(), 100);
    EXPECT_EQ(wheel.chips.back(), 2000);
    // A record of the same kind clears the old one.
    data.addRoomInfo(room(5, 5002, R"({"bs":[7]})"));
    EXPECT_EQ(data.getBenzRoomInfo().chips[1], 0);
    EXPECT_EQ(data.getBenzRoomInfo().eg, 0);
}

TEST(GameData, TournamentAwardPairs) {
    // The list is read as pairs of a number and its award: (101, 5), then (102, 800), which gives
    // the 800; the 7 has no partner. A lone 102 makes no pair and gives 0. Text that is not JSON
    // costs the award but not the room, which still opens with its id.
    const std::pair<const char*, int> cases[] = {
        {R"({"fa":[101,5,102,800,7]})", 800}, // an odd last element is ignored
        {R"({"fa":[102]})", 0},
        {R"({"other":1})", 0},
        {"not json at all", 0},
    };
    for (const auto& [config, award] : cases) {
        GameData data;
        data.addRoomInfo(room(1, 7001, config));
        EXPECT_EQ(data.getMatchFinalAward(), award) << config;
        EXPECT_TRUE(data.isMatchRoomOpen());
        EXPECT_EQ(data.getMatchRoomInfo().gameId, 7001);
    }
}

TEST(GameData, PrivateRoomAndIgnoredKinds) {
    GameData data;
    // One private-room record fills two places: the SiRenRoomInfo and a normal level found under
    // the same id. The five jb values meet an array of four, so the fifth is dropped.
    data.addRoomInfo(room(8, 8001, R"({"qhf":2,"beilv":50,"eg":1000,"lw":3,"jb":[1,2,3,4,5],"people":9})"));
    SiRenRoomInfo siRen = data.getSiRenRoomInfo();
    EXPECT_TRUE(data.isSiRenRoomOpen());
    EXPECT_EQ(siRen.eg, 1000);
    EXPECT_EQ(siRen.lw, 3);
    EXPECT_EQ(siRen.jb, (std::array<int, 4>{1, 2, 3, 4}));
    NormalRoomInfo* level = data.getNormalRoomInfoByGameId(8001);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getPeople(), 0); // only qhf, beilv and eg are read for it
    EXPECT_EQ(level->getBeilv(), 50);
    data.addRoomInfo(room(2, 2001, R"({"eg":1})"));
    data.addRoomInfo(room(4, 4001, R"({"eg":1})"));
    EXPECT_EQ(data.getNormalRoomInfoByGameId(2001), nullptr);
    EXPECT_EQ(data.getNormalRoomInfoByGameId(4001), nullptr);
}

TEST(GameData, KeptRepliesAndTheSessionText) {
    GameData data;
    // The area has its full size before a reply has come, so reading at a fixed position is within
    // bounds from the start.
    EXPECT_EQ(data.getReply(1105).size(), 111u);
    EXPECT_EQ(data.getSessionText(), "");
    // The session text lies behind a 4-byte number in a field of 33 bytes, so it ends at byte 37.
    // The resize fills the rest with 0xEE, which lets the last kept byte, number 110, be
    // recognised.
    net::ByteWriter reply;
    reply.i32(1);
    reply.text("3f2a9c0d", 33);
    net::Bytes bytes = reply.take();
    bytes.resize(200, 0xEE); // longer than the area: only 111 bytes are kept
    data.keepReply(1105, bytes);
    EXPECT_EQ(data.getSessionText(), "3f2a9c0d");
    EXPECT_EQ(data.getReply(1105).back(), 0xEE);
    // A reply of two bytes leaves the rest of its area at zero, so byte 3 can be read and is 0.
    data.keepReply(1103, net::Bytes{1, 2});
    EXPECT_EQ(data.getReply(1103)[3], 0);
    // 4242 has no area of its own: the reply is dropped, and asking for it gives an empty result.
    data.keepReply(4242, bytes);
    EXPECT_TRUE(data.getReply(4242).empty());
}

// Each setting must also undo the marks of the one before, as the same object serves one entry
// after another: the invite clears the offline mark, and the normal entry clears all three. Only
// the normal entry is given a game id; the offline and match settings leave the earlier one in
// place.
TEST(GameData, EntrySettings) {
    GameData data;
    data.setEnterGameID(1);
    data.offLineEntrySetting();
    EXPECT_TRUE(data.getOffLine());
    EXPECT_FALSE(data.getQuickStart());
    EXPECT_EQ(data.getEnterGameID(), 1);
    data.inviteGameSetting();
    EXPECT_TRUE(data.getInviteGame());
    EXPECT_FALSE(data.getOffLine());
    data.normalEntrySetting(1205);
    EXPECT_FALSE(data.getInviteGame() || data.getOffLine() || data.getQuickStart());
    EXPECT_EQ(data.getEnterGameID(), 1205);
    data.matchEntrySetting();
    EXPECT_EQ(data.getEnterGameID(), 1205);
}

TEST(GameData, IconListOwnsItsButtons) {
    GameData data;
    auto icon = std::make_unique<GameRoomIcon>();
    icon->setRoomId(6);
    icon->setRoomIsHot(true);
    // The list takes the button over, so icon is empty after the move and the button is reached
    // through getIconList until cleanIconList destroys it.
    data.pushIconItem(std::move(icon));
    ASSERT_EQ(data.getIconList().size(), 1u);
    EXPECT_TRUE(data.getIconList()[0]->getRoomIsHot());
    data.cleanIconList();
    EXPECT_TRUE(data.getIconList().empty());
}

} // namespace
} // namespace hall
