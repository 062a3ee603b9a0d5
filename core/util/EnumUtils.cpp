/*
 * Holds the parts of the enumeration helpers that need no template: the name registry, text
 * comparison and number parsing. RegisterNames fills the registry and GetEnumStringValues reads
 * it.
 */
#include "core/util/EnumUtils.h"

#include <charconv>
#include <map>
#include <stdexcept>

namespace {

// A function-local static is built on first use, so registrations made during static
// initialisation find it ready in whatever order they run.
std::map<std::string, std::vector<std::string>, std::less<>>& Registry() {
    static std::map<std::string, std::vector<std::string>, std::less<>> registry;
    return registry;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::vector<std::string> EnumUtils::GetEnumStringValues(std::string_view typeName) {
    const auto& registry = Registry();
    if (auto it = registry.find(typeName); it != registry.end()) return it->second;
    // Compares last parts in name order, so of two types sharing one, the alphabetically first
    // wins. "Shop::State" has its colons at 4, and the text from 6 is "State".
    for (const auto& [name, names] : registry) {
        const size_t colon = name.rfind("::");
        if (colon != std::string::npos && std::string_view(name).substr(colon + 2) == typeName) return names;
    }
    return {};
}

bool EnumUtils::RegisterNames(std::string_view typeName, std::vector<std::string> names) {
    Registry()[std::string(typeName)] = std::move(names);
    return true;
}

bool EnumUtils::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string_view EnumUtils::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool EnumUtils::ParseInteger(std::string_view text, int64_t& out) {
    // from_chars accepts no leading plus, so it is removed; "+-5" keeps it and fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Requiring the end rejects trailing text such as "12x".
    return ec == std::errc() && ptr == end;
}

void EnumUtils::ThrowParseError(std::string_view typeName, std::string_view text) {
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found in " +
                                std::string(typeName) + ".");
}
