/*
 * Lays out two-column help: LeftWidth picks the column, Format places each entry, and Wrap breaks
 * the help text into indented lines.
 */
#include "engine/console/HelpText.h"

#include <algorithm>
#include <sstream>

namespace engine {

size_t HelpText::LeftWidth(const std::vector<Entry>& entries) {
    size_t width = 0;
    // Longer left parts are skipped so that one of them can't push the whole help column right;
    // Format gives them their own line.
    for (const Entry& e : entries)
        if (e.left.size() <= kMaxLeft) width = std::max(width, e.left.size());
    return width;
}

std::string HelpText::Wrap(const std::string& text, size_t indent, size_t width) {
    std::istringstream in(text);
    std::string word, out, line;
    const std::string pad(indent, ' ');
    while (in >> word) {
        // With indent 4 and width 10, "ab cd" fits (4 + 2 + 1 + 2 = 9) but adding "ef" makes 12
        // and starts a new line. The empty test stops an overlong first word from producing a
        // blank line.
        if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
            out += pad + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out += pad + line + "\n";
    return out;
}

std::string HelpText::Format(const std::vector<Entry>& entries, size_t leftWidth) {
    const size_t helpColumn = kIndent + leftWidth + 2;
    std::string out;
    for (const Entry& e : entries) {
        std::string left = std::string(kIndent, ' ') + e.left;
        if (e.left.size() > leftWidth) {
            out += left + "\n" + Wrap(e.help, helpColumn, kColumns);
            continue;
        }
        std::string help = Wrap(e.help, helpColumn, kColumns);
        // The first line of the help goes beside the left part.
        left.append(helpColumn - left.size(), ' ');
        // Wrap indents its first line too; that indent is cut because `left` has already been
        // padded to the same column.
        out += help.empty() ? left + "\n" : left + help.substr(helpColumn);
    }
    return out;
}

}  // namespace engine
