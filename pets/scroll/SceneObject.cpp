/*
 * Ties together the parts of a scene object: clickable, movable, stackable, colliders and sprites.
 * Start or another caller announces the object with a signal, and Initialize then needs a scene to
 * link the parts to. After that, touch and drag calls are forwarded to the part concerned and
 * ignored when it is absent. The sprite and offset lists share one index and are rebuilt together
 * by LoadSprites.
 */
#include "pets/scroll/SceneObject.h"

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/shadows/ShadowComponent.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "pets/scroll/SceneClickable.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneStackable.h"
#include "engine/physics/BoxCollider.h"
#include "pets/scroll/ScrollScene.h"
#include "pets/scroll/SpriteDepth.h"
#include "places/framework/LocationManager.h"

void SceneObject::Start() {
    if (_signalRegisterSent) return;
    LocationManager* places = Manager::LocationManager();
    // Announces the object only when the active scroll scene is already initialised. Otherwise the
    // sent flag stays clear, so a later SendRegisterSignal still works.
    if (places == nullptr || !places->ActiveScrollScene || !places->ActiveScrollScene->Initialized) return;
    SendRegisterSignal();
}

void SceneObject::SendRegisterSignal() {
    if (_signalRegisterSent) return;
    // Set before sending, so a receiver that calls back in here cannot trigger a second signal.
    _signalRegisterSent = true;
    Signal::Send<SignalType::NewEnvObject>(this);
}

void SceneObject::Initialize(ScrollScene* scene) {
    // 1. The scene and the shadow.
    Scene = scene;
    if (_shadow) _shadow->Initialize();
    // 2. The clickable.
    _click = GetComponent<SceneClickable>();
    // Scene is already stored at this point, so the part's own Initialize can reach it through
    // this object.
    if (_click) _click->BaseInitialize(this);
    // 3. The movable.
    if (SceneMovable* own = GetComponent<SceneMovable>()) Movable = own;
    // A movable on this object replaces the one already set; without one, the existing reference
    // is kept and initialised.
    if (Movable) Movable->BaseInitialize(this);
    // 4. The footprint.
    if (NavCollider) ColliderExtents = NavCollider->bounds().extents;
    // The stackable, on this object or its first active descendant that has one.
    _stack = GetComponent<SceneStackable>();
    if (!_stack)
        for (SceneStackable* s : GetComponentsInChildren<SceneStackable>(false)) {
            _stack = s;
            break;
        }
    if (_stack) _stack->BaseInitialize(this);
    // 5. The renderers.
    LoadSprites();
    // Has to follow LoadSprites, because it returns early while the offset list is empty.
    UpdateSpriteOrder();
}

void SceneObject::StartDrag(const engine::Vector3& position) {
    if (!Movable) return;
    Movable->OnDragStart(position);
    // Sounds play only for an object with a movable, after its drag has started; a specific
    // pick-up sound is added to the general one, not swapped for it.
    if (SoundManager* sounds = Manager::SoundManager()) {
        if (pickUpSFX != SoundId::Unkknown) sounds->PlaySound(pickUpSFX);
        sounds->PlaySound(SoundId::General_Object_Pick_Up);
    }
}

void SceneObject::Drag(const engine::Vector3& position, const engine::Vector3& delta) {
    if (Movable) Movable->OnDrag(position, delta);
}

void SceneObject::EndDrag(const engine::Vector3& position) {
    if (Movable) Movable->OnDragEnd(position);
}

void SceneObject::Touch(const engine::Vector3& position, const engine::Vector3& hitPoint) {
    if (_click) _click->OnTouch(position, hitPoint);
}

void SceneObject::Tap(const engine::Vector3& position, const engine::Vector3& hitPoint) {
    if (_click) _click->OnTap(position, hitPoint);
}

void SceneObject::EnableColliders(bool enable) {
    if (NavCollider) NavCollider->SetEnabled(enable);
    if (NavObstacle) NavObstacle->SetEnabled(enable);
    if (ObjCollider) ObjCollider->SetEnabled(enable);
    // The stackable's collider is switched too, so a carried object's stacking surface goes on and
    // off with the rest.
    if (_stack && _stack->Collider) _stack->Collider->SetEnabled(enable);
}

void SceneObject::LoadSprites(std::function<void()> done) {
    _sprites.clear();
    _order.clear();
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) _sprites.emplace_back(r);
    // Offsets needs the complete sprite list, so it runs after the loop; done is called once both
    // lists are ready.
    SpriteDepth::Offsets(_sprites, _order);
    if (done) done();
}

void SceneObject::UpdateSpriteOrder() {
    // While HaltSpriteOrder is set or SortSprites is off, the renderers keep the sorting orders
    // they last had.
    if (_order.empty() || HaltSpriteOrder || !SortSprites || !Scene) return;
    const float z = transform()->position().z;
    for (size_t i = 0; i < _sprites.size(); ++i)
        if (engine::Renderer* r = _sprites[i].Get()) r->SetSortingOrder(SpriteDepth::Order(Scene->SpriteSortBackWall, z, _order[i]));
}

engine::Transform* SceneObject::ShadowedTransform() const { return transform(); }
