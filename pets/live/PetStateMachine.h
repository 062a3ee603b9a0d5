#pragma once
// PetStateMachine: the one state machine every pet template plays, built in code and registered
// in the content catalogue under kKey (Register, once per engine). It has the states of AnimNames
// and every parameter the "PetAnimationData" rows set (plus the live floats "Speed" and
// "MoveBlend" and the idle-break pair "IdleBreak" / "IdleBreakIndex"). Requested states carry an
// AnimEventSignaler of their kind; "Idle" breaks into "PickMe", "Anticipation" or "React" every 4
// to 8 seconds. Clips last 1 to 2 seconds and move the animated model itself (a bob, a sway).
//
//   Idle <-> Moving while Moving (Walk and Run too, by Gait); Idle <-> Sit while Sit;
//   any state -> Happy (or HappySpin while Excited), PickedUp, LookUp, Investigate, Reveal, Chew,
//   Disgust, Makeover on their triggers; one-shot states return to Idle at their end.

#include <memory>

#include "engine/animation/AnimatorController.h"

class PetStateMachine {
public:
    static constexpr const char* kKey = "PetAnimator";

    static std::shared_ptr<engine::AnimatorController> Build();
    // Puts Build under kKey in the running engine's content catalogue.
    static void Register();
};
