// The main layer of a table that bets on many areas (the wheel's and the dice table's), on the betting rooms' layer:
// it makes the table's logic when the cover of its start calls, owns it for its own life, and does for both games
// what their logic asks of the seats, the chip tray and the cloth, the wait between rounds, the banker queue, the
// dialogs and the room's shared widgets. It is also what the tray and the cloth lie on: it answers their questions
// from the logic and the seats. A game gives its children (under its tags), its own calls and its pop-ups.
#pragma once

#include <eng/scene/Scheduler.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/data/UserData.h"
#include "lobby/extras/GoldFallLayer.h"
#include "table/bets/cloth/BettingCloth.h"
#include "table/bets/cloth/ChipTray.h"
#include "table/bets/cloth/ClothHost.h"
#include "table/bets/room/BettingRoomLayer.h"
#include "table/bets/seats/SlotSeatLayer.h"
#include "table/bets/widgets/BankerQueueDialog.h"
#include "table/bets/widgets/GoldRain.h"
#include "table/bets/widgets/TableRandom.h"
#include "table/bets/widgets/WaitTip.h"
#include "utils/audio/Audio.h"

namespace hall::bets {

// The many-area tables' queue rule: applying and withdrawing go to the server at once, and the button follows the
// queue the server sends back. As banker I see the withdraw (step down) button until the server said I stepped down.
template <class Logic>
class AnsweredQueueRule : public QueueRule {
public:
    explicit AnsweredQueueRule(std::function<Logic*()> logic) : logic_(std::move(logic)) {}
    std::int64_t leastGold() const override {
        const Logic* logic = logic_();
        return logic ? logic->getGameCf1().bankerMinGold : 0;
    }
    std::vector<QueueEntry> queue() const override {
        std::vector<QueueEntry> entries;
        if (const Logic* logic = logic_())
            for (const auto& player : logic->getSZUserList())
                entries.push_back({.userId = player.userId,
                                   .name = player.nickname,
                                   .female = player.gender != 0,
                                   .faceId = player.faceId,
                                   .gold = player.gold});
        return entries;
    }
    std::int32_t myUserId() const override {
        const Logic* logic = logic_();
        return logic ? logic->myUserId() : 0;
    }
    bool showsWithdraw() const override {
        const Logic* logic = logic_();
        if (!logic) return false;
        return logic->isMeZJ() ? !logic->getIsXZ() : logic->isMeInSZList();
    }
    void opened() override {
        if (Logic* logic = logic_()) logic->sendSZUserListMsg();
    }
    void apply() override {
        if (Logic* logic = logic_()) logic->sendSZMsg(true);
    }
    void withdraw() override {
        if (Logic* logic = logic_()) logic->sendSZMsg(false);
    }

private:
    std::function<Logic*()> logic_;
};

template <class Logic>
class AreaRoomLayer : public BettingRoomLayer, public Logic::View, public ClothHost {
public:
    using View = typename Logic::View;
    using Player = typename Logic::Player;
    // How a layer makes its logic: the hall's by default, tests give one on a fake connection.
    using LogicMaker = std::function<std::unique_ptr<Logic>(View& view)>;
    static LogicMaker& logicMaker() {
        static LogicMaker maker;
        return maker;
    }

    explicit AreaRoomLayer(RoomConfig config) : BettingRoomLayer(std::move(config)) {}
    // The widgets go first, while the logic they read is still there; then the logic, closing its connection.
    ~AreaRoomLayer() override {
        cleanGamePopLayer();
        removeAllChildren();
        logic_.reset();
    }

    Logic* getLogic() const { return logic_.get(); }
    // The hooks the seats call back on.
    SlotSeatHooks seatHooks() {
        return {
            .isMe = [this](std::int32_t userId) { return isMe(userId); },
            .banker = [this] { return logic_ ? BetPlayer(logic_->getCurZJData()) : BetPlayer{}; },
            .openProfile = [this](std::int32_t userId, std::int64_t) { openPlayerInfo(userId); },
            .openBankerQueue = [this] { showSZLayer(); },
            .toast = [this](const std::string& text, int size) { toast(text, size); },
            .ownHeldBack = [this] { return cloth() ? cloth()->ownHeldBack() : 0; },
        };
    }

    // --- the room's dialogs and shared widgets ---
    void displayGameBackDialog(const std::string& text) override { RoomLayer::displayGameBackDialog(text); }
    void displayReEntryLobbyDialog(const std::string& text) override { RoomLayer::displayReEntryLobbyDialog(text); }
    void displayExitAllDialog(const std::string& text) override { RoomLayer::displayExitAllDialog(text); }
    void displayInOtherGameDialog(const std::string& text) override { RoomLayer::displayInOtherGameDialog(text); }
    void displayGoldNotEnoughDialog(const std::string& text) override {
        BettingRoomLayer::displayGoldNotEnoughDialog(text);
    }
    using RoomLayer::displayDialog;
    void displayDialog(const std::string& text) override { RoomLayer::displayDialog(text, nullptr, true); }
    void loadingDismiss() override { RoomLayer::loadingDismiss(); }
    void toast(const std::string& text, int fontSize) override { RoomLayer::toast(text, fontSize); }
    void playMusic(const std::string& name) override { Audio::getInstance()->playMusic(name, true); }
    void playEffect(const std::string& name) override { Audio::getInstance()->playEffect(name, false); }
    void goldRainStart() override {
        if (GoldRain* rain = goldRain()) rain->start();
    }
    void displayGoldFall(std::int64_t gold) override { GoldFallLayer::getInstance()->display(gold); }
    void chatRefreshPlayers() override {}
    void requestPlayerInfo(std::int32_t userId) override { openPlayerInfo(userId); }

