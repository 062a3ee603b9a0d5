#include "core/motion/UVScroller.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace {

float WrapOffset(float v) {
    if (!std::isfinite(v)) return 0.0f;
    return std::fmod(v, 1.0f);
}

}  // namespace

void UVScroller::Start() {
    mRenderer = GetComponent<engine::Renderer>();
    if (!mRenderer) return;
    if (auto shared = mRenderer->sharedMaterial()) shared->SetMainTextureOffset(engine::Vector2(mUVal, mVVal));
}

void UVScroller::Update() {
    const float dt = engine::Time::deltaTime();
    mUVal = WrapOffset(mUVal + dt * UScrollSpeed);
    mVVal = WrapOffset(mVVal + dt * VScrollSpeed);
    engine::Renderer* renderer = mRenderer.Get();
    if (!renderer) return;
    if (auto own = renderer->material()) own->SetMainTextureOffset(engine::Vector2(mUVal, mVVal));
}
