/*
 * Runs a live pet in the scene: its behaviour, movement, care bubbles and tier glow. Awake builds
 * the bone and socket maps, which Initialize needs when it places the glow, and Start then
 * switches behaviour on or off. In each Update either the agent leads and UpdateMovement follows
 * it with animation and facing, or, with navigation off, the agent is pulled along to the pet.
 * SetNavigationEnabled switches between these modes and resets the stop state and arrival action
 * that UpdateMovement and CheckArrival share.
 */
#include "pets/live/PetController.h"

#include <algorithm>
#include <functional>

#include "content/saves/PetUnlockRecord.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/util/MathUtils.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "places/framework/LocationManager.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/builder/PetBuilder.h"
#include "pets/effects/PetRainbowCloudFX.h"
#include "pets/effects/PetWetFeetFX.h"
#include "pets/habitat/Habitat.h"
#include "pets/live/PetBoneMaps.h"
#include "pets/live/PetDrag.h"
#include "pets/live/PetSocketNames.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "pets/scroll/SpriteDepth.h"

namespace {

const char* kTint = "_TintColor";
const char* kEmission = "_EmisColor";

std::shared_ptr<engine::Material> EffectMaterial(engine::ParticleSystem* ps) {
    auto* renderer = ps->GetComponent<engine::ParticleSystemRenderer>();
    return renderer ? renderer->material() : nullptr;
}

// Recolours this one particle system and not its children. Each alpha is read back from the old
// colour, so the alpha of `c` has no effect.
void ColorEmitter(engine::ParticleSystem* ps, const engine::Color& c) {
    if (auto material = EffectMaterial(ps)) {
        if (material->HasProperty(kTint)) material->SetColor(kTint, engine::Color(c.r, c.g, c.b, material->GetColor(kTint).a));
        if (material->HasProperty(kEmission))
            material->SetColor(kEmission, engine::Color(c.r, c.g, c.b, material->GetColor(kEmission).a));
    }
    const float alpha = ps->main().startColor.color().a;
    ps->main().startColor = engine::Color(c.r, c.g, c.b, alpha);
}

void DestroyEffect(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) engine::Object::Destroy(effect->gameObject());
}

}  // namespace

void PetController::SetData(PetData data) { _data = std::move(data); }

// --- creation, first frame, destruction -------------------------------------------------------

void PetController::Awake() {
    // The maps come first, so the parts that are handed this pet below can already look up bones
    // and sockets.
    BuildBoneMaps();
    _bubbleController.Initialize(this);
    if (Brain) Brain->Initialize(this);
    if (Shadow) Shadow->SetActive(EnableBehaviorOnStart);
    _collider = GetComponent<engine::Collider>();
    _personalityController.Initialize(this);
}

void PetController::BuildBoneMaps() {
    _socketNameMap = PetSocketNames::Table();
    // Build needs a root that isn't null; without a SkeletonRoot the pet's own transform serves.
    PetBoneMaps::Build(SkeletonRoot ? SkeletonRoot.Get() : transform(), _socketNameMap, _boneMap, _socketTransformMap);
}

engine::Routine PetController::Initialize() {
    IsFocused = false;
    if (NavMeshAgent) {
        NavMeshAgent->SetUpdatePosition(true);
        // The agent moves the pet but must not turn it: FaceDirection and
        // AdjustOrientationToSurface write the rotation, and the agent would work against them.
        NavMeshAgent->SetUpdateRotation(false);
        NavMeshAgent->SetUpdateUpAxis(false);
        NavMeshAgent->SetAreaMask(7);
        _prevPos = transform()->position();
        _prevStopped = true;
        // Taken before SetDestination changes the agent's speed; ClearSpeedOverride goes back to
        // this value.
        _baseSpeed = NavMeshAgent->speed();
        _floorLayerMask = engine::LayerMask::GetMask({"EnvFloor", "EnvPlatform"});
    }
    // Needs the socket map from Awake, and stands outside the agent check so that a pet without an
    // agent gets its glow too.
    SetUpgradeEffect(TierEffectQuality::Medium);
    SpeedParamName = "Speed";
    co_await engine::NextFrame();
}

void PetController::Start() {
    if (Brain) SetBehaviorEnabled(EnableBehaviorOnStart);
}

