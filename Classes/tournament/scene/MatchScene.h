// The tournament's scene: it shows either the registration hall or the tournament table, never both, owns the
// tournament logic for its whole life (bound to itself, with the heartbeat the logic keeps), opens the tournament's
// game connection once, and passes every dialog, cover and toast the logic raises to whichever of its two layers is
// shown. The navigator keeps it as the live tournament scene: a second entry shows the hall again on it. The pictures
// that only it loaded go with it.
#pragma once

#include <eng/scene/Scene.h>

#include <functional>
#include <memory>
#include <string>

#include "table/TablePictures.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/logic/MatchTableView.h"

namespace hall::table {
class RoomLayer;
}

namespace hall::tournament {

class MatchBMLayer;

class MatchScene : public eng::Scene, public MatchSceneView {
public:
    // The scene's two layers, by tag.
    enum Tag : int { kHall = 6, kTable = 8 };
    static constexpr const char* kSheet = "match_com.plist";
    static constexpr const char* kFlagAnimations = "action/match_bm/match_bm_flag.xml";

    // How the scene makes its logic; tests give one on a fake connection.
    using LogicMaker = std::function<std::unique_ptr<MatchGameLogic>(MatchSceneView& scene)>;
    // How the scene makes its table, which the table's own source registers. A table is a room layer whose views,
    // once built, are the logic's table view.
    using TableMaker = std::function<eng::RefPtr<table::RoomLayer>(MatchScene& scene)>;
    static TableMaker& tableMaker();

    static eng::RefPtr<MatchScene> create(LogicMaker logic = {});
    explicit MatchScene(LogicMaker logic) : makeLogic_(std::move(logic)) {}
    ~MatchScene() override;
    // Registers with the navigator, loads the scene's sheet and the flags' animations, and shows the hall.
    bool init() override;

    MatchSceneMode getSceneMode() const override { return mode_; }
    void setSceneMode(MatchSceneMode mode) { mode_ = mode; }
    bool getInitFinish() const { return initFinish_; }
    void setInitFinish(bool finished) { initFinish_ = finished; }

    // A new hall in place of the hall or the table shown.
    void enterMatchBM();
    // A new table in place of the hall or the table shown.
    void enterMatchGame();
    // Once for the scene's life: makes the logic, binds it and asks for the connection.
    void initLogic();
    void freeConnect();

    MatchBMLayer* getBMLayer() const;
    table::RoomLayer* getGameLayer() const;
    MatchGameLogic* getGameLogic() const { return logic_.get(); }
    MatchGameHeart* getGameHeart() const { return logic_ ? logic_->getGameHeart() : nullptr; }

    // --- passed to the layer shown ---
    MatchTableView* builtTable() override;
    void displayLoading() override;
    void loadingDismiss() override;
    void dialogDismiss() override;
    void displayDialog(const std::string& text) override;
    void displayDialog(const std::string& text, std::function<void()> action, bool keyCanClose);
    void displayDialog(const std::string& text, std::function<void()> left, std::function<void()> right,
                       bool keyCanClose);
    void displayGoldNotEnoughDialog(const std::string& text) override;
    void displayGemNotEnoghDialog(const std::string& text) override;
    void displayInOtherGameDialog(const std::string& text) override;
    void displayGameBackDialog(const std::string& text) override;
    void displayReEntryLobbyDialog(const std::string& text) override;
    void displayExitAllDialog(const std::string& text) override;
    void displayBackToLobbyConfirm();
    void BackToLobbyDialog(const std::string& text) { displayGameBackDialog(text); }
    void toast(const std::string& text, int fontSize) override;
    void displayGoldFall(std::int32_t gold) override;
    void hallDisplayGamePlayingDialog() override;
    void hallDisplayRoomNum() override;

    // The navigator's live tournament scene, if there is one.
    static MatchScene* liveScene();

private:
    // The layer shown: the hall in hall mode, the table in table mode, none while switching.
    table::RoomLayer* shown() const;
    void removeLayers();

    table::TablePictures pictures_;
    LogicMaker makeLogic_;
    std::unique_ptr<MatchGameLogic> logic_;
    MatchSceneMode mode_ = MatchSceneMode::Switching;
    bool initFinish_ = false;
};

} // namespace hall::tournament
