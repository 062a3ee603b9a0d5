#pragma once
// The pet animation requests table (asset "PetAnimationData").

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/DataFile.h"
#include "core/util/EnumUtils.h"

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

enum class ParamType : int32_t { FLOAT = 0, INT = 1, BOOL = 2, TRIGGER = 3 };
ENUM_NAMES(ParamType, FLOAT, INT, BOOL, TRIGGER)

// One parameter of the animation state machine; a TRIGGER fires when BoolValue is true.
struct AnimatorParam {
    using ParamType = ::ParamType;  // also reachable as AnimatorParam::ParamType

    ParamType Type = ParamType::FLOAT;
    std::string Name;
    float FloatValue = 0.0f;
    int32_t IntValue = 0;
    bool BoolValue = false;
};
JSON_DECLARE_RECORD(AnimatorParam)

struct CharacterAnimatorState {
    std::string Label;
    AnimType Type = AnimType::Happy;
    std::vector<AnimatorParam> Params;
};
JSON_DECLARE_RECORD(CharacterAnimatorState)

// A continuous value the pet's code feeds to the float parameter ParamName.
struct LiveParamInfo {
    std::string Name;
    std::string ParamName;
};
JSON_DECLARE_RECORD(LiveParamInfo)

class CharacterAnimationData : public DataFile {
public:
    CharacterAnimatorState DefaultValues;
    std::vector<CharacterAnimatorState> States;
    std::vector<LiveParamInfo> LiveParams;
};
JSON_DECLARE_RECORD(CharacterAnimationData)
