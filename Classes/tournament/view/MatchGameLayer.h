// The tournament table layer, on the mahjong tables' one (which owns the loading, the pop-up stack the back key
// walks, the table's message box, the screen effects, the loading overlays and the ways of leaving the table). It
// gives that layer the tournament's tags, pictures and sheets, shows the pairing screen while a new match is joined
// (or the entry loading while a running hand is entered again), builds every view of the table under its fixed tag,
// joins the match, opens the tournament's own screens, and hands each of the logic's calls to the child that shows
// it. The logic is the tournament scene's; the layer only uses it.
//
// The table's display is split by area, one source file each: the seats and their touch areas
// (MatchGameLayerSeats.cpp), the centre panel, badges, banners, desk panels and starting chips
// (MatchGameLayerInfo.cpp), the hands, discards, claim and win animations, ting marker and props
// (MatchGameLayerHands.cpp), and the screens, shop and offers (MatchGameLayerScreens.cpp). Every area builds its
// children in its init function, clears them in its clear function (the reset of a hand calls them in the table's
// order) and adds its own operations here.
#pragma once

#include <eng/scene/Scene.h>

#include <string>

#include "mahjong/logic/HandHost.h"
#include "mahjong/view/HandViews.h"
#include "table/mahjong/view/MahjongTableLayer.h"
#include "tournament/logic/MatchTableView.h"
#include "tournament/view/MatchTableTags.h"
#include "tournament/view/info/MatchDeskLong.h"

namespace hall::chat {
class MJChatPop;
}

namespace hall::mahjong {
// The hand views this table repeats, found under the tournament's tags (MatchTableTags.h).
class MJGamePlayDJManage;
class MJGamePlayInfo;
class MJGamePlayDJTS;
class MJGamePlayDJZD;
class MJGamePlayOpTipManage;
class MJGamePlayOutCardTip;
class MJGamePlayTingStatus;
class MJGameThrowCard;
class MJHuAnima;
class MJMyCardLayer;
class MJMyOpAnima;
class MJPlayerCardLayer;
} // namespace hall::mahjong

