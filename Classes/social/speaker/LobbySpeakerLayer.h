// The strip at the top of the lobby that shows the loudspeaker lines one after another, each fading in and out,
// with an entry to send one. The lobby shows it in its main room and hides it in a sub-room; no screen of the hall
// creates it yet.
#pragma once

#include "net/hub/Protocol.h"
#include "net/store/MessageRecords.h"

#include <eng/scene/Scene.h>
#include <eng/ui/EditBox.h>

#include <deque>

namespace hall {
class LobbyLayer;
}

namespace hall::social {

class LobbySpeakerLayer : public eng::Layer, public eng::EditBoxDelegate {
public:
    enum class Tag : int { Icon = 11, Strip = 12, Text = 13, Entry = 10 };
    static constexpr float kTimerSeconds = 2;
    static constexpr float kTouchWidth = 400;
    static constexpr float kFadeIn = 0.1f;
    static constexpr float kStay = 1.8f;
    static constexpr float kFadeOut = 1;
    static constexpr std::size_t kShownChars = 32;
    static constexpr const char* kAnimationFile = "action/social/social_fx.xml";
    static constexpr const char* kHornAnimation = "lob_spk_action";

    static eng::RefPtr<LobbySpeakerLayer> create() { return eng::make<LobbySpeakerLayer>(); }
    ~LobbySpeakerLayer() override;
    bool init() override;
    bool onTouchBegan(eng::Touch& touch) override;
    void returnPressed(eng::EditBox* box) override;

    bool getSpeakerEditing() const { return editing_; }
    void setSpeakerEditing(bool editing) { editing_ = editing; }
    LobbyLayer* getUpParent() const { return upParent_; }
    void setUpParent(LobbyLayer* lobby) { upParent_ = lobby; }

    void speakerInAction(float delay);
    void speakerOutAction(float delay);
    void speakerNotice(CCProtocol* envelope);
    void speakerTimer(float dt);
    void initEditBox();
    void sendSpeakerRsp(CCProtocol* envelope);
    std::size_t waiting() const { return queue_.size(); }

    // The colours of a line's name and text by its class.
    static std::pair<eng::Color3B, eng::Color3B> colorsOf(int msgClass);

private:
    void initSpeakerBg();
    void labelAction(const std::string& name, const std::string& text, int msgClass);
    eng::Node* strip() const { return getChildByTag(static_cast<int>(Tag::Strip)); }

    LobbyLayer* upParent_ = nullptr; // the lobby, which owns this strip
    bool editing_ = false;
    std::deque<SpeakerMsg> queue_;
    eng::RefPtr<eng::EditBox> entry_;
};

} // namespace hall::social
