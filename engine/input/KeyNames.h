#pragma once
// The names of the platform's keys as the runner's `key NAME` and its window take them: the
// letters a to z, the digits 0 to 9, up, down, left, right, space, return, escape, and back (the
// Android back key, which the platform reports as Escape).

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class KeyNames {
public:
    // The key of a name (letters in either case); nothing for an unknown one.
    static std::optional<KeyCode> Find(const std::string& name);
    // Every name, in the order above.
    static std::vector<std::string> All();
    // The names as --help and refusals list them ("a-z, 0-9, up, down, ...").
    static std::string Listing();
};

}  // namespace engine
