#pragma once
// A treat of the feeding place, on every treat template. Its template carries the id of the treat
// row it was loaded for (TypeId); FlavorId is the flavour last sprayed on it. A treat is inedible
// for its first 1.5 s alive, then edible for good.

#include <memory>
#include <string>
#include <vector>

#include "content/inventory/PetTreatFlavorItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

class PetTreat : public engine::Component {
public:
    static constexpr float kInedibleSeconds = 1.5f;

    std::string TypeId;
    std::string FlavorId;
    // Made by a treat button (not one of the treat machine's container treats).
    bool Dispensed = false;

    bool IsEatable() const { return _eatable; }
    float Lifespan() const { return _lifespan; }
    engine::Rigidbody* Body() {
        Collect();
        return _body.Get();
    }

    // The flavour's id, and on every material of the treat's renderers its colour and texture;
    // a later spray replaces both.
    void ApplyFlavor(const PetTreatFlavorItem& item);
    static void SetFlavorColorTexture(engine::Material& material, const engine::Color& color,
                                      const std::shared_ptr<engine::Texture>& texture);

protected:
    void Awake() override;
    void Update() override;

private:
    void Collect();

    bool _eatable = false;
    bool _collected = false;
    float _lifespan = 0.0f;
    float _inedibleTime = kInedibleSeconds;
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
    engine::Ref<engine::Rigidbody> _body;
};
