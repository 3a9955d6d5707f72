// The root of the lobby scene: it builds the lobby's fixed layers (menu bar, info bar, hostess, update button, room
// grid), switches between the room grid and the room-level pages, owns every lobby dialog under its fixed tag with a
// stack of the open dialogs' tags for the back key, reacts to the lobby's pushes and answers, and does the first
// lobby entry's work after a login (voice login, lobby connection, session request). One is built for every lobby
// scene; children reach it through the pointer they are handed and call the operations below.
#pragma once

#include "lobby/root/LobbyTags.h"

#include <eng/scene/Scene.h>
#include <voice/VoiceKit.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

struct cJSON;

namespace hall {

class CCProtocol;
struct FeePush;
struct GetBCSListInfoRsp;
struct GetBCSInfoRsp;
struct GetVIPCardRsp;
struct SendGameInviteRsp;
struct InvitationPush;
struct InvitationResultPush;
class LobbyMenuLayer;
class LobbyInfoLayer;
class LobbyUpdateLayer;
class LobbyBeautyGirl;
class LobbyRoomLayer;

class LobbyLayer : public eng::Layer, public VoiceKit::VKListern::VKCPLoginListern {
public:
    // The page a newly built lobby shows (LobbyEntryMode); it outlives the lobby, so that coming back from a game
    // reopens the page the player left from.
    static int mEntryLobbyMode;

    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<LobbyLayer> create();
    LobbyLayer();
    ~LobbyLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void onKeyReleased(eng::KeyCode key) override;
    // The voice kit's login answer: read and dropped, nothing depends on it.
    void onCPLoginListern(VoiceKit::CPLoginResponce* response) override;

    // A text that starts empty and that nothing else reads.
    const std::string& getBeautyContent() const { return beautyContent_; }
    void setBeautyContent(const std::string& text) { beautyContent_ = text; }

    // The fixed children, or null while absent.
    LobbyMenuLayer* menuBar() const;
    LobbyInfoLayer* infoBar() const;
    LobbyUpdateLayer* updateButton() const;
    LobbyBeautyGirl* hostess() const;
    LobbyRoomLayer* roomGrid() const;

    // Building and page transitions.
    void initLobView();
    void enterMainRoom();
    void returnMainRoom();
    void enterSubRoom();
    void initMainRoom();
    void initSubSRoom();
    void initSubYRoom();
    void initSubXlchRoom();
    void initSubFRoom();
    void initSubTRoom();

    // The layer stack of open dialogs' tags. Pop takes the tag off only when it is on top.
    void pushLayerStack(int tag);
    void popLayerStack(int tag);
    void cleanLayerStack();
    const std::deque<int>& layerStack() const { return layerStack_; }

    void renewUserInfo();
    void downUserHeadRsp(CCProtocol* node);
    void lobQuickStart();
    void playMusice();
    void playParticle();
    void playParticle1();
    void VKLogin();
    // The voice login's own thread: it gets copies of the texts and never sees the lobby, which may be gone by
    // the time the thread runs.
    static void VKThread(VoiceKit::VKPlayerManager* players, const std::string& uid, const std::string& nickname);

    // Messages, invitations and money prompts.
    void initMsgReceiver();
    void lobMsgNotice(CCProtocol* node);
    void lobFeePush(const FeePush* record); // null after the gem packages' answer
    void lobInitSession();
    void lobOtherMessagePush();
    void lobbyUserNotice(CCProtocol* node);
    void lobbySendGameInvite(std::int64_t userId, int action);
    void lobbySendGameInviteBack(const SendGameInviteRsp& answer);
    void lobbyInvitePush(const InvitationPush& push);
    void lobbyInviteResult(const InvitationResultPush& push);
    bool isMeInviteOtherStatus() const;
    std::string getInvitePlayerName() const;
    void clearInviteOtherTip();
    void disGoldNotEnough(std::int64_t need);
    void disGoldNotEnough(std::int64_t amount, const std::string& key);
    void startRefreshPic();
    void refreshHeadPic(float dt);
    void bindVantuAccount(eng::Ref* sender);
    void lobbyQuitYes(eng::Ref* sender);

