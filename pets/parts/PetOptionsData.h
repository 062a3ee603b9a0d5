#pragma once
// The parts a part-based pet may be assembled from, with weighted random choice per part type.
// Neither read from data nor stored.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/DataFile.h"
#include "pets/parts/PetPartData.h"
#include "pets/parts/PetPartProbability.h"

class PetOptionsData : public DataFile {
public:
    std::string BaseAssetId;
    std::vector<PetPartData> PartList;

    // After loading: the cumulative weights.
    void PostLoadInit() { CalculatePartProbabilities(); }
    // For each entry of PartList in order, its type's running sum of weights.
    void CalculatePartProbabilities();
    // A part of the type drawn by weight (the engine's random); none for a type without parts.
    std::optional<PetPartData> PickRandomPart(PetPartType type) const;

    const std::map<PetPartType, std::vector<PetPartProbability>>& Probabilities() const { return _probabilities; }

private:
    std::map<PetPartType, std::vector<PetPartProbability>> _probabilities;
};
