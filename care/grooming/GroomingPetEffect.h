#pragma once
// One spot on a groomed pet: a clump of dirt, a few leaves, tufts of hair, scuffs, a stink cloud,
// or a decoration spot where accessories snap (the shared effect base, CarePetEffect: a random
// look, thinned, hidden piece by piece as it is cleaned). Its pieces are tinted in the pet's
// colours; the same-seed choice goes by the time since the app started. Decoration spots are
// never cleaned.

#include <vector>

#include "care/grooming/GroomingTool.h"
#include "care/tools/CarePetEffect.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Grooming {

class Accessory;

class GroomingPetEffect : public CarePetEffect<GroomingTool> {
public:
    // Template data.
    std::vector<engine::Ref<engine::Renderer>> _renderers;

    Accessory* AttachedAccessory() const;
    void SetAttachedAccessory(Accessory* accessory);
    bool IsHeadEffect() const { return _isHeadEffect; }
    void SetIsHeadEffect(bool head) { _isHeadEffect = head; }
    bool IsNeckEffect() const { return _isNeckEffect; }
    void SetIsNeckEffect(bool neck) { _isNeckEffect = neck; }

    // Each renderer in color1 with chance 0.7, else color2.
    void SetColor(const engine::Color& color1, const engine::Color& color2);

protected:
    uint64_t SameSeed() const override;

private:
    engine::Ref<Accessory> _attachedAccessory;
    bool _isHeadEffect = false;
    bool _isNeckEffect = false;
};

}  // namespace Grooming
