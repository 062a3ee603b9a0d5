#include "core/motion/SelfDestroyingFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SelfDestroyingFX::Start() { _startTime = engine::Time::time(); }

void SelfDestroyingFX::Update() {
    if (DestroyAfterDuration && engine::Time::time() > _startTime + Life) Remove();
}

void SelfDestroyingFX::Remove() { engine::Object::Destroy(gameObject()); }
