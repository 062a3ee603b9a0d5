/*
 * Ties a table's asset name to its record class and to functions that parse that class from JSON
 * text and turn it back into JSON. The record declarations supply the field-by-field conversions
 * those functions call, and Of builds a binding from them for one class. StartupTables lists the
 * bindings of the assets loaded at start; DataManager picks one through Find, parses with it and
 * stores the result under its type. Tables outside that list are reached through DataManager's
 * templates, which call Of directly. ClassNameOf turns the type keys into readable names for log
 * texts.
 */
#include "content/tables/DataTableBinding.h"

#include <cxxabi.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "content/localization/LocalizationsData.h"
#include "content/seasonal/SeasonalContentCalendar.h"
#include "content/tables/AccessoriesData.h"
#include "content/tables/AudioData.h"
#include "content/tables/BaseData.h"
#include "content/tables/BaseInventoryData.h"
#include "content/tables/BrushesData.h"
#include "content/tables/CharacterAnimationData.h"
#include "content/tables/ColoringPagesData.h"
#include "content/tables/ColorsData.h"
#include "content/tables/DailyInspirationData.h"
#include "content/tables/DataFile.h"
#include "content/tables/EffectsData.h"
#include "content/tables/InstrumentsData.h"
#include "content/tables/InventoryGroupData.h"
#include "content/tables/LineArtData.h"
#include "content/tables/ParentCreationData.h"
#include "content/tables/PatternsData.h"
#include "content/tables/PetActivitiesData.h"
#include "content/tables/PetTreatsData.h"
#include "content/tables/PetsData.h"
#include "content/tables/PetsInventoryData.h"
#include "content/tables/ProgressEntriesData.h"
#include "content/tables/RoughPatternsData.h"
#include "content/tables/SKUSData.h"
#include "content/tables/StampsData.h"
#include "content/tables/StickerData.h"
#include "content/tables/StickersData.h"
#include "content/tables/ToolsData.h"
#include "content/tables/VideosData.h"

// The JSON binding of every table record, by field name (see engine/assets/Json.h).

// content/tables/BaseData.h
JSON_RECORD(BaseData, Id)

// content/tables/DataFile.h
JSON_DERIVED_RECORD(DataFile, BaseData, Version, Tag)

// content/tables/BaseInventoryData.h
JSON_DERIVED_RECORD(BaseInventoryData, BaseData, Group)

// content/tables/StickerData.h
JSON_DERIVED_RECORD(StickerData, BaseInventoryData, Asset)

// content/tables/InventoryGroupData.h
JSON_DERIVED_RECORD(InventoryGroupData, BaseInventoryData, Sort, Name, Asset)

// content/localization/LocalizationsData.h
JSON_DERIVED_RECORD(LocalizationData, BaseData, Translation)
JSON_DERIVED_RECORD(LocalizationsData, DataFile, Translations)

// content/seasonal/SeasonalContentCalendar.h
JSON_RECORD(EventSchedule, EventID, Instance, StartDay, Duration)
JSON_DERIVED_RECORD(SeasonalContentCalendar, DataFile, Calendar)

// content/tables/AccessoriesData.h
JSON_DERIVED_RECORD(AccessoryData, BaseInventoryData, Type, AccessoryId, Icon)
JSON_DERIVED_RECORD(AccessoriesData, DataFile, Accessories)

// content/tables/AudioData.h
JSON_DERIVED_RECORD(AudioItemData, BaseData, Items)
JSON_DERIVED_RECORD(AudioData, DataFile, Bundles)

// content/tables/BrushesData.h
JSON_DERIVED_RECORD(BrushData, BaseData, Name, Icon, BrushMaterial, BrushMesh, Tip, Pattern, ExtraImage,
                    StrokeMaterial, Size, Spacing, AlphaMultiplier, PatternScale, TaperLength, TaperEaseType, Rotation,
                    StrokeOpacity, ExtraDotDabs, RandomRotation, GlitterMask, SoundId)
JSON_RECORD(ReplacementBrushData, GraphicsDeviceType, BrushId, ReplacementBrushId)
JSON_DERIVED_RECORD(BrushesData, DataFile, Brushes, ReplacementBrushes)

// content/tables/CharacterAnimationData.h
JSON_RECORD(AnimatorParam, Type, Name, FloatValue, IntValue, BoolValue)
JSON_RECORD(CharacterAnimatorState, Label, Type, Params)
JSON_RECORD(LiveParamInfo, Name, ParamName)
JSON_DERIVED_RECORD(CharacterAnimationData, DataFile, DefaultValues, States, LiveParams)

// content/tables/ColoringPagesData.h
JSON_DERIVED_RECORD(ColoringPageData, BaseData, Name, ReleaseDay, PageThumb, PageAsset, RegionsAsset, Vector,
                    DoesGlow, Features, Tags)
JSON_DERIVED_RECORD(ColoringPagesData, DataFile, Pages, FeaturedPages, NewReleaseThreshold, NewReleaseMinBalance,
                    RecentlyColoredMin, RecentlyColoredMax, Default)