    // --- the seats ---
    void showOwnPlayer() override {
        if (!logic_ || !seats()) return;
        const auto& me = logic_->getUserGameInfo();
        seats()->showMySelf(BetPlayer{.userId = me.userId,
                                      .nickname = me.nickname,
                                      .gender = me.gender,
                                      .faceId = me.faceId,
                                      .tag = me.tag,
                                      .vipLevel = me.vipLevel,
                                      .gems = me.gems,
                                      .gold = me.gold});
    }
    void changePlayerGoldLabel(std::int32_t userId, std::int64_t gold) override {
        if (SlotSeatLayer* layer = seats()) layer->changePlayerGoldLabel(userId, gold);
    }
    void changePlayerGemLabel(std::int32_t userId, std::int64_t gems) override {
        if (SlotSeatLayer* layer = seats()) layer->changePlayerGemLabel(userId, gems);
    }
    void showOtherPlayers() override {
        if (!logic_ || !seats()) return;
        std::vector<BetPlayer> list;
        for (const auto& chair : logic_->getDeskPlayers()) list.push_back(chair ? BetPlayer(*chair) : BetPlayer{});
        seats()->showChairPlayer(list);
    }

    // --- chips and areas ---
    void setChipGoldVec() override {
        if (logic_ && tray()) tray()->setChipValues(logic_->getChipGoldVec());
    }
    void showTableChips() override {
        if (logic_ && tray()) tray()->showChipSets(logic_->getChipSets());
    }
    void chipsEnable(bool enable) override {
        if (ChipTray* chips = tray()) chips->setEnabled(enable);
    }
    void setAreaTotalGold() override {
        if (logic_ && cloth()) cloth()->setAreaSums(logic_->getPushDataMsg());
    }
    void showOtherPlayersXZChips() override {
        if (logic_ && cloth()) cloth()->seatedBetsSoFar(seatRows());
    }
    void showOutPlayerXZChips() override {
        if (logic_ && cloth()) cloth()->outsiderBetsSoFar(seatRows(), logic_->getXZData().areaTotals);
    }
    void outPlayersXZChipRun(std::span<const std::int64_t>) override {
        if (logic_ && cloth()) cloth()->outsiderTotals(logic_->getPushDataMsg());
    }
    void xzChipRun(std::int64_t amount, int area) override {
        if (BettingCloth* table = cloth()) table->ownBet(amount, area);
    }
    void otherPlayersXZChipRun(std::int32_t userId, std::int64_t amount, int area) override {
        if (BettingCloth* table = cloth()) table->seatedBet(static_cast<std::uint32_t>(userId), amount, area);
    }
    void ownRoundStarts() override {
        if (BettingCloth* table = cloth()) table->startOwnRound();
    }
    void ownRoundSettles(std::int64_t settlement) override {
        if (BettingCloth* table = cloth()) table->holdSettlement(settlement);
    }

    // --- the wait between rounds ---
    void showWaitTip(std::int32_t seconds) override {
        if (WaitTip* tip = waitTip()) tip->showWaitTip(seconds);
    }
    void removeWaitTip() override {
        if (WaitTip* tip = waitTip()) tip->removeWaitTip();
    }

    // --- the banker queue ---
    // Opens the banker queue dialog.
    void showSZLayer() override = 0;
    bool isSZLayerOpen() const override { return queueDialog() != nullptr; }
    void showSZUserListTableView() override {
        if (BankerQueueDialog* dialog = queueDialog()) {
            dialog->changeSZStatus();
            dialog->initTableView();
        }
    }

