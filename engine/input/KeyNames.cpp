/*
 * Translates key names to KeyCode values and lists the names. Letters and digits are computed from
 * their character, the rest come from one table that Find, All and Listing share, so a new row
 * shows up in all three.
 */
#include "engine/input/KeyNames.h"

namespace engine {
namespace {

struct Named {
    const char* name;
    KeyCode key;
};

constexpr Named kOthers[] = {
    {"up", KeyCode::UpArrow},     {"down", KeyCode::DownArrow}, {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow}, {"space", KeyCode::Space},  {"return", KeyCode::Return},
    {"escape", KeyCode::Escape},  {"back", KeyCode::Escape},
};

}  // namespace

std::optional<KeyCode> KeyNames::Find(const std::string& name) {
    if (name.size() == 1) {
        const char c = name[0];
        // Needs A to Z to stay consecutive in KeyCode: 'c' gives A + 2, which is C. The digits
        // need the same of Alpha0 to Alpha9.
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    // These names match in lower case only; "Up" finds nothing.
    for (const Named& n : kOthers)
        if (name == n.name) return n.key;
    return std::nullopt;
}

std::vector<std::string> KeyNames::All() {
    std::vector<std::string> out;
    for (char c = 'a'; c <= 'z'; ++c) out.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) out.emplace_back(1, c);
    for (const Named& n : kOthers) out.emplace_back(n.name);
    return out;
}

std::string KeyNames::Listing() {
    std::string out = "a-z, 0-9";
    for (const Named& n : kOthers) out += std::string(", ") + n.name;
    return out;
}

}  // namespace engine
