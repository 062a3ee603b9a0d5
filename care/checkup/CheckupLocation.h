#pragma once
// The vet check-up ("PetCheckup"): one pet at a time on a chair before a shelf of tools; its
// parent is the habitat. The pet is the destination field "pet" (PetIdOverride wins; empty builds
// the builder's default pet), built 5000 units aside and slid in with the chair (set
// "pet_entrance"). Tools dragged onto the pet's marks (the marks rig of the pet's check-up
// template, else the default rig PetEffectsPrefab) finish checks; the first drag that ends with a
// group complete brings the clipboard button in. The card (set "clipboard") grades the visit and
// 3.5 s after its star NextPet brings another unlocked pet (set "transition").
//
// Drags are ignored in Intro (until the first pet's set-up); taps and drags hit the layer
// "SceneObject" with a 50-unit ray, held tools float on "SceneWall". A pet that cannot be built
// logs an error naming the id: the place stays usable without marks and the next pet still comes.
// The previous pet's check-up template is released when the next one's arrives. The pet, the
// rig, the tools and the card are held by weak handle.
//
// Terminate leaves the tween tag "Pause" alone: the only set of it is the progress meter's award
// timer, which must run to its end or every later award of the run would be ignored.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "care/checkup/CheckupPetEffects.h"
#include "care/checkup/CheckupTool.h"
#include "care/tools/CarePlace.h"
#include "content/tables/CharacterAnimationData.h"
#include "core/input/InputInterfaces.h"
#include "core/states/EnumStates.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "places/framework/LocationController.h"

class HeadLookController;
class LumoTweenSet;
class PetController;

namespace Checkup {

class Bandaid;
class CheckupItem;
class Clipboard;
class EyeChecker;
class HeartMonitor;
class MeasuringTape;
class Thermometer;
class Tissue;

class CheckupLocation : public LocationController, public InputInterfaces::IDragListener {
public:
    static constexpr float kCheckRayLength = 15000.0f;
    static constexpr float kPetOffset = 5000.0f;

    // Scene data.
    std::shared_ptr<engine::ObjectTemplate> _temperatureEffect, _noseEffect, _bandaidEffect, _eyesEffect, _measingEffect, _heartEffect;
    engine::Ref<engine::Transform> _chair;
    engine::Ref<Clipboard> _clipboard;
    engine::Ref<engine::Transform> _clipboardButton;
    engine::Ref<engine::GameObject> PetEffectsPrefab;
    engine::Ref<engine::Transform> PetTarget;
    std::string PetIdOverride;
    engine::Ref<Thermometer> _thermometer;
    engine::Ref<EyeChecker> _eyeChecker;
    engine::Ref<MeasuringTape> _measuringTape;
    engine::Ref<HeartMonitor> _heartMonitor;
    engine::Ref<Tissue> _tissue;
    std::vector<engine::Ref<Bandaid>> _bandaids;
    engine::Ref<engine::Transform> _emotionAnchor;
    std::shared_ptr<engine::Material> _petOutlinMaterial;
    engine::Ref<engine::GameObject> _burstEffect;

    // The place protocol.
    std::string Parent() const override { return "Habitat"; }
    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override;
    void Exit(bool back) override;

    // Input.
    void OnTap(const engine::Vector3& position);
    void OnDragStart(const engine::Vector3& position) override;
    void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;
    bool DragWallCast(const engine::Vector3& position, engine::RaycastHit& hit) const;
    // The component on the first object hit on that layer (or on its parent), with the hit point.
    template <typename T>
    T* CheckRay(const engine::Vector3& position, int layer, engine::Vector3& touchPoint) const {
        engine::RaycastHit hit;
        // The one layer's bit, its index taken modulo 32 (a negative or large index stays defined).
        const int mask = static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
        if (!CarePlace::Cast(*this, position, mask, kCheckRayLength, hit) || !hit.collider) return nullptr;
        touchPoint = hit.point;
        engine::GameObject* object = hit.collider->gameObject();
        T* found = object->GetComponent<T>();
        if (found == nullptr)
            if (engine::Transform* parent = object->transform()->parent()) found = parent->gameObject()->GetComponent<T>();
        return found;
    }

    // What the tools and the card call.
    CheckupPetEffects::PetEffect* PetEffect(CheckupTool tool) const;
    void UpdateRequestProgress(float percent);
    void TriggerPetAnimation(AnimType animation);
    void HandleCompleteCheckup();
    void OpenClipboard();
    void NextPet();
    void SetLookTarget(engine::Transform* target);
    void ClearLookTarget(float wait);
    void EnableHeadLook(engine::Transform* target, float strength);
    void DisableHeadLook();
    float AnimatePet();
    void HandleScrub(bool scrubbing);

    // Queries.
    CheckupPetEffects* PetEffects() const { return _petEffects.Get(); }
    PetController* Pet() const { return _petCharacter.Get(); }
    const std::string& PetId() const { return _petId; }
    CheckupState GetCheckupState() const { return _checkupState.CurrentState(); }
    bool IsTransitioning() const { return _isTransitioning; }
    Clipboard* Card() const { return _clipboard.Get(); }
    HeadLookController* HeadLook() const { return _headLook.Get(); }
    // Whether the clipboard button is in (at its local origin).
    bool ButtonIn() const;
    std::vector<CheckupItem*> Tools() const;
    const std::shared_ptr<engine::ObjectTemplate>& LoadedTemplate() const { return _checkupTemplate; }
    // The pet drawn to come next from the unlocked ids (biased as the flow states).
    std::string ChooseNextPet() const;

    engine::Routine SetupPet(std::string petId, std::function<void()> completed);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnPetBuilt(PetController* pet);
    // The rig from the template, else the default rig, else the current one.
    void InitializePetEffects(const std::shared_ptr<engine::ObjectTemplate>& rigTemplate);
    void BringPetIn();
    void ShowBackButton(bool shown);
    void RegisterInput();
    void UnregisterInput();
    void KillLookSets();
    void ReleaseTemplate();

    std::string _petId;
    engine::Ref<PetController> _petCharacter;
    engine::Ref<CheckupPetEffects> _petEffects;
    EnumStates<CheckupState> _checkupState;
    engine::Ref<CheckupItem> _draggedItem;
    std::shared_ptr<engine::ObjectTemplate> _checkupTemplate;
    engine::Ref<HeadLookController> _headLook;
    bool _headLookEnabled = false;
    float _headLookStrengthTarget = 0.0f;
    std::shared_ptr<LumoTweenSet> _lookEnableAnim;
    std::shared_ptr<LumoTweenSet> _lookDisableAnim;
    float _previousPercent = -1.0f;
    bool _isTransitioning = false;
    bool _inputRegistered = false;
    std::vector<std::string> _labels;
};

}  // namespace Checkup
