// The two-player table layer on the mahjong tables' one: its data, its children, its logic and its hands.
#include "mahjong/view/MJGameLayer.h"

#include <algorithm>

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJDeskMenu.h"
#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJOfflineNode.h"
#include "mahjong/view/MJPlayerCardLayer.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"

namespace hall::mahjong {

namespace {
constexpr int kFirstRechargeZ = 33, kMonthVipZ = 30; // the store's two offers, over the shop and under the draw
constexpr int kWealthDrawZ = 34;
// The sheets of what this table shows, there before its loading overlay; the table's display adds its own when it
// is built.
mjtable::TableLayerConfig tableConfig() {
    // This runs as the argument of the base constructor, before the members of MJGameLayer exist,
    // so it may use constants only and nothing of the layer.
    mjtable::TableLayerConfig config;
    config.loadEntryTag = static_cast<int>(TableTag::LoadEntry);
    config.loadEntryZ = static_cast<int>(TableZ::LoadEntry);
    config.loadingTag = static_cast<int>(TableTag::Loading);
    config.loadingZ = static_cast<int>(TableZ::Loading);
    config.dialogTag = static_cast<int>(TableTag::Dialog);
    config.dialogZ = static_cast<int>(TableZ::Dialog);
    config.shopTag = static_cast<int>(TableTag::Shop);
    config.firstRechargeTag = static_cast<int>(TableTag::QuickBuy);
    config.monthVipTag = static_cast<int>(TableTag::MonthVip);
    config.wealthDrawTag = static_cast<int>(TableTag::WealthDraw);
    config.wealthDrawZ = kWealthDrawZ;
    config.firstRechargeZ = kFirstRechargeZ;
    config.monthVipZ = kMonthVipZ;
    config.profileTag = static_cast<int>(TableTag::Profile);
    config.profileZ = static_cast<int>(TableZ::Profile);
    config.background = "game_bg.png";
    config.entrySheets = {"game_base.plist", "game_majiang.plist", "game_op.plist"};
    config.effects = kMJGameEffects;
    config.entryBack = {"game_bt_back.png", 8, 12};
    config.shakeDrop = 8;
    config.redPacketTag = static_cast<int>(TableTag::RedPacket);
    config.redPacketZ = static_cast<int>(TableZ::RedPacket);
    return config;
}
} // namespace

// --- set-up ---

MJGameLayer::MJGameLayer() : MahjongTableLayer(tableConfig()) {
    // The first list holds the clears for a hand, with the table's own views after the areas; the
    // second holds what a change of table empties. An area that gains a clear function has to be
    // entered here, or its views are left out.
    setClears(this,
              {&MJGameLayer::clearInfoViews, &MJGameLayer::clearSeatViews, &MJGameLayer::clearAnimViews,
               &MJGameLayer::clearPropViews, &MJGameLayer::clearShopViews, &MJGameLayer::clearTableViews},
              {&MJGameLayer::clearSeatDesk});
}

MJGameLayer::~MJGameLayer() {
    // The order matters. The offline node was given the logic pointer, and as a child it would
    // otherwise live on until the base destructor, after desInstance() has run. So it is removed
    // by hand before the logic is let go.
    cleanGamePopLayer();
    if (eng::Node* offline = getChildByTag(TableTag::OfflineService)) removeChild(offline);
    MJGameLogic::desInstance();
}

void MJGameLayer::buildTable() {
    // The order is part of the set-up. initGameInfo fetches logic_, which the hand and discard
    // views are given as they are built. initLogic comes last because it starts the connection or
    // the offline service, whose calls are shown by the children built before it.
    initDeskInfo();
    initGameInfo();
    initChatViews();
    initInfoViews();
    initSeatViews();
    initAnimViews();
    initPropViews();
    initShopViews();
    initLogic();
}

void MJGameLayer::initDeskInfo() {
    buildChildren({
        {static_cast<int>(TableTag::DeskInfo), static_cast<int>(TableZ::DeskInfo),
         [this]() -> eng::RefPtr<eng::Node> {
             eng::RefPtr<MJDeskInfo> info = MJDeskInfo::create();
             if (info) info->setParentLayer(this);
             return info;
         }},
        {static_cast<int>(TableTag::DeskMenu), static_cast<int>(TableZ::DeskMenu),
         [this]() -> eng::RefPtr<eng::Node> {
             eng::RefPtr<MJDeskMenu> menu = MJDeskMenu::create();
             if (!menu) return nullptr;
             menu->setParentLayer(this);
             // The menu only knows a handler to call; the layer decides that it opens the draw.
             // Capturing this is fine as the menu is a child of the layer.
             menu->setWealthDraw([this] { displayBCSLayer(); });
             return menu;
         }},
    });
}

void MJGameLayer::clearForLeaving() {
    MahjongTableLayer::clearForLeaving();
    clearChatLayer();
}

// A child of the play area that takes the table and its logic.
template <class View>
mjtable::TableChild MJGameLayer::playChild(TableTag tag, TableZ z) {
    // Returns a recipe and builds nothing yet. View must offer create(), setParentLayer() and
    // setGameLogic(). logic_ is read when the recipe runs, not when it is made, so it has to be
    // set before buildChildren gets to it.
    return {static_cast<int>(tag), static_cast<int>(z), [this]() -> eng::RefPtr<eng::Node> {
                eng::RefPtr<View> view = View::create();
                if (!view) return nullptr;
                view->setParentLayer(this);
                view->setGameLogic(logic_);
                return view;
            }};
}

void MJGameLayer::initGameInfo() {
    // Has to come before buildChildren, or the views below would be handed a null logic.
    logic_ = MJGameLogic::getInstance();
    // The banner needs neither the table nor the logic, so it has a plain builder; the three
    // others go through playChild.
    buildChildren({
        {static_cast<int>(TableTag::DeskLong), static_cast<int>(TableZ::DeskLong),
         []() -> eng::RefPtr<eng::Node> { return MJDeskLong::create(); }},
        playChild<MJMyCardLayer>(TableTag::MyCard, TableZ::MyCard),
        playChild<MJPlayerCardLayer>(TableTag::PlayerCard, TableZ::PlayerCard),
        playChild<MJGameThrowCard>(TableTag::ThrowCard, TableZ::ThrowCard),
    });
}

void MJGameLayer::initLogic() {
    logic_ = MJGameLogic::getInstance();
    // The view is bound before either branch starts the game, so the first call of the logic
    // already finds the table.
    logic_->setView(this);
    // The two ways exclude each other: an offline table starts its service node and returns, and
    // thus never opens the connection. The node is started only after it has been added to the
    // layer.
    if (GameData::getInstance()->getOffLine()) {
        MJOfflineNode* offline = addTableChild(MJOfflineNode::create(logic_, this), TableTag::OfflineService,
                                               static_cast<int>(TableZ::Logic));
        if (offline) offline->start();
        return;
    }
    logic_->getGameMsg()->connect();
}

HandGame* MJGameLayer::getHandGame() const { return logic_; }
// These getters search by tag at each call and keep no pointer. A result is null while the child
// is not built or once it is removed, so callers have to test it.
MJDeskInfo* MJGameLayer::getMJDeskInfo() const { return child<MJDeskInfo>(TableTag::DeskInfo); }
MJDeskLong* MJGameLayer::getMJDeskLong() const { return child<MJDeskLong>(TableTag::DeskLong); }
MJDeskMenu* MJGameLayer::getMJDeskMenu() const { return child<MJDeskMenu>(TableTag::DeskMenu); }
MJMyCardLayer* MJGameLayer::getMyCardLayer() const { return child<MJMyCardLayer>(TableTag::MyCard); }
MJPlayerCardLayer* MJGameLayer::getPlayerCardLayer() const { return child<MJPlayerCardLayer>(TableTag::PlayerCard); }
MJGameThrowCard* MJGameLayer::getThrowCardOnDesk() const { return child<MJGameThrowCard>(TableTag::ThrowCard); }
MJOfflineNode* MJGameLayer::getOfflineService() const { return child<MJOfflineNode>(TableTag::OfflineService); }

// --- the logic as the table's leaving and payments reach it ---

void MJGameLayer::sendLeaveRequest() { logic_->getGameMsg()->sendLeftMsg(); }
// Like its neighbours this uses logic_ directly, so it may be called only once the logic is set,
// which logicBound() reports.
void MJGameLayer::closeGameConnection() { logic_->getGameMsg()->close(); }
UserInOtherGame MJGameLayer::otherGameInfo() const { return logic_->getUserInOtherGameInfo(); }
void MJGameLayer::buyAfterPayment(int buyType, std::int32_t offerId) { logic_->purchaseAfterPayment(buyType, offerId); }

// --- dialogs ---

void MJGameLayer::displayFdGoldNotEnough() {
    // The handler given here dissolves the private room through jieSanPrivateRoom.
    displayDialog(
        textFor("privateRoom_fd_gold_noenough_tips"), nullptr, [this](eng::MenuItem*) { jieSanPrivateRoom(); }, true);
}

void MJGameLayer::jieSanPrivateRoom() {
    // Only sends the request; nothing on the table is cleared here.
    if (logic_) logic_->getGameMsg()->sendDissolveRoomMsg();
}

// Picks the text from the general case to the special one: no hand being played, a hand at an
// ordinary table, then a private room, where the owner and the other players read different texts.
std::string MJGameLayer::quitConfirmText() const {
    if (!logic_ || logic_->getGameStatus() != kPlaying) return textFor("game_quit_tips");
    if (!GameData::getInstance()->getIsSiRenRoom()) return textFor("game_quit_ingame_tips");
    // Read only after the checks above, so the room's data is used for a private room with a hand
    // in play.
    const PrivateRoomData& room = logic_->getPrivateGameData();
    // The owner's text carries the amount. With ownerId 1001 and leaveAmount 50, user 1001 gets
    // the owner's text printed with 50, while user 1002 gets the last text, without a number. Both
    // ids are compared as 64-bit values.
    if (static_cast<std::int64_t>(UserData::getInstance()->getId()) == room.ownerId)
        return printed(textFor("privateRoom_fd_quit_ingame_tips"), static_cast<int>(room.leaveAmount));
    return textFor("privateRoom_nofd_quit_ingame_tips");
}

// --- clearing ---

void MJGameLayer::clearTableViews() {
    // The children stay in the tree and only their contents go, ready for the next hand. Each
    // look-up is tested, so this also works when some of the children are absent.
    if (MJDeskLong* banner = getMJDeskLong()) banner->clear();
    if (MJDeskInfo* info = getMJDeskInfo()) info->clear();
    // The progress and the dealing at the start are reached through the logic and not by tag, so
    // they need logic_ as well as the object itself.
    if (logic_ && logic_->getGameProgress()) logic_->getGameProgress()->clear();
    if (logic_ && logic_->getStartSendCard()) logic_->getStartSendCard()->clear();
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->clear();
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->clear();
    if (MJGameThrowCard* desk = getThrowCardOnDesk()) desk->clear();
}

void MJGameLayer::playMusic(const std::string& name) { Audio::getInstance()->playMusic(name, true); }
void MJGameLayer::stopMusic() { Audio::getInstance()->stopMusic(); }
void MJGameLayer::playEffect(const std::string& name) { Audio::getInstance()->playEffect(name); }

// --- my hand ---

// --- the opponent's hand ---

// --- the discards ---

} // namespace hall::mahjong
