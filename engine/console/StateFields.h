#pragma once
// One state line's fields, in the order they are added: numbers with three decimals, whole
// numbers and flags (0 or 1) as they are, points as their numbers joined by commas, words (a
// size, "screen") bare, texts in double quotes with \" and \\ escaped.

#include <initializer_list>
#include <string>

namespace engine {

class StateFields {
public:
    StateFields& Number(const std::string& key, double value);
    StateFields& Whole(const std::string& key, long long value);
    StateFields& Numbers(const std::string& key, std::initializer_list<double> values);
    // A word holding a blank or a quote is written as a text.
    StateFields& Word(const std::string& key, const std::string& word);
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
