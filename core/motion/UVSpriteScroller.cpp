#include "core/motion/UVSpriteScroller.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace {

float WrapOffset(float v) {
    while (v > 1.0f) v -= 1.0f;
    while (v < -1.0f) v += 1.0f;
    return v;
}

}  // namespace

void UVSpriteScroller::Start() {
    mRenderer = GetComponent<engine::SpriteRenderer>();
    if (!mRenderer) return;
    if (auto shared = mRenderer->sharedMaterial()) shared->SetMainTextureOffset(engine::Vector2(mUVal, mVVal));
}

void UVSpriteScroller::Update() {
    const float dt = engine::Time::deltaTime();
    mUVal = WrapOffset(mUVal + dt * UScrollSpeed);
    mVVal = WrapOffset(mVVal + dt * VScrollSpeed);
    engine::SpriteRenderer* renderer = mRenderer.Get();
    if (!renderer) return;
    if (auto own = renderer->material()) own->SetMainTextureOffset(engine::Vector2(mUVal, mVVal));
}