void PetController::Update() {
    _personalityController.Update(engine::Time::deltaTime());
    if (NavMeshAgent) {
        // With navigation off something else may move the pet, so the agent is warped to it each
        // frame and is in place when navigation returns.
        if (_navigationEnabled)
            UpdateMovement();
        else
            NavMeshAgent->Warp(transform()->position());
        if (IsDraggedNow()) {
            CheckShake();
            UpdateEffectSpriteOrder();
        } else {
            // Outside a drag the count goes back to zero, so direction changes from separate drags
            // are not added up.
            _changeDirectionCount = 0;
            // A dragged pet has its glow sorted again every frame; otherwise this timer limits it
            // to once per _effectSortUpdate seconds.
            _currentEffectSortUpdate += engine::Time::deltaTime();
            if (_currentEffectSortUpdate >= _effectSortUpdate) {
                _currentEffectSortUpdate = 0.0f;
                UpdateEffectSpriteOrder();
            }
        }
    }
    // Stored at the end, because CheckShake compares the current x with the one from the frame
    // before.
    _previousPosition = transform()->position();
}

void PetController::OnDestroy() {
    MyTexture.reset();
    HeadMatInstance.reset();
    FaceMatInstance.reset();
    BodyMatInstance.reset();
    EyesLeftMatInstance.reset();
    EyesRightMatInstance.reset();
    MiscMatInstance.reset();
    // The turn is owned by the tween system as well, so dropping the pointer alone might not stop
    // it.
    if (_requestTurn && _requestTurn->Active()) _requestTurn->Kill();
    _requestTurn.reset();
    if (PetBuilder* builder = Manager::PetBuilder()) builder->OnPetDestroyed(this);
    _personalityController.Release();
}

// --- behaviour, colliders, sockets -----------------------------------------------------------

void PetController::SetBehaviorEnabled(bool enabled) {
    if (Brain) Brain->SetEnabled(enabled);
    // Goes before the agent is switched off: SetDestination, called inside, ignores a disabled
    // agent, and a pending arrival action would then survive.
    SetNavigationEnabled(enabled);
    if (NavMeshAgent) NavMeshAgent->SetEnabled(enabled);
}

bool PetController::IsBehaviorEnabled() const { return Brain && Brain->IsEnabled(); }

// Switches the wash collider and those of the scene object; the collider on the pet itself is
// handled apart, by SetColliderActive.
void PetController::EnablePetCollider(bool enabled) {
    if (WashCollider) WashCollider->gameObject()->SetActive(enabled);
    if (Object && Object->NavCollider) Object->NavCollider->SetEnabled(enabled);
    if (Object && Object->ObjCollider) Object->ObjCollider->SetEnabled(enabled);
}

void PetController::SetColliderActive(bool active) {
    if (_collider) _collider->SetEnabled(active);
}

engine::Transform* PetController::GetSocketTransform(PetSocket socket) const {
    auto it = _socketTransformMap.find(socket);
    // Null when the skeleton has no such socket; find, unlike operator[], adds no empty entry for
    // it.
    return it == _socketTransformMap.end() ? nullptr : it->second.Get();
}

engine::Transform* PetController::FindBone(const std::string& name) const {
    auto it = _boneMap.find(name);
    return it == _boneMap.end() ? nullptr : it->second.Get();
}

Habitat* PetController::CurrentHabitat() const { return _currentHabitat.Get(); }

void PetController::SetCurrentHabitat(Habitat* habitat) {
    // Setting the same habitat again must not remove and re-add the pet. As the new habitat is
    // stored before AddPet, a call back into here from AddPet also ends at this line.
    if (_currentHabitat.Get() == habitat) return;
    if (_currentHabitat) _currentHabitat->RemovePet(this);
    _currentHabitat = habitat;
    if (habitat) habitat->AddPet(this);
}

bool PetController::IsValidPet() const { return AnimationController && Brain && BodySkin && WashCollider; }

bool PetController::HasEyeLids() const { return RightEyeSkin && LeftEyeSkin; }

// --- focus, care options and requests --------------------------------------------------------

void PetController::SelectHabitatPet() {
    engine::Log::Info("Selected: " + Id);
    if (IsFocused) return;
    if (!Object || !Object->Movable || Object->Movable->IsIntercepted()) return;
    FocusSelectPet();
}

