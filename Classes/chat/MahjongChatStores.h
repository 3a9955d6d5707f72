// The chat stores of the three mahjong tables: the one store, taking the tables' records as their logic reads them.
// The tournament's is the two-player table's; the Sichuan table files only its own phrases, and its queue waits
// while the table has no bubble holder.
#pragma once

#include "chat/ChatStore.h"
#include "table/mahjong/logic/TableChat.h"
#include "table/mahjong/protocol/TableRecords.h"

namespace hall::chat {

class MJChatDataMgr : public ChatStore {
public:
    explicit MJChatDataMgr(ChatRules rules = {}) : ChatStore(rules) {}

    void setUserCommonChat(const mjtable::QuickChat& record) {
        fileQuickChat(record.userId, record.chair, record.index);
    }
    void setUserInputChat(const mjtable::TypedChat& record) { fileTypedText(record.userId, record.chair, record.text); }
    void setVKVoiceMsg(const mjtable::VoiceChat& voice);
};

using MatchChatDataMgr = MJChatDataMgr;

class XLCHChatDataMgr : public MJChatDataMgr {
public:
    XLCHChatDataMgr() : MJChatDataMgr({.quick = kSichuanQuickChat, .keepQueueWithoutHolder = true}) {}
    // The holder is idle again: the next waiting bubble shows.
    void checkChatPopList() { setDeskChatOver(); }
};

} // namespace hall::chat
