#pragma once
// Key of the pet-voice table: a pet's weight class and a generic pet sound.

#include <cstddef>
#include <string>

#include "content/audio/SoundId.h"
#include "content/tables/PetsData.h"

class PetVoiceKey {
public:
    PetVoiceKey(PetWeight weight, SoundId sound) : m_weightType(weight), m_sound(sound) {}

    PetWeight WeightType() const { return m_weightType; }
    SoundId Sound() const { return m_sound; }

    // (weight * 397) ^ sound, each by its integer value.
    int GetHashCode() const;
    // "Heavy,Pet_Jump".
    std::string ToString() const;
    // Equal when both fields are; no key (null) is unequal.
    bool Equals(const PetVoiceKey* other) const;

    bool operator==(const PetVoiceKey& other) const { return Equals(&other); }

    struct Hash {
        size_t operator()(const PetVoiceKey& key) const { return static_cast<size_t>(key.GetHashCode()); }
    };

private:
    PetWeight m_weightType;
    SoundId m_sound;
};
