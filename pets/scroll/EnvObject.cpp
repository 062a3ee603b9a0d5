/*
 * Runs a simple scene object: it sorts its sprites by depth, holds a pet for a time and takes
 * itself out of the scene. Initialize has to come first, because it stores the scene that
 * SetSpriteOrder and GetStackID depend on. Engage takes a pet over and may start a timed wait; the
 * end of that wait goes through Disengage to FinishDisengage, which undoes the engagement.
 * Terminate stops the wait and the drop animation, and both RemoveFromScene and OnDestroy end in
 * it.
 */
#include "pets/scroll/EnvObject.h"

#include <algorithm>
#include <climits>

#include "core/shadows/ShadowComponent.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "pets/brain/InvestigateComponent.h"
#include "pets/live/PetController.h"
#include "pets/scroll/EnvObjectContainer.h"
#include "pets/scroll/ScrollScene.h"
#include "pets/scroll/SpawnSet.h"
#include "pets/scroll/SpriteDepth.h"

namespace {

// Moves the set out of the caller's member before killing it, so the member is already empty if
// Kill leads back into this object. The local pointer also keeps the set alive until Kill returns,
// even when the call comes from that set's own callback, as it does at the end of the disengage
// wait.
void KillTweenSet(std::shared_ptr<LumoTweenSet>& set) {
    if (!set) return;
    const std::shared_ptr<LumoTweenSet> running = std::move(set);
    set.reset();
    running->Kill();
}

}  // namespace

engine::GameObject* EnvObject::ContainerObject() const {
    return Container ? Container->gameObject() : gameObject();
}

void EnvObject::SetDragVelocity(const engine::Vector3& velocity) {
    _dragVelocity = engine::Vector3(std::clamp(velocity.x, -3.0f, 3.0f), std::min(velocity.y, 2.0f), velocity.z);
}

std::string EnvObject::SpawnerSource() const {
    const std::shared_ptr<SpawnSet> set = _spawnSet.lock();
    return set ? set->Name : std::string();
}

void EnvObject::Initialize(ScrollScene* scene) {
    _map = scene;
    if (ShadowManager) ShadowManager->Initialize();
    if (SpriteOrderManager) LoadSprites();
    if (Collider) ColliderExtents = Collider->bounds().extents;
}

void EnvObject::LoadSprites() {
    _sprites.clear();
    _order.clear();
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) _sprites.emplace_back(r);
    // With no renderers both lists stay empty and the flag goes off, so later SetSpriteOrder calls
    // return at once.
    if (_sprites.empty()) {
        SpriteOrderManager = false;
        return;
    }
    const int reference = SpriteDepth::Offsets(_sprites, _order);
    std::string listing = "Reference sprite sorting order = " + std::to_string(reference) + "\nFound the following Sprites:";
    for (size_t i = 0; i < _sprites.size(); ++i)
        if (_sprites[i]->enabled())
            listing += "\n    " + _sprites[i]->gameObject()->name() + " - order: " + std::to_string(_order[i]);
    engine::Log::Info(listing);
}

void EnvObject::SetSpriteOrder() {
    if (!SpriteOrderManager || _order.empty() || !_map) return;
    const float z = transform()->position().z;
    // Both lists share one index. A destroyed renderer is skipped but keeps its slot, so the
    // offsets of those after it still match.
    for (size_t i = 0; i < _sprites.size(); ++i)
        if (engine::Renderer* r = _sprites[i].Get()) r->SetSortingOrder(SpriteDepth::Order(_map->SpriteSortBackWall, z, _order[i]));
}

void EnvObject::SetObjectPosition(const engine::Vector3& position) {
    MoveTarget()->transform()->SetPosition(position);
    SetSpriteOrder();
}

void EnvObject::SetShadowPosition(const engine::Vector3& position) {
    if (ShadowManager) ShadowManager->SetShadow(position);
}

int EnvObject::GetMaxSpriteOrder() const {
    int highest = INT_MIN;
    for (const auto& ref : _sprites)
        if (const engine::Renderer* r = ref.Get()) highest = std::max(highest, r->sortingOrder());
    return highest;
}

std::string EnvObject::GetStackID(const std::string& stackTag) {
    return _map ? _map->GetStackId(stackTag) : std::string();
}

void EnvObject::EnableColliders() {
    if (Collider) Collider->SetEnabled(true);
}

void EnvObject::DisableColliders() {
    if (Collider) Collider->SetEnabled(false);
}

void EnvObject::EndDrop() {
    if (IsDestroyPending() || gameObject() == nullptr || gameObject()->IsDestroyPending()) return;
    engine::Log::Warning("End Drop");
    if (auto* investigate = GetComponent<InvestigateComponent>()) investigate->TriggerInvestigate(MoveTarget(), nullptr);
}

void EnvObject::Engage(PetController* pet, bool) {
    if (pet == nullptr) return;
    pet->EngagedWithObject = this;
    pet->SetBehaviorEnabled(false);
    if (!AllowPetDisengage) return;
    const float wait = engine::Random::Range(MinDisengageTime, MaxDisengageTime);
    // Engaging again restarts the wait: the old one is stopped first, so it cannot release the pet
    // early.
    KillTweenSet(_disengageWaitAnim);
    // The wait can outlast either side, so the callback holds Refs and does nothing once the
    // object or the pet is gone.
    engine::Ref<EnvObject> self(this);
    engine::Ref<PetController> petRef(pet);
    auto set = LumoTween::CreateSet("Disengage Wait");
    set->Track(0)->AddWait(wait, [self, petRef] {
        if (self && petRef) self->Disengage(petRef.Get(), false);
    });
    _disengageWaitAnim = set;
    set->Play();
}

void EnvObject::Disengage(PetController* pet, bool immediate, EndAction endAction) {
    FinishDisengage(pet, immediate, std::move(endAction));
}

void EnvObject::FinishDisengage(PetController* pet, bool immediate, EndAction endAction) {
    // Clears the link only if it is empty or points here; a pet already engaged with another
    // object keeps that link.
    if (pet != nullptr && (!pet->EngagedWithObject || pet->EngagedWithObject.Get() == this)) pet->EngagedWithObject = nullptr;
    KillTweenSet(_disengageWaitAnim);
    MyInterceptedObject = nullptr;
    // An immediate release leaves the pet's behaviour off, so the caller decides when it resumes.
    if (pet != nullptr && !immediate) pet->SetBehaviorEnabled(true);
    if (endAction) endAction();
}

void EnvObject::Terminate() {
    KillTweenSet(_disengageWaitAnim);
    KillTweenSet(DropAnimation);
}

void EnvObject::RemoveFromScene() {
    // The set is asked not to destroy the object, because the holder is destroyed just below and
    // takes the object with it.
    if (const std::shared_ptr<SpawnSet> set = _spawnSet.lock()) set->RemoveObject(this, false, {});
    _spawnSet.reset();
    if (engine::GameObject* holder = ContainerObject()) engine::Object::Destroy(holder);
    Terminate();
}

void EnvObject::OnDestroy() { Terminate(); }
