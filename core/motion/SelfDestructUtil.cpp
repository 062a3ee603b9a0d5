#include "core/motion/SelfDestructUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SelfDestructUtil::Start() { _timer = 0.0f; }

void SelfDestructUtil::OnEnable() { _timer = 0.0f; }

void SelfDestructUtil::Update() {
    if (!gameObject()->activeSelf()) return;
    _timer += engine::Time::unscaledDeltaTime();
    if (_timer >= Durration) SelfDestruct();
}

void SelfDestructUtil::SelfDestruct() { engine::Object::Destroy(gameObject()); }
