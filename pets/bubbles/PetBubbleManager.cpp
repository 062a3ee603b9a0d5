#include "pets/bubbles/PetBubbleManager.h"

engine::Routine PetBubbleManager::Initialize() {
    co_await engine::NextFrame();
}
