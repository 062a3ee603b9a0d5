// The data manager: the label "Data" turned into tables by asset name, failures that
// mark it Failed with their reasons, lookups by class and the on-demand tool table.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/tables/AccessoriesData.h"
#include "content/tables/BrushesData.h"
#include "content/tables/ColorsData.h"
#include "content/tables/PetsData.h"
#include "content/tables/RoughPatternsData.h"
#include "content/tables/ToolsData.h"
#include "content/tables/VideosData.h"
#include "engine/core/Log.h"
#include "tests/content/ManagerFixture.h"

using engine::ContentCatalog;

// Runs the data manager's start-up against assets registered under the label "Data" and checks its
// state, its log and the tables it stored. A test first fills the catalog, with minimal texts or
// the shipped assets, then calls StartUp, then reads data_. StartUp returns true even where
// InitState ends as Failed, so asserting it only proves that start-up came to an end; the outcome
// is in InitState and InitLog. Tables are looked up by class, while registering and skipping go by
// asset name.
class DataManagerTest : public ManagerFixture {
protected:
    // Every start-up table as a minimal text, except those skipped.
    void RegisterTables(const std::set<std::string>& skip = {}) {
        // A test that supplies its own text for a table skips that table here first, so the name
        // is registered only once. Each text is as small as {"Id":"PetsData","Version":1}, which
        // leaves every other field at its default.
        for (const auto& table : DataTableBinding::StartupTables())
            if (!skip.count(table.AssetName))
                ContentCatalog::RegisterText(table.AssetName, R"({"Id":")" + table.AssetName + R"(","Version":1})",
                                             {"Data"});
    }
    // Counts by looking up each start-up table's class, so it sees what callers of GetData would
    // get.
    int StoredTables() const {
        int count = 0;
        for (const auto& table : DataTableBinding::StartupTables()) {
            // A lookup that finds nothing logs an error, so each one runs under its own capture.
            engine::LogCapture quiet;
            if (data_->GetData(table.Type) != nullptr) ++count;
        }
        return count;
    }
};

TEST_F(DataManagerTest, TheShippedDataStartsUp) {
    UseShippedAssets();
    engine::LogCapture log;
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(data_->InitState(), InitState::Initialized) << data_->InitLog();
    EXPECT_TRUE(log.Contains("[DataMgr] finished Initializing."));
    EXPECT_EQ(log.Count("[DataMgr] Error"), 0);
    EXPECT_EQ(StoredTables(), 18);
    ASSERT_NE(data_->GetData<PetsData>(), nullptr);
    EXPECT_FALSE(data_->GetData<PetsData>()->Pets.empty());
    // rfind with position 0 can match only at the very start, so this is a "starts with" check.
    // The InitLog checks further down use the same form.
    EXPECT_EQ(data_->ToString().rfind("Data Files:", 0), 0u);
    EXPECT_NE(data_->ToString().find("\nCharacterAnimationData"), std::string::npos);
}

TEST_F(DataManagerTest, KnownTablesAreStoredAndOtherAssetsIgnoredSilently) {
    RegisterTables();
    // Not JSON on purpose: if start-up tried to parse an asset it has no table for, InitState
    // would be Failed.
    ContentCatalog::RegisterText("Extra", "not even json", {"Data"});
    // This text would parse as ToolsData. Were it stored under that class, Tools would hold one
    // row and the last check of this test would fail.
    ContentCatalog::RegisterText("SkBToolsData", R"({"Tools":[{"Id":"x"}]})", {"Data"});
    engine::LogCapture log;
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(data_->InitState(), InitState::Initialized) << data_->InitLog();
    EXPECT_EQ(StoredTables(), 18);
    EXPECT_FALSE(log.Contains("Extra"));
    EXPECT_FALSE(log.Contains("SkBToolsData"));
    EXPECT_TRUE(data_->GetData<ToolsData>()->Tools.empty());  // the table "ToolsData", not the studio's
}

TEST_F(DataManagerTest, ATableThatIsNotStoredIsNotFound) {
    // Leaving a table out is not a start-up failure. The gap shows only when somebody asks for the
    // class.
    RegisterTables({"VideosData"});
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(data_->InitState(), InitState::Initialized);

    // The getter returns the base pointer so that lookups of different classes fit in one list.
    struct Case {
        std::function<const DataFile*()> get;
        const char* line;
    };
    // Only VideosData was skipped above. The other two classes are not found either, because no
    // start-up table stores anything under them.
    const std::vector<Case> cases = {
        {[this] { return data_->GetData<VideosData>(); }, "[DataMgr] Error - Data File: VideosData was not found."},
        {[this] { return data_->GetData<RoughPatternsData>(); },
         "[DataMgr] Error - Data File: RoughPatternsData was not found."},
        {[this] { return data_->GetData<AccessoriesData>(); },
         "[DataMgr] Error - Data File: AccessoriesData was not found."},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that the single line expected below can only come from
        // this lookup.
        engine::LogCapture log;
        EXPECT_EQ(c.get(), nullptr) << c.line;
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, c.line);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    }
}

