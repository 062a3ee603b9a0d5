/*
 * Initialize does no set-up; it waits one frame and finishes.
 */
#include "pets/PetBubbleManager.h"

engine::Routine PetBubbleManager::Initialize() {
    co_await engine::NextFrame();
}
