// The two popups of a game invitation: the invited player's, with accept and refuse and a 15 s limit, and the
// inviter's small wait with its countdown until the server tells the outcome.
#pragma once

#include "net/records/social/Invitations.h"

#include <eng/scene/Scene.h>
#include <eng/text/Label.h>

namespace hall {
class LobbyLayer;
}

namespace hall::social {

class InviteMeTip : public eng::Layer {
public:
    static constexpr float kTimeout = 15;
    static constexpr int kNameChars = 8;
    static constexpr float kWrapWidth = 380;

    static eng::RefPtr<InviteMeTip> create(const InvitationPush& push, LobbyLayer* lobby);
    using eng::Layer::init;
    bool init(const InvitationPush& push, LobbyLayer* lobby);
    bool onTouchBegan(eng::Touch&) override { return true; }

    const std::string& getNickName() const { return nickname_; }
    int getFriendId() const { return friendId_; }
    void acceptInvite();
    void refuseInvite();
    void timeOut(float dt);
    void close();

private:
    void initContent();
    LobbyLayer* lobby() const;
    eng::WeakRef<LobbyLayer> lobby_;
    std::string nickname_;
    int friendId_ = 0;
};

class InvitePlayerTip : public eng::Node {
public:
    static eng::RefPtr<InvitePlayerTip> create(const std::string& name, int seconds);
    using eng::Node::init;
    bool init(const std::string& name, int seconds);
    const std::string& getPlayerName() const { return name_; }
    int secondsLeft() const { return seconds_; }
    void waitTimer(float dt);
    void clear();

private:
    std::string name_;
    int seconds_ = 0;
    eng::RefPtr<eng::Label> count_;
};

} // namespace hall::social
