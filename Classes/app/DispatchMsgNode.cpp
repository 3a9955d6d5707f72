// Pumping the voice kit on the main thread.
#include "app/DispatchMsgNode.h"

#include "app/nav/Seams.h"

#include <eng/scene/Director.h>
#include <eng/scene/Scheduler.h>

namespace hall {

// Feeds frame time to the voice kit's update hook through a scheduler entry; scheduled_ makes a
// repeated start or stop do nothing.
bool DispatchMsgNode::init() {
    scheduled_ = false;
    return Node::init();
}

void DispatchMsgNode::update(float dt) {
    if (seams().voice.updateSdk) seams().voice.updateSdk(dt);
}

void DispatchMsgNode::startPump() {
    if (scheduled_) return;
    scheduled_ = true;
    eng::Director::instance().getScheduler().scheduleUpdate(
        this, 0, [this](float dt) { update(dt); }, false);
}

void DispatchMsgNode::stopPump() {
    if (!scheduled_) return;
    scheduled_ = false;
    // The scheduled callback captures a bare this, so the entry has to go before the node does.
    eng::Director::instance().getScheduler().unscheduleUpdate(this);
}

} // namespace hall
