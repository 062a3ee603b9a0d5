// The record classes of the data tables: field binding by name, and every shipped
// table checked against its class.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/tables/BrushesData.h"
#include "content/tables/CharacterAnimationData.h"
#include "content/tables/ColoringPagesData.h"
#include "content/tables/ColorsData.h"
#include "content/tables/DailyInspirationData.h"
#include "content/tables/DataTableBinding.h"
#include "content/tables/EffectsData.h"
#include "content/tables/ParentCreationData.h"
#include "content/tables/PatternsData.h"
#include "content/tables/PetsData.h"
#include "content/tables/PetsInventoryData.h"
#include "content/tables/SKUSData.h"
#include "content/tables/ToolsData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

using nlohmann::json;

namespace {

// Differences between a table's text and the same table written back from its record:
// keys only on one side, and values that did not survive the round trip (a float in an
// integer field, say). Floats are compared with the precision of a 32-bit float.
void Diff(const json& text, const json& record, const std::string& path, std::vector<std::string>& out) {
    // Paths grow from an empty string, so a report reads like "unknown key .Pets[0].Extra".
    if (text.is_object() && record.is_object()) {
        for (const auto& [key, value] : text.items()) {
            if (!record.contains(key))
                out.push_back("unknown key " + path + "." + key);
            else
                Diff(value, record[key], path + "." + key, out);
        }
        // Values were compared in the loop above, so this one looks only for keys the record
        // writes and the text lacks. A shipped table that relies on a default is therefore
        // reported: it has to spell out every field.
        for (const auto& [key, value] : record.items())
            if (!text.contains(key)) out.push_back("missing key " + path + "." + key);
    } else if (text.is_array() && record.is_array()) {
        // A length difference is reported once, and the elements both sides have are still
        // compared.
        if (text.size() != record.size()) out.push_back("length of " + path);
        for (size_t i = 0; i < text.size() && i < record.size(); ++i)
            Diff(text[i], record[i], path + "[" + std::to_string(i) + "]", out);
    } else if (text.is_number() && record.is_number()) {
        double a = text.get<double>(), b = record.get<double>();
        // The tolerance is relative above 1 and absolute below it: 0.001 for 1000, but 0.000001
        // for 0.1. Storing 0.1 as a 32-bit float shifts it by about 1.5e-9 and passes, while 2.5
        // cut to 2 is reported.
        if (std::fabs(a - b) > 1e-6 * std::max(1.0, std::fabs(a))) out.push_back("value of " + path);
    } else if (text != record) {
        // Also reached when the two sides are of different kinds, such as null against a number.
        out.push_back("value of " + path);
    }
}

std::string DataFolder() { return engine::Files::Combine(engine::Application::StreamingAssetsPath(), "Data"); }

json ShippedText(const std::string& assetName) {
    auto text = engine::Files::ReadAllText(engine::Files::Combine(DataFolder(), assetName + ".json"));
    // A file that cannot be read gives a null value here, while malformed text makes the parser
    // throw.
    if (!text) return json();
    return json::parse(*text);
}

// Converts straight from JSON without going through DataTableBinding, and returns the table by
// value.
template <typename T>
T ShippedTable(const std::string& assetName) {
    return ShippedText(assetName).get<T>();
}

// UPC-A, EAN-13 and EAN-8: weights 3 and 1 from the right, the last digit makes the sum a
// multiple of 10.
bool CheckDigitValid(const std::string& code) {
    // The length is checked first, which also keeps code.back() below away from an empty string.
    if (code.size() != 8 && code.size() != 12 && code.size() != 13) return false;
    int sum = 0;
    // Every character must be a digit before the sums, since subtracting '0' from a letter would
    // still give a number.
    for (size_t i = 0; i < code.size(); ++i)
        if (code[i] < '0' || code[i] > '9') return false;
    for (size_t i = 0; i + 1 < code.size(); ++i) {
        // Walks left from the digit beside the check digit, which has weight 3. For 96385074 the
        // sum is 7*3 + 0 + 5*3 + 8 + 3*3 + 6 + 9*3 = 86, so the check digit is 4.
        int digit = code[code.size() - 2 - i] - '0';
        sum += digit * (i % 2 == 0 ? 3 : 1);
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of 10.
    return (10 - sum % 10) % 10 == code.back() - '0';
}

}  // namespace

TEST(DataTablesTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // Unknown keys appear both on the table and inside a row, one of them with an object as its
    // value.
    auto brushes = json::parse(R"({"Id":"BrushesData","Surprise":true,
        "Brushes":[{"Id":"0","Name":"Crayon","Extra":{"x":1}},{"Id":"1","StrokeOpacity":0}]})")
                       .get<BrushesData>();
    ASSERT_EQ(brushes.Brushes.size(), 2u);
    EXPECT_EQ(brushes.Brushes[0].Name, "Crayon");
    EXPECT_FLOAT_EQ(brushes.Brushes[0].StrokeOpacity, 1.0f);
    // A written 0 must stay 0. Only a missing key gives the default of 1, so the reader has to
    // tell the two apart.
    EXPECT_FLOAT_EQ(brushes.Brushes[1].StrokeOpacity, 0.0f);
    EXPECT_EQ(brushes.Version, 0);
    EXPECT_TRUE(brushes.ReplacementBrushes.empty());

