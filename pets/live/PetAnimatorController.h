#pragma once
// The pet's animation glue. For now it stands in: it remembers the last request and runs no
// animation (an end action is never called).

#include <cstdint>
#include <functional>

#include "core/util/EnumUtils.h"
#include "engine/core/Component.h"

enum class AnimType : int32_t {
    None = -1,
    Happy = 0,
    PickUp = 1,
    LookUp = 2,
    Investigate = 3,
    Sit = 4,
    Reveal = 5,
    Chew = 6,
    Disgust = 7,
    Makeover = 8,
    Idle = 9,
    Moving = 10,
    DefaultValues = 11,
    Walk = 12,
    Run = 13,
    Excited = 14,
};
ENUM_NAMES(AnimType, None, Happy, PickUp, LookUp, Investigate, Sit, Reveal, Chew, Disgust, Makeover, Idle, Moving,
           DefaultValues, Walk, Run, Excited)

class PetAnimatorController : public engine::Component {
public:
    // Asks for an animation kind; dropped when the object is not active in the scene.
    void GoToState(AnimType type, float speed = 1.0f, std::function<void()> endAction = {});

    AnimType LastRequest() const { return _last; }

private:
    AnimType _last = AnimType::None;
};
