// The notice board: one system post of the lobby server with its text, a hint line and a button that jumps to the
// part of the lobby or the game the post names by its action code; a festival look when the post asks for one and
// the festival sheet is at hand.
#pragma once

#include "dialogs/base/comSubLayer.h"

#include <eng/ui/ScrollView.h>

namespace hall {

struct SystemPostPush;

class NoticeLayer : public comSubLayer, public eng::ScrollViewDelegate {
public:
    static constexpr eng::Size kFrameSize{496, 302};
    enum Tag : int { kTextPanel = 102, kScroll = 103, kJumpButton = 201 };
    // The board's tag on the lobby root and on its layer stack.
    static constexpr int kLobbyTag = 1500;
    inline static const char* const kFestivalSheet = "special_texture_res2.png";

    static eng::RefPtr<NoticeLayer> create(SystemPostPush* post);
    NoticeLayer();

    using comSubLayer::init;
    virtual bool init(SystemPostPush* post);
    void exitCallback(eng::Ref* sender) override;
    void scrollViewDidScroll(eng::ScrollView&) override {}
    virtual void scrollViewDidZoom(eng::ScrollView&) {}
    virtual SystemPostPush* getSysPostPush() const { return post_; }
    virtual void setSysPostPush(SystemPostPush* post) { post_ = post; }

    bool isFestival() const { return festival_; }
    void menuCallback(eng::Ref* sender);
    void enterByActionId();
    void dismiss();

private:
    void showPlainBody(eng::Node& frame);
    void showFestivalBody(eng::Node& frame);
    void addJumpButton(eng::Node& frame, float y, int z);

    SystemPostPush* post_ = nullptr; // not owned
    bool festival_ = false;
    bool hasFestivalSheet_ = false;
};

} // namespace hall
