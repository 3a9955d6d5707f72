// What the betting rooms' logic tests stand on: a room view that records every call of the rooms' shared layer, a
// chat store that keeps what it is handed, and the room's services made of recorders (the connection, the login
// slot, the hall's record of my gold).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hall/support/CallLog.h"
#include "hall/support/RecordingTransport.h"
#include "table/bets/logic/RoomChat.h"
#include "table/bets/logic/RoomLogic.h"

namespace hall::testing {

// The calls every betting room's layer takes, recorded; `View` is the game's table view.
template <class View>
class RecordingRoomView : public View, public CallLog {
public:
    void displayGameBackDialog(const std::string& text) override { say("backDialog", text); }
    void displayReEntryLobbyDialog(const std::string& text) override { say("reloginDialog", text); }
    void displayExitAllDialog(const std::string& text) override { say("quitDialog", text); }
    void displayInOtherGameDialog(const std::string& text) override { say("otherGameDialog", text); }
    void displayGoldNotEnoughDialog(const std::string& text) override { say("goldShortDialog", text); }
    void displayDialog(const std::string& text) override { say("dialog", text); }
    void loadingDismiss() override { log("loadingDismiss"); }
    void toast(const std::string& text, int fontSize) override { say("toast", text + " " + std::to_string(fontSize)); }
    void playMusic(const std::string& name) override { say("music", name); }
    void playEffect(const std::string& name) override { say("effect", name); }
    void goldRainStart() override { log("goldRain"); }
    void displayGoldFall(std::int64_t gold) override { log("goldFall", gold); }
    void chatRefreshPlayers() override { log("chatPlayers"); }
    void requestPlayerInfo(std::int32_t userId) override { log("profile", userId); }
};

// A chat store that keeps what it is handed.
class RecordingRoomChat : public bets::RoomChat {
public:
    explicit RecordingRoomChat(CallLog& log) : log_(log) {}
    void setUserCommonChat(const bets::RoomQuickChat& r) override { log_.log("quickChat", r.userId, r.index); }
    void setUserInputChat(const bets::RoomTypedChat& r) override { log_.say("typedChat", r.text); }
    void setVKVoiceMsg(const bets::RoomVoiceChat& v) override {
        log_.say("voice", v.clipAddress + "|" + v.recognisedText + "|" + v.clipId + "|" + v.roomName);
    }
    void setHongBaoMsg(const std::string& notice) override { log_.say("redPacketNotice", notice); }

private:
    CallLog& log_;
};

// The room's services as recorders: the requests sent, the chat filed, the login hook and my balance in the hall.
struct RecordingRoom {
    CallLog chat;
    std::vector<mjtable::GameRequest> requests;
    std::function<void()> loginSlot;
    std::int64_t hallGold = 0;
    std::int32_t hallGems = 0;

    bets::RoomSetup roomSetup(eng::Scheduler& scheduler, MsgControl* hub, std::int32_t myUserId,
                              std::int32_t lobbyRoom) {
        bets::RoomSetup s;
        s.scheduler = &scheduler;
        s.hub = hub;
        s.transport = std::make_unique<RecordingTransport>(requests);
        s.session = [] { return std::string("session-text"); };
        s.text = [](const std::string& key) { return key; };
        s.myUserId = static_cast<std::uint32_t>(myUserId);
        s.loginSlot = &loginSlot;
        s.roomId = [lobbyRoom] { return lobbyRoom; };
        s.chat = std::make_unique<RecordingRoomChat>(chat);
        s.myGold = [this](std::int64_t gold, std::int32_t gems) {
            hallGold = gold;
            hallGems = gems;
        };
        s.hallBalance = [this] { return std::pair{hallGold, hallGems}; };
        return s;
    }
    std::vector<std::uint32_t> sentIds() const {
        std::vector<std::uint32_t> ids;
        for (const auto& r : requests) ids.push_back(r.id);
        return ids;
    }
};

} // namespace hall::testing
