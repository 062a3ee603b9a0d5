#pragma once
// Holds a tool model at a fixed height above where it started and at fixed local angles, so a
// tool stands right in its panel.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class ToolPreferences : public engine::Component {
public:
    float localYPositionOffset = 0.0f;
    float localXRotationOffset = 0.0f;
    float localYRotationOffset = 0.0f;
    float localZRotationOffset = 0.0f;

    const engine::Vector3& OriginalPosition() const { return originalPosition; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 originalPosition;
};