void PetController::FocusSelectPet() {
    LocationManager* places = Manager::LocationManager();
    if (places && places->ActiveScrollScene) places->ActiveScrollScene->FocusPet(this, {});
}

bool PetController::ShowOptions() {
    bool shown = false;
    for (PetBubbleType type : {PetBubbleType::Wash, PetBubbleType::Feed, PetBubbleType::Groom, PetBubbleType::Checkup}) {
        const PetBubbleController::Handle bubble = _bubbleController.DisplayBubble(type, 0.0f, 0.8f, 1.35f, true, false);
        // One active bubble is enough for a true result; a later type that doesn't show can't undo
        // it.
        shown = (bubble && bubble->IsActive()) || shown;
    }
    return shown;
}

void PetController::HideOptions(bool removeRequests) {
    if (removeRequests)
        _bubbleController.HideRequestBubbles(0.0f);
    else
        _bubbleController.HideOptionsBubbles(0.0f);
}

void PetController::RequestActivity(PetBubbleType type, float baseScale, float offset) {
    if (gameObject()->activeInHierarchy() && AnimationController) AnimationController->GoToState(AnimType::LookUp, 1.0f);
    // Stops navigation before the turn, as UpdateMovement would otherwise rotate the pet while the
    // tween does. Behaviour stays off until something enables it again, such as
    // RemoveRequest(true).
    SetBehaviorEnabled(false);
    const float start = transform()->localEulerAngles().y;
    engine::Ref<PetController> self(this);
    // The turn stops itself, and only itself, when it finds the pet gone.
    auto turn = std::make_shared<std::weak_ptr<LumoTweenSet>>();
    // A new request replaces a turn still under way; two at once would both write the angles.
    if (_requestTurn && _requestTurn->Active()) _requestTurn->Kill();
    // The step function needs its own tween set, which exists only after this call returns, so it
    // gets a shared holder that is filled in below. The holder keeps a weak pointer, since a
    // strong one would make the set and its function keep each other alive.
    _requestTurn = LumoTween::StepFunction(
        [self, start, turn](float t) {
            if (!self || !self->gameObject()) {
                if (auto set = turn->lock()) set->Kill();
                return;
            }
            // A straight blend of the angle to 180, not the shorter way round: from 350 the
            // halfway point is 265. Local x and z are set to 0 from the first step.
            self->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, start + (180.0f - start) * t, 0.0f));
        },
        0.75f, EaseType::EaseInOutQuad, {}, 0.0f, "FocusPet");
    *turn = _requestTurn;
    _bubbleController.DisplayBubble(type, 0.0f, baseScale, offset, true, true);
}

void PetController::RemoveRequest(bool enableBehavior) {
    _bubbleController.HideRequestBubbles(0.0f);
    // Without enableBehavior just the bubbles go and the pet stays stopped.
    if (!enableBehavior) return;
    if (AnimationController) AnimationController->GoToState(AnimType::Idle, 1.0f);
    SetBehaviorEnabled(true);
}

// --- tier glow ----------------------------------------------------------------------------------

int PetController::RecordTier() const {
    SaveManager* save = Manager::SaveManager();
    const PetUnlockRecord* record = save ? save->GetPetUnlockRecord(Id) : nullptr;
    // No save manager or no record counts as tier 0, which has no glow.
    return record ? record->tier : 0;
}

engine::ParticleSystem* PetController::PlaceEffect(const std::shared_ptr<engine::ObjectTemplate>& effect,
                                                   engine::Transform* socket) {
    // A missing template or socket gives null and not an error, so callers can try sockets that
    // this skeleton may lack.
    if (!effect || socket == nullptr) return nullptr;
    engine::GameObject* made = effect->Instantiate(nullptr);
    if (made == nullptr) return nullptr;
    made->transform()->SetPosition(transform()->position());
    made->transform()->SetRotation(engine::Quaternion::Identity());
    // Keeps the world pose while re-parenting, so the effect's world rotation stays identity
    // however the socket is turned. The next line then moves it onto the socket.
    made->transform()->SetParent(socket, true);
    made->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    auto* ps = made->GetComponent<engine::ParticleSystem>();
    // The caller is given only the particle system, so an object without one on its root would be
    // left in the scene with nobody to remove it.
    if (ps == nullptr) engine::Object::Destroy(made);
    return ps;
}

