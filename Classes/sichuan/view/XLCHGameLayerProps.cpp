// The table's props area: the props bar on the right of the table and the see-through effect over the seats, both
// fed by the logic; and the loudspeaker line, hidden while my see-through prop shows the other hands.
#include "sichuan/view/XLCHGameLayer.h"

#include <eng/sprite/SpriteFrame.h>

#include "chat/speaker/TableSpeaker.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/props/XLCHGamePlayDJManage.h"

namespace hall::sichuan {

namespace {
int tagOf(TableTag tag) { return static_cast<int>(tag); }
int zOf(TableZ z) { return static_cast<int>(z); }
// The see-through icon and its grey are the hall's reward icons; the table frees a sheet when it leaves only when it
// loaded it itself.
constexpr const char* kIconSheets[] = {"BCS_Layer.plist", "login_reward.plist"};
} // namespace

void XLCHGameLayer::initPropViews() {
    for (const char* sheet : kIconSheets)
        if (!eng::SpriteFrameCache::instance().isSheetLoaded(sheet)) loadAreaSheet(sheet);
    if (eng::RefPtr<XLCHGamePlayDJManage> bar = XLCHGamePlayDJManage::create()) {
        bar->setParentLayer(this);
        bar->setGameLogic(logic_.get());
        addChild(bar, zOf(TableZ::DJManage), tagOf(TableTag::DJManage));
    }
    if (eng::RefPtr<XLCHGamePlayDJTS> effect = XLCHGamePlayDJTS::create()) {
        effect->setParentLayer(this);
        addChild(effect, zOf(TableZ::DJTouShi), tagOf(TableTag::DJTouShi));
    }
}

XLCHGamePlayDJManage* XLCHGameLayer::getXLCHGamePlayDJManage() const {
    return getChildByTag<XLCHGamePlayDJManage>(tagOf(TableTag::DJManage));
}

XLCHGamePlayDJTS* XLCHGameLayer::getXLCHGamePlayDJTSEffect() const {
    return getChildByTag<XLCHGamePlayDJTS>(tagOf(TableTag::DJTouShi));
}

void XLCHGameLayer::propsShow(bool shown) {
    if (XLCHGamePlayDJManage* bar = getXLCHGamePlayDJManage()) bar->displayDJMenu(shown);
}

// The bar's hand ends (its uses forgotten, hidden) and every seat's effect goes.
void XLCHGameLayer::propsClear() {
    if (XLCHGamePlayDJManage* bar = getXLCHGamePlayDJManage()) bar->clear();
    if (XLCHGamePlayDJTS* effect = getXLCHGamePlayDJTSEffect()) effect->clear();
}

void XLCHGameLayer::propsSnapshot() {
    if (XLCHGamePlayDJManage* bar = getXLCHGamePlayDJManage()) bar->gameSecenPlayingData();
}

void XLCHGameLayer::propsAddConfig(const GameDJConfig& prop) {
    if (XLCHGamePlayDJManage* bar = getXLCHGamePlayDJManage()) bar->addDJInfo(prop);
}

void XLCHGameLayer::propsClearCounts() {
    if (XLCHGamePlayDJManage* bar = getXLCHGamePlayDJManage()) bar->clearDJNum();
}

void XLCHGameLayer::propsSetCount(int propId, int count) {
    if (XLCHGamePlayDJManage* bar = getXLCHGamePlayDJManage()) bar->setDJNum(propId, count);
}

bool XLCHGameLayer::propsCheck(int propId) {
    XLCHGamePlayDJManage* bar = getXLCHGamePlayDJManage();
    return bar && bar->checkDJMenu(propId);
}

void XLCHGameLayer::propsAddUsed(int propId) {
    if (XLCHGamePlayDJManage* bar = getXLCHGamePlayDJManage()) bar->addDJUsedTime(propId);
}

void XLCHGameLayer::propsCooldownStart() {
    if (XLCHGamePlayDJManage* bar = getXLCHGamePlayDJManage()) bar->tsMenuSpaceStart();
}

void XLCHGameLayer::propsSeeThroughEffect(int view, int seconds) {
    if (XLCHGamePlayDJTS* effect = getXLCHGamePlayDJTSEffect()) effect->playerTSStart(view, seconds);
}

void XLCHGameLayer::propsCostRise() {
    if (XLCHGamePlayDJManage* bar = getXLCHGamePlayDJManage()) bar->disUsedDJNumAction();
}

void XLCHGameLayer::hideSpeaker() { clearSpeaker(false); }

void XLCHGameLayer::initSpeaker() {
    if (child(TableTag::Speaker)) return;
    addTableChild(chat::XLCHSpeaker::create([this] { return logic_ && logic_->isSpeakerCanDisplay(); }),
                  TableTag::Speaker, TableZ::Speaker);
}

void XLCHGameLayer::clearSpeaker(bool all) {
    auto* ticker = child<chat::TableSpeaker>(TableTag::Speaker);
    if (!ticker) return;
    if (all)
        ticker->clear();
    else
        ticker->disappear2();
}

} // namespace hall::sichuan
