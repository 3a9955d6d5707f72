// Showing a seat bubble for its time and letting the store know when it ends.
#include "chat/BubbleHolder.h"

#include <eng/action/Actions.h>
#include <voice/VoiceKit.h>

#include <charconv>

#include "app/config/Settings.h"

namespace hall::chat {

namespace {

// Puts one chat item at a time on a node and runs its timer. show() takes down the old bubble,
// stores the callback and starts a delayed action that leads to end(), which clears the node
// before calling back. bubble_ doubles as the busy flag behind showing(), so show() and clear()
// must keep it in step with the child node.
VoiceKit::VKToolManager* voiceTools() {
    VoiceKit::VKPlatform* platform = VoiceKit::VKPlatform::getSingletonPtr();
    return platform ? platform->getToolManager() : nullptr;
}

// A clip's path id as a message carries it, in decimal; 0 for anything else.
std::uint64_t pathIdOf(const std::string& text) {
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc{} && end == text.data() + text.size() ? id : 0;
}

} // namespace

void BubbleHolder::show(const ChatItem& item, std::function<void()> done) {
    clear();
    Built built = build(item);
    // An item that draws nothing still gets an empty node: bubble_ must be non-null for showing()
    // to hold the queue back during emptySeconds().
    bubble_ = built.bubble ? built.bubble : eng::Node::create();
    addChild(bubble_.get());
    done_ = std::move(done);
    const float seconds = built.bubble ? built.seconds : emptySeconds(item);
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(this, [this] { end(); })));
}

void BubbleHolder::clear() {
    stopAllActions();
    removeAllChildren();
    bubble_ = nullptr;
    done_ = nullptr;
}

void BubbleHolder::end() {
    // Moved out first because clear() empties done_. The call comes last because it may re-enter
    // show(), and a later clear() would take down the new bubble.
    std::function<void()> done = std::move(done_);
    clear();
    if (done) done();
}

std::optional<eng::Vec2> BubbleHolder::headOf(int view) const {
    if (view < 0 || !seats_.headMiddle) return std::nullopt;
    return seats_.headMiddle(view);
}

void BubbleHolder::playClip(const ChatItem& item) const {
    if (!seats_.roomVoiceOn || !seats_.roomVoiceOn() || !Settings::getInstance()->getReceiveVoice()) return;
    VoiceKit::VKToolManager* tools = voiceTools();
    if (!tools) return;
    // Runs before the url check, so an item without a clip still silences the one playing.
    tools->stopPlay();
    if (item.url.empty()) return;
    VoiceKit::ClipPtr clip = VoiceKit::makeClip("", item.url);
    clip->setPathId(pathIdOf(item.timeStamp));
    tools->playRecord(clip);
}

} // namespace hall::chat
