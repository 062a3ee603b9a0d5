/*
 * Populates a place with pets. The InitPets coroutine chooses pet ids, collects spawn points, then
 * builds the pets one by one and stands each at its remembered pose or, through PlaceOnPoint, on a
 * spawn point. _allPoints holds the points still free and shrinks as they are taken; _activePoints
 * stays whole and tells which points are in view. Building spans frames, so objects are held as
 * Refs and tested again before use.
 */
#include "pets/habitat/PetSpawner.h"

#include <algorithm>
#include <cstdio>

#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/util/IListExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemInfo.h"
#include "pets/builder/PetBuilder.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatLocation.h"
#include "pets/habitat/HabitatTileManager.h"
#include "pets/habitat/PetSpawnPoint.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/PetController.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"

namespace {

constexpr const char* kHabitatPlace = "Habitat";
constexpr int kRecentPets = 5;

// Destruction is deferred, so a component or its object can still be reached while marked for it;
// both marks count as gone.
bool Gone(const engine::Component* c) {
    return c == nullptr || c->IsDestroyPending() || c->gameObject() == nullptr || c->gameObject()->IsDestroyPending();
}

// Appends, so several roots can fill one list. With activeOnly a point must be active in the
// hierarchy, which leaves out points under a hidden parent.
void Collect(engine::Transform* root, bool activeOnly, std::vector<PetSpawnPoint*>& out) {
    if (root == nullptr) return;
    for (PetSpawnPoint* point : root->gameObject()->GetComponentsInChildren<PetSpawnPoint>(!activeOnly))
        if (!activeOnly || point->gameObject()->activeInHierarchy()) out.push_back(point);
}

std::vector<engine::Ref<PetSpawnPoint>> Refs(const std::vector<PetSpawnPoint*>& points) {
    return std::vector<engine::Ref<PetSpawnPoint>>(points.begin(), points.end());
}

// Points can vanish while pets are being built, so each use starts from a fresh list of those
// still there.
std::vector<PetSpawnPoint*> Live(const std::vector<engine::Ref<PetSpawnPoint>>& points) {
    std::vector<PetSpawnPoint*> out;
    for (const auto& ref : points)
        if (!Gone(ref.Get())) out.push_back(ref.Get());
    return out;
}

bool Holds(const std::vector<engine::Ref<PetSpawnPoint>>& points, const PetSpawnPoint* point) {
    return std::any_of(points.begin(), points.end(), [point](const auto& ref) { return ref.Get() == point; });
}

std::string Fixed(float v) {
    char buffer[32];
    // Two decimals, so 1.5 gives "1.50"; snprintf cuts text longer than 31 characters instead of
    // overrunning the buffer.
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    return buffer;
}

}  // namespace

std::vector<PetSpawnPoint*> PetSpawner::GetAllSpawnPoints(engine::Transform* root) {
    std::vector<PetSpawnPoint*> out;
    Collect(root, false, out);
    return out;
}

std::vector<PetSpawnPoint*> PetSpawner::GetAllSpawnPoints(const std::vector<engine::Transform*>& roots) {
    std::vector<PetSpawnPoint*> out;
    for (engine::Transform* root : roots) Collect(root, false, out);
    return out;
}

std::vector<PetSpawnPoint*> PetSpawner::GetActiveSpawnPoints(engine::Transform* root) {
    std::vector<PetSpawnPoint*> out;
    Collect(root, true, out);
    return out;
}

std::vector<PetSpawnPoint*> PetSpawner::GetActiveSpawnPoints(const std::vector<engine::Transform*>& roots) {
    std::vector<PetSpawnPoint*> out;
    for (engine::Transform* root : roots) Collect(root, true, out);
    return out;
}

int PetSpawner::PetCap(int systemMemoryMB) {
    int cap = kNoCap;
    // The tests run from loose to tight and the later one wins: 2048 MB gives no cap, 800 MB gives
    // 30, and 400 MB passes both and ends at 20.
    if (systemMemoryMB <= 1023) cap = 30;
    if (systemMemoryMB <= 511) cap = 20;
    return cap;
}

// Weights points by repeating them. With favourites A, B, C, a point on A is listed three times,
// on B twice and on C once, so with one point on each tile a uniform draw picks them with chances
// 3/6, 2/6 and 1/6. Tiles are matched by object name; points without a tile are skipped, which may
// leave the list empty.
std::vector<PetSpawnPoint*> PetSpawner::Candidates(const std::vector<PetSpawnPoint*>& points,
                                                   const std::vector<std::string>& favorites) {
    std::vector<PetSpawnPoint*> out;
    const size_t n = favorites.size();
    for (PetSpawnPoint* point : points) {
        if (point == nullptr || !point->Habitat) continue;
        const std::string& tile = point->Habitat->gameObject()->name();
        for (size_t j = 0; j < n; ++j)
            if (favorites[j] == tile) out.insert(out.end(), n - j, point);
    }
    return out;
}

