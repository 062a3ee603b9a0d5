#pragma once
// A behaviour on an icon state of a bubble's icon state machine: on entry it shows the state's
// picture (the built-in image "UI_General/Bubble_" + the state's icon name) on the icon: the
// sprite of a sprite renderer on the animator's object, or else the main texture of its mesh.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

class BubbleIconPicture : public engine::StateMachineBehaviour {
public:
    explicit BubbleIconPicture(std::string icon = {}) : Icon(std::move(icon)) {}

    std::string Icon;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
