// Invitations of phone contacts by SMS, with an entry box to add a friend by id. The SMS text comes from the lobby
// server with the share page's address put in place of its "%s"; until the server answers, and after a refusal,
// the default text stands. No screen of the hall opens this dialog.
#pragma once

#include "net/hub/Protocol.h"
#include "net/records/social/Friends.h"

#include <eng/scene/Scene.h>
#include <eng/ui/EditBox.h>
#include <eng/ui/TableView.h>

namespace hall::social {

class FriendLayer;

// The SMS text: the content with the address in place of its first "%s", as plain text.
std::string smsText(const SmsShareInitRsp& share);

class FriendAddLayer : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum class Tag : int { Ground = 100, Close = 102, Strip = 104, Add = 105, List = 200, Table = 201, Box = 400 };
    static constexpr int kInviteBase = 350;
    static constexpr eng::Size kRowSize{700, 72};
    // The share page's path on the configured resource host.
    static constexpr const char* kSharePath = "/share";
    // The share page's address: the resource host of the configuration with the share path.
    static std::string shareAddress();

    static eng::RefPtr<FriendAddLayer> create() { return eng::make<FriendAddLayer>(); }
    ~FriendAddLayer() override;
    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }

    FriendLayer* getUpParent() const;
    void setUpParent(FriendLayer* parent);
    const SmsShareInitRsp& share() const { return share_; }
    void addRspNotify(CCProtocol* envelope);
    void inviteContact(std::size_t row);
    void dismiss();

    eng::Size cellSizeForTable(eng::TableView&) override { return kRowSize; }
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(eng::TableView& table) override;

private:
    void initAddLayer();
    void initUpBar();
    void initTableView();

    eng::WeakRef<FriendLayer> upParent_; // the friends dialog may close first
    SmsShareInitRsp share_;
    eng::Node* ground_ = nullptr;
    eng::RefPtr<eng::EditBox> box_;
};

} // namespace hall::social
