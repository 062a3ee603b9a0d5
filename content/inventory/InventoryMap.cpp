/*
 * Keeps the items in a vector, which fixes their order, beside a hash index from each key to its
 * position there. Set, Find and Remove go through the index, while the listings by kind walk the
 * vector. Whatever shifts positions has to call Reindex afterwards, or the index would lead to the
 * wrong entries.
 */
#include "content/inventory/InventoryMap.h"

#include <algorithm>

void InventoryMap::Set(const InventoryKey& key, Item item) {
    auto found = _index.find(key);
    if (found != _index.end()) {
        // Only the item changes; the position, and so the index, stays valid.
        _entries[found->second].second = std::move(item);
        return;
    }
    // The size before the append is the new entry's position: 0 for the first key.
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, std::move(item));
}

InventoryMap::Item InventoryMap::Find(const InventoryKey& key) const {
    auto found = _index.find(key);
    // Null also comes back for a key that was stored with a null item.
    return found == _index.end() ? nullptr : _entries[found->second].second;
}

std::vector<InventoryKey> InventoryMap::Keys(InvType type) const {
    std::vector<InventoryKey> keys;
    for (const auto& [key, item] : _entries)
        if (key.InvType() == type) keys.push_back(key);
    return keys;
}

std::vector<InventoryMap::Item> InventoryMap::Items(InvType type) const {
    std::vector<Item> items;
    for (const auto& [key, item] : _entries)
        if (key.InvType() == type) items.push_back(item);
    return items;
}

int InventoryMap::Count(InvType type) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [type](const auto& entry) { return entry.first.InvType() == type; }));
}

bool InventoryMap::Remove(const InventoryKey& key) {
    auto found = _index.find(key);
    if (found == _index.end()) return false;
    // Later entries move down one place: erasing position 1 of three turns position 2 into 1.
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(found->second));
    Reindex();
    return true;
}

void InventoryMap::RemoveType(InvType type) {
    // Keeps the order of the remaining entries, and one Reindex covers all the removals.
    std::erase_if(_entries, [type](const auto& entry) { return entry.first.InvType() == type; });
    Reindex();
}

void InventoryMap::Clear() {
    _entries.clear();
    _index.clear();
}

void InventoryMap::Reindex() {
    _index.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
}
