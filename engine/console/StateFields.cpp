/*
 * Builds one line of key=value fields: each adder writes its key through Key, appends the value's
 * text and returns the object, so calls can be chained. NumberText and Quoted fix how numbers and
 * texts look.
 */
#include "engine/console/StateFields.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string StateFields::NumberText(double value) {
    // Spelled out here because C libraries differ in how they print these values.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", value);
    std::string text = buf;
    // A small negative such as -0.0004 rounds to "-0.000"; dropping the sign makes it read the
    // same as zero.
    if (text == "-0.000") text = "0.000";
    return text;
}

std::string StateFields::Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // A line break is written as a backslash and an n, so the text can't split the state line
        // in two.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

void StateFields::Key(const std::string& key) {
    // The blank goes before each field but the first, so the line neither starts nor ends with a
    // separator.
    if (!_text.empty()) _text += ' ';
    _text += key;
    _text += '=';
}

StateFields& StateFields::Number(const std::string& key, double value) {
    Key(key);
    _text += NumberText(value);
    return *this;
}

StateFields& StateFields::Whole(const std::string& key, long long value) {
    Key(key);
    _text += std::to_string(value);
    return *this;
}

StateFields& StateFields::Flag(const std::string& key, bool value) {
    Key(key);
    _text += value ? '1' : '0';
    return *this;
}

StateFields& StateFields::Numbers(const std::string& key, std::initializer_list<double> values) {
    Key(key);
    bool first = true;
    for (double v : values) {
        // No blank follows the comma, so the list stays one field: 1 and 2.5 give "1.000,2.500".
        if (!first) _text += ",";
        _text += NumberText(v);
        first = false;
    }
    return *this;
}

StateFields& StateFields::Word(const std::string& key, const std::string& word) {
    // An empty word also becomes a text, so it shows as a pair of quotes instead of nothing after
    // the equals sign.
    if (word.empty() || word.find_first_of(" \t\n\"\\") != std::string::npos) return Text(key, word);
    Key(key);
    _text += word;
    return *this;
}

StateFields& StateFields::Text(const std::string& key, const std::string& value) {
    Key(key);
    _text += Quoted(value);
    return *this;
}

}  // namespace engine
