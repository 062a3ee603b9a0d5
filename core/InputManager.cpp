/*
 * Marks no touch as active with -1, then waits one frame.
 */
#include "core/InputManager.h"

engine::Routine InputManager::Initialize() {
    ActiveTouchId = -1;
    co_await engine::NextFrame();
}
