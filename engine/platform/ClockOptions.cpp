// The clock's runner option: the local offset from UTC.

#include <charconv>
#include <string>

#include "engine/console/OptionTable.h"
#include "engine/platform/Clock.h"

namespace {

// Whole minutes within the offsets in use around the world (UTC-12:00 to UTC+14:00), with a
// little room.
constexpr int kMaxOffsetMinutes = 16 * 60;

bool ParseOffset(const std::string& text, int& minutes) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, minutes);
    return ec == std::errc() && ptr == end && begin != end && minutes >= -kMaxOffsetMinutes &&
           minutes <= kMaxOffsetMinutes;
}

const bool kUtcOffset = engine::OptionTable::Add({
    "--utc-offset", "MINUTES", "local time minus UTC in minutes, e.g. -300 or 60 (default 0)",
    [](const std::string& value) {
        int minutes = 0;
        return ParseOffset(value, minutes) ? std::string() : "needs whole minutes from -960 to 960, not '" + value + "'";
    },
    [](const std::string& value) {
        int minutes = 0;
        ParseOffset(value, minutes);
        engine::Clock::SetLocalOffsetMinutes(minutes);
        return std::string();
    },
    false, engine::HelpGroup::Devices});

}  // namespace
