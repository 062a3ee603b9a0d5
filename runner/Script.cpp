#include "runner/Script.h"

#include <charconv>
#include <sstream>

namespace {

// Splits a line into words; a word in double quotes may hold blanks and \" escapes.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            std::string w;
            ++i;
            bool closed = false;
            while (i < line.size()) {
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

bool ToNumber(const std::string& w, double& out) {
    auto* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, out);
    return ec == std::errc() && p == end && !w.empty();
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    using K = ScriptCommand::Kind;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> w;
        std::vector<bool> q;
        std::string why;
        auto fail = [&](const std::string& reason) {
            error = "line " + std::to_string(number) + ": " + reason + " (" + line + ")";
            return false;
        };
        if (!Tokenize(line, w, q, why)) return fail(why);
        if (w.empty()) continue;
        ScriptCommand cmd;
        cmd.line = number;
        cmd.source = line;
        const std::string& name = w[0];
        auto numbers = [&](size_t from, size_t count) {
            if (w.size() != from + count) return false;
            for (size_t k = from; k < w.size(); ++k) {
                double v = 0;
                if (q[k] || !ToNumber(w[k], v)) return false;
                cmd.numbers.push_back(v);
            }
            return true;
        };
        auto quotedText = [&]() {
            if (w.size() < 2 || !q[1]) return false;
            cmd.text = w[1];
            return true;
        };
        if (name == "frames") {
            cmd.kind = K::Frames;
            if (!numbers(1, 1) || cmd.numbers[0] < 0) return fail("frames needs a count");
        } else if (name == "seconds") {
            cmd.kind = K::Seconds;
            if (!numbers(1, 1) || cmd.numbers[0] < 0) return fail("seconds needs a duration");
        } else if (name == "until") {
            cmd.kind = K::Until;
            if (!quotedText()) return fail("until needs a quoted text");
            if (w.size() == 3) {
                double v = 0;
                if (q[2] || !ToNumber(w[2], v) || v <= 0) return fail("until's limit must be positive seconds");
                cmd.numbers.push_back(v);
            } else if (w.size() != 2) {
                return fail("until takes a quoted text and an optional limit");
            }
        } else if (name == "expect" || name == "expect-not") {
            cmd.kind = name == "expect" ? K::Expect : K::ExpectNot;
            if (!quotedText() || w.size() != 2) return fail(name + " needs one quoted text");
        } else if (name == "press") {
            cmd.kind = K::Press;
            if (!quotedText() || w.size() != 2) return fail("press needs one quoted object name");
        } else if (name == "touch") {
            if (w.size() < 2) return fail("touch needs down, move or up");
            if (w[1] == "down") cmd.kind = K::TouchDown;
            else if (w[1] == "move") cmd.kind = K::TouchMove;
            else if (w[1] == "up") cmd.kind = K::TouchUp;
            else return fail("touch needs down, move or up");
            if (!numbers(2, 3)) return fail("touch needs FINGER X Y");
        } else if (name == "tap") {
            cmd.kind = K::Tap;
            if (!numbers(1, 2)) return fail("tap needs X Y");
        } else if (name == "drag") {
            cmd.kind = K::Drag;
            if (!numbers(1, 5) || cmd.numbers[4] < 0) return fail("drag needs X1 Y1 X2 Y2 SECONDS");
        } else if (name == "key") {
            cmd.kind = K::KeyBack;
            if (w.size() != 2 || w[1] != "back") return fail("only 'key back' is known");
        } else if (name == "ui" || name == "tree" || name == "pause" || name == "resume" || name == "quit") {
            if (w.size() != 1) return fail(name + " takes no arguments");
            cmd.kind = name == "ui" ? K::Ui : name == "tree" ? K::Tree : name == "pause" ? K::Pause
                     : name == "resume" ? K::Resume : K::Quit;
        } else {
            return fail("unknown command '" + name + "'");
        }
        out.push_back(std::move(cmd));
    }
    return true;
}
