/*
 * Maps component names to their state printers and turns a printer's output into text lines. Add
 * registers a printer, Find and All give access to it, and Lines runs it on an object. Each
 * StateFields the printer adds becomes one line, so an object without such a component yields
 * none.
 */
#include "engine/console/StateTable.h"

#include <cstdio>
#include <map>
#include <memory>

namespace engine {
namespace {

// Built at the first call, which lets source files register before main() in any order.
std::map<std::string, std::unique_ptr<StatePrinter>>& Table() {
    static auto* table = new std::map<std::string, std::unique_ptr<StatePrinter>>();
    return *table;
}

}  // namespace

bool StateTable::Add(StatePrinter printer) {
    if (printer.component.empty() || !printer.print) {
        std::fprintf(stderr, "console: a state printer without a component or printer was refused\n");
        return false;
    }
    auto& table = Table();
    if (table.count(printer.component)) {
        std::fprintf(stderr, "console: the state printer of '%s' is registered twice\n", printer.component.c_str());
        return false;
    }
    // Copied before the move, which leaves the printer's own name unusable as the key.
    std::string name = printer.component;
    table.emplace(name, std::make_unique<StatePrinter>(std::move(printer)));
    return true;
}

const StatePrinter* StateTable::Find(const std::string& component) {
    auto it = Table().find(component);
    return it == Table().end() ? nullptr : it->second.get();
}

std::vector<const StatePrinter*> StateTable::All() {
    std::vector<const StatePrinter*> out;
    for (auto& [name, printer] : Table()) out.push_back(printer.get());
    return out;
}

std::vector<std::string> StateTable::Names() {
    std::vector<std::string> out;
    for (auto& [name, printer] : Table()) out.push_back(name);
    return out;
}

std::string StateTable::ObjectName(const std::string& name) {
    // Quotes keep a name with blanks in one piece: Main Camera is written as "Main Camera". An
    // empty name becomes a pair of quotes, so the line keeps its number of parts.
    if (name.empty() || name.find_first_of(" \t\"\\") != std::string::npos) return StateFields::Quoted(name);
    return name;
}

std::vector<std::string> StateTable::Lines(const StatePrinter& printer, GameObject& object, const std::string& name) {
    std::vector<StateFields> fields;
    printer.print(object, fields);
    std::vector<std::string> out;
    for (const StateFields& f : fields) {
        std::string line = "state " + ObjectName(name) + " " + printer.component;
        // The blank is added only with fields, so a printer that adds an empty StateFields gives a
        // line ending at the component name.
        if (!f.str().empty()) line += " " + f.str();
        out.push_back(line);
    }
    return out;
}

}  // namespace engine
