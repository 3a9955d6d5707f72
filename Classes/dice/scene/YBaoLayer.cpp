// The dice table's main layer: its configuration, its start and children, its pop-ups and the calls of its logic.
#include "dice/scene/YBaoLayer.h"

#include "dice/view/dialogs/YBaoHelpLayer.h"
#include "dice/view/dialogs/YBaoHistory.h"
#include "table/bets/widgets/MenuBar.h"
#include "utils/ui/Anchors.h"

namespace hall::dice {

namespace {

constexpr const char* kQuitText = "game_quit_tips";
constexpr const char* kQuitInRoundText = "benz_quit_ingame_tips";
constexpr const char* kQuitInRoundEffect = "ttz_exit_tip";
// The touch area over the roll strip that opens the history.
constexpr eng::Size kStripArea{192, 60};
constexpr float kStripAreaX = 136;

template <class E>
constexpr int n(E value) {
    return static_cast<int>(value);
}

// Runs as the argument of the base class's constructor, before any layer exists, so it may use
// only static constants and the enums of YBaoLayer.
bets::RoomConfig diceRoom() {
    using Tag = YBaoLayer::Tag;
    using Z = YBaoLayer::Z;
    bets::RoomConfig config;
    table::takeShellSlots<Tag, Z>(config);
    config.profileTag = n(Tag::Profile);
    config.profileZ = n(Z::Profile);
    // The shop for a player short of gold opens with title 1, while the menu's own button, through
    // menuBuyGold(), asks for title 0.
    config.goldShortShop = YBaoLayer::kQuickBuyTitle;
    config.shop = {n(Tag::Shop), n(Z::Shop)};
    config.history = {n(Tag::History), n(Z::History)};
    config.help = {n(Tag::Help), n(Z::Help)};
    config.queue = {n(Tag::Queue), n(Z::Queue)};
    config.startDelay = bets::BettingRoomLayer::kQuickStartDelay;
    // The entry cover's back button has the same offsets, 8 and 12, as button 100 of the menu.
    // Keep the two in step, or the way out jumps when the menu is built.
    config.entryBack = {YBaoLayer::kBackButton, YBaoLayer::kBackLeft, YBaoLayer::kBackTop};
    // The dice table's own sheets and the dealers', the wheel's it shares (its buttons, chips and history frame),
    // the banker table's (chip tray, clock, banners, dice, dialogs) and those of the hall whose pictures it shows.
    // The ground with its roll strip is there before the start, and its pictures with it.
    config.resources.entrySheets = {"ttz_base.plist", "game_base.plist", "ybao.plist"};
    config.resources.sheets = {"benz.plist",      "benz_menu.plist",    "benz_sub.plist",   "ttz_game_sub.plist",
                               "game_shop.plist", "lobby_extras.plist", "game_seats.plist", "lobby_menu.plist"};
    config.resources.animations = {"action/ttzAction/ttz_tstp.xml", "action/ybaoAction/ybao_human.xml",
                                   "action/ybaoAction/ybao_human_big.xml", "action/game_seats/game_seats.xml",
                                   "action/goldFall/gold_fall.xml"};
    config.resources.effects = kYBaoEffects;
    config.ownGameKind = table::OtherGameKind::kDice;
    config.quitText = kQuitText;
    config.quitInRoundText = kQuitInRoundText;
    config.quitInRoundEffect = kQuitInRoundEffect;
    return config;
}

} // namespace

eng::RefPtr<YBaoLayer> YBaoLayer::create() { return eng::make<YBaoLayer>(); }

YBaoLayer::YBaoLayer() : AreaRoomLayer(diceRoom()) {}

// The children go while this object is still a whole YBaoLayer. The working layer was built with a
// reference to it, and once the base destructor runs, virtual calls no longer reach the overrides
// of this class.
YBaoLayer::~YBaoLayer() { removeAllChildren(); }

// The ground is the one table child added here and not in buildChildren(), so it shows before the
// logic exists. If the base fails, nothing is added.
bool YBaoLayer::init() {
    if (!AreaRoomLayer::init()) return false;
    addTableChild(YBaoGround::create(), Tag::Ground, Z::Ground);
    return true;
}

// --- the start ---

void YBaoLayer::buildChildren() {
    // The logic is already made when this runs, and the chat views further down bind to its chat
    // store. The working layer takes this layer by reference and must not outlive it.
    addTableChild(makeMenu(), Tag::Menu, Z::Menu);
    addTableChild(YBaoLogicLayer::create(*this), Tag::LogicLayer, Z::LogicLayer);
    addTableChild(bets::GoldRain::create(), Tag::GoldRain, Z::GoldRain);
    initChatViews();
    showChatLayer();
}

// Messages pass once the table is built.
void YBaoLayer::tableBuilt() {
    // This opens the logic's gate, so it has to come after buildChildren(). Opened earlier, a
    // betting record could reach startXZ() with no working layer there, and the call would be
    // dropped without a trace.
    if (YBaoLogic* logic = getLogic()) logic->setIsInitYBaoFinish(true);
}

eng::RefPtr<eng::Node> YBaoLayer::makeMenu() {
    using Place = bets::MenuBar::Place;
    // Button 101 has no action of its own; the touch area 104 in the second list has no picture
    // and opens the history. The actions hold a plain `this`, which is sound because the menu is a
    // child of this layer and is removed in its destructor.
    return bets::MenuBar::create(
        {
            {100, "benz_back.png", anchor::kTopLeft, Place{8, 12, false, true},
             [this] { displayBackToLobbyConfirm(); }},
            {101, "yb_bt_gd.png", anchor::kTopLeft, Place{272, 4, false, true}, nullptr},
            {102, "game_bt_hqjb_1.png", anchor::kTopRight, Place{8, 6, true, true}, [this] { menuBuyGold(); }},
            {103, "ttz_bt_help.png", anchor::kTopLeft, Place{80, 12, false, true}, [this] { showHelpLayer(); }},
        },
        {{104, kStripArea, anchor::kTopLeft, Place{kStripAreaX, 0, false, true}, [this] { showHistoryLayer(); }}});
}

// --- the children ---

YBaoGround* YBaoLayer::getGround() const { return child<YBaoGround>(Tag::Ground); }
// The working layer exists only after buildChildren(), so callers must test for null; the calls
// that come from the logic all do.
YBaoLogicLayer* YBaoLayer::getYBaoLogicLayer() const { return child<YBaoLogicLayer>(Tag::LogicLayer); }
bets::MenuBar* YBaoLayer::getMenuLayer() const { return child<bets::MenuBar>(Tag::Menu); }
bets::GoldRain* YBaoLayer::getTTGoldHB() const { return child<bets::GoldRain>(Tag::GoldRain); }
YBaoSZLayer* YBaoLayer::getYBaoSZLayer() const { return child<YBaoSZLayer>(Tag::Queue); }
YBaoShopLayer* YBaoLayer::getShopLayer() const { return child<YBaoShopLayer>(Tag::Shop); }

// This and the next three give the shared room code its widgets as their base types. They look the
// widget up through the working layer on each call and keep no pointer, so the answer is null
// until that layer is built.
bets::SlotSeatLayer* YBaoLayer::seats() const {
    YBaoLogicLayer* working = getYBaoLogicLayer();
    return working ? working->getYBaoPlayerLayer() : nullptr;
}
bets::BettingCloth* YBaoLayer::cloth() const {
    YBaoLogicLayer* working = getYBaoLogicLayer();
    return working ? working->getYBaoChipXZLayer() : nullptr;
}
bets::ChipTray* YBaoLayer::tray() const {
    YBaoLogicLayer* working = getYBaoLogicLayer();
    return working ? working->getYBaoChipLayer() : nullptr;
}
bets::WaitTip* YBaoLayer::waitTip() const {
    YBaoLogicLayer* working = getYBaoLogicLayer();
    return working ? working->getYBaoWaitTipLayer() : nullptr;
}

// With `counted` false only the gold label is left alone; the big winner is still shown. The label
// takes the gold that UserData holds at this moment, not a figure from the reveal record.
void YBaoLayer::countUpEnded(bool counted) {
    YBaoLogic* logic = getLogic();
    if (!logic) return;
    if (counted) changePlayerGoldLabel(logic->myUserId(), UserData::getInstance()->getGold());
    YBaoLogicLayer* working = getYBaoLogicLayer();
    if (YBaoResultLayer* result = working ? working->getYBaoResultLayer() : nullptr)
        result->showBigWin(logic->getDYJData(), logic->getGameRoomConfig());
}

// --- pop-ups ---

void YBaoLayer::showSZLayer() {
    if (!getLogic()) return;
    showPopup(config().queue, [this] { return YBaoSZLayer::create(*this); });
}

// Unlike the queue and the history, the rules need nothing from the logic, so they open without
// one.
void YBaoLayer::showHelpLayer() {
    showPopup(config().help, [] { return YBaoHelpLayer::create(); });
}

void YBaoLayer::showHistoryLayer() {
    if (!getLogic()) return;
    // The maker dereferences the logic, which is why the test above must stay in front of it.
    showPopup(config().history, [this] { return YBaoHistory::create(getLogic()->getHistoryData()); });
}

// Null means no shop: without a logic there is nothing for it to work on.
eng::RefPtr<eng::Node> YBaoLayer::makeShop(int type) {
    if (!getLogic()) return nullptr;
    return YBaoShopLayer::create(*this, type);
}

// --- the round ---

// A new round: my seat's bets, and the cloth's memory of my bets, my result and the area labels, start afresh.
void YBaoLayer::initXZRound() {
    YBaoLogicLayer* working = getYBaoLogicLayer();
    if (!working) return;
    // The seat and the cloth are tested apart, so a missing seat of mine does not keep the cloth
    // from being cleared.
    if (YBaoPlayerLayer* people = working->getYBaoPlayerLayer())
        if (YBaoPlayer* own = people->getOwn()) own->initXZGold();
    // Whatever is not cleared here carries over: a bet flag or result left from the last round
    // would count as this round's.
    if (YBaoChipXZLayer* table = working->getYBaoChipXZLayer()) {
        table->setIsXZByMyself(false);
        table->setMySelfLWGold(0);
        table->initAreaMySelfGold();
        table->initAreaTotalGold();
    }
}

// The cloth tilts while the big dealer shakes the cup; the ticker stays out of the way meanwhile.
void YBaoLayer::rollDice() {
    YBaoLogicLayer* working = getYBaoLogicLayer();
    // The ticker is hidden only when there is a ground, because the end of the ground's roll is
    // what brings it back. Without that test it could stay hidden.
    if (YBaoGround* ground = getGround()) {
        showSpeaker(false);
        // The callback runs later and the layer may be gone by then, so it holds a weak reference
        // and does nothing if the layer has died. A plain `this` would dangle.
        ground->rollDice([table = eng::WeakRef<YBaoLayer>(this)] {
            if (YBaoLayer* layer = table.get()) layer->showSpeaker(true);
        });
    }
    // The dealer's shake does not depend on the ground: either of the two can be missing and the
    // other still plays.
    if (YBaoHumanBig* dealer = working ? working->getYBaoHumanBig() : nullptr) dealer->rollAnimation();
}

void YBaoLayer::startXZ(std::int32_t seconds) {
    if (YBaoLogicLayer* working = getYBaoLogicLayer()) working->startXZ(seconds);
}

void YBaoLayer::humanWait() {
    YBaoLogicLayer* working = getYBaoLogicLayer();
    if (YBaoHuman* dealer = working ? working->getYBaoHuman() : nullptr) dealer->waitAnimation();
}

void YBaoLayer::showStopXZTip() {
    YBaoLogicLayer* working = getYBaoLogicLayer();
    if (YBaoTipLayer* tip = working ? working->getYBaoTipLayer() : nullptr) tip->showKPTip();
}

void YBaoLayer::showHistory() {
    // The strip on the ground and the history pop-up read the same list of the logic, so both show
    // the same rolls.
    if (YBaoGround* ground = getGround(); ground && getLogic()) ground->showHistory(getLogic()->getHistoryData());
}

// The flag belongs to the shared interface and plays no part here: showZJ() is called alike for
// true and false.
void YBaoLayer::showZJPlayer(bool) {
    YBaoLogicLayer* working = getYBaoLogicLayer();
    if (YBaoPlayerLayer* layer = working ? working->getYBaoPlayerLayer() : nullptr) layer->showZJ();
}

void YBaoLayer::showTableAreaBL() {
    const YBaoLogic* logic = getLogic();
    YBaoGround* ground = getGround();
    if (!logic || !ground) return;
    // The multipliers are copied one by one into a new list of 64-bit numbers, the element type
    // handed to the ground; their order stays the order of the areas.
    ground->showBeiLv(std::vector<std::int64_t>(logic->getBeiLvs().begin(), logic->getBeiLvs().end()));
}

} // namespace hall::dice