    // A pet row without its mappings still has them, all zeros, so none counts as set.
    auto pets = json::parse(R"({"Pets":[{"Id":"terrier","UVMapping":{"Scale":2.0,"xOffset":-0.5}}]})").get<PetsData>();
    ASSERT_EQ(pets.Pets.size(), 1u);
    const PetData& pet = pets.Pets[0];
    // Scale and xOffset were given, so this mapping counts as set although its other fields are
    // missing.
    EXPECT_TRUE(pet.UVMapping.Initialized());
    EXPECT_FLOAT_EQ(pet.UVMapping.xOffset, -0.5f);
    EXPECT_FALSE(pet.WashMapping.Initialized());
    EXPECT_FLOAT_EQ(pet.WashMapping.yRotation, 0.0f);
    EXPECT_EQ(pet.Weight, PetWeight::Light);
    EXPECT_TRUE(pet.Offsets.empty());
}

TEST(DataTablesTest, NestedRecordsAndEnumerationsReadByName) {
    auto patterns = json::parse(R"({"Patterns":[{"Id":"20","InputColors":[{"r":1,"g":0.5,"b":0.25,"a":0.5},{"g":1}]}]})")
                        .get<PatternsData>();
    ASSERT_EQ(patterns.Patterns[0].InputColors.size(), 2u);
    EXPECT_EQ(patterns.Patterns[0].InputColors[0], engine::Color(1.0f, 0.5f, 0.25f, 0.5f));
    // Missing channels read 0 like any missing number, alpha included.
    EXPECT_EQ(patterns.Patterns[0].InputColors[1], engine::Color(0.0f, 1.0f, 0.0f, 0.0f));

    auto pets = json::parse(R"({"Pets":[{"Weight":3,"Offsets":[{"Position":{"x":1,"y":2,"z":3}}],
                                "RequestColorInventoryOffset":{"x":4}}]})")
                    .get<PetsData>();
    EXPECT_EQ(pets.Pets[0].Weight, PetWeight::ExtraHeavy);
    EXPECT_FLOAT_EQ(pets.Pets[0].Offsets[0].Position.z, 3.0f);
    EXPECT_FLOAT_EQ(pets.Pets[0].RequestColorInventoryOffset.x, 4.0f);

    // Enumerations are integers; the parameter kind is also named through its record.
    auto anims = json::parse(R"({"DefaultValues":{"Type":11},"States":[{"Type":-1,"Params":[{"Type":3,"BoolValue":true}]}]})")
                     .get<CharacterAnimationData>();
    // The raw numbers are spelled out in the text so that renumbering an enumerator fails here: 11
    // is DefaultValues, -1 is None and 3 is TRIGGER.
    EXPECT_EQ(anims.DefaultValues.Type, AnimType::DefaultValues);
    ASSERT_EQ(anims.States.size(), 1u);
    EXPECT_EQ(anims.States[0].Type, AnimType::None);
    EXPECT_EQ(anims.States[0].Params[0].Type, AnimatorParam::ParamType::TRIGGER);

    auto parent = json::parse(R"({"position":{"x":1,"z":-2}})").get<ParentCreationData>();
    // The missing y reads 0, as missing colour channels do.
    EXPECT_EQ(parent.position, engine::Vector3(1.0f, 0.0f, -2.0f));
}

