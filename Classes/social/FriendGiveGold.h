// The gold-gift dialog: the friends the server lists for gifting, each with its gifting status, amount and one
// button that sends or accepts a gift; a rise of the own gold plays the falling gold.
#pragma once

#include "dialogs/base/comSubLayer.h"
#include "net/hub/Protocol.h"
#include "net/records/social/Friends.h"

#include <eng/ui/TableView.h>

namespace hall::social {

class FriendGiveGold : public comSubLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum class Tag : int { List = 102, Table = 103, Cell = 200 };
    static constexpr int kButtonBase = 307;
    static constexpr eng::Size kCellSize{673, 86};

    static eng::RefPtr<FriendGiveGold> create() { return eng::make<FriendGiveGold>(); }
    FriendGiveGold() : comSubLayer(ViewType::Framed, eng::Size(696, 366)) {}
    ~FriendGiveGold() override;
    bool init() override;
    void exitCallback(eng::Ref* sender) override;

    void friendRspNotify(CCProtocol* envelope);
    void downUserImgRsp(CCProtocol* envelope);
    void sendOrAccept(std::size_t row);
    void dismiss();
    const GetGiftGivingListRsp& list() const { return list_; }
    eng::TableView* table() const;

    eng::Size cellSizeForTable(eng::TableView&) override { return kCellSize; }
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(eng::TableView&) override { return list_.giftGivingInfoItems.size(); }

private:
    GetGiftGivingListRsp list_;
    int pictures_ = 0;
};

} // namespace hall::social
