#pragma once
// One pet of an unlock: its id and the tier it has after the unlock.

#include <string>
#include <utility>

class RevealResult {
public:
    RevealResult(std::string id, int tierLevel) : _id(std::move(id)), _tierLevel(tierLevel) {}

    std::string _id;
    int _tierLevel = 0;

    bool operator==(const RevealResult&) const = default;
};
