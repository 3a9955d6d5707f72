// Bringing the shared services up in their fixed order, the voice kit's one-time configuration, and the one way
// out of the hall.
#pragma once

namespace hall::startup {

// The text table, the endpoints, the preferences, the connection owner and its send timer, the message store, the
// event queue's timer, the message hub's timer, the push receiver and the usage counters, in that order.
void myGameInit();

// The voice kit's settings (its app id from the configuration, its folder under the writable path), then its start.
void configureVoiceKit();

// Shuts the voice kit down (once, however often this runs), asks the phone's side to recycle the partner SDK and
// ends the engine's main loop.
void exitGame();

} // namespace hall::startup
