// The mahjong tables' layer: loading, the children, the payment notice, the profile, screen effects and the clearing
// of a hand.
#include "table/mahjong/view/MahjongTableLayer.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

#include "app/Texts.h"
#include "chat/redpacket/RedPacketLayer.h"
#include "lobby/extras/ExtrasSheet.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "table/TableDialogHooks.h"
#include "table/shop/TableShopLayer.h"
#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mjtable {

namespace {
// The suffixes joined to the names of the sheets and packs: parts of names, not resources of their own.
const char* const kPictureSuffix = ".png";    // resource-check: skip
const char* const kFramesSuffix = ".plist";   // resource-check: skip
const char* const kAnimationsSuffix = ".xml"; // resource-check: skip
const char* const kShopSheet = "game_shop.plist";
const char* const kShopGemSheet = "lobby_menu.plist";
std::string withExtension(const std::string& name, const char* extension) { return name + extension; }
constexpr int kFirstWealthTier = 1, kLastWealthTier = 3;
constexpr const char* kRedPacketIconSheet = "BCS_Layer.plist";
} // namespace

// --- set-up ---

bool MahjongTableLayer::init() {
    if (!RoomLayer::init()) return false;
    Audio::getInstance()->stopMusic();
    // Comes before startEntry, whose overlay uses these sheets.
    loadEntrySheets();
    if (config_.background)
        if (eng::RefPtr<eng::Sprite> ground = eng::Sprite::create(config_.background)) {
            ground->setPosition(visible_.width / 2, visible_.height / 2);
            addChild(ground, 0);
        }
    startEntry();
    return true;
}

// resourcesLoaded_ tells whether this table still has sheets to free; it is false once
// releaseResources has freed them or left them to the next table.
MahjongTableLayer::~MahjongTableLayer() {
    cleanGamePopLayer();
    if (resourcesLoaded_) freeResourse();
}

// --- loading ---

// The pictures the entry overlay shows are there before it is.
void MahjongTableLayer::loadEntrySheets() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const std::string& sheet : config_.entrySheets)
        if (!frames.isSheetLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    // Set already here, so a table left before its main loading ends still frees its entry sheets.
    resourcesLoaded_ = true;
}

void MahjongTableLayer::loadResourse() {
    // The target covers a load under way, initFinish_ a finished one; a table with nothing to load
    // keeps target 0 and relies on initFinish_.
    if (initFinish_ || loads_.target() != 0) return; // the table is set up once
    if (config_.effects) Audio::getInstance()->loadEffectStart(*config_.effects);
    // The full number is set before the first request, so no early answer can be taken for the
    // last one.
    loads_.start(config_.sheets.size() + config_.packs.size());
    // With no sheets and no packs no callback will come, so the table is built at once.
    if (loads_.reached()) return resourcesArrived();
    eng::TextureCache& cache = eng::TextureCache::instance();
    auto done = [this](eng::Texture2D* texture) { plistImageAsyncCallback(texture); };
    // The pictures alone load in the background; the frame lists and animations are read in
    // resourcesArrived, once the pictures have answered.
    for (const std::string& sheet : config_.sheets) cache.getAsync(withExtension(sheet, kPictureSuffix), this, done);
    for (const std::string& pack : config_.packs) cache.getAsync(withExtension(pack, kPictureSuffix), this, done);
}

// A picture that could not be loaded still counts (the cache reports it and answers with null): the table is built
// once every request has answered.
void MahjongTableLayer::plistImageAsyncCallback(eng::Texture2D* /*texture*/) {
    if (loads_.complete()) resourcesArrived();
}

void MahjongTableLayer::resourcesArrived() {
    if (isExit_) return; // a table being left is not built any more
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const std::string& sheet : config_.sheets) {
        const std::string plist = withExtension(sheet, kFramesSuffix);
        if (!frames.isSheetLoaded(plist)) frames.addSpriteFramesWithFile(plist);
    }
    for (const std::string& pack : config_.packs)
        AnimatePacker::getInstance()->loadAnimations(withExtension(pack, kAnimationsSuffix).c_str());
    resourcesLoaded_ = true;
    buildTable();
    // Set after buildTable, so initFinish_ means that the children exist.
    initFinish_ = true;
}

// Sheets taken here are not listed by sheetFiles; freeResourse gives them back through
// areaSheets_.
void MahjongTableLayer::loadAreaSheet(const std::string& sheet) { areaSheets_.take(sheet); }

void MahjongTableLayer::loadShopSheets() {
    loadAreaSheet(kShopSheet);
    loadAreaSheet(kShopGemSheet);
    loadExtrasSheet();
}

