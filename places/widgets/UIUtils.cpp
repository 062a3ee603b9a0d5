/*
 * Stateless helpers that switch a canvas group and scale a length to the screen's density.
 */
#include "places/widgets/UIUtils.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"

void UIUtils::ToggleCanvasGrp(engine::CanvasGroup* group, bool enabled, bool alpha, bool gameObj) {
    if (group == nullptr) return;
    group->SetInteractable(enabled);
    group->SetBlocksRaycasts(enabled);
    if (alpha) group->SetAlpha(enabled ? 1.0f : 0.0f);
    if (gameObj) group->gameObject()->SetActive(enabled);
}

float UIUtils::GetDPIAdjustedValue(float value, float baseDPI) {
    if (baseDPI <= 0.0f) return value;
    float dpi = engine::Screen::Dpi();
    if (dpi < 1.0f) dpi = baseDPI;
    const float high = 4.0f * baseDPI;
    // std::clamp needs its low bound not above its high one, hence the separate case. With baseDPI
    // 100 and a dpi of 500, the dpi becomes 400 and a value of 10 becomes 40.
    dpi = high < 160.0f ? 160.0f : std::clamp(dpi, 160.0f, high);
    return dpi / baseDPI * value;
}
