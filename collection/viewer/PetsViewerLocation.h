#pragma once
// The pet viewer ("PetsViewer"), a test place: one catalogue pet on a turntable, shown with the
// screen PetViewer_Ctrl. The place defines no way back: asking its parent logs an error and
// answers "Root"; the screen's close button leads to "Lobby".
//
// While entered it listens to SelectPet, SelectTexture and SelectPetAnimation. Each pet choice
// destroys the shown pet and builds the new one under PetTarget; only the latest choice stands:
// a pet built after a newer choice, or after the place has terminated, is destroyed at once. The
// texture chosen last is put on every pet shown afterwards. Horizontal drags turn the turntable.

#include <map>
#include <memory>
#include <string>

#include "content/tables/CharacterAnimationData.h"
#include "content/tables/PetsData.h"
#include "core/input/InputInterfaces.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "places/framework/LocationController.h"

class PetController;

class PetsViewerLocation : public LocationController, public InputInterfaces::IDragListener {
public:
    // Degrees about the vertical axis per unit of horizontal drag.
    static constexpr float kTurnPerUnit = -0.75f;

    // Scene data.
    engine::Ref<engine::Renderer> PetMesh;
    engine::Ref<engine::Transform> PetTarget;
    engine::Ref<engine::Transform> Platform;

    std::string Parent() const override;
    engine::Routine Initialize() override;
    void Enter() override;
    void Exit(bool back) override;
    void Terminate() override;

    // Signal handlers.
    void ChangePet(const std::string& id);
    void ChangeTexture(engine::Texture2D* texture);
    void ChangeAnimation(AnimType type, bool loop);

    void OnDragStart(const engine::Vector3& position) override;
    void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;

    PetController* CurrentPet() const { return _currentPet.Get(); }
    const std::shared_ptr<engine::Texture2D>& SelectedTexture() const { return _selectedTexture; }

protected:
    void OnDestroy() override;

private:
    void OnPetBuilt(PetController* pet, int request);
    void StopListening();
    void RemoveDragListener();

    std::map<std::string, PetData> _data;
    engine::Ref<PetController> _currentPet;
    std::shared_ptr<engine::Texture2D> _selectedTexture;
    // Counts pet choices; a build answers only for the latest.
    int _petRequest = 0;
    bool _listening = false;
    bool _dragging = false;
};
