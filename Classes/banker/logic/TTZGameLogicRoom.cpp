// The banker logic's room: the seats, the banker queue, the room's players, the history, chat and red packets.
#include "banker/logic/TTZGameLogic.h"

namespace hall::banker {

// Rebuilds the seated list from scratch, so a player missing from the records loses the seat and
// an empty list empties the table. Nothing changes when inTurn() gives no view, a check the other
// table handlers share.
void TTZGameLogic::deskPlayerList(const std::vector<MSG_SC_TTZ_DeskPlayer>& records) {
    BankerTableView* view = inTurn();
    if (!view) return;
    std::vector<TTZDeskPlayerInfo> players;
    players.reserve(records.size());
    for (const MSG_SC_TTZ_DeskPlayer& record : records) {
        const UserTTZData& p = record.player;
        players.push_back(TTZDeskPlayerInfo{.userId = p.userId,
                                            .nickname = p.nickname,
                                            .gender = p.gender,
                                            .userTag = p.tag,
                                            .faceId = p.faceId,
                                            .gems = p.gems,
                                            .gold = p.gold,
                                            .bets = record.bets});
    }
    // The VIP levels come with 1201; a player who stays keeps the one already known.
    for (TTZDeskPlayerInfo& player : players) {
        // The lookup has to run before replace(), while desk_ still holds the earlier players. A
        // user known at level 3 who is in the new list keeps 3; a newcomer stays at the struct's
        // default until deskPlayerExList() fills it in.
        if (const TTZDeskPlayerInfo* known = desk_.byUser(player.userId)) player.vipLevel = known->vipLevel;
    }
    // players is moved from here, so it must not be read afterwards. The view redraws only once
    // desk_ holds the new list.
    desk_.replace(std::move(players));
    view->playerRefreash();
}

// Patches players already seated and adds none: a record whose user has no seat is skipped and not
// kept for later. It therefore has an effect only after deskPlayerList() has seated that user.
void TTZGameLogic::deskPlayerExList(const std::vector<MSG_SC_TTZ_PlayerEx>& records) {
    BankerTableView* view = inTurn();
    if (!view) return;
    for (const MSG_SC_TTZ_PlayerEx& record : records) {
        TTZDeskPlayerInfo* player = getUserInfoByUserId(record.userId);
        if (!player) continue;
        player->vipLevel = record.vipLevel;
        player->userTag = record.tag;
    }
    view->playerRefreash();
}

// Answers about other users are ignored. data_ takes the record first, so the menu and button
// refreshes at the end run against the new state.
void TTZGameLogic::userSZResult(const MSG_SC_TTZ_SZResult& record) {
    BankerTableView* view = inTurn();
    if (!view || !isMyUserID(record.userId)) return;
    data_.applySZResult(record);
    const bets::QueueAnswer answer = bets::queueAnswer(record.kind, record.detail);
    // Only sends a request. The queue itself arrives later through szPlayersMsg(), which stores it
    // and reloads the list.
    if (answer.askQueue) msg_->getSZPlayers();
    showQueueAnswer(answer, record, roomConfig_.bankerMinGold);
    view->deskMenuRefreashSZMenuStatus();
    view->szLayerRefreashButton();
}

void TTZGameLogic::szPlayersMsg(const std::vector<UserTTZData>& records) {
    BankerTableView* view = inTurn();
    if (!view) return;
    lists_.setSZPlayers(records);
    view->szLayerReloadList();
}

// Takes only my own place in the queue and refreshes the menu, not the queue list.
void TTZGameLogic::userSZPM(const MSG_SC_TTZ_SZPM& record) {
    BankerTableView* view = inTurn();
    if (!view || !isMyUserID(record.userId)) return;
    data_.applySZPM(record);
    view->deskMenuRefreashSZMenuStatus();
}

// Stores without redrawing; the chat's player list is refreshed when roomPlayersExMsg() runs.
void TTZGameLogic::roomPlayersMsg(const std::vector<UserTTZData>& records) {
    if (inTurn()) lists_.setRoomPlayers(records);
}

void TTZGameLogic::roomPlayersExMsg(const std::vector<MSG_SC_TTZ_PlayerEx>& records) {
    BankerTableView* view = inTurn();
    if (!view) return;
    lists_.setRoomPlayersEx(records);
    view->chatRefreshPlayers();
}

// Replaces the stored history without a redraw. Rounds finished at this table are added
// separately, by the History step through addHistory().
void TTZGameLogic::gameHistoryMsg(const std::vector<HistoryItem>& items) {
    if (inTurn()) lists_.setHistory(items);
}

// Goes straight to the chat data without asking inTurn(), so a line is recorded whether or not
// there is a view to show it.
void TTZGameLogic::userCommonChatMsg(const MSG_CGS_Rtn_SysFace& record) {
    getChatDataMgr().setUserCommonChat(bets::RoomQuickChat{
        .userId = record.userId, .nickname = record.nickname, .index = record.index, .vipLevel = record.vipLevel});
}

void TTZGameLogic::userInputChatMsg(const MSG_CGS_Rtn_TextChat& record) {
    getChatDataMgr().setUserInputChat(bets::RoomTypedChat{.userId = record.userId,
                                                          .nickname = record.nickname,
                                                          .gender = record.gender,
                                                          .text = record.text,
                                                          .vipLevel = record.vipLevel});
}

// The room name is filled in only for a speaker in another room. With current room 3, a record
// from room 3 gets an empty name and one from room 5 carries its roomName.
void TTZGameLogic::gameVKMsg(const MSG_SC_TTZ_VoiceText& record) {
    voiceText(record.text,
              bets::RoomVoiceChat{.userId = record.userId,
                                  .nickname = record.nickname,
                                  .gender = record.gender,
                                  .faceId = record.faceId,
                                  .vipLevel = record.vipLevel,
                                  .roomName = record.roomId != getCurRoomId() ? record.roomName : std::string()});
}

// There is no isMyUserID() test, so red packets from other users are handled as well as mine.
void TTZGameLogic::userFHBSucc(const MSG_SC_TTZ_FHBSucc& record) {
    redPacketHandedOut(record.userId, record.gold, record.notice, record.nickname);
}

} // namespace hall::banker
