#pragma once
// The date and time the app sees. By default it reads the system clock; SetStart fixes a start
// time (the runner's --now, tests), after which the clock moves only by Advance, which the frame
// loop calls every frame with the frame's unscaled duration. Local time is UTC plus an offset.

#include "engine/platform/DateTime.h"

namespace engine {

class Clock {
public:
    static DateTime UtcNow();  // kind Utc
    static DateTime Now();     // kind Local: UtcNow plus the local offset

    // Fixes the current UTC time (a Local value is converted with the offset first).
    static void SetStart(const DateTime& utc);
    // Moves a fixed clock on by `seconds` (negative and non-finite values are ignored); no
    // effect while the system time is used.
    static void Advance(double seconds);
    // Back to the system clock (the default).
    static void UseSystemTime();
    static bool IsFixed();

    // Local time minus UTC, in minutes. Default 0.
    static int LocalOffsetMinutes();
    static void SetLocalOffsetMinutes(int minutes);

    // System time, offset 0.
    static void Reset();
};

}  // namespace engine
