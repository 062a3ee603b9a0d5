#pragma once
// The words of one console command line after the command's name. A word written in double
// quotes may hold blanks and \" escapes; quoted() tells the two apart, so `press "5"` names an
// object while `frames 5` counts.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class CommandArgs {
public:
    CommandArgs() = default;
    CommandArgs(std::vector<std::string> words, std::vector<bool> quoted);

    size_t size() const { return _words.size(); }
    bool empty() const { return _words.empty(); }
    const std::string& operator[](size_t i) const { return _words[i]; }
    bool quoted(size_t i) const { return i < _quoted.size() && _quoted[i]; }

    // An unquoted word that is wholly a number.
    bool IsNumber(size_t i) const;
    bool Number(size_t i, double& out) const;
    double NumberOr(size_t i, double fallback) const;
    // An unquoted word that is wholly a whole number.
    bool Int(size_t i, long long& out) const;

    // Splits a line into words ('#' outside quotes starts a comment). False with a reason.
    static bool Tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted,
                         std::string& error);
    // Invariant-culture number reading of a whole word.
    static bool ParseNumber(const std::string& word, double& out);

private:
    std::vector<std::string> _words;
    std::vector<bool> _quoted;
};

}  // namespace engine
