#pragma once
// One of the flavour machine's two screens: shows a flavour's background and icons. The machine
// swaps the roles of its screens after every change (SetCurrent on the one that slid in, Clear on
// the other).

#include <memory>

#include "content/inventory/PetTreatFlavorItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

class FlavorScreen : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::SpriteRenderer> Background;
    engine::Ref<engine::SpriteRenderer> Icon;
    engine::Ref<engine::SpriteRenderer> Icon2;
    engine::Ref<engine::ParticleSystem> Particles;  // not driven by code

    void SetFlavor(std::shared_ptr<PetTreatFlavorItem> item);
    void SetCurrent() { _isCurrent = true; }
    // Forgets the item; the screen stays shown.
    void Clear();

    const std::shared_ptr<PetTreatFlavorItem>& Item() const { return _item; }
    bool IsCurrent() const { return _isCurrent; }

private:
    std::shared_ptr<PetTreatFlavorItem> _item;
    bool _isCurrent = false;
};
