/*
 * Keeps two maps: the registered options, filled by Add, and the values given for a run. Set
 * checks a value with the option's `parse` and stores it, and ApplyAll later hands the stored
 * values to `apply`. Clear empties only the given values, so the registrations stay for another
 * run.
 */
#include "engine/console/OptionTable.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace engine {
namespace {

// Built at the first call, so options can register from any source file before main(), whatever
// the order.
std::map<std::string, std::unique_ptr<Option>>& Table() {
    static auto* table = new std::map<std::string, std::unique_ptr<Option>>();
    return *table;
}

std::map<std::string, std::vector<std::string>>& Given() {
    static auto* given = new std::map<std::string, std::vector<std::string>>();
    return *given;
}

}  // namespace

bool OptionTable::Add(Option option) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (option.name.rfind("--", 0) != 0) {
        std::fprintf(stderr, "console: the option '%s' must begin with --\n", option.name.c_str());
        return false;
    }
    auto& table = Table();
    if (table.count(option.name)) {
        std::fprintf(stderr, "console: the option '%s' is registered twice\n", option.name.c_str());
        return false;
    }
    std::string name = option.name;
    table.emplace(name, std::make_unique<Option>(std::move(option)));
    return true;
}

const Option* OptionTable::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second.get();
}

std::vector<const Option*> OptionTable::All() {
    std::vector<const Option*> out;
    for (auto& [name, option] : Table()) out.push_back(option.get());
    return out;
}

std::vector<std::string> OptionTable::Names() {
    std::vector<std::string> out;
    for (auto& [name, option] : Table()) out.push_back(name);
    return out;
}

std::string OptionTable::Help() {
    std::vector<std::string> left;
    // A minimum, widened by longer entries: "--cameras LIST" has 14 characters and gets 19 - 14 +
    // 2 = 7 blanks.
    size_t width = 19;  // lines up with the runner's own options
    for (const Option* o : All()) {
        left.push_back(o->value.empty() ? o->name : o->name + " " + o->value);
        width = std::max(width, left.back().size());
    }
    std::string out;
    size_t i = 0;
    // All() returns the same sorted order as in the first loop, so left[i] belongs to this option.
    for (const Option* o : All()) {
        out += "  " + left[i];
        out.append(width - left[i].size() + 2, ' ');
        out += o->help + "\n";
        ++i;
    }
    return out;
}

void OptionTable::Clear() { Given().clear(); }

std::string OptionTable::Set(const std::string& name, const std::string& value) {
    const Option* o = Find(name);
    if (!o) return "unknown option '" + name + "'";
    // A refused value returns before anything is stored, so a value accepted earlier stays in
    // place.
    if (o->parse) {
        std::string why = o->parse(value);
        if (!why.empty()) return why;
    }
    auto& values = Given()[name];
    // Without `repeatable` the list is emptied first and so holds just the newest value.
    if (!o->repeatable) values.clear();
    values.push_back(value);
    return "";
}

std::optional<std::string> OptionTable::Value(const std::string& name) {
    auto it = Given().find(name);
    if (it == Given().end() || it->second.empty()) return std::nullopt;
    return it->second.back();
}

std::string OptionTable::ApplyAll() {
    // The map is sorted, so options apply by name, not in command-line order. The first error ends
    // the loop; options applied before it are not undone.
    for (auto& [name, values] : Given()) {
        const Option* o = Find(name);
        if (!o || !o->apply) continue;
        for (const std::string& value : values) {
            std::string why = o->apply(value);
            if (!why.empty()) return name + ": " + why;
        }
    }
    return "";
}

}  // namespace engine
