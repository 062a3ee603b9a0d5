#pragma once
// Globally unique ids in their usual text form: 36 characters, lower-case hexadecimal digits
// in groups of 8-4-4-4-12 joined by hyphens (a random, version 4 id). New ids come from the
// engine's seeded id stream (engine::Random::Ids()), so a run's ids follow from its seed.

#include <string>
#include <string_view>

class Guid {
public:
    Guid() = delete;

    static std::string NewGuid();
    // True for exactly that form (upper-case digits accepted).
    static bool IsGuid(std::string_view text);
};