// content/tables/ColorsData.h
JSON_DERIVED_RECORD(SwatchData, BaseInventoryData, Name, Color)
JSON_DERIVED_RECORD(ColorsData, DataFile, Colors, BasicColors, StampColors, EggColors, ColorPopColors,
                    CrayonSortColors, ColorBotsColors, ShapesColors, LettersColors)

// content/tables/DailyInspirationData.h
JSON_DERIVED_RECORD(DailyInspirationData, DataFile, Images)

// content/tables/EffectsData.h
JSON_DERIVED_RECORD(EffectData, BaseData, SpawnEffect, FollowEffect, BrushId, Thumb, FollowEffectKillDelay)
JSON_DERIVED_RECORD(EffectsData, DataFile, Effects, Default)

// content/tables/InstrumentsData.h
JSON_DERIVED_RECORD(InstrumentData, BaseData, InstrumentId, Audio)
JSON_DERIVED_RECORD(InstrumentsData, DataFile, Instruments)

// content/tables/LineArtData.h
JSON_DERIVED_RECORD(LineArtData, DataFile, LineArt, Groups, Default)

// content/tables/ParentCreationData.h
JSON_RECORD(ParentCreationData, position)

// content/tables/PatternsData.h
JSON_DERIVED_RECORD(PatternData, BaseData, TextureThumb, PatternId, BushPresetId, PatternScale, UserGenerated,
                    InputColors)
JSON_DERIVED_RECORD(PatternsData, DataFile, Patterns)

// content/tables/PetActivitiesData.h
JSON_DERIVED_RECORD(PetActivityData, BaseData, PetActivityType, Icon, Color)
JSON_DERIVED_RECORD(PetActivitiesData, DataFile, Activities)

// content/tables/PetTreatsData.h
JSON_DERIVED_RECORD(PetTreatData, BaseData, Icon, TreatPrefab, Thumbnail)
JSON_DERIVED_RECORD(PetTreatFlavorData, BaseData, Icon, Icon2, Background, Particle, BaseColor, AccentColor,
                    ShadeColor, TreatTexture, EffectsPrefab)
JSON_DERIVED_RECORD(PetTreatsData, DataFile, Treats, Flavors)

// content/tables/PetsData.h
JSON_RECORD(MappingData, Scale, xOffset, yOffset, zOffset, yRotation)
JSON_DERIVED_RECORD(LocationOffsetData, BaseData, Location, Position, Scale, Rotation)
JSON_DERIVED_RECORD(PetData, BaseData, Name, Asset, InventoryDescription, GroomingAsset, CheckupAsset, SudsAsset,
                    Offsets, UVMapping, PackageMapping, GroomingMapping, WashMapping, SalonMapping, FeedMapping,
                    JumpDist, AssetReady, Weight, RequestColorInventoryOffset, PawAsset, PawScale,
                    ShelfHiddenIfLocked, OnlySKUUnlockable)
JSON_DERIVED_RECORD(PetsData, DataFile, Pets, DefaultPet)

// content/tables/PetsInventoryData.h
JSON_DERIVED_RECORD(PetInventoryData, BaseData, Name, GradientTopColor, TopColor, EdgeColor, BottomColor,
                    BottomGradientColor, TilePattern, TilePatternZAngle, TileGradientColor, UIThemeColor, PetIds,
                    PatternScale)
JSON_DERIVED_RECORD(PetsInventoryData, DataFile, Themes)

// content/tables/ProgressEntriesData.h
JSON_DERIVED_RECORD(ProgressData, BaseData, Name, Tier, PointsType)
JSON_DERIVED_RECORD(ProgressEntriesData, DataFile, Activities)

// content/tables/RoughPatternsData.h
JSON_DERIVED_RECORD(RoughPatternData, BaseData, PatternId, BushPresetId, PatternScale)
JSON_DERIVED_RECORD(RoughPatternsData, DataFile, Patterns)

// content/tables/SKUSData.h
JSON_DERIVED_RECORD(SKUData, BaseData, SKU, Theme, PetIds, Quantity)
JSON_DERIVED_RECORD(SKUSData, DataFile, SKUS)

// content/tables/StampsData.h
JSON_DERIVED_RECORD(StampData, BaseInventoryData, Asset)
JSON_DERIVED_RECORD(StampsData, DataFile, Stamps, Groups, Default)

// content/tables/StickersData.h
JSON_DERIVED_RECORD(StickersData, DataFile, Stickers, Groups, Default)

// content/tables/ToolsData.h
JSON_DERIVED_RECORD(ToolData, BaseInventoryData, ToolType, Asset, IsBrush, Brushes, MainBrushId)
JSON_DERIVED_RECORD(ToolsData, DataFile, Tools)

// content/tables/VideosData.h
JSON_DERIVED_RECORD(VideoData, BaseData, Name, Thumb, Video, Type, Language, SupportedCountries, LocalizationKey)
JSON_DERIVED_RECORD(VideosData, DataFile, VideoUrl, Videos)