PetSpawnPoint* PetSpawner::PriorityPoint(const std::vector<PetSpawnPoint*>& active) {
    PetSpawnPoint* chosen = nullptr;
    // The first point is a stand-by that any Priority point replaces, and a later Priority point
    // replaces an earlier one. Null comes back just for an empty list.
    for (PetSpawnPoint* point : active)
        if (point->Priority || chosen == nullptr) chosen = point;
    return chosen;
}

std::string PetSpawner::Describe(const Orientation& o) {
    return "(" + Fixed(o.Position.x) + ", " + Fixed(o.Position.y) + ", " + Fixed(o.Position.z) + ") (" +
           Fixed(o.Rotation.x) + ", " + Fixed(o.Rotation.y) + ", " + Fixed(o.Rotation.z) + ") tile " +
           std::to_string(o.HabitatIndex);
}

void PetSpawner::InitializePet(PetController* pet, const Orientation& orientation) {
    if (Gone(pet)) return;
    engine::Log::Info("Initializing pet: " + pet->gameObject()->name() + " at: " + Describe(orientation));
    engine::NavMeshAgent* agent = pet->NavMeshAgent.Get();
    // A running agent keeps its own position on the mesh, so it is warped; otherwise the transform
    // is set directly. The position is in world space, the rotation is local to the parent.
    if (agent != nullptr && agent->isActiveAndEnabled())
        agent->Warp(orientation.Position);
    else
        pet->transform()->SetPosition(orientation.Position);
    pet->transform()->SetLocalEulerAngles(orientation.Rotation);
}

engine::Routine PetSpawner::InitPets(engine::Transform* parent, ScrollScene* scene) {
    // 1.
    engine::Log::Info("PetSpawner: InitPets");
    _parent = parent;
    _scene = scene;
    // State from an earlier run is dropped before the first co_await, so the priority point can be
    // given out again.
    _created.clear();
    _priorityPoint = nullptr;
    _priorityUsed = false;
    LocationManager* places = Manager::LocationManager();
    SaveManager* save = Manager::SaveManager();
    PetBuilder* builder = Manager::PetBuilder();
    const bool habitat = places != nullptr && places->CurrentLocationName() == kHabitatPlace;
    HabitatLocation* place = habitat ? places->GetCurrentLocation<HabitatLocation>() : nullptr;
    // Empty outside the habitat, and the tile steps below test for that.
    _tiles = place != nullptr ? place->HabitatTileManager : engine::Ref<HabitatTileManager>();

    // 2.
    std::vector<std::string> ids;
    if (habitat) {
        if (save != nullptr)
            for (const auto& [id, record] : save->GetUnlockedPets()) ids.push_back(id);
        std::vector<engine::Transform*> visible, every;
        if (_tiles) {
            for (Habitat* tile : _tiles->VisibleHabitats())
                if (tile != nullptr) visible.push_back(tile->transform());
            for (const auto& tile : _tiles->Habitats)
                if (tile) every.push_back(tile->transform());
        }
        // Active points come from the visible tiles, while the full list takes in every tile and
        // its inactive points, so pets can also be put on tiles out of view.
        _activePoints = Refs(GetActiveSpawnPoints(visible));
        _allPoints = Refs(GetAllSpawnPoints(every));
        engine::Log::Info("Count is " + std::to_string(_activePoints.size()) + " : " + std::to_string(_allPoints.size()));
    } else {
        if (save != nullptr)
            for (const PetUnlockRecord* record : save->GetRecentlyUnlocked(kRecentPets)) ids.push_back(record->Id);
        _activePoints = Refs(GetActiveSpawnPoints(parent));
        // With the two lists equal, each free point counts as in view and PlaceOnPoint does not
        // hide a pet here.
        _allPoints = _activePoints;
    }
    // 3.
    const std::map<std::string, Orientation> memory =
        places != nullptr ? places->GetPetPositions() : std::map<std::string, Orientation>();
    // 4.
    _priorityPoint = PriorityPoint(Live(_activePoints));
    // 5.
    int cap = kNoCap;
    if (habitat) {
        // The order decides who is left out by the cap, so it is shuffled. The focus pet is then
        // swapped to the front, where the cap, at least 20, cannot drop it; a focus pet that is
        // not unlocked changes nothing.
        IListExtensions::Shuffle(ids);
        if (places != nullptr && !places->FocusPet.empty() && !ids.empty()) {
            auto focus = std::find(ids.begin(), ids.end(), places->FocusPet);
            if (focus != ids.end()) std::iter_swap(ids.begin(), focus);
        }
        cap = PetCap(engine::SystemInfo::SystemMemorySize());
    }
    // 6.
    int count = 0;
    for (const std::string& id : ids) {
        // The count covers pets that were kept: a failed build or a pet without a point does not
        // use up the cap.
        if (cap != kNoCap && count >= cap) {
            engine::Log::Info(std::to_string(count) + " pets created. Pet Cap Reached!");
            break;
        }
        // The parent is tested on each turn because it may be destroyed while a build is awaited.
        if (builder == nullptr || !_parent) break;
        engine::Log::Info("Creating pet: " + id);
        engine::Ref<PetController> made;
        // The callback writes to made by reference; that works across the suspension because made
        // lives in the coroutine's frame.
        co_await builder->InstantiatePet(
            id, _parent.Get(), engine::Vector3::Zero(), [&made](PetController* pet) { made = pet; }, true, habitat);
        PetController* pet = made.Get();
        if (Gone(pet)) continue;
        if (pet->Brain) pet->Brain->SetEnabled(true);
        // The agent is enabled before placing, since InitializePet warps just an active and
        // enabled one.
        if (pet->NavMeshAgent) pet->NavMeshAgent->SetEnabled(true);
        if (auto* look = pet->GetComponent<HeadLookController>()) look->SetEnabled(false);
        if (_scene) _scene->RegisterPet(pet);
        ++count;

        // A remembered pose takes precedence over the spawn points and leaves them all free for
        // other pets.
        auto pose = memory.find(pet->Id);
        if (pose != memory.end()) {
            Orientation at = pose->second;
            if (habitat && _tiles) {
                // Habitat poses are remembered relative to their tile: a tile at (40, 0, 0) and a
                // stored (2, 0, 1) give (42, 0, 1).
                at.Position = _tiles->GetHabitatPosFromIndex(at.HabitatIndex) + at.Position;
                // It belongs to its tile, so the tile carries, hides and shows it.
                if (Habitat* tile = _tiles->HabitatAt(at.HabitatIndex)) {
                    pet->SetCurrentHabitat(tile);
                    // Hidden before it is placed, so InitializePet sees an inactive agent and sets
                    // the transform.
                    if (!tile->IsActive()) pet->gameObject()->SetActive(false);
                }
            }
            InitializePet(pet, at);
        } else if (!PlaceOnPoint(pet)) {
            // PlaceOnPoint has handed the pet to DestroyPet, so it must not be touched again. Its
            // place under the cap is returned: 19 rose to 20 and drops back to 19, and the next id
            // is tried.
            --count;
            continue;
        }
        _created.emplace_back(pet);
    }
    // 7.
    co_await engine::NextFrame();
}

