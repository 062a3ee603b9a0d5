#pragma once
// The live pet: the component at the root of every pet's object template, and the one handle
// through which the rest of the app reaches a pet. It names the pet (Id), carries its catalogue
// row (Data), ties its parts together (brain, animation glue, personality, bubbles, scene
// object, navigation agent), finds its skeleton's sockets, switches its autonomy, shows the
// tier glow its unlock record earns, asks for care and tidies up when destroyed.
//
// Order for one pet built by PetBuilder:
//  1. Awake (inside the builder's instantiation): sockets and bones, bubbles, brain, shadow,
//     collider, personality.
//  2. The builder sets EnableBehaviorOnStart, counts the template, sets Data, applies the skin.
//  3. Initialize's first step runs in the same frame (agent, glow, speed parameter).
//  4. Start, at the beginning of the next frame: behaviour on or off after EnableBehaviorOnStart.
//  5. Initialize ends in that frame; the builder's callback follows.
// Destruction (whatever the cause) destroys the material instances and hands the pet to
// PetBuilder::DestroyPet, which counts the template down once per pet.
//
// Everything the pet hands to tweens and callbacks holds an engine::Ref to it, so a step that
// finds the pet gone does nothing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/PetsData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "pets/bubbles/PetBubbleController.h"
#include "pets/bubbles/PetBubbleType.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetMaterialType.h"
#include "pets/live/PetPersonalityController.h"
#include "pets/live/PetSocket.h"
#include "pets/live/TierEffectQuality.h"
#include "pets/parts/PetAccessories.h"

namespace engine {
class CapsuleCollider;
class Collider;
class GameObject;
class Material;
class MeshRenderer;
class NavMeshAgent;
class ObjectTemplate;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class Texture2D;
class Transform;
}  // namespace engine
class CharacterBrain;
class Habitat;
class LumoTweenSet;
class SceneObject;

class PetController : public engine::Component {
public:
    // Scene data of the template.
    std::string Id;
    engine::Ref<PetAnimatorController> AnimationController;
    engine::Ref<engine::NavMeshAgent> NavMeshAgent;
    engine::Ref<CharacterBrain> Brain;
    engine::Ref<SceneObject> Object;
    engine::Ref<engine::MeshRenderer> BodyMesh;
    engine::Ref<engine::MeshRenderer> Eyelid_Right_Mesh;
    engine::Ref<engine::MeshRenderer> Eyelid_Left_Mesh;
    std::vector<engine::Ref<engine::MeshRenderer>> Misc_Meshes;
    engine::Ref<engine::SkinnedMeshRenderer> BodySkin;
    engine::Ref<engine::SkinnedMeshRenderer> RightEyeSkin;
    engine::Ref<engine::SkinnedMeshRenderer> LeftEyeSkin;
    int RightEyeMaterialIndex = 0;
    int LeftEyeMaterialIndex = 0;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> MiscSkins;
    engine::Ref<engine::GameObject> Shadow;
    engine::Ref<engine::CapsuleCollider> WashCollider;
    PetAccessories Accessories;
    float MoveDistThreshold = 0.01f;
    float VelocityThreshold = 0.01f;
    float SmoothedVelocityThreshold = 0.2f;
    float VelocitySmoothFactor = 0.7f;
    float _rotationSmoothFactor = 0.6f;
    std::string SpeedParamName = "Speed";
    float SpeedParamScale = 1.0f;
    AnimType FeedingInterestAnimation = AnimType::Happy;
    engine::Ref<engine::Transform> headBone;
    engine::Ref<engine::Transform> rightArmBone;
    engine::Ref<engine::Transform> rightLegBone;
    engine::Ref<engine::Transform> bodyFrontBone;
    engine::Ref<engine::Transform> backBone;
    engine::Ref<engine::Transform> SkeletonRoot;
    std::shared_ptr<engine::ObjectTemplate> tierTwoEffect;
    std::shared_ptr<engine::ObjectTemplate> tierThreeEffect;
    std::shared_ptr<engine::ObjectTemplate> tierThreeGlowHeadEffect;
    std::shared_ptr<engine::ObjectTemplate> tierThreeGlowJointEffect;
    std::vector<PetSocket> jointSockets;  // empty: the six knee sockets
    float tierThreeEffectScaleModifier = 1.0f;
    float _effectSortUpdate = 0.5f;

    // Running state.
    bool IsFocused = false;
    bool EnableBehaviorOnStart = false;
    engine::Ref<engine::Component> EngagedWithObject;
    std::shared_ptr<engine::Texture2D> MyTexture;

    const PetData& Data() const { return _data; }
    void SetData(PetData data);

    // The initialisation routine; PetBuilder runs it to its end before its callback.
    engine::Routine Initialize();

