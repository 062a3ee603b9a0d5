#pragma once
// Lays out --help's lists: "  LEFT  help" lines within 100 columns, the help texts aligned in
// one column and wrapped under it; a left part too long for its column stands on its own line.

#include <string>
#include <vector>

namespace engine {

class HelpText {
public:
    static constexpr size_t kColumns = 100;
    static constexpr size_t kIndent = 2;
    static constexpr size_t kMaxLeft = 26;

    struct Entry {
        std::string left;  // "--data DIR", "tap X Y"
        std::string help;
    };

    // The width of the left column for these entries (the widest that fits kMaxLeft).
    static size_t LeftWidth(const std::vector<Entry>& entries);
    static std::string Format(const std::vector<Entry>& entries, size_t leftWidth);
    // Words of `text` wrapped into lines of at most `width` columns, each after `indent` blanks.
    static std::string Wrap(const std::string& text, size_t indent, size_t width);
};

}  // namespace engine
