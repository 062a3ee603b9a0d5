/*
 * Describes treats and flavours as two row types gathered in one table, with pictures, templates
 * and colours held as text.
 */
#pragma once
// The feeding place's treats and flavours (asset "PetTreatsData").

#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

class PetTreatData : public BaseData {
public:
    std::string Icon;
    std::string TreatPrefab;
    std::string Thumbnail;
};
JSON_DECLARE_RECORD(PetTreatData)

class PetTreatFlavorData : public BaseData {
public:
    std::string Icon;
    std::string Icon2;
    std::string Background;
    std::string Particle;
    std::string BaseColor;
    std::string AccentColor;
    std::string ShadeColor;
    std::string TreatTexture;
    std::string EffectsPrefab;
};
JSON_DECLARE_RECORD(PetTreatFlavorData)

class PetTreatsData : public DataFile {
public:
    // Treats and flavours are separate lists, and no field of either row type names a row of the
    // other.
    std::vector<PetTreatData> Treats;
    std::vector<PetTreatFlavorData> Flavors;
};
JSON_DECLARE_RECORD(PetTreatsData)
