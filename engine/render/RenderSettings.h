#pragma once
// RenderSettings: the running engine's ambient light: one flat colour, or three by the height
// of the surface's normal (sky above, equator at the horizon, ground below, blended linearly).

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class AmbientMode { Flat = 0, Trilight = 1 };

class RenderSettings {
public:
    // Default Flat.
    static AmbientMode ambientMode();
    static void SetAmbientMode(AmbientMode mode);
    // Flat: default (0.2, 0.2, 0.2).
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static Color ambientSkyColor();
    static void SetAmbientSkyColor(const Color& color);
    static Color ambientEquatorColor();
    static void SetAmbientEquatorColor(const Color& color);
    static Color ambientGroundColor();
    static void SetAmbientGroundColor(const Color& color);

    // The ambient light reaching a surface of that (unit) world normal.
    static Color AmbientFor(const Vector3& normal);
};

}  // namespace engine
