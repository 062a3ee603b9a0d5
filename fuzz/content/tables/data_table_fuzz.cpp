// Every data table (the language tables too) through its binding: the text is parsed as the table its "Id" names (the
// asset name, which every shipped table carries), or, without a known Id, as each table in
// turn. A table that parses is written back as the binding writes it; that text must parse
// again to the same content.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/localization/LocalizationsData.h"
#include "content/tables/AccessoriesData.h"
#include "content/tables/DataTableBinding.h"
#include "content/tables/InstrumentsData.h"
#include "content/tables/PetActivitiesData.h"
#include "content/tables/ProgressEntriesData.h"
#include "content/tables/RoughPatternsData.h"
#include "content/tables/ToolsData.h"

namespace {

const std::vector<DataTableBinding>& AllTables() {
    static const std::vector<DataTableBinding> tables = [] {
        std::vector<DataTableBinding> all = DataTableBinding::StartupTables();
        all.push_back(DataTableBinding::Of<ToolsData>("SkBToolsData"));
        // Classes that no asset names; their schemas are read all the same.
        all.push_back(DataTableBinding::Of<AccessoriesData>("AccessoriesData"));
        all.push_back(DataTableBinding::Of<InstrumentsData>("InstrumentsData"));
        all.push_back(DataTableBinding::Of<PetActivitiesData>("PetActivitiesData"));
        all.push_back(DataTableBinding::Of<ProgressEntriesData>("ProgressEntriesData"));
        all.push_back(DataTableBinding::Of<RoughPatternsData>("RoughPatternsData"));
        // The language tables, by the names they ship under.
        for (const char* name : {"CzechLanguageData", "DutchLanguageData", "EnglishAULanguageData",
                                 "EnglishCALanguageData", "EnglishLanguageData", "EnglishUKLanguageData",
                                 "FrenchCALanguageData", "FrenchLanguageData", "GermanLanguageData",
                                 "HungarianLanguageData", "ItalianLanguageData", "PolishLanguageData",
                                 "PortugueseLanguageData", "SpanishLanguageData", "SpanishSpainLanguageData"})
            all.push_back(DataTableBinding::Of<LocalizationsData>(name));
        return all;
    }();
    return tables;
}

[[noreturn]] void Fail(const DataTableBinding& table, const std::string& what, const std::string& text) {
    std::fprintf(stderr, "%s written back: %s\n  text: %.2000s\n", table.AssetName.c_str(), what.c_str(), text.c_str());
    std::abort();
}

void RoundTrip(const DataTableBinding& table, std::string_view text) {
    std::unique_ptr<DataFile> parsed;
    try {
        parsed = table.Parse(text);
    } catch (const std::exception&) {
        return;  // refused: the manager logs it and marks itself failed
    }
    if (!parsed) return;
    const nlohmann::json written = table.ToJson(*parsed);
    const std::string writtenText = written.dump();
    std::unique_ptr<DataFile> again;
    try {
        again = table.Parse(writtenText);
    } catch (const std::exception& e) {
        Fail(table, std::string("does not parse: ") + e.what(), writtenText);
    }
    if (!again) Fail(table, "parses to nothing", writtenText);
    if (table.ToJson(*again) != written) Fail(table, "parses to other content", writtenText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    std::string id;
    if (json.is_object() && json.contains("Id") && json["Id"].is_string()) id = json["Id"].get<std::string>();
    bool known = false;
    for (const DataTableBinding& table : AllTables()) {
        if (table.AssetName != id) continue;
        known = true;
        RoundTrip(table, text);
    }
    if (!known)
        for (const DataTableBinding& table : AllTables()) RoundTrip(table, text);
    return 0;
}
