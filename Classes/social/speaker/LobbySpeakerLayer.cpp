// The lobby loudspeaker strip: the queue of lines, the timer that shows one every two seconds, the line's colours
// by class and its fade, and the entry that sends a line.
#include "social/speaker/LobbySpeakerLayer.h"

#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "dialogs/shared/ComToastText.h"
#include "lobby/root/LobbyLayer.h"
#include "lobby/root/LobbyTags.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "net/store/DBMsgLogic.h"
#include "social/FriendLayer.h"
#include "social/SocialArt.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>

namespace hall::social {

namespace {

// Receives loudspeaker lines, queues them and shows them one by one on a strip at the top of the
// screen, which is transparent until a line fades it in. A notice is copied to the back of the
// queue; the timer takes one line per tick from the front, draws it and passes it on to the
// friends dialog if that is open. Sending is a separate path: an edit box laid over the strip
// hands its text to MsgControl, whose answer sets the gold or shows an error. Observer and timer
// start in init and end in the destructor.
constexpr const char* kTimerKey = "speaker_timer";
constexpr const char* kRemoveEntryKey = "speaker_entry_remove";
constexpr float kTextX = 52;
constexpr float kTextSize = 18;
constexpr float kEntryInset = 64;
constexpr float kEntryRemoveDelay = 0.2f;
constexpr int kFirstChatClass = 2; // classes from here on are players' lines: their sender gets a colon
constexpr const char* kRestrictedWord = "话费";

int tagOf(LobbySpeakerLayer::Tag tag) { return static_cast<int>(tag); }

// Builds a new action at each call, because labelAction runs one on the text and another on the
// strip; equal times keep the two in step.
eng::RefPtr<eng::FiniteTimeAction> fadeInOut() {
    return eng::Sequence::create({eng::FadeIn::create(LobbySpeakerLayer::kFadeIn),
                                  eng::DelayTime::create(LobbySpeakerLayer::kStay),
                                  eng::FadeOut::create(LobbySpeakerLayer::kFadeOut)});
}

} // namespace

// Both singletons were handed a bare pointer to this strip, so the observer and any answer still
// awaited are withdrawn here; otherwise a late message could call into a destroyed object.
LobbySpeakerLayer::~LobbySpeakerLayer() {
    queue_.clear();
    unschedule(kTimerKey);
    DBMsgLogic::getInstance()->clearObserveSpeaker(this, &LobbySpeakerLayer::speakerNotice);
    MsgControl::getInstance()->cancelSendSpeakerMsg(this, &LobbySpeakerLayer::sendSpeakerRsp);
}

// The sheets must be loaded before initSpeakerBg looks up its pictures by frame name. A missing
// background does not fail init: the methods that draw, edit or take touches test strip() for null
// instead.
bool LobbySpeakerLayer::init() {
    if (!eng::Layer::init()) return false;
    loadSocialSheets();
    AnimatePacker::getInstance()->loadAnimations(kAnimationFile);
    listenToTouches(true);
    listenToKeys(); // the strip's own key handlers do nothing: the lobby under it answers the back key
    initSpeakerBg();
    DBMsgLogic::getInstance()->setObserveSpeaker(this, &LobbySpeakerLayer::speakerNotice);
    schedule([this](float dt) { speakerTimer(dt); }, kTimerSeconds, kTimerKey);
    return true;
}

void LobbySpeakerLayer::initSpeakerBg() {
    const eng::Director& director = eng::Director::instance();
    const eng::Size visible = director.getVisibleSize();
    const eng::Vec2 origin = director.getVisibleOrigin();
    auto ground = eng::Sprite::createWithSpriteFrameName("lob_laba_bg.png");
    if (!ground) return;
    const eng::Size s = ground->getContentSize();
    ground->setAnchorPoint(eng::Vec2(0, 1));
    // The anchor is the top left corner, so half the spare width centres the strip: 600 wide on a
    // visible 1000, it starts 200 right of the origin, 2 below the top edge.
    ground->setPosition(eng::Vec2(origin.x + (visible.width - s.width) / 2, origin.y + visible.height - 2));
    // Lets the icon and the text line, both children, fade with the strip.
    ground->setCascadeOpacityEnabled(true);
    ground->setOpacity(0);
    addChild(ground, 3, tagOf(Tag::Strip));
    MyPixoUtils::addImageWithFrameName(ground.get(), "lob_lb_icon.png", eng::Vec2(20, s.height / 2), eng::Vec2(0, 0.5f),
                                       3, tagOf(Tag::Icon));
}

// Only the strip's left part takes touches, so the lobby under the rest stays usable.
bool LobbySpeakerLayer::onTouchBegan(eng::Touch& touch) {
    // Refusing the touch leaves it to what lies below. isVisible() is about hiding, not opacity,
    // so a strip faded out between two lines still takes touches on its left part.
    eng::Node* ground = strip();
    if (!ground || !isVisible()) return false;
    const eng::Rect box = ground->getBoundingBox();
    return eng::Rect(box.origin.x, box.origin.y, kTouchWidth, box.size.height).contains(touch.getLocation());
}

void LobbySpeakerLayer::speakerInAction(float) {
    // Cancels a hide still waiting from speakerOutAction, which would otherwise make the strip
    // vanish after it was shown again.
    stopAllActions();
    setVisible(true);
}

void LobbySpeakerLayer::speakerOutAction(float delay) {
    // A second call restarts the wait instead of adding another hide. Only the layer is hidden:
    // speakerTimer does not look at visibility.
    stopAllActions();
    runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::Hide::create()}));
}

