/*
 * Gives the time from one of two sources, chosen by the fixed flag: the system clock, or a stored
 * UTC start plus the seconds advanced since. UtcNow makes that choice and Now builds on it, so the
 * local offset applies to both. Advance adds to the sum only while the clock is fixed, so SetStart
 * has to come first.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>

#include "engine/core/Services.h"

namespace engine {
namespace {

struct State : Service {
    bool fixed = false;
    int64_t startTicks = 0;
    // Seconds advanced since the start, summed before rounding so frame fractions are not lost.
    double advancedSeconds = 0.0;
    int offsetMinutes = 0;
};

State& S() { return Services::Get<State>(); }

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // A tick is 100 ns, so one microsecond is 10 ticks.
    return DateTime::UnixEpochTicks + since * 10;
}

// 60LL makes the product 64-bit: 960 minutes are 576,000,000,000 ticks, too many for an int.
int64_t OffsetTicks() { return S().offsetMinutes * 60LL * DateTime::TicksPerSecond; }

}  // namespace

DateTime Clock::UtcNow() {
    auto& s = S();
    if (!s.fixed) return DateTime(SystemUtcTicks(), DateTimeKind::Utc);
    return DateTime(s.startTicks, DateTimeKind::Utc).AddSeconds(s.advancedSeconds);
}

DateTime Clock::Now() { return UtcNow().AddTicks(OffsetTicks()).WithKind(DateTimeKind::Local); }

void Clock::SetStart(const DateTime& utc) {
    auto& s = S();
    // Converts with the offset in force now; an Unspecified value is taken as UTC.
    DateTime start = utc.Kind() == DateTimeKind::Local ? utc.AddTicks(-OffsetTicks()) : utc;
    s.fixed = true;
    s.startTicks = start.Ticks();
    s.advancedSeconds = 0.0;
}

void Clock::Advance(double seconds) {
    auto& s = S();
    if (!s.fixed || !std::isfinite(seconds) || seconds <= 0) return;
    s.advancedSeconds += seconds;
}

void Clock::UseSystemTime() {
    S().fixed = false;
    S().advancedSeconds = 0.0;
}

bool Clock::IsFixed() { return S().fixed; }

int Clock::LocalOffsetMinutes() { return S().offsetMinutes; }
void Clock::SetLocalOffsetMinutes(int minutes) { S().offsetMinutes = minutes; }

void Clock::Reset() { S() = State(); }

}  // namespace engine
