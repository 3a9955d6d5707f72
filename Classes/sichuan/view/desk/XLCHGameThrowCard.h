// The discards of all four seats in the middle of the Sichuan table: the mahjong tables' discard area with four
// views of three rows of six places each in the table's perspective (further discards lie on the first eighteen,
// lifted), the flight of each discard from its hand, the arrow over the latest one, the removal of a claimed one and
// the same-tile marks. Its lists follow the hand model's discard lists and are reloaded whenever the two may differ.
#pragma once

#include "sichuan/logic/XLCHGameLogicData.h"
#include "sichuan/view/card/XLCHCardOnDesk.h"
#include "table/mahjong/view/DiscardArea.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

class XLCHGameThrowCard : public mjtable::DiscardArea {
public:
    enum class Tag : int {
        Arrow = 8,
        FirstFlying = 10,
        FirstView0 = 20,
        FirstView1 = 80,
        FirstView2 = 140,
        FirstView3 = 200
    };
    static constexpr int kArrowZ = 100;
    static constexpr int kRows = 3, kColumns = 6, kPlaces = kRows * kColumns;
    static_assert(kMaxDiscards <= mjtable::kMaxDeskEntries);

    static eng::RefPtr<XLCHGameThrowCard> create() { return eng::make<XLCHGameThrowCard>(); }
    bool init() override;
    // The four views' places for a visible height, and the area's look.
    static mjtable::DiscardPlaces placesFor(float visibleHeight);
    static mjtable::DiscardLook look();

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }
    void setGameLogic(const XLCHGameLogic* logic) { logic_ = logic; }

    void throwMyCardToDesk(std::uint8_t tile, eng::Vec2 from) { throwToDesk(0, tile, from); }
    void throwPlayerCardToDesk(std::uint8_t tile, eng::Vec2 from) { throwToDesk(1, tile, from); }
    void throwPlayer2CardToDesk(std::uint8_t tile, eng::Vec2 from) { throwToDesk(2, tile, from); }
    void throwPlayer3CardToDesk(std::uint8_t tile, eng::Vec2 from) { throwToDesk(3, tile, from); }
    void throwMyCardEnd() { throwEnd(0); }
    void throwPlayerCardEnd() { throwEnd(1); }
    void throwPlayer2CardEnd() { throwEnd(2); }
    void throwPlayer3CardEnd() { throwEnd(3); }

    // Where a win on the view's latest discard aims: its place (place 0 when it has none) plus the view's offset.
    eng::Vec2 getLastCardMiddlePoint(int view) const;
    // A peng or direct kong took the view's latest discard; any other operation leaves the discards alone.
    void deleteOperateCard(int view, std::uint32_t operation);
    // A win took the view's latest discard.
    void deleteDPCard(int view) { removeClaimed(view); }
    // After a reconnection: every chair's discards drawn at once, their counts clamped to the lists.
    void gameSecenPlayingData(const XLCH_MSG_GS_PLAY& record);

protected:
    eng::RefPtr<mjtable::DeskTile> makeDeskTile(int view, const mjtable::DeskPlace& place, std::uint8_t tile) override;
    eng::RefPtr<eng::Sprite> makeFlyingTile(int view, const mjtable::DeskPlace& place, std::uint8_t tile) override;
    void playTileVoice(int view, std::uint8_t tile) override;
    bool modelEntries(int view, int& count,
                      std::array<mjtable::DiscardEntry, mjtable::kMaxDeskEntries>& entries) const override;

private:
    XLCHGameLayer* parent_ = nullptr;
    const XLCHGameLogic* logic_ = nullptr;
};

} // namespace hall::sichuan
