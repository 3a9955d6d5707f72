// The lobby's top-left strip: the player's head picture in a circular clip inside a frame that tells the card kind
// or the gold level, the VIP badge, the nickname, the gold and the gems with their add buttons, and the back button
// that closes a room-level page. Its look changes when the lobby switches between the room grid and a level page.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/MenuItem.h>

#include <cstdint>
#include <string>

namespace hall {

class CCProtocol;
class LobbyLayer;

class LobbyInfoLayer : public eng::Node {
public:
    enum Tag : int {
        kTagGoldPlate = 10,
        kTagGemPlate = 11,
        kTagNamePlate = 12,
        kTagHead = 13,
        kTagHeadPicture = 14,
        kTagFrame = 15,
        kTagVipBadge = 16,
        kTagHeadButton = 17,
        kTagGoldAdd = 18,
        kTagGemAdd = 19,
        kTagNickname = 22,
        kTagGoldText = 23,
        kTagGemText = 25,
        kTagGoldIcon = 27,
        kTagGemIcon = 28,
        kTagBack = 29,
        kTagMenu = 30,
        kTagVipCover = 31,
    };
    static constexpr float kHeadSize = 61;
    static constexpr float kFrameScale = 1.1f;
    static constexpr int kNicknameChars = 6;

    static eng::RefPtr<LobbyInfoLayer> create();
    LobbyInfoLayer();
    ~LobbyInfoLayer() override;
    bool init() override;

    LobbyLayer* getParentLayer() const { return parent_; }
    void setParentLayer(LobbyLayer* lobby) { parent_ = lobby; }

    // The page transitions: the lobby is built, back to the room grid, a level page opens.
    void firstInfoIn();
    void backMainInfo();
    void enterSubInfo();

    void initUserInfo();
    void setVipCardBg();
    // (Re)builds the head; `node` is a head-picture download (another player's is ignored) or null.
    void downUserHeadRsp(CCProtocol* node);
    void requsetUserImg();
    // Closes the open level page when the back button shows, and says whether it did.
    bool isCanBackMenu();
    void subRoomBack();
    void lobbymenuCB(eng::Ref* sender);
    void setHeadMenuVisible(bool show);
    bool getHeadMenuVisible() const;

    // The pictures chosen for the player's data.
    static std::string framePicture();
    static std::string vipBadgePicture(int vip); // empty: no badge
    static std::string vipCoverPicture(int vip); // the restricted mode's overlay
    static std::string defaultFace(int gender, int faceId);

private:
    void buildHead(const eng::Vec2& at);
    void initInfoMenu();
    void addMenuItem();
    void subRoomBackMenu();
    void switchLook(bool toLevelPage);
    eng::Node* menuNode(int tag) const;
    eng::Node* headPictureNode() const;
    eng::Node* ensurePlate(int tag, const eng::Vec2& at);
    void placeAmount(eng::Node& plate, int textTag, int iconTag, const char* icon, const std::string& text);

    LobbyLayer* parent_ = nullptr;
    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
    int imageCallback_ = -1;
    // Whether the round picture is meant to be seen: set once the bar has come in on the room grid, cleared on a
    // level page. A head rebuilt by a download takes this look at once instead of copying a fade half run.
    bool headLit_ = false;
};

} // namespace hall
