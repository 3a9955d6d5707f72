// The Sichuan logic's in-table shop fed through its message node: the offer lists as the server sends them, the
// texts of the purchase answers, purchases refused or left unanswered (nothing changes and the player is told), the
// relief answers and bankruptcy records that cannot be, and when relief is left to take.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "hall/sichuan/logic/FakeXLCHView.h"
#include "table/shop/PurchaseWait.h"

namespace hall::sichuan {
namespace {

using testing::FakeTransport;
using testing::FakeXLCHView;

constexpr std::int32_t kMe = 8001;

struct SichuanShopLogic : ::testing::Test {
    eng::Scheduler scheduler;
    FakeXLCHView view;
    std::vector<std::uint32_t> sent;
    std::unique_ptr<XLCHGameLogic> logic;
    mjtable::FeeRule fee;
    // The texts the answers are written with; any other key stands for itself.
    std::map<std::string, std::string> texts{{"shop_buy_succ_1", "gold %d, now %lld, gems %d"},
                                             {"game_shop_buy_dj_succ", "props %d %d %d"}};

    void SetUp() override {
        XLCHGameLogic::Setup setup;
        setup.view = &view;
        setup.scheduler = &scheduler;
        setup.transport = std::make_unique<FakeTransport>(sent);
        setup.text = [this](const std::string& key) {
            auto found = texts.find(key);
            return found == texts.end() ? key : found->second;
        };
        setup.myUserId = kMe;
        setup.feeRule = [this] { return fee; };
        logic = std::make_unique<XLCHGameLogic>(std::move(setup));
    }
    void top(std::uint32_t id, const net::Bytes& payload) { logic->getGameMsg()->dispatch(id, payload); }
    void text(std::uint32_t id, std::string_view json) { top(id, net::Bytes(json.begin(), json.end())); }
    void advance(float seconds) {
        for (long i = 0; i < std::lround(seconds * 20); ++i) scheduler.update(0.05f);
    }
    static net::Bytes word(std::int32_t value) { return WordRecord<0>{value}.write(); }
    // The prop pack's answer: (prop id, count) pairs in its five entries.
    static net::Bytes pack(std::vector<std::pair<std::int32_t, std::int32_t>> items) {
        PropPackBought record;
        for (std::size_t i = 0; i < items.size(); ++i) record.items[i] = {items[i].first, items[i].second};
        return record.write();
    }
    std::vector<std::int32_t> ids(const std::vector<const XLCHQuickBuyInfo*>& offers) const {
        std::vector<std::int32_t> out;
        out.reserve(offers.size());
        for (const XLCHQuickBuyInfo* offer : offers) out.push_back(offer->id);
        return out;
    }
};

TEST_F(SichuanShopLogic, OfferListsAreReplacedWholeAndKeepOnlyWhatCanBeSold) {
    text(Msg::kGoldOffers, R"([{"id":1,"g":20000,"b":10,"j":"g1"},{"id":2,"g":-5,"b":3},{"id":3,"g":9,"b":-1}])");
    ASSERT_EQ(ids(logic->getQuickBuyGoldInfo()), (std::vector<std::int32_t>{1})) << "negative gold or price dropped";
    EXPECT_EQ(logic->getQuickBuyGoldInfo()[0]->gold, 20000);
    EXPECT_EQ(logic->getQuickBuyGoldInfo()[0]->feeId, "0") << "the platform asks no product id";

    text(Msg::kGoldOffers, "not json");
    EXPECT_TRUE(logic->getQuickBuyGoldInfo().empty()) << "a text that does not parse empties the list";

    // A pack's "dj" of two items gives the see-through and egg counts; the swap count stays 0.
    text(Msg::kPropPackOffers, R"([{"id":7,"b":30,"dj":[2,3]}])");
    ASSERT_EQ(logic->getQuickBuyDJInfo().size(), 1u);
    const XLCHQuickBuyInfo& packed = *logic->getQuickBuyDJInfo()[0];
    EXPECT_EQ(std::tie(packed.DJ_TS, packed.DJ_ZD, packed.DJ_HP), std::make_tuple(2, 3, 0));

    text(Msg::kSinglePropOffers, R"([{"id":21,"b":5,"djid":4,"num":3},{"id":22,"b":5,"djid":1,"num":-2}])");
    ASSERT_EQ(ids(logic->getQuickBuySingleDJInfo()), (std::vector<std::int32_t>{21}));
    EXPECT_EQ(logic->getQuickBuySingleDJInfo()[0]->DJID, 4);

    // The product id as the platform wants it: as text, or the member's number written out.
    struct Case {
        mjtable::FeeRule rule;
        const char* json;
        const char* feeId;
    };
    for (const Case& c : {Case{{true, true}, R"([{"id":1,"g":1,"b":1,"j":"pay-6"}])", "pay-6"},
                          Case{{true, false}, R"([{"id":1,"g":1,"b":1,"j":600}])", "600"},
                          Case{{false, true}, R"([{"id":1,"g":1,"b":1,"j":"pay-6"}])", "0"}}) {
        fee = c.rule;
        text(Msg::kGoldOffers, c.json);
        ASSERT_EQ(logic->getQuickBuyGoldInfo().size(), 1u);
        EXPECT_EQ(logic->getQuickBuyGoldInfo()[0]->feeId, c.feeId);
    }
}

TEST_F(SichuanShopLogic, PurchaseAnswersAreToldInTheTableDialog) {
    top(Msg::kLoginSuccess, LoginSuccess{.userId = kMe, .gems = 26, .gold = 123456}.write());
    struct Case {
        std::uint32_t id;
        net::Bytes payload;
        std::string notice;
    };
    const Case cases[] = {
        {Msg::kBuyGoldDone, WordRecord<4>{20000}.write(), "notice gold 20000, now 123456, gems 26"},
        {Msg::kBuyGoldFailed, word(2), "notice game_shop_buy_dj_fail_tip_pay"},
        {Msg::kBuyGoldFailed, word(1), "notice game_shop_buy_dj_fail"},
        // Prop 4 listed twice: the later entry's count.
        {Msg::kBuyPropPackDone, pack({{1, 2}, {4, 1}, {5, 3}, {4, 6}}), "notice props 2 6 3"},
        {Msg::kBuyPropPackDone, pack({}), "notice props 0 0 0"},
        {Msg::kBuyPropPackFailed, net::Bytes{2}, "notice shop_buy_fail_tip_pay"},
        {Msg::kBuyPropPackFailed, net::Bytes{0}, "notice shop_buy_fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        view.calls.clear();
        top(c.id, c.payload);
        EXPECT_EQ(view.calls, (std::vector<std::string>{c.notice}));
    }
}

// A purchase changes nothing until the server answers it: a refusal says why, silence says after a while that
// nothing was bought, and an answer in time ends the wait. My gold and the offers stay as they were.
TEST_F(SichuanShopLogic, ARefusedOrUnansweredPurchaseLeavesGoldAndOffersAndSaysSo) {
    const std::string silence = std::string("toast ") + table::PurchaseWait::kNoAnswerText + " 20";
    struct Case {
        const char* name;
        bool singleProp;
        std::optional<std::pair<std::uint32_t, net::Bytes>> answer;
        bool silenceTold;
    };
    const Case cases[] = {
        {"gold refused", false, std::pair{Msg::kBuyGoldFailed, word(2)}, false},
        {"gold unanswered", false, std::nullopt, true},
        {"single prop unanswered", true, std::nullopt, true},
        {"gold bought", false, std::pair{Msg::kBuyGoldDone, WordRecord<4>{20000}.write()}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        top(Msg::kLoginSuccess, LoginSuccess{.userId = kMe, .gems = 26, .gold = 5000}.write());
        text(Msg::kGoldOffers, R"([{"id":1,"g":20000,"b":10},{"id":2,"g":50000,"b":30}])");
        view.calls.clear();
        sent.clear();
        if (c.singleProp)
            logic->buySingleProp(21);
        else
            logic->buyGold(1);
        EXPECT_EQ(sent, (std::vector<std::uint32_t>{c.singleProp ? Msg::kBuySingleProp : Msg::kBuyGold}));
        EXPECT_TRUE(logic->isPurchaseWaiting());
        advance(table::PurchaseWait::kSeconds - 1);
        EXPECT_FALSE(view.called(silence));
        if (c.answer) top(c.answer->first, c.answer->second);
        advance(2);
        EXPECT_EQ(view.called(silence), c.silenceTold);
        EXPECT_FALSE(logic->isPurchaseWaiting());
        EXPECT_EQ(logic->getMyGameInfo().gold, 5000) << "only the server's gold change moves my gold";
        EXPECT_EQ(ids(logic->getQuickBuyGoldInfo()), (std::vector<std::int32_t>{1, 2}));
    }
}

TEST_F(SichuanShopLogic, ReliefIsLeftWhileFewerWereTakenThanAllowedAndRecordsThatCannotBeAreDropped) {
    struct Case {
        BankruptInfo record;
        bool kept;
        bool reliefLeft;
    };
    const Case cases[] = {
        {{.userId = kMe, .reliefGold = 3000, .reliefsTaken = 2, .reliefsAllowed = 3}, true, true},
        {{.userId = kMe, .reliefGold = 3000, .reliefsTaken = 3, .reliefsAllowed = 3}, true, false},
        {{.userId = kMe, .reliefGold = 3000, .reliefsTaken = 0, .reliefsAllowed = 0}, true, false},
        {{.userId = 9001, .reliefGold = 3000, .reliefsTaken = 0, .reliefsAllowed = 3}, false, false},
        {{.userId = kMe, .reliefGold = 3000, .reliefsTaken = 4, .reliefsAllowed = 3}, false, false},
        {{.userId = kMe, .reliefGold = 3000, .reliefsTaken = -1, .reliefsAllowed = 3}, false, false},
        {{.userId = kMe, .reliefGold = -3000, .reliefsTaken = 0, .reliefsAllowed = 3}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.record.userId << " " << c.record.reliefsTaken << "/"
                                          << c.record.reliefsAllowed << " " << c.record.reliefGold);
        logic->clearBankruptInfo();
        top(Msg::kBankrupt, c.record.write());
        EXPECT_EQ(logic->getBankruptInfo().reliefsAllowed, c.kept ? c.record.reliefsAllowed : 0);
        EXPECT_EQ(logic->isReliefLeft(), c.reliefLeft);
    }

    // The relief answer: gold falls, a refusal is told, and a negative amount is dropped.
    top(Msg::kGoldPresent, GoldPresent{.value = 3000}.write());
    top(Msg::kGoldPresent, GoldPresent{.value = 0}.write());
    top(Msg::kGoldPresent, GoldPresent{.value = -3000}.write());
    EXPECT_EQ(view.count("fallingGold"), 1u);
    EXPECT_TRUE(view.called("fallingGold 3000"));
    EXPECT_EQ(view.count("toast game_bankrupt_fail"), 1u);
}

} // namespace
} // namespace hall::sichuan
