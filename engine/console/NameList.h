#pragma once
// Lists of valid names for the messages that refuse an unknown one: the names joined for
// reading, and the nearest one to a misspelt word.

#include <string>
#include <vector>

namespace engine {

class NameList {
public:
    // "a, b, c" ("none" for no names).
    static std::string Join(const std::vector<std::string>& names);
    // The name closest to `word` by edits (letters added, removed, changed or swapped), when it
    // is within a third of the word's length; "" otherwise.
    static std::string Nearest(const std::string& word, const std::vector<std::string>& names);
    // The edits between two words.
    static size_t Distance(const std::string& a, const std::string& b);
};

}  // namespace engine
