/*
 * Builds the key and derives its hash and text from the same two fields that equality compares, so
 * equal keys hash alike.
 */
#include "content/inventory/InventoryKey.h"

#include <utility>

InventoryKey::InventoryKey(::InvType invType, std::optional<std::string> id) : m_invType(invType), m_id(std::move(id)) {}

std::size_t InventoryKey::GetHashCode() const {
    const std::size_t idHash = m_id ? std::hash<std::string>{}(*m_id) : 0;
    // Unsigned arithmetic, so overflow simply wraps. Sticker without an id gives 2.
    return (idHash * 397) ^ static_cast<std::size_t>(static_cast<int>(m_invType));
}

// An absent and an empty id print the same, although the keys differ.
std::string InventoryKey::ToString() const { return EnumUtils::ToString(m_invType) + "," + m_id.value_or(""); }
