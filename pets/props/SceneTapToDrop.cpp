/*
 * Hangs drops at the container's points, shakes them on taps and lets them fall once enough taps
 * are counted. Refill hangs them and, after a wait, sets _dropReady; Select counts a tap and
 * shakes, and the end of the shake calls Drop. Drop clears _dropReady, which lets the timer in
 * Update run towards the next Refill. _spawns keeps what was created, hanging or fallen, oldest
 * first, while _readyToDrop lists the hanging ones.
 */
#include "pets/props/SceneTapToDrop.h"

#include <algorithm>

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/SessionManager.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/shadows/ShadowComponent.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenTrack.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Random.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/SceneStackable.h"
#include "pets/scroll/ScrollScene.h"

namespace {

void PlayPlain(SoundId sound) {
    if (sound == SoundId::Unkknown) return;
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

// Gives the object that hangs and grows: the movable's MoveTarget if there is one, else the drop's
// own object.
engine::GameObject* MovingPart(SceneObject* drop) {
    SceneMovable* movable = drop->Movable.Get();
    if (movable && movable->MoveTarget) return movable->MoveTarget.Get();
    return drop->gameObject();
}

void SetStackEnabled(SceneObject* drop, bool enabled) {
    if (SceneStackable* stack = drop->Stackable()) stack->SetEnabled(enabled);
}

}  // namespace

void SceneTapToDrop::Initialize() {
    // Set up once: a second announcement of the container hangs nothing more.
    if (_spawns.empty()) Refill();
}

// Counts the holders that still exist and whose object is not in _readyToDrop. With 4 spawns, one
// of them destroyed and two hanging, the result is 1.
int SceneTapToDrop::Dropped() const {
    int count = 0;
    for (const Spawn& spawn : _spawns) {
        if (!spawn.Holder) continue;
        const bool hanging = std::any_of(_readyToDrop.begin(), _readyToDrop.end(),
                                         [&spawn](const engine::Ref<::SceneObject>& r) { return r == spawn.Object; });
        if (!hanging) ++count;
    }
    return count;
}

// Keeps one entry for each spawn, in order, so a holder destroyed in the meantime appears as null.
std::vector<engine::GameObject*> SceneTapToDrop::Holders() const {
    std::vector<engine::GameObject*> out;
    for (const Spawn& spawn : _spawns) out.push_back(spawn.Holder.Get());
    return out;
}

void SceneTapToDrop::Update() {
    // The timer stands still while drops are ready, so a full container is not filled again.
    if (_dropReady) return;
    _refillTicker += engine::Time::deltaTime();
    if (_refillTicker >= RefillTime) Refill();
}

void SceneTapToDrop::Refill() {
    // Reset before any early return, so an empty Droppables list or a failed spawn is tried again
    // after a full RefillTime and not in the next frame.
    _refillTicker = 0.0f;
    if (Droppables.empty()) return;
    // These three sizes mark where this refill begins. A failure cuts the lists back to them,
    // which leaves drops from earlier refills alone.
    const size_t firstOfRefill = _spawns.size();
    const size_t firstReady = _readyToDrop.size();
    const size_t firstAnim = _refillAnim.size();
    for (const auto& pointRef : DropPoints) {
        engine::Transform* point = pointRef.Get();
        if (point == nullptr) continue;
        // 1. A template at random, 2. its copy at the point.
        const auto& droppable = Droppables[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Droppables.size())))];
        ::SceneObject* drop = SpawnObject(droppable, point);
        if (drop == nullptr) {
            // The refill stops, not ready, so the timer retries it; what it hung goes again
            // so that the retry does not pile drops up.
            _dropReady = false;
            for (size_t i = firstOfRefill; i < _spawns.size(); ++i)
                if (_spawns[i].Holder) engine::Object::Destroy(_spawns[i].Holder.Get());
            _spawns.resize(firstOfRefill);
            _readyToDrop.resize(firstReady);
            for (size_t i = firstAnim; i < _refillAnim.size(); ++i)
                if (_refillAnim[i]) _refillAnim[i]->Kill();
            _refillAnim.resize(firstAnim);
            return;
        }
        // 3. Hung: no colliders, no shadow, the moving part at its origin.
        engine::GameObject* part = MovingPart(drop);
        // With its colliders off, a hanging drop does not catch the taps meant for the container.
        if (drop->Movable) drop->Movable->DisableColliders();
        if (ShadowComponent* shadow = drop->Shadow()) {
            shadow->Initialize();
            shadow->FadeShadow(false, 0.01f, false);
        }
        part->transform()->SetLocalPosition(engine::Vector3());
        _readyToDrop.emplace_back(drop);
        // 4. It grows into place.
        auto refill = LumoTween::CreateSet("refill");
        // The set holds its own end action, so a shared pointer in there would keep the set alive
        // for ever.
        std::weak_ptr<LumoTweenSet> weak = refill;
        engine::Ref<SceneTapToDrop> self(this);
        refill->SetEndAction([self, weak] {
            if (!self) return;
            std::erase_if(self->_refillAnim, [&weak](const std::shared_ptr<LumoTweenSet>& s) { return s == weak.lock(); });
        });
        // The tracks run side by side: scaling takes 0.40 seconds and the moves 0.45. The moves
        // add up to -0.5, so the part settles half a unit below its point.
        refill->Track(0)->AddScaleTo(part, 1.25f, 0.25f, EaseType::EaseOutQuad);
        refill->Track(0)->AddScaleTo(part, 1.0f, 0.15f, EaseType::EaseInOutQuad);
        refill->Track(1)->AddLocalMoveBy(part, engine::Vector3(0.0f, -0.7f, 0.0f), 0.2f, EaseType::EaseOutQuad);
        refill->Track(1)->AddLocalMoveBy(part, engine::Vector3(0.0f, 0.3f, 0.0f), 0.15f, EaseType::EaseOutQuad);
        refill->Track(1)->AddLocalMoveBy(part, engine::Vector3(0.0f, -0.1f, 0.0f), 0.1f, EaseType::EaseOutQuad);
        _refillAnim.push_back(refill);
        refill->Play();
    }
    engine::Ref<SceneTapToDrop> self(this);
    // A wait left from an earlier refill would mark the new drops ready too soon.
    if (_readyWait) _readyWait->Kill();
    // Slightly longer than the 0.45 seconds of growing, so taps count only once the drops have
    // settled. Update's timer keeps running meanwhile, so RefillTime must be longer than this wait
    // or a second refill would hang more drops.
    _readyWait = LumoTween::Wait(0.55f, [self] {
        if (self) self->_dropReady = true;
    });
}

