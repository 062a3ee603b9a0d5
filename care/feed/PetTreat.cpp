/*
 * Ages a treat until it becomes edible and tints it with a sprayed flavour. Update and ApplyFlavor
 * both go through Collect first, so either may come first after creation.
 */
#include "care/feed/PetTreat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void PetTreat::Awake() {
    _inedibleTime = kInedibleSeconds;
    _eatable = false;
}

void PetTreat::Collect() {
    // The template adds its parts after this component; they are all there by the first use.
    if (_collected) return;
    // Set before the search so that it runs once; renderers added later are not tinted by
    // ApplyFlavor.
    _collected = true;
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        _renderers.emplace_back(renderer);
    _body = GetComponent<engine::Rigidbody>();
}

void PetTreat::Update() {
    Collect();
    // Ageing stops here too: _lifespan stays at the value that crossed the limit, for example 1.51
    // with a limit of 1.5.
    if (_eatable) return;
    _lifespan += engine::Time::deltaTime();
    if (_lifespan >= _inedibleTime) _eatable = true;
}

void PetTreat::ApplyFlavor(const PetTreatFlavorItem& item) {
    Collect();
    FlavorId = item.Id;
    for (const engine::Ref<engine::MeshRenderer>& renderer : _renderers) {
        if (!renderer) continue;
        for (const std::shared_ptr<engine::Material>& material : renderer->materials())
            if (material) SetFlavorColorTexture(*material, item.BaseColor, item.TreatTexture);
    }
}

void PetTreat::SetFlavorColorTexture(engine::Material& material, const engine::Color& color,
                                     const std::shared_ptr<engine::Texture>& texture) {
    material.SetColor("_Color", color);
    material.SetTexture("_FlavorTex", texture);
}
