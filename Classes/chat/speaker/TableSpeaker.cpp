// The table ticker: its queue and timer, the line of one message with its class's colours, the scroll of a long
// line inside its window, and the bar's fade.
#include "chat/speaker/TableSpeaker.h"

#include "app/config/Settings.h"
#include "net/store/DBMsgLogic.h"
#include "social/SocialArt.h"
#include "social/speaker/LobbySpeakerLayer.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/render/ClippingNode.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/Scale9Sprite.h>

namespace hall::chat {

namespace {

// Carries loudspeaker messages from the message store to a bar on the table. A notice puts a copy
// of its record in the queue, and a repeating timer takes the front one and hands it to takeLine,
// which a subclass may override. The version here picks colours and calls displayContent, which
// rebuilds the line under the bar and restarts the show, fade and hide sequence. That sequence
// runs on the ticker node, while the fade itself runs on the bar, so the two are stopped
// separately. init must come first, and clear ends both timer and observation.
constexpr const char* kTimerKey = "table_speaker_timer";
constexpr const char* kSheet = "chatPanelRes.plist";
const eng::Rect kBarInsets{6, 8, 12, 12};
constexpr float kIconX = 6;

int tagOf(TableSpeaker::Tag tag) { return static_cast<int>(tag); }

} // namespace

// The flag is false when init failed early or clear has already left the store, so the observer is
// removed once.
TableSpeaker::~TableSpeaker() {
    if (observing_) DBMsgLogic::getInstance()->clearObserveSpeaker(this, &TableSpeaker::gameSpeakerNotice);
}

// The look is stored before initBG and schedule read it, and the sheets are loaded before initBG
// asks for their frames.
bool TableSpeaker::init(const SpeakerBarLook& look, CanDisplay canDisplay) {
    if (!eng::Node::init()) return false;
    look_ = look;
    canDisplay_ = std::move(canDisplay);
    social::loadSocialSheets();
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    AnimatePacker::getInstance()->loadAnimations(social::LobbySpeakerLayer::kAnimationFile);
    DBMsgLogic::getInstance()->setObserveSpeaker(this, &TableSpeaker::gameSpeakerNotice);
    observing_ = true;
    initBG();
    schedule([this](float dt) { speakerTimer(dt); }, look_.timerSeconds, kTimerKey);
    return true;
}

void TableSpeaker::initBG() {
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    setContentSize(look_.bar);
    const float x = look_.centred ? (visible.width - look_.bar.width) / 2 : look_.belowTop.x;
    // With a visible height of 640, a belowTop.y of 52 puts the top at 588; with aboveMiddle it
    // would be 320 + 52 = 372.
    const float top = look_.aboveMiddle ? visible.height / 2 + look_.belowTop.y : visible.height - look_.belowTop.y;
    setPosition(eng::Vec2(x, top));
    auto ground = eng::Scale9Sprite::createWithSpriteFrameName(kBarPicture, kBarInsets);
    if (!ground) return;
    ground->setContentSize(look_.bar);
    // Anchored by its top-left corner at the ticker's origin, the bar hangs downwards from the
    // position set above.
    ground->setAnchorPoint(eng::Vec2(0, 1));
    ground->setPosition(eng::Vec2(0, 0));
    // Passes the bar's opacity on to its children, so the fade in disappear1 is not limited to the
    // background picture.
    ground->setCascadeOpacityEnabled(true);
    ground->setVisible(false);
    addChild(ground, 0, tagOf(Tag::Bar));
    MyPixoUtils::addImageWithFrameName(ground.get(), kIconPicture, eng::Vec2(kIconX, look_.bar.height / 2),
                                       eng::Vec2(0, 0.5f), 0, tagOf(Tag::Icon));
}

void TableSpeaker::gameSpeakerNotice(CCProtocol* envelope) {
    if (!envelope || envelope->type() != kSpeakerMessageNotice || !Settings::getInstance()->getReceiveSpeaker()) return;
    // A full queue refuses the newcomer and keeps the older lines: with a limit of 3, a fourth
    // waiting line is dropped.
    if (look_.queueLimit != 0 && queue_.size() >= look_.queueLimit) return;
    if (auto* line = dynamic_cast<SpeakerMsg*>(envelope->record())) queue_.push_back(*line);
}

void TableSpeaker::speakerTimer(float) {
    // While the player has the speaker switched off, lines already queued stay there and are taken
    // up again once it is on.
    if (queue_.empty() || !Settings::getInstance()->getReceiveSpeaker()) return;
    // Copied, because pop_front destroys the element a reference would point to.
    const SpeakerMsg line = queue_.front();
    queue_.pop_front();
    takeLine(line);
}

void TableSpeaker::takeLine(const SpeakerMsg& line) {
    // The classes' colours are the lobby strip's; players' lines (every class but 0 and 1) get a colon.
    const auto [nameColor, contentColor] = social::LobbySpeakerLayer::colorsOf(line.getMsgClass());
    std::string name = line.getSenderName();
    if (line.getMsgClass() != 0 && line.getMsgClass() != 1) name += ":";
    displayContent(name, line.getMsgContent(), nameColor, contentColor);
}

void TableSpeaker::displayContent(const std::string& name, const std::string& content, eng::Color3B nameColor,
                                  eng::Color3B contentColor) {
    eng::Node* ground = bar();
    if (!ground || (canDisplay_ && !canDisplay_())) return;
    // Ends a fade still running from the previous line, which would otherwise go on dimming the
    // bar after the opacity is reset.
    ground->stopAllActions();
    ground->setOpacity(255);
    ground->setVisible(true);
    // A short line and the clipping window of a long one share this tag, so one removal clears
    // either.
    ground->removeChildByTag(tagOf(Tag::Line));
    if (eng::Node* icon = ground->getChildByTag(tagOf(Tag::Icon)))
        if (auto horn = AnimatePacker::getInstance()->getAnimate(kHornAnimation))
            icon->runAction(eng::Sequence::create({eng::DelayTime::create(kHornDelay), horn}));

    // An emoji tag shows its picture only when it names a known one; any other content stays plain text.
    social::SpeakerLineStyle style;
    style.size = kTextSize;
    style.nameColor = nameColor;
    style.textColor = contentColor;
    style.characters = kShownChars;
    style.emojiAloneAtStart = false;
    eng::RefPtr<eng::Node> line = social::speakerLine(name, content, style);
    const float width = line->getContentSize().width;
    const float half = look_.bar.height / 2;
    line->setAnchorPoint(eng::Vec2(0, 0.5f));
    if (width > look_.widthLimit) {
        auto stencil = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255));
        stencil->setContentSize(eng::Size(look_.widthLimit, look_.bar.height));
        auto window = eng::ClippingNode::create(stencil);
        window->setContentSize(eng::Size(look_.widthLimit, look_.bar.height));
        window->setAnchorPoint(eng::Vec2(0, 0));
        window->setPosition(eng::Vec2(look_.textX, 0));
        line->setPosition(eng::Vec2(0, half));
        // Moves left by just the hidden part: a 500 wide line in a 436 window shifts by 64, which
        // brings its right end to the window's edge. Delay and scroll take 4 s together, within
        // the default 5 s of showing.
        line->runAction(
            eng::Sequence::create({eng::DelayTime::create(kScrollDelay),
                                   eng::MoveBy::create(kScrollSeconds, eng::Vec2(-(width - look_.widthLimit), 0))}));
        window->addChild(line);
        ground->addChild(window, 0, tagOf(Tag::Line));
    } else {
        line->setPosition(eng::Vec2(look_.textX, half));
        ground->addChild(line, 0, tagOf(Tag::Line));
    }
    // Drops the previous line's pending sequence, which would otherwise fade and hide the bar too
    // early for this one.
    stopAllActions();
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(look_.showSeconds), eng::CallFunc::create([this] { disappear1(); }),
         eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([this] { disappear2(); })}));
}

void TableSpeaker::clear() {
    queue_.clear();
    unscheduleAllCallbacks();
    stopAllActions();
    if (observing_) DBMsgLogic::getInstance()->clearObserveSpeaker(this, &TableSpeaker::gameSpeakerNotice);
    // Keeps a second clear, or the destructor, from leaving the store again.
    observing_ = false;
}

void TableSpeaker::disappear1() {
    if (eng::Node* ground = bar()) ground->runAction(eng::FadeTo::create(kFadeSeconds, 0));
}

void TableSpeaker::disappear2() {
    if (eng::Node* ground = bar()) {
        // Runs a fade's length after disappear1 and cuts off what is left of it; displayContent
        // restores the opacity for the next line.
        ground->stopAllActions();
        ground->setVisible(false);
    }
}

} // namespace hall::chat