namespace hall::tournament {

class MatchGameLogic;
class MatchScene;
class MatchDeskInfo;
class MatchDeskMenu;
class MatchPlayInfo;
class MatchPlayStatus;
class MatchPlayStartGold;
class MatchPlayTip;
class MatchUserInfoMenu;
class MatchUserManage;

// The full-screen covers of the table: the entry loading while it loads again into a running hand (with a way back)
// and the loading cover while it waits (without); both are the kit's cover.
using MatchGameLoadEntry = mjtable::TableLoadingLayer;
using MatchGameLoading = mjtable::TableLoadingLayer;

class MatchGameLayer : public mjtable::MahjongTableLayer,
                       public mahjong::HandViews<MatchTableView>,
                       public mahjong::HandHost {
public:
    MatchGameLayer();
    static eng::RefPtr<MatchGameLayer> create(MatchGameLogic* logic) { return eng::make<MatchGameLayer>(logic); }
    using mjtable::MahjongTableLayer::init;
    bool init(MatchGameLogic* logic);
    ~MatchGameLayer() override;

    MatchScene* getParentScene() const { return scene_; }
    void setParentScene(MatchScene* scene) { scene_ = scene; }
    MatchGameLogic* getGameLogic() const { return logic_; }
    mahjong::HandGame* getHandGame() const override;

    // --- the table's road: MatchGameLayer.cpp ---
    // The views, built once the sheets are in; then the room's own widgets and the re-entry request on the way back
    // into a running hand, else the join request.
    void initGameInfo();
    void initRoomInfo();
    // The pairing screen, shown unless it is; with `showOnly` false it also asks for the next match: the revive
    // when one was bought, else the join.
    void entryPZLayer(bool showOnly);
    // The pairing screen's last effect ended: the room's widgets, the seats sit down and the table shakes.
    void matchEntry();
    void clearSpeaker(bool all);
    void clearChatLayer();
    // The seat bubbles' holder and the chat panel, once for the table, and the logic's chat store bound to them
    // (MatchGameLayerChat.cpp).
    void initChatViews();
    void initChatPop();
    void displayBackToLobbyConfirm(const std::string& text);
    using mjtable::MahjongTableLayer::displayBackToLobbyConfirm;
    // Short of gold: the box's second button opens the quick buy of the short-of-gold title.
    void displayGoldNotEnoughDialog(const std::string& text) override;
    void clearGameDesk() override { MahjongTableLayer::clearGameDesk(); }
    void clearGamePlayData() override { MahjongTableLayer::clearGamePlayData(); }
    void displayGemNotEnoghDialog(const std::string& text) override { RoomLayer::displayGemNotEnoghDialog(text); }
    void screenShakeOne() override { MahjongTableLayer::screenShakeOne(); }
    void screenShakeTwo() override { MahjongTableLayer::screenShakeTwo(); }
    void screenScaleShake() override { MahjongTableLayer::screenScaleShake(); }
    void screenScale() override { MahjongTableLayer::screenScale(); }
    void playMusic(const std::string& name) override;
    void stopMusic() override;
    void playEffect(const std::string& name) override;
    void hideSpeaker() override { clearSpeaker(false); }
    void toast(const std::string& text) override { MahjongTableLayer::toast(text); }
    void toastSized(const std::string& text, int fontSize) override { MahjongTableLayer::toast(text, fontSize); }

    // --- the tournament's screens, the shop and the offers: MatchGameLayerScreens.cpp ---
    eng::Node* getPairingLayer() const;
    eng::Node* getMatchResultLayer() const;
    eng::Node* getBCSLayer() const;
    eng::Node* getShopLayer() const;
    void displayMatchResult() override;
    void clearMatchResultLayer();
    void clearGameEndLayer() override { clearMatchResultLayer(); }
    void displayBCSLayer();
    void clearBCSLayer();
    void clearRankLayer() override { clearBCSLayer(); }
    void baiCSResult(bool success, std::int32_t kind, std::int32_t amount) override;
    void displayShopLayer(int type) override;
    void closeShopLayer();
    void displayMatchGoldShop();
    void paymentFinished() override;
    void pairingFoundOpponent() override;

    // --- seats and their touch areas: MatchGameLayerSeats.cpp ---
    void initSeatViews();
    void clearSeatViews();
    void clearSeatDesk();
    MatchUserManage* getUserManage() const;
    MatchUserInfoMenu* getPlayerInfoMenu() const;
    void seatPlayerEntry(const MatchPlayerInfo& player) override;
    void seatChangeStatus(int chair, USER_STATUS status) override;
    void seatShowGold(int view, std::int64_t gold, std::int32_t gems) override;
    void seatSetBanker(int chair) override;
    void seatsRefreshGold() override;
    eng::Vec2 propHeadPoint(int view) const override;
    std::int64_t getSeatGold(int view) const override;
    // A running hand entered again: every player at the desk sits at once, the grade panel shows its stake and the
    // plate stands aside of the clock.
    void seatsGameStart() override;

    // --- centre panel, badges, banners, desk panels, starting chips: MatchGameLayerInfo.cpp ---
    void initInfoViews();
    void initDeskMenu();
    void clearInfoViews();
    MatchDeskInfo* getDeskInfo() const;
    MatchDeskLong* getDeskLong() const;
    MatchDeskLong* getMJDeskLong() const override { return getDeskLong(); }
    MatchDeskMenu* getDeskMenu() const;
    MatchPlayInfo* getPlayInfo() const;
    MatchPlayStatus* getPlayStatus() const;
    MatchPlayTip* getPlayTip() const;
    MatchPlayStartGold* getPlayStartGold() const;
    eng::Node* getPlayWait() const;
    eng::Node* getSpeaker() const;
    eng::Node* getChatLayer() const;
    chat::MJChatPop* getChatPop() const;
    mahjong::MJGamePlayInfo* getMJGamePlayInfo() const override;
    void statusSetDouble(int view, std::int32_t doubles) override;
    void statusSetFlowers(int view) override;
    eng::Vec2 nextFlowerPoint(int view) const override;
    void statusDisplayStreak() override;
    void tipMatchStart() override;
    void tipFanSummary() override;
    void playTipDrawnHand() override;
    void startChipsShow() override;

    // --- the hands, discards, claim and win animations, ting marker, props: MatchGameLayerHands.cpp ---
    // (HandViews hands the hand's calls to the views these getters name.)
    void initHandViews();
    // The claim banners, the last-discard tip, both hands, my claim show and the discards; then, after the seats,
    // the props bar and its effects, the ting marker and the win show.
    void clearHandViews();
    void clearHandEffects();
    // The hand views, each the two-player view with this table's data, under its tag.
    mahjong::MJMyCardLayer* getMyCardLayer() const override;
    mahjong::MJPlayerCardLayer* getPlayerCardLayer() const override;
    mahjong::MJGameThrowCard* getThrowCardOnDesk() const override;
    mahjong::MJMyOpAnima* getMyOpAnima() const override;
    mahjong::MJHuAnima* getHuAnima() const override;
    mahjong::MJGamePlayDJManage* getMJGamePlayDJManage() const override;
    mahjong::MJGamePlayTingStatus* getGameTingStatus() const override;
    mahjong::MJGamePlayOpTipManage* getMJGamePlayOpTipManage() const override;
    mahjong::MJGamePlayOutCardTip* getMJGamePlayOutCardTip() const override;
    mahjong::MJGamePlayDJTS* getMJGamePlayDJTSEffect() const override;
    mahjong::MJGamePlayDJZD* getMJGamePlayDJZDEffect() const override;
    void tingHideMine(bool hide) override;
    void opTipDisplayYan1() override;
    eng::RefPtr<eng::Node> createTingCardInfo(const mahjong::tagTingHuCard& entry, float x, float y,
                                              bool choosing) const override;
    // The end of a hand: my hand and the win show go, as the result screen of the two-player table would take them.
    void myClear() override;
    void huAnimClear() override;

protected:
    const mahjong::HandHost& handHost() const override { return *this; }
    void startEntry() override;
    void buildTable() override;
    bool logicBound() const override { return logic_ != nullptr; }
    void sendLeaveRequest() override;
    void closeGameConnection() override;
    mjtable::UserInOtherGame otherGameInfo() const override;
    void buyAfterPayment(int buyType, std::int32_t offerId) override;
    std::string quitConfirmText() const override;
    void firstRechargeClosed() override {}
    void clearForLeaving() override;
    bool entersOtherGame(int kind) const override;

private:
    // The layer's own share of the reset of a hand: the desk strip, the desk panel and the deal first; emptying the
    // desk also stops the sequencer.
    void clearDeskViews();
    void clearSequencer();
    // Plays the next match: the revive request when one was bought, else the join request.
    void requestNextMatch();
    // Adds the shop `make` builds (given the table's closing of it) under the shop's tag, on the pop-up stack.
    void openShop(const std::function<eng::RefPtr<eng::Node>(std::function<void()> close)>& make);

    MatchGameLogic* logic_ = nullptr;
    MatchScene* scene_ = nullptr;
};

} // namespace hall::tournament
