// The lobby messages whose effect does not depend on the screen showing: the payment result, the session settings,
// the gem catalogue, the day's settings push and its gift flag, the key set, the hidden-task offer and the partner
// account binding. It keeps what they carry in the player data, shows the payment result, and hands over to the live
// screen through five notifies that the screens set and clear. Registered once at start-up, so these messages are
// applied while a game table shows too. Main thread only.
#pragma once

#include <eng/base/Ref.h>
#include <eng/scene/Scheduler.h>

#include <functional>
#include <string>
#include <vector>

#include "net/hub/Protocol.h"

struct cJSON;

namespace hall {

class MsgControl;
struct FeePush;

// What the receiver does outside the network and the player data. The hall's defaults reach the shared toast and
// dialog, the navigator, the text table, the message hub and the picture transfers; the lobby hands in its VIP
// purchase (until then the payment dialog's button only closes it).
struct ReceiverServices {
    std::function<void(const std::string& text, float fontSize)> toast;
    // The shared dialog with the text and one confirm button, whose press calls onConfirm.
    std::function<void(const std::string& text, std::function<void()> onConfirm)> showDialog;
    std::function<void()> closeDialog;
    std::function<bool()> tableShowing; // a two-player mahjong table scene exists
    std::function<bool()> lobbyShowing; // the lobby root exists
    std::function<void()> openVipPurchase;
    std::function<void()> bindingLogin; // log in again as a partner-account binding
    std::function<std::string(const std::string& key)> text;
    std::function<void()> requestGemPackages;
    // Drops the cached head pictures of the ids and fetches those of the featured players.
    std::function<void(const std::vector<int>& dropIds, const std::vector<int>& fetchIds)> refreshHeadPictures;

    static ReceiverServices hall(MsgControl& hub);
};

class ComMsgReceiver : public eng::Ref {
public:
    static constexpr float kToastFontSize = 22;
    static constexpr float kBindingDelay = 0.1f;
    // The VIP purchase follows a payment up to this level (or with the VIP card value 1).
    static constexpr int kVipOfferTop = 10;

    using FeeNotify = std::function<void(const FeePush&)>; // the record is gone after the call
    using Notify = std::function<void()>;
    using OtherMessageNotify = std::function<void(ComMsgReceiver&)>;

    static ComMsgReceiver* getInstance();
    static void desInstance();

    ComMsgReceiver(MsgControl& hub, eng::Scheduler& scheduler, ReceiverServices services);
    ~ComMsgReceiver() override;

    // The eight lobby types, in their order.
    static const std::vector<std::string>& handledTypes();
    void initMsgReceiver();
    void uninitMsgReceiver();

    // The payment notice of the screen shown; `owner` names the screen, so that a screen going after the next one
    // came (a lobby let go after the table entered) clears only its own notice. No owner clears any.
    void setFeePushNotify(FeeNotify notify, const void* owner = nullptr) {
        feePush_ = std::move(notify);
        feePushOwner_ = owner;
    }
    void clearFeePushNotify(const void* owner = nullptr) {
        if (owner && owner != feePushOwner_) return;
        feePush_ = nullptr;
        feePushOwner_ = nullptr;
    }
    void setGetGemNotify(Notify notify) { getGem_ = std::move(notify); }
    void clearGetGemNotify() { getGem_ = nullptr; }
    void setOtherMessageNotify(OtherMessageNotify notify) { otherMessage_ = std::move(notify); }
    void clearOtherMessageNotify() { otherMessage_ = nullptr; }
    void setGameOtherMessageNotify(OtherMessageNotify notify) { gameOtherMessage_ = std::move(notify); }
    void clearGameOtherMessageNotify() { gameOtherMessage_ = nullptr; }
    void setInitSessionNotify(Notify notify) { initSession_ = std::move(notify); }
    void clearInitSessionNotify() { initSession_ = nullptr; }

    ReceiverServices& services() { return services_; }

    // The hub callback: the envelope's payload is the message's JSON text.
    void msgNotice(CCProtocol* envelope);
    // The payment dialog's button.
    void feeConformCallBack();

private:
    void onOtherMessage(const cJSON* json);
    void onFeePush(const cJSON* json);
    void onGemPackages(const cJSON* json);
    void onInitSession(const cJSON* json);
    void onBinding(const cJSON* json);
    std::string text(const std::string& key) const;

    MsgControl& hub_;
    ReceiverServices services_;
    FeeNotify feePush_;
    const void* feePushOwner_ = nullptr;
    Notify getGem_;
    OtherMessageNotify otherMessage_;
    OtherMessageNotify gameOtherMessage_;
    Notify initSession_;
    eng::TimerGroup timers_;
};

// The payment text: the first "%lld" takes the gold, the first "%d" after it the gems. A text with other
// conversions is shown as it stands, so that a damaged text table cannot make the formatting read past its values.
std::string formatChargeText(const std::string& format, long long gold, int gem);

} // namespace hall
