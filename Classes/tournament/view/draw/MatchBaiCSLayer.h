// The tournament's God-of-Wealth prize draw over its table: the God of Wealth flies in from the won grade's token,
// then the wheel with the five prizes the tournament server offered, one draw by the game link's request, and the
// shared animation to the prize. Everything but the opening show, the prize kinds, the tags and the request is the
// shared draw's (WealthDrawLayer).
#pragma once

#include "rewards/wealth/WealthDrawLayer.h"
#include "tournament/logic/MatchGameLogic.h"

#include <cstdint>
#include <vector>

namespace hall::tournament {

class MatchGameLayer;

class MatchBaiCSLayer : public rewards::WealthDrawLayer {
public:
    // The content shows once the opening show has played.
    static constexpr float kOpening = 0.5f;

    MatchBaiCSLayer();
    // The prizes are the logic's list as it stands now.
    static eng::RefPtr<MatchBaiCSLayer> create(MatchGameLayer* table);
    bool init() override;

    MatchGameLayer* getGameLayer() const { return gameLayer_; }
    void setGameLayer(MatchGameLayer* table) { gameLayer_ = table; }

    // The answer to the draw: a result (6533) with the prize's kind and amount, or a refusal (6532). An answer
    // while no draw is under way changes nothing.
    void baiCSResult(bool ok, std::int32_t type, std::int32_t value);
    // The ready dialog: prizes laid out, the draw button glowing, the God of Wealth's invitation.
    void initContentIndex();
    void reqBCSResult();

    const std::vector<MatchBCSItem>& items() const { return items_; }
    std::int32_t resultType() const { return resultType_; }
    std::int32_t resultValue() const { return resultValue_; }

protected:
    void open() override;
    void addHub(eng::Node& prizes) override;
    int wonId() const override { return wonSlot_; }
    void sendDraw() override { reqBCSResult(); }
    void onTouchOutside() override {}

private:
    void build();
    // The prizes as the wheel shows them, the slot number as each one's id.
    void showItems();

    MatchGameLayer* gameLayer_ = nullptr;
    std::vector<MatchBCSItem> items_;
    std::int32_t resultType_ = 0;
    std::int32_t resultValue_ = 0;
    int wonSlot_ = -1;
};

struct MatchScreenHooks;
// Fills the table's hooks that make the draw and tell it its answer.
void hookPrizeDraw(MatchScreenHooks& hooks);

// Opens the prize draw on the table when the logic holds prizes to draw from; false (nothing opened) when it holds
// none or the draw is already open.
bool openPrizeDraw(MatchGameLayer& table);

} // namespace hall::tournament