std::vector<std::string> MahjongTableLayer::sheetFiles() const {
    std::vector<std::string> files = config_.entrySheets;
    // Until the last picture has answered, the main sheets' frames have not been added by this
    // table, so only the entry sheets are listed.
    if (loads_.reached() && loads_.target() != 0)
        for (const std::string& sheet : config_.sheets) files.push_back(withExtension(sheet, kFramesSuffix));
    std::sort(files.begin(), files.end());
    // A sheet may stand in both lists, with its extension in one and without it in the other:
    // entry "a.plist" with sheets "a" and "b" gives "a.plist" and "b.plist", each freed once.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

void MahjongTableLayer::freeResourse() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const std::string& sheet : sheetFiles()) frames.removeSpriteFramesFromFile(sheet);
    if (loads_.reached() && loads_.target() != 0) {
        // A pack named twice is freed once, as with the sheets.
        std::vector<std::string> packs = config_.packs;
        std::sort(packs.begin(), packs.end());
        packs.erase(std::unique(packs.begin(), packs.end()), packs.end());
        for (const std::string& pack : packs)
            AnimatePacker::getInstance()->freeAnimations(withExtension(pack, kAnimationsSuffix).c_str());
    }
    areaSheets_.release();
    // Keeps the destructor from freeing a second time after releaseResources.
    resourcesLoaded_ = false;
}

// --- the payment notice ---

void MahjongTableLayer::paymentFinished() {
    // An open shop goes first and leaves a held purchase waiting; with no logic bound neither
    // branch runs and the held purchase is kept too.
    if (auto* shop = getChildByTag<table::TableShopLayer>(config_.shopTag); shop && logicBound()) {
        buyAfterPayment(static_cast<int>(shop->getBuyType()), shop->getShopPropID());
    } else if (heldPurchase_ && logicBound()) {
        // Copied and cleared before the call, so one payment uses it once and a purchase held anew
        // during the call is not wiped.
        const HeldPurchase held = *heldPurchase_;
        heldPurchase_.reset();
        buyAfterPayment(held.buyType, held.offerId);
    }
    RoomLayer::paymentFinished();
}

void MahjongTableLayer::releaseResources(const UserInOtherGame* other) {
    if (other && other->kind == config_.ownGameKind)
        resourcesLoaded_ = false; // the next table of this game takes them over
    else if (resourcesLoaded_)
        freeResourse();
}

// --- the gold shortage ---

void MahjongTableLayer::displayGoldNotEnoughDialog(const std::string& /*text*/) { displayShopLayer(kShortOfGold); }

// Does nothing when the draw has been closed or no hook is set for its result.
void MahjongTableLayer::tellWealthDraw(bool won) {
    eng::Node* draw = getChildByTag(config_.wealthDrawTag);
    const auto& tell = table::tableDialogHooks().wealthDrawResult;
    if (draw && tell) tell(*draw, won);
}

void MahjongTableLayer::displayWealthDraw(const GetBCSListInfoRsp& list, const GetBCSInfoRsp& result,
                                          std::optional<int> level, bool forDraw) {
    // One draw at a time: a second request leaves the open one untouched.
    if (getChildByTag(config_.wealthDrawTag)) return;
    const auto& make = table::tableDialogHooks().wealthDraw;
    if (!make) return toast(textFor(kComingSoonText));
    // Level 2 gives tier 2; a missing level, 0 or 4 gives tier 1.
    const int tier = level && *level >= kFirstWealthTier && *level <= kLastWealthTier ? *level : kFirstWealthTier;
    // The callbacks hold the table weakly, so a tap that arrives after the table is gone does
    // nothing.
    eng::WeakRef<MahjongTableLayer> table(this);
    eng::RefPtr<eng::Node> draw = make(
        const_cast<GetBCSListInfoRsp&>(list), const_cast<GetBCSInfoRsp&>(result), tier, forDraw,
        [table] {
            if (MahjongTableLayer* layer = table.get()) layer->closeWealthDraw();
        },
        [table](int prize) {
            if (MahjongTableLayer* layer = table.get()) layer->sendWealthDraw(prize);
        });
    if (!draw) return;
    addChild(draw, config_.wealthDrawZ, config_.wealthDrawTag);
    // Adding the child and pushing its tag belong together; closeWealthDraw undoes both.
    pushGameLayer(config_.wealthDrawTag);
}

void MahjongTableLayer::closeWealthDraw() {
    cleanGameLayer(config_.wealthDrawTag);
    removeChildByTag(config_.wealthDrawTag);
}

// --- the red-packet overlay ---

chat::RedPacketLayer* MahjongTableLayer::getQHBLayer() const {
    // Tag 0 means the table has no red-packet overlay; a node of another type under the tag gives
    // null as well.
    return config_.redPacketTag != 0 ? dynamic_cast<chat::RedPacketLayer*>(getChildByTag(config_.redPacketTag))
                                     : nullptr;
}