bool PetSpawner::PlaceOnPoint(PetController* pet) {
    const std::vector<PetSpawnPoint*> all = Live(_allPoints);
    const std::vector<std::string> favorites = pet->PersonalityController().Personality().FavoriteHabitats();
    const std::vector<PetSpawnPoint*> candidates = Candidates(all, favorites);
    // Offered until one pet has taken it, and just while it still exists and is free; an ordinary
    // draw may have removed it from _allPoints.
    PetSpawnPoint* priority = _priorityUsed || Gone(_priorityPoint.Get()) || !Holds(_allPoints, _priorityPoint.Get())
                                  ? nullptr
                                  : _priorityPoint.Get();
    PetSpawnPoint* point = nullptr;
    if (!candidates.empty()) {
        point = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    } else {
        // No favourite tile has a free point: any free point in view.
        std::vector<PetSpawnPoint*> free;
        for (PetSpawnPoint* p : all)
            if (Holds(_activePoints, p)) free.push_back(p);
        // The draw is skipped when a priority point is waiting, as that would replace the result
        // anyway.
        if (priority == nullptr && !free.empty())
            point = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    }
    // Overrides even a favourite tile, so the first pet to come through here gets the priority
    // point.
    if (priority != nullptr) {
        point = priority;
        _priorityUsed = true;
    }
    // Happens when no favourite tile has a free point, none in view is left and the priority point
    // is used or gone.
    if (point == nullptr) {
        engine::Log::Warning("[PetSpawner] No free spawn point for " + pet->Id + "; the pet is removed.");
        if (PetBuilder* builder = Manager::PetBuilder()) builder->DestroyPet(pet);
        return false;
    }
    pet->SetCurrentHabitat(point->Habitat.Get());
    // A point out of view gets a hidden pet, again before placing, so the transform is set and not
    // the agent.
    if (!Holds(_activePoints, point)) pet->gameObject()->SetActive(false);
    const engine::Transform* t = point->transform();
    // The tile index 0 goes no further than the log line, since the point's position is already in
    // world space.
    InitializePet(pet, Orientation(t->position(), t->localEulerAngles(), 0));
    // Taking the point out keeps two pets from sharing it. _activePoints still lists it, which is
    // why free points are found by walking _allPoints.
    _allPoints.erase(std::remove_if(_allPoints.begin(), _allPoints.end(),
                                    [point](const auto& ref) { return ref.Get() == point; }),
                     _allPoints.end());
    return true;
}
