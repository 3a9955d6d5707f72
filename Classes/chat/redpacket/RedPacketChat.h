// The tables' chat seam with its red-packet side filled: every red-packet record the game logic hands over is
// filed in a red-packet store, which the grab overlay reads through `redPacketStore`. A chat area that keeps the
// tables' chat too derives from this and adds the chat calls.
#pragma once

#include "chat/redpacket/RedPacketStore.h"
#include "table/mahjong/logic/TableChat.h"

namespace hall::chat {

class RedPacketChat : public mjtable::TableChat {
public:
    void cleanReceivedPlayers() override { store_.cleanReceivedPlayers(); }
    void cleanResultItems() override { store_.cleanResultItems(); }
    void cleanReceivedItems() override { store_.cleanReceivedItems(); }
    void setRedPacketEvent(const mjtable::RedPacketBegin& r) override { store_.setRedPacketEvent(r); }
    void setRedPacketCounts(const mjtable::RedPacketCounts& r) override { store_.setRedPacketCounts(r); }
    void setReceivedPlayer(const mjtable::RedPacketGrabbers::Item& r) override { store_.setReceivedPlayer(r); }
    void setReceivedItem(const mjtable::RedPacketGrabResult& r) override { store_.setReceivedItem(r); }
    void setUserResult(const mjtable::RedPacketFinal& r) override { store_.setUserResult(r); }
    void setResultItem(const mjtable::RedPacketRow& r) override { store_.setResultItem(r); }
    RedPacketStore* redPacketStore() override { return &store_; }

private:
    RedPacketStore store_;
};

} // namespace hall::chat
