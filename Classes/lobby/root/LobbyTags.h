// The lobby root's children by tag and z-order: its fixed layers, its pages and every dialog it owns. The dialogs of
// the store, social and reward areas live under these tags too, so that the back key and the close operations find
// them whoever built them.
#pragma once

namespace hall {

enum class LobbyTag : int {
    Background = 100,
    RoomGrid = 200,
    SpareFPage = 201,
    LevelPage = 202, // the two-player mahjong levels or the entertainment games, one at a time
    SpareTPage = 203,
    XlchPage = 204,
    MenuBar = 1000,
    InfoBar = 1001,
    Speaker = 1002, // the loudspeaker strip: looked for on the room transitions, created by no screen
    UpdateButton = 1003,
    Hostess = 1004,

    Notice = 1500, // the notice board with the kept system post
    EverydayReward = 1501,
    MonthVip = 1502,
    EveryDayDiscount = 1503,
    FirstRecharge = 1504,
    GameEnterReward = 1505,
    InviteMe = 1506,
    InvitePlayer = 1507, // the outgoing invitation's wait; never on the layer stack
    SiRenRoom = 1508,
    Profile = 2000,
    EditProfile = 2001,
    UnusedProfile = 2002, // looked for by closeProfile, used by no dialog
    Shop = 2003,
    BuyYuanBao = 2004,
    BuyVip = 2005,
    VipCard = 2006, // the VIP card dialog, which no lobby button opens
    Friend = 2007,
    AddFriend = 2008,
    GoldGift = 2009,
    OtherProfile = 2010,
    FriendChat = 2011,
    Reward = 2012,
    ActDetail = 2013,
    Exchange = 2017,
    PhoneNum = 2018,
    ActExchange = 2019,
    Setting = 2021,
    Quit = 2030, // the exit dialog; never on the layer stack
    RateMe = 2031,
    ChangePwd = 2032,
    DrawLots = 2033,
    WealthDraw = 2034,
};

enum class LobbyZ : int {
    BackParticles = 100,
    Background = 100,
    Pages = 101, // room grid, level pages, hostess
    InfoBar = 102,
    FrontParticles = 102,
    MenuBar = 103,
    UpdateButton = 103,
    Dialog = 1000,
};

constexpr int tagOf(LobbyTag tag) { return static_cast<int>(tag); }
constexpr int zOf(LobbyZ z) { return static_cast<int>(z); }

// The page a newly built lobby shows (LobbyLayer::mEntryLobbyMode).
enum LobbyEntryMode : int {
    kEntryRoomGrid = 0,
    kEntryMahjongLevels = 1,
    kEntryEntertainment = 2,
    kEntryXlchLevels = 3,
};

} // namespace hall
