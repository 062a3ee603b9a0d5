#include "engine/console/CommandTable.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<Command>>& Table() {
    static auto* table = new std::map<std::string, std::unique_ptr<Command>>();
    return *table;
}

}  // namespace

bool CommandTable::Add(Command command) {
    if (command.name.empty() || !command.run) {
        std::fprintf(stderr, "console: a command without a name or handler was refused\n");
        return false;
    }
    auto& table = Table();
    if (table.count(command.name)) {
        std::fprintf(stderr, "console: the command '%s' is registered twice\n", command.name.c_str());
        return false;
    }
    std::string name = command.name;
    table.emplace(name, std::make_unique<Command>(std::move(command)));
    return true;
}

const Command* CommandTable::Find(const std::string& name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.get();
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
        out.append(width - c->usage.size() + 2, ' ');
        out += c->help + "\n";
    }
    return out;
}

std::string CommandTable::NoArgs(const CommandArgs& args) { return args.empty() ? "" : "takes no arguments"; }

std::string CommandTable::OneText(const CommandArgs& args) {
    return args.size() == 1 && args.quoted(0) ? "" : "needs one quoted text";
}

}  // namespace engine
