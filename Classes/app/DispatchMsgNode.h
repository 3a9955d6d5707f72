// The per-frame pump of the voice kit's replies: its update hands at most one queued reply to the kit's listeners,
// on the main thread. It is never added to a scene; it lives only as the target of a scheduler entry.
#pragma once

#include <eng/scene/Node.h>

namespace hall {

class DispatchMsgNode : public eng::Node {
public:
    static eng::RefPtr<DispatchMsgNode> create() { return eng::make<DispatchMsgNode>(); }
    bool init() override;
    void update(float dt) override;

    bool isScheduled() const { return scheduled_; }
    // Every frame on the director's scheduler, whether or not the node is on a scene.
    void startPump();
    void stopPump();

private:
    bool scheduled_ = false;
};

} // namespace hall
