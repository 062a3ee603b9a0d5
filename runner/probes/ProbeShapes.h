#pragma once
// ProbeShapes: plain shapes that let a probe scene's screenshot show what its log reports: a
// box or a ball drawn on an object, unlit, in one colour shaded by a fixed light from above
// and the front left, so the faces of a box and the roundness of a ball read.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class ProbeShapes {
public:
    ProbeShapes() = delete;

    // A box of `size` centred on the object; below alpha 1 it is see-through.
    static engine::MeshRenderer* AddBox(engine::GameObject* go, const engine::Vector3& size, const engine::Color& color);
    static engine::MeshRenderer* AddBall(engine::GameObject* go, float radius, const engine::Color& color);
};
