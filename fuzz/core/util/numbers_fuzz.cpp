// Number parsing of texts: Utils::StringToInt, StringToLong and StringToFloat, and the
// console's CommandArgs::ParseNumber and Int, each against a plain reading written here. Both
// accept the same texts and give the same value; a refusal logs its warning.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/Utils.h"
#include "engine/console/CommandArgs.h"
#include "engine/core/Log.h"

namespace {

// The view has no terminating NUL, so its length goes in as the precision; the printed text still
// ends early at an embedded NUL byte.
[[noreturn]] void Fail(const std::string& what, std::string_view text) {
    std::fprintf(stderr, "number \"%.*s\": %s\n", static_cast<int>(text.size()), text.data(), what.c_str());
    std::abort();
}

// A fixed set of characters compared directly, so neither the locale nor a negative char (bytes
// from 0x80 up) can change the answer.
bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view t) {
    while (!t.empty() && Space(t.front())) t.remove_prefix(1);
    while (!t.empty() && Space(t.back())) t.remove_suffix(1);
    return t;
}

// Utils reads one leading '+' before anything but a sign.
std::string_view WithoutPlus(std::string_view t) {
    // "+5" becomes "5", while "+-5", "++5" and a lone "+" keep their plus, which Whole and Decimal
    // then refuse.
    if (t.size() > 1 && t[0] == '+' && t[1] != '-' && t[1] != '+') t.remove_prefix(1);
    return t;
}

// An optional '-' and decimal digits, all of the text, within [lo, hi].
std::optional<int64_t> Whole(std::string_view t, int64_t lo, int64_t hi) {
    bool negative = !t.empty() && t[0] == '-';
    if (negative) t.remove_prefix(1);
    // Refuses both an empty text and a lone "-".
    if (t.empty()) return std::nullopt;
    // The magnitude, capped just past 2^63 once it passes any int64.
    constexpr uint64_t kCap = (uint64_t{1} << 63) + 1;
    uint64_t magnitude = 0;
    for (char c : t) {
        if (!Digit(c)) return std::nullopt;
        // The test comes before the multiplication so it cannot wrap: kCap / 10 is
        // 922337203685477580, and ten times that plus 9 is exactly kCap. Once capped, the value
        // stays capped, but the loop runs on so that a later non-digit is still refused.
        if (magnitude > kCap / 10) magnitude = kCap;
        else magnitude = std::min(kCap, magnitude * 10 + static_cast<uint64_t>(c - '0'));
    }
    if (negative) {
        // Negating lo itself would overflow for the int64 minimum. For the int32 minimum this
        // gives 2147483647 + 1 = 2147483648, the largest magnitude allowed.
        if (magnitude > static_cast<uint64_t>(-(lo + 1)) + 1) return std::nullopt;
        // Subtracting 1 before the cast and again after the negation reaches -2^63 without
        // overflow. Zero is split off because magnitude - 1 would wrap, so "-0" gives 0.
        return magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1;
    }
    if (magnitude > static_cast<uint64_t>(hi)) return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

// [-] digits [. digits] [e [+-] digits], at least one mantissa digit, all of the text; the value
// as the C library reads it, when finite and not a non-zero text read as 0 (underflow).
template <typename T>
std::optional<T> Decimal(std::string_view t) {
    std::size_t i = 0, n = t.size();
    if (i < n && t[i] == '-') ++i;
    std::size_t digits = 0;
    // Set by mantissa digits only: "0e5" is a true zero, while "1e-400" has a non-zero mantissa
    // and counts as underflow.
    bool nonZero = false;
    while (i < n && Digit(t[i])) nonZero |= t[i++] != '0', ++digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && Digit(t[i])) nonZero |= t[i++] != '0', ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (t[j] == '+' || t[j] == '-')) ++j;
        std::size_t exponent = 0;
        while (j < n && Digit(t[j])) ++j, ++exponent;
        // Without exponent digits i stays on the 'e', so "1e" and "1e+" fail the whole-text test
        // below.
        if (exponent > 0) i = j;
    }
    // Must come before the C library call, which would also take "inf", "nan", hexadecimal or a
    // valid start of a longer text.
    if (i != n) return std::nullopt;
    const std::string copy(t);
    // A float is read by strtof directly, since going through double could round twice and differ
    // in the last bit.
    const T value = std::is_same_v<T, float> ? static_cast<T>(std::strtof(copy.c_str(), nullptr))
                                             : static_cast<T>(std::strtod(copy.c_str(), nullptr));
    if (!std::isfinite(value) || (value == 0 && nonZero)) return std::nullopt;
    return value;
}

// Compares representations, so -0.0 and 0.0 differ, which == would miss.
template <typename T>
bool SameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckInt(std::string_view text) {
    constexpr int32_t kDefault = 12345;
    std::optional<int64_t> expected;
    // Only a truly empty text gives the default silently; one of spaces alone trims to nothing, is
    // refused by Whole and must warn.
    if (text.empty()) expected = kDefault;
    else expected = Whole(WithoutPlus(Trimmed(text)), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    engine::LogCapture log;
    const int32_t got = Utils::StringToInt(text, kDefault);
    const bool warned = log.Contains("This is not a valid number");
    // The warning is checked too, because the text "12345" gives the same number as a refusal.
    if (expected ? (got != *expected || warned) : (got != kDefault || !warned))
        Fail("StringToInt gives " + std::to_string(got) + (warned ? " with" : " without") + " a warning", text);
}

void CheckLong(std::string_view text) {
    std::optional<int64_t> expected;
    if (text.empty() || text == "0") expected = 0;
    else expected = Whole(WithoutPlus(Trimmed(text)), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    engine::LogCapture log;
    const int64_t got = Utils::StringToLong(text);
    const bool warned = log.Contains("This is not a valid Long: ");
    if (expected ? (got != *expected || warned) : (got != 0 || !warned))
        Fail("StringToLong gives " + std::to_string(got) + (warned ? " with" : " without") + " a warning", text);
}

void CheckFloat(std::string_view text) {
    // Unlike the two integer checks there is no exception for empty text: it must give 0 with a
    // warning.
    const std::optional<float> expected = Decimal<float>(WithoutPlus(Trimmed(text)));
    engine::LogCapture log;
    const float got = Utils::StringToFloat(text);
    const bool warned = log.Contains("This is not a valid Float: ");
    if (expected ? (!SameBits(got, *expected) || warned) : (got != 0.0f || !warned))
        Fail("StringToFloat gives " + std::to_string(got) + (warned ? " with" : " without") + " a warning", text);
}

void CheckConsole(std::string_view text) {
    const std::string word(text);
    double number = 0;
    const bool read = engine::CommandArgs::ParseNumber(word, number);
    // The console text is neither trimmed nor stripped of a plus, so " 5" and "+5" must be refused
    // here though the Utils functions take them.
    const std::optional<double> expected = Decimal<double>(text);
    if (read != expected.has_value() || (read && !SameBits(number, *expected)))
        Fail(read ? "ParseNumber reads " + std::to_string(number) : "ParseNumber refuses", text);
    long long whole = 0;
    const engine::CommandArgs args({word}, {false});
    const bool readWhole = args.Int(0, whole);
    const std::optional<int64_t> expectedWhole =
        Whole(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (readWhole != expectedWhole.has_value() || (readWhole && whole != *expectedWhole))
        Fail(readWhole ? "Int reads " + std::to_string(whole) : "Int refuses", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckInt(text);
    CheckLong(text);
    CheckFloat(text);
    CheckConsole(text);
    return 0;
}