TEST_F(DataManagerTest, RowsKeepTheirDefaults) {
    RegisterTables({"BrushesData"});
    // The first row has no StrokeOpacity and must read 1, not 0; its unknown key Sparkle must not
    // fail the parse.
    ContentCatalog::RegisterText("BrushesData",
                                 R"({"Brushes":[{"Id":"0","Name":"Crayon","Sparkle":3},{"Id":"1","StrokeOpacity":0.25}]})",
                                 {"Data"});
    ASSERT_TRUE(StartUp());
    const BrushesData* brushes = data_->GetData<BrushesData>();
    ASSERT_NE(brushes, nullptr);
    ASSERT_EQ(brushes->Brushes.size(), 2u);
    EXPECT_FLOAT_EQ(brushes->Brushes[0].StrokeOpacity, 1.0f);
    EXPECT_FLOAT_EQ(brushes->Brushes[1].StrokeOpacity, 0.25f);
}

TEST_F(DataManagerTest, ATableThatDoesNotParseFailsStartUpButTheOthersAreStored) {
    RegisterTables({"PetsData"});
    ContentCatalog::RegisterText("PetsData", "{ this is not json", {"Data"});
    engine::LogCapture log;
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(data_->InitState(), InitState::Failed);
    // Only the fixed part of the message is compared. What follows the dash is the parser's own
    // reason.
    EXPECT_EQ(data_->InitLog().rfind("DataManager Failed Initialization: Error Serializing Data File: PetsData - ", 0), 0u)
        << data_->InitLog();
    // The finishing line is logged after a failure too, so it does not mean success.
    EXPECT_TRUE(log.Contains("[DataMgr] finished Initializing."));
    // One of the 18 texts is broken, and the other 17 must be stored in spite of it.
    EXPECT_EQ(StoredTables(), 17);
    engine::LogCapture quiet;
    EXPECT_EQ(data_->GetData<PetsData>(), nullptr);
    EXPECT_NE(data_->GetData<ColorsData>(), nullptr);
}

TEST_F(DataManagerTest, ALabelThatDoesNotLoadFailsStartUp) {
    engine::LogCapture log;
    // Nothing was registered under "Data", so the load of the label itself fails and no table is
    // reached.
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(data_->InitState(), InitState::Failed);
    EXPECT_TRUE(log.Contains("[DataMgr] Error loading Data File Data"));
    EXPECT_EQ(data_->InitLog().rfind("DataManager Failed Initialization: Failed to load DataFile: Data - ", 0), 0u)
        << data_->InitLog();
    EXPECT_EQ(StoredTables(), 0);
}

TEST_F(DataManagerTest, AnEmptyAssetFailsStartUp) {
    RegisterTables({"ColorsData"});
    // The asset exists under the label, but its maker returns null. That counts as a load failure,
    // not as a table to ignore.
    ContentCatalog::RegisterAsset<engine::TextAsset>("ColorsData", []() { return nullptr; }, {"Data"});
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(data_->InitState(), InitState::Failed);
    EXPECT_NE(data_->InitLog().find("Failed to load DataFile: "), std::string::npos) << data_->InitLog();
    EXPECT_EQ(StoredTables(), 17);
}

TEST_F(DataManagerTest, LoadDataAsyncCallsItsCompletionOnce) {
    UseShippedAssets();
    ASSERT_TRUE(StartUp());
    // Kept to show later that an on-demand load leaves the stored table in place.
    const ToolsData* stored = data_->GetData<ToolsData>();

    struct Case {
        std::string name;
        std::string text;  // registered under the name unless empty
        bool table;
        const char* line;  // logged on failure
    };
    // The order matters. The good load runs before any failure, and Missing comes before
    // BrokenTools because the log check at the end expects the first failure to be kept.
    // BrokenTools is valid JSON with a number where the list belongs, so it loads and then fails
    // to parse.
    const std::vector<Case> cases = {
        {"SkBToolsData", "", true, nullptr},
        {"Missing", "", false, "[DataMgr] Error loading Data File Missing"},
        {"BrokenTools", R"({"Tools": 3})", false, "[DataMgr] Error Serializing Data File: BrokenTools"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.text.empty()) ContentCatalog::RegisterText(c.name, c.text);
        int calls = 0;
        std::shared_ptr<ToolsData> result;
        engine::LogCapture log;
        ASSERT_TRUE(Run(data_, data_->LoadDataAsync<ToolsData>(c.name, [&](std::shared_ptr<ToolsData> tools) {
            ++calls;
            result = std::move(tools);
        })));
        // The completion must run once on failure as well, with a null table; a caller waiting for
        // it would otherwise never hear back.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(result != nullptr, c.table);
        if (c.table) {
            EXPECT_EQ(result->Id, "SkBToolsData");
            EXPECT_FALSE(result->Tools.empty());
            EXPECT_EQ(data_->GetData<ToolsData>(), stored);  // not stored
        } else {
            // A failed on-demand load marks the manager Failed even though its start-up had
            // succeeded.
            EXPECT_EQ(data_->InitState(), InitState::Failed);
            EXPECT_TRUE(log.Contains(c.line));
        }
    }
    // The first failure is the one recorded.
    EXPECT_NE(data_->InitLog().find("Failed Initialization: Failed to load DataFile: Missing - "), std::string::npos)
        << data_->InitLog();
    // The text asset must be released once the table has been read from it.
    EXPECT_EQ(engine::ContentCatalog::ReferenceCount("SkBToolsData"), 0);
}
