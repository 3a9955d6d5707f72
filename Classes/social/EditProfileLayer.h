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
    enum class Tag : int {
        Save = 102,
        SignField = 103,
        Sign = 104, // the signature's label inside its field
        Male = 109,
        Female = 110,
        Nickname = 122,
        SignEditor = 123, // the signature's editor, there only while the signature is edited
    };
    static constexpr int kNicknameChars = 10;
    static constexpr int kSignChars = 42;

    static eng::RefPtr<EditProfileLayer> create(ProfileCard* profile);
    EditProfileLayer() : comSubLayer(ViewType::Framed, eng::Size(694, 386)) {}
    ~EditProfileLayer() override;
    using comSubLayer::init;
    bool init(ProfileCard* profile);
    void exitCallback(eng::Ref* sender) override;
    void onTouchEnded(eng::Touch& touch) override;
    void editingEnded(eng::EditBox* box) override;

    // False when the nickname is refused before sending (empty, too long, or nothing left of it after the word
    // filter).
    bool sendModifyMsg();
    // Opens the signature's editor over its field with the shown signature, the keyboard up at once.
    void signEditBox();
    void changeUserGender(int gender);
    void editMsgNotice(CCProtocol* envelope);
    void userHeadDisp(int gender);
    void dismiss();
    eng::EditBox* nicknameBox() const { return nickname_.get(); }
    // The signature's editor while it is open, else null.
    eng::EditBox* signBox() const;
    std::string shownSign() const;

    // The values the server last took.
    struct Accepted {
        std::string nickname, sign;
        int gender = 0;
    };

private:
    void restore(const Accepted& values);
    void buildSignField(const std::string& sign);
    void setShownSign(const std::string& sign);
    ProfileCard* profile() const;

    eng::WeakRef<ProfileCard> profile_;
    eng::RefPtr<eng::EditBox> nickname_;
    bool modifyFlag_ = false;
    bool saving_ = false; // a save is out and its answer not in
    Accepted accepted_;
};

} // namespace hall::social
