/*
 * Reads a length of time from text in one left-to-right pass. A shared position moves through the
 * number reader, and the character after the first number decides whether that number was days or
 * hours. The parts are range-checked before they are joined into ticks, and any misfit gives no
 * value.
 */
#include "engine/platform/TimeSpan.h"

#include <cctype>
#include <limits>

namespace engine {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// One to `maxDigits` digits at `pos`; false when there is none or too many.
bool Number(std::string_view text, size_t& pos, int maxDigits, int64_t& out) {
    size_t start = pos;
    out = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        // Refuses a digit too many before reading it, which also keeps the sum far from overflow:
        // callers ask for at most 8.
        if (static_cast<int>(pos - start) == maxDigits) return false;
        out = out * 10 + (text[pos++] - '0');
    }
    return pos > start;
}

}  // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;

    // The largest day count whose span still fits in 64-bit ticks.
    constexpr int64_t kMaxDays = std::numeric_limits<int64_t>::max() / TicksPerDay - 1;
    int64_t first = 0;
    if (!Number(text, pos, 8, first)) return std::nullopt;
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (pos == text.size()) {
        days = first;
    } else {
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!Number(text, pos, 2, hours)) return std::nullopt;
        } else {
            if (first > 99) return std::nullopt;
            hours = first;
        }
        if (pos >= text.size() || text[pos] != ':') return std::nullopt;
        ++pos;
        if (!Number(text, pos, 2, minutes)) return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!Number(text, pos, 2, seconds)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                int digits = 0;
                // Each digit is worth a tenth of the one before: ".5" adds 5 x 1,000,000 =
                // 5,000,000 ticks, and a seventh digit counts single ticks.
                int64_t scale = TicksPerSecond;
                while (pos < text.size() && IsDigit(text[pos])) {
                    if (++digits > 7) return std::nullopt;
                    scale /= 10;
                    fraction += (text[pos++] - '0') * scale;
                }
                if (digits == 0) return std::nullopt;
            }
        }
        if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    // Eight digits can write 99,999,999 days, more than 64-bit ticks hold; the limit leaves a
    // whole day's room for the time part.
    if (days > kMaxDays) return std::nullopt;
    // "2.04:05:06.5" gives 1,728,000,000,000 for the days, 147,060,000,000 for 14,706 seconds and
    // 5,000,000 for the fraction: 1,875,065,000,000 ticks.
    int64_t ticks = days * TicksPerDay + ((hours * 60 + minutes) * 60 + seconds) * TicksPerSecond + fraction;
    return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace engine
