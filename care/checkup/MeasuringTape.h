#pragma once
// The measuring tape: picked up, it hooks the lowest measuring mark (clean at once) and pulls a
// line up to the finger; touching another measuring mark connects it, shows the length on a ruler
// ("0.0" below 10 units, else "00.") and completes the check. While it holds at most one mark it
// moves twice per frame. Connected marks are held by weak handle.

#include <string>
#include <vector>

#include "care/checkup/CheckupItem.h"
#include "engine/effects/LineRenderer.h"
#include "engine/render/TextMesh.h"

namespace Checkup {

class MeasuringTape : public CheckupItem {
public:
    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<engine::GameObject> _piece;
    engine::Ref<engine::TextMesh> _text;
    engine::Ref<engine::Transform> _tapeMeasure;
    engine::Ref<engine::Transform> _squircle;
    float _linePositionMultiplier = 1.0f;
    float _lineOffset = 0.0f;

    // The ruler and the reading for a length.
    static std::string Reading(float length);
    std::vector<CheckupPetEffect*> ConnectedPoints() const;
    std::string Text() const;

    void Initialize(engine::GameObject* burst) override;
    void DragStart(const engine::Vector3& position, const engine::Vector3& hitPoint) override;
    void DragEnd(const engine::Vector3& position) override;
    void CleanEffect(engine::Collider* other, CheckupPetEffect* mark) override;
    void TriggerEnter(engine::Collider* other) override;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    // The measuring mark lowest (or highest) in the world; the first wins a tie.
    CheckupPetEffect* Extreme(bool highest) const;
    bool IsConnected(CheckupPetEffect* mark) const;

    std::vector<engine::Ref<CheckupPetEffect>> _connectedPoints;
};

}  // namespace Checkup
