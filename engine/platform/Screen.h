#pragma once
// The device screen: size in pixels, density, safe area and orientation. Headless these are plain
// settings; the runner sets the size from --screen at start. Positions are pixels with the origin
// at the bottom left. The settings belong to the running engine (engine::Services).

#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

namespace detail {
// Process-wide and only compared: a new engine's screen counts as a change too.
inline uint64_t g_screenChangeStamp = 0;
}  // namespace detail

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3,
                               LandscapeRight = 4, AutoRotation = 5 };

class Screen {
public:
    static int Width();   // default 2048
    static int Height();  // default 1536
    // Both must be above 0 (otherwise a warning and no change). The orientation follows the
    // shape (Portrait when taller than wide, else LandscapeLeft), and so does the safe area while
    // none has been set.
    static void SetResolution(int width, int height);

    static float Dpi();  // default 264; 0 means unknown
    static void SetDpi(float dpi);

    // The part of the screen not covered by notches or rounded corners; the whole screen unless
    // set.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    // Changes whenever a setting changes (or a new engine's screen is made); caches compare it.
    static uint64_t ChangeStamp() { return detail::g_screenChangeStamp; }

    static void Reset();
};

}  // namespace engine
