// The two-player table layer's share of the table's display for money and tasks: the in-table shop and its quick
// purchases, the bankruptcy relief, the God-of-Wealth counter and its draw, the hand task banner and the
// private-room panel.
#include "mahjong/view/MJGameLayer.h"

#include <eng/sprite/SpriteFrame.h>

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "lobby/extras/ExtrasSheet.h"
#include "lobby/extras/GoldFallLayer.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJDeskMenu.h"
#include "mahjong/view/shop/MJAddCSNum.h"
#include "mahjong/view/shop/MJBankrupt.h"
#include "mahjong/view/shop/MJGameTask.h"
#include "mahjong/view/shop/MJShopLayer.h"
#include "mahjong/view/shop/MJSiRenRoomInfo.h"
#include "net/hub/ComMsgReceiver.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::mahjong {

namespace {

// Sets up the task banner, the private-room panel and the wealth counter once, and opens the shop
// and the relief panel on demand, one of each at a time. Panels opened on demand are added under a
// fixed tag, which is then pushed for the layer to keep track of. The rest forwards the logic's
// calls to whichever child is present and sends the wealth draw's choice back through the logic's
// message node.
const char* const kWealthAnimations = "action/BCSAction/gameCSAction.xml";

// The shop stands above the relief panel, 32 against 29, so a shop opened while relief is showing
// covers it. The banner and the room panel stay low, under the other views here.
enum class ShopZ : int { Task = 5, SiRenRoomInfo = 6, AddWealthNum = 21, Bankrupt = 29, Shop = 32 };

int z(ShopZ value) { return static_cast<int>(value); }
int tagOf(TableTag tag) { return static_cast<int>(tag); }

} // namespace

// --- the children ---

MJShopLayer* MJGameLayer::getShopLayer() const { return child<MJShopLayer>(TableTag::Shop); }
MJBankrupt* MJGameLayer::getBankrupt() const { return child<MJBankrupt>(TableTag::Bankrupt); }
MJAddCSNum* MJGameLayer::getAddCSNum() const { return child<MJAddCSNum>(TableTag::AddWealthNum); }
MJGameTask* MJGameLayer::getMJGameTask() const { return child<MJGameTask>(TableTag::Task); }
MJSiRenRoomInfo* MJGameLayer::getMJSiRenRoomInfo() const { return child<MJSiRenRoomInfo>(TableTag::SiRenRoomInfo); }

void MJGameLayer::initShopViews() {
    // Sheets and animations are loaded before the children that may draw from them are created.
    loadShopSheets();
    AnimatePacker::getInstance()->loadAnimations(kWealthAnimations);

    addTableChild(MJGameTask::create(), TableTag::Task, z(ShopZ::Task));
    if (MJSiRenRoomInfo* room =
            addTableChild(MJSiRenRoomInfo::create(), TableTag::SiRenRoomInfo, z(ShopZ::SiRenRoomInfo)))
        room->setParentLayer(this);
    // Offline or in the restricted display mode there is no counter. getAddCSNum then gives null,
    // so wealthButtonsShown is false and the badge calls below do nothing.
    if (!GameData::getInstance()->getOffLine() && !UserData::getInstance()->getisCheck())
        if (MJAddCSNum* counter = addTableChild(MJAddCSNum::create(), TableTag::AddWealthNum, z(ShopZ::AddWealthNum)))
            counter->setParentLayer(this);
}

// Only the task banner is reset with the hand; the private-room panel and the wealth counter keep
// what they show.
void MJGameLayer::clearShopViews() {
    if (MJGameTask* task = getMJGameTask()) task->clear();
}

// --- the shop and the quick purchases ---

void MJGameLayer::displayShopLayer(int type) {
    // The tag doubles as the check for an open shop: a second request while one is up is ignored,
    // even with another type.
    if (getShopLayer()) return;
    eng::RefPtr<MJShopLayer> shop = MJShopLayer::create();
    if (!shop) return;
    shop->setParentLayer(this);
    // The shop opens on the gold tab whatever the type; the type only reaches the title.
    shop->initTopMenu(table::TableShopLayer::kGoldTab);
    shop->changeTitleType(type);
    addChild(shop, z(ShopZ::Shop), tagOf(TableTag::Shop));
    // The tag is pushed after the panel has been added, so it is not recorded for a panel that
    // could not be created.
    pushGameLayer(tagOf(TableTag::Shop));
}

// --- relief and the week card ---

