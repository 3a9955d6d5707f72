// The dialogs a mahjong table shows for the failure codes of a login or of its connection, as a table per game: each
// code names the text key, the dialog whose button leads away (back to the lobby, a new login, or out of the hall)
// and whether the code is shown after the text. A code the table lacks takes its fallback entry.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace hall::mjtable {

// Where the dialog's button leads.
enum class FailureExit { BackToLobby, ReEntryLobby, ExitAll };

struct FailureDialog {
    int code = 0;
    std::string_view key;
    FailureExit exit = FailureExit::BackToLobby;
    bool withCode = false; // the text is followed by "(code)"
};

struct FailureDialogTable {
    std::span<const FailureDialog> entries;
    FailureDialog fallback;

    constexpr const FailureDialog& lookup(int code) const {
        auto found =
            std::find_if(entries.begin(), entries.end(), [code](const FailureDialog& d) { return d.code == code; });
        return found == entries.end() ? fallback : *found;
    }
    // The dialog's text for a code, through the text table.
    std::string textFor(int code, const std::function<std::string(const std::string&)>& text) const {
        const FailureDialog& dialog = lookup(code);
        std::string words = text ? text(std::string(dialog.key)) : std::string(dialog.key);
        return dialog.withCode ? words + "(" + std::to_string(code) + ")" : words;
    }
};

// The connection failures every mahjong table shows alike.
inline constexpr FailureDialog kConnectFailureCodes[] = {
    {1, "game_network_fail_tip", FailureExit::BackToLobby},
    {2, "game_network_room_closed_tip", FailureExit::BackToLobby},
    {3, "game_timeout_tips", FailureExit::BackToLobby},
    {4, "game_network_account_not_found_tip", FailureExit::ReEntryLobby},
    {5, "game_network_connect_fial_tip", FailureExit::ReEntryLobby, true},
    {7, "game_login_fail_gold_little", FailureExit::BackToLobby},
};
inline constexpr FailureDialogTable kConnectFailures{
    kConnectFailureCodes, {0, "game_network_connect_fial_tip", FailureExit::BackToLobby, true}};

// Shows the dialog of a code on a table's view, which offers the three dialogs by their usual names.
template <class View>
void showFailureDialog(View& view, const FailureDialogTable& table, int code,
                       const std::function<std::string(const std::string&)>& text) {
    const std::string words = table.textFor(code, text);
    switch (table.lookup(code).exit) {
    case FailureExit::BackToLobby:
        view.displayGameBackDialog(words);
        break;
    case FailureExit::ReEntryLobby:
        view.displayReEntryLobbyDialog(words);
        break;
    case FailureExit::ExitAll:
        view.displayExitAllDialog(words);
        break;
    }
}

} // namespace hall::mjtable
