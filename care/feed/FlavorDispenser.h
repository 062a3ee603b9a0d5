#pragma once
// The flavour machine of the feeding place: two screens that slide to the next or previous
// flavour (set "FlavorChange", 0.35 s, further changes ignored meanwhile, then "FlavorSettle",
// 1 s), a tank and nozzle tinted with the current flavour, and a spray that colours its
// particles and leaves a splat for 3 s. Which treats take the flavour is the place's choice.
// Without flavours it stays idle: no change, no spray, no random flavour.

#include <memory>
#include <vector>

#include "care/feed/FlavorScreen.h"
#include "content/inventory/PetTreatFlavorItem.h"
#include "core/motion/UVScroller.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

class FeedLocation;

class FlavorDispenser : public engine::Component {
public:
    static constexpr float kChangeSeconds = 0.35f;
    static constexpr float kSettleSeconds = 1.0f;
    static constexpr float kSplatSeconds = 3.0f;

    // Scene data.
    engine::Ref<FeedLocation> Location;
    engine::Ref<FlavorScreen> CurrentFlavor;
    engine::Ref<FlavorScreen> NextFlavor;
    engine::Ref<engine::SpriteRenderer> Grid;
    engine::Ref<UVScroller> TopSwirl;
    engine::Ref<UVScroller> NozzleSwirl;
    engine::Ref<engine::MeshRenderer> TankFlavor;
    engine::Ref<engine::MeshRenderer> NozzleFlavor;
    engine::Ref<engine::MeshRenderer> TankFlavorAccent;
    engine::Ref<engine::MeshRenderer> NozzleFlavorAccent;
    engine::Ref<engine::GameObject> Splat;  // where the splash shows; hidden at start
    std::shared_ptr<engine::ObjectTemplate> SplatTemplate;  // what a spray copies there
    std::vector<engine::Ref<engine::ParticleSystem>> AccentParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> BasesParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> ShadeParticles;

    // The place's flavours, in inventory order; shows the first.
    void Initialize();
    // A flavour drawn uniformly, or none without flavours.
    std::shared_ptr<PetTreatFlavorItem> GetRandomFlavor() const;
    void GoToNextFlavor();
    void GoToPrevFlavor();
    // The spray.
    void ApplyFlavor();
    // The index after or before the current one, wrapping.
    int GetNext() const;
    int GetPrev() const;

    void ChangeGridColor(float v);
    void FinishTransition();
    void SettleChange(float v);

    int Current() const { return _current; }
    bool IsReady() const { return _ready; }
    const std::vector<std::shared_ptr<PetTreatFlavorItem>>& Flavors() const { return _flavors; }
    // The item of the current screen, or none.
    std::shared_ptr<PetTreatFlavorItem> CurrentItem() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Change(int index, float enterFrom);
    void ApplyColors(const PetTreatFlavorItem& item);
    static void SetMaterialColor(engine::MeshRenderer* renderer, const char* property, const engine::Color& color);
    static void SetMaterialFloat(engine::MeshRenderer* renderer, const char* property, float value);
    void SetSwirls(float u, float v);

    std::vector<std::shared_ptr<PetTreatFlavorItem>> _flavors;
    int _current = 0;
    bool _ready = true;
};
