// The banker logic's room: the seats, the banker queue, the room's players, the history, chat and red packets.
#include "banker/logic/TTZGameLogic.h"

#include <algorithm>

namespace hall::banker {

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
        if (const TTZDeskPlayerInfo* known = desk_.byUser(player.userId)) player.vipLevel = known->vipLevel;
    }
    desk_.replace(std::move(players));
    view->playerRefreash();
}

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

void TTZGameLogic::userSZResult(const MSG_SC_TTZ_SZResult& record) {
    BankerTableView* view = inTurn();
    if (!view || !isMyUserID(record.userId)) return;
    data_.applySZResult(record);
    const bets::QueueAnswer answer = bets::queueAnswer(record.kind, record.detail);
    if (answer.askQueue) msg_->getSZPlayers();
    const std::string key(answer.key);
    // The applied text always holds the count of players ahead: with none ahead it reads 0, never a bare
    // placeholder.
    const bets::QueueFormat format = record.kind == static_cast<std::uint8_t>(bets::QueueAnswerKind::Applied) &&
                                             answer.show != bets::QueueShow::Nothing
                                         ? bets::QueueFormat::PlayersAhead
                                         : answer.format;
    std::string words;
    switch (format) {
    case bets::QueueFormat::PlayersAhead:
        words = formatted(key, std::max(0, record.detail - 1));
        break;
    case bets::QueueFormat::BankerMinGold:
        words = formatted(key, static_cast<long long>(roomConfig_.bankerMinGold));
        break;
    case bets::QueueFormat::None:
        words = text(key);
        break;
    }
    switch (answer.show) {
    case bets::QueueShow::Dialog:
        view->displayDialog(words);
        break;
    case bets::QueueShow::GoldShortDialog:
        view->displayGoldNotEnoughDialog(words);
        break;
    case bets::QueueShow::Toast:
        view->toast(words, answer.toastFontSize);
        break;
    case bets::QueueShow::Nothing:
        break;
    }
    view->deskMenuRefreashSZMenuStatus();
    view->szLayerRefreashButton();
}

void TTZGameLogic::szPlayersMsg(const std::vector<UserTTZData>& records) {
    BankerTableView* view = inTurn();
    if (!view) return;
    lists_.setSZPlayers(records);
    view->szLayerReloadList();
}

void TTZGameLogic::userSZPM(const MSG_SC_TTZ_SZPM& record) {
    BankerTableView* view = inTurn();
    if (!view || !isMyUserID(record.userId)) return;
    data_.applySZPM(record);
    view->deskMenuRefreashSZMenuStatus();
}

void TTZGameLogic::roomPlayersMsg(const std::vector<UserTTZData>& records) {
    if (inTurn()) lists_.setRoomPlayers(records);
}

void TTZGameLogic::roomPlayersExMsg(const std::vector<MSG_SC_TTZ_PlayerEx>& records) {
    BankerTableView* view = inTurn();
    if (!view) return;
    lists_.setRoomPlayersEx(records);
    view->chatRefreshPlayers();
}

void TTZGameLogic::gameHistoryMsg(const std::vector<HistoryItem>& items) {
    if (inTurn()) lists_.setHistory(items);
}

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

void TTZGameLogic::gameVKMsg(const MSG_SC_TTZ_VoiceText& record) {
    std::optional<VoiceTextParts> parts = splitVoiceText(record.text);
    if (!parts) return;
    voiceMessage(bets::RoomVoiceChat{.clipAddress = parts->url,
                                     .recognisedText = parts->text,
                                     .clipId = parts->pathId,
                                     .userId = record.userId,
                                     .nickname = record.nickname,
                                     .gender = record.gender,
                                     .faceId = record.faceId,
                                     .vipLevel = record.vipLevel,
                                     .roomName = record.roomId != getCurRoomId() ? record.roomName : std::string()});
}

void TTZGameLogic::userFHBSucc(const MSG_SC_TTZ_FHBSucc& record) {
    redPacketHandedOut(record.userId, record.gold, record.notice, record.nickname);
}

} // namespace hall::banker
