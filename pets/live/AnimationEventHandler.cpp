/*
 * Offers the same four event methods by two routes: by name through the engine's call table,
 * filled during static initialisation, and by number through the switch in Fire.
 */
#include "pets/live/AnimationEventHandler.h"

#include "engine/core/CallTable.h"

void AnimationEventHandler::Fire(int index) {
    switch (index) {
        case 1: OnAnimationEvent(); break;
        case 2: OnAnimationEvent2(); break;
        case 3: OnAnimationEvent3(); break;
        case 4: OnAnimationEvent4(); break;
        default: break;
    }
}

namespace {

// Runs while statics initialise; the && chain moves on to the next name only after the Add before
// it returned true.
const bool kAnimationEventCalls =
    engine::CallTable::Add<AnimationEventHandler>("OnAnimationEvent", &AnimationEventHandler::OnAnimationEvent) &&
    engine::CallTable::Add<AnimationEventHandler>("OnAnimationEvent2", &AnimationEventHandler::OnAnimationEvent2) &&
    engine::CallTable::Add<AnimationEventHandler>("OnAnimationEvent3", &AnimationEventHandler::OnAnimationEvent3) &&
    engine::CallTable::Add<AnimationEventHandler>("OnAnimationEvent4", &AnimationEventHandler::OnAnimationEvent4);

}  // namespace
