// The mahjong tables' chat area: what each table hears of chat, voice messages and red packets, filed in the table's
// chat store (the history and the seat bubbles) and its red-packet store. It registers itself with the tables' chat
// seam, so every mahjong table's logic owns one for the life of the table.
#pragma once

#include <memory>

#include "chat/MahjongChatStores.h"
#include "chat/panel/PanelBinding.h"
#include "chat/redpacket/RedPacketChat.h"

namespace hall::chat {

class TableChatArea : public RedPacketChat {
public:
    explicit TableChatArea(mjtable::ChatTableKind kind);

    void setUserCommonChat(const mjtable::QuickChat& record) override { store_->setUserCommonChat(record); }
    void setUserInputChat(const mjtable::TypedChat& record) override { store_->setUserInputChat(record); }
    void setVKVoiceMsg(const mjtable::VoiceChat& voice) override { store_->setVKVoiceMsg(voice); }
    MJChatDataMgr* chatStore() override { return store_.get(); }
    PanelChatStore* panelStore() override { return &panel_; }

private:
    std::unique_ptr<MJChatDataMgr> store_;
    PanelStore panel_;
};

} // namespace hall::chat