// Rebuilds the glow from the saved record. The order matters: old pieces go, new ones are placed,
// then capped and coloured, and LoadEffectSprites comes last because it collects the renderers of
// the pieces just made.
void PetController::SetUpgradeEffect(TierEffectQuality quality) {
    _tier = 0;
    // Stays set until the LoadSprites callback below clears it, when the object's sprites have
    // been loaded.
    if (Object) Object->HaltSpriteOrder = true;
    SaveManager* save = Manager::SaveManager();
    const PetUnlockRecord* record = save ? save->GetPetUnlockRecord(Id) : nullptr;
    if (record) _tier = record->tier;

    // Has to run before the members are given new pieces, or the old ones could no longer be found
    // and destroyed.
    ClearTierEffect();
    auto socketOr = [this](PetSocket first, PetSocket second) {
        engine::Transform* t = GetSocketTransform(first);
        return t ? t : GetSocketTransform(second);
    };
    // Stored tiers count from 0, the effect names from one: tier 2 uses the tierThree effects and
    // tier 1 uses tierTwoEffect.
    if (_tier == 2) {
        _tierFX = PlaceEffect(tierThreeEffect, socketOr(PetSocket::SPINE, PetSocket::ROOT));
        if (_tierFX) {
            engine::Transform* t = _tierFX->transform();
            t->SetLocalScale(t->localScale() * tierThreeEffectScaleModifier);
        }
        static const PetSocket kKnees[] = {PetSocket::BACKKNEE_L, PetSocket::BACKKNEE_R, PetSocket::FRONTKNEE_L,
                                           PetSocket::FRONTKNEE_R, PetSocket::KNEE_L,     PetSocket::KNEE_R};
        std::vector<PetSocket> sockets = jointSockets;
        // A list in jointSockets replaces the default knees. The default names six, and those
        // missing from the skeleton are skipped because PlaceEffect returns null for them.
        if (sockets.empty()) sockets.assign(std::begin(kKnees), std::end(kKnees));
        for (PetSocket socket : sockets)
            if (engine::ParticleSystem* glow = PlaceEffect(tierThreeGlowJointEffect, GetSocketTransform(socket)))
                _tierThreeGlowJointFX.emplace_back(glow);
        _tierThreeGlowHeadFX = PlaceEffect(tierThreeGlowHeadEffect, socketOr(PetSocket::HEAD, PetSocket::JAW));
    } else if (_tier == 1) {
        _tierFX = PlaceEffect(tierTwoEffect, socketOr(PetSocket::SPINE, PetSocket::ROOT));
    }

    CapEmitters(quality);
    if (record) {
        SetMainTierEffectColor(record->PrimaryColor);
        if (!_tierThreeGlowJointFX.empty()) SetTierThreeJointEffectColor(record->SecondaryColor);
        SetTierThreeHeadEffectColor(record->SecondaryColor);
    }

    // The callback may run after the pet is gone, so it holds a Ref and tests it instead of using
    // `this`.
    engine::Ref<PetController> self(this);
    if (Object)
        Object->LoadSprites([self] {
            if (self && self->Object) self->Object->HaltSpriteOrder = false;
        });
    LoadEffectSprites();
}

void PetController::CapEmitters(TierEffectQuality quality) {
    const int cap = TierEffectParticleCap(quality);
    auto capAll = [cap](const engine::Ref<engine::ParticleSystem>& piece) {
        if (!piece) return;
        // Inactive children are capped too, as they may be switched on later. The cap counts per
        // emitter, not for the glow as a whole.
        for (engine::ParticleSystem* ps : piece->GetComponentsInChildren<engine::ParticleSystem>(true))
            ps->main().maxParticles = cap;
    };
    capAll(_tierFX);
    for (const auto& glow : _tierThreeGlowJointFX) capAll(glow);
    capAll(_tierThreeGlowHeadFX);
}

