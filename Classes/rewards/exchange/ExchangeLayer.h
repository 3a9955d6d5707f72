// The ticket exchange: the ticket balance, up to three phone-credit cards with the climbing count of the players who
// got each, a feed of other players' recent exchanges, and the page that tells how to earn tickets. Choosing a card
// opens the phone-number dialog, which hands the number back for the order. CommitExLayer, a form for a phone number
// or a delivery address, is built by no screen.
#pragma once

#include "dialogs/base/comSubLayer.h"
#include "net/hub/Protocol.h"
#include "net/records/rewards/GoodsExchange.h"

#include <eng/ui/EditBox.h>
#include <eng/ui/TableView.h>

namespace hall {
class LobbyLayer;
}

namespace hall::rewards {

class ExchangeLayer : public comSubLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum Tag : int {
        kStrip = 101,
        kTicketBar = 102,
        kTicketIcon = 103,
        kTicketAmount = 104,
        kEarnPage = 106,
        kPlayMahjong = 107,
        kPlayTournament = 108,
        kFirstRecharge = 109,
        kFeedPanel = 110,
        kFeedList = 111,
        kExchangeButton = 300, // + card index
    };
    static constexpr int kCards = 3;
    static constexpr int kClimbFrom = 29; // a first count above this climbs
    static constexpr int kClimbSpan = 20;
    static constexpr float kClimbInterval = 15, kFeedInterval = 3;
    static constexpr eng::Size kFrame{715, 315};
    static constexpr eng::Size kFeedRow{174, 55};

    ExchangeLayer();
    ~ExchangeLayer() override;
    static eng::RefPtr<ExchangeLayer> create(LobbyLayer* lobby);
    bool init() override;

    LobbyLayer* getParentLayer() const;
    const GetGoodsRsp& goods() const { return goods_; }
    int shownCount() const { return shownCount_; }
    int countTarget() const { return countTarget_; }

    void exchangeRspNotify(CCProtocol* message);
    void menuCallback(eng::MenuItem* button);
    void openPhoneLayer(int goodId);
    void commitExchangeGood(int goodId, const std::string& phone);
    void reNewTictNum();
    void createGetHFView();
    void updateLocalGetNum(float);
    void UpdateTimer(float);
    void exitCallback(eng::Ref* sender) override;
    void dismiss();

    std::size_t numberOfCellsInTableView(eng::TableView& table) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    eng::Size cellSizeForTable(eng::TableView&) override { return kFeedRow; }
    void tableCellTouched(eng::TableView& table, eng::TableViewCell& cell) override;
    void tableCellHighlight(eng::TableView& table, eng::TableViewCell& cell) override;
    void tableCellUnhighlight(eng::TableView& table, eng::TableViewCell& cell) override;

    // A player's round head: the cached picture, else the default face of the sex and face id.
    static eng::RefPtr<eng::Node> getUserHeadImagebyId(int userId, int sex, int faceId);

private:
    void initExchangeItem();
    void addTicketBar();
    void addGoodsStrip();
    void addGetscrollView();
    void setCountText(int card, int count);
    void startFeed();

    eng::WeakRef<LobbyLayer> lobby_;
    GetGoodsRsp goods_;
    int shownCount_ = 0;
    int countTarget_ = 0;
};

// The phone number, typed twice, for a phone-credit order.
class PhoneNumLayer : public comSubLayer, public eng::EditBoxDelegate {
public:
    enum Tag : int { kNumber = 103, kNumberAgain = 104, kHint = 105, kConfirm = 201, kCancel = 202 };
    static constexpr std::size_t kPhoneLength = 11;
    static constexpr eng::Size kFrame{496, 304};

    PhoneNumLayer() : comSubLayer(ViewType::Framed, kFrame) {}
    static eng::RefPtr<PhoneNumLayer> create(LobbyLayer* lobby, int goodId);
    bool init() override;

    void setExchangeLayer(ExchangeLayer* exchange) { exchange_ = exchange; }
    ExchangeLayer* getExchangeLayer() const { return exchange_.get(); }
    int getID() const { return goodId_; }
    const std::string& getPhoneNum() const { return phone_; }
    void commitPhoneNum();
    void menuCallback(eng::MenuItem* button);
    void exitCallback(eng::Ref*) override { dismiss(); }
    void dismiss();

private:
    eng::WeakRef<LobbyLayer> lobby_;
    eng::WeakRef<ExchangeLayer> exchange_;
    int goodId_ = 0;
    std::string phone_;
};

// The delivery form that no screen opens: two phone fields (type 1) or name, phone and address; it checks them and
// closes without sending anything.
class CommitExLayer : public eng::Layer, public eng::EditBoxDelegate {
public:
    enum Tag : int {
        kBackground = 100,
        kClose = 200,
        kConfirm = 201,
        kCancel = 202,
        kPhone = 300,
        kPhoneAgain = 301,
        kName = 400,
        kAddressPhone = 401,
        kAddress = 402,
    };
    static eng::RefPtr<CommitExLayer> create(int type);
    using eng::Layer::init;
    bool init(int type);
    int getType() const { return type_; }
    void menuCallback(eng::MenuItem* button);
    // The first failed check's text key, or empty when the form may close.
    std::string check() const;
    bool onTouchBegan(eng::Touch&) override { return true; }

private:
    void addRow(eng::Node& bg, float y, const char* label, const char* placeholder, int tag);
    std::string textOf(int tag) const;
    int type_ = 1;
};

} // namespace hall::rewards
