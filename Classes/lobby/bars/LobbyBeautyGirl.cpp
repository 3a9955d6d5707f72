// The hostess beside the room grid and her fading in and out with it.
#include "lobby/bars/LobbyBeautyGirl.h"

#include "app/data/UserData.h"
#include "lobby/bars/BarsArt.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/scene/Director.h>

namespace hall {

namespace {

using namespace barsart;
constexpr int kZFigure = 100;
constexpr eng::Vec2 kCoverAt{65, 220}; // on the figure, from its lower left corner

} // namespace

eng::RefPtr<LobbyBeautyGirl> LobbyBeautyGirl::create() { return eng::make<LobbyBeautyGirl>(); }

bool LobbyBeautyGirl::init() {
    if (!Layer::init()) return false;
    // Must run before initGirl, which places the figure from visibleSize_.
    barsart::prepare(visibleSize_, visibleOrigin_);
    barsart::cascade(this);
    initGirl();
    return true;
}

void LobbyBeautyGirl::initGirl() {
    // Dropping the figure by its tag lets initGirl be called again: a second call replaces her
    // instead of stacking another on top.
    removeChildByTag(kTagFigure);
    auto figure = MyPixoUtils::addImageWithFrameName(
        this, barsart::kHostess, eng::Vec2(visibleSize_.width / 2 + 36, visibleSize_.height / 2 - 20), kMiddle,
        kZFigure, kTagFigure);
    if (figure) {
        // The cover is a child of the figure, so her opacity has to be passed down for the two to
        // fade as one.
        figure->setCascadeOpacityEnabled(true);
        if (UserData::getInstance()->getisCheck())
            MyPixoUtils::addImageWithFrameName(figure.get(), barsart::kHostessCover, kCoverAt, kMiddle, kZFigure,
                                               kTagCover);
    }
    // Built transparent and hidden, so nothing shows until girlInAction runs; a repeated initGirl
    // also ends in this state.
    setOpacity(0);
    setVisible(false);
}

void LobbyBeautyGirl::girlInAction() { barsart::showFadingIn(*this, kFadeSeconds); }

void LobbyBeautyGirl::girlOutAction() { barsart::fadeOutHiding(*this, kFadeSeconds); }

} // namespace hall
