/*
 * Drops treats into a container, freezes them once they have had time to fall, and wakes them
 * again for a shake. Filling and shaking share one tween set, _fill, so starting either ends the
 * other. Spawned treats are kept in _treats, through which SetPhysics switches the whole pile
 * between simulated and kinematic. Start must record the floor's rest position before the first
 * shake, because each kick moves the floor and then puts it back.
 */
#include "care/feed/TreatDispenser.h"

#include <vector>

#include "care/feed/FeedLocation.h"
#include "care/feed/PetTreat.h"
#include "content/inventory/PetTreatItem.h"
#include "core/tween/LumoTween.h"
#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"

namespace {

// state NAME TreatDispenser ready=0|1 filling=0|1 treats=N
const bool kDispenserState = engine::StateTable::Add({"TreatDispenser", [](engine::GameObject& object,
                                                                           std::vector<engine::StateFields>& out) {
    for (TreatDispenser* d : object.GetComponents<TreatDispenser>())
        out.emplace_back()
            .Flag("ready", d->Ready())
            .Flag("filling", d->Filling())
            .Whole("treats", static_cast<long long>(d->ContainerTreats().size()));
}});

}  // namespace

void TreatDispenser::Start() {
    if (Floor) _floorReset = Floor->position();
    _ready = true;
}

void TreatDispenser::OnDestroy() {
    // Killed here so that no later drop or freeze is left pending for a destroyed machine.
    if (_fill) _fill->Kill();
    _fill = nullptr;
}

void TreatDispenser::SpawnContainerTreats(const std::vector<std::string>& ids) {
    // An empty list must stop here, since each drop picks an index from the list's size.
    if (ids.empty()) {
        engine::Log::Warning("[Feed] No treat ids to fill the treat container with.");
        return;
    }
    if (_fill) _fill->Kill();
    engine::Ref<TreatDispenser> self(this);
    _fill = LumoTween::CreateSet("fill", [self] {
        if (self) self->_fill = nullptr;
    });
    LumoTweenTrack* drops = _fill->Track(0);
    // The waits grow from 0 s for the first drop to 0.45 s for the tenth. Even added end to end
    // they come to 2.25 s, which is before the freeze at 3 s. The ids are captured by value
    // because the caller's list may be gone when a drop runs.
    for (int i = 0; i < kDrops; ++i)
        drops->AddWait(static_cast<float>(i) * 0.05f, [self, ids] {
            if (!self) return;
            for (int target = 0; target < kTreatsPerDrop; ++target)
                self->SpawnTreat(ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))], target);
        });
    _fill->Track(1)->AddWait(3.0f, [self] {
        if (self) self->DeactivatePhysics();
    });
    _fill->Play();
}

// Validates the item, its prefab and the drop point before creating anything, so a bad id or
// target costs one treat and a warning while the rest of the fill goes on.
void TreatDispenser::SpawnTreat(const std::string& id, int target) {
    auto item = Location ? Location->GetItem<PetTreatItem>(InvType::PetTreat, id) : nullptr;
    if (!item || !item->TreatPrefab) {
        engine::Log::Warning("No inventory item or TreatPrefab found for treat, id = " + id + "!");
        return;
    }
    if (target < 0 || target >= static_cast<int>(SpawnTargets.size()) || !SpawnTargets[static_cast<size_t>(target)]) {
        engine::Log::Warning("[Feed] The treat container has no drop point " + std::to_string(target) + ".");
        return;
    }
    engine::GameObject* made = item->TreatPrefab->Instantiate(SpawnTargets[static_cast<size_t>(target)].Get());
    if (made == nullptr) return;
    made->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    made->SetLayer(0);
    if (PetTreat* treat = made->GetComponent<PetTreat>()) _treats.emplace_back(treat);
}

// Body() looks up the rigidbody on first use, so this also works on a treat that has not had an
// Update yet.
void TreatDispenser::SetPhysics(bool kinematic) {
    for (const engine::Ref<PetTreat>& treat : _treats)
        if (treat)
            if (engine::Rigidbody* body = treat->Body()) body->SetIsKinematic(kinematic);
}

void TreatDispenser::DeactivatePhysics() { SetPhysics(true); }

void TreatDispenser::ResetFloor() {
    if (Floor) Floor->SetPosition(_floorReset);
}

void TreatDispenser::ShuffleTreats() {
    if (!_ready) return;
    // The earlier set may be a fill or the tail of a previous shake, which stays active until its
    // 2 s freeze although _ready returned after 0.15 s. Killing it cancels that freeze, which
    // would otherwise stop the pile in the middle of the new shake.
    if (_fill && _fill->Active()) {
        _fill->Kill();
        ResetFloor();
    }
    _ready = false;
    // Frozen treats would not react to the floor, so they are made dynamic before it moves.
    SetPhysics(false);
    engine::Ref<TreatDispenser> self(this);
    _fill = LumoTween::CreateSet("settle", [self] {
        if (self) self->_fill = nullptr;
    });
    // The floor rises by 1 in 0.15 s and then jumps back to its recorded position. Without a
    // floor, a wait of the same length reopens _ready.
    if (Floor)
        _fill->Track(0)->AddLocalMoveBy(Floor->gameObject(), engine::Vector3(0.0f, 1.0f, 0.0f), 0.15f, EaseType::EaseInQuad, [self] {
            if (!self) return;
            self->_ready = true;
            self->ResetFloor();
        });
    else
        _fill->Track(0)->AddWait(0.15f, [self] {
            if (self) self->_ready = true;
        });
    _fill->Track(1)->AddWait(2.0f, [self] {
        if (self) self->DeactivatePhysics();
    });
    if (Container) {
        engine::GameObject* box = Container->gameObject();
        LumoTweenTrack* squash = _fill->Track(2);
        // The last step names the absolute scale 1, so the box ends undistorted even if a previous
        // squash was cut short.
        squash->AddScaleTo(box, engine::Vector3(1.03f, 0.95f, 1.0f), 0.1f, EaseType::EaseOutQuad);
        squash->AddScaleTo(box, engine::Vector3(0.97f, 1.05f, 1.0f), 0.1f, EaseType::EaseInOutQuad);
        squash->AddScaleTo(box, engine::Vector3(1.0f, 1.0f, 1.0f), 0.05f, EaseType::EaseInQuad);
    }
    _fill->Play();
}

std::vector<PetTreat*> TreatDispenser::ContainerTreats() const {
    std::vector<PetTreat*> treats;
    for (const engine::Ref<PetTreat>& treat : _treats)
        if (treat) treats.push_back(treat.Get());
    return treats;
}
