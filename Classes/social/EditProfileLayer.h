// The own profile's editor: gender, nickname and signature, and the head-photo upload. It edits the player data's
// own-profile record and saves with one request; what it applied before the answer goes back when the server
// refuses. The profile card that opened it may close first: the editor then stops calling it.
#pragma once

#include "dialogs/base/comSubLayer.h"
#include "net/hub/Protocol.h"

#include <eng/ui/EditBox.h>

namespace hall::social {

class ProfileCard;

class EditProfileLayer : public comSubLayer, public eng::EditBoxDelegate {
public:
    enum class Tag : int { Save = 102, Male = 109, Female = 110, Nickname = 122, SignField = 103, Sign = 104 };
    static constexpr int kNicknameChars = 10;
    static constexpr int kSignChars = 42;

    static eng::RefPtr<EditProfileLayer> create(ProfileCard* profile);
    EditProfileLayer() : comSubLayer(ViewType::Framed, eng::Size(694, 386)) {}
    ~EditProfileLayer() override;
    bool init(ProfileCard* profile);
    void exitCallback(eng::Ref* sender) override;
    void onTouchEnded(eng::Touch& touch) override;
    void editingEnded(eng::EditBox* box) override;

    // False when the nickname is refused before sending (empty or too long).
    bool sendModifyMsg();
    void changeUserGender(int gender);
    void editMsgNotice(CCProtocol* envelope);
    void userHeadDisp(int gender);
    void dismiss();
    eng::EditBox* nicknameBox() const { return nickname_.get(); }
    eng::EditBox* signBox() const { return sign_.get(); }

private:
    struct Accepted {
        std::string nickname, sign;
        int gender = 0;
    };
    void restore(const Accepted& values);
    ProfileCard* profile() const;

    eng::WeakRef<ProfileCard> profile_;
    eng::RefPtr<eng::EditBox> nickname_;
    eng::RefPtr<eng::EditBox> sign_;
    bool modifyFlag_ = false;
    Accepted accepted_; // the values the server last took
};

} // namespace hall::social
