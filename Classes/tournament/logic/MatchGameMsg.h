// The tournament's message node, the tables' shared one with the tournament's id table: it reads each of the 53
// registered messages into its checked record and hands it to the tournament logic's handler by message id and, for
// the in-game message 7003, by the record kind at byte 4; a record that does not read is dropped with the hall and
// the table untouched, and so is every message while the logic is bound to no scene. Its writers put the
// tournament's requests on the game connection.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "table/mahjong/logic/GameMsgNode.h"
#include "tournament/protocol/Requests.h"

namespace hall::tournament {

class MatchGameLogic;

// The hall's game connection, opened for the tournament (kind 1).
std::unique_ptr<mjtable::GameTransport> matchSocketTransport();

class MatchGameMsg : public mjtable::GameMsgNode {
public:
    // `hub` may be null (nothing is registered); `session` gives the session text every request carries.
    MatchGameMsg(MatchGameLogic& logic, MsgControl* hub, std::unique_ptr<mjtable::GameTransport> transport,
                 std::function<std::string()> session);

    MatchGameLogic& getParentLogic() const { return logic_; }
    bool getLoginSucess() const { return getLoginFlag(); }
    bool getLeftGame() const { return getLeaveFlag(); }
    void setLeftGame(bool left) { setLeaveFlag(left); }

    // A received message by its id, as the hub hands it over.
    void dispatch(std::uint32_t id, net::ByteSpan payload) { receive(mjtable::Channel::kTable, id, payload); }

    // Writers.
    void sendLoginMsg(std::int32_t roomGameId);
    void sendHeartMsg();
    void sendLeftMsg(); // only after the login succeeded; sets the left flag
    void sendJoinMatchMsg();
    void sendGetMatchInfoMsg();
    void sendMatchFuHuoMsg(); // the revive
    void sendMatchBaiCSMsg(); // the prize draw
    void sendGetGamePlayingMsg();
    void sendQuickBuyGoldMsg(std::int32_t offerId);
    void sendQuickBuyDJMsg(std::int32_t offerId); // a prop pack
    void sendQuickBuyDJSingleMsg(std::int32_t offerId);
    void sendGameOperateMsg(std::int32_t operation, std::uint8_t tile);
    void sendGameOutCardMsg(std::uint8_t tile);
    void sendGameTingMsg(std::uint8_t tile);
    void sendGameDoubleMsg();
    void sendGameSelectCardMsg(std::uint8_t index);
    void sendGameTrustMsg(bool on);
    void sendGameDJMsg(std::int32_t propId);
    void sendGameChatEmojAndMsgIndex(std::int32_t index);
    void sendVKVoiceMsg(std::string_view text);

protected:
    void onTopMessage(std::uint32_t id, net::ByteSpan payload) override;
    void onGameRecord(std::uint32_t kind, net::ByteSpan payload) override;
    void onRedPacket(mjtable::RedPacketMessage, net::ByteSpan) override {} // the tournament has none

private:
    bool bound() const;
    void onSessionMessage(std::uint32_t id, net::ByteSpan payload);
    void onMatchMessage(std::uint32_t id, net::ByteSpan payload);
    void onShopMessage(std::uint32_t id, net::ByteSpan payload);

    MatchGameLogic& logic_;
};

} // namespace hall::tournament
