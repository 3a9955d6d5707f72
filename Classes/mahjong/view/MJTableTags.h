// The tags and z-orders of the two-player table layer's children: every view finds another through the table layer's
// getter for its tag, so the numbers are fixed here once.
#pragma once

namespace hall::mahjong {

enum class TableTag : int {
    DeskLong = 0,
    DeskMenu = 1,
    PlayInfo = 3,
    PlayStatus = 4,
    GameWait = 5,
    Task = 6,
    SiRenRoomInfo = 7,
    OpTipManage = 8,
    OutCardTip = 9,
    UserManage = 10,
    DeskInfo = 11,
    DJManage = 12,
    DJTouShi = 13,
    DJZheDang = 14,
    ThrowCard = 15,
    TingStatus = 16,
    MyCard = 17,
    MyOpAnima = 19,
    PlayerCard = 20,
    Progress = 21,
    StartSendCard = 22,
    Profile = 23,
    UserInfoMenu = 24,
    PlayTip = 25,
    HuAnima = 26,
    NewChat = 28,
    ChatPop = 29,
    Shop = 30,
    QuickBuy = 31,
    Bankrupt = 32,
    MonthVip = 33,
    WealthDraw = 34,
    AddWealthNum = 35,
    RedPacket = 36,
    OfflineService = 37,
    OfflinePlayer = 38,
    GameEnd = 39,
    Loading = 40,
    LoadEntry = 41,
    Dialog = 42,
};

enum class TableZ : int {
    Background = 0,
    DeskLong = 1,
    DeskMenu = 8,
    DeskInfo = 9,
    PlayerCard = 10,
    ThrowCard = 11,
    MyCard = 13,
    PlayInfo = 2,
    PlayStatus = 3,
    TingStatus = 16,
    OutCardTip = 18,
    OpTipManage = 19,
    PlayTip = 20,
    Profile = 1000,
    GameEnd = 35,
    Loading = 37,
    LoadEntry = 38,
    Dialog = 39,
    Logic = 0,
};

// The table layer's tag in its scene.
inline constexpr int kTableLayerTag = 6;

} // namespace hall::mahjong