    // --- what the tray and the cloth ask ---
    std::uint32_t myUserId() const override { return logic_ ? static_cast<std::uint32_t>(logic_->myUserId()) : 0; }
    std::int64_t myGold() const override { return logic_ ? logic_->getMyGold() : 0; }
    AreaLimits limits() const override { return logic_ ? logic_->getGameCf1() : AreaLimits{}; }
    std::int64_t bankerGold() const override { return logic_ ? logic_->getCurZJData().gold : 0; }
    std::int32_t multiplier(int area) const override {
        return logic_ && area >= 0 ? logic_->getBeiLv(static_cast<std::size_t>(area)) : 0;
    }
    std::int64_t ownSeatGold() const override { return seats() ? seats()->getOwnGold() : 0; }
    std::vector<std::int64_t> lastOwnBets() const override {
        if (!logic_) return {};
        const auto& bets = logic_->getKPData().myBets;
        return {bets.begin(), bets.end()};
    }
    void sendBet(std::int32_t chipIndex, int area) override {
        if (logic_ && logic_->isChipIndex(chipIndex) && area >= 0 && static_cast<std::size_t>(area) < Logic::kAreas)
            logic_->sendXZMsg(static_cast<std::uint8_t>(chipIndex), static_cast<std::uint8_t>(area));
    }
    void sendRepeat(const std::vector<std::int64_t>& bets) override {
        if (!logic_) return;
        std::array<std::uint32_t, Logic::kAreas> amounts{};
        for (std::size_t area = 0; area < amounts.size() && area < bets.size(); ++area)
            amounts[area] = static_cast<std::uint32_t>(std::clamp<std::int64_t>(bets[area], 0, UINT32_MAX));
        logic_->sendXYMsg(amounts);
    }
    void goldNotEnough(const std::string& text) override { displayGoldNotEnoughDialog(text); }
    void sound(const std::string& name) override { playEffect(name); }
    unsigned random() override { return static_cast<unsigned>(tableRandom()()); }
    std::optional<eng::Vec2> seatOf(std::uint32_t userId) const override {
        return pointOf(seats() ? seats()->seatOfUser(static_cast<std::int32_t>(userId)) : nullptr);
    }
    std::optional<eng::Vec2> ownSeat() const override { return pointOf(seats() ? seats()->getOwn() : nullptr); }
    std::optional<eng::Vec2> bankerSeat() const override { return pointOf(seats() ? seats()->getZJ() : nullptr); }
    std::vector<SeatedBettor> seatedOthers() const override {
        std::vector<SeatedBettor> others;
        if (!logic_) return others;
        const auto& chairs = logic_->getDeskPlayers();
        for (std::size_t chair = 0; chair < chairs.size(); ++chair) {
            if (!chairs[chair] || logic_->isMyUserID(chairs[chair]->userId)) continue;
            const std::optional<eng::Vec2> at = seatOf(static_cast<std::uint32_t>(chairs[chair]->userId));
            if (at)
                others.push_back({.userId = static_cast<std::uint32_t>(chairs[chair]->userId),
                                  .chair = static_cast<std::int32_t>(chair),
                                  .point = *at});
        }
        return others;
    }
    void countUp(std::int64_t gold) override {
        if (logic_ && seats()) seats()->showCountedGold(logic_->myUserId(), gold);
    }

protected:
    // --- the game's children ---
    virtual SlotSeatLayer* seats() const = 0;
    virtual BettingCloth* cloth() const = 0;
    virtual ChipTray* tray() const = 0;
    virtual WaitTip* waitTip() const = 0;
    virtual BankerQueueDialog* queueDialog() const = 0;
    virtual GoldRain* goldRain() const = 0;
    // The game's children, once the logic is made; the connection opens after them.
    virtual void buildChildren() = 0;
    // The hall's logic of the game.
    virtual std::unique_ptr<Logic> makeLogic() = 0;

    void buildTable() override {
        logic_ = logicMaker() ? logicMaker()(*this) : makeLogic();
        if (!logic_) return;
        buildChildren();
        logic_->connectServer();
        tableBuilt();
    }
    // After the children and the connection's opening.
    virtual void tableBuilt() {}
    void buyOffer(std::int32_t offerId) override {
        if (logic_ && offerId >= 0 && offerId <= 0xFF) logic_->sendQuickBuyMsg(static_cast<std::uint8_t>(offerId));
    }
    // My gold and gems as the hall has them now, on my own seat.
    void refreshMyInfo() override {
        if (!logic_) return;
        UserData& me = *UserData::getInstance();
        changePlayerGoldLabel(logic_->myUserId(), me.getGold());
        changePlayerGemLabel(logic_->myUserId(), me.getGem());
    }
    bool hasBetsInRound() const override { return logic_ && logic_->getMyXZGold() > 0; }
    bool isMe(std::int32_t userId) const override { return logic_ && logic_->isMyUserID(userId); }
    bool logicBound() const override { return logic_ != nullptr; }
    void sendLeaveRequest() override { logic_->sendLeftMsg(); }
    void closeGameConnection() override { logic_->closeServer(); }
    mjtable::UserInOtherGame otherGameInfo() const override {
        const auto& other = logic_->getUserInOtherGameInfo();
        mjtable::UserInOtherGame shown;
        shown.kind = other.kind;
        shown.gameId = other.gameId;
        shown.name = other.name;
        return shown;
    }

private:
    static std::optional<eng::Vec2> pointOf(const eng::Node* seat) {
        if (!seat || !seat->getParent()) return std::nullopt;
        return seat->getParent()->convertToWorldSpace(seat->getPosition());
    }
    std::vector<std::vector<std::int32_t>> seatRows() const {
        std::vector<std::vector<std::int32_t>> rows;
        for (const auto& row : logic_->getChairXZGold().bets) rows.emplace_back(row.begin(), row.end());
        return rows;
    }

    std::unique_ptr<Logic> logic_;
};

} // namespace hall::bets
