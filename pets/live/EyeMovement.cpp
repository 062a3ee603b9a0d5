/*
 * Links each entry of EyeMovementInfos to a material and a bone by searching the children once,
 * then runs the entries in every LateUpdate. The two searches don't depend on each other; an entry
 * that lacks a result stays in the list and its UpdateValue returns early.
 */
#include "pets/live/EyeMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

void EyeMovement::Start() {
    BindMaterials();
    BindBones();
}

void EyeMovement::BindMaterials() {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) {
        for (EyeMovementInfo& info : EyeMovementInfos) {
            if (!info.MatParentName.empty() && info.MatParentName != renderer->gameObject()->name()) continue;
            const auto& materials = renderer->materials();
            if (info.MatIndex < 0 || info.MatIndex >= static_cast<int>(materials.size())) continue;
            const std::shared_ptr<engine::Material>& mat = materials[static_cast<size_t>(info.MatIndex)];
            // rfind from position 0 can match only at the start, so this is a prefix test: "Eye"
            // accepts "Eye (Instance)".
            if (!mat || mat->name().rfind(info.MatName, 0) != 0) continue;
            if (info.Mat)
                engine::Log::Error("EyeMovement: Multiple materials with the same target name '" + info.MatName +
                                   "' found!  EyeInfo: '" + info.Name + "'");
            info.Mat = mat;
            // The info's name is added at the end, so the prefix test still accepts this material
            // for later infos that share it.
            mat->SetName(mat->name() + " " + info.Name);
        }
    }
}

void EyeMovement::BindBones() {
    for (engine::Transform* node : GetComponentsInChildren<engine::Transform>()) {
        for (EyeMovementInfo& info : EyeMovementInfos) {
            if (node->gameObject()->name() != info.BoneName) continue;
            if (info.Bone)
                engine::Log::Error("EyeMovement: Multiple bones with the same target name '" + info.BoneName +
                                   "' found!  EyeInfo: '" + info.Name + "'");
            info.Bone = node;
        }
    }
}

void EyeMovement::LateUpdate() {
    for (EyeMovementInfo& info : EyeMovementInfos) info.UpdateValue();
}
