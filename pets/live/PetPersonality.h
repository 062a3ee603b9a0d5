#pragma once
// A pet's traits. Every pet has the same values; nothing changes them after construction.

#include <string>
#include <vector>

struct PetPersonality {
    float _cleanliness = 0.5f;
    float _thrillSeeker = 0.5f;
    float _socialness = 0.5f;
    float _activeness = 0.5f;
    float _waterPreference = 0.5f;
    float _incontinence = 0.5f;
    float _hotColdPreference = 0.5f;
    float _nervousness = 0.5f;
    float _fashionista = 0.5f;
    std::vector<std::string> _favoriteHabitats{"Habitat_House"};
    std::string _bestFriend;

    float Cleanliness() const { return _cleanliness; }
    float Activeness() const { return _activeness; }
    const std::vector<std::string>& FavoriteHabitats() const { return _favoriteHabitats; }
};
