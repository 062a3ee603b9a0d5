#pragma once
// Decoration: once the save exists, one random unlocked pet per spot of Spawners (never "bison",
// "boar", "monkey" or "rhino"), each id at most once; spots left over stay empty.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class PetController;

class UnlockedPetsRandomSpawner : public engine::Component {
public:
    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> Spawners;
    bool AI = false;
    bool Movable = false;

    void SpawnUnlockedPets();
    bool Initialized() const { return _initialized; }
    // The pets built so far, in the order they came.
    const std::vector<engine::Ref<PetController>>& Pets() const { return _pets; }
    static bool IsExcluded(const std::string& id);

protected:
    void Update() override;

private:
    void Create(const std::string& id, engine::GameObject* spot);

    std::vector<std::string> _unlockedPets;
    bool _initialized = false;
    std::vector<engine::Ref<PetController>> _pets;
};
