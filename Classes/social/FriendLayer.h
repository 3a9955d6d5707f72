// The lobby's friends dialog: my friends (the help desk first, then the friends, then strangers who left an unread
// message) with chat, invite and profile buttons on every row, and the recommended players with an add-by-id entry.
// It keeps the rows' unread marks in step with the message store and opens the chat, gift and profile dialogs on the
// lobby.
#pragma once

#include "dialogs/base/comSubLayer.h"
#include "net/hub/Protocol.h"
#include "net/records/lobby/OtherMessage.h"
#include "net/records/social/Friends.h"
#include "net/store/MessageRecords.h"

#include <eng/ui/EditBox.h>
#include <eng/ui/TableView.h>

namespace hall {

class LobbyLayer;

namespace social {

class FriendLayer : public comSubLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum class Tag : int {
        TabStrip = 102,
        ListFrame = 104,
        GridFrame = 105,
        Plate0 = 108,
        Plate1 = 109,
        Strip0 = 111,
        PublicChat = 114, // on strip 0
        Strip1 = 120,
        Gift = 122,
        Table = 123,
        Cell = 400,
        IdBox = 801,
        AddById = 802,
        Refresh = 2401,
    };
    // Buttons of a row or grid cell carry their kind's base plus the index for finding them; what they do comes from
    // the row they were built for, so any list length works.
    enum class RowButton : int {
        Chat = 1000000,
        Invite = 2000000,
        Head = 3000000,
        AddCell = 4000000,
        CellHead = 5000000
    };
    static constexpr eng::Size kFrameSize{694, 368};
    static constexpr eng::Size kCellSize{673, 86};
    static constexpr int kRecommendedShown = 5;

    static eng::RefPtr<FriendLayer> create(LobbyLayer* lobby);
    FriendLayer() : comSubLayer(ViewType::Framed, kFrameSize) {}
    ~FriendLayer() override;
    bool init() override;
    void exitCallback(eng::Ref* sender) override;
    void onTouchEnded(eng::Touch& touch) override;

    LobbyLayer* getLobbyLayer() const { return lobby_; }
    void setLobbyLayer(LobbyLayer* lobby) { lobby_ = lobby; }
    int getCurTag() const { return tab_; }
    void setCurTag(int tab) { tab_ = tab; }

    void dismiss();
    void getFriendList();
    void updateFriendMsg();
    void renewUpGiftRed();
    // A new loudspeaker line: shown in the my-friends strip, and the open public chat reloads its list.
    void renewUpSpeaker(const SpeakerMsg& line);
    void initTopMenu(int tab);
    void friendRspNotify(CCProtocol* envelope);
    void downUserImgRsp(CCProtocol* envelope);

    // A row's actions, by the row's index in the friend list.
    void chatWith(std::size_t row);
    void inviteRow(std::size_t row);
    void profileOfRow(std::size_t row);
    void inviteFriendToGame();
    void sendAddFriendMsg();
    void giveGoldLayer();
    void addFriendLayer();

    const GetFriendListRsp& friendList() const { return friends_; }
    const GetRecomUserRsp& recommended() const { return recommended_; }
    eng::TableView* table() const;

    eng::Size cellSizeForTable(eng::TableView& table) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(eng::TableView& table) override;

private:
    void initViewStatus();
    void buildFrame();
    void buildIdStrip();
    void buildSpeakerStrip();
    void initTableView();
    void initGiveTableView();
    void setFriendMsgStatus();
    void downLoadFriend();
    void renewRecomUser(int userId);
    void addFriendChatLayer(int userId, int gender, const std::string& name, int faceId);
    void openProfile(int userId, bool stranger);
    eng::RefPtr<eng::Node> friendRow(std::size_t index);
    void addRecommendedCell(eng::Node& frame, std::size_t index);
    eng::Node* content() const;

    LobbyLayer* lobby_ = nullptr;
    int tab_ = 0;
    GetFriendListRsp friends_;
    GetRecomUserRsp recommended_;
    int pictures_ = 0;
    int invitedId_ = 0;
    eng::RefPtr<eng::EditBox> idBox_;
};

} // namespace social
} // namespace hall