void PetController::ClearTierEffect() {
    DestroyEffect(_tierFX);
    DestroyEffect(_tierThreeGlowHeadFX);
    for (const auto& glow : _tierThreeGlowJointFX) DestroyEffect(glow);
    _tierFX = nullptr;
    _tierThreeGlowHeadFX = nullptr;
    _tierThreeGlowJointFX.clear();
    // _sprites and _order are matched by index and belong to the destroyed pieces, so they are
    // emptied together.
    _sprites.clear();
    _order.clear();
}

void PetController::EnableTierEffect(bool enabled) {
    // While the override is set, requests in both directions are ignored and the glow keeps its
    // present state.
    if (_overrideEffectsActivate) return;
    if (_tierFX) _tierFX->gameObject()->SetActive(enabled);
    if (_tierThreeGlowHeadFX) _tierThreeGlowHeadFX->gameObject()->SetActive(enabled);
    for (const auto& glow : _tierThreeGlowJointFX)
        if (glow) glow->gameObject()->SetActive(enabled);
}

// For tier 2 the colour is scaled until its largest channel is 1, which keeps the hue: (0.5, 0.25,
// 0) becomes (1, 0.5, 0). Other tiers get the colour back unchanged.
engine::Color PetController::Brightened(const engine::Color& c) const {
    if (RecordTier() != 2) return c;
    const float value = std::max({c.r, c.g, c.b});
    if (value <= 0.0f) return engine::Color(1.0f, 1.0f, 1.0f, c.a);  // black has no hue: value 1 is white
    return engine::Color(c.r / value, c.g / value, c.b / value, c.a);
}

// The tint takes the brightened colour, while emission and start colour take the plain one. Unlike
// in ColorEmitter, the start colour gets its alpha from the emission colour.
void PetController::SetMainTierEffectColor(const engine::Color& color) {
    if (!_tierFX) return;
    const engine::Color bright = Brightened(color);
    for (engine::ParticleSystem* ps : _tierFX->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        auto material = EffectMaterial(ps);
        if (!material) continue;
        if (material->HasProperty(kTint))
            material->SetColor(kTint, engine::Color(bright.r, bright.g, bright.b, material->GetColor(kTint).a));
        if (material->HasProperty(kEmission)) {
            const engine::Color emission(color.r, color.g, color.b, material->GetColor(kEmission).a);
            material->SetColor(kEmission, emission);
            ps->main().startColor = emission;
        }
    }
}

void PetController::SetTierThreeJointEffectColor(const engine::Color& color) {
    const engine::Color bright = Brightened(color);
    for (const auto& glow : _tierThreeGlowJointFX)
        if (glow) ColorEmitter(glow.Get(), bright);
}

void PetController::SetTierThreeHeadEffectColor(const engine::Color& color) {
    if (!_tierThreeGlowHeadFX) return;
    ColorEmitter(_tierThreeGlowHeadFX.Get(), Brightened(color));
}

// Collects the glow's renderers and their order relative to each other. This has to read the
// orders the new pieces came with, before UpdateEffectSpriteOrder writes over them.
void PetController::LoadEffectSprites() {
    _sprites.clear();
    _order.clear();
    auto collect = [this](const engine::Ref<engine::ParticleSystem>& piece) {
        if (!piece) return;
        for (engine::Renderer* r : piece->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) _sprites.emplace_back(r);
    };
    collect(_tierFX);
    for (const auto& glow : _tierThreeGlowJointFX) collect(glow);
    collect(_tierThreeGlowHeadFX);
    // Filled with zeros first, so a lone renderer or a disabled one has offset 0.
    _order.assign(_sprites.size(), 0);
    if (_sprites.size() <= 1) return;
    // The offsets keep the layering inside the glow: enabled sprites with orders 12, 10 and 15 end
    // up with 2, 0 and 5.
    int reference = _sprites[0]->sortingOrder();
    for (size_t i = 1; i < _sprites.size(); ++i)
        if (_sprites[i]->enabled()) reference = std::min(reference, _sprites[i]->sortingOrder());
    for (size_t i = 0; i < _sprites.size(); ++i)
        if (_sprites[i]->enabled()) _order[i] = _sprites[i]->sortingOrder() - reference;
}