void MJGameLayer::displayBankrupt() {
    // The logic is needed here because the panel takes it by reference, and a relief panel already
    // showing is left as it is.
    if (!logic_ || getBankrupt()) return;
    eng::RefPtr<MJBankrupt> relief = MJBankrupt::create(*logic_, this);
    if (!relief) return;
    addChild(relief, z(ShopZ::Bankrupt), tagOf(TableTag::Bankrupt));
    pushGameLayer(tagOf(TableTag::Bankrupt));
}

void MJGameLayer::checkBankrupt() {
    // Zero allowed reliefs opens nothing, while a count of 2, for example, opens the panel.
    // displayBankrupt does its own check for one already open, so this may be called repeatedly.
    if (logic_ && logic_->getBankruptInfo().reliefsAllowed != 0) displayBankrupt();
}

void MJGameLayer::displayGoldFall(std::int32_t gold) { GoldFallLayer::getInstance()->display(gold); }

void MJGameLayer::displayNotice(const std::string& text) { displayDialog(text, nullptr, true); }

// --- the God of Wealth ---

void MJGameLayer::displayBCSLayer() {
    if (!logic_) return;
    // There may be no current room. The level is then passed as an empty optional, so it is not
    // mistaken for a real level 0.
    NormalRoomInfo* room = GameData::getInstance()->getCurNormalRoomInfo();
    // The two-player draw waits for my pick of a ball; the Sichuan one picks by itself.
    displayWealthDraw(logic_->getBCSListInfo(), logic_->getBCSResult(),
                      room ? std::optional<int>(room->getLevel()) : std::nullopt, false);
}

void MJGameLayer::closeBCSLayer() { closeWealthDraw(); }

void MJGameLayer::reqBCSResult(float value) {
    // The cast drops the fraction rather than rounding, so 2.9 is sent as 2.
    if (logic_) logic_->getGameMsg()->sendWealthDrawMsg(static_cast<std::int32_t>(value));
}

void MJGameLayer::wealthDrawResult(bool won) { tellWealthDraw(won); }

// True only when both the counter and the desk menu exist, since the draw's state is shown on
// both.
bool MJGameLayer::wealthButtonsShown() const { return getAddCSNum() && getMJDeskMenu(); }

void MJGameLayer::wealthBadgeSetPressed(bool on) {
    if (MJAddCSNum* counter = getAddCSNum()) counter->changePressState(on);
}

void MJGameLayer::wealthMenuSetEnabled(bool on) {
    if (MJDeskMenu* menu = getMJDeskMenu()) menu->changeCSBtnState(on);
}

bool MJGameLayer::wealthBadgeAdding() const {
    const MJAddCSNum* counter = getAddCSNum();
    // A missing counter counts as not adding, so nobody waits for an animation that cannot play.
    return counter && counter->getisAddCSnum();
}

void MJGameLayer::wealthBadgeEndAdding() {
    if (MJAddCSNum* counter = getAddCSNum()) counter->setisAddCSnum(false);
}

void MJGameLayer::wealthBadgeRefresh() {
    if (MJAddCSNum* counter = getAddCSNum()) counter->updateBCSPress();
}

void MJGameLayer::wealthBadgePlayAdd() {
    if (MJAddCSNum* counter = getAddCSNum()) counter->addCSDAction();
}

// --- the task banner and the private-room panel ---

void MJGameLayer::taskSetInfo(const MSG_S_TempTask& task) {
    // The banner must already exist, so initShopViews has to run before the first task arrives;
    // otherwise the task is not shown.
    if (MJGameTask* banner = getMJGameTask()) banner->setTaskInfo(task);
}

void MJGameLayer::taskSetFinished(int view) {
    if (MJGameTask* banner = getMJGameTask()) banner->setFinishPlayer(view);
}

void MJGameLayer::roomSetId(std::int32_t roomId) {
    // The private-room setters each change one part of the panel and can come in any order, but a
    // value sent while there is no panel is not kept.
    if (MJSiRenRoomInfo* room = getMJSiRenRoomInfo()) room->setSiRenRoomInfoId(roomId);
}

void MJGameLayer::roomSetWinLoss(std::int64_t gold) {
    if (MJSiRenRoomInfo* room = getMJSiRenRoomInfo()) room->setSiRenRoomInfoLWGold(gold);
}

void MJGameLayer::roomSetCap(std::int64_t gold) {
    if (MJSiRenRoomInfo* room = getMJSiRenRoomInfo()) room->setSiRenRoomInfoLWSXGold(gold);
}

void MJGameLayer::roomSetDissolveEnabled(bool enabled) {
    if (MJSiRenRoomInfo* room = getMJSiRenRoomInfo()) room->setSiRenRoomInfoJieSanMenuEnable(enabled);
}

} // namespace hall::mahjong
