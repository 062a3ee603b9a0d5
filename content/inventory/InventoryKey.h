#pragma once
// The key of a resolved inventory item: its kind and its id, which may be absent. Two keys are
// equal when both kinds and ids are (ordinal; two absent ids are equal, an absent id and an
// empty one are not). Maps of items are keyed by it (std::hash below).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "content/inventory/InvType.h"

class InventoryKey {
public:
    InventoryKey(::InvType invType, std::optional<std::string> id);

    ::InvType InvType() const { return m_invType; }
    const std::optional<std::string>& ID() const { return m_id; }

    // The id's hash times 397 (0 for an absent id), exclusive-or the kind's value.
    std::size_t GetHashCode() const;
    // The kind's name, ",", the id: "Sticker,a".
    std::string ToString() const;

    bool operator==(const InventoryKey& other) const { return m_invType == other.m_invType && m_id == other.m_id; }

private:
    ::InvType m_invType;
    std::optional<std::string> m_id;
};

template <>
struct std::hash<InventoryKey> {
    std::size_t operator()(const InventoryKey& key) const { return key.GetHashCode(); }
};
