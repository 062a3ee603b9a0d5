/*
 * Each frame puts the yaw back to the offset, keeping x and z.
 */
#include "painting/coloring/ColoringToolsPad.h"

#include "engine/core/Transform.h"

void ColoringToolsPad::Update() {
    const engine::Vector3 angles = transform()->eulerAngles();
    transform()->SetEulerAngles(engine::Vector3(angles.x, localYRotationOffset, angles.z));
}