void PetController::UpdateEffectSpriteOrder() {
    if (_sprites.empty()) return;
    LocationManager* places = Manager::LocationManager();
    // This -1 lasts only for a pet without a scene; with one, the loop at the end sets the order
    // from the pet's depth.
    if (places && places->CurrentLocationName() == "Theater")
        for (const auto& r : _sprites)
            if (r) r->SetSortingOrder(-1);
    if (!Object || !Object->Scene) return;
    const float backWall = Object->Scene->SpriteSortBackWall;
    const float z = transform()->position().z;
    // Each sprite is sorted at the pet's own z plus its stored offset, so the glow moves through
    // the depth order as one piece. Renderers destroyed since the list was made are skipped.
    for (size_t i = 0; i < _sprites.size(); ++i)
        if (_sprites[i]) _sprites[i]->SetSortingOrder(SpriteDepth::Order(backWall, z, _order[i]));
}

engine::ParticleSystem* PetController::TierEffect() const { return _tierFX.Get(); }
engine::ParticleSystem* PetController::HeadGlow() const { return _tierThreeGlowHeadFX.Get(); }
std::vector<engine::ParticleSystem*> PetController::JointGlows() const {
    std::vector<engine::ParticleSystem*> out;
    for (const auto& glow : _tierThreeGlowJointFX)
        if (glow) out.push_back(glow.Get());
    return out;
}

// --- materials and effects -----------------------------------------------------------------------

std::shared_ptr<engine::Material> PetController::GetMaterial(PetMaterialType type) const {
    switch (type) {
        case PetMaterialType::HEAD: return HeadMatInstance;
        case PetMaterialType::FACE: return FaceMatInstance;
        case PetMaterialType::BODY: return BodyMatInstance;
        case PetMaterialType::EYESLEFT: return EyesLeftMatInstance;
        case PetMaterialType::EYESRIGHT: return EyesRightMatInstance;
        case PetMaterialType::MISC: return MiscMatInstance;
        default: return nullptr;
    }
}

void PetController::SetMaterialOverlayFade(PetMaterialType type, float fade) {
    if (auto material = GetMaterial(type)) material->SetFloat("_OverlayFade", fade);
}

void PetController::ResetWetEffect() {
    if (!BodySkin) return;
    // Works on the skin's shared material, so the change reaches whatever else uses that same
    // material.
    if (auto material = BodySkin->sharedMaterial()) {
        material->SetFloat("_BottomUpTexFade", 0.0f);
        material->SetTexture("_BottomUpTex", nullptr);
    }
}

void PetController::RemoveWetEffect() {
    if (PetWetFeetFX* fx = GetComponentInChildren<PetWetFeetFX>(true)) engine::Object::Destroy(fx->gameObject());
}

void PetController::ResetCloudPukeEffect() {
    if (PetRainbowCloudFX* fx = GetComponentInChildren<PetRainbowCloudFX>(true)) fx->Despawn();
}

void PetController::ClearTexture() {
    PetBuilder* builder = Manager::PetBuilder();
    // The builder's default texture is left in place; a texture of the pet's own is let go, and
    // without a builder MyTexture is dropped whichever it is.
    if (MyTexture && (!builder || MyTexture != builder->DefaultPetTexture)) MyTexture.reset();
}

std::string PetController::GetLabelAudioAddressables() const {
    switch (_data.Weight) {
        case PetWeight::Light: return "Small";
        case PetWeight::Medium: return "Medium";
        case PetWeight::Heavy: return "Large";
        case PetWeight::ExtraHeavy: return "ExtraLarge";
    }
    return "";
}

// --- movement ----------------------------------------------------------------------------------

bool PetController::IsDraggedNow() const {
    const SceneMovable* movable = Object ? Object->Movable.Get() : nullptr;
    return movable != nullptr && movable->IsDragged();
}

