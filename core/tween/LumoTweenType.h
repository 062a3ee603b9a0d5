#pragma once
// The vocabulary of tween clips: their kinds and the callbacks they run.

#include <cstdint>
#include <functional>

#include "core/util/EnumUtils.h"

// The clip kinds. ScaleFrom and RotateBy name no behaviour; no clip is built with them.
enum class LumoTweenType : int32_t {
    Wait = 0,
    MoveTo = 1,
    LocalMoveTo = 2,
    MoveBy = 3,
    LocalMoveBy = 4,
    MoveToModifier = 5,
    ScaleTo = 6,
    ScaleFrom = 7,
    RotateTo = 8,
    RotateBy = 9,
    Function = 10,
    UIMoveBy = 11,
    UIMoveTo = 12,
    UIFadeTo = 13,
};
ENUM_NAMES(LumoTweenType, Wait, MoveTo, LocalMoveTo, MoveBy, LocalMoveBy, MoveToModifier, ScaleTo, ScaleFrom,
           RotateTo, RotateBy, Function, UIMoveBy, UIMoveTo, UIFadeTo)

// An action run by clips, tracks and sets (start and end actions).
using TweenAction = std::function<void()>;

// Called by a function clip with its eased progress: exactly 0 at its start, exactly 1 at its end.
using TweenFunction = std::function<void(float)>;