::SceneObject* SceneTapToDrop::SpawnObject(const std::shared_ptr<engine::ObjectTemplate>& droppable,
                                           engine::Transform* point) {
    // A null result makes the caller undo its whole refill, so a copy enters _spawns only after
    // all checks have passed, and one without a SceneObject is destroyed here.
    if (!droppable) {
        engine::Log::Warning("The object: <none> is not an SceneObject");
        return nullptr;
    }
    engine::GameObject* copy = droppable->Instantiate(point);
    if (copy == nullptr) {
        engine::Log::Warning("The object: " + droppable->Name() + " is not an SceneObject");
        return nullptr;
    }
    copy->transform()->SetLocalPosition(engine::Vector3());
    copy->SetActive(true);
    ::SceneObject* drop = copy->GetComponentInChildren<::SceneObject>();
    if (drop == nullptr) {
        engine::Log::Warning("The object: " + droppable->Name() + " is not an SceneObject");
        engine::Object::Destroy(copy);
        return nullptr;
    }
    SetStackEnabled(drop, false);
    if (ScrollScene* scene = Scene()) {
        // The signal goes first; the direct call follows only if the drop still has no scene,
        // which avoids registering it twice.
        drop->SendRegisterSignal();
        if (!drop->Scene) scene->RegisterEnvObject(drop);
    }
    // Appending keeps the list in order of creation, which RemoveOldDrops relies on.
    _spawns.push_back({copy, drop});
    return drop;
}

// With TapsToDrop at 3, the third tap raises _taps to 3 and the end of its shake drops. A fourth
// tap during that shake drops at once. While nothing is ready, a tap shakes but is not counted.
void SceneTapToDrop::Select() {
    if (_dropReady) {
        if (_taps >= TapsToDrop) {
            Drop();
            return;
        }
        ++_taps;
    }
    Shake();
}

// Drops at once if enough taps are in, without counting a tap or shaking, and tells whether it
// did.
bool SceneTapToDrop::CheckDrop() {
    if (_dropReady && _taps >= TapsToDrop) {
        Drop();
        return true;
    }
    return false;
}

