#pragma once
// In-place shuffle of a random-access list, drawn from the shared generator.

#include <utility>

#include "engine/platform/Random.h"

class IListExtensions {
public:
    // Fisher-Yates: for each index i from 0 to count - 2, swaps item i with an item
    // drawn from i to count - 1. Lists of 0 or 1 items are left as they are.
    template <typename List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            const int j = engine::Random::Range(i, count);
            using std::swap;
            swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
};
