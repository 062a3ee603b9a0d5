#pragma once
// The pets' test place's ball: a movable prop that pets investigate ("Ball": a touch box on the
// layer "SceneObject", a scene object with a movable, an environment object and an
// InvestigateComponent with its default values), at `at`.

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

class PetStageBall {
public:
    PetStageBall() = delete;
    static engine::GameObject* Build(const engine::Vector3& at);
};
