#pragma once
// The pet catalogue table (asset "PetsData") and its rows.

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"
#include "core/util/EnumUtils.h"
#include "core/util/Vector2Ser.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

// Size class of a pet; picks its audio label ("Small", "Medium", "Large", "ExtraLarge").
enum class PetWeight : int32_t { Light = 0, Medium = 1, Heavy = 2, ExtraHeavy = 3 };
ENUM_NAMES(PetWeight, Light, Medium, Heavy, ExtraHeavy)

// A pose of the pet: uniform scale, local offset and a turn about the up axis.
// A mapping whose scale is (about) 0 is not set and leaves the default pose.
struct MappingData {
    float Scale = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float zOffset = 0.0f;
    float yRotation = 0.0f;

    bool Initialized() const { return !engine::Mathf::Approximately(Scale, 0.0f); }
};
JSON_DECLARE_RECORD(MappingData)

class LocationOffsetData : public BaseData {
public:
    std::string Location;
    engine::Vector3 Position;
    float Scale = 0.0f;
    float Rotation = 0.0f;
};
JSON_DECLARE_RECORD(LocationOffsetData)

// One pet; Id is the pet's id everywhere (unlock records, destinations, product rows).
class PetData : public BaseData {
public:
    std::string Name;
    std::string Asset;
    std::string InventoryDescription;
    std::string GroomingAsset;
    std::string CheckupAsset;
    std::string SudsAsset;
    std::vector<LocationOffsetData> Offsets;
    MappingData UVMapping;
    MappingData PackageMapping;
    MappingData GroomingMapping;
    MappingData WashMapping;
    MappingData SalonMapping;
    MappingData FeedMapping;
    float JumpDist = 0.0f;
    bool AssetReady = false;
    PetWeight Weight = PetWeight::Light;
    Vector2Ser RequestColorInventoryOffset;
    std::string PawAsset;
    float PawScale = 0.0f;
    bool ShelfHiddenIfLocked = false;
    bool OnlySKUUnlockable = false;
};
JSON_DECLARE_RECORD(PetData)

class PetsData : public DataFile {
public:
    std::vector<PetData> Pets;
    std::string DefaultPet;
};
JSON_DECLARE_RECORD(PetsData)
