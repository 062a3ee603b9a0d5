/*
 * Waits one frame during start-up and does nothing else.
 */
#include "content/MiniGameManager.h"

engine::Routine MiniGameManager::Initialize() {
    co_await engine::NextFrame();
}
