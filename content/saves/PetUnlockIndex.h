#pragma once
// The unlock index: pet id to the live unlock record of the player save, walked in the order
// the ids were added. The records belong to the save record's list; the index only points at
// them.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class PetUnlockRecord;

class PetUnlockIndex {
public:
    using Entry = std::pair<std::string, PetUnlockRecord*>;

    bool Contains(const std::string& id) const { return _positions.count(id) != 0; }
    // The record of the id, or null.
    PetUnlockRecord* Find(const std::string& id) const;
    // Points the id at the record; a new id goes last, a known one keeps its place.
    void Set(const std::string& id, PetUnlockRecord* record);
    void Clear();

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _positions;
};
