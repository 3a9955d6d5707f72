// The payment result as the player sees it in the lobby: the shared message box with the formatted text and one
// confirm button, which closes it (and offers the VIP purchase when the lobby can). With HALL_TEST_SHOTS naming a
// folder the frame is kept there to look at.
#include "hall/dialogs/DialogFixture.h"

#include <eng/sprite/Sprite.h>

#include "app/data/UserData.h"
#include "dialogs/shared/ComDialog.h"
#include "net/hub/ComMsgReceiver.h"
#include "net/hub/MsgControl.h"

namespace hall {
namespace {

class PaymentDialogShot : public testing::DialogTest {};

TEST_F(PaymentDialogShot, ThePaymentTextInTheSharedBoxClosesWithItsButton) {
    auto ground = eng::Sprite::create("bg/lobby.jpg");
    ASSERT_NE(ground, nullptr);
    ground->setAnchorPoint({0, 0});
    scene_->addChild(ground, -1);

    eng::Scheduler scheduler;
    MsgControl hub{scheduler};
    std::vector<std::string> sent;
    hub.setRequestContext(RequestContext{.send = [&](std::string text) { sent.push_back(std::move(text)); }});
    ReceiverServices services = ReceiverServices::hall(hub);
    int offers = 0;
    services.tableShowing = [] { return false; };
    services.lobbyShowing = [] { return true; };
    services.openVipPurchase = [&] { ++offers; };
    eng::RefPtr<ComMsgReceiver> receiver{new ComMsgReceiver(hub, scheduler, services), eng::adopt};
    receiver->initMsgReceiver();

    const std::string text = R"({"type":"FeeSyncPush","succ":0,"gem":120,"gold":"2350000","nvip":3,"vcr":0})";
    hub.dispatchProtocol(new CCProtocol(kProtocolTyped, "FeeSyncPush", text.data(), text.size()));
    hub.controlDispatcher(0);
    ComDialog& box = *ComDialog::getInstance();
    EXPECT_TRUE(box.getComDialogStatus());
    EXPECT_EQ(sent.size(), 1u); // the gem catalogue is asked for again
    step(0.2f);
    shoot();
    eng::Scale9Sprite* frame = box.getDialogbg();
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->getChildByTag(int(ComDialog::Tag::Content)), nullptr);
    EXPECT_NE(frame->getChildByTag(0), nullptr) << "the confirm button";
    EXPECT_GT(pixel(400, 225).r + pixel(400, 225).g, 150); // the parchment under the text
    tap(eng::Vec2(400, 140));                              // the middle of the one button
    EXPECT_FALSE(box.getComDialogStatus());
    EXPECT_EQ(offers, 1);
    UserData::desInstance();
}

} // namespace
} // namespace hall