void LobbySpeakerLayer::speakerNotice(CCProtocol* envelope) {
    // With receiving switched off, a new line is dropped here for good, while lines already queued
    // stay and are shown once it is switched on again.
    if (!envelope || envelope->type() != kSpeakerMessageNotice || !Settings::getInstance()->getReceiveSpeaker()) return;
    if (auto* line = dynamic_cast<SpeakerMsg*>(envelope->record())) queue_.push_back(*line);
}

void LobbySpeakerLayer::speakerTimer(float) {
    if (queue_.empty() || !Settings::getInstance()->getReceiveSpeaker()) return;
    const SpeakerMsg line = queue_.front(); // a copy: the queue lets go of it next
    queue_.pop_front();
    std::string name = line.getSenderName();
    // The colon goes only into the strip's copy of the name: "Ann" of class 1 stays "Ann", of
    // class 101 becomes "Ann:", and the friends dialog gets the line unchanged.
    if (line.getMsgClass() >= kFirstChatClass) name += ":";
    // The line has already left the queue, so it is neither drawn nor passed on, and the next one
    // waits for the next tick.
    if (UserData::getInstance()->getisCheck() && line.getMsgContent().find(kRestrictedWord) != std::string::npos)
        return;
    labelAction(name, line.getMsgContent(), line.getMsgClass());
    if (!upParent_) return;
    // Looked up afresh for each line, since the dialog may have been opened or closed since the
    // last one.
    if (auto* friends = dynamic_cast<FriendLayer*>(upParent_->getChildByTag(tagOf(LobbyTag::Friend))))
        friends->renewUpSpeaker(line);
}

std::pair<eng::Color3B, eng::Color3B> LobbySpeakerLayer::colorsOf(int msgClass) {
    // Classes 0 and 1 use one colour for name and text; the others share a text colour and differ
    // in the name's. Class 2 has no case of its own and takes the default.
    switch (msgClass) {
    case 0:
        return {eng::Color3B(255, 254, 162), eng::Color3B(255, 254, 162)};
    case 1:
        return {eng::Color3B(157, 255, 127), eng::Color3B(157, 255, 127)};
    case 101:
    case 102:
        return {eng::Color3B(102, 166, 255), eng::Color3B(226, 232, 236)};
    default:
        return {eng::Color3B(154, 243, 254), eng::Color3B(226, 232, 236)};
    }
}

