// Where the two-player table hands what it hears of chat, voice messages and red packets: the table's chat and
// red-packet stores, which the chat area fills in (a static registrar in its own source will do). The game logic
// owns one for the life of the table and has already read and checked every record it passes; while no chat area is
// registered the table keeps this one, which files nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "mahjong/protocol/RedPackets.h"
#include "mahjong/protocol/TableRecords.h"

namespace hall::mahjong {

// A voice message as the chat store files it: the three parts of its text and its sender as the table knows them.
struct VoiceChat {
    std::string clipAddress;
    std::string recognisedText;
    std::string clipId;
    std::int32_t userId = 0;
    int chair = -1; // -1 when the sender is not seated
    std::int32_t faceId = 0;
    bool female = false;
    std::int32_t vipLevel = 0;
    std::string nickname;
};

class MJTableChat {
public:
    virtual ~MJTableChat() = default;

    // The table's chat and red-packet stores: the registered area's, or this empty one.
    static std::unique_ptr<MJTableChat> create();
    // Filled by the chat area; read at each table's set-up.
    static std::function<std::unique_ptr<MJTableChat>()>& factory();

    // --- chat ---
    virtual void setUserCommonChat(const QuickChat&) {}
    virtual void setUserInputChat(const TypedChat&) {}
    virtual void setVKVoiceMsg(const VoiceChat&) {}

    // --- red packets ---
    virtual void cleanReceivedPlayers() {}
    virtual void cleanResultItems() {}
    virtual void cleanReceivedItems() {}
    virtual void setRedPacketEvent(const RedPacketBegin&) {} // the packet kind, total gold, rain and send times
    virtual void setRedPacketCounts(const RedPacketCounts&) {}
    virtual void setReceivedPlayer(const RedPacketGrabbers::Item&) {}
    virtual void setReceivedItem(const RedPacketGrabResult&) {}
    virtual void setUserResult(const RedPacketFinal&) {} // my totals and the number of rows
    virtual void setResultItem(const RedPacketRow&) {}
};

} // namespace hall::mahjong
