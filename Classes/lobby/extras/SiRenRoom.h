// Private two-player mahjong rooms: the lobby dialog that creates one (with a stake of the player's choosing and a
// multiplier), shows the new or the existing room's number, or joins a room by its six-digit number; and the
// singleton that opens a game connection for the creation, sends the creation request when the connection is up
// and turns the game server's replies into the lobby's next step.
#pragma once

#include "dialogs/base/comSubLayer.h"

#include <eng/scene/Node.h>
#include <eng/ui/EditBox.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class CheckBox;
class Label;
} // namespace eng

namespace hall {

class CCProtocol;
class LobbyLayer;
struct SiRenRoomInfo;

// The dialog's mode.
enum SiRenRoomType : int {
    kSiRenCreate = 0,  // choose a stake and a multiplier
    kSiRenCreated = 1, // the new room's number
    kSiRenHasRoom = 2, // the number of the room the player already has
    kSiRenJoin = 3,    // type a room number
};

// The private-room replies on the creation's game connection, and the request.
enum SiRenMsg : int {
    kSiRenConnectFail = 101,
    kSiRenOtherGame = 110, // the player has an unfinished game elsewhere
    kSiRenCreateReq = 3001,
    kSiRenUnused3003 = 3003,
    kSiRenCreateFail = 3004,
    kSiRenUnused3005 = 3005,
    kSiRenCreated3017 = 3017,
    kSiRenRefused = 3018, // not enough gold, or a stake below the room's minimum
};

// The pure rules of the dialog and of the creation exchange, kept apart from the nodes so that they are tested alone.
namespace siren {

constexpr std::size_t kCreateRequestSize = 73;
constexpr std::int64_t kMinRoomNumber = 100000;
constexpr std::int64_t kMaxRoomNumber = 999999;

// True when every character is a digit or ",".
bool isNumber(std::string_view text);
// The value of digits with optional "," separators; nothing when the text is empty, holds anything else or does not
// fit 63 bits.
std::optional<std::int64_t> parseAmount(std::string_view text);
// The lowest stake a room may have: stake unit × multiplier base, in 64 bits.
std::int64_t minimumStake(const SiRenRoomInfo& room);
// The preset stake: the player's gold, capped by the room's default cap.
std::int64_t presetStake(const SiRenRoomInfo& room, std::int64_t gold);

// What the create button does with the typed stake.
enum class StakeCheck { NotNumber, BelowMinimum, TooLarge, GoldShort, Ok };
StakeCheck checkStake(std::string_view typed, std::int64_t minimum, std::int64_t gold, std::int64_t* stake);
// What the join button does with the typed number.
enum class JoinCheck { BadNumber, GoldShort, Ok };
JoinCheck checkJoin(std::string_view typed, std::int64_t entryGold, std::int64_t gold, int* room);

// Request 3001: the request head (private-room marker, game id, session text) then room number, stake, multiplier.
std::vector<std::uint8_t> createRequest(int gameId, std::string_view session, int roomNumber, int stake, int multiple);

// A creation reply, read with the bounds-checked reader; nothing when the payload is short or malformed.
struct OtherGameReply { // 110
    int kind = 0;
    int gameId = 0;
    std::string name;
};
struct CreatedReply { // 3017
    int roomId = 0;
};
struct RefusedReply { // 3018
    std::int32_t goldNeeded = 0;
    std::int32_t minimumStake = 0;
};
std::optional<OtherGameReply> readOtherGame(const std::uint8_t* data, std::size_t size);
std::optional<CreatedReply> readCreated(const std::uint8_t* data, std::size_t size);
std::optional<RefusedReply> readRefused(const std::uint8_t* data, std::size_t size);

} // namespace siren

class SiRenRoom : public comSubLayer, public eng::EditBoxDelegate {
public:
    // Buttons of the dialog by tag.
    enum ButtonTag : int {
        kCreateButton = 100,
        kEnterCreatedButton = 101,
        kEnterOwnButton = 102,
        kJoinButton = 103,
        kPasteButton = 104,
    };
    static constexpr int kMultipliers = 4;
    static constexpr eng::Size kFrameSize{500, 300};

    static eng::RefPtr<SiRenRoom> create(int type);
    SiRenRoom();
    ~SiRenRoom() override;

    using comSubLayer::init;
    virtual bool init(int type);
    virtual LobbyLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(LobbyLayer* parent) { parent_ = parent; }
    virtual int getRoomType() const { return type_; }
    virtual void setRoomType(int type) { type_ = type; }

    void exitCallback(eng::Ref* sender) override;
    // Of the edit box's events only the end of editing does something: it re-formats a typed stake.
    void editingEnded(eng::EditBox* box) override;

    void menuCallback(eng::Ref* sender);
    void setCheckBoxSel(int index);
    int selectedMultiplier() const { return selected_; }
    eng::EditBox* editBox() const { return edit_.get(); }
    static bool isNumber(const std::string& text) { return siren::isNumber(text); }
    void dismiss();

private:
    void showBg();
    void showTitle(int type);
    void showContent(int type);
    void showCreate(eng::Node& frame);
    void showRoomNumber(eng::Node& frame, int type);
    void showJoin(eng::Node& frame);
    void addCheckBoxes(eng::Node& frame);
    void addFrameButton(eng::Node& frame, const char* caption, int tag);
    void createRoom();
    void enterOwnRoom();
    void joinRoom();

    LobbyLayer* parent_ = nullptr;
    int type_ = kSiRenCreate;
    eng::RefPtr<eng::EditBox> edit_;
    struct CheckBox {
        eng::RefPtr<eng::CheckBox> box;
        eng::RefPtr<eng::Label> on;  // shown while selected
        eng::RefPtr<eng::Label> off; // shown otherwise
    };
    std::array<CheckBox, kMultipliers> boxes_;
    int selected_ = 0;
};

class SiRenRoomMsg : public eng::Node {
public:
    static SiRenRoomMsg* getInstance();
    static void desInstance();
    SiRenRoomMsg();
    ~SiRenRoomMsg() override;

    // Keeps the request, opens the creation's game connection and shows the waiting spinner.
    void connect(int room, int stake, int multiple);
    // The connection is up: sends request 3001.
    void sendLoginMsg();
    // Closes the game connection and removes the spinner.
    void close();
    void msgReceiver(CCProtocol* node);
    // The message box's button about the unfinished game: enters that game.
    void toOtherGame(eng::Ref* sender);

    int pendingRoom() const { return room_; }
    int pendingStake() const { return stake_; }
    int pendingMultiple() const { return multiple_; }
    int otherGameKind() const { return otherKind_; }
    int otherGameId() const { return otherGameId_; }

private:
    void createFailed();
    void created(int roomId);
    void refused(const siren::RefusedReply& reply);
    void otherGame(const siren::OtherGameReply& reply);

    int room_ = 0;
    int stake_ = 0;
    int multiple_ = 0;
    int otherKind_ = 0;
    int otherGameId_ = 0;
};

} // namespace hall
