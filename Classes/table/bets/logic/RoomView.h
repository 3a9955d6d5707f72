// What a betting room's logic asks of its table layer, whatever the game: the fixed dialogs every failure ends in,
// the message box, toasts, music and sounds, the loading covers, the falling-gold reward and the red-packet gold
// rain. Each game's table view adds its own widgets on top (the banker table's is BankerTableView). The layer
// implements it by showing the dialog or handing the call to the child widget that shows it.
#pragma once

#include <cstdint>
#include <string>

namespace hall::bets {

class RoomView {
public:
    virtual ~RoomView() = default;

    // --- the fixed dialogs: one button (two for the other game), which the back key cannot close ---
    virtual void displayGameBackDialog(const std::string& text) = 0;     // its button leaves for the lobby
    virtual void displayReEntryLobbyDialog(const std::string& text) = 0; // its button logs in again
    virtual void displayExitAllDialog(const std::string& text) = 0;      // its button quits the app
    // The first button leaves for the lobby, the second goes to the unfinished game the logic keeps.
    virtual void displayInOtherGameDialog(const std::string& text) = 0;
    // Two buttons, the back key may close it: the first closes, the second opens the shop's quick buy.
    virtual void displayGoldNotEnoughDialog(const std::string& text) = 0;
    // The message box with one button that only closes it; the back key may close it too.
    virtual void displayDialog(const std::string& text) = 0;

    // --- covers, toasts, music and sounds ---
    virtual void loadingDismiss() = 0; // the entry loading screen and the loading cover go
    virtual void toast(const std::string& text, int fontSize) = 0;
    virtual void playMusic(const std::string& name) = 0; // in a loop
    virtual void playEffect(const std::string& name) = 0;

    // --- the room's shared widgets ---
    virtual void goldRainStart() = 0;                        // a red packet was handed out in the room
    virtual void displayGoldFall(std::int64_t gold) = 0;     // the relief or reward gold falls into my panel
    virtual void chatRefreshPlayers() = 0;                   // the chat panel redraws its list of the room's players
    virtual void requestPlayerInfo(std::int32_t userId) = 0; // a player's profile
};

} // namespace hall::bets
