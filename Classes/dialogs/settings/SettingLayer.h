// The lobby's settings panel: music and sound-effect switches, the tile click mode (a radio pair), the account shown
// by name and the account buttons (switch account, change password, bind the visitor account or log in through the
// partner platform, by how the edition and the player log in). Every change but the volumes is written through at
// once; the volumes are stored when the panel goes, however it goes.
#pragma once

#include "dialogs/base/comSubLayer.h"

#include <eng/ui/CheckBox.h>
#include <eng/ui/ScrollView.h>

namespace hall {

class SettingLayer : public comSubLayer, public eng::ScrollViewDelegate {
public:
    static constexpr eng::Size kFrameSize{696, 386};
    enum class Tag : int {
        Music = 400,
        Effects = 401,
        TapOnce = 404,  // the click-mode box for "double tap" (mode false)
        TapTwice = 405, // the click-mode box for "single tap" (mode true)
        SingleTapLabel = 406,
        DoubleTapLabel = 407,
        SwitchAccount = 203,
        PartnerLogin = 204,
        BindVisitor = 205,
        ChangePassword = 206,
    };
    static constexpr float kOnVolume = 0.5f;
    static constexpr int kToastFontSize = 22;
    inline static const char* const kAccountsClosedText = "setting_account_closed";

    SettingLayer() : comSubLayer(ViewType::Framed, kFrameSize) {}
    static eng::RefPtr<SettingLayer> create() { return eng::make<SettingLayer>(); }

    bool init() override;
    void onExit() override;
    void exitCallback(eng::Ref* sender) override;
    void scrollViewDidScroll(eng::ScrollView&) override {}
    void scrollViewDidZoom(eng::ScrollView&) {}

    void menuCallback(eng::Ref* sender);
    void selectedEvent(eng::Ref* sender, eng::CheckBox::Event event);
    // Stores the volumes and asks the lobby to close the panel.
    void dismiss();
    // Shows the click-mode labels for the stored mode.
    void changeCardMode();

private:
    void initSettingLayer();
    void showSettingInfoUI();
    void addGrounds(eng::Node& content);
    void addSwitches(eng::Node& content);
    void addClickModes(eng::Node& content);
    void addAccount(eng::Node& content);
    void addAccountButtons(eng::Node& content);
    eng::CheckBox* box(Tag tag) const;
    void storeVolumes();
    bool accountsAllowed() const;
};

} // namespace hall
