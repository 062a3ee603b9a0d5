#pragma once
// AnimationEventHandler: beside a pet's state machine; clip events named OnAnimationEvent to
// OnAnimationEvent4 (and AnimatorEventHandler's event numbers 1 to 4) invoke the scene-wired
// lists OnEvent to OnEvent4.

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

class AnimationEventHandler : public engine::Component {
public:
    engine::UIEvent<> OnEvent;
    engine::UIEvent<> OnEvent2;
    engine::UIEvent<> OnEvent3;
    engine::UIEvent<> OnEvent4;

    void OnAnimationEvent() { OnEvent.Invoke(); }
    void OnAnimationEvent2() { OnEvent2.Invoke(); }
    void OnAnimationEvent3() { OnEvent3.Invoke(); }
    void OnAnimationEvent4() { OnEvent4.Invoke(); }
    // Event 1 to 4; other numbers do nothing.
    void Fire(int index);
};
