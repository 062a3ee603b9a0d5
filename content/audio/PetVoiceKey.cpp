/*
 * Computes the hash, text form and equality of a weight and sound pair, so that the pair can be a
 * hash table key.
 */
#include "content/audio/PetVoiceKey.h"

#include "core/util/EnumUtils.h"

int PetVoiceKey::GetHashCode() const {
    const int weight = static_cast<int>(m_weightType);
    const int sound = static_cast<int>(m_sound);
    // The product is unsigned so that it wraps instead of overflowing. Weight 2 and sound 5 give
    // 794 ^ 5 = 799.
    return static_cast<int>(static_cast<unsigned>(weight) * 397u) ^ sound;
}

std::string PetVoiceKey::ToString() const {
    return EnumUtils::ToString(m_weightType) + "," + EnumUtils::ToString(m_sound);
}

bool PetVoiceKey::Equals(const PetVoiceKey* other) const {
    return other != nullptr && other->m_weightType == m_weightType && other->m_sound == m_sound;
}