    void SetBehaviorEnabled(bool enabled);
    bool IsBehaviorEnabled() const;
    // Navigation on or off; either way the pet is left stopped where it stands. While the pet is
    // carried, enabling keeps navigation off and only stops the agent.
    void SetNavigationEnabled(bool enabled);
    bool NavigationEnabled() const { return _navigationEnabled; }
    // Sends the pet walking at that speed; arriveAction runs once when it arrives. Does nothing
    // without an active, enabled agent.
    void SetDestination(const engine::Vector3& dest, float speed, std::function<void()> arriveAction);
    // Turns smoothly toward a horizontal direction laid on the floor.
    void FaceDirection(const engine::Vector3& targetForward);
    // One smoothing step of the rotation toward forward with that up.
    void RotateTowards(const engine::Vector3& targetForward, const engine::Vector3& normal);
    // Aligns the pet to the floor under it at once.
    void AdjustOrientationToSurface();
    float GetBaseSpeed() const { return _baseSpeed; }
    void SetSpeedOverride(float speed);
    void ClearSpeedOverride();
    // Walkable areas 0, 1 and 2 only; or every area (interaction spots included).
    void ResetNavMeshAreas();
    void AllowPetInteractNavMeshArea();
    bool IsMoving() const { return !_prevStopped; }
    void EnablePetCollider(bool enabled);
    void SetColliderActive(bool active);
    engine::Transform* GetSocketTransform(PetSocket socket) const;
    engine::Transform* FindBone(const std::string& name) const;

    Habitat* CurrentHabitat() const;
    void SetCurrentHabitat(Habitat* habitat);

    bool IsValidPet() const;
    bool HasEyeLids() const;

    void SelectHabitatPet();
    void FocusSelectPet();
    bool ShowOptions();
    void HideOptions(bool removeRequests);
    void RequestActivity(PetBubbleType type, float baseScale, float offset);
    void RemoveRequest(bool enableBehavior);

    void SetUpgradeEffect(TierEffectQuality quality);
    void ClearTierEffect();
    void EnableTierEffect(bool enabled);
    void SetMainTierEffectColor(const engine::Color& color);
    void SetTierThreeJointEffectColor(const engine::Color& color);
    void SetTierThreeHeadEffectColor(const engine::Color& color);
    // The tier glow's depth sort (timed by the per-frame update).
    void UpdateEffectSpriteOrder();

    std::shared_ptr<engine::Material> GetMaterial(PetMaterialType type) const;
    void SetMaterialOverlayFade(PetMaterialType type, float fade);
    void ResetWetEffect();
    void RemoveWetEffect();
    void ResetCloudPukeEffect();
    // Drops the skin image when it was loaded for this pet (the shared default stays).
    void ClearTexture();
    std::string GetLabelAudioAddressables() const;

    PetBubbleController& BubbleController() { return _bubbleController; }
    PetPersonalityController& PersonalityController() { return _personalityController; }
    int TierLevel() const { return _tier; }
    bool OverrideEffectsActivate() const { return _overrideEffectsActivate; }
    void SetOverrideEffectsActivate(bool value) { _overrideEffectsActivate = value; }

    std::shared_ptr<engine::Material> HeadMatInstance, FaceMatInstance, BodyMatInstance, EyesLeftMatInstance,
        EyesRightMatInstance, MiscMatInstance;

    // The glow pieces in place (empty when none).
    engine::ParticleSystem* TierEffect() const;
    engine::ParticleSystem* HeadGlow() const;
    std::vector<engine::ParticleSystem*> JointGlows() const;
    const std::vector<engine::Ref<engine::Renderer>>& EffectSprites() const { return _sprites; }
    const std::vector<int>& EffectSpriteOffsets() const { return _order; }

    // The turn of RequestActivity, while it runs.
    const std::shared_ptr<LumoTweenSet>& RequestTurn() const { return _requestTurn; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildBoneMaps();
    engine::ParticleSystem* PlaceEffect(const std::shared_ptr<engine::ObjectTemplate>& effect, engine::Transform* socket);
    void LoadEffectSprites();
    void CapEmitters(TierEffectQuality quality);
    // The colour with its HSV value raised to 1 for a tier-2 pet; itself otherwise.
    engine::Color Brightened(const engine::Color& color) const;
    int RecordTier() const;
    bool IsDraggedNow() const;
    void UpdateMovement();
    void CheckArrival();
    void CheckShake();
    // The floor's normal under the agent, or world up.
    engine::Vector3 SurfaceNormal() const;

    PetData _data;
    PetBubbleController _bubbleController;
    PetPersonalityController _personalityController;
    std::map<std::string, engine::Ref<engine::Transform>> _boneMap;
    std::map<std::string, PetSocket> _socketNameMap;
    std::map<PetSocket, engine::Ref<engine::Transform>> _socketTransformMap;
    int _tier = 0;
    engine::Ref<engine::ParticleSystem> _tierFX;
    engine::Ref<engine::ParticleSystem> _tierThreeGlowHeadFX;
    std::vector<engine::Ref<engine::ParticleSystem>> _tierThreeGlowJointFX;
    std::vector<engine::Ref<engine::Renderer>> _sprites;
    std::vector<int> _order;
    float _currentEffectSortUpdate = 0.0f;
    bool _overrideEffectsActivate = false;
    engine::Ref<Habitat> _currentHabitat;
    engine::Ref<engine::Collider> _collider;
    bool _navigationEnabled = true;
    engine::Vector3 _prevPos;
    bool _prevStopped = true;
    float _baseSpeed = 0.0f;
    int _floorLayerMask = 0;
    engine::Vector3 _smoothedVelocity;
    std::function<void()> _arriveAction;
    int _changeDirectionCount = 0;
    engine::Vector3 _previousPosition;
    bool _isMovingLeft = false;
    std::shared_ptr<LumoTweenSet> _requestTurn;
};
