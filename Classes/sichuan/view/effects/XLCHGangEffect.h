// The weather of a Sichuan kong, played at the seat that made it: wind for an exposed or added kong, rain for a
// concealed one, bigger at my own seat. Part-way through, the kong's gold changes show at the seats. A new kong
// clears the running effect at once, with the gold change it had still to show.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>

namespace hall::sichuan {

class XLCHGameLayer;

// "Gang" is the kong; the table layer keeps one of these and hands it every kong.
class XLCHGangEffect : public eng::Node {
public:
    // Children by tag.
    static constexpr int kWaterTag = 1, kRainSprayTags[2] = {2, 3}, kRainDropTags[2] = {4, 5}, kRainTag = 6,
                         kCloudTags[3] = {7, 8, 9}, kWindTag = 10;
    inline static const char* const kWindFrame = "fengb_00000.png";
    inline static const char* const kWindAnimation = "gang_effect_wind";
    inline static const char* const kRainFrame = "xlch_g_yudi_01.png";
    inline static const char* const kRainAnimation = "gang_effect_rain";
    inline static const char* const kCloud = "xlch_g_clound.png";
    inline static const char* const kWater = "xlch_g_shuiji.png";
    inline static const char* const kRibbons = "action/xlchAnim/mjs_fengdaizi.plist";
    inline static const char* const kLeaves = "action/xlchAnim/mjs_fengyezi.plist";
    inline static const char* const kScreenLeaves = "action/xlchAnim/mjs_fengyezi_screen.plist";
    inline static const char* const kRainDrops = "action/xlchAnim/mjs_yuhua.plist";
    inline static const char* const kRainSpray = "action/xlchAnim/mjs_yuhua3.plist";
    inline static const char* const kMyWindSound = "xlch/xlch_guafeng_big";
    inline static const char* const kOtherWindSound = "xlch/xlch_guafeng_small";
    inline static const char* const kMyRainSound = "xlch/xlch_xiayu_big";
    inline static const char* const kOtherRainSound = "xlch/xlch_xiayu_small";
    // When the gold change shows, from the start of each effect.
    static constexpr float kMyWindGoldAt = 1.85f, kOtherWindGoldAt = 1.35f, kRainGoldAt = 1.25f;

    static eng::RefPtr<XLCHGangEffect> create() { return eng::make<XLCHGangEffect>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    // The wind of an exposed or added kong, or the rain of a concealed one, at a view (0-3; any other only clears
    // the running effect), showing the amounts of a gold kind part-way through.
    void showWindEffectStart(int view, std::uint32_t goldKind);
    void showRainEffectStart(int view, std::uint32_t goldKind);
    void goldChangeEffect();
    void allEffect_clear();
    void clearMyWind();

    eng::Vec2 getEffectCentre() const { return centre_; }
    int getView() const { return view_; }
    std::uint32_t getGoldKind() const { return goldKind_; }

private:
    // Clears the running effect and keeps the new one's view and kind; false for a view that is no seat.
    bool start(int view, std::uint32_t goldKind);
    void showWindEffect_me();
    void showWindEffect_me_0();
    void showWindEffect_other_0();
    void showRainEffect_me();
    void showRainEffect_me_1();
    void showRainEffect_me_2();
    void showRainEffect_other();
    void showRainEffect_other_1();
    void showRainEffect_other_2();
    // The whirlwind node at the effect centre: its picture fading out after `holdSeconds`, its particles above it.
    eng::Node* addWind(float scale, float holdSeconds, float fadeSeconds, int leaves);
    void addRain(float rainScale, float waterScale);
    void addParticles(const char* file, eng::Vec2 at, int tag);
    void addCloud(int tag, eng::Vec2 at, bool flipped, int z, float fromScale, float toScale, float drift);
    void fadeOutTags(std::initializer_list<int> tags);
    void removeTags(std::initializer_list<int> tags);

    XLCHGameLayer* parent_ = nullptr;
    eng::Size visible_;
    eng::Vec2 centre_;
    int view_ = 0;
    std::uint32_t goldKind_ = 0;
};

} // namespace hall::sichuan
