/*
 * Acts once, at Begin: a dragged pet, or one without an Object or movable, is neither stopped nor
 * given the idle animation.
 */
#include "pets/brain/IdleAction.h"

#include "pets/live/PetController.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"

void IdleAction::Begin(PetController* pet) {
    CharacterAction::Begin(pet);
    if (!_character || !_character->Object) return;
    SceneMovable* movable = _character->Object->Movable.Get();
    if (movable == nullptr || movable->IsDragged()) return;
    StopInPlace();
    Play(IdleAnimState);
}
