#pragma once
// The footprints a wet or painted pet leaves: one particle emitter whose particles carry the
// pet's paw texture (its catalogue's PawAsset, at PawScale). It emits while the pet is on the
// ground: neither carried nor tossed. The owning effect starts Initialize.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class Sprite;
class Texture;
}  // namespace engine
class CoroutineJoin;
class PetController;
class PetDrag;

class PetFootprintFX : public engine::Component {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    // Scene data.
    bool PlayOnAwake = true;
    engine::Ref<engine::ParticleSystem> FX;
    // Start sizes by PetWeight: Light, Medium, Heavy, ExtraHeavy.
    std::array<float, 4> FootprintSizes{0.2f, 0.3f, 0.4f, 0.5f};

    engine::Routine Initialize();
    void UpdateFootprintFX();
    void PlayFootprintFX(bool emit);
    void SetFootprint(std::shared_ptr<engine::Texture> texture, float scale);
    void SetupFootprint();
    // Loads the texture as a subtask of the join; a missing one is logged.
    void LoadSpriteForData(const std::string& assetName, CoroutineJoin& join, SpriteCallback onSuccess);

    bool Grounded() const { return _grounded; }
    PetController* Pet() const { return _petController.Get(); }

protected:
    void Update() override { UpdateFootprintFX(); }

private:
    engine::Routine LoadSprite(std::string assetName, SpriteCallback onSuccess);

    engine::Ref<PetDrag> _pet;
    engine::Ref<PetController> _petController;
    bool _firstPlay = true;
    bool _grounded = false;
};
