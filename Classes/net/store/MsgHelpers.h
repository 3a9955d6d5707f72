// The store's three readers and writers, one per kind of message: each appends rows to its table and loads the rows
// a screen shows into a list it owns until the next search. The screens read the lists directly.
#pragma once

#include "net/store/MessageRecords.h"

#include <memory>
#include <vector>

namespace hall {

// Loudspeaker lines: the ten newest for the chat and friends dialogs.
class SpeakerMsgHelper {
public:
    static constexpr int kQueryLimit = 30;
    static constexpr std::size_t kShown = 10;

    static SpeakerMsgHelper* getInstance();
    static void desInstance();

    bool insertMessage(const SpeakerMsg& msg);
    // Replaces the list with the newest lines, newest first, at most kShown.
    void searchMessage();
    void clearSpeakerMsg() { mSpeakerMsgs.clear(); }

    std::vector<std::unique_ptr<SpeakerMsg>> mSpeakerMsgs;
};

class SystemMsgHelper {
public:
    static SystemMsgHelper* getInstance();
    static void desInstance();

    bool insertMessage(const SystemMsg& msg);
    // Replaces the list with every stored message, oldest first.
    void searchMessage();
    std::vector<SystemMsg*> getSystemMsgs() const;
    void clearSystemMsg() { msgs_.clear(); }

private:
    std::vector<std::unique_ptr<SystemMsg>> msgs_;
};

// Private messages of the current user (UserData's id): conversations and the senders with unread messages.
class UserMsgHelper {
public:
    static UserMsgHelper* getInstance();
    static void desInstance();

    bool insertMessage(const UserMsg& msg);
    // Replaces the conversation with `player`, newest first: with `onlyFromPlayer`, what `player` sent the current
    // user; otherwise both directions. Messages of other accounts on this device never show.
    void searchMessage(int player, bool onlyFromPlayer);
    // Marks read what `sender` sent the current user.
    bool updateMessage(int sender);
    // Replaces the unread-sender list: the distinct senders of unread messages to the current user.
    void searchUnreadId();
    void clearUnreadId() { unreadIds_.clear(); }
    std::vector<UserMsg*> getUserMsgs() const;
    std::vector<int> getUnreadIds() const { return unreadIds_; }
    void clearUserMsg() { msgs_.clear(); }

private:
    std::vector<std::unique_ptr<UserMsg>> msgs_;
    std::vector<int> unreadIds_;
};

} // namespace hall
