// Colour hex texts ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", the '#' optional): the parser
// against a plain reading written here. Both accept the same texts and give the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace {

// Reads each input twice, through Reference and through engine::Color::TryParseHex, and ends in
// Fail at the first difference; the abort there is what makes the fuzzer record the input.
// Acceptance is compared first, then the four bytes through Color32, then the text that ToHexRGBA
// prints.
struct Bytes {
    uint8_t v[4];
};

std::optional<Bytes> Reference(std::string_view text) {
    if (!text.empty() && text[0] == '#') text = text.substr(1);
    const std::string digits = "0123456789abcdef";
    // Eight slots are enough because the length check runs before the loop writes.
    int values[8];
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        const std::size_t at = digits.find(c);
        if (at == std::string::npos || c == '\0') return std::nullopt;
        values[i] = static_cast<int>(at);
    }
    // Alpha starts at 255, so texts of three or six digits, which fill only three parts, come out
    // opaque.
    Bytes out{{0, 0, 0, 255}};
    const bool pairs = text.size() >= 6;
    const std::size_t parts = pairs ? text.size() / 2 : text.size();
    // Times 17 doubles a digit: "a" gives 10 * 17 = 170, the same as "aa", 10 * 16 + 10.
    for (std::size_t i = 0; i < parts; ++i)
        out.v[i] = static_cast<uint8_t>(pairs ? values[2 * i] * 16 + values[2 * i + 1] : values[i] * 17);
    return out;
}

[[noreturn]] void Fail(const std::string& what, std::string_view text) {
    // The view has no terminating null, so its length is passed along.
    std::fprintf(stderr, "colour hex \"%.*s\": %s\n", static_cast<int>(text.size()), text.data(), what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Color color(0.25f, 0.5f, 0.75f, 1.0f);
    const bool parsed = engine::Color::TryParseHex(text, color);
    const std::optional<Bytes> expected = Reference(text);
    if (parsed != expected.has_value()) Fail(parsed ? "accepted, the reference refuses" : "refused, the reference accepts", text);
    if (!parsed) return 0;
    const engine::Color32 bytes(color);
    const uint8_t got[4] = {bytes.r, bytes.g, bytes.b, bytes.a};
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", expected->v[0], expected->v[1], expected->v[2], expected->v[3]);
    for (int i = 0; i < 4; ++i)
        if (got[i] != expected->v[i]) Fail(std::string("gives other bytes than ") + hex, text);
    // The printed form must be eight upper-case digits without '#', whatever form was read.
    if (color.ToHexRGBA() != hex) Fail("prints as " + color.ToHexRGBA() + ", not " + hex, text);
    return 0;
}
