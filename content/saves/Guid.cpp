/*
 * Builds random version 4 ids from two 64-bit words and checks whether a text has that shape.
 */
#include "content/saves/Guid.h"

#include <cctype>
#include <cstdint>

#include "engine/platform/Random.h"

namespace {

// From the engine's id stream: ids follow from the run's seed and never shift the game's
// random sequence.
uint64_t NextWord() {
    // Two draws make one word, the first in the upper half; separate statements fix their order,
    // so the same seed gives the same id.
    engine::RandomStream& ids = engine::Random::Ids();
    const uint64_t high = ids.NextUInt();
    return high << 32 | ids.NextUInt();
}

}  // namespace

std::string Guid::NewGuid() {
    uint64_t high = NextWord();
    uint64_t low = NextWord();
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // variant 1
    static const char* digits = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        uint64_t word = i < 16 ? high : low;
        // The highest four bits come first: digit 0 shifts by 60 and digit 15 by 0, then digit 16
        // starts again at 60 in the low word.
        int shift = 60 - 4 * (i % 16);
        text += digits[(word >> shift) & 0xF];
    }
    return text;
}

bool Guid::IsGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Positions here count the hyphens already passed, hence 13 where NewGuid has digit 12.
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}