// A machine with two states, stopped and moving, that compares this frame with the last. Real
// movement starts it, while a low smoothed velocity is enough to stop it. Animation requests are
// made on the change of state, and the speed parameter is refreshed while moving.
void PetController::UpdateMovement() {
    engine::NavMeshAgent* agent = NavMeshAgent.Get();
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 d = p - _prevPos;
    const engine::Vector3 v = agent->velocity();
    const float s = v.Magnitude() * SpeedParamScale;
    _smoothedVelocity = MathUtils::SmoothedVector(_smoothedVelocity, v, VelocitySmoothFactor, engine::Time::deltaTime());
    // Both measures must be low, so either one can start the pet. The speed is already scaled
    // here: with SpeedParamScale 2, a velocity of 0.3 is compared as 0.6.
    const bool still = d.Magnitude() < MoveDistThreshold && s < VelocityThreshold;
    bool stopped = _prevStopped;
    if (_prevStopped) {
        if (!still) {
            stopped = false;
            CheckArrival();
            if (AnimationController) AnimationController->GoToState(AnimType::Moving, 1.0f);
            // Undoes the switch-off made when the pet last stopped; without it the agent would
            // walk on and leave the pet behind.
            if (NavMeshAgent) NavMeshAgent->SetUpdatePosition(true);
            FaceDirection(d.Normalized());
            if (AnimationController) AnimationController->UpdateLiveParam(SpeedParamName, s);
        }
    } else if (_smoothedVelocity.Magnitude() < SmoothedVelocityThreshold || still) {
        stopped = true;
        CheckArrival();
        // Idle is asked for only from the moving animation, so another animation that has begun
        // meanwhile is not cut short.
        if (AnimationController && AnimationController->GetBoolParam("Moving"))
            AnimationController->GoToState(AnimType::Idle, 1.0f);
        if (NavMeshAgent) NavMeshAgent->SetUpdatePosition(false);
        if (AnimationController) AnimationController->UpdateLiveParam(SpeedParamName, 0.0f);
    } else {
        FaceDirection(d.Normalized());
        if (AnimationController) AnimationController->UpdateLiveParam(SpeedParamName, s);
    }
    // The arrival action may have switched navigation, which leaves the pet stopped where it is.
    if (!_navigationEnabled) return;
    // Read afresh and not taken from `p`, since the arrival action may have moved the pet.
    _prevPos = transform()->position();
    _prevStopped = stopped;
}

void PetController::CheckArrival() {
    engine::NavMeshAgent* agent = NavMeshAgent.Get();
    // While a path is still being computed the remaining distance does not yet describe the new
    // destination.
    if (agent == nullptr || agent->pathPending() || !_arriveAction) return;
    if (agent->remainingDistance() > agent->stoppingDistance()) return;
    // Being within the stopping distance isn't enough: the agent must also have come to rest or
    // have no path left.
    if (agent->hasPath() && agent->velocity().SqrMagnitude() != 0.0f) return;
    engine::Log::Info(Id + " arrived at Destination.");
    // Taken before it runs: an action that sends the pet on with a new one keeps the new one.
    std::function<void()> action = std::move(_arriveAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly before the
    // action runs.
    _arriveAction = nullptr;
    action();
}

// Counts changes of horizontal direction during a drag, as Update calls it only then. A frame
// without horizontal movement falls into the else branch and counts as leftward.
void PetController::CheckShake() {
    const float x = transform()->position().x;
    const float px = _previousPosition.x;
    if (px < x) {
        if (!_isMovingLeft) return;
        _isMovingLeft = false;
        ++_changeDirectionCount;
        if (_changeDirectionCount % 10 == 8) _personalityController.ReactTo(PetReactTrigger::Shake, nullptr);
    } else {
        if (_isMovingLeft) return;
        _isMovingLeft = true;
        ++_changeDirectionCount;
        if (_changeDirectionCount % 10 == 9) _personalityController.ReactTo(PetReactTrigger::Shake, nullptr);
    }
}

void PetController::SetNavigationEnabled(bool enabled) {
    engine::NavMeshAgent* agent = NavMeshAgent.Get();
    const engine::Vector3 here = transform()->position();
    // A dragged pet does not get navigation yet: its agent is stopped on the spot and
    // _navigationEnabled stays false, so the caller has to ask again after the drag.
    if (enabled && IsDraggedNow() && !_navigationEnabled) {
        if (agent != nullptr && agent->isOnNavMesh()) {
            agent->SetIsStopped(true);
            SetDestination(here, 1.5f, nullptr);
        }
        return;
    }
    // The agent must be enabled before the calls below, as SetDestination returns at once for an
    // inactive one.
    if (agent != nullptr && enabled && !agent->isActiveAndEnabled()) agent->SetEnabled(true);
    _navigationEnabled = enabled;
    if (agent != nullptr) {
        agent->Warp(here);
        if (agent->isOnNavMesh()) {
            agent->SetIsStopped(!enabled);
            // Sets the pet's own place as the goal with no action, which drops the old route and
            // the arrival action that belonged to it.
            SetDestination(here, 1.5f, nullptr);
        }
        agent->SetUpdatePosition(enabled);
    }
    // Starts the movement check from here as stopped, so the distance covered while navigation was
    // off isn't taken for a step.
    _prevPos = here;
    _prevStopped = true;
    if (enabled) AdjustOrientationToSurface();
}

void PetController::SetDestination(const engine::Vector3& dest, float speed, std::function<void()> arriveAction) {
    // With a disabled agent nothing is stored, and the given arrival action will not run.
    if (!NavMeshAgent || !NavMeshAgent->isActiveAndEnabled()) return;
    // An earlier action still waiting is replaced without being called.
    _arriveAction = std::move(arriveAction);
    NavMeshAgent->SetSpeed(speed);
    // Off the mesh the speed and the action are kept but no route is requested.
    if (NavMeshAgent->isOnNavMesh()) NavMeshAgent->SetDestination(dest);
}

engine::Vector3 PetController::SurfaceNormal() const {
    if (!NavMeshAgent) return engine::Vector3::Up();
    const float radius = NavMeshAgent->radius();
    // The ray starts a quarter radius above the agent and is one radius long, so it ends three
    // quarters below: with radius 0.4 it runs from 0.1 above to 0.3 below. Finding no floor there
    // gives straight up.
    const engine::Vector3 from = NavMeshAgent->nextPosition() + engine::Vector3(0, radius * 0.25f, 0);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(from, engine::Vector3::Down(), hit, radius, _floorLayerMask)) return hit.normal;
    return engine::Vector3::Up();
}

