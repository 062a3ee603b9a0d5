#include "content/tables/DataTableBinding.h"

#include <cxxabi.h>

#include <cstdlib>

#include "content/seasonal/SeasonalContentCalendar.h"
#include "content/tables/AudioData.h"
#include "content/tables/BrushesData.h"
#include "content/tables/CharacterAnimationData.h"
#include "content/tables/ColoringPagesData.h"
#include "content/tables/ColorsData.h"
#include "content/tables/DailyInspirationData.h"
#include "content/tables/EffectsData.h"
#include "content/tables/LineArtData.h"
#include "content/tables/PatternsData.h"
#include "content/tables/PetTreatsData.h"
#include "content/tables/PetsData.h"
#include "content/tables/PetsInventoryData.h"
#include "content/tables/SKUSData.h"
#include "content/tables/StampsData.h"
#include "content/tables/StickersData.h"
#include "content/tables/ToolsData.h"
#include "content/tables/VideosData.h"

const std::vector<DataTableBinding>& DataTableBinding::StartupTables() {
    static const std::vector<DataTableBinding> tables = {
        Of<BrushesData>("BrushesData"),
        Of<ColorsData>("ColorsData"),
        Of<ToolsData>("ToolsData"),
        Of<PatternsData>("PatternsData"),
        Of<StickersData>("StickersData"),
        Of<StampsData>("StampsData"),
        Of<EffectsData>("EffectsData"),
        Of<LineArtData>("LineArtData"),
        Of<CharacterAnimationData>("PetAnimationData"),
        Of<PetsData>("PetsData"),
        Of<PetTreatsData>("PetTreatsData"),
        Of<DailyInspirationData>("DailyInspirationData"),
        Of<AudioData>("AudioData"),
        Of<VideosData>("VideosData"),
        Of<SKUSData>("SKUData"),
        Of<PetsInventoryData>("InventoryShelfData"),
        Of<SeasonalContentCalendar>("SeasonalContentCalendar"),
        Of<ColoringPagesData>("ColoringPagesData"),
    };
    return tables;
}

const DataTableBinding* DataTableBinding::Find(std::string_view assetName) {
    for (const auto& table : StartupTables())
        if (table.AssetName == assetName) return &table;
    return nullptr;
}

std::string DataTableBinding::ClassNameOf(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    std::free(demangled);
    return name;
}
