#pragma once
// The wand effects table (asset "EffectsData").

#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

class EffectData : public BaseData {
public:
    std::string SpawnEffect;   // template placed where the stroke touches; empty: none
    std::string FollowEffect;  // template following the drawing point; empty: none
    std::string BrushId;
    std::string Thumb;
    float FollowEffectKillDelay = 0.0f;  // seconds the follow effect stays after the stroke
};
JSON_DECLARE_RECORD(EffectData)

class EffectsData : public DataFile {
public:
    std::vector<EffectData> Effects;
    std::string Default;
};
JSON_DECLARE_RECORD(EffectsData)
