#pragma once
// Resolved inventory items by key, in the order their keys were first added: replacing the item
// of a key keeps the key's place; keys are equal when kind and id are (exact, case-sensitive).

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/inventory/InventoryKey.h"
#include "content/tables/BaseInventoryData.h"

class InventoryMap {
public:
    using Item = std::shared_ptr<BaseInventoryData>;

    // Replaces the item of an existing key, else adds the key at the end.
    void Set(const InventoryKey& key, Item item);
    // The item under the key, or null.
    Item Find(const InventoryKey& key) const;
    // The keys of that kind in map order (a copy).
    std::vector<InventoryKey> Keys(InvType type) const;
    // The items of that kind in map order.
    std::vector<Item> Items(InvType type) const;
    // The same as Ts; an item that is not a T gives a null slot.
    template <typename T>
    std::vector<std::shared_ptr<T>> ItemsAs(InvType type) const {
        std::vector<std::shared_ptr<T>> list;
        for (const Item& item : Items(type)) list.push_back(std::dynamic_pointer_cast<T>(item));
        return list;
    }
    int Count(InvType type) const;
    bool Remove(const InventoryKey& key);
    void RemoveType(InvType type);
    void Clear();
    std::size_t Size() const { return _entries.size(); }

private:
    void Reindex();

    std::vector<std::pair<InventoryKey, Item>> _entries;
    std::unordered_map<InventoryKey, std::size_t> _index;
};