void PetController::FaceDirection(const engine::Vector3& targetForward) {
    const engine::Vector3 f = engine::Vector3::ProjectOnPlane(targetForward, engine::Vector3::Up()).Normalized();
    // A step of zero or one straight up or down leaves no heading, and the pet keeps the rotation
    // it has.
    if (f.Magnitude() < 0.00001f) return;
    const engine::Vector3 n = SurfaceNormal();
    // The level heading is laid onto the slope, so the pet's forward and up stay at right angles,
    // as LookRotation expects.
    RotateTowards(engine::Vector3::ProjectOnPlane(f, n), n);
}

void PetController::RotateTowards(const engine::Vector3& targetForward, const engine::Vector3& normal) {
    const engine::Quaternion target = engine::Quaternion::LookRotation(targetForward, normal);
    // Turns by a smoothed part of the way each frame, whereas AdjustOrientationToSurface sets the
    // final rotation at once.
    transform()->SetRotation(MathUtils::SmoothedRotation(transform()->rotation(), target, _rotationSmoothFactor,
                                                         engine::Time::deltaTime()));
}

void PetController::AdjustOrientationToSurface() {
    const engine::Vector3 n = SurfaceNormal();
    const engine::Vector3 f = engine::Vector3::ProjectOnPlane(transform()->forward(), n);
    // When the pet faces almost along the normal, the projection has no usable direction, so the
    // rotation is left alone.
    if (f.SqrMagnitude() < 1e-10f) return;
    transform()->SetRotation(engine::Quaternion::LookRotation(f, n));
}

// SetDestination sets the speed as well, so an override lasts only until the next destination.
void PetController::SetSpeedOverride(float speed) {
    if (NavMeshAgent) NavMeshAgent->SetSpeed(speed);
}

void PetController::ClearSpeedOverride() {
    if (NavMeshAgent) NavMeshAgent->SetSpeed(_baseSpeed);
}

void PetController::ResetNavMeshAreas() {
    // The same mask that Initialize sets, which undoes AllowPetInteractNavMeshArea.
    if (NavMeshAgent) NavMeshAgent->SetAreaMask(7);
}

void PetController::AllowPetInteractNavMeshArea() {
    // -1 has every bit set, so no area is excluded until ResetNavMeshAreas is called.
    if (NavMeshAgent) NavMeshAgent->SetAreaMask(-1);
}
