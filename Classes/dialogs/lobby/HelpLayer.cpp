// The help dialog's ground, tabs and pages, and the empty loading layer.
#include "dialogs/lobby/HelpLayer.h"

#include "dialogs/base/DialogParts.h"
#include "dialogs/base/LobbyCalls.h"
#include "utils/ui/Anchors.h"

#include <eng/input/Touch.h>
#include <eng/scene/Director.h>

#include <array>

namespace hall {

namespace {

// Builds the help dialog's fixed parts once, in init, and afterwards replaces only the page and
// recolours the tabs. A touch that starts and ends on the same tab goes from onTouchBegan and
// onTouchEnded to initTopMenu, which marks the tab and hands the page number to initScrollView.
// The ground, bar, tabs and pages are found by tag at each use, not kept as pointers, so a part
// that failed to load is skipped. LoadingLayer shares nothing with the dialog; it lives in a
// handle of its own at file level.
constexpr const char* kGround = "dialog_bg.png";
constexpr int kGroundZ = 100;
constexpr float kTitleY = 375;
constexpr int kTabBarZ = 102;
constexpr eng::Vec2 kTabBarPlace{63, 328};
constexpr float kTabStep = 156;
constexpr std::uint8_t kTabDimmed = 150; // the tabs not chosen are shown darker
constexpr std::array<const char*, HelpLayer::kPageCount> kTabs{"help_menu_1.png", "help_menu_2.png", "help_menu_3.png",
                                                               "help_menu_4.png"};
constexpr std::array<const char*, 3> kPictures{"setting_help_0.jpg", "setting_help_1.png", "setting_help_2.png"};
constexpr const char* kScrollTop = "setting_help_3.png";
constexpr const char* kScrollBottom = "setting_help_4.png";
constexpr float kPageBottom = 10;
constexpr eng::Size kScrollSize{675, 313};
constexpr eng::Vec2 kScrollPlace{48, 10};

// Owns the loading layer between getInstance and desInstance; empty until the first request.
eng::RefPtr<LoadingLayer> loading;

} // namespace

bool HelpLayer::init() {
    if (!Layer::init()) return false;
    // The size must be known before initHelpLayer runs, because the ground and the title are
    // centred by it.
    winSize_ = coverWithBacking(*this, kBoxBackingAlpha);
    visibleOrigin_ = eng::Director::instance().getVisibleOrigin();
    initHelpLayer();
    // Comes after initHelpLayer, since the tabs and the ground it looks up by tag must exist by
    // then.
    initTopMenu(0);
    return true;
}

void HelpLayer::initHelpLayer() {
    auto ground = MyPixoUtils::addHalfImageBg(this, kGround, eng::Vec2(winSize_.width / 2, winSize_.height / 2),
                                              anchor::kMiddle, 0, int(Tag::Ground), 1, 1);
    // Without the ground there is nothing to hang the other parts on. init still succeeds, and the
    // later lookups find no ground and return.
    if (!ground) return;
    ground->setLocalZOrder(kGroundZ);
    const eng::Size size = ground->getContentSize();
    MyPixoUtils::addMenu(
        ground.get(), eng::Vec2(size.width, size.height), "dialog_close_1.png", "dialog_close_2.png",
        [this](eng::MenuItem* sender) { menuCallback(sender); }, int(Tag::Close), anchor::kTopRight, 1);
    // The title's place is given in window coordinates, but the title becomes a child of the
    // ground, so the point is converted first.
    const eng::Vec2 title = ground->convertToNodeSpace(eng::Vec2(winSize_.width / 2, kTitleY));
    MyPixoUtils::addImageWithFrameName(ground.get(), "help_title.png", title, anchor::kMiddleBottom, 1,
                                       eng::kInvalidTag);
    auto bar = MyPixoUtils::addImageWithFrameName(ground.get(), "help_top_menu.png", kTabBarPlace, {0, 0}, kTabBarZ,
                                                  int(Tag::TabBar));
    if (!bar) return;
    const eng::Size barSize = bar->getContentSize();
    // Spreads the tabs evenly about the middle of the bar: the offsets are -234, -78, 78 and 234
    // for i from 0 to 3. The 1.5 is half of kPageCount - 1 and has to change together with the
    // page count.
    for (int i = 0; i < kPageCount; ++i)
        MyPixoUtils::addImageWithFrameName(
            bar.get(), kTabs[std::size_t(i)],
            eng::Vec2(barSize.width / 2 + (float(i) - 1.5f) * kTabStep, barSize.height / 2), anchor::kMiddle, 1,
            int(Tag::FirstTab) + i);
}

void HelpLayer::initTopMenu(int page) {
    if (page < 0 || page >= kPageCount) return;
    if (eng::Node* bar = getChildByTag(Tag::Ground) ? getChildByTag(Tag::Ground)->getChildByTag(Tag::TabBar) : nullptr)
        for (int i = 0; i < kPageCount; ++i)
            if (eng::Node* tab = bar->getChildByTag(int(Tag::FirstTab) + i)) {
                // The chosen tab keeps its full colour; at 150 of 255 the others have about 59% of
                // it.
                const std::uint8_t level = i == page ? 255 : kTabDimmed;
                tab->setColor({level, level, level});
            }
    // Runs even when the bar is missing, so the page still changes.
    initScrollView(page);
}

void HelpLayer::initScrollView(int page) {
    eng::Node* ground = getChildByTag(Tag::Ground);
    if (!ground || page < 0 || page >= kPageCount) return;
    // Recorded before the page is built, so getShownPage gives the requested page even if its
    // pictures fail to load.
    shownPage_ = page;
    // The old page may be of either kind, so both tags are cleared. On the first call neither is
    // there yet.
    ground->removeChildByTag(Tag::Page);
    ground->removeChildByTag(Tag::ScrollPage);
    const float middle = ground->getContentSize().width / 2;
    // Pages 0 to 2 are single pictures; page 3 is past the end of kPictures and goes on to the
    // scrolling pair.
    if (page < int(kPictures.size())) {
        MyPixoUtils::addImage(ground, kPictures[std::size_t(page)], eng::Vec2(middle, kPageBottom),
                              anchor::kMiddleBottom, 1, int(Tag::Page));
        return;
    }
    auto top = eng::Sprite::create(kScrollTop);
    auto bottom = eng::Sprite::create(kScrollBottom);
    if (!top || !bottom) return;
    // The content is exactly as high as both pictures, one hung from its top and one standing on
    // its foot, so they meet without a gap. With heights 400 and 300 the content is 700, the upper
    // picture covers 300 to 700 and the lower 0 to 300.
    const float height = top->getContentSize().height + bottom->getContentSize().height;
    auto content = eng::Node::create();
    content->setContentSize({kScrollSize.width, height});
    top->setAnchorPoint(anchor::kMiddleTop);
    top->setPosition(kScrollSize.width / 2, height);
    bottom->setAnchorPoint(anchor::kMiddleBottom);
    bottom->setPosition(kScrollSize.width / 2, 0);
    content->addChild(top);
    content->addChild(bottom);
    auto view = eng::ScrollView::create(kScrollSize, content);
    view->setDirection(eng::ScrollView::Direction::Vertical);
    view->setDelegate(this);
    view->setPosition(kScrollPlace);
    // The first lines show first: the container starts scrolled to its top.
    view->setContentOffset(view->minContainerOffset());
    ground->addChild(view, 1, Tag::ScrollPage);
}

// Gives the tab's tag, not its index, so that 0 can mean "no tab" while the first tab is 106.
int HelpLayer::tabAt(const eng::Touch& touch) const {
    eng::Node* ground = getChildByTag(Tag::Ground);
    eng::Node* bar = ground ? ground->getChildByTag(Tag::TabBar) : nullptr;
    if (!bar) return 0;
    for (int i = 0; i < kPageCount; ++i) {
        eng::Node* tab = bar->getChildByTag(int(Tag::FirstTab) + i);
        // The touch is converted to the tab's own space, so the rectangle to test starts at the
        // origin.
        if (tab && eng::Rect({}, tab->getContentSize()).contains(tab->convertTouchToNodeSpace(touch)))
            return int(Tag::FirstTab) + i;
    }
    return 0;
}

bool HelpLayer::onTouchBegan(eng::Touch& touch) {
    // Remembers where the touch began. The touch is accepted off the tabs too; touchedTab_ is then
    // 0 and the release does nothing.
    touchedTab_ = tabAt(touch);
    return true;
}

void HelpLayer::onTouchEnded(eng::Touch& touch) {
    // Sliding off the tab before letting go cancels the choice. Tag 108 gives 108 - 106 = page 2.
    // Tapping the tab already chosen builds its page anew, which takes the scrolling page back to
    // its top.
    if (touchedTab_ != 0 && tabAt(touch) == touchedTab_) initTopMenu(touchedTab_ - int(Tag::FirstTab));
    touchedTab_ = 0;
}

void HelpLayer::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (node && node->getTag() == int(Tag::Close)) dismiss();
}

void HelpLayer::dismiss() {
    // The parent may hold the last reference, so this handle keeps the layer alive until the
    // function returns.
    eng::RefPtr<HelpLayer> self(this);
    if (lobbyCalls().popLayerTag) lobbyCalls().popLayerTag(getTag());
    removeFromParent();
}

// The pointer is borrowed from the file's handle, so callers should not keep it past desInstance.
// A call after that makes a new layer.
LoadingLayer* LoadingLayer::getInstance() {
    if (!loading) loading = eng::make<LoadingLayer>();
    return loading.get();
}

void LoadingLayer::desInstance() { loading.reset(); }

bool LoadingLayer::init() {
    if (!Layer::init()) return false;
    setContentSize(eng::Director::instance().getVisibleSize());
    setAnchorPoint(anchor::kBottomLeft);
    setPosition(0, 0);
    return true;
}

} // namespace hall
