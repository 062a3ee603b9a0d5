#pragma once
// EyeMovement: turns eye-bone motion into texture motion. On its first frame it binds each info
// to its material (the renderer's own copy) and bone among the object's active children, once;
// later renderers or bones are not seen. Each LateUpdate, after the frame's animation, drives the
// bound infos in list order. Duplicate matches are logged; the last one wins.

#include <vector>

#include "engine/core/Component.h"
#include "pets/live/EyeMovementInfo.h"

class EyeMovement : public engine::Component {
public:
    std::vector<EyeMovementInfo> EyeMovementInfos;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void BindMaterials();
    void BindBones();
};
