// The store's test ground: a whole lobby (the lobby root's fixture, its requests caught), a phone side that records
// every payment's values and answers the payment switches the test sets, a catalogue like the practice lobby's,
// and finders of the nodes a player would tap by their picture or tag.
#pragma once

#include "dialogs/shared/ComDialog.h"
#include "hall/lobby/root/LobbyRootFixture.h"
#include "hall/support/NodeFinders.h"
#include "net/records/lobby/Session.h"
#include "store/core/StoreParts.h"

#include <functional>
#include <string>
#include <vector>

namespace hall::testing {

// What reached the partner SDK: one line a payment (amount, kind, id, code) and the names of the other calls.
struct Payment {
    int kind = 0, amount = 0, goods = 0, id = 0;
    std::string code;
    bool operator==(const Payment&) const = default;
};

class PayPhone : public JavaSide {
public:
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> args) override {
        calls.push_back(method.name);
        if (std::string_view(method.name) == "velkPay" && args.size() == 7)
            payments.push_back({std::get<int>(args[1]), std::get<int>(args[2]), std::get<int>(args[3]),
                                std::get<int>(args[4]), std::get<std::string>(args[6])});
        if (auto found = answers.find(method.name); found != answers.end()) return JavaValue(found->second);
        return std::nullopt;
    }
    std::map<std::string, int> answers{{"getNeedStringFee", 1}, {"getNeedSdkLogin", 0}};
    std::vector<std::string> calls;
    std::vector<Payment> payments;
};

class StoreTest : public LobbyRootTest {
protected:
    void SetUp() override {
        LobbyRootTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        setJavaSide(&pay_);
        user().setGem(500);
        user().setGold(128000);
        fillSession(user().initSessionRsp, 4);
        buildLobby();
    }
    void TearDown() override {
        if (!res_.empty()) ComDialog::getInstance()->dismiss();
        LobbyRootTest::TearDown();
    }

    // Gem packages of 6, 30, 98, ... with codes "gem-<price>", and the first-recharge offer.
    static void fillSession(InitSessionRsp& session, int packages) {
        session.showGift = 1;
        session.ybPackages.clear();
        const int prices[] = {6, 30, 98, 198, 328, 648, 1000, 2000};
        for (int i = 0; i < packages; ++i) {
            YBPackageItem item;
            item.price = prices[i % 8];
            item.YBNum = item.price * 10;
            item.Gift = i;
            item.Cp = "gem-" + std::to_string(item.price);
            session.ybPackages.push_back(item);
        }
        session.FCAmount = 6;
        session.ChargeType = 3;
        session.Cp = "first";
        session.GoodsType = 1;
        session.GoodsNum = 60000;
        session.GivePrice = 30;
        session.awardPackages.clear();
        for (auto [type, num] : {std::pair{1, 60000}, {3, 650}, {41, 3}}) {
            AwardItem award;
            award.AwardType = type;
            award.AwardNum = num;
            session.awardPackages.push_back(award);
        }
    }

    // The answers of the practice-like catalogue.
    static std::string goldList(int count = 6, int firstType = 1) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            const int type = i == 0 ? firstType : (i % 3 == 2 ? 41 : 1);
            list += std::string(i ? "," : "") + R"({"id":)" + std::to_string(101 + i) + R"(,"type":1,"propsType":)" +
                    std::to_string(type) + R"(,"price":)" + std::to_string(10 + 10 * i) + R"(,"count":)" +
                    std::to_string(50000 * (i + 1)) + R"(,"presentBeans":)" + std::to_string(i * 5000) +
                    R"(,"name":"礼包)" + std::to_string(i) + R"(","cp":"gold-)" + std::to_string(101 + i) +
                    R"(","content":{"ts":5,"zd":0}})";
        }
        return R"({"type":"findMallBasicRsp","succ":0,"gem":500,"gold":"128000","daoju":{"ts":4,"sp":0,"qt":2,"zd":3,"hp":1},"list":[)" +
               list + "]}";
    }
    static std::string propList() {
        return R"({"type":"findMallPacketRsp","succ":0,"gem":500,"gold":"128000","daoju":{"ts":4,"zd":3,"hp":1},"list":[)"
               R"({"id":201,"price":20,"propsType":46,"name":"新手礼包","img":"a","content":{"ts":3,"zd":2,"hp":1}},)"
               R"({"id":202,"price":600,"propsType":46,"name":"对局礼包","img":"b","content":{"ts":8,"zd":5,"hp":3}}]})";
    }
    // The VIP answer: four levels, the player on level `vip`, with the card packages of the kinds given.
    static std::string vipAnswer(int vip, int received, std::initializer_list<int> kinds = {61, 62, 63},
                                 int levels = 4) {
        std::string items, cards;
        for (int i = 0; i < levels; ++i)
            items += std::string(i ? "," : "") + R"({"vip":)" + std::to_string(i + 1) + R"(,"need":)" +
                     std::to_string((i + 1) * 30) + R"(,"award":[{"type":1,"num":3000},{"type":41,"num":1}]})";
        int i = 0;
        for (int kind : kinds) {
            cards += std::string(i ? "," : "") + R"({"id":)" + std::to_string(301 + i) + R"(,"type":5,"propsType":)" +
                     std::to_string(kind) + R"(,"price":)" + std::to_string(18 + 12 * i) + R"(,"cp":"card-)" +
                     std::to_string(301 + i) +
                     R"(","config":{"gold":180000,"time":3,"day":30,"value":60,"gem":180,"fun":1}})";
            ++i;
        }
        return R"({"type":"getVipCardRsp","succ":0,"nuv":)" + std::to_string(vip) + R"(,"mf":45,"received":)" +
               std::to_string(received) + R"(,"nmax":648,"lcard":12,"nvip":[)" + items + R"(],"lf":[)" + cards +
               R"(],"daoju":{"ts":4,"zd":3,"hp":1}})";
    }

    // Taps what shows a picture or text on the scene; false when nothing does.
    bool press(const std::string& name) {
        eng::Node* node = findShown(scene_, name);
        if (!node) return false;
        tap(*node);
        return true;
    }
    bool pressTag(eng::Node* root, int tag) {
        eng::Node* node = findTouchable(root, tag);
        if (!node) return false;
        tap(*node);
        return true;
    }
    eng::Node* dialog(LobbyTag tag) { return lobby_->dialogAt(tag); }

    PayPhone pay_;
};

} // namespace hall::testing