    // Dialogs: open operations.
    void enterSettingLayer();
    void enterShopLayer(int tab);
    void enterChangePwdLayer();
    void enterDrawLotsLayer();
    void enterFriendLayer();
    void enterExchangeLayer();
    void enterPhoneLayer(int id);
    void enterActExchangeLayer();
    void enterRewardLayer(int tab);
    void enterEveryDayReward();
    void enterActDetail(int id);
    void enterEveryDayDiscount();
    void enterFristRecharge();
    void enterSiRenRoomDlg(int type);
    void enterGameReward();
    void enterProfile();
    void enterTypeVipLayer(const GetVIPCardRsp& answer);
    void enterBCSLayer(int fromTasks);
    void enterBuyVipLayer(int page, int moveBar);
    void enterBuyYBLayer();
    void enterNoticeLayer();

    // Dialogs: close operations.
    void closeSettingLayer();
    void closeDrawLotsLayer();
    void closeShopLayerCallBack();
    void closeFriendLayer();
    void closeExchangeLayer();
    void closePhoneLayer();
    void closeActExchangeLayer();
    void closeRewardLayer();
    void closeBCSLayer();
    void closeBCSLayerForRewrad();
    void closeEveryDayReward();
    void closeActDetail();
    void closeFristRecharge();
    void closeSiRenRoomDlg();
    void closeGameReward();
    void closeEveryDayDiscount();
    void closeTypeVipLayer();
    void closeChangePwdLayer();
    void closeBuyVipLayer();
    void closeBuyYBLayer();
    void closeProfile();
    void closeNoticeLayer();
    eng::Node* getPhoneNumLayer() const;
    eng::Node* getActDetailLayer() const;

    GetBCSListInfoRsp& bcsInfo() { return *bcsInfo_; }
    GetBCSInfoRsp& bcsResult() { return *bcsResult_; }

    // The child under a dialog tag, or null.
    eng::Node* dialogAt(LobbyTag tag) const { return getChildByTag(tagOf(tag)); }
    // The back key's steps, in order; the first that applies ends the handling.
    enum class BackStep {
        Spinner,
        LockedBox,
        MessageBox,
        ExitDialog,
        DailyReward,
        LayerStack,
        LevelPage,
        PartnerExit,
        OpenExitDialog,
    };
    BackStep backKey();

private:
    void addFixedLayers();
    void mainPageIn(bool fromLevelPage);
    void playLater();
    void firstEntryWork();
    void linkServices();
    void unlinkServices();
    eng::RefPtr<eng::Node> particle(const std::string& file, eng::Vec2 at, LobbyZ z);
    // A dialog that closes takes its tag off the stack wherever it stands, so that a dialog closing under another
    // leaves no tag behind for the back key to spend a press on.
    void dropLayerTag(int tag);
    // The tag of the topmost dialog still open on the stack, after dropping the tags of dialogs that went some other
    // way; 0 when none is open.
    int topDialogTag();
    // Adds a dialog at the dialog z-order under its tag and puts the tag on the stack unless told otherwise.
    void addDialog(const eng::RefPtr<eng::Node>& dialog, LobbyTag tag, bool stacked = true);
    // The two orders of the close operations: pop then remove, or remove then pop; both redraw the info bar.
    void popAndRemove(LobbyTag tag);
    void removeAndPop(LobbyTag tag);
    // Shows the toast of a dialog kind whose area is not built yet.
    static void comingSoon();
    void onUploadHeadAward(const cJSON* json);
    void onCheckBindPopup(const cJSON* json);
    void onDailyAward(const cJSON* json);
    void onAuthFail();

    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
    std::deque<int> layerStack_;
    std::unique_ptr<GetBCSListInfoRsp> bcsInfo_;
    std::unique_ptr<GetBCSInfoRsp> bcsResult_;
    std::string beautyContent_;
};

} // namespace hall
