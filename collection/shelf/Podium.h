#pragma once
// The stand of an unlocked shelf pet: the bare podium, with two parts the template holds hidden.
// Level 1 shows PodiumLevelTwo, level 2 shows PodiumLevelThree alone; other levels change nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Podium : public engine::Component {
public:
    // Template data.
    engine::Ref<engine::GameObject> PodiumLevelTwo;
    engine::Ref<engine::GameObject> PodiumLevelThree;

    void SetPodiumLevel(int level);
};
