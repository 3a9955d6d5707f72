// The two-player props bar: its slots and pictures, what it asks of the table's logic, and its two panels.
#include "mahjong/view/props/MJGamePlayDJManage.h"

#include <eng/scene/Director.h>

#include <algorithm>
#include <cstdio>

#include "app/Texts.h"
#include "dialogs/shared/ComToastText.h"
#include "mahjong/logic/HandHost.h"
#include "mahjong/view/MJTileArt.h"
#include "utils/text/Printed.h"

namespace hall::mahjong {

namespace {

const table::PropButtonLook kLook{
    .plate = "game_dj_bg.png",
    .iconFormat = "game_dj_bt_%d.png",
    .iconBottom = 13,
    .badge = "game_dj_bg1.png",
    .empty = "game_dj_bg2.png",
    .badgeAt = {44, 3},
    .cover = "game_dj_bg3.png",
    .digits = "fonts/game_hx_num_1.png",
    .digitWidth = 10,
    .digitHeight = 10,
};

std::vector<eng::Rect> barRects(std::size_t buttons) {
    const eng::Size size = eng::Director::instance().getVisibleSize();
    std::vector<eng::Rect> rects;
    rects.reserve(buttons);
    // The step equals the side, so the buttons stand edge to edge: the third starts at 575 + 70 *
    // 2 = 715.
    for (std::size_t i = 0; i < buttons; ++i)
        rects.emplace_back(MJGamePlayDJManage::kFirstX + MJGamePlayDJManage::kStep * static_cast<float>(i),
                           size.height / 2 - MJGamePlayDJManage::kBelowMiddle, MJGamePlayDJManage::kSide,
                           MJGamePlayDJManage::kSide);
    return rects;
}

table::PanelTile playerTiles(const TilePictureSet* set) {
    // Captures the pointer and reads the set on each call, so the set must live as long as the
    // returned function is in use, and the pointer must not be null.
    return [set](std::uint8_t code) -> eng::RefPtr<eng::Node> { return tileNode(TileFamily::Player, code, *set); };
}

int wordAt(const std::array<std::uint8_t, 12>& bytes, std::size_t at) {
    // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. The bytes are widened to unsigned
    // before shifting, so a top byte of 0x80 or more is not shifted into an int's sign bit. With
    // 12 bytes in the array, the offset may be 8 at most.
    return static_cast<int>(static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                            static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                            static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

} // namespace

bool MJGamePlayDJQT::init(const TilePictureSet* set) { return WinningTilesPanel::init(playerTiles(set)); }
bool MJGamePlayDJSP::init(std::uint8_t tile, int count, const TilePictureSet* set) {
    return CountingPanel::init(playerTiles(set), tile, count);
}

MJGamePlayDJManage::MJGamePlayDJManage() : MJGamePlayDJManage(kTwoPlayerSlots) {}

MJGamePlayDJManage::MJGamePlayDJManage(const table::PropSlots& slots)
    : PropsBar(slots, barRects(slots.ids.size()), kLook) {}

void MJGamePlayDJManage::addDJInfo(const GameDJConfig& prop) { addDJConfig(prop); }

// The swap prop is on the bar's slots but the two-player bar never offers it.
bool MJGamePlayDJManage::isDJCurCanUse(int id) const {
    // Without a logic the x-ray still counts as usable, but sendUse then sends nothing.
    if (id == Prop::kXRay) return !logic_ || !logic_->isMeTingStatus();
    return id == Prop::kBlock;
}

std::int64_t MJGamePlayDJManage::myGems() const { return logic_ ? logic_->getMyGems() : 0; }

void MJGamePlayDJManage::sendUse(int id) {
    if (!logic_) return;
    // Using a prop by hand ends an active trust status, and that message goes out ahead of the use
    // request.
    if (logic_->getTrustStatus()) logic_->sendTrust(false);
    logic_->sendUseProp(id);
}

void MJGamePlayDJManage::showToast(const std::string& key) {
    ComToastText::getInstance()->display(textFor(key), kToastFontSize);
}

void MJGamePlayDJManage::showGemDialog(int id, int price) {
    // Two formatting steps: the id first picks the text, so 3 gives the key game_dj_3_use_no_gem,
    // and the price is then put into that text.
    if (parent_) parent_->displayGemNotEnoghDialog(printed(textFor(printed("game_dj_%d_use_no_gem", id)), price));
}

std::array<int, 3> MJGamePlayDJManage::snapshotUses(const MSG_GS_PLAY& record) {
    return {wordAt(record.propCounters, 0), wordAt(record.morePropCounters, 0), wordAt(record.morePropCounters, 4)};
}

void MJGamePlayDJManage::gameSecenPlayingData(const MSG_GS_PLAY& record) {
    const std::array<int, 3> uses = snapshotUses(record);
    // Bounded by the shorter of the two, so a bar with more than three slots keeps the later
    // counts as they are.
    const std::size_t slots = std::min(uses.size(), static_cast<std::size_t>(slotCount()));
    for (std::size_t slot = 0; slot < slots; ++slot) setDJUsedTime(static_cast<int>(slot), uses[slot]);
    displayDJMenu(true);
}

// --- the panels ---

void MJGamePlayDJManage::djSuanPaiResult(const MSG_S_DJ_SuanPai& record) {
    const int count = record.drawsToTile;
    // A panel already open is refreshed in place, so results do not stack up under one tag.
    if (auto* open = getChildByTag<MJGamePlayDJSP>(kCountingTag)) {
        open->refreashInfo(record.tile, count);
        return;
    }
    eng::RefPtr<MJGamePlayDJSP> panel = MJGamePlayDJSP::create(record.tile, count, tileSet());
    if (!panel) return;
    const eng::Size size = eng::Director::instance().getVisibleSize();
    panel->setPosition(size.width - kCountingRight, kCountingY);
    addChild(panel, kPanelZ, kCountingTag);
}

void MJGamePlayDJManage::clearSuanPaiResult() { removeChildByTag(kCountingTag); }

void MJGamePlayDJManage::displayOtherHuCard(const tagTingHuCard& winning, int seconds) {
    // Unlike the counting panel, this one is rebuilt for each result, so the old one has to go
    // first.
    clearOtherHuCard();
    eng::RefPtr<MJGamePlayDJQT> panel = MJGamePlayDJQT::create(tileSet());
    if (!panel) return;
    const eng::Size size = eng::Director::instance().getVisibleSize();
    panel->setBasePoint({size.width - kWinningRight, size.height - kWinningBelowTop});
    MJGamePlayDJQT* raw = panel.get();
    addChild(panel, kPanelZ, kWinningTag);
    // The record's own count is capped at the array's size, which keeps the span inside the tiles.
    const std::size_t count = std::min<std::size_t>(winning.count, winning.tiles.size());
    raw->setInfo(std::span(winning.tiles.data(), count), seconds);
}

void MJGamePlayDJManage::clearOtherHuCard() { removeChildByTag(kWinningTag); }

void MJGamePlayDJManage::clear() {
    PropsBar::clear();
    clearSuanPaiResult();
    clearOtherHuCard();
}

} // namespace hall::mahjong
