/*
 * Turns weights into running sums per part type, then draws a number up to the last sum and takes
 * the first part whose sum exceeds it. The sums must be calculated again after PartList changes.
 */
#include "pets/parts/PetOptionsData.h"

#include "engine/platform/Random.h"

void PetOptionsData::CalculatePartProbabilities() {
    _probabilities.clear();
    for (const PetPartData& part : PartList) {
        std::vector<PetPartProbability>& list = _probabilities[part.Type];
        // Weights 1, 3 and 6 of one type give sums 1, 4 and 10, so a draw of 2.5 picks the second
        // part.
        const float previous = list.empty() ? 0.0f : list.back().cumulativeWeight;
        list.push_back(PetPartProbability{part, previous + part.Weight});
    }
}

std::optional<PetPartData> PetOptionsData::PickRandomPart(PetPartType type) const {
    auto it = _probabilities.find(type);
    if (it == _probabilities.end() || it->second.empty()) return std::nullopt;
    const float r = engine::Random::Range(0.0f, it->second.back().cumulativeWeight);
    for (const PetPartProbability& entry : it->second)
        if (entry.cumulativeWeight > r) return entry.partDef;
    // Reached when no sum exceeds the draw, as when the type's weights are all zero.
    return std::nullopt;
}
