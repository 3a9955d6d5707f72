// The Sichuan table's fixed buttons: back to the lobby at the top left, the shop's quick buy at the top right, and
// the gold flow of the hand at the lower left on its socket, under the badge of the hand's running total.
#pragma once

#include <eng/scene/Node.h>

#include <functional>

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHDeskMenu : public eng::Node {
public:
    enum Tag : int { kBack = 0, kShop = 0, kMenu = 3500, kGameFlow = 3502 };
    enum Z : int { kZSocket = 0, kZMenu = 5 };
    static constexpr const char* kBackPicture = "xlch_game_back_btn.png";
    static constexpr const char* kShopPicture = "game_bt_hqjb_1.png";
    static constexpr const char* kFlowPicture = "xlch_game_gold_his.png";
    static constexpr const char* kSocketPicture = "xlch_game_dj_di.png";
    static constexpr float kShopHeight = 40;

    // What the buttons open.
    struct Actions {
        std::function<void()> back, shop, gameFlow;
    };

    static eng::RefPtr<XLCHDeskMenu> create() { return eng::make<XLCHDeskMenu>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    void setActions(Actions actions) { actions_ = std::move(actions); }

private:
    void initMenuCommon();

    XLCHGameLayer* parent_ = nullptr;
    Actions actions_;
};

} // namespace hall::sichuan
