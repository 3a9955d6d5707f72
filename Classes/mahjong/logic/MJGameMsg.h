// The two-player table's message node: it registers the table's message ids with the hub while the table lives, reads
// each received message into its checked record and hands it to the game logic's handler by message id and, for the
// in-game message, by the record id inside; a record that does not read is dropped with the table untouched. Its
// senders write the requests and put them on the game connection, or, in offline play, hand the five game requests
// to the offline service instead.
#pragma once

#include <eng/base/Ref.h>

#include <functional>
#include <memory>
#include <string>

#include "mahjong/protocol/Requests.h"
#include "net/wire/ByteIo.h"

namespace hall {
class CCProtocol;
class MsgControl;
} // namespace hall

namespace hall::mahjong {

class MJGameLogic;

// The game connection as the table uses it; the hall's sends through the connection owner.
class MJGameTransport {
public:
    virtual ~MJGameTransport() = default;
    virtual void connect() = 0;
    virtual void close() = 0;
    virtual bool send(const GameRequest& request) = 0;
};
std::unique_ptr<MJGameTransport> socketGameTransport();

// The offline service's input: a request id and the whole request.
using OfflineInput = std::function<void(std::uint32_t requestId, net::ByteSpan request)>;

class MJGameMsg : public eng::Ref {
public:
    // `hub` may be null (nothing is registered); `session` gives the session text every request carries.
    MJGameMsg(MJGameLogic& logic, MsgControl* hub, std::unique_ptr<MJGameTransport> transport,
              std::function<std::string()> session);
    ~MJGameMsg() override;

    void connect();
    // Closes the connection and cancels the registrations.
    void close();
    void setOfflineInput(OfflineInput input) { offline_ = std::move(input); }

    // The hub's callback, and the dispatch behind it (also fed by the offline service).
    void onGameMessage(CCProtocol* envelope);
    // The red-packet side channels' callback, and its dispatch by channel, id and the kind inside.
    void subMsgReceiver(CCProtocol* envelope);
    void dispatchSideChannel(std::uint32_t channel, std::uint32_t id, net::ByteSpan payload);
    void dispatch(std::uint32_t id, net::ByteSpan payload);
    void dispatchGameRecord(net::ByteSpan payload);
    void dispatchShop(std::uint32_t id, net::ByteSpan payload);

    bool getLoginFlag() const { return loginFlag_; }
    void setLoginFlag(bool flag) { loginFlag_ = flag; }
    // Set once the leave request went out: connection errors after it are expected.
    bool getLeaveFlag() const { return leaveFlag_; }
    void setLeaveFlag(bool flag) { leaveFlag_ = flag; }

    // Senders.
    void sendLoginMsg(const LoginTarget& target);
    void sendInviteLoginMsg(const LoginTarget& target);
    void sendHeartMsg();
    void sendZhunBeiMsg();
    void sendLeftMsg();
    void sendTrustMsg(bool on);
    void sendProvideUserMsg();
    void sendChangeDeskMsg(bool selfStarted);
    void sendDissolveRoomMsg();
    void sendOperateMsg(std::int32_t operation, std::uint8_t tile);
    void sendOutCardMsg(std::uint8_t tile);
    void sendTingMsg(std::uint8_t tile);
    void sendDoubleMsg();
    void reqAddCSNumMsg(); // the God-of-Wealth offering after a won hand
    void sendSelectCardMsg(std::uint8_t index);
    void sendUsePropMsg(std::int32_t propId);
    void sendQuickBuyGoldMsg(std::int32_t offerId);
    void sendQuickBuyDJMsg(std::int32_t offerId); // a prop pack
    void sendQuickBuyDJSingleMsg(std::int32_t offerId);
    void sendTakeReliefMsg();
    void sendWealthDrawMsg(std::int32_t value);

private:
    void send(const GameRequest& request);
    template <class Record, class Handler>
    void deliver(net::ByteSpan payload, Handler handler);

    MJGameLogic& logic_;
    MsgControl* hub_;
    std::unique_ptr<MJGameTransport> transport_;
    std::function<std::string()> session_;
    OfflineInput offline_;
    bool loginFlag_ = false;
    bool leaveFlag_ = false;
    bool registered_ = false;
};

} // namespace hall::mahjong
