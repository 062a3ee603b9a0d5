#include "content/audio/SoundManager.h"

engine::Routine SoundManager::Initialize() {
    co_await engine::NextFrame();
}
