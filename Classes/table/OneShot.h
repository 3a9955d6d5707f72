// The one pending one-shot callback a table view may hold: starting it cuts the view's own running actions (and so
// any earlier callback), and stopping it cancels it. Both hands of each table keep theirs this way.
#pragma once

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/scene/Node.h>

#include <functional>

namespace hall::table {

inline void timeToRunAction(eng::Node& owner, float seconds, std::function<void()> callback) {
    owner.stopAllActions();
    owner.runAction(
        eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(&owner, std::move(callback))));
}

inline void stopAllTimeAction(eng::Node& owner) { owner.stopAllActions(); }

} // namespace hall::table
