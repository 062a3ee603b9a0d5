#pragma once
// The parameters of an analytics event: named values of any type, kept in the order their
// names were first set. Text given as a C string or a string view is kept as std::string; a
// null C string is kept as an empty value.
//
//     AnalyticsParameters params{{AnalyticsStrings::ACTIVITY_NAME, "Wash"},
//                                {AnalyticsStrings::POINTS_AWARDED, 10}};

#include <any>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, std::any>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);

    // A new name goes last; a name already set gets the new value in its place.
    void Set(const std::string& name, std::any value);
    void Set(const std::string& name, const char* value) {
        Set(name, value != nullptr ? std::any(std::string(value)) : std::any());
    }

    // The value under the name, or null.
    const std::any* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    // The value's type as the analytics log lines name it: "String", "Int16", "Int32",
    // "Int64", "Boolean", "Single", "Double", "Null" for an empty value, otherwise the C++ name.
    static std::string TypeName(const std::any& value);

private:
    static std::any Normalize(std::any value);

    std::vector<Entry> _entries;
};