TEST(DataTablesTest, ValuesOfTheWrongKindFailTheParse) {
    // In turn: a string for a number, an object for a list, a number for a row, a list for the
    // whole table, a number for a boolean, and text that is not JSON.
    for (const char* text : {R"({"Brushes":[{"Size":"big"}]})", R"({"Brushes":{}})", R"({"Brushes":[7]})", R"([1,2])",
                             R"({"Brushes":[{"RandomRotation":1}]})", "not json"}) {
        SCOPED_TRACE(text);
        // Syntax errors and type errors both derive from json::exception, so a caller needs to
        // catch only that one type.
        EXPECT_THROW(DataTableBinding::Find("BrushesData")->Parse(text), json::exception);
    }
}

// A number beyond the range of its field's type is a value of the wrong kind. The smallest table
// that showed it read a pet's turn as infinity, wrote it back as null and could not read that.
TEST(DataTablesTest, NumbersBeyondTheirFieldsRangeFailTheParse) {
    const DataTableBinding& pets = *DataTableBinding::Find("PetsData");
    // Written as try and catch because the message matters as well: it must name the field and the
    // number. ADD_FAILURE covers the case where nothing is thrown.
    try {
        pets.Parse(R"({"Pets":[{"UVMapping":{"yRotation":9e91}}]})");
        ADD_FAILURE() << "a turn of 9e91 was read";
    } catch (const json::exception& e) {
        EXPECT_NE(std::string(e.what()).find("yRotation: the number 9e+91 is beyond the range"), std::string::npos)
            << e.what();
    }
    struct Case {
        const char* asset;
        const char* text;
    };
    // The version limits are those of a 32-bit signed integer: 3000000000 is above 2147483647, and
    // -2147483649 is one below the minimum. A weight of 4294967296 is 2 to the power of 32, which
    // would turn into 0 if it were simply cut to 32 bits, and so pass for a real weight. A 32-bit
    // float ends near 3.4028e38, so 4e38 is just beyond it. The bad number also sits in nested
    // records and in lists, after good elements.
    for (const Case& c : {Case{"PetsData", R"({"Version":3000000000})"}, Case{"PetsData", R"({"Version":-2147483649})"},
                          Case{"PetsData", R"({"Version":1e30})"}, Case{"PetsData", R"({"Pets":[{"Weight":4294967296}]})"},
                          Case{"PetsData", R"({"Pets":[{"Offsets":[{"Position":{"x":-1e300}}]}]})"},
                          Case{"ColorsData", R"({"Colors":[{"Color":{"a":1e39}}]})"},
                          Case{"PatternsData", R"({"Patterns":[{"InputColors":[{"r":1},{"g":4e38}]}]})"},
                          Case{"ColoringPagesData", R"({"Pages":[{"Features":[1,10000000000]}]})"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_THROW(DataTableBinding::Find(c.asset)->Parse(c.text), json::exception);
    }
    // At the edges of the range, and whole numbers written with a fraction, still read.
    auto table = pets.Parse(R"({"Version":-2147483648,"Pets":[{"JumpDist":3.4e38,"UVMapping":{"Scale":2}}]})");
    // Parse returns the base class. The cast is right because the binding was found under
    // "PetsData".
    const auto& read = static_cast<const PetsData&>(*table);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // written as one int literal with a minus sign.
    EXPECT_EQ(read.Version, -2147483647 - 1);
    EXPECT_EQ(read.Pets[0].JumpDist, 3.4e38f);
    EXPECT_EQ(read.Pets[0].UVMapping.Scale, 2.0f);
    // 7.0 is stored as a float in JSON, yet an integer field takes it because it has no fraction.
    EXPECT_EQ(static_cast<const PetsData&>(*pets.Parse(R"({"Version":7.0})")).Version, 7);
}

// A table always writes back to a text that parses again: a float that is not finite (set in
// code) is written as 0.
TEST(DataTablesTest, WrittenBackTablesParseAgain) {
    PetsData table;
    table.Pets.emplace_back();
    // JSON has no infinity or NaN, and the library writes both as null, which a float field cannot
    // read back. Both kinds are set here, one in a mapping and one in a list element.
    table.Pets[0].UVMapping.yRotation = std::numeric_limits<float>::infinity();
    table.Pets[0].Offsets.emplace_back();
    table.Pets[0].Offsets[0].Position.x = std::nanf("");
    const DataTableBinding& pets = *DataTableBinding::Find("PetsData");
    const json written = pets.ToJson(table);
    EXPECT_EQ(written["Pets"][0]["UVMapping"]["yRotation"], 0.0);
    // Goes through real text instead of the JSON value, because the null would only appear when
    // the value is dumped.
    auto again = pets.Parse(written.dump());
    // Compares the two written forms, which covers every field the table writes without naming
    // any.
    EXPECT_EQ(pets.ToJson(*again), written);
}

TEST(DataTablesTest, StartupTableNamesEighteenAssetsOnePerClass) {
    const auto& tables = DataTableBinding::StartupTables();
    EXPECT_EQ(tables.size(), 18u);
    // Tables are looked up by class, so two assets of one class would compete for one place. A set
    // smaller than 18 would show such a pair.
    std::set<std::type_index> classes;
    for (const auto& table : tables) classes.insert(table.Type);
    EXPECT_EQ(classes.size(), 18u);
    ASSERT_NE(DataTableBinding::Find("PetAnimationData"), nullptr);
    // An asset's name need not be its class's name, so code must not derive one from the other.
    // These three are such pairs.
    EXPECT_EQ(DataTableBinding::Find("PetAnimationData")->ClassName(), "CharacterAnimationData");
    EXPECT_EQ(DataTableBinding::Find("SKUData")->ClassName(), "SKUSData");
    EXPECT_EQ(DataTableBinding::Find("InventoryShelfData")->ClassName(), "PetsInventoryData");
    // This asset is read as ToolsData on demand, but it is not a start-up table and so has no
    // binding here.
    EXPECT_EQ(DataTableBinding::Find("SkBToolsData"), nullptr);
    // Names are matched with their case.
    EXPECT_EQ(DataTableBinding::Find("petsdata"), nullptr);
}

TEST(DataTablesTest, EveryShippedTableMatchesItsRecordClass) {
    // A copy, so that adding the on-demand tool table below does not change the start-up list.
    std::vector<DataTableBinding> tables = DataTableBinding::StartupTables();
    tables.push_back(DataTableBinding::Of<ToolsData>("SkBToolsData"));
    for (const auto& table : tables) {
        SCOPED_TRACE(table.AssetName);
        auto text = engine::Files::ReadAllText(engine::Files::Combine(DataFolder(), table.AssetName + ".json"));
        ASSERT_TRUE(text.has_value());
        std::unique_ptr<DataFile> record;
        // The ASSERT checks leave the whole test at the first unreadable or unparsable table, so
        // the tables after it are not reported in that run.
        ASSERT_NO_THROW(record = table.Parse(*text));
        // The Id inside the file must repeat the asset name, not the class name: the file SKUData
        // says "SKUData", although its class is SKUSData.
        EXPECT_EQ(record->Id, table.AssetName);
        EXPECT_EQ(record->Version, 1);
        EXPECT_EQ(record->Tag, "release");
        std::vector<std::string> differences;
        Diff(json::parse(*text), table.ToJson(*record), "", differences);
        // Each difference is its own failure, so one run lists everything wrong with a table.
        for (const auto& d : differences) ADD_FAILURE() << d;
    }
}

TEST(DataTablesTest, ShippedProductCodesAndThemesNameRealPets) {
    auto pets = ShippedTable<PetsData>("PetsData");
    std::set<std::string> petIds;
    for (const auto& pet : pets.Pets) {
        // insert returns false in second when the id is already there, so one call both collects
        // the ids and finds duplicates.
        EXPECT_TRUE(petIds.insert(pet.Id).second) << "duplicate pet " << pet.Id;
        // The asset name is tied to the pet's name: a pet named Terrier needs the asset
        // Pet_Terrier.
        EXPECT_EQ(pet.Asset, "Pet_" + pet.Name) << pet.Id;
    }
    auto shelf = ShippedTable<PetsInventoryData>("InventoryShelfData");
    std::set<std::string> themes;
    for (const auto& theme : shelf.Themes) {
        // Collected for the product rows below, which refer to a theme by its name and not by an
        // id.
        themes.insert(theme.Name);
        for (const auto& id : theme.PetIds) EXPECT_TRUE(petIds.count(id)) << theme.Name << " names " << id;
    }
    auto skus = ShippedTable<SKUSData>("SKUData");
    // Without this an empty table would pass, since the loop below would have nothing to check.
    EXPECT_FALSE(skus.SKUS.empty());
    std::set<std::string> codes;
    for (const auto& row : skus.SKUS) {
        // The code is kept as text because a leading zero counts: 036000291452 as a number would
        // have 11 digits and fail the length check.
        EXPECT_TRUE(CheckDigitValid(row.SKU)) << row.Id << " " << row.SKU;
        EXPECT_TRUE(codes.insert(row.SKU).second) << "duplicate code " << row.SKU;
        EXPECT_TRUE(themes.count(row.Theme)) << row.Id << " theme " << row.Theme;
        for (const auto& id : row.PetIds) EXPECT_TRUE(petIds.count(id)) << row.Id << " names " << id;
    }
}

TEST(DataTablesTest, ShippedTablesMeetTheirReadersNeeds) {
    // The colouring HUD starts at swatch 39, so the palette needs at least 40 swatches.
    EXPECT_GE(ShippedTable<ColorsData>("ColorsData").Colors.size(), 40u);
    EXPECT_FALSE(ShippedTable<DailyInspirationData>("DailyInspirationData").Images.empty());
    EXPECT_FALSE(ShippedTable<ColoringPagesData>("ColoringPagesData").Pages.empty());
}

TEST(DataTablesTest, ShippedColouringRowsNameRealBrushesAndSwatches) {
    std::set<std::string> brushes;
    // The loop binds to a member of the returned table, which keeps the whole temporary alive
    // until the loop ends. A function returning a reference to the list would not reliably do so.
    for (const auto& brush : ShippedTable<BrushesData>("BrushesData").Brushes) brushes.insert(brush.Id);
    for (const char* asset : {"ToolsData", "SkBToolsData"}) {
        for (const auto& tool : ShippedTable<ToolsData>(asset).Tools) {
            // The main brush is checked only for tools that are brushes. The Brushes list is
            // checked for every tool, and an empty one passes.
            if (tool.IsBrush) {
                EXPECT_TRUE(brushes.count(tool.MainBrushId)) << asset << " " << tool.Id;
            }
            for (const auto& id : tool.Brushes) EXPECT_TRUE(brushes.count(id)) << asset << " " << tool.Id;
        }
    }
    for (const auto& pattern : ShippedTable<PatternsData>("PatternsData").Patterns)
        EXPECT_TRUE(brushes.count(pattern.BushPresetId)) << pattern.Id;
    for (const auto& effect : ShippedTable<EffectsData>("EffectsData").Effects)
        EXPECT_TRUE(brushes.count(effect.BrushId)) << effect.Id;
    // Both ends of a replacement must exist: the brush being replaced and the one that takes its
    // place.
    for (const auto& replacement : ShippedTable<BrushesData>("BrushesData").ReplacementBrushes) {
        EXPECT_TRUE(brushes.count(replacement.BrushId));
        EXPECT_TRUE(brushes.count(replacement.ReplacementBrushId));
    }

    // Kept in a variable because the palette is read here and its two id lists are read again
    // below.
    auto colors = ShippedTable<ColorsData>("ColorsData");
    std::set<std::string> swatches;
    for (const auto& swatch : colors.Colors) {
        swatches.insert(swatch.Id);
        // A swatch is exactly six hexadecimal digits in either case, with no leading # and no
        // alpha.
        EXPECT_EQ(swatch.Color.size(), 6u) << swatch.Id;
        EXPECT_EQ(swatch.Color.find_first_not_of("0123456789abcdefABCDEF"), std::string::npos) << swatch.Id;
    }
    // Loops over pointers to the two lists, so neither is copied. Their entries are swatch ids,
    // not colour values.
    for (const auto* list : {&colors.StampColors, &colors.EggColors})
        for (const auto& id : *list) EXPECT_TRUE(swatches.count(id)) << id;
}

TEST(DataTablesTest, CheckDigitRule) {
    struct Case {
        const char* code;
        bool valid;
    };
    // The wrong codes with digits only are mostly a good code with its last digit raised by one,
    // so only the sum can reject them. For 4006381333931 the sum is 89, which needs a 1 and not a
    // 2. The last two fail earlier, on a letter and on a length of 5.
    for (const Case& c : {Case{"036000291452", true}, Case{"036000291453", false}, Case{"4006381333931", true},
                          Case{"4006381333932", false}, Case{"96385074", true}, Case{"0360002914x2", false},
                          Case{"12345", false}}) {
        EXPECT_EQ(CheckDigitValid(c.code), c.valid) << c.code;
    }
}
