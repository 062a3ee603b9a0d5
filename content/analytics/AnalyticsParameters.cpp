/*
 * Keeps event parameters as a small ordered list and makes sure that text in it is owned. Both the
 * constructor and Set pass values through Normalize, so code reading the list meets text as
 * std::string only. Lookups compare names one by one, which preserves the order of first setting
 * without a separate index.
 */
#include "content/analytics/AnalyticsParameters.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Goes through Set, so a repeated name keeps its first place with its last value: A=1, B=2, A=3
// becomes A=3, B=2.
AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

// A string literal put into std::any is held as a bare const char*. Copying it into a std::string
// here means the stored value no longer depends on the caller's buffer.
std::any AnalyticsParameters::Normalize(std::any value) {
    if (value.type() == typeid(const char*)) {
        const char* text = std::any_cast<const char*>(value);
        return text != nullptr ? std::any(std::string(text)) : std::any();
    }
    // std::any matches types exactly, so a char* is not found by the const char* test above.
    if (value.type() == typeid(char*)) {
        const char* text = std::any_cast<char*>(value);
        return text != nullptr ? std::any(std::string(text)) : std::any();
    }
    if (value.type() == typeid(std::string_view)) return std::string(std::any_cast<std::string_view>(value));
    return value;
}

void AnalyticsParameters::Set(const std::string& name, std::any value) {
    value = Normalize(std::move(value));
    for (Entry& entry : _entries) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(name, std::move(value));
}

// A name stored with an empty value still gives a non-null pointer; null means only that the name
// is absent. The pointer refers into the vector, so a later Set that adds a name can invalidate
// it.
const std::any* AnalyticsParameters::Find(const std::string& name) const {
    for (const Entry& entry : _entries)
        if (entry.first == name) return &entry.second;
    return nullptr;
}

std::string AnalyticsParameters::TypeName(const std::any& value) {
    if (!value.has_value()) return "Null";
    const std::type_info& type = value.type();
    if (type == typeid(std::string)) return "String";
    if (type == typeid(int16_t)) return "Int16";
    if (type == typeid(int32_t)) return "Int32";
    if (type == typeid(long) || type == typeid(long long)) return "Int64";
    if (type == typeid(bool)) return "Boolean";
    if (type == typeid(float)) return "Single";
    if (type == typeid(double)) return "Double";
    int status = 0;
    // The demangler allocates its result with malloc, so the text is copied into name before being
    // freed. On failure the raw type name is used, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    std::free(demangled);
    return name;
}
