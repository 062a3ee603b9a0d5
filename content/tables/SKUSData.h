#pragma once
// The product-code table (asset "SKUData"): which pets a toy package's code yields.

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

class SKUData : public BaseData {
public:
    std::string SKU;                  // the barcode or typed code; unique across rows
    std::string Theme;                // shelf theme a mystery pack draws from
    std::vector<std::string> PetIds;  // empty for a mystery pack
    int32_t Quantity = 0;             // above 0: caps the pets one scan yields
};
JSON_DECLARE_RECORD(SKUData)

class SKUSData : public DataFile {
public:
    std::vector<SKUData> SKUS;
};
JSON_DECLARE_RECORD(SKUSData)
