#pragma once
// The movable part of a pet in a scroll scene: while carried the pet's behaviour and colliders
// are off and it turns to face the viewer; the drop switches them back on and calls nearby pets
// to come and look.

#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "content/tables/CharacterAnimationData.h"
#include "pets/scroll/SceneMovable.h"

class PetController;

class PetDrag : public SceneMovable {
public:
    // Scene data.
    engine::Ref<PetController> Pet;

    engine::ListenerList<PetController*> OnSelect;
    engine::ListenerList<PetController*> OnDragAction;

    void Initialize() override;
    void OnDragStart(const engine::Vector3& position) override;
    void OnDrag(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;
    void EndDrop() override;

    // A selection mark for scene data to bind; the app's own code does not select.
    void SelectPet();
    void DeselectPet();
    bool IsSelected() const { return _selected; }

private:
    AnimType _pickedUpState = AnimType::PickUp;
    AnimType _idleState = AnimType::Idle;
    bool _selected = false;
};
