#pragma once
// One state line's fields, in the order they are added: numbers with three decimals, whole
// numbers and flags (0 or 1) as they are, texts in double quotes with \" and \\ escaped.

#include <string>

namespace engine {

class StateFields {
public:
    StateFields& Number(const std::string& key, double value);
    StateFields& Whole(const std::string& key, long long value);
    StateFields& Flag(const std::string& key, bool value);
    StateFields& Text(const std::string& key, const std::string& value);

    // "key=value key=value".
    const std::string& str() const { return _text; }

    // The forms of the values.
    static std::string NumberText(double value);
    static std::string Quoted(const std::string& text);

private:
    void Key(const std::string& key);
    std::string _text;
};

}  // namespace engine
