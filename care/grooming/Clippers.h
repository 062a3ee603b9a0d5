#pragma once
// The hair clippers, for hair: clean 1.6 a second of contact while the blades buzz 0.01 units to
// each side; the clipped hair flies in the pet's two colours (SetEffectColor).

#include <vector>

#include "care/grooming/GroomingItem.h"

namespace Grooming {

class Clippers : public GroomingItem {
public:
    engine::Ref<engine::Transform> _blades1, _blades2;
    std::vector<engine::Ref<engine::ParticleSystem>> _particlesToColor;

    void Initialize() override;
    void PlayAnimation(bool on) override;
    void CleanEffect(engine::Collider* other, GroomingPetEffect* spot) override;
    // Alternating start colours: even indices color1, odd ones color2.
    void SetEffectColor(const engine::Color& color1, const engine::Color& color2);
protected:
    void OnDisable() override;
    void Update() override;

    bool _isAnimating = false;
    engine::Vector3 _blades1StartPosition, _blades2StartPosition;
};

}  // namespace Grooming
