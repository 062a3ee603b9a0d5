#pragma once
// The habitat ("Habitat", parent "Lobby"): the pets' home, a side-scrolling scene over an endless
// ring of tiles. The place itself does little:
//  Initialise: 1. its scroll scene becomes the active one; 2. the six sound labels, each awaited
//  ("Habitat", "ExtraLarge", "Large", "Medium", "Small", "Coloring"); 3. the destination keys
//  "PetReactOnHabitatIntro" and "ColoringStation"; 4. the ring around tile 2 (3 back from the
//  colouring station); 5. the scroll scene's initialisation, which spawns the pets; 6. the sky;
//  7. the tile of the pet to bring into view; 8. whether today's colouring page is a new gift.
//  Enter: the intro (at the colouring station or _focusTransform), then Entered and the music.
//  Exit: the scroll scene remembers the pets' poses, then Exited.
//  Every frame while active: the last coloured pet trots after the camera once it is more than 2
//  away on x; the colouring-gift reminder plays once per visit near the station.
// SpawnUnlockedPet and FocusUpgradedPet are the pet reveal's ways back into the habitat.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "places/framework/LocationController.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace engine
class HabitatTileManager;
class MusicHabitatControl;
class PetController;
class ScrollScene;
class SkyControl;

class HabitatLocation : public LocationController {
public:
    // Whether today's colouring page has no saved drawing yet (false when there is no such
    // page); set at start-up, where the unlocks and the page catalogue are reachable.
    using ColoringGiftCheck = std::function<bool()>;
    static void SetColoringGiftCheck(ColoringGiftCheck check);

    // Scene data.
    std::shared_ptr<engine::ObjectTemplate> PetSpawnEffect;
    std::shared_ptr<engine::ObjectTemplate> InterceptHighlightEffect;
    engine::Ref<::HabitatTileManager> HabitatTileManager;
    engine::Ref<::MusicHabitatControl> MusicHabitatControl;
    engine::Ref<::SkyControl> SkyControl;
    engine::Ref<::ScrollScene> ScrollScene;
    engine::Ref<engine::Transform> ColorStation;  // may be absent
    engine::Ref<engine::Transform> _groomingTruck;
    engine::Ref<engine::Transform> _focusTransform;
    engine::Vector3 _refCamPosition;

    // Set at initialisation: the child came back with a pet that reacts on the intro.
    bool PetReactOnHabitatIntro = false;

    std::string Parent() const override { return "Lobby"; }
    engine::Routine Initialize() override;
    void Enter() override;
    void Exit(bool back) override;
    void Terminate() override;

    void SpawnUnlockedPet(const std::string& petId);
    void FocusUpgradedPet(const std::string& petId);
    void GoToGroomingTruck();

    // The per-frame rules (public for tests).
    void UpdatePetFollow();
    void UpdateColoringGift(float deltaTime);

    bool FromColoringStation() const { return _coloringStation; }
    const std::string& PetReactOnIntro() const { return _petReactOnIntro; }
    bool NewColoringGift() const { return _newColoringGift; }
    bool ColoringStationViewed() const { return _coloringStationViewed; }
    float ColoringStationViewTicker() const { return _coloringStationViewTicker; }
    // The last pets asked for by the reveal.
    const std::string& SpawnedPet() const { return _spawnedPet; }
    const std::string& FocusedPet() const { return _focusedPet; }

    static constexpr const char* kLabels[] = {"Habitat", "ExtraLarge", "Large", "Medium", "Small", "Coloring"};

protected:
    void Update() override;

private:
    PetController* FindPet(const std::string& id) const;
    // Effect, sound, the turn to the camera, the scale-up and the Reveal animation.
    void RevealPet(PetController* pet, const engine::Vector3& at);
    static void TurnToCamera(PetController* pet);
    engine::Vector3 CameraPosition() const;

    std::string _petReactOnIntro;
    bool _coloringStation = false;
    bool _newColoringGift = false;
    float _coloringStationViewTicker = 0.0f;
    bool _coloringStationViewed = false;
    std::string _spawnedPet;
    std::string _focusedPet;
};
