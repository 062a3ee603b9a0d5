/*
 * Cuts a console line into words and reads single words as numbers. Tokenize fills two parallel
 * lists, the words and whether each was quoted, in the form the constructor takes. The indexed
 * number readers return false for a quoted word or an index past the end, so optional arguments
 * need no size check first.
 */
#include "engine/console/CommandArgs.h"

#include <charconv>
#include <cmath>

namespace engine {

CommandArgs::CommandArgs(std::vector<std::string> words, std::vector<bool> quoted)
    : _words(std::move(words)), _quoted(std::move(quoted)) {
    // Makes the lists equally long; words without a flag count as unquoted.
    _quoted.resize(_words.size(), false);
}

bool CommandArgs::ParseNumber(const std::string& w, double& out) {
    if (w.empty()) return false;
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, out);
    // The whole word must be used up, so "5x" fails, and from_chars also reads "inf" and "nan",
    // which isfinite refuses. `out` may have been written even when this is false.
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool CommandArgs::IsNumber(size_t i) const {
    double v = 0;
    return Number(i, v);
}

bool CommandArgs::Number(size_t i, double& out) const {
    return i < _words.size() && !quoted(i) && ParseNumber(_words[i], out);
}

double CommandArgs::NumberOr(size_t i, double fallback) const {
    double v = 0;
    return Number(i, v) ? v : fallback;
}

bool CommandArgs::Int(size_t i, long long& out) const {
    if (i >= _words.size() || quoted(i) || _words[i].empty()) return false;
    const std::string& w = _words[i];
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, out);
    // "5.0" stops at the point and a value too large for long long reports an error; both give
    // false.
    return ec == std::errc() && p == end;
}

bool CommandArgs::Tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted,
                           std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Seen only where a word would start: a#b stays one word.
        if (c == '#') break;
        if (c == '"') {
            std::string w;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash keeps the next character as it is, so \" does not close the word and
                // \n gives a plain n.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    w += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                w += line[i++];
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
            words.push_back(w);
            quoted.push_back(true);
            continue;
        }
        std::string w;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        words.push_back(w);
        quoted.push_back(false);
    }
    return true;
}

}  // namespace engine
