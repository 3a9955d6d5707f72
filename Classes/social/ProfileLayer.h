// A player's profile card: head and frame, gender, nickname, signature, gold, gems, win rate, largest fan, cleared
// players, two prop counts, city and user id; for the own player the account (and, in the lobby, editing and the
// head upload), for anybody else an add or remove button. The game tables show the compact card
// (SmallProfileLayer), the lobby the full one (ProfileLayer): one card drawn from one layout table each.
#pragma once

#include "dialogs/base/comSubLayer.h"
#include "net/hub/Protocol.h"
#include "net/records/lobby/UserInfo.h"

#include <functional>

namespace hall::social {

// Where a card puts its parts.
struct ProfileLayout {
    eng::Size frame;
    eng::Size panel;
    float columnRight;
    eng::Vec2 plates[3];
    eng::Vec2 rules[2];
    eng::Vec2 gender;
    float textX;
    eng::Vec2 signIcon;
    eng::Vec2 head;
    float headScale;
    eng::Vec2 valueIcons[6]; // gold, gems, phone credit, win rate, largest fan, cleared players
    float fieldX[2];         // left and right column
    eng::Vec2 props;
    eng::Vec2 propIcons[2];
    eng::Vec2 city, uid, account, friendButton;
    bool full; // the lobby's card: edit button, upload area and hint
};

class ProfileCard : public comSubLayer {
public:
    enum class Tag : int {
        HeadFrame = 100,
        Head = 101,
        Upload = 102,
        Photo = 103,
        Hint = 104,
        HintText = 105,
        Edit = 106,
        Nickname = 107,
        Gender = 108,
        SignIcon = 109,
        Sign = 110,
        Gold = 123,
        Gems = 126,
        Account = 142,
        AddFriend = 143,
        RemoveFriend = 144,
        ErrorBox = 149,
    };

    ProfileCard(const ProfileLayout& layout) : comSubLayer(ViewType::Framed, layout.frame), layout_(layout) {}
    ~ProfileCard() override;
    using comSubLayer::init;
    bool init(int userId, int enterType);
    bool onTouchBegan(eng::Touch& touch) override;
    void exitCallback(eng::Ref* sender) override;

    eng::Node* getUpLayer() const { return upLayer_; }
    void setUpLayer(eng::Node* node) { upLayer_ = node; }
    int getisStranger() const { return stranger_; }
    void setisStranger(int value) { stranger_ = value; }
    bool getisMe() const { return isMe_; }
    int getenterType() const { return enterType_; }
    long long getGoldNum() const { return goldNum_; }
    void setGoldNum(long long gold) { goldNum_ = gold; }
    long long getChangeGoldNum() const { return changeGold_; }
    void setChangeGoldNum(long long gold) { changeGold_ = gold; }
    GetUserInfoRsp& getUserInfoRsp() { return record_; }
    int requestedId() const { return userId_; }
    bool drawn() const { return built_; }
    // Called instead of removing the card when it goes (the table's close).
    void setCloseCallback(std::function<void()> close) { close_ = std::move(close); }

    void profileMsgNotice(CCProtocol* envelope);
    void displayUserHead(int gender);
    void refreshProfile();
    void dismiss();
    // The gold the card shows: the given gold, else the record's plus the change.
    long long shownGold() const;

private:
    void renewProfile();
    void buildFrame();
    void addValueRows();
    void addFriendButton();
    void menuCallback(int tag);

    ProfileLayout layout_;
    GetUserInfoRsp record_;
    int userId_ = 0;
    int enterType_ = 0;
    int stranger_ = -1;
    bool isMe_ = false;
    bool built_ = false;
    long long goldNum_ = -1;
    long long changeGold_ = 0;
    eng::Node* upLayer_ = nullptr;
    std::function<void()> close_;
};

class SmallProfileLayer : public ProfileCard {
public:
    static const ProfileLayout kLayout;
    SmallProfileLayer() : ProfileCard(kLayout) {}
    static eng::RefPtr<SmallProfileLayer> create(int userId);
};

class ProfileLayer : public ProfileCard {
public:
    static const ProfileLayout kLayout;
    ProfileLayer() : ProfileCard(kLayout) {}
    static eng::RefPtr<ProfileLayer> create(int userId, int enterType);
};

} // namespace hall::social
