/*
 * Keeps the registered commands in one map sorted by name and finds the one that serves a line.
 * Add fills the map; Match looks names up through Find and turns to SubWords, Names and NameList
 * only to explain a failure. The pointers handed out lead to the stored commands and stay valid,
 * since nothing here removes or replaces an entry.
 */
#include "engine/console/CommandTable.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/console/NameList.h"

namespace engine {
namespace {

// Being a static inside a function, the map is built at the first call, so source files can
// register in any order before main(). It is never deleted, so it also outlives the static
// destructors.
std::map<std::string, std::unique_ptr<Command>>& Table() {
    static auto* table = new std::map<std::string, std::unique_ptr<Command>>();
    return *table;
}

}  // namespace

bool CommandTable::Add(Command command) {
    // One blank is allowed, with a word on both sides: "camera open" passes, while " open",
    // "camera " and "a b c" are refused.
    const size_t blank = command.name.find(' ');
    const bool badWords = blank != std::string::npos &&
                          (blank == 0 || blank + 1 >= command.name.size() || command.name.find(' ', blank + 1) != std::string::npos);
    if (command.name.empty() || !command.run || badWords) {
        std::fprintf(stderr, "console: a command without a name or handler was refused\n");
        return false;
    }
    auto& table = Table();
    if (table.count(command.name)) {
        std::fprintf(stderr, "console: the command '%s' is registered twice\n", command.name.c_str());
        return false;
    }
    // The key is copied first, because the command's own name has been moved from by the time the
    // map builds its entry.
    std::string name = command.name;
    table.emplace(name, std::make_unique<Command>(std::move(command)));
    return true;
}

const Command* CommandTable::Find(const std::string& name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.get();
}

const Command* CommandTable::Match(const std::vector<std::string>& words, const std::vector<bool>& quoted,
                                   size_t& used, std::string& why) {
    used = 0;
    // A quoted word is an argument, never part of a command's name: with "open" in quotes, the
    // line goes to "camera" even if "camera open" exists. Positions past the end of `quoted` count
    // as unquoted.
    auto isQuoted = [&](size_t i) { return i < quoted.size() && quoted[i]; };
    // A first word that holds a blank must stop here, or the single word "camera open" would find
    // the two-word command with `used` at 1.
    if (words.empty() || isQuoted(0) || words[0].find(' ') != std::string::npos) {
        why = words.empty() ? "no command" : "unknown command '" + words[0] + "'";
        return nullptr;
    }
    if (words.size() > 1 && !isQuoted(1) && words[1].find(' ') == std::string::npos) {
        if (const Command* sub = Find(words[0] + " " + words[1])) {
            used = 2;
            return sub;
        }
    }
    if (const Command* command = Find(words[0])) {
        used = 1;
        return command;
    }
    // Reached when the word alone names no command. If it begins some two-word names, the message
    // lists their second words instead of suggesting another spelling.
    std::vector<std::string> subs = SubWords(words[0]);
    if (!subs.empty()) {
        why = words.size() > 1 ? words[0] + ": unknown word '" + words[1] + "' (" + NameList::Join(subs) + ")"
                               : words[0] + " needs one of " + NameList::Join(subs);
        return nullptr;
    }
    why = "unknown command '" + words[0] + "'";
    const std::string near = NameList::Nearest(words[0], Names());
    if (!near.empty()) why += ": did you mean '" + near + "'?";
    return nullptr;
}

std::vector<std::string> CommandTable::Names() {
    std::vector<std::string> out;
    for (auto& [name, command] : Table())
        if (name.find(' ') == std::string::npos) out.push_back(name);
    return out;
}

std::vector<std::string> CommandTable::SubWords(const std::string& word) {
    std::vector<std::string> out;
    // The blank at the end keeps "camera" itself and "cameras" out. Names sharing a prefix are
    // neighbours in the sorted map, so the loop can stop at the first one without it.
    const std::string prefix = word + " ";
    for (auto it = Table().lower_bound(prefix); it != Table().end() && it->first.rfind(prefix, 0) == 0; ++it)
        out.push_back(it->first.substr(prefix.size()));
    return out;
}

std::vector<const Command*> CommandTable::All() {
    std::vector<const Command*> out;
    for (auto& [name, command] : Table()) out.push_back(command.get());
    return out;
}

std::string CommandTable::Help() {
    size_t width = 0;
    for (const Command* c : All()) width = std::max(width, c->usage.size());
    std::string out;
    for (const Command* c : All()) {
        out += "  " + c->usage;
        // Pads to the widest usage plus two: with a widest of 7, "tree" gets 7 - 4 + 2 = 5 blanks.
        out.append(width - c->usage.size() + 2, ' ');
        out += c->help + "\n";
    }
    return out;
}

std::string CommandTable::SecondsCheck(const CommandArgs& args, size_t i, const std::string& what) {
    double v = 0;
    // Number has to succeed before `v` is compared, so its result is tested first.
    if (!args.Number(i, v) || v < 0 || v > kMaxSeconds) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", kMaxSeconds);
        return what + " must be a number of seconds from 0 to " + buf;
    }
    return "";
}

std::string CommandTable::NoArgs(const CommandArgs& args) { return args.empty() ? "" : "takes no arguments"; }

std::string CommandTable::OneText(const CommandArgs& args) {
    return args.size() == 1 && args.quoted(0) ? "" : "needs one quoted text";
}

}  // namespace engine