void MahjongTableLayer::displayQHBLayer() {
    // Not opened twice, and not while the loading node is still on the table.
    if (config_.redPacketTag == 0 || getQHBLayer() || getChildByTag(config().loadingTag)) return;
    // The phone-credit icon of a win is the God-of-Wealth sheet's.
    loadAreaSheet(kRedPacketIconSheet);
    eng::WeakRef<MahjongTableLayer> table(this);
    auto overlay = chat::RedPacketLayer::create({
        .store = [table]() -> chat::RedPacketStore* {
            // The store is asked for at each call, not kept, so the overlay gets null once the
            // table is gone.
            MahjongTableLayer* layer = table.get();
            return layer ? layer->redPacketStore() : nullptr;
        },
        .grab =
            [table] {
                if (MahjongTableLayer* layer = table.get()) layer->sendRedPacketGrab();
            },
        .close =
            [table] {
                if (MahjongTableLayer* layer = table.get()) layer->closeQHBLayer();
            },
        .random = nullptr,
    });
    if (!overlay) return;
    addChild(overlay, config_.redPacketZ, config_.redPacketTag);
    pushGameLayer(config_.redPacketTag);
}

void MahjongTableLayer::closeQHBLayer() {
    if (config_.redPacketTag == 0) return;
    cleanGameLayer(config_.redPacketTag);
    removeChildByTag(config_.redPacketTag);
}

void MahjongTableLayer::startRedPacketRain() {
    displayQHBLayer();
    // displayQHBLayer may have opened nothing, so the overlay is looked up again; one already open
    // is used as it is.
    if (chat::RedPacketLayer* overlay = getQHBLayer()) overlay->beginQHBAction();
}

// Like the two methods below, this reaches the overlay only while it is open; otherwise the news
// is dropped.
void MahjongTableLayer::redrawRedPacketCounts() {
    if (chat::RedPacketLayer* overlay = getQHBLayer()) overlay->setReceivedPlayerNum();
}

void MahjongTableLayer::showRedPacketResult() {
    if (chat::RedPacketLayer* overlay = getQHBLayer()) overlay->resultQHBAction();
}

void MahjongTableLayer::showRedPacketAnswer() {
    if (chat::RedPacketLayer* overlay = getQHBLayer()) overlay->checkReceivedAction();
}

// --- screen effects ---

void MahjongTableLayer::runScreenEffect(eng::RefPtr<eng::FiniteTimeAction> effect) {
    if (isExit_) return;
    // Stops every action on the layer, then puts scale and position back: an effect cut off at
    // scale 1.3 and 8 units low would otherwise be the next one's starting point.
    stopAllActions();
    setScale(1);
    setPosition(0, 0);
    runAction(std::move(effect));
}

void MahjongTableLayer::screenScaleShake() {
    // Runs 1.2 seconds in all. The moves add up to 0 and the last step returns to scale 1, which
    // matters because nothing resets the layer after an effect ends.
    runScreenEffect(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.3f), eng::DelayTime::create(0.1f),
                                          eng::MoveBy::create(0.1f, {0, -8}), eng::MoveBy::create(0.1f, {0, 8}),
                                          eng::MoveBy::create(0.1f, {0, -6}), eng::MoveBy::create(0.1f, {0, 6}),
                                          eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.2f, 1)));
}

void MahjongTableLayer::screenShakeOne() {
    // The same drop is used down and up, so the layer ends where it began, after 0.12 seconds.
    const float drop = config_.shakeDrop;
    runScreenEffect(
        eng::Sequence::create(eng::MoveBy::create(0.06f, {0, -drop}), eng::MoveBy::create(0.06f, {0, drop})));
}

void MahjongTableLayer::screenScale() {
    runScreenEffect(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::DelayTime::create(0.1f),
                                          eng::ScaleTo::create(0.1f, 1)));
}

void MahjongTableLayer::screenShakeTwo() {
    // Starts after a pause of 0.06 seconds and sinks by 8, then by 6, coming back each time; 0.3
    // seconds in all.
    runScreenEffect(eng::Sequence::create(eng::DelayTime::create(0.06f), eng::MoveBy::create(0.06f, {0, -8}),
                                          eng::MoveBy::create(0.06f, {0, 8}), eng::MoveBy::create(0.06f, {0, -6}),
                                          eng::MoveBy::create(0.06f, {0, 6})));
}

// --- clearing ---

void MahjongTableLayer::clearGamePlayData() {
    // The clears run in the order of the list; an empty function among them would throw when
    // called.
    for (const std::function<void()>& clear : handClears_) clear();
}

void MahjongTableLayer::clearGameDesk() {
    // The hand's clears run before the desk's, so a desk clear can count on the hand's data being
    // cleared already.
    clearGamePlayData();
    for (const std::function<void()>& clear : deskClears_) clear();
}

} // namespace hall::mjtable
