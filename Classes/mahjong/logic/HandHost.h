// How the views of a two-player-style mahjong table reach their game and each other, so that one set of views serves
// every such table. Two halves, because a view is built by its table layer and fed by its game logic, and tests build
// a view on a logic alone:
// - `HandGame`, the game side, which each game's logic implements: the hand model, the requests a view sends, the
//   ting and auto-play state, and who sits at each view;
// - `HandHost`, the table side, which each game's table layer implements: the sibling views, the table's helpers that
//   several views share (flower counters, head points, the ting panel, the dust under a banner) and the screen
//   effects.
// A view keeps one pointer to each (either may be null) and never names a concrete logic or layer, nor finds a
// sibling by a tag of its own.
#pragma once

#include <eng/base/Geometry.h>
#include <eng/scene/Node.h>

#include <cstdint>
#include <string>

#include "mahjong/logic/MJGameLogicData.h"
#include "mahjong/protocol/TableRecords.h"

namespace hall::mahjong {

class MJDeskLong;
class MJGamePlayDJManage;
class MJGamePlayDJTS;
class MJGamePlayDJZD;
class MJGamePlayInfo;
class MJGamePlayOpTipManage;
class MJGamePlayOutCardTip;
class MJGamePlayStatus;
class MJGamePlayTingStatus;
class MJGamePlayTip;
class MJGameThrowCard;
class MJHuAnima;
class MJMyCardLayer;
class MJMyOpAnima;
class MJPlayerCardLayer;

// One seated player, as the seat record gave it; only the status changes afterwards.
struct PlayerInfo {
    std::int32_t userId = 0;
    std::string nickname;
    bool female = false;
    std::int32_t faceId = 0;
    std::int32_t vipLevel = 0;
    std::int32_t extra = 0;
    std::int32_t chair = 0;
    int view = 0; // 0 me, 1 the opponent
    std::int32_t secondCardSeconds = 0;
    std::int32_t weekCardSeconds = 0;
    USER_STATUS status = USER_STATUS::Left;
};

class HandGame {
public:
    virtual ~HandGame() = default;

    // --- the hand model ---
    virtual MJGameLogicData& getGameLogicData() = 0;
    virtual const MJGameLogicData& getGameLogicData() const = 0;

    // --- the requests of my hand, my claim panel and my props bar ---
    virtual void sendSelectCard(std::uint8_t index) = 0; // the tile I hold up, which the opponent sees
    virtual void sendOutCard(std::uint8_t tile) = 0;
    virtual void sendTing(std::uint8_t tile) = 0; // the discard that declares ting
    virtual void sendOperate(std::int32_t operation, std::uint8_t tile) = 0;
    virtual void sendDouble() = 0;
    virtual void sendTrust(bool on) = 0;
    virtual void sendUseProp(std::int32_t propId) = 0;

    // --- the state the views read ---
    virtual int getGameStatus() const = 0;                    // MJGameStatus
    virtual bool isMeTingStatus() const = 0;                  // a hand is in play and I have declared ting
    virtual bool getTrustStatus() const = 0;                  // auto-play is on for me
    virtual void setTrustStatus(bool on) = 0;                 // as my own press sets it, before the server answers
    virtual bool isPrivateRoomOwner() const { return false; } // the room I play in is mine to dissolve

    // --- the seats ---
    virtual const PlayerInfo* getUserInfoByViewId(int view) const = 0; // null for an empty seat
    virtual int getMyChairID() const = 0;
    virtual std::int32_t getMyUserId() const = 0;
    virtual std::int32_t getMyGems() const = 0;
    virtual int getViewIdByChairId(int chair) const = 0;
    virtual int getViewIdByUserId(std::int32_t userId) const = 0; // -1 for a user not at the desk
    bool isViewIDOnDesk(int view) const { return getUserInfoByViewId(view) != nullptr; }
    std::int32_t getUserIdByViewId(int view) const {
        const PlayerInfo* player = getUserInfoByViewId(view);
        return player ? player->userId : 0;
    }
    // The voice a seat's sounds are spoken in; a man's for an empty seat.
    bool isFemale(int view) const {
        const PlayerInfo* player = getUserInfoByViewId(view);
        return player && player->female;
    }
};

class HandHost {
public:
    virtual ~HandHost() = default;

    // The game the table plays; null before the table bound it.
    virtual HandGame* getHandGame() const = 0;

    // --- the sibling views (null while the table has not built them) ---
    virtual MJMyCardLayer* getMyCardLayer() const = 0;
    virtual MJPlayerCardLayer* getPlayerCardLayer() const = 0;
    virtual MJGameThrowCard* getThrowCardOnDesk() const = 0;
    virtual MJMyOpAnima* getMyOpAnima() const = 0;
    virtual MJHuAnima* getHuAnima() const = 0;
    virtual MJGamePlayDJManage* getMJGamePlayDJManage() const = 0;
    virtual MJGamePlayTingStatus* getGameTingStatus() const = 0;
    virtual MJGamePlayOpTipManage* getMJGamePlayOpTipManage() const = 0;
    virtual MJDeskLong* getMJDeskLong() const { return nullptr; } // the dragon banner behind a big claim
    // The views a table may show in forms of its own (HandViews then leaves their calls to the table).
    virtual MJGamePlayInfo* getMJGamePlayInfo() const { return nullptr; }     // the clock and the wall
    virtual MJGamePlayStatus* getMJGamePlayStatus() const { return nullptr; } // the badges
    virtual MJGamePlayOutCardTip* getMJGamePlayOutCardTip() const { return nullptr; }
    virtual MJGamePlayTip* getMJGamePlayTip() const { return nullptr; } // the drawn-hand banner
    virtual MJGamePlayDJTS* getMJGamePlayDJTSEffect() const { return nullptr; }
    virtual MJGamePlayDJZD* getMJGamePlayDJZDEffect() const { return nullptr; }

    // --- what several views share of the table ---
    virtual void statusSetFlowers(int view) = 0;                // the seat's flower counter shows the model's count
    virtual eng::Vec2 nextFlowerPoint(int view) const = 0;      // where the seat's next flower badge flies to
    virtual eng::Vec2 propHeadPoint(int view) const = 0;        // the seat's head, where effects over it start
    virtual std::int64_t getSeatGold(int view) const = 0;       // as the seat shows it
    virtual int seatWinStreak(int /*view*/) const { return 0; } // a seat's consecutive wins; 0 for an empty seat
    virtual void tingHideMine(bool hide) = 0;                   // the claim panel hides my ting badge while it shows
    virtual void opTipDisplayYan1() {}                          // the dust under the banner place when I may win
    // The panel of winning tiles over my hand: `choosing` while I pick the tile to declare ting with.
    virtual eng::RefPtr<eng::Node> createTingCardInfo(const tagTingHuCard& entry, float x, float y,
                                                      bool choosing) const = 0;
    virtual void displayGemNotEnoghDialog(const std::string& text) = 0;

    // --- screen effects ---
    virtual void screenShakeOne() = 0;   // a single drop
    virtual void screenShakeTwo() {}     // two short drops, under a big claim
    virtual void screenScaleShake() = 0; // a swell and a drop, under my win
    virtual void screenScale() {}        // a swell, under a prop effect
};

} // namespace hall::mahjong
