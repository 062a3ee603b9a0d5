#pragma once
// One tile of the habitat's ring, on the tile's root object; the object's name is the tile's name
// in the pets' favourite-tile lists ("Habitat_House"...). It knows the pets standing on it (each
// once, as Refs, so a destroyed pet is dropped rather than reached), carries them when it moves,
// hides them and releases their skins when it is hidden, and shows them again at random floor
// points with their behaviour on. Its navigation geometry (Floor, Walls, NavBlockers) is only
// switched on while the tile manager builds the navigation mesh.
//
// Other files add their props to a tile under its child "Props" (see HabitatScene).

#include <vector>

#include "content/audio/MusicId.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PetController;

class Habitat : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Transform> LeftEdge;
    engine::Ref<engine::Transform> RightEdge;
    engine::Ref<Habitat> LeftHabitat;
    engine::Ref<Habitat> RightHabitat;
    ::MusicId Music = ::MusicId::Music_Habitat;
    engine::Color SkyTopColor = engine::Color(0.5f, 0.75f, 1.0f, 1.0f);
    engine::Color SkyBottomColor = engine::Color(0.85f, 0.93f, 1.0f, 1.0f);
    engine::Ref<engine::GameObject> Floor;
    engine::Ref<engine::GameObject> Walls;
    engine::Ref<engine::GameObject> NavBlockers;
    engine::Color m_clearColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);

    // The tile's place in the ring; set by the tile manager's set-up.
    int HabitatIndex = 0;

    // Moves the root and keeps every pet's offset from it.
    void SetPosition(const engine::Vector3& position);
    engine::Vector3 Position() const;
    // Hiding hides the pets first; then the tile's object is shown or hidden.
    void SetIsActive(bool active);
    bool IsActive() const { return _active; }

    // Shows or hides the pets; a pet shown again is re-placed and gets its behaviour back. Skins
    // follow (released when hidden, streamed when shown).
    void SetPetsActive(bool active);
    // A random floor point of this tile near the pet (within 1 of the navigation mesh), if any.
    void RearrangePet(PetController* pet);
    void StreamPetTextures(PetController* pet, bool active);

    void ToggleNavMeshCollision(bool on);
    void ToggleFloor(bool on);
    void ToggleWalls(bool on);
    void ToggleNavBlockers(bool on);

    // Called by PetController::SetCurrentHabitat.
    void AddPet(PetController* pet);
    void RemovePet(PetController* pet);
    // The pets still alive, in the order they came.
    std::vector<PetController*> Pets() const;
    // Strictly between the edges on x.
    bool Contains(float x) const;
    float LeftX() const;
    float RightX() const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void ToggleRenderers(engine::GameObject* group, bool on, bool objects);

    bool _active = true;
    std::vector<engine::Ref<PetController>> _pets;
};
