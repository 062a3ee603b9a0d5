#include "places/dialogs/DialogScreenTable.h"

#include <map>

namespace {

std::map<std::string, DialogScreenTable::Entry>& Table() {
    static auto* table = new std::map<std::string, DialogScreenTable::Entry>();
    return *table;
}

}  // namespace

bool DialogScreenTable::AddEntry(Entry entry) {
    std::string id = entry.Id;
    return Table().emplace(std::move(id), std::move(entry)).second;
}

const DialogScreenTable::Entry* DialogScreenTable::Find(const std::string& id) {
    auto it = Table().find(id);
    return it != Table().end() ? &it->second : nullptr;
}

std::vector<std::string> DialogScreenTable::Ids() {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : Table()) ids.push_back(id);
    return ids;
}
