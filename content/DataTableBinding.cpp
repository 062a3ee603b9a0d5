/*
 * Lists which data class is read from which start-up asset, finds an entry by asset name, and
 * turns a type into a readable class name.
 */
#include "content/DataTableBinding.h"

#include <cxxabi.h>

#include <cstdlib>

#include "content/AudioData.h"
#include "content/BrushesData.h"
#include "content/CharacterAnimationData.h"
#include "content/ColoringPagesData.h"
#include "content/ColorsData.h"
#include "content/DailyInspirationData.h"
#include "content/EffectsData.h"
#include "content/LineArtData.h"
#include "content/PatternsData.h"
#include "content/PetTreatsData.h"
#include "content/PetsData.h"
#include "content/PetsInventoryData.h"
#include "content/SKUSData.h"
#include "content/SeasonalContentCalendar.h"
#include "content/StampsData.h"
#include "content/StickersData.h"
#include "content/ToolsData.h"
#include "content/VideosData.h"

const std::vector<DataTableBinding>& DataTableBinding::StartupTables() {
    // Built once, on the first call, and never changed, so the pointers that Find returns into it
    // stay valid. Asset and class names can differ: CharacterAnimationData goes with
    // "PetAnimationData".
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

// The match is exact and goes by asset, not class: "SKUData" finds the entry of SKUSData, while
// "SKUSData" gives null.
const DataTableBinding* DataTableBinding::Find(std::string_view assetName) {
    for (const auto& table : StartupTables())
        if (table.AssetName == assetName) return &table;
    return nullptr;
}

std::string DataTableBinding::ClassNameOf(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free once the name is copied. On
    // failure the raw type name is used, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    std::free(demangled);
    return name;
}
