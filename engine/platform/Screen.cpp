/*
 * Keeps the screen settings in one service of the running engine and moves a process-wide stamp
 * with each accepted change. Getters read the service directly, so a cache built from them must
 * compare the stamp to learn that its values are old.
 */
#include "engine/platform/Screen.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

struct State : Service {
    State() { ++detail::g_screenChangeStamp; }
    int width = 2048;
    int height = 1536;
    float dpi = 264.0f;
    std::optional<Rect> safeArea;  // empty: the whole screen
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

State& S() { return Services::Get<State>(); }

}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("[Screen] Invalid resolution " + std::to_string(width) + "x" + std::to_string(height) +
                     "; keeping " + std::to_string(S().width) + "x" + std::to_string(S().height) + ".");
        return;
    }
    auto& s = S();
    ++detail::g_screenChangeStamp;
    s.width = width;
    s.height = height;
    // Replaces an orientation set earlier; a square such as 1000x1000 counts as landscape.
    s.orientation = height > width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

float Screen::Dpi() { return S().dpi; }
void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
    ++detail::g_screenChangeStamp;
}

Rect Screen::SafeArea() {
    auto& s = S();
    // Worked out at each call while unset, so a new resolution needs no update here.
    if (s.safeArea) return *s.safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
    ++detail::g_screenChangeStamp;
}

ScreenOrientation Screen::Orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) {
    S().orientation = orientation;
    ++detail::g_screenChangeStamp;
}

void Screen::Reset() {
    // The temporary State moves the stamp in its constructor too, so a reset adds at least 2; test
    // the stamp only for inequality.
    S() = State();
    ++detail::g_screenChangeStamp;
}

}  // namespace engine
