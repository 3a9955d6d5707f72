// What a prop's use shows at a mahjong table: the x-ray's glow, eye and light beam over the user's head, the egg
// thrown from the user's head with its splash, and the two small panels of the bar: the opponent's winning tiles
// (eavesdrop) and the draws until my next winning tile (counting). Every delay is an action of the effect's own
// node, so clearing or removing it leaves nothing behind. A table subclasses the effects for where its heads sit
// and what its table does when an egg hits.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "table/props/PropRules.h"

namespace hall::table {

// Views: 0 my seat at the bottom, 1 the opponent at the top.
inline constexpr int kPropViews = 2;

// The x-ray: for `seconds` pulses of one second the user's head glows and an eye blinks over it, and a beam of
// light sweeps from it across the table once.
class XRayEffect : public eng::Node {
public:
    enum Z : int { kLightZ = 0, kGlowZ = 6, kEyeZ = 8 };
    static constexpr int kLightTag = 6, kGlowTag = 10, kEyeTag = 20;
    static constexpr float kLightHeight = 126; // the beam picture's height, which the sweep stretches

    bool init() override;
    void playerTSStart(int view, int seconds);
    // One pulse of the view's eye; the effect ends once the pulses reach its length.
    void tsTimeRun(int view);
    void clear();
    int getPulses(int view) const { return pulses_.count(view); }

protected:
    virtual eng::Vec2 headPoint(int view) const = 0;

private:
    void removeView(int view);
    void addLight(int view, eng::Vec2 at);

    eng::Size visible_;
    PulseCounter pulses_{kPropViews};
};

// One egg: it flies from the start to the end point, turning, then splashes there and the node goes 2 s later.
class EggSplash : public eng::Node {
public:
    struct Throw {
        eng::Vec2 start, end;
        float startScale = 1, endScale = 1;
        float factor = 1; // the splash's size
        bool pulse = false;
    };
    static constexpr float kFlightSeconds = 0.5f, kSplashStays = 2.0f;
    inline static const char* const kSound = "game_p_egg";

    // `onPulse` runs when the splash of a pulsing throw lands (the table's shudder).
    static eng::RefPtr<EggSplash> create(std::function<void()> onPulse) {
        return eng::make<EggSplash>(std::move(onPulse));
    }
    using eng::Node::init;
    bool init(std::function<void()> onPulse) {
        onPulse_ = std::move(onPulse);
        return true;
    }
    void startByInfo(const Throw& info);
    void effect_ZD();
    const Throw& info() const { return info_; }

private:
    std::function<void()> onPulse_;
    Throw info_;
};

// The eggs of a hand: the opponent's land on my side at three spots in turn and shudder the table; mine land on
// the opponent's covered tiles, small.
class EggThrow : public eng::Node {
public:
    static constexpr int kMyTagBase = 10, kOpponentTagBase = 20;
    static constexpr std::array<eng::Vec2, 3> kLandings{eng::Vec2{-100, 0}, eng::Vec2{-250, -50}, eng::Vec2{105, -75}};

    bool init() override;
    void playerZDStart(int view, eng::Vec2 target);
    void clear();
    int getThrows(int view) const { return view >= 0 && view < kPropViews ? throws_[view] : 0; }
    // Where the opponent's n-th egg of a hand lands.
    eng::Vec2 landing(int n) const;

protected:
    virtual eng::Vec2 headPoint(int view) const = 0;
    virtual void onPulse() = 0;

private:
    eng::Size visible_;
    std::array<int, kPropViews> throws_{};
};

// A tile picture for the panels; each table draws its own tiles.
using PanelTile = std::function<eng::RefPtr<eng::Node>(std::uint8_t tile)>;

// The opponent's winning tiles, on a panel whose top-right corner is the base point, for some seconds.
class WinningTilesPanel : public eng::Node {
public:
    static constexpr float kCell = 32, kHeight = 48, kFirstTileX = 58, kTileScale = 0.8f;
    static eng::RefPtr<WinningTilesPanel> create(PanelTile tile) {
        return eng::make<WinningTilesPanel>(std::move(tile));
    }
    using eng::Node::init;
    bool init(PanelTile tile) {
        tile_ = std::move(tile);
        return true;
    }
    eng::Vec2 getBasePoint() const { return base_; }
    void setBasePoint(eng::Vec2 point) { base_ = point; }
    void setInfo(std::span<const std::uint8_t> tiles, int seconds);

private:
    PanelTile tile_;
    eng::Vec2 base_;
};

// The counting panel: the tile I wait for and how many draws until it comes off the wall; with no count left, a
// plate that says so.
class CountingPanel : public eng::Node {
public:
    enum Tag : int { kGround = 6, kTile = 8, kCount = 10 };
    static eng::RefPtr<CountingPanel> create(PanelTile tile, std::uint8_t code, int count) {
        return eng::make<CountingPanel>(std::move(tile), code, count);
    }
    using eng::Node::init;
    bool init(PanelTile tile, std::uint8_t code, int count);
    void refreashInfo(std::uint8_t code, int count);
    std::uint8_t getTile() const { return tile_; }
    int getCount() const { return count_; }

private:
    void showGround(const char* frame);
    void showTile();
    void showCount();

    PanelTile tileMaker_;
    std::uint8_t tile_ = 0;
    int count_ = -1;
};

} // namespace hall::table
