// The betting rooms' chat area: what each room hears of chat, voice messages and red-packet notices, filed in the
// room's chat store. It registers itself with the rooms' chat seam, so every betting room's logic owns one for the
// life of its table.
#pragma once

#include "chat/bets/BettingChatStore.h"
#include "chat/panel/PanelBinding.h"
#include "table/bets/logic/RoomChat.h"

namespace hall::chat {

class BettingChatArea : public bets::RoomChat {
public:
    BettingChatArea() : panel_(store_) {}

    void setUserCommonChat(const bets::RoomQuickChat& record) override { store_.setUserCommonChat(record); }
    void setUserInputChat(const bets::RoomTypedChat& record) override { store_.setUserInputChat(record); }
    void setVKVoiceMsg(const bets::RoomVoiceChat& voice) override { store_.setVKVoiceMsg(voice); }
    void setHongBaoMsg(const std::string& notice) override { store_.setHongBaoMsg(notice); }
    BettingChatStore* chatStore() override { return &store_; }
    PanelChatStore* panelStore() override { return &panel_; }

private:
    BettingChatStore store_;
    PanelStore panel_;
};

} // namespace hall::chat
