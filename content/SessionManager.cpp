/*
 * Waits one frame at start-up and does nothing else.
 */
#include "content/SessionManager.h"

engine::Routine SessionManager::Initialize() {
    co_await engine::NextFrame();
}
