#pragma once
// Scrolls the texture of its renderer: the main texture offset of the renderer's own material
// grows by the scroll speeds (texture widths per second) and is kept within -1..1 by whole steps.
// The speeds may be changed at any time; the offset carries on from where it is.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class UVScroller : public engine::Component {
public:
    // Scene data.
    float UScrollSpeed = 0.0f;
    float VScrollSpeed = 0.0f;

    float U() const { return mUVal; }
    float V() const { return mVVal; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> mRenderer;
    float mUVal = 0.0f;
    float mVVal = 0.0f;
};
