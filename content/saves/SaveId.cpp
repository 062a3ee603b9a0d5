/*
 * Builds an id by hashing the name's bytes first, before the name itself is moved into place.
 */
#include "content/saves/SaveId.h"

#include <utility>

SaveId::SaveId(std::string name) : mIdHash(HashOf(name)), mIdString(std::move(name)) {}

int32_t SaveId::HashOf(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}
