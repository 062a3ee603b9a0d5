#include "pets/scroll/ScrollScene.h"

#include "pets/live/PetController.h"

void ScrollScene::FocusPet(PetController* pet, std::function<void()> endAction) {
    if (pet != nullptr) pet->IsFocused = true;
    if (endAction) endAction();
}
