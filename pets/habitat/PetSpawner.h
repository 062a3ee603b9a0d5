#pragma once
// Fills a scroll scene with its live pets, once per scene initialisation. In the habitat: every
// unlocked pet up to the device's cap (30 at 1023 MB or less, 20 at 511 MB or less), the focus pet
// first, each at its remembered pose (relative to its tile) or on a free spawn point of one of its
// favourite tiles, earlier favourites weighing more; pets of tiles out of view are hidden and
// built without their skin. Elsewhere: the five most recently unlocked pets, on the spawn points
// under the pet container.
//
// A pet with no pose and no candidate point takes the free priority point, else a random free
// active point; with none left it goes back through PetBuilder::DestroyPet and creation goes on.
// The run's pets are held as Refs, so one destroyed meanwhile is never reached.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "places/framework/Orientation.h"

namespace engine {
class Transform;
}
class Habitat;
class HabitatTileManager;
class PetController;
class PetSpawnPoint;
class ScrollScene;

class PetSpawner {
public:
    // No cap.
    static constexpr int kNoCap = -1;

    // The scene waits for it; each pet is registered with the scene once built.
    engine::Routine InitPets(engine::Transform* parent, ScrollScene* scene);

    // Every spawn point under the transform(s), inactive ones included (missing ones skipped).
    static std::vector<PetSpawnPoint*> GetAllSpawnPoints(engine::Transform* root);
    static std::vector<PetSpawnPoint*> GetAllSpawnPoints(const std::vector<engine::Transform*>& roots);
    // Only those active in the scene.
    static std::vector<PetSpawnPoint*> GetActiveSpawnPoints(engine::Transform* root);
    static std::vector<PetSpawnPoint*> GetActiveSpawnPoints(const std::vector<engine::Transform*>& roots);
    // Logs, warps the agent to the position (or moves the pet), sets the local Euler angles.
    static void InitializePet(PetController* pet, const Orientation& orientation);
    // The habitat's pet cap for a memory size in megabytes, or kNoCap.
    static int PetCap(int systemMemoryMB);
    // The candidate points for the favourites: each point of a tile entered (favourites - j)
    // times for every position j naming the tile.
    static std::vector<PetSpawnPoint*> Candidates(const std::vector<PetSpawnPoint*>& points,
                                                  const std::vector<std::string>& favorites);
    // The priority point of the active points: the last with Priority, else the first; none
    // without points.
    static PetSpawnPoint* PriorityPoint(const std::vector<PetSpawnPoint*>& active);
    // "(x, y, z) (rx, ry, rz) tile I"
    static std::string Describe(const Orientation& orientation);

    // The pets placed by the last run, in creation order.
    const std::vector<engine::Ref<PetController>>& Created() const { return _created; }

private:
    // Places a pet without a pose; false when it could not be placed (and was destroyed).
    bool PlaceOnPoint(PetController* pet);

    engine::Ref<engine::Transform> _parent;
    engine::Ref<ScrollScene> _scene;
    engine::Ref<HabitatTileManager> _tiles;
    std::vector<engine::Ref<PetSpawnPoint>> _activePoints;
    std::vector<engine::Ref<PetSpawnPoint>> _allPoints;
    engine::Ref<PetSpawnPoint> _priorityPoint;
    bool _priorityUsed = false;
    std::vector<engine::Ref<PetController>> _created;
};
