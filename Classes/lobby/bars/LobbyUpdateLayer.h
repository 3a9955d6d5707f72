// The lobby's update button, shown on the main page when the login reported a newer version that is not required:
// it asks before downloading the new package through the phone's update helper, shows the download's progress in
// its place and, once the package is complete, installs it.
#pragma once

#include <eng/scene/Scene.h>

namespace hall {

class LobbyLayer;

class LobbyUpdateLayer : public eng::Layer {
public:
    enum Tag : int {
        kTagInstall = 100,
        kTagPercent = 101,
        kTagPercentSign = 102,
        kTagProgress = 103,
        kTagUpdate = 105,
        kTagProgressView = 106,
        kTagMenu = 107,
    };
    enum Z : int { kZButton = 101, kZProgressPart = 102, kZInstallOverView = 105 };
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kPollSeconds = 0.5f;

    static eng::RefPtr<LobbyUpdateLayer> create();
    ~LobbyUpdateLayer() override;
    bool init() override;

    LobbyLayer* getParentLayer() const { return parent_; }
    void setParentLayer(LobbyLayer* lobby) { parent_ = lobby; }

    void updateInAction();
    void updateOutAction();
    void detectUpdateMenu();
    void lobbymenuCB(eng::Ref* sender);
    void lobbyUpdateCB(eng::Ref* sender);
    // Starts the download of the new package (only for an optional update).
    void enterUpdateGame();
    void startUpdateView();
    void runUpdateMenuTimer(float dt);

    bool isPolling() const { return polling_; }
    // The update or install button (null when absent).
    eng::Node* buttonOf(int tag) const;
    // The percentage of a download, a whole number from 0 to 100.
    static int percentOf(long long done, long long total);

private:
    void addButton(int tag, const char* picture, int z);

    LobbyLayer* parent_ = nullptr;
    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
    eng::Vec2 buttonAt_;
    bool polling_ = false;
};

} // namespace hall
