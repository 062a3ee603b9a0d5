#pragma once
// The scale's look: a pet on it squashes the top, presses the base down and turns the arrow to
// its weight class (triggers "Light", "Medium", "Heavy", "ExtraHeavy"); taken off, both spring
// back and the arrow gets "Remove". The rest scales are read on the first frame.

#include <memory>

#include "content/tables/PetsData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class LumoTweenSet;

class ScaleFX : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> Base;
    engine::Ref<engine::GameObject> TopGroup;
    engine::Vector3 OccupiedBaseScaleOffset;
    engine::Vector3 OccupiedTopGroupScaleOffset;
    engine::Ref<engine::Animator> Arrow;
    float _baseScaleDuration = 0.25f;
    float _topGroupScaleDuration = 0.333f;

    bool Initialized() const { return _initialized; }

    void AddPet(PetWeight weight);
    void RemovePet();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Restart(std::shared_ptr<LumoTweenSet> set);

    engine::Vector3 _baseScaleUnoccupied;
    engine::Vector3 _topScaleDefault;
    engine::Vector3 _topScaleSquash;
    engine::Vector3 _topScaleOccupied;
    bool _initialized = false;
    std::shared_ptr<LumoTweenSet> _set;
};
