// The tournament's registration hall, the scene's first layer: the hall's ground, its way back, my gold and gems
// with their buy buttons and the grade panel with its sign-up button, under a loading cover until the logic's login
// (or, back from the table, my current grade) has come. It opens the tournament's connection on the first start
// and otherwise asks for my grade, signs me up when my gold covers the grade's entry gold, shows every dialog the
// logic raises while it is shown, and leaves for the lobby, another game, the login or out of the app through the
// shell's farewell, which tells the server I left.
#pragma once

#include <string>

#include "table/RoomLayer.h"
#include "utils/ui/SheetLease.h"

namespace hall::tournament {

class MatchScene;
class MatchGameLogic;
class MatchBMMyInfo;
class MatchBMRoomInfo;

class MatchBMLayer : public table::RoomLayer {
public:
    enum class Tag : int {
        RoomEffect = 0, // the decorations
        MyInfo = 1,
        RoomInfo = 2, // the grade panel
        Shop = 7,
        FirstRecharge = 8,
        MonthVip = 10,
        Loading = 14,
        LoadEntry = 15,
        Dialog = 16,
    };
    enum class Z : int {
        Backdrop = 0,
        RoomEffect = 1,
        RoomInfo = 2,
        BackMenu = 3,
        MyInfo = 4,
        MonthVip = 9,
        Shop = 11,
        FirstRecharge = 12,
        Loading = 15,
        LoadEntry = 16,
        Dialog = 17,
    };
    enum ShopPage : int { kGoldPage = 0, kGemPage = 1 };
    static constexpr const char* kBackdrop = "match_bm_bg.png";
    static constexpr const char* kSheet = "match_bm.plist";
    static constexpr const char* kBackSheet = "game_base.plist";  // the way back's picture
    static constexpr const char* kInfoSheet = "lobby_menu.plist"; // the gold and gem boxes
    static constexpr const char* kMusic = "match_bm.mp3";
    static constexpr const char* kBackButton = "game_bt_back.png";
    static constexpr float kBackLeft = 8, kBackTop = 12; // the way back's top-left corner from the screen's edges

    static eng::RefPtr<MatchBMLayer> create(MatchScene* scene);
    MatchBMLayer();
    ~MatchBMLayer() override;
    bool init() override;

    MatchScene* getParentScene() const { return scene_; }
    void setParentScene(MatchScene* scene) { scene_ = scene; }

    // The delayed start, once, from the loading cover: the sounds and the sheet, the way back, my panel and the
    // grade panel, then the connection (first start) or my grade (back from the table).
    void initStart() override;
    void entryLoading();
    // Go back into my running hand, or leave.
    void displayGamePlayingDialog();
    void entryMatchGamePlaying();
    void menuBack();
    // The grade panel's sign-up button: with my grade known, the table when my gold covers its entry gold.
    void signUp();

    void displayShopLayer(int page) override;
    void closeShopLayer() { closePopup(static_cast<int>(Tag::Shop)); }
    void shopBuyGoldCallBack();
    // The payment push: the offers that sold it close, and my gold and gems are read again.
    void paymentFinished() override;

    MatchBMMyInfo* getMyInfo() const;
    MatchBMRoomInfo* getRoomInfo() const;
    eng::Node* getRoomEffect() const { return getChildByTag(static_cast<int>(Tag::RoomEffect)); }
    MatchGameLogic* logic() const;
    void freeResourse();

protected:
    bool logicBound() const override { return logic() != nullptr; }
    void sendLeaveRequest() override;
    void closeGameConnection() override;
    mjtable::UserInOtherGame otherGameInfo() const override;
    std::string quitConfirmText() const override;
    // The hall is the tournament: a record of it leads to the lobby.
    bool entersOtherGame(int kind) const override;
    void releaseResources(const mjtable::UserInOtherGame*) override { freeResourse(); }
    // The scene stops telling hall from table first.
    void navigate(table::TableExit where, const mjtable::UserInOtherGame& other) override;

private:
    void addBackButton();

    MatchScene* scene_ = nullptr;
    SheetLease backSheet_, sheets_;
};

} // namespace hall::tournament
