/*
 * Answers clock queries from the TimeState of the current EngineState and lets callers change the
 * scale and the fixed step. Each getter looks the state up afresh and falls back to a constant
 * idle state when no engine is current, while the setters then do nothing.
 */
#include "engine/core/Time.h"

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
const TimeState kIdle;
const TimeState& T() {
    EngineState* s = EngineState::Current();
    return s ? s->time : kIdle;
}
}  // namespace

double Time::timeAsDouble() {
    const TimeState& t = T();
    // The double is chosen here and narrowed only in time(), so timers using this form keep full
    // precision.
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::time() { return static_cast<float>(timeAsDouble()); }
float Time::deltaTime() {
    const TimeState& t = T();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
double Time::unscaledDeltaTimeAsDouble() { return T().unscaledDeltaTime; }
float Time::timeScale() { return static_cast<float>(T().timeScale); }

void Time::SetTimeScale(float scale) {
    EngineState* s = EngineState::Current();
    if (!s) return;
    // Negated so that NaN, which fails every comparison, is also replaced by 0.
    if (!(scale >= 0.0f)) {
        Log::Warning("[Time] timeScale must not be negative; set to 0.");
        scale = 0.0f;
    }
    s->time.timeScale = scale;
}

int64_t Time::frameCount() { return T().frameCount; }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }

void Time::SetFixedDeltaTime(float seconds) {
    EngineState* s = EngineState::Current();
    if (!s) return;
    // NaN is refused here too, and the previous step stays in force.
    if (!(seconds > 0.0f)) {
        Log::Error("[Time] fixedDeltaTime must be above 0.");
        return;
    }
    s->time.fixedDeltaTime = seconds;
}

float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
double Time::realtimeSinceStartupAsDouble() {
    const TimeState& t = T();
    // Reads the clock at the call, so two calls within one frame can differ.
    if (t.timing == FrameTiming::Realtime)
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t.start).count();
    return t.realtime;
}
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

}  // namespace engine
