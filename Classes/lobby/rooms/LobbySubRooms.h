// The room-level pages that replace the room grid when the player picks a game family: the two-player mahjong
// levels, the Sichuan mahjong levels and the entertainment (betting) games. One page implementation lays out the
// title, the optional quick-start button and three level buttons in a fixed scroll view; each page is a thin
// subclass that brings its pictures, its game ids and its entry rules. The two spare pages, a row of three identical
// buttons whose first one closes the page, stand beside them.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>
#include <eng/ui/ScrollView.h>

#include <array>
#include <cstdint>
#include <string>

namespace hall {

class EventController;
class LobbyLayer;

// What every page of the lobby's room area is: a layer over the grid that takes every touch its buttons do not,
// knows the lobby it belongs to and ignores its scroll view's notices.
class LobbyPage : public eng::Layer, public eng::ScrollViewDelegate {
public:
    bool onTouchBegan(eng::Touch&) override { return true; }
    LobbyLayer* getParentLayer() const { return parent_; }
    void setParentLayer(LobbyLayer* lobby) { parent_ = lobby; }
    void scrollViewDidScroll(eng::ScrollView&) override {}
    void scrollViewDidZoom(eng::ScrollView&) {}

protected:
    // The layer's own initialisation, the room sheets, the visible size and origin, the touch and key listeners.
    bool initPage();

    LobbyLayer* parent_ = nullptr;
    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
};

// What one page shows and how it enters its games.
struct LevelPageStyle {
    const char* title;                  // the title picture on the title ground
    int entryMode;                      // LobbyEntryMode of the page
    bool quickStart;                    // with the quick-start button
    bool alwaysWide;                    // the container keeps room for a fourth button whatever the rooms
    float viewDrop;                     // the scroll view sits this far below the page's centre
    std::array<const char*, 3> buttons; // level buttons 106, 107, 108
    std::array<const char*, 3> titles;  // their title pictures (null: none)
    std::array<int, 3> gameIds;         // the levels' game ids (or grid ids on the entertainment page)
};

// The tags and z-orders of a level page's children.
enum LevelPageTag : int {
    kTagTitleBg = 100,
    kTagTitle = 101,
    kTagQuickStart = 102,
    kTagLevelFirst = 106, // 106, 107, 108
    kTagJoinPrivate = 109,
    kTagCreatePrivate = 110,
    kTagLevelTitle = 120,
    kTagLevelBadge = 121,
};

class LobbyLevelPage : public LobbyPage {
public:
    static constexpr float kInSeconds = 0.3f;
    static constexpr float kOutSeconds = 0.1f;
    static constexpr float kStartScale = 0.6f;
    static constexpr float kButtonGap = 34;
    static constexpr float kSpareWidth = 68;

    bool init() override;

    void initRoomView();
    void firstInAction();
    // The buttons' callback, by the sender's tag.
    void roomMenuCb(eng::MenuItem* sender);
    // The buttons shrink and fade, then the page closes.
    void dismiss();
    // Takes the page off the lobby and shows the room grid again.
    void closeRoom();

    eng::MenuItem* levelButton(int index) const { return levels_[index].get(); }
    const LevelPageStyle& style() const { return style_; }

protected:
    explicit LobbyLevelPage(const LevelPageStyle& style) : style_(style) {}
    // A level button's room information (nothing when its record is missing).
    virtual void addRoomInfo(eng::Node* /*button*/, int /*gameId*/) {}
    // Whether the container needs room for a fourth button.
    virtual bool wideContainer() const { return style_.alwaysWide; }
    // Fixes the buttons' states after they are laid out (the last button hidden, the grid's badges, ...).
    virtual void afterLayout() {}
    virtual void onQuickStart() {}
    virtual void onLevel(int index) = 0;
    virtual void onOtherButton(int /*tag*/) {}
    // The shared gold test: below `need` the lobby's gold-short prompt, and false.
    bool hasGold(std::int64_t need) const;
    // When the kept hidden-task offer names this entry's trigger, the lobby's game-entry reward opens instead of
    // the game: true then.
    bool offersReward(int trigger) const;
    // The quick start of the mahjong pages: the gold test against `need`, the reward offer of the quick-start
    // trigger, then the start sound and the navigator's `enter`.
    void quickStart(std::int64_t need, void (EventController::*enter)());
    eng::Node* container() const { return container_.get(); }

