#pragma once
// The runner's script language: one command a line, '#' comments.

#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind {
        Frames, Seconds, Until, Expect, ExpectNot, TouchDown, TouchMove, TouchUp, Tap, Drag, KeyBack,
        Press, Ui, Tree, Pause, Resume, Quit
    };
    Kind kind = Kind::Frames;
    int line = 0;          // 1-based line number in the script
    std::string source;    // the line as written
    std::string text;      // quoted argument of until / expect / expect-not / press
    std::vector<double> numbers;
};

// Parses a whole script. False with "line N: reason" on the first bad line.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
