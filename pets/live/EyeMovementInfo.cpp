/*
 * Reads a bone's local pose and writes it, remapped, into two shader properties, whose ids are
 * looked up once and kept in function statics.
 */
#include "pets/live/EyeMovementInfo.h"

#include "core/util/MathUtils.h"
#include "engine/render/Shader.h"

namespace {

int MainTexId() {
    static const int id = engine::Shader::PropertyToID("_MainTex");
    return id;
}

int TexRotationId() {
    static const int id = engine::Shader::PropertyToID("_TexRotation");
    return id;
}

float Remap(float value, const engine::Vector4& map) { return MathUtils::RemapValue(value, map.x, map.y, map.z, map.w); }

}  // namespace

// Whole turns are added or taken off: 350 becomes -10, and 180 stays as it is.
float EyeMovementInfo::SignedRoll(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

void EyeMovementInfo::UpdateValue() {
    engine::Transform* bone = Bone.Get();
    if (!Mat || !bone) return;
    if (DoPos) {
        // A local x of 0.02 enters the remap as 2.
        const engine::Vector3& p = bone->localPosition();
        Mat->SetTextureOffset(MainTexId(), engine::Vector2(Remap(p.x * c_conversionFactor, PosXRangeMap),
                                                           Remap(p.y * c_conversionFactor, PosYRangeMap)));
    }
    // Without SignedRoll a small tilt past zero could read as 350 instead of -10 and jump across
    // the remap.
    if (DoRot) Mat->SetFloat(TexRotationId(), Remap(SignedRoll(bone->localEulerAngles().z), RotZRangeMap));
}
