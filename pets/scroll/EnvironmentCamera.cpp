/*
 * Sets the camera's field of view once from the screen's aspect; with TabletFOV 60 and
 * WideScreenFOV 40, an aspect of 1.745 lies halfway and gives 50.
 */
#include "pets/scroll/EnvironmentCamera.h"

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

float EnvironmentCamera::FieldOfViewFor(float tabletFov, float wideFov, float aspect) {
    return engine::Mathf::Lerp(tabletFov, wideFov, engine::Mathf::InverseLerp(TabletAspect, WideAspect, aspect));
}

void EnvironmentCamera::Start() {
    auto* camera = GetComponent<engine::Camera>();
    // The height check also guards the division below.
    if (camera == nullptr || engine::Screen::Height() <= 0) return;
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    camera->SetFieldOfView(FieldOfViewFor(TabletFOV, WideScreenFOV, aspect));
}
