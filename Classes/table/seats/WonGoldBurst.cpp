// The won hand's gold bursts.
#include "table/seats/WonGoldBurst.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/particle/ParticleSystem.h>

#include "utils/audio/Audio.h"

namespace hall::table {

// Starts three particle bursts on a host node: play fires the first at once with the sound, then
// queues the others as one action sequence, at 0.2 and 0.4 seconds.
void WonGoldBurst::burst(eng::Node& host, const char* file, eng::Vec2 at, int z) {
    eng::RefPtr<eng::ParticleSystem> particles = eng::ParticleSystem::create(file);
    // A file that gives no particle system skips its own burst only.
    if (!particles) return;
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(at);
    host.addChild(particles, z);
}

void WonGoldBurst::play(eng::Node& host, eng::Vec2 myHead, int z) {
    burst(host, kShower, kShowerAt, z);
    Audio::getInstance()->playEffect(kSound);
    // The queued bursts run after play has returned, so they capture the host's pointer and copies
    // of the point and z-order.
    eng::Node* self = &host;
    host.runAction(
        eng::Sequence::create(eng::DelayTime::create(kStep),
                              eng::CallFunc::create(self, [self, myHead, z] { burst(*self, kIntoHead, myHead, z); }),
                              eng::DelayTime::create(kStep),
                              eng::CallFunc::create(self, [self, myHead, z] { burst(*self, kHeadGlow, myHead, z); })));
}

} // namespace hall::table
