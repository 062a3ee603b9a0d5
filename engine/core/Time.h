#pragma once
// The frame clock of the running engine (zeros when none runs).
//
// Headless (the default), every frame lasts exactly 1 / Application::TargetFrameRate() seconds
// (60 when that is -1 or 0); in real-time mode it lasts the measured wall time since the previous
// frame, at most maximumDeltaTime. time() and deltaTime() are scaled by timeScale(); inside
// FixedUpdate they read fixedTime() and fixedDeltaTime(). The values of frame n are those after
// its frame time was added: in the first frame at 60 fps, frameCount() is 1 and time() 1/60.

#include <cstdint>

namespace engine {

class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Negative values are taken as 0 (logged).
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static float fixedDeltaTime();
    // Values <= 0 are refused (logged). Default 0.02.
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    // Headless: the sum of unscaled frame times; real-time mode: wall time since the engine began.
    static float realtimeSinceStartup();
    static float maximumDeltaTime();
    // True inside FixedUpdate.
    static bool inFixedTimeStep();

    // Double-precision forms used by the engine's timers.
    static double timeAsDouble();
    static double realtimeSinceStartupAsDouble();
    static double unscaledDeltaTimeAsDouble();
};

}  // namespace engine
