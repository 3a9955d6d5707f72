// The banker table's main layer: its configuration, its start and children, touches, pop-ups and ways out.
#include "banker/scene/TTZGameLayer.h"

#include <eng/input/Touch.h>

#include "banker/view/bets/TTPlayXZRectMange.h"
#include "banker/view/bets/TTPlayXZStackMange.h"
#include "banker/view/cards/TTPlayMJCardMange.h"
#include "banker/view/desk/TTDeskInfo.h"
#include "banker/view/desk/TTDeskMenu.h"
#include "banker/view/desk/TTPlayBigWinner.h"
#include "banker/view/desk/TTPlayStatisticTip.h"
#include "banker/view/desk/TTPlayStatusTip.h"
#include "banker/view/desk/TTRoomBoard.h"
#include "banker/view/dialogs/TTBankruptLayer.h"
#include "banker/view/dialogs/TTGoldHB.h"
#include "banker/view/dialogs/TTHelpLayer.h"
#include "banker/view/dialogs/TTHistoryLayer.h"
#include "banker/view/dialogs/TTSZLayer.h"
#include "banker/view/dialogs/TTShopLayer.h"
#include "banker/view/mine/TTMyTable.h"
#include "banker/view/seats/TTPlayerManage.h"
#include "banker/view/stand/TTPlayMJStand.h"
#include "banker/view/stand/TTPlayShaizi.h"
#include "table/mahjong/protocol/TableRecords.h"

