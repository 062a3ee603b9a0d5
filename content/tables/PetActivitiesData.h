/*
 * Keeps activity rows in one list; a row's Color is text, not an engine::Color, so code that
 * paints with it must convert it first.
 */
#pragma once
// A pet activities table that no asset feeds.

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

class PetActivityData : public BaseData {
public:
    int32_t PetActivityType = 0;
    std::string Icon;
    std::string Color;
};
JSON_DECLARE_RECORD(PetActivityData)

class PetActivitiesData : public DataFile {
public:
    std::vector<PetActivityData> Activities;
};
JSON_DECLARE_RECORD(PetActivitiesData)