void SceneTapToDrop::Shake() {
    PlayPlain(TapSound);
    if (ContainerSpine) {
        engine::Ref<SceneTapToDrop> self(this);
        ContainerSpine->PlayAnimation(TapAnim, false, [self] {
            if (self && self->ContainerSpine) self->ContainerSpine->PlayAnimation(self->ContainerIdle, true, {}, self->IdleSpeed);
        });
    }
    // One shake at a time, since two would move the same drops against each other.
    if (_shakeAnim) _shakeAnim->Kill();
    _shakeAnim.reset();
    engine::Ref<SceneTapToDrop> self(this);
    auto atEnd = [self] {
        if (!self) return;
        self->_shakeAnim.reset();
        // Tested again at the end because a tap during the shake may already have dropped
        // everything.
        if (self->_dropReady && self->_taps >= self->TapsToDrop) self->Drop();
    };
    auto shake = LumoTween::CreateSet("", atEnd);
    int track = 0;
    for (const auto& ref : _readyToDrop) {
        if (!ref) continue;
        engine::GameObject* drop = ref->gameObject();
        // Starting from the origin removes what an interrupted shake left behind. The four moves
        // cancel out, -0.15 + 0.15 - 0.1 + 0.1, so a full shake ends where it began, after 0.5
        // seconds.
        drop->transform()->SetLocalPosition(engine::Vector3());
        LumoTweenTrack* t = shake->Track(track++);
        t->AddLocalMoveBy(drop, engine::Vector3(0.0f, -0.15f, 0.0f), 0.2f, EaseType::EaseOutQuad);
        t->AddLocalMoveBy(drop, engine::Vector3(0.0f, 0.15f, 0.0f), 0.15f, EaseType::EaseInOutQuad);
        t->AddLocalMoveBy(drop, engine::Vector3(0.0f, -0.1f, 0.0f), 0.1f, EaseType::EaseInOutQuad);
        t->AddLocalMoveBy(drop, engine::Vector3(0.0f, 0.1f, 0.0f), 0.05f, EaseType::EaseInOutQuad);
    }
    // No tween would call the end action here, yet a full tap count must still reach Drop.
    if (track == 0) {
        // Nothing hangs: the shake ends at once.
        atEnd();
        return;
    }
    // Stored before Play because the end action clears the member; the other way round, a finished
    // set could be left in it.
    _shakeAnim = shake;
    shake->Play();
}

void SceneTapToDrop::Drop() {
    // Cleared first: this restarts the refill timer and keeps a shake that is still running from
    // dropping a second time.
    _dropReady = false;
    _taps = 0;
    for (const auto& ref : _readyToDrop)
        if (ref) DropOne(ref.Get());
    // Emptied before old drops are removed, so the list holds no reference to something destroyed
    // there.
    _readyToDrop.clear();
    RemoveOldDrops();
    if (AnalyticsManager* analytics = Manager::AnalyticsManager())
        analytics->LogEvent(AnalyticsStrings::HABITAT_ACTIVITY,
                            AnalyticsParameters{{AnalyticsStrings::ACTIVITY_NAME, std::string(AnalyticsStrings::COCONUT)},
                                                {AnalyticsStrings::POINTS_AWARDED, 0},
                                                {AnalyticsStrings::HABITAT, std::string(AnalyticsStrings::BEACH)}},
                            AnalyticsFlags::ALL);
    // Counts once for the whole drop, however many objects fell.
    if (SessionManager* session = Manager::SessionManager()) session->IncreaseHabitatActivitiesCompleted();
}