void LobbySpeakerLayer::labelAction(const std::string& name, const std::string& text, int msgClass) {
    eng::Node* ground = strip();
    if (!ground) return;
    ground->removeChildByTag(tagOf(Tag::Text));
    const eng::Size s = ground->getContentSize();
    const auto [nameColor, textColor] = colorsOf(msgClass);
    SpeakerLineStyle style;
    style.size = kTextSize;
    style.nameColor = nameColor;
    style.textColor = textColor;
    style.characters = kShownChars;
    style.maxWidth = s.width - kTextX - 16;
    auto line = speakerLine(name, text, style);
    line->setAnchorPoint(eng::Vec2(0, 0.5f));
    line->setPosition(eng::Vec2(kTextX, s.height / 2));
    line->setCascadeOpacityEnabled(true);
    line->setOpacity(0);
    ground->addChild(line, 101, tagOf(Tag::Text));
    line->runAction(fadeInOut());
    // Ends a fade still running from the line before, so that two fades never work on the strip's
    // opacity together. The old text needs no such stop, as it was removed above.
    ground->stopAllActions();
    ground->runAction(fadeInOut());
    if (eng::Node* icon = ground->getChildByTag(tagOf(Tag::Icon)))
        if (auto horn = AnimatePacker::getInstance()->getAnimate(kHornAnimation))
            icon->runAction(eng::Sequence::create({eng::DelayTime::create(kFadeIn), horn}));
}

void LobbySpeakerLayer::initEditBox() {
    eng::Node* ground = strip();
    if (!ground) return;
    if (!editing_) ground->removeChildByTag(tagOf(Tag::Text));
    editing_ = true;
    // The delayed removal finds its box by tag, not by pointer. If the player sends and reopens
    // the entry 0.1 s later, the removal due at 0.2 s would take away the new box.
    unschedule(kRemoveEntryKey);
    removeChildByTag(tagOf(Tag::Entry));
    const eng::Rect box = ground->getBoundingBox();
    entry_ = eng::EditBox::create(eng::Size(box.size.width - 2 * kEntryInset, box.size.height), eng::Node::create());
    if (!entry_) return;
    entry_->setAnchorPoint(eng::Vec2(0, 0));
    entry_->setPosition(eng::Vec2(box.origin.x + kEntryInset, box.origin.y));
    entry_->setReturnType(eng::ReturnType::Send);
    entry_->setDelegate(this);
    addChild(entry_, 100, tagOf(Tag::Entry));
    entry_->beginEditing();
}

void LobbySpeakerLayer::returnPressed(eng::EditBox* box) {
    if (!box || box->getTag() != tagOf(Tag::Entry)) return;
    editing_ = false;
    // Copied before the box is cleared below. An empty text sends nothing but still closes the
    // entry.
    const std::string text = box->getText();
    box->setVisible(false);
    box->setText("");
    box->setPlaceholder("");
    if (!text.empty()) MsgControl::getInstance()->sendSpeakerMsg(text, false, this, &LobbySpeakerLayer::sendSpeakerRsp);
    // The box is hidden at once but removed a little later, so it is not taken down in the middle
    // of its own callback.
    scheduleOnce([this](float) { removeChildByTag(tagOf(Tag::Entry)); }, kEntryRemoveDelay, kRemoveEntryKey);
}

void LobbySpeakerLayer::sendSpeakerRsp(CCProtocol* envelope) {
    json::Owned root = json::parse(answerText(envelope));
    // Text that does not parse and answers of another type are ignored without a message.
    if (!root || DecodeJson::jsonGetString(root.get(), "type") != "sendSpeakerMessageRsp") return;
    StatusRspMsg answer;
    answer.decode(root.get());
    if (!answer.ok()) return ComToastText::getInstance()->display(shownText(answer.emsg, 60), kToastSize);
    // The answer carries the new total, which replaces the stored gold; nothing is subtracted
    // here. A refused message returns above and leaves the gold as it was.
    UserData::getInstance()->setGold(DecodeJson::toNumber(DecodeJson::jsonGetString(root.get(), "gold")));
}

} // namespace hall::social