template <typename T>
DataTableBinding DataTableBinding::Of(std::string assetName) {
    // The class is erased here: the two lambdas keep T fixed in their bodies, so the bindings of
    // different tables share one type and fit in one vector. DataManager stores a table under this
    // type index, and GetData casts back to T on the strength of it, so the index and the class
    // the parser makes must stay the same. The writing lambda casts without a check and must be
    // given a table that really is a T.
    return DataTableBinding{
        std::move(assetName),
        std::type_index(typeid(T)),
        [](std::string_view text) -> std::unique_ptr<DataFile> {
            // Owned from the start, so a throw in the next step frees the partly filled table.
            auto table = std::make_unique<T>();
            // Text that is not valid JSON throws in parse, and the conversion can throw on a value
            // of the wrong kind. The JSON library's errors derive from std::exception, which
            // DataManager::Parse catches and turns into null. The conversion is chosen by the
            // static type, so the target has to be a T: a DataFile reference would pick DataFile's
            // own conversion and leave out the fields T adds.
            nlohmann::json::parse(text).get_to(*table);
            // Becomes a pointer to the base, through which the table is later deleted; this relies
            // on BaseData's virtual destructor.
            return table;
        },
        [](const DataFile& table) { return nlohmann::json(static_cast<const T&>(table)); },
    };
}

// Of is defined here, while the templates in DataManager.h call it from wherever they are used, so
// each table class needs its explicit instantiation in this list. Code naming a class left out can
// compile and still fail to link.
template DataTableBinding DataTableBinding::Of<AccessoriesData>(std::string);
template DataTableBinding DataTableBinding::Of<AudioData>(std::string);
template DataTableBinding DataTableBinding::Of<BrushesData>(std::string);
template DataTableBinding DataTableBinding::Of<CharacterAnimationData>(std::string);
template DataTableBinding DataTableBinding::Of<ColoringPagesData>(std::string);
template DataTableBinding DataTableBinding::Of<ColorsData>(std::string);
template DataTableBinding DataTableBinding::Of<DailyInspirationData>(std::string);
template DataTableBinding DataTableBinding::Of<EffectsData>(std::string);
template DataTableBinding DataTableBinding::Of<InstrumentsData>(std::string);
template DataTableBinding DataTableBinding::Of<LineArtData>(std::string);
// LocalizationsData, like AccessoriesData, InstrumentsData, PetActivitiesData, ProgressEntriesData
// and RoughPatternsData, has no StartupTables entry, so Find does not give its binding; this
// instantiation serves callers that name the class themselves.
template DataTableBinding DataTableBinding::Of<LocalizationsData>(std::string);
template DataTableBinding DataTableBinding::Of<PatternsData>(std::string);
template DataTableBinding DataTableBinding::Of<PetActivitiesData>(std::string);
template DataTableBinding DataTableBinding::Of<PetTreatsData>(std::string);
template DataTableBinding DataTableBinding::Of<PetsData>(std::string);
template DataTableBinding DataTableBinding::Of<PetsInventoryData>(std::string);
template DataTableBinding DataTableBinding::Of<ProgressEntriesData>(std::string);
template DataTableBinding DataTableBinding::Of<RoughPatternsData>(std::string);
template DataTableBinding DataTableBinding::Of<SKUSData>(std::string);
template DataTableBinding DataTableBinding::Of<SeasonalContentCalendar>(std::string);
template DataTableBinding DataTableBinding::Of<StampsData>(std::string);
template DataTableBinding DataTableBinding::Of<StickersData>(std::string);
template DataTableBinding DataTableBinding::Of<ToolsData>(std::string);
template DataTableBinding DataTableBinding::Of<VideosData>(std::string);

// The asset name need not match the class: PetAnimationData holds a CharacterAnimationData,
// SKUData a SKUSData and InventoryShelfData a PetsInventoryData. Each class is listed once, which
// matters because DataManager keeps one table per class: a second asset of the same class would
// replace the first.
const std::vector<DataTableBinding>& DataTableBinding::StartupTables() {
    // Built on the first call, once even if threads race to it, and not changed afterwards, so the
    // pointers Find hands out into the vector stay valid.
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

// Names are compared exactly, case included: "SKUData" stops at the fifteenth entry and gives the
// SKUSData binding, while "SKUSData" passes all eighteen and gives null.
const DataTableBinding* DataTableBinding::Find(std::string_view assetName) {
    for (const auto& table : StartupTables())
        if (table.AssetName == assetName) return &table;
    // Not treated as an error by DataManager, which skips such an asset without a log line. A new
    // start-up table is therefore not parsed until it has an entry in StartupTables.
    return nullptr;
}

// Under the ABI used here, the raw type name of BrushesData is "11BrushesData", with the length in
// front; this gives back "BrushesData".
std::string DataTableBinding::ClassNameOf(std::type_index type) {
    int status = 0;
    // With no buffer passed in, the result is allocated with malloc, so this function owns it and
    // must release it with free, not delete.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Copies the text before the buffer is released. When demangling fails, the raw type name is
    // used, so a log line still names the class in some form.
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    // Freeing null does nothing, so the failure path needs no branch.
    std::free(demangled);
    return name;
}
