#pragma once
// EyeMovementInfo: one eye of EyeMovement: which material (by name prefix, slot, and optionally
// the exact name of the renderer's object) and which bone (exact name) drive each other, and the
// linear remaps (from min, from max, to min, to max) from the bone's local position (x 100) to the
// texture offset of "_MainTex" and from its roll to the float "_TexRotation".

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"

struct EyeMovementInfo {
    static constexpr float c_conversionFactor = 100.0f;

    std::string Name;
    std::string MatName;
    std::string MatParentName;
    int MatIndex = 0;
    std::string BoneName;
    engine::Vector4 PosXRangeMap;
    engine::Vector4 PosYRangeMap;
    engine::Vector4 RotZRangeMap;
    bool DoPos = false;
    bool DoRot = false;

    // Found on the first frame; an info missing either is not driven.
    std::shared_ptr<engine::Material> Mat;
    engine::Ref<engine::Transform> Bone;

    // One frame of the remap.
    void UpdateValue();

    // A roll in degrees brought into (-180, 180].
    static float SignedRoll(float degrees);
};
