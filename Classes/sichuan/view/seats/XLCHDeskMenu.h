// The Sichuan table's fixed buttons: back to the lobby at the top left, the shop's quick buy at the top right with
// the God-of-Wealth draw under it (hidden until the room takes part), the chat at the lower left above my seat, and
// the gold flow of the hand at the lower left on its socket, under the badge of the hand's running total.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>
#include <eng/ui/MenuItem.h>

#include <functional>

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHDeskMenu : public eng::Node {
public:
    enum Tag : int { kBack = 0, kShop = 0, kMenu = 3500, kWealth = 3501, kGameFlow = 3502, kChat = 3503 };
    enum Z : int { kZSocket = 0, kZMenu = 5 };
    static constexpr const char* kBackPicture = "xlch_game_back_btn.png";
    static constexpr const char* kShopPicture = "game_bt_hqjb_1.png";
    static constexpr const char* kWealthPicture = "game_bt_cs1.png";
    static constexpr const char* kChatPicture = "xlch_game_msg_btn.png";
    static constexpr const char* kFlowPicture = "xlch_game_gold_his.png";
    static constexpr const char* kSocketPicture = "xlch_game_dj_di.png";
    static constexpr float kShopHeight = 40, kWealthScale = 0.6f;
    static constexpr eng::Vec2 kChatAt{106, 120}, kFlowAt{32, 40};

    // What the buttons open.
    struct Actions {
        std::function<void()> back, shop, wealth, chat, gameFlow;
    };

    static eng::RefPtr<XLCHDeskMenu> create() { return eng::make<XLCHDeskMenu>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    virtual int getTestNum() const { return testNum_; }
    virtual void setTestNum(int number) { testNum_ = number; }
    void setActions(Actions actions) { actions_ = std::move(actions); }

    // The God-of-Wealth draw: enabled while on, shown while on and outside the restricted display mode.
    void changeCSBtnState(bool on);
    // The chat stays visible; it only stops answering (after I gave the hand up).
    void changeChatBtnState(bool on);
    eng::Sprite* getCSSprite() const;
    eng::MenuItem* getItem(Tag tag) const;

private:
    void initMenuCommon();
    // One item whose pressed and disabled looks are its picture at opacity 150; an empty name gives an item
    // without pictures.
    eng::RefPtr<eng::MenuItem> addMenuItemSprite(const char* name, eng::Vec2 anchor, eng::Vec2 at,
                                                 std::function<void()> Actions::*action, int tag);

    XLCHGameLayer* parent_ = nullptr;
    Actions actions_;
    int testNum_ = 0;
};

} // namespace hall::sichuan
