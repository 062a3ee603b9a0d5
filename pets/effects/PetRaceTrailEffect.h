#pragma once
// The trail behind a racing pet: every particle emitter and trail line of its object tree.
// Disable stops them after 0.4 s and removes the effect's object 5 s later (5.4 s in all).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

class PetRaceTrailEffect : public engine::Component {
public:
    void Init();
    void Enable();
    void Disable();

    size_t EmitterCount() const { return _childParticles.size(); }
    size_t TrailCount() const { return _trailRenderers.size(); }

private:
    engine::Routine EndTrail();

    engine::Ref<engine::ParticleSystem> _mainParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> _childParticles;
    std::vector<engine::Ref<engine::TrailRenderer>> _trailRenderers;
};
