#pragma once
// How a table asset's text becomes its record: the start-up table of asset names and
// record classes, and the parse and write functions of each class.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/tables/DataFile.h"

struct DataTableBinding {
    std::string AssetName;
    std::type_index Type;
    // Parses one table text; throws nlohmann::json::exception when it is not JSON or a
    // value has the wrong kind.
    std::function<std::unique_ptr<DataFile>(std::string_view text)> Parse;
    // The table written back with every field under its name.
    std::function<nlohmann::json(const DataFile&)> ToJson;

    std::string ClassName() const { return ClassNameOf(Type); }

    // The binding of a table class under that asset name; there is one for every class
    // derived from DataFile.
    template <typename T>
    static DataTableBinding Of(std::string assetName);

    // The 18 tables loaded at start from the label "Data", by exact asset name.
    static const std::vector<DataTableBinding>& StartupTables();
    // The start-up row of that asset name, or null.
    static const DataTableBinding* Find(std::string_view assetName);

    // A record class's name as written in code ("PetsData").
    static std::string ClassNameOf(std::type_index type);
};