    std::array<eng::RefPtr<eng::MenuItem>, 3> levels_{};

private:
    void addTitle();
    void addQuickStart();
    void layoutLevels();

    LevelPageStyle style_;
    eng::RefPtr<eng::Node> container_;
};

// The two-player mahjong levels (game ids 40 and 41 shown; 42 laid out and hidden), with the quick start and, when
// the private room exists, its create and join buttons in the third button's place.
class LobbySubSRoom : public LobbyLevelPage {
public:
    static const LevelPageStyle kStyle;
    LobbySubSRoom() : LobbyLevelPage(kStyle) {}
    static eng::RefPtr<LobbySubSRoom> create() { return eng::make<LobbySubSRoom>(); }

protected:
    void addRoomInfo(eng::Node* button, int gameId) override;
    bool wideContainer() const override;
    void afterLayout() override;
    void onQuickStart() override;
    void onLevel(int index) override;
    void onOtherButton(int tag) override;

private:
    void addPrivateRoomButtons();
};

// The Sichuan mahjong levels (game ids 10, 11, 12).
class LobbySubXlchRoom : public LobbyLevelPage {
public:
    static const LevelPageStyle kStyle;
    LobbySubXlchRoom() : LobbyLevelPage(kStyle) {}
    static eng::RefPtr<LobbySubXlchRoom> create() { return eng::make<LobbySubXlchRoom>(); }

protected:
    void addRoomInfo(eng::Node* button, int gameId) override;
    void onQuickStart() override;
    void onLevel(int index) override;
};

// The entertainment games: banker tile-betting, wheel and dice, marked from the room grid's records.
class LobbySubYRoom : public LobbyLevelPage {
public:
    static const LevelPageStyle kStyle;
    LobbySubYRoom() : LobbyLevelPage(kStyle) {}
    static eng::RefPtr<LobbySubYRoom> create() { return eng::make<LobbySubYRoom>(); }

protected:
    void afterLayout() override;
    void onLevel(int index) override;
};

// The entry gold of a level as its button shows it: in full up to 10,000, else in whole 万 ("w").
std::string roomGoldText(int gold);

// A spare page: a row of three identical buttons; the first closes the page, the others do nothing.
class LobbySparePage : public LobbyPage {
public:
    static constexpr float kButtonGap = 14;
    static constexpr float kRowTop = 94;
    static constexpr float kOutSeconds = 0.2f;
    enum Tag : int { kTagFirst = 102, kTagSecond = 103, kTagThird = 104 };

    bool init() override;

    void initRoomView();
    void roomMenuCb(eng::MenuItem* sender);
    void dismiss();
    void closeRoom();
    eng::MenuItem* button(int index) const { return buttons_[index].get(); }

protected:
    explicit LobbySparePage(const char* picture) : picture_(picture) {}

private:
    const char* picture_;
    std::array<eng::RefPtr<eng::MenuItem>, 3> buttons_{};
};

class LobbySubFRoom : public LobbySparePage {
public:
    LobbySubFRoom() : LobbySparePage("lob_room_1_btn_1.png") {}
    static eng::RefPtr<LobbySubFRoom> create() { return eng::make<LobbySubFRoom>(); }
};

class LobbySubTRoom : public LobbySparePage {
public:
    LobbySubTRoom() : LobbySparePage("lob_room_3_btn_1.png") {}
    static eng::RefPtr<LobbySubTRoom> create() { return eng::make<LobbySubTRoom>(); }
};

} // namespace hall
