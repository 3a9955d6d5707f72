// The help dialog: four tabs over pages of help pictures (the last one a scrolling pair), on a mirrored ground with
// a title and a close button. The lobby may open it; nothing does at present.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/ScrollView.h>

namespace hall {

class HelpLayer : public eng::Layer, public eng::ScrollViewDelegate {
public:
    enum class Tag : int {
        Ground = 100,
        Page = 104, // a one-picture page, on the ground
        Close = 105,
        FirstTab = 106, // 106 to 109, on the tab bar
        TabBar = 110,
        ScrollPage = 111, // the scrolling page, on the ground
    };
    static constexpr int kPageCount = 4;

    static eng::RefPtr<HelpLayer> create() { return eng::make<HelpLayer>(); }
    bool init() override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    // Marks the tab of `page` (0 to 3) and shows its page.
    void initTopMenu(int page);
    void initScrollView(int page);
    void menuCallback(eng::Ref* sender);
    void dismiss();

    int getShownPage() const { return shownPage_; }

private:
    void initHelpLayer();
    // The tab under the touch, or 0.
    int tabAt(const eng::Touch& touch) const;

    eng::Size winSize_;
    eng::Vec2 visibleOrigin_;
    int shownPage_ = 0;
    int touchedTab_ = 0;
};

// An empty full-screen layer kept by a singleton; nothing shows it at present.
class LoadingLayer : public eng::Layer {
public:
    static LoadingLayer* getInstance();
    static void desInstance();
    bool init() override;
};

} // namespace hall
