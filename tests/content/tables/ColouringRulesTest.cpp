// The rules over the colouring tables: swatches made in code, the backup brush of a graphics
// interface, and how drawer rows are filed under their groups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tables/BrushesData.h"
#include "content/tables/ColorsData.h"
#include "content/tables/InventoryGroups.h"
#include "content/tables/StickerData.h"
#include "engine/core/Engine.h"
#include "engine/platform/SystemInfo.h"

namespace {

TEST(ColouringRulesTest, SwatchesMadeInCode) {
    const SwatchData fromColor(engine::Color(1.0f, 0.5f, 0.0f, 1.0f), "orange");
    EXPECT_EQ(fromColor.Id, "orange");
    EXPECT_EQ(fromColor.Color, "FF8000");
    EXPECT_EQ(fromColor.Group, "");
    const SwatchData fromHex("d7263d", "cherry");
    EXPECT_EQ(fromHex.Id, "cherry");
    EXPECT_EQ(fromHex.Color, "d7263d");
}

TEST(ColouringRulesTest, TheFirstBackupOfTheRunningInterfaceIsUsed) {
    engine::Engine engine;
    BrushesData brushes;
    brushes.ReplacementBrushes = {
        {"Vulkan", "glitter", "glitter_flat"},
        {"OpenGLES3", "glitter", "glitter_simple"},
        {"OpenGLES3", "glitter", "glitter_other"},
        {"OpenGLES3", "marker", "marker_simple"},
    };
    struct Case {
        const char* device;
        const char* brush;
        const char* backup;  // empty: none
    };
    const Case cases[] = {
        {"OpenGLES3", "glitter", "glitter_simple"}, {"OpenGLES3", "marker", "marker_simple"},
        {"Vulkan", "glitter", "glitter_flat"},      {"Vulkan", "marker", ""},
        {"Null", "glitter", ""},                    {"OpenGLES3", "crayon", ""},
    };
    for (const Case& c : cases) {
        engine::SystemInfo::SetGraphicsDeviceType(c.device);
        const ReplacementBrushData* found = brushes.FindReplacement(c.brush);
        EXPECT_EQ(found != nullptr ? found->ReplacementBrushId : "", c.backup) << c.device << " " << c.brush;
    }
}

StickerData RowIn(const std::string& id, const std::string& group) {
    StickerData row(id + ".png");
    row.Id = id;
    row.Group = group;
    return row;
}

// Groups by Sort, equal Sort in table order; a comma list in a line-art row files it in both
// groups; an empty Group files a row under "Unassigned"; groups without rows are left out.
TEST(ColouringRulesTest, RowsAreFiledUnderTheirGroupsInSortOrder) {
    const std::vector<InventoryGroupData> groups = {
        {"farm", "Farm", 2}, {"spring", "Spring", 1}, {"sea", "Sea", 2}, {"empty", "Empty", 0},
        {InventoryGroups::kUnassigned, "More", 3},
    };
    const std::vector<StickerData> rows = {RowIn("lamb", "spring,farm"), RowIn("fish", "sea"), RowIn("hat", ""),
                                           RowIn("cow", "farm"), RowIn("ghost", "nowhere")};
    auto describe = [](const auto& filed) {
        std::vector<std::string> out;
        for (const auto& group : filed) {
            std::string line = group.Group->Id + ":";
            for (const StickerData* row : group.Items) line += " " + row->Id;
            out.push_back(line);
        }
        return out;
    };
    EXPECT_EQ(describe(InventoryGroups::File(groups, rows, InventoryGroups::Match::Contains)),
              (std::vector<std::string>{"spring: lamb", "farm: lamb cow", "sea: fish", "Unassigned: hat"}));
    EXPECT_EQ(describe(InventoryGroups::File(groups, rows, InventoryGroups::Match::Exact)),
              (std::vector<std::string>{"farm: cow", "sea: fish", "Unassigned: hat"}));
    EXPECT_EQ(InventoryGroups::GroupOf(RowIn("hat", "")), "Unassigned");
}

}  // namespace
