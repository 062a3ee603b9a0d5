/*
 * Alternates waiting and walking: StartWandering launches a routine on the pet, the routine waits
 * and sets off, and UpdateAction launches the next on arrival. The _running flag keeps it to one
 * routine at a time. Destinations mix a random offset, scaled by activeness, with a sideways pull
 * toward favourite tiles.
 */
#include "pets/brain/WanderAction.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/Random.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/habitat/Habitat.h"
#include "pets/live/PetController.h"

namespace {

constexpr size_t kMaxRing = 64;

bool IsFavorite(const std::vector<std::string>& favorites, const std::string& name) {
    return std::find(favorites.begin(), favorites.end(), name) != favorites.end();
}

engine::Vector3 InsideUnitSphere() {
    // Draws from the cube until a point falls inside the sphere, which keeps the points uniform;
    // scaling a cube point to fit would crowd some directions.
    for (;;) {
        const engine::Vector3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                engine::Random::Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace

// A copy is a fresh asset copy: no routine of its own yet.
WanderAction::WanderAction(const WanderAction& other)
    : CharacterAction(other), WaitRange(other.WaitRange), Radius(other.Radius) {}

WanderAction::~WanderAction() { StopRoutine(); }

void WanderAction::Begin(PetController* pet) {
    CharacterAction::Begin(pet);
    _ended = false;
    StartWandering();
}

void WanderAction::UpdateAction() {
    CharacterAction::UpdateAction();
    if (!_enabled || !_character) return;
    engine::NavMeshAgent* agent = _character->NavMeshAgent.Get();
    // Off the mesh there is no path whose remaining distance could be judged.
    if (agent == nullptr || !agent->isOnNavMesh()) return;
    if (agent->remainingDistance() < agent->stoppingDistance()) StartWandering();
}

void WanderAction::End() {
    CharacterAction::End();
    StopRoutine();
    _ended = true;
}

void WanderAction::StartWandering() {
    if (_running || !_character) return;
    StopInPlace();
    if (!_character->gameObject()->activeInHierarchy()) return;
    _running = true;
    _routine = _character->StartRoutine(Wander());
}

void WanderAction::StopRoutine() {
    // The routine runs on the pet, not on this action, so it must be stopped there before the
    // action goes away.
    if (_routine.IsRunning() && _character) _character->StopRoutine(_routine);
    _routine = {};
    _running = false;
}

engine::Routine WanderAction::Wander() {
    // An inactive pet ends at once; the routine counts as running until End.
    if (!_character || !_character->isActiveAndEnabled()) co_return;
    co_await engine::WaitSeconds(engine::Random::Range(WaitRange.x, WaitRange.y));
    if (!_ended && _character) WalkTo(WanderPoint(), SpeedFor(Activeness()));
    // Cleared only after the walk is ordered, so that arrival can start the next wait.
    _running = false;
}

float WanderAction::Activeness() const {
    CharacterBrain* brain = Brain();
    return brain ? brain->GetTraitValue(TraitType::ACTIVE) : 0.0f;
}

engine::Vector3 WanderAction::WanderPoint() const {
    if (!_character) return engine::Vector3::Zero();
    // At activeness 0.5 and Radius 10 the offset stays within 5 units; at 0 it vanishes and only
    // the favourite bias moves the pet.
    engine::Vector3 offset = InsideUnitSphere() * (Radius * Activeness());
    // Toward the pet's favourite tiles: the ring of names from its tile rightward.
    if (const Habitat* tile = _character->CurrentHabitat()) {
        std::vector<std::string> ring;
        // Ends at a missing neighbour, on return to the first tile, or at kMaxRing names, so a
        // chain that loops without passing the first tile again still ends.
        for (const Habitat* t = tile; t != nullptr && ring.size() < kMaxRing; t = t->RightHabitat.Get()) {
            ring.push_back(t->gameObject()->name());
            if (t->RightHabitat.Get() == tile) break;
        }
        offset.x += FavoriteBias(ring, 0, _character->PersonalityController().Personality().FavoriteHabitats());
    }
    return _character->transform()->position() + offset;
}

float WanderAction::FavoriteBias(const std::vector<std::string>& ring, size_t tile,
                                 const std::vector<std::string>& favorites) {
    const size_t n = ring.size();
    if (n == 0 || tile >= n) return 0.0f;
    const size_t leftOf = (tile + n - 1) % n;
    const size_t rightOf = (tile + 1) % n;
    float bias = 0.0f;
    if (IsFavorite(favorites, ring[tile])) {
        // On a favourite tile the pet is nudged away from each side that is not a favourite:
        // positive x is rightward. With two such sides the nudges partly cancel, and between two
        // favourites the bias is 0.
        if (!IsFavorite(favorites, ring[leftOf])) bias += engine::Random::Range(0.0f, 1.0f);
        if (!IsFavorite(favorites, ring[rightOf])) bias -= engine::Random::Range(0.0f, 1.0f);
        return bias;
    }
    size_t left = leftOf, right = rightOf;
    // Searches outward both ways for the nearest favourite. On a ring of 5 with the pet in 0 and
    // the favourite in 2, left tries 4 and 3 while right tries 1 and then finds 2, giving +3 to
    // +5. Left is tried first, so it wins a tie; with no favourite both sides come round to the
    // pet's tile and the bias is 0.
    while (left != tile || right != tile) {
        if (left != tile) {
            if (IsFavorite(favorites, ring[left])) return bias - engine::Random::Range(3.0f, 5.0f);
            left = (left + n - 1) % n;
        }
        if (right != tile) {
            if (IsFavorite(favorites, ring[right])) return bias + engine::Random::Range(3.0f, 5.0f);
            right = (right + 1) % n;
        }
    }
    return bias;
}
