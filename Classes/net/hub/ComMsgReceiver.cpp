// Global push receiver.
#include "net/hub/ComMsgReceiver.h"

#include <eng/scene/Director.h>

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "app/nav/Seams.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "net/http/HttpDownLoad.h"
#include "net/hub/MsgControl.h"
#include "net/records/shop/FeePush.h"
#include "net/records/social/Friends.h"

namespace hall {
namespace {

const std::string kOtherMessage = "OtherMessagePush";
const std::string kFeeSync = "FeeSyncPush";
const std::string kGemPackages = "getGemPackageRsp";
const std::string kGifting = "GiftingPush";
const std::string kInitSession = "initSessionRsp";
const std::string kFreeDrawCountdown = "ComMsgReceiver.freeDrawCountdown";
constexpr float kFreeDrawTick = 1.0f;
const std::string kKeySet = "KeySet";
const std::string kHiddenTask = "HiddenTaskPush1";
const std::string kBinding = "bindingAccountRsp";

const std::string kBindingTimer = "ComMsgReceiver.binding";
constexpr const char* kChargeText = "charge_succ_dis";
// The payment dialog's one button: normal and pressed pictures, and its caption.
constexpr const char* kConfirmButton = "sz_bt_7.png";
constexpr const char* kConfirmButtonPressed = "sz_bt_7_2.png";
constexpr const char* kConfirmCaption = "sz_an_wz_2.png";

// A function-local static is built at first use, so it does not depend on the order in which
// source files are initialised.
eng::RefPtr<ComMsgReceiver>& instanceSlot() {
    static eng::RefPtr<ComMsgReceiver> instance;
    return instance;
}

// Start-up registers the receiver through the shell's seam.
[[maybe_unused]] const bool kLinked = [] {
    // Runs during static initialisation and only stores a function; the receiver itself is created
    // when start-up calls it. The constant exists for this side effect alone.
    seams().services.initMsgReceiver = [] { ComMsgReceiver::getInstance()->initMsgReceiver(); };
    return true;
}();

} // namespace

ReceiverServices ReceiverServices::hall(MsgControl& hub) {
    return ReceiverServices{
        .toast = [](const std::string& text,
                    float size) { ComToastText::getInstance()->display(text, static_cast<int>(size)); },
        .showDialog =
            [](const std::string& text, std::function<void()> onConfirm) {
                ComDialog& dialog = *ComDialog::getInstance();
                dialog.display(text, ComDialog::kText);
                // The confirm callback is moved into the menu handler, which therefore owns
                // whatever the callback keeps alive.
                dialog.setDialogMenu([onConfirm = std::move(onConfirm)](eng::MenuItem*) { onConfirm(); }, 0,
                                     kConfirmButton, kConfirmButtonPressed, kConfirmCaption);
            },
        .closeDialog = [] { ComDialog::getInstance()->close(nullptr); },
        .tableShowing = [] { return EventController::getInstance()->getGameScene() != nullptr; },
        .lobbyShowing = [] { return UserData::getInstance()->getLobbyLayer() != nullptr; },
        .openVipPurchase = {},
        .bindingLogin = [] { EventController::getInstance()->bindingEnterMainScene(); },
        .text = [](const std::string& key) { return textFor(key); },
        .requestGemPackages = [&hub] { hub.getGemPackages(); },
        // On the main thread: a few file removals and queued downloads, and nothing left running at exit.
        .refreshHeadPictures =
            [](const std::vector<int>& dropIds, const std::vector<int>& fetchIds) {
                HttpDownLoad& http = *HttpDownLoad::getInstance();
                // Removals come first: for an id in both lists the old file goes before the
                // download is asked for, and a fresh picture cannot be deleted by this pass.
                for (int id : dropIds) http.deleteImageById(id);
                for (int id : fetchIds) http.httpImgReqNoCb(id);
            },
    };
}

ComMsgReceiver* ComMsgReceiver::getInstance() {
    // The scheduler and the hub exist before the slot, so that at process end they outlive the receiver.
    eng::Scheduler& scheduler = eng::Director::instance().getScheduler();
    MsgControl& hub = *MsgControl::getInstance();
    auto& slot = instanceSlot();
    // Created on the first call, and again on the first call after desInstance. Creation does not
    // register anything with the hub; initMsgReceiver does that.
    if (!slot)
        slot = eng::RefPtr<ComMsgReceiver>(new ComMsgReceiver(hub, scheduler, ReceiverServices::hall(hub)), eng::adopt);
    return slot.get();
}

// Drops only the slot's reference. The object lives on while a payment dialog's callback or a
// running onOtherMessage holds another.
void ComMsgReceiver::desInstance() { instanceSlot() = nullptr; }

ComMsgReceiver::ComMsgReceiver(MsgControl& hub, eng::Scheduler& scheduler, ReceiverServices services)
    : hub_(hub), services_(std::move(services)), timers_(scheduler) {}

ComMsgReceiver::~ComMsgReceiver() = default;

// Registration and removal both walk this one list, so they cannot drift apart. A type added here
// also needs a branch in msgNotice, or its messages arrive and are ignored.
const std::vector<std::string>& ComMsgReceiver::handledTypes() {
    static const std::vector<std::string> types{kOtherMessage, kFeeSync, kGemPackages, kGifting,
                                                kInitSession,  kKeySet,  kHiddenTask,  kBinding};
    return types;
}

void ComMsgReceiver::initMsgReceiver() {
    for (const std::string& type : handledTypes()) hub_.regMsgCallback(type, this, &ComMsgReceiver::msgNotice);
}

void ComMsgReceiver::uninitMsgReceiver() {
    for (const std::string& type : handledTypes()) hub_.unregMsgCallback(type, this, &ComMsgReceiver::msgNotice);
}

// Without a text service the key itself is returned, so callers get something to show.
std::string ComMsgReceiver::text(const std::string& key) const { return services_.text ? services_.text(key) : key; }

void ComMsgReceiver::msgNotice(CCProtocol* envelope) {
    if (!envelope || !envelope->data()) return;
    // The payload is bounded by its stated length and need not end in a null character. The branch
    // below is chosen by the type inside the JSON, not by the envelope.
    json::Owned root = json::parse(std::string_view(envelope->data(), envelope->dataLen()));
    const cJSON* json = root.get();
    const std::string type = DecodeJson::jsonGetString(json, "type");
    UserData& user = *UserData::getInstance();
    if (type == kOtherMessage) {
        onOtherMessage(json);
    } else if (type == kFeeSync) {
        onFeePush(json);
    } else if (type == kGemPackages) {
        onGemPackages(json);
    } else if (type == kGifting) {
        // The arrival alone is the news: nothing else is read from this message.
        user.otherMessagePush.HasGiftingPush = 1;
    } else if (type == kInitSession) {
        onInitSession(json);
    } else if (type == kKeySet) {
        user.keySetRsp.decode(json);
    } else if (type == kHiddenTask) {
        user.hiddenTaskPush.decode(json);
    } else if (type == kBinding) {
        onBinding(json);
    }
}

void ComMsgReceiver::onOtherMessage(const cJSON* json) {
    UserData& user = *UserData::getInstance();
    Settings& settings = *Settings::getInstance();
    OtherMessagePush& kept = user.otherMessagePush;
    eng::RefPtr<ComMsgReceiver> hold(this); // a notify may let the receiver go
    // Lowered before decoding, so that a true left by the game notify of an earlier push is not
    // taken for this push's value.
    kept.DailyRewardFlag = false;
    // The head data stored last time goes in for the decoding, and new data is written back below
    // only when the decoding produced some.
    kept.decode(json, settings.getHeadOldData());
    settings.setShowSpecialView(kept.festival);
    user.setUserVip(kept.CurUserVip);
    // Current and old VIP level get the same value, so this push leaves no difference between them
    // that could look like a level change.
    user.setOldUserVip(kept.CurUserVip);
    if (kept.headDataToStore) settings.setHeadOldData(*kept.headDataToStore);
    if (services_.refreshHeadPictures) {
        std::vector<int> fetch;
        for (const HeadImageItem& head : kept.headImageItems) fetch.push_back(head.Uid);
        services_.refreshHeadPictures(kept.deleteImageItems, fetch);
    }
    // The lobby's notify sees the flag as decoded and leaves it false; the game tables' leaves it true.
    if (otherMessage_) {
        // With both notifies set and the flag decoded as true, the lobby's sees true, the game's
        // then sees false, and the flag ends as true. Swapping the two blocks would change all of
        // that.
        otherMessage_(*this);
        kept.DailyRewardFlag = false;
    }
    if (gameOtherMessage_) {
        gameOtherMessage_(*this);
        kept.DailyRewardFlag = true;
    }
}

// Stores the payment result, shows it and then tells the live screen. A refused push stops after a
// toast with its error text: no player data changes and feePush_ is not called.
void ComMsgReceiver::onFeePush(const cJSON* json) {
    FeePush push;
    // The catalogue is asked for again whatever the outcome; its answer comes back here.
    if (services_.requestGemPackages) services_.requestGemPackages();
    push.decode(json);
    if (!push.ok()) {
        if (services_.toast) services_.toast(push.emsg, kToastFontSize);
        return;
    }
    UserData& user = *UserData::getInstance();
    // The amounts in the push are set as the new balances, not added to the old ones.
    user.setGem(push.gem);
    user.setGold(push.gold);
    user.setUserVip(push.curVip);
    user.setUserVcr(push.curVcr);
    user.initSessionRsp.FirstRecharge = push.firstCharge;
    user.initSessionRsp.LongCard = push.longCard;
    user.initSessionRsp.FengCard = push.fengCard;
    user.initSessionRsp.ZzCard = push.zzCard;
    const std::string message = formatChargeText(text(kChargeText), push.gold, push.gem);
    // At a game table the result is a toast, which asks for no button press; elsewhere it is the
    // dialog. The toast also steps in when no dialog service is set, and a missing tableShowing
    // counts as no table.
    bool table = services_.tableShowing && services_.tableShowing();
    if (!table && services_.showDialog) {
        // The callback holds a counted reference, so the receiver still exists when the button is
        // pressed, even after desInstance.
        services_.showDialog(message, [self = eng::RefPtr<ComMsgReceiver>(this)] { self->feeConformCallBack(); });
    } else if (services_.toast) {
        services_.toast(message, kToastFontSize);
    }
    // Called last, so the screen finds the new balances and cards already in the player data.
    if (feePush_) feePush_(push);
}

void ComMsgReceiver::onGemPackages(const cJSON* json) {
    // A refused answer keeps the catalogue shown and tells no screen.
    if (UserData::getInstance()->gemPackageRsp.decode(json) && getGem_) getGem_();
}

void ComMsgReceiver::onInitSession(const cJSON* json) {
    UserData& user = *UserData::getInstance();
    // A refused answer fills only the status members: the session is not taken as started.
    if (!user.initSessionRsp.decode(json)) return;
    user.setInitSession(true);
    // The wait for the next free lucky draw counts down a second at a time; a later answer starts it afresh.
    timers_.schedule(
        kFreeDrawCountdown, [](float) { UserData::getInstance()->initSessionRsp.CQDelayUpdate(); }, kFreeDrawTick);
    // By now the session is marked as started and the countdown is scheduled, so the screen can
    // rely on both.
    if (initSession_) initSession_();
}

void ComMsgReceiver::onBinding(const cJSON* json) {
    // Its outcome does not matter here: the login that follows reports its own.
    GetBindingVantuAccountRsp answer;
    answer.decode(json);
    // The login starts from a timer 0.1 seconds later, not from inside the hub's delivery of this
    // message. The service is looked up when the timer fires, so one set in the meantime is used.
    timers_.scheduleOnce(
        kBindingTimer,
        [this](float) {
            if (services_.bindingLogin) services_.bindingLogin();
        },
        kBindingDelay);
}

void ComMsgReceiver::feeConformCallBack() {
    UserData& user = *UserData::getInstance();
    bool lobby = services_.lobbyShowing && services_.lobbyShowing();
    // Tests the values onFeePush has just stored. In the lobby, level 10 opens the purchase, level
    // 11 opens it only with the card value 1, and otherwise the button just closes the dialog. An
    // unset lobbyShowing counts as not in the lobby.
    if (lobby && (user.getUserVip() <= kVipOfferTop || user.getUserVcr() == 1) && services_.openVipPurchase)
        services_.openVipPurchase();
    if (services_.closeDialog) services_.closeDialog();
}

// Copies the text and fills the two values in a fixed order. With gold 5000 and gems 20, "%lld
// gold, %d gems, 100%%" becomes "5000 gold, 20 gems, 100%". A text that lacks one or both
// conversions is accepted and simply omits those values.
std::string formatChargeText(const std::string& format, long long gold, int gem) {
    std::string out;
    int filled = 0; // 1 once the gold is in, 2 once the gems are
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        std::string_view rest = std::string_view(format).substr(i);
        // Tested first and accepted at any point, since an escaped percent sign uses up no value.
        if (rest.starts_with("%%")) {
            out += '%';
            ++i;
        } else if (filled == 0 && rest.starts_with("%lld")) {
            out += std::to_string(gold);
            filled = 1;
            // Together with the loop's own step this passes the four characters of the conversion;
            // the gem branch passes two in the same way.
            i += 3;
        } else if (filled == 1 && rest.starts_with("%d")) {
            out += std::to_string(gem);
            filled = 2;
            i += 1;
        } else {
            // Gives back the untouched text and discards what was filled so far. This covers a
            // "%d" ahead of the gold, a second "%lld", any other conversion such as "%s", and a
            // lone percent sign at the end.
            return format;
        }
    }
    return out;
}

} // namespace hall
