/*
 * Start records the height that Update adds the offset to: a start at 2 with offset 0.5 holds y at
 * 2.5.
 */
#include "painting/lists/ToolPreferences.h"

#include "engine/core/Transform.h"

void ToolPreferences::Start() { originalPosition = transform()->position(); }

void ToolPreferences::Update() {
    // Only x and z are carried over, so the tool can still move with its panel.
    const engine::Vector3 at = transform()->position();
    transform()->SetPosition(engine::Vector3(at.x, originalPosition.y + localYPositionOffset, at.z));
    transform()->SetLocalEulerAngles(engine::Vector3(localXRotationOffset, localYRotationOffset, localZRotationOffset));
}