namespace hall::banker {

namespace {

// Sets up the banker room and runs its screen from the first widget to the way out. The
// constructor hands the base layer a configuration; later buildTable makes the logic, then the
// BankerTable that the widgets share, then the widgets, and connects last. After that the widgets
// are found again by tag, and callers here check the result for null. logic_ and table_ are empty
// until buildTable has run, so the pop-ups, queries and clearing that need them test first, while
// the leaving calls count on a bound logic.
constexpr const char* kQuitText = "game_quit_tips";
constexpr const char* kQuitInRoundText = "ttz_quit_ingame_tips";
constexpr const char* kQuitInRoundEffect = "ttz_exit_tip";

// Tag and Z are scoped enums, which do not turn into the configuration's plain integers without a
// cast.
template <class E>
constexpr int n(E value) {
    return static_cast<int>(value);
}

bets::Slot slot(TTZGameLayer::Tag tag, TTZGameLayer::Z z) { return {n(tag), n(z)}; }

bets::RoomConfig bankerRoom() {
    using Tag = TTZGameLayer::Tag;
    using Z = TTZGameLayer::Z;
    bets::RoomConfig config;
    table::takeShellSlots<Tag, Z>(config);
    // Z::Profile is 1000 while the next highest z-order, Dialog, is 30, so a profile lies above
    // the table's other children.
    config.profileTag = n(Tag::Profile);
    config.profileZ = n(Z::Profile);
    config.goldShortShop = TTZGameLayer::kShortOfGoldShop;
    config.shop = slot(Tag::Shop, Z::Shop);
    config.history = slot(Tag::History, Z::History);
    config.help = slot(Tag::Help, Z::Help);
    config.queue = slot(Tag::Queue, Z::Queue);
    config.bankrupt = slot(Tag::Bankrupt, Z::Bankrupt);
    config.background = TTZGameLayer::kBackground;
    config.startDelay = bets::BettingRoomLayer::kBankerStartDelay;
    config.entryBack = {TTZGameLayer::kBackButton, TTZGameLayer::kBackLeft, TTZGameLayer::kBackTop};
    // The betting table's own sheets, and those of the hall whose pictures it shows: the loading cover and the buy
    // button, the shop and the relief (and the middle heap of gold), the heads' decorations, the small gold and gem.
    config.resources.entrySheets = {"ttz_base.plist", "game_base.plist"};
    config.resources.sheets = {"ttz_game_sub.plist", "game_shop.plist", "lobby_extras.plist", "game_seats.plist",
                               "lobby_menu.plist"};
    // The banners' sword, the head frames' flames and the red packet's coins.
    config.resources.animations = {"action/ttzAction/ttz_tstp.xml", "action/game_seats/game_seats.xml",
                                   "action/goldFall/gold_fall.xml"};
    config.resources.effects = kTTZEffects;
    config.ownGameKind = table::OtherGameKind::kBanker;
    config.quitText = kQuitText;
    config.quitInRoundText = kQuitInRoundText;
    config.quitInRoundEffect = kQuitInRoundEffect;
    return config;
}

} // namespace

// One maker serves all layers: it is created empty on the first call and returned by reference, so
// assigning to the result replaces it. A maker set this way stays in force for later layers until
// it is assigned again.
TTZGameLayer::LogicMaker& TTZGameLayer::logicMaker() {
    static LogicMaker maker;
    return maker;
}

eng::RefPtr<TTZGameLayer> TTZGameLayer::create() { return eng::make<TTZGameLayer>(); }

TTZGameLayer::TTZGameLayer() : BettingRoomLayer(bankerRoom()) {}

// The widgets go first, while the logic they read is still there; then the logic, closing its connection.
TTZGameLayer::~TTZGameLayer() {
    cleanGamePopLayer();
    removeAllChildren();
    // The logic is null here if buildTable never ran or got none from the maker.
    if (logic_) logic_->unbindView();
    // The table was built on a reference to the logic, so it has to go before the logic does.
    table_.reset();
    logic_.reset();
}

bool TTZGameLayer::init() {
    if (!BettingRoomLayer::init()) return false;
    listenToTouches(false);
    return true;
}

// --- the start ---

void TTZGameLayer::buildTable() {
    // An empty maker means the default logic. If the result is null the method stops, and there is
    // no table, no widget and no connection.
    logic_ = logicMaker() ? logicMaker()(*this) : TTZGameLogic::create(*this);
    if (!logic_) return;
    table_ = std::make_unique<BankerTable>(*logic_, visible_);
    initDeskInfo();
    buildRound();
    // Connecting comes last, so that the first message from the server already finds the widgets
    // it has to change.
    logic_->getGameMsg().connect();
}

void TTZGameLayer::initDeskInfo() {
    if (!table_) return;
    BankerTable& table = *table_;
    // These actions capture the layer itself and are valid only while it lives; the destructor
    // removes the children before it gives up the logic.
    TTDeskMenu::Actions actions{
        .back = [this] { displayBackToLobbyConfirm(); },
        .queue = [this] { displaySZLayer(); },
        .history = [this] { displayHistoryLayer(); },
        .help = [this] { displayHelpLayer(); },
        .buyGold = [this] { displayQuickBuy(0); },
        .chat = [this] { displayChatLayer(); },
        .profile = [this](std::int32_t userId) { requestPlayerInfo(userId); },
    };
    // The makers for the menu and the clock capture the local table and actions by reference, so
    // they have to run within this call and must not be stored for later.
    buildChildren({
        {n(Tag::DeskMenu), n(Z::DeskMenu), [&] { return TTDeskMenu::create(table, actions); }},
        {n(Tag::DeskInfo), n(Z::DeskInfo), [&] { return TTDeskInfo::create(table); }},
        {n(Tag::RoomBoard), n(Z::RoomBoard), [] { return TTRoomBoard::create(); }},
        {n(Tag::GoldRain), n(Z::GoldRain), [] { return TTGoldHB::create(); }},
    });
    initChatViews();
    initChatDrawer();
}

// What plays the round, in the order the round's widgets find one another.
void TTZGameLayer::buildRound() {
    // Needs table_ to be set, which buildTable does just before the call.
    BankerTable& table = *table_;
    // Each pointer is stored as soon as its widget exists, so a widget made later can use the
    // earlier ones: the seats already find my panel, but not yet the cards. Moving a line changes
    // what the later widgets can see. The drawing order is separate and comes from Z: the areas
    // are made after the cards, yet lie below them (3 against 8).
    table.mine = addTableChild(TTMyTable::create(table), Tag::MyTable, Z::MyTable);
    table.seats = addTableChild(TTPlayerManage::create(table), Tag::Seats, Z::Seats);
    table.stand = addTableChild(TTPlayMJStand::create(table), Tag::Stand, Z::Stand);
    table.cards = addTableChild(TTPlayMJCardMange::create(table), Tag::Cards, Z::Cards);
    table.areas = addTableChild(TTPlayXZRectMange::create(table), Tag::Areas, Z::Areas);
    table.piles = addTableChild(TTPlayXZStackMange::create(table), Tag::Piles, Z::Piles);
    // The tips and the big winner are not stored in the shared table; the layer reaches them by
    // tag.
    addTableChild(TTPlayStatusTip::create(table), Tag::StatusTip, Z::StatusTip);
    addTableChild(TTPlayStatisticTip::create(table), Tag::StatisticTip, Z::StatisticTip);
    table.dice = addTableChild(TTPlayShaizi::create(table), Tag::Dice, Z::Dice);
    addTableChild(TTPlayBigWinner::create(table), Tag::BigWinner, Z::BigWinner);
}

// --- the children ---

TTDeskMenu* TTZGameLayer::getDeskMenu() const { return child<TTDeskMenu>(Tag::DeskMenu); }
// These getters look the child up on each call instead of keeping a pointer, so a removed widget
// leaves nothing stale behind in the layer.
TTDeskInfo* TTZGameLayer::getDeskInfo() const { return child<TTDeskInfo>(Tag::DeskInfo); }
TTMyTable* TTZGameLayer::getMyTable() const { return child<TTMyTable>(Tag::MyTable); }
TTRoomBoard* TTZGameLayer::getRoomBorad() const { return child<TTRoomBoard>(Tag::RoomBoard); }
TTPlayerManage* TTZGameLayer::getPlayerManage() const { return child<TTPlayerManage>(Tag::Seats); }
TTPlayMJStand* TTZGameLayer::getPlayMJStand() const { return child<TTPlayMJStand>(Tag::Stand); }
TTPlayMJCardMange* TTZGameLayer::getPlayMJCardManage() const { return child<TTPlayMJCardMange>(Tag::Cards); }
TTPlayStatusTip* TTZGameLayer::getPlayStatusTip() const { return child<TTPlayStatusTip>(Tag::StatusTip); }
TTPlayStatisticTip* TTZGameLayer::getPlayStatisticTip() const { return child<TTPlayStatisticTip>(Tag::StatisticTip); }
TTPlayXZRectMange* TTZGameLayer::getXZRectManage() const { return child<TTPlayXZRectMange>(Tag::Areas); }
TTPlayXZStackMange* TTZGameLayer::getXZStackManage() const { return child<TTPlayXZStackMange>(Tag::Piles); }
TTPlayShaizi* TTZGameLayer::getPlayShaizi() const { return child<TTPlayShaizi>(Tag::Dice); }
TTPlayBigWinner* TTZGameLayer::getPlayBigWinner() const { return child<TTPlayBigWinner>(Tag::BigWinner); }
bets::GoldRain* TTZGameLayer::getGoldHB() const { return child<bets::GoldRain>(Tag::GoldRain); }
// The queue and the shop are pop-ups, so even on a fully built table there may be no such child.
TTSZLayer* TTZGameLayer::getSZLayer() const { return child<TTSZLayer>(Tag::Queue); }
TTShopLayer* TTZGameLayer::getShopLayer() const { return child<TTShopLayer>(Tag::Shop); }

// --- touches ---

bool TTZGameLayer::onTouchBegan(eng::Touch& touch) {
    const eng::Vec2 at = touch.getLocation();
    if (TTMyTable* mine = getMyTable()) mine->onTouchBegan(at);
    // The areas get the touch whether or not my panel has used it, because the panel's call does
    // not decide anything here.
    if (TTPlayXZRectMange* areas = getXZRectManage()) areas->onTouchBegan(at);
    // The answer is true wherever the touch falls, even before the widgets exist.
    return true;
}

void TTZGameLayer::onTouchMoved(eng::Touch& touch) {
    const eng::Vec2 at = touch.getLocation();
    if (TTMyTable* mine = getMyTable()) mine->onTouchMoved(at);
    if (TTPlayXZRectMange* areas = getXZRectManage()) areas->onTouchMoved(at);
}

void TTZGameLayer::onTouchEnded(eng::Touch& touch) {
    const eng::Vec2 at = touch.getLocation();
    if (TTMyTable* mine = getMyTable()) mine->onTouchEnded(at);
    if (TTPlayXZRectMange* areas = getXZRectManage()) areas->onTouchEnded(at);
}

// --- pop-ups ---

void TTZGameLayer::displayHistoryLayer() {
    if (!logic_) return;
    // The maker reads the history through logic_ without a test of its own and relies on the check
    // above.
    showPopup(config().history,
              [this] { return TTHistoryLayer::create(this, logic_->getTTSubDataMgr().getHistroyItems()); });
}

void TTZGameLayer::displayHelpLayer() {
    // The maker does not use logic_, so this pop-up needs no check.
    showPopup(config().help, [this] { return TTHelpLayer::create(this); });
}

void TTZGameLayer::displaySZLayer() {
    if (!logic_) return;
    showPopup(config().queue, [this] { return TTSZLayer::create(*this); });
}

void TTZGameLayer::displayBankrupt() {
    if (!logic_) return;
    showPopup(config().bankrupt, [this] { return TTBankruptLayer::create(*this); });
}

eng::RefPtr<eng::Node> TTZGameLayer::makeShop(int type) {
    // Without a logic there is no shop, and whoever asked for it gets null.
    if (!logic_) return nullptr;
    return TTShopLayer::create(*this, type);
}

void TTZGameLayer::checkBankrupt() {
    // Any value of allowed other than zero opens the relief; zero, or no logic yet, changes
    // nothing on the screen.
    if (logic_ && logic_->getBankruptInfo().allowed != 0) displayBankrupt();
}

// --- the payment, my profile and my bets ---

void TTZGameLayer::buyOffer(std::int32_t offerId) {
    // The request carries the offer in a single byte, so an id outside 0 to 255 is dropped without
    // a message. Without the range test the cast would wrap: 300 would become 44 and name a
    // different offer.
    if (logic_ && offerId >= 0 && offerId <= 0xFF) logic_->getGameMsg().sendQuickBuyGoldMsg(std::uint8_t(offerId));
}

void TTZGameLayer::refreshMyInfo() {
    if (logic_) logic_->refreashMyInfo();
}

bool TTZGameLayer::hasBetsInRound() const { return logic_ && logic_->isMyXZStatus(); }

// My own profile shows what the round has not yet paid me: my win or loss of the round, taken back.
std::optional<std::int64_t> TTZGameLayer::myProfileChange() const {
    // No value means that there is no logic to ask, which is different from a change of zero in a
    // round that came out even.
    if (!logic_) return std::nullopt;
    // The sign is turned round: a round total of 500 gives -500, and one of -300 gives 300.
    return -logic_->getGameLogicData().getMyTotalWLGold();
}

bool TTZGameLayer::isMe(std::int32_t userId) const { return logic_ && logic_->isMyUserID(userId); }

// --- leaving ---

void TTZGameLayer::sendLeaveRequest() { logic_->getGameMsg().sendLeftMsg(); }

// Like the other two leaving calls around it, this uses logic_ directly and may be called only
// while logicBound() is true.
void TTZGameLayer::closeGameConnection() { logic_->getGameMsg().close(); }

mjtable::UserInOtherGame TTZGameLayer::otherGameInfo() const {
    // The logic and the base layer use two separate types with the same name, so the fields are
    // copied one by one. A new field reaches the dialog only if it is also copied here. The result
    // is a value of its own and does not depend on the logic's record afterwards.
    const bets::UserInOtherGame& other = logic_->getUserInOtherGameInfo();
    mjtable::UserInOtherGame shown;
    shown.kind = other.kind;
    shown.gameId = other.gameId;
    shown.name = other.name;
    return shown;
}

// --- clearing ---

void TTZGameLayer::clearGamePlayData() {
    // Each part is tested by itself, so clearing also works on a table that is only partly built.
    // The wall and the seats are left alone here; clearGameDesk adds them.
    if (TTDeskInfo* desk = getDeskInfo()) desk->clear();
    if (logic_) logic_->getGameProgress().clear();
    if (TTPlayStatusTip* tip = getPlayStatusTip()) tip->clear();
    if (TTPlayMJCardMange* cards = getPlayMJCardManage()) cards->clear();
    if (TTPlayXZRectMange* areas = getXZRectManage()) areas->clear();
    if (TTPlayXZStackMange* piles = getXZStackManage()) piles->clear();
    if (TTPlayStatisticTip* banner = getPlayStatisticTip()) banner->clear();
    if (TTPlayBigWinner* winner = getPlayBigWinner()) winner->clear();
}

void TTZGameLayer::clearGameDesk() {
    // The round goes first, then the wall and the seats. This is the fuller clearing that
    // clearForLeaving uses.
    clearGamePlayData();
    if (TTPlayMJStand* stand = getPlayMJStand()) stand->clear();
    if (TTPlayerManage* seats = getPlayerManage()) seats->clear();
}

} // namespace hall::banker
