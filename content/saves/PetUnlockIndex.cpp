/*
 * Keeps a vector of entries in insertion order and a map from id to vector position; entries are
 * never removed singly, so positions hold until Clear empties both.
 */
#include "content/saves/PetUnlockIndex.h"

PetUnlockRecord* PetUnlockIndex::Find(const std::string& id) const {
    auto it = _positions.find(id);
    return it != _positions.end() ? _entries[it->second].second : nullptr;
}

void PetUnlockIndex::Set(const std::string& id, PetUnlockRecord* record) {
    auto it = _positions.find(id);
    if (it != _positions.end()) {
        _entries[it->second].second = record;
        return;
    }
    // The size before the push is the new entry's position, so this must come first.
    _positions.emplace(id, _entries.size());
    _entries.emplace_back(id, record);
}

void PetUnlockIndex::Clear() {
    _entries.clear();
    _positions.clear();
}