// Takes the parent of the SceneObject as its holder, so a template must put the SceneObject
// directly below its root. If it were the root itself, the parent would be the drop point.
void SceneTapToDrop::DropOne(::SceneObject* drop) {
    engine::GameObject* object = drop->gameObject();
    engine::Transform* holder = object->transform()->parent();
    engine::GameObject* part = MovingPart(drop);
    // 1. Out of the container, keeping its pose.
    if (holder != nullptr) {
        // The holder becomes a sibling of the container and keeps its place in the world, so the
        // fallen drop no longer moves with the container.
        holder->SetParent(transform()->parent(), true);
        holder->SetLocalEulerAngles(engine::Vector3());
    }
    part->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    // 2. Shadow, colliders, stack.
    if (ShadowComponent* shadow = drop->Shadow()) shadow->FadeShadow(true, 0.1f, false);
    if (drop->Movable) drop->Movable->EnableColliders();
    // Stays off during the fall; the end action turns it on once the drop lies still.
    SetStackEnabled(drop, false);
    // 3. Where it lands.
    const engine::Vector3 from = object->transform()->position();
    engine::RaycastHit hit;
    // Used when the ray finds no floor within 25 units: straight below at height 0, so a drop at
    // (-3.5, 3, 3.8) aims for (-3.5, 0, 3.8).
    engine::Vector3 landing(from.x, 0.0f, from.z);
    if (engine::Physics::Raycast(from, engine::Vector3(0.0f, -1.0f, 0.0f), hit, 25.0f, FloorMask)) landing = hit.point;
    if (ScrollScene* scene = Scene())
        if (drop->Movable) landing = scene->VerifyDestination(drop->Movable.Get(), landing, true);
    // 4. The fall.
    engine::Ref<::SceneObject> dropRef(drop);
    engine::Ref<engine::Transform> holderRef(holder);
    auto fall = LumoTween::CreateSet("dropAnim", [dropRef, holderRef] {
        if (!dropRef) return;
        engine::Transform* t = dropRef->transform();
        if (holderRef) {
            // The fall moves the drop and leaves its holder behind. With the holder at height 3
            // and the drop at 0, moving the holder to 0 carries the drop to -3, and clearing its
            // local position brings it back to 0. The position must therefore be read first.
            const engine::Vector3 at = t->position();
            holderRef->SetPosition(at);
            t->SetLocalPosition(engine::Vector3());
        }
        if (ShadowComponent* shadow = dropRef->Shadow()) shadow->UpdateShadow();
        dropRef->UpdateSpriteOrder();
        SetStackEnabled(dropRef.Get(), true);
    });
    // The drop lands after 0.2 seconds, stretched to 1.25 on the way, then is squashed to 0.75 and
    // swings back through 1.1 to 1. That track takes 0.95 seconds in all.
    fall->Track(0)->AddMoveTo(object, landing, 0.2f, EaseType::EaseInQuad);
    fall->Track(1)->AddScaleTo(object, engine::Vector3(1.0f, 1.25f, 1.0f), 0.2f, EaseType::EaseInQuad);
    fall->Track(1)->AddScaleTo(object, engine::Vector3(1.0f, 0.75f, 1.0f), 0.15f, EaseType::EaseInQuad);
    fall->Track(1)->AddScaleTo(object, engine::Vector3(1.0f, 1.1f, 1.0f), 0.1f, EaseType::EaseInQuad);
    fall->Track(1)->AddScaleTo(object, engine::Vector3(1.0f, 1.0f, 1.0f), 0.5f, EaseType::EaseInQuad);
    // From 0.1 to 0.2 seconds, the second half of the fall, shadow and sprite order follow the
    // drop.
    fall->Track(2)->AddWait(0.1f);
    fall->Track(2)->AddStepFunction(
        [dropRef](float) {
            if (!dropRef) return;
            if (ShadowComponent* shadow = dropRef->Shadow()) shadow->UpdateShadow();
            dropRef->UpdateSpriteOrder();
        },
        0.1f, EaseType::Linear);
    fall->Play();
    // 5. Its sound.
    PlayPlain(FallSound);
}

// Removes one batch of the oldest spawns, as many as there are points, once the list exceeds
// points times MaxAtOnce. With 2 points and a limit of 2, 4 spawns stay and the sixth makes the
// first two go.
void SceneTapToDrop::RemoveOldDrops() {
    const size_t points = DropPoints.size();
    if (points == 0) return;
    // A negative MaxAtOnce counts as 0, and then drops are destroyed as soon as they fall.
    if (_spawns.size() <= points * static_cast<size_t>(std::max(MaxAtOnce, 0))) return;
    const size_t count = std::min(points, _spawns.size());
    for (size_t i = 0; i < count; ++i)
        if (_spawns[i].Holder) engine::Object::Destroy(_spawns[i].Holder.Get());
    _spawns.erase(_spawns.begin(), _spawns.begin() + static_cast<std::ptrdiff_t>(count));
}

void SceneTapToDrop::KillSets() {
    if (_shakeAnim) _shakeAnim->Kill();
    _shakeAnim.reset();
    // Walks over a copy, because a refill's end action erases entries from _refillAnim and would
    // upset a loop over the member itself.
    for (const auto& set : std::vector<std::shared_ptr<LumoTweenSet>>(_refillAnim))
        if (set) set->Kill();
    _refillAnim.clear();
    if (_readyWait) _readyWait->Kill();
    _readyWait.reset();
}

// Fallen holders are no longer children of the container and would outlive it, so they are
// destroyed one by one.
void SceneTapToDrop::DespawnAll() {
    for (const Spawn& spawn : _spawns)
        if (spawn.Holder) engine::Object::Destroy(spawn.Holder.Get());
    _spawns.clear();
    _readyToDrop.clear();
}

void SceneTapToDrop::OnDestroy() {
    // Animations stop first, so none is left moving an object that is being destroyed.
    KillSets();
    DespawnAll();
}
