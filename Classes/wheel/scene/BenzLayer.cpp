// The wheel table's main layer: its configuration, its start and children, its pop-ups and the calls of its logic.
#include "wheel/scene/BenzLayer.h"

#include <algorithm>

#include "table/bets/widgets/MenuBar.h"
#include "utils/ui/Anchors.h"
#include "wheel/view/desk/BenzPhaseLayers.h"
#include "wheel/view/dialogs/BenzHelp.h"
#include "wheel/view/dialogs/BenzHistory.h"
#include "wheel/view/ring/BenzBgLayer.h"
#include "wheel/view/ring/BenzCarLayer.h"
#include "wheel/view/seats/BenzSeatLayer.h"
#include "wheel/view/table/BenzTableLayer.h"

namespace hall::wheel {

namespace {

constexpr const char* kQuitText = "game_quit_tips";
constexpr const char* kQuitInRoundText = "benz_quit_ingame_tips";
constexpr const char* kQuitInRoundEffect = "ttz_exit_tip";

// The room configuration and the child lookup work with plain int tags, while Tag and Z are scoped
// enums that do not convert by themselves.
template <class E>
constexpr int n(E value) {
    return static_cast<int>(value);
}

// Built by a free function because the result is handed to the base class's constructor, at a time
// when no member of BenzLayer exists yet. It may use the class's constants and enums, but nothing
// of an instance.
bets::RoomConfig wheelRoom() {
    using Tag = BenzLayer::Tag;
    using Z = BenzLayer::Z;
    bets::RoomConfig config;
    // This runs on the fresh configuration before the wheel's own values are set, so an assignment
    // further down wins wherever both touch the same field.
    table::takeShellSlots<Tag, Z>(config);
    config.profileTag = n(Tag::Profile);
    config.profileZ = n(Z::Profile);
    // The shop opened because gold is short gets title type 1; the menu's gold button opens it
    // with type 0 through menuBuyGold().
    config.goldShortShop = BenzLayer::kQuickBuyTitle;
    config.shop = {n(Tag::Shop), n(Z::Shop)};
    config.history = {n(Tag::History), 0};
    config.help = {n(Tag::Help), 0};
    config.queue = {n(Tag::Queue), 0};
    config.startDelay = bets::BettingRoomLayer::kQuickStartDelay;
    // The entry's back button uses the same 8 and 12 as the menu's back button in makeMenu();
    // change them together if the two are to stay in one place.
    config.entryBack = {BenzLayer::kBackButton, BenzLayer::kBackLeft, BenzLayer::kBackTop};
    // The wheel's own sheets, the banker table's it shares (chip tray, clock, banners, dialogs), and those of the
    // hall whose pictures it shows: the shop, the heads' decorations, the small gold and gem.
    config.resources.entrySheets = {"ttz_base.plist", "game_base.plist"};
    config.resources.sheets = {"benz.plist",      "benz_menu.plist",    "benz_sub.plist",   "ttz_game_sub.plist",
                               "game_shop.plist", "lobby_extras.plist", "game_seats.plist", "lobby_menu.plist"};
    // The banners' effects, the wheel's result shows, the head frames' flames and the red packet's coins.
    config.resources.animations = {"action/ttzAction/ttz_tstp.xml", "action/benzAction/benzEffect.xml",
                                   "action/game_seats/game_seats.xml", "action/goldFall/gold_fall.xml"};
    config.resources.effects = kBenzEffects;
    config.ownGameKind = table::OtherGameKind::kWheel;
    config.quitText = kQuitText;
    config.quitInRoundText = kQuitInRoundText;
    config.quitInRoundEffect = kQuitInRoundEffect;
    return config;
}

} // namespace

eng::RefPtr<BenzLayer> BenzLayer::create() { return eng::make<BenzLayer>(); }

BenzLayer::BenzLayer() : AreaRoomLayer(wheelRoom()) {}

// Several children hold a reference to this layer or callbacks that capture it. Removing them here
// drops the layer's hold on them while the BenzLayer part still exists; left to the base
// destructors, they would be released after its overrides are gone.
BenzLayer::~BenzLayer() { removeAllChildren(); }

// Only the backdrop is added here, so it is there before buildChildren() brings the rest. If the
// base fails to start, nothing is added and the failure is passed on.
bool BenzLayer::init() {
    if (!AreaRoomLayer::init()) return false;
    addTableChild(BenzBgLayer::create(), Tag::Background, Z::Table);
    return true;
}

// --- the start ---

void BenzLayer::buildChildren() {
    // The children added here share one z-order, so the order of these calls is the only order
    // between them. Moving a line can change what lies over what.
    BenzCarLayer* ring = addTableChild(BenzCarLayer::create(), Tag::Cars, Z::Table);
    if (ring)
        ring->setOnResult([this](CAR_TYPE) {
            // The tile type is not passed on: the logic hears only that the run has ended and can
            // ask for the type through getZJCardType(). The logic is looked up when the ring
            // stops, not when the callback is made, so a missing one is simply skipped.
            if (BenzLogic* logic = getLogic()) logic->carRunFinished();
        });
    addTableChild(BenzTimeLayer::create(), Tag::Time, Z::Table);
    addTableChild(BenzTableLayer::create(*this), Tag::Table, Z::Table);
    addTableChild(BenzSeatLayer::create(seatHooks()), Tag::Seats, Z::Table);
    addTableChild(BenzResultEffect::create(*this), Tag::Result, Z::Table);
    addTableChild(makeMenu(), Tag::Menu, Z::Table);
    // The banner's closing drives the round on through tipClosed(). Without this callback the
    // areas would not blink after the betting banner, and the reveal banner would not start the
    // wheel.
    if (BenzTipLayer* tip = addTableChild(BenzTipLayer::create(), Tag::Tip, Z::Table))
        tip->setClosed([this](bets::PhaseKind kind) { tipClosed(kind); });
    addTableChild(BenzWaitTipLayer::create(), Tag::WaitTip, Z::Table);
    initChatViews();
    addTableChild(bets::GoldRain::create(), Tag::GoldRain, Z::Table);
    initChatLayer();
}

eng::RefPtr<eng::Node> BenzLayer::makeMenu() {
    using Place = bets::MenuBar::Place;
    // Each button's action captures this layer, so the bar must not outlive it; the destructor
    // removes the bar with the other children.
    return bets::MenuBar::create({
        {100, "benz_back.png", anchor::kTopLeft, Place{8, 12, false, true}, [this] { displayBackToLobbyConfirm(); }},
        {101, "ttz_bt_lz.png", anchor::kBottomRight, Place{0, 0, true, false}, [this] { showHistoryLayer(); }},
        {102, "game_bt_hqjb_1.png", anchor::kTopRight, Place{8, 6, true, true}, [this] { menuBuyGold(); }},
        {103, "ttz_bt_help.png", anchor::kBottomLeft, Place{10, 5, false, false}, [this] { showHelpLayer(); }},
    });
}

// The betting banner's close makes the areas blink; the reveal banner's sets the wheel running to the server's slot.
void BenzLayer::tipClosed(bets::PhaseKind kind) {
    BenzLogic* logic = getLogic();
    if (!logic) return;
    if (kind == bets::PhaseKind::Betting) return xzBlinkTip();
    // The run is started by way of the logic, not by this layer's own runLightCars(), which does
    // no more than move the ring. The slot lies within 0 to 27 in a record that was read, as
    // valid() refuses any other.
    if (kind == bets::PhaseKind::Reveal) logic->runLightCars(logic->getKPData().winSlot);
}

// --- the children ---

BenzCarLayer* BenzLayer::getCarLayer() const { return child<BenzCarLayer>(Tag::Cars); }
// The getters look their child up by tag on every call and keep no pointer, so a child that is
// removed or replaced leaves nothing stale here. Callers test the result, since the table's
// children come only with buildChildren() and the dialogs only while they are open.
BenzTableLayer* BenzLayer::getTableLayer() const { return child<BenzTableLayer>(Tag::Table); }
BenzSeatLayer* BenzLayer::getSeatLayer() const { return child<BenzSeatLayer>(Tag::Seats); }
BenzTimeLayer* BenzLayer::getTimeLayer() const { return child<BenzTimeLayer>(Tag::Time); }
BenzTipLayer* BenzLayer::getTipLayer() const { return child<BenzTipLayer>(Tag::Tip); }
bets::WaitTip* BenzLayer::getWaitTipLayer() const { return child<bets::WaitTip>(Tag::WaitTip); }
bets::MenuBar* BenzLayer::getMenuLayer() const { return child<bets::MenuBar>(Tag::Menu); }
bets::GoldRain* BenzLayer::getGoldHB() const { return child<bets::GoldRain>(Tag::GoldRain); }
BenzResultEffect* BenzLayer::getResultEffect() const { return child<BenzResultEffect>(Tag::Result); }
BenzSZLayer* BenzLayer::getSZLayer() const { return child<BenzSZLayer>(Tag::Queue); }
BenzShopLayer* BenzLayer::getShopLayer() const { return child<BenzShopLayer>(Tag::Shop); }

bets::SlotSeatLayer* BenzLayer::seats() const { return getSeatLayer(); }
// The cloth and the tray are reached through the table layer, so both are null as long as that
// layer is not there.
bets::BettingCloth* BenzLayer::cloth() const {
    BenzTableLayer* table = getTableLayer();
    return table ? &table->cloth() : nullptr;
}
bets::ChipTray* BenzLayer::tray() const {
    BenzTableLayer* table = getTableLayer();
    return table ? &table->tray() : nullptr;
}
bets::BankerQueueDialog* BenzLayer::queueDialog() const { return getSZLayer(); }

// --- pop-ups ---

void BenzLayer::showSZLayer() {
    if (!getLogic()) return;
    showPopup(config().queue, [this] { return BenzSZLayer::create(*this); });
}

void BenzLayer::showHelpLayer() {
    showPopup(config().help, [this] {
        std::vector<std::int32_t> multipliers;
        // Help opens even without a logic and then gets an empty multiplier list, while the queue,
        // the history and the shop refuse to open.
        if (const BenzLogic* logic = getLogic())
            multipliers.assign(logic->getBeiLvs().begin(), logic->getBeiLvs().end());
        return BenzHelp::create(std::move(multipliers));
    });
}

void BenzLayer::showHistoryLayer() {
    if (!getLogic()) return;
    // The builder uses the logic without a test of its own and relies on the check above.
    showPopup(config().history, [this] { return BenzHistory::create(getLogic()->getHistoryList()); });
}

eng::RefPtr<eng::Node> BenzLayer::makeShop(int type) {
    if (!getLogic()) return nullptr;
    return BenzShopLayer::create(*this, type);
}

// My own profile shows the gold my seat shows: my bets of the round are already off it.
std::optional<std::int64_t> BenzLayer::myProfileChange() const {
    // The result is a difference to add, not a total: with 10,000 gold in the logic and 9,400 on
    // the seat it is -600. The test for seats matters because getOwnGold() answers 0 without them,
    // which would turn the player's whole gold into a loss.
    const BenzLogic* logic = getLogic();
    if (!logic || !seats()) return std::nullopt;
    return getOwnGold() - logic->getMyGold();
}

// --- the ring ---

void BenzLayer::showCars() {
    if (BenzCarLayer* ring = getCarLayer(); ring && getLogic()) ring->showCars(getLogic()->getCars());
}

void BenzLayer::runLightCars(int winSlot) {
    if (BenzCarLayer* ring = getCarLayer()) ring->runLightCars(winSlot);
}

// 0 stands for the absence of a ring.
std::int32_t BenzLayer::getZJCardType() const {
    BenzCarLayer* ring = getCarLayer();
    return ring ? ring->getZJCardType() : 0;
}

// The ring has stopped: the tile's show, which has the table settle on its times.
void BenzLayer::showResultEffect(std::int32_t carType) {
    if (BenzResultEffect* result = getResultEffect()) result->showResultEffect(carType);
}

// --- the phases: the banner, then the clock ---

void BenzLayer::showXZTip() {
    const BenzLogic* logic = getLogic();
    if (!logic) return;
    // The times come from the logic's stored record, so the logic must have taken in the phase's
    // message before it calls this. The banner gets the whole and the remaining seconds, the clock
    // only the remaining ones.
    const MSG_SC_BZBM_XZData& betting = logic->getXZData();
    if (BenzTipLayer* tip = getTipLayer()) tip->showXZTip({betting.totalSeconds, betting.leftSeconds});
    if (BenzTimeLayer* clock = getTimeLayer()) clock->showXZTime(betting.leftSeconds);
}

void BenzLayer::showKPTip() {
    const BenzLogic* logic = getLogic();
    if (!logic) return;
    const MSG_SC_BZBM_KPData& reveal = logic->getKPData();
    if (BenzTipLayer* tip = getTipLayer()) tip->showKPTip({reveal.totalSeconds, reveal.leftSeconds});
    if (BenzTimeLayer* clock = getTimeLayer()) clock->showKPTime(reveal.leftSeconds);
}

// --- the betting table and the seats ---

void BenzLayer::setXYState() {
    if (BenzTableLayer* table = getTableLayer()) table->setXYState();
}

void BenzLayer::xzBlinkTip() {
    if (BenzTableLayer* table = getTableLayer()) table->xzBlinkTip();
}

void BenzLayer::showTableAreaBL() {
    if (BenzTableLayer* table = getTableLayer(); table && getLogic()) table->showTableAreaBL(getLogic()->getBeiLvs());
}

// 0 can mean an empty purse or no seat layer; a caller that must tell them apart checks seats()
// first, as myProfileChange() does.
std::int64_t BenzLayer::getOwnGold() const {
    BenzSeatLayer* layer = getSeatLayer();
    return layer ? layer->getOwnGold() : 0;
}

void BenzLayer::showOwnXZSYGold(std::int32_t userId, std::int64_t gold) {
    if (BenzSeatLayer* layer = getSeatLayer()) layer->showOwnXZSYGold(userId, gold);
}

// The apply button is offered while the room lets players be banker.
void BenzLayer::showSZItem() {
    // A bankerMinGold of 0 marks a room without player bankers, so the button stays unoffered
    // there.
    if (BenzSeatLayer* layer = getSeatLayer(); layer && getLogic())
        layer->showSZItem(getLogic()->getGameCf1().bankerMinGold > 0);
}

void BenzLayer::showSZIngItem() {
    if (BenzSeatLayer* layer = getSeatLayer()) layer->showSZIngItem();
}

void BenzLayer::showZJPlayer(bool waiting) {
    if (BenzSeatLayer* layer = getSeatLayer()) layer->showZJPlayer(waiting);
}

// --- what the result shows ask ---

const MSG_SC_BZBM_KPData& BenzLayer::revealData() const {
    // The function returns a reference, so the stand-by record is static and outlives the call.
    // Its bets, wins and settlement are all zero, which lets hasOwnBets() and roundResult() run
    // without a logic and report a round without stakes.
    static const MSG_SC_BZBM_KPData kNone{};
    const BenzLogic* logic = getLogic();
    return logic ? logic->getKPData() : kNone;
}

bool BenzLayer::isMeZJ() const { return getLogic() && getLogic()->isMeZJ(); }

bool BenzLayer::hasOwnBets() const {
    const auto& bets = revealData().myBets;
    return std::any_of(bets.begin(), bets.end(), [](std::uint32_t bet) { return bet > 0; });
}

// A character names the area of its number (1 to 4), a wind the area of its wind (6 to 9).
std::optional<eng::Rect> BenzLayer::tileArea(CAR_TYPE type) const {
    // -1 means that the tile has no area of its own, and every tile outside the two ranges keeps
    // it. A wind two above kEast gives 2 + 6 = area 8.
    int area = -1;
    if (type >= car::kCharacterOne && type <= car::kCharacterFour) area = type;
    if (type >= car::kEast && type <= car::kNorth) area = type - car::kEast + 6;
    const bets::BettingCloth* table = cloth();
    // The range check has to come before the index below: -1 cast to std::size_t would become a
    // huge index.
    if (!table || area < 0 || area >= table->areaCount()) return std::nullopt;
    return table->data().areas[static_cast<std::size_t>(area)].touch;
}

void BenzLayer::settle(CAR_TYPE type) {
    BenzTableLayer* table = getTableLayer();
    if (!table || !getLogic()) return;
    table->settle(type, roundResult());
}

float BenzLayer::resetAt(CAR_TYPE type, bool ownBets) const {
    // Here the same timing function gets the same big-winner flag that settle() hands to the table
    // in its round result. It needs no table layer, so a time comes back even without one.
    return BenzTableLayer::timingFor(type, roundResult().bigWinner, ownBets).reset;
}

// The house banker's seat does not bomb; every seated player's does.
int BenzLayer::bombSeats() {
    BenzSeatLayer* layer = getSeatLayer();
    if (!layer) return 0;
    int bombed = 0;
    // The loop ends before kBankerSlot, which holds only while the players' slots are numbered
    // below the banker's. Empty pointers are skipped and not counted, so the result is the number
    // of seats that really played the effect.
    for (int slot = 0; slot < bets::SlotSeatLayer::kBankerSlot; ++slot)
        if (bets::SlotSeat* seat = layer->slot(slot)) {
            seat->bombEffect();
            ++bombed;
        }
    return bombed;
}

// The result is put together anew from the reveal record on each call, so settle() and resetAt()
// agree as long as that record does not change between them.
RoundResult BenzLayer::roundResult() const {
    const MSG_SC_BZBM_KPData& reveal = revealData();
    RoundResult result;
    for (std::size_t area = 0; area < kAreas; ++area) {
        result.ownBets[area] = reveal.myBets[area];
        result.net[area] = reveal.myWinLoss[area];
    }
    result.settlement = reveal.mySettlement;
    // The big winner's entry is always part of the record, so its presence is judged by the user
    // id: below kFirstShownWinner the round counts as having none.
    result.bigWinner = reveal.bigWinner.userId >= BenzResultEffect::kFirstShownWinner;
    return result;
}

} // namespace hall::wheel
