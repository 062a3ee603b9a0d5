/*
 * Compares and prints a state report; each method checks valid() first, so a report without a name
 * matches nothing.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include <cstdio>

#include "engine/animation/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& text) const {
    if (!valid()) return false;
    const int hash = Animator::StringToHash(text);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const { return valid() && Animator::StringToHash(tag) == tagHash; }

std::string AnimatorStateInfo::ToString() const {
    if (!valid()) return "(no state)";
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, " (fullPathHash %d, normalizedTime %.2f, length %.2f, speed %.2f, tagHash %d)",
                  fullPathHash, normalizedTime, length, speed * speedMultiplier, tagHash);
    return name + buffer;
}

}  // namespace engine
