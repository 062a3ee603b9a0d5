#pragma once
// Internal: the running engine's effects (an engine::Service): the particle systems and trails
// in creation order and the creation counter that seeds each system's generator. Steps them
// once a frame in FrameStage::Effects: every active
// particle system, then every active trail.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystem;
class TrailRenderer;

class EffectsWorld : public Service {
public:
    EffectsWorld();
    ~EffectsWorld() override;

    // The running engine's world (made on first use).
    static EffectsWorld& Get();

    // Returns the system's creation index.
    uint64_t Add(ParticleSystem* system);
    void Add(TrailRenderer* trail);


private:
    void Step();

    std::vector<Ref<ParticleSystem>> _systems;
    std::vector<Ref<TrailRenderer>> _trails;
    uint64_t _nextCreationIndex = 0;
    StageHook _stage;
};

}  // namespace engine
