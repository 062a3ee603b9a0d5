#pragma once
// Small UI helpers.

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class UIUtils {
public:
    UIUtils() = delete;

    // The group's interactive and touch-blocking flags become `enabled`; with `alpha` its alpha
    // becomes 1 or 0; with `gameObj` its object is switched on or off. A missing group does
    // nothing.
    static void ToggleCanvasGrp(engine::CanvasGroup* group, bool enabled, bool alpha, bool gameObj);
    // `value` scaled by the screen's dots per inch over `baseDPI`: the dpi (baseDPI when the device
    // reports less than 1) is kept within 160 and 4 x baseDPI (160 when that is lower). A baseDPI
    // of 0 or less returns `value` as it is.
    static float GetDPIAdjustedValue(float value, float baseDPI);
};
